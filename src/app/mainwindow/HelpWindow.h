#pragma once

#include <QString>
#include <QWidget>

class PromptPort;
class QAction;
class QTextBrowser;

// The user guide: HTML pages beside the program, one folder per interface
// language, shown in a window of its own with back, forward and home. The
// window belongs to the main window and stays open beside it while the clerk
// works.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    HelpWindow(PromptPort &port, const QString &exeDir, QWidget *owner);

    // "Справка": the guide's first page in the interface language.
    void showGuide();

    // ExeDir + the guide's first page in the interface language.
    QString homePage() const;

    QTextBrowser *browser() const { return m_browser; }
    QAction *backAction() const { return m_back; }
    QAction *forwardAction() const { return m_forward; }
    QAction *homeAction() const { return m_home; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateTitle();
    // After a language change: the page just read, in the guide of the new language.
    void followLanguage();

    PromptPort &m_port;
    QString m_exeDir;
    QString m_shownHome; // the first page of the guide on show
    QTextBrowser *m_browser;
    QAction *m_back;
    QAction *m_forward;
    QAction *m_home;
};
