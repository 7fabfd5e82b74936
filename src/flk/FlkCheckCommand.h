#pragma once

#include <QString>

#include <functional>

class PromptPort;
class QWidget;
class TFFLK;
struct FlkLists;

// "Проверка ФЛК" from start to end: the progress window naming the check
// being run, the run itself, the result window and the log line. The checks
// come in as a runner, which fills the lists and calls beforeCheck(n) before
// check n.
class FlkCheckCommand
{
public:
    using Runner = std::function<void(FlkLists &, const std::function<void(int)> &beforeCheck)>;

    static constexpr int CheckCount = 90;

    struct Outcome
    {
        bool completed = false;      // the run reached its end
        bool mandatoryEmpty = false; // ... and found nothing that must be corrected
    };

    FlkCheckCommand(PromptPort &port, QWidget &mainWindow, TFFLK &window, Runner runner);

    // A run that fails ends at its error, which goes to the application
    // error handler; the result window then stays as it was and nothing is
    // logged. The book export goes on only with completed && mandatoryEmpty,
    // so a failed run never passes for a clean one.
    Outcome AFlkExecute(const QString &userLogin);

private:
    PromptPort &m_port;
    QWidget &m_mainWindow;
    TFFLK &m_window;
    Runner m_runner;
};
