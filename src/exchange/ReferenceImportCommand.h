#pragma once

#include <QCoreApplication>
#include <QString>

class DbSession;
class PromptPort;
class QWidget;

// "Импорт справочников" from start to end: the question, the file dialog,
// the whole file checked before anything changes, the preview of what the
// import will do and its confirmation, the import under the progress window,
// the list of lines left out and "Справочники загружены!".
class ReferenceImportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceImportCommand)

public:
    ReferenceImportCommand(PromptPort &port, QWidget &owner, DbSession &session, const QString &exeDir);

    // True once the confirmed import has run, whether it was committed or
    // rolled back after an error (which went to the application error
    // handler): the program must then end and be started again with the new
    // classifiers. False when the user stopped or the file was refused:
    // nothing has changed.
    bool AImportExecute();

private:
    // The file chosen, or empty when the dialog was cancelled or the file is missing.
    QString chooseFile();

    PromptPort &m_port;
    QWidget &m_owner;
    DbSession &m_session;
    QString m_exeDir;
};
