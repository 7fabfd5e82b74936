#pragma once

#include "flk/FlkLists.h"

#include <QWidget>

class PromptPort;
class QPlainTextEdit;
class QPushButton;

// "Результат проверки ФЛК": the mandatory list above, the warning list below,
// and the button that saves both to a text file. The main window creates it
// once; every run refills the same window, which stays open beside the main
// window (not modal) until "Закрыть" hides it.
class TFFLK : public QWidget
{
    Q_OBJECT

public:
    explicit TFFLK(PromptPort &port, QWidget *mainWindow);

    // Shows a run's lists: a hidden window opens centred on the main window,
    // an open one is refreshed where it stands.
    void showLists(const FlkLists &lists);
    const FlkLists &lists() const { return m_lists; }

    // "Сохранить результат": the save dialog, the file, the log line, the message.
    void saveResult();

    QPlainTextEdit *mandatoryView() const { return m_mandatory; }
    QPlainTextEdit *warningView() const { return m_warnings; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *closeButton() const { return m_close; }

private:
    void centreOnMainWindow();

    PromptPort &m_port;
    FlkLists m_lists;
    QPlainTextEdit *m_mandatory;
    QPlainTextEdit *m_warnings;
    QPushButton *m_save;
    QPushButton *m_close;
};
