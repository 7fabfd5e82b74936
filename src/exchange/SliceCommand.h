#pragma once

#include <QString>

class PromptPort;
class QWidget;
class TFArh;
class TFDM;
struct WorkContext;

// "Создание среза" from start to end: the confirmation dialog with the notice
// about an existing slice, the slice under the progress window, and after its
// commit the log line, the message and the dated copy of the database in
// ExeDir + "archive".
class SliceCommand
{
public:
    SliceCommand(PromptPort &port, QWidget &mainWindow, TFDM &fdm, TFArh &dialog);

    // True when the slice was taken. A failure goes to the application error
    // handler; nothing is then logged and no copy is made.
    bool AArhExecute(const WorkContext &context);

private:
    void copyDatabase(const QString &exeDir);

    PromptPort &m_port;
    QWidget &m_mainWindow;
    TFDM &m_fdm;
    TFArh &m_dialog;
};
