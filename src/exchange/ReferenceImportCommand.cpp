/*
 * Runs the reference-book import dialogue through PromptPort. The user confirms, picks a file, and
 * the file is read and checked under a progress window; a refused file ends the command with a
 * warning. A preview run's summary becomes the second question, and only after a second yes does
 * the committed run take place, followed by the list of lines left out and the a16 message. Each
 * run is wrapped in guarded, and its result decides whether the command goes on; each progress
 * window lives only as long as its enclosing block.
 */
#include "exchange/ReferenceImportCommand.h"

#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/services/LogManager.h"
#include "app/services/ProgressWindow.h"
#include "app/services/PromptPort.h"
#include "exchange/ReferenceImport.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

ReferenceImportCommand::ReferenceImportCommand(PromptPort &port, QWidget &owner, DbSession &session,
                                               const QString &exeDir)
    : m_port(port)
    , m_owner(owner)
    , m_session(session)
    , m_exeDir(exeDir)
{
}

bool ReferenceImportCommand::AImportExecute()
{
    if (!m_port.yesNo(catalog(u"confirm_spr"_s)))
        return false;
    const QString path = chooseFile();
    if (path.isEmpty())
        return false;
    // Declared outside the block so the parsed file outlives the progress window, which closes
    // when the block ends.
    ReferenceFile file;
    {
        const auto progress = m_port.showProgress(catalog(u"splash"_s), &m_owner);
        file = ReferenceFile::read(path);
    }
    // Nothing has touched the database yet, so the refusal is only shown.
    if (file.isRefused()) {
        m_port.warning(file.refusal());
        return false;
    }
    ReferenceImport::Outcome preview;
    const bool previewed = guarded(m_port, [&] {
        const auto progress = m_port.showProgress(catalog(u"splash"_s), &m_owner);
        preview = ReferenceImport::run(m_session, file, ReferenceImport::Mode::Preview);
    });
    // A failed preview leaves everything unchanged, so the command reports that nothing was done.
    if (!previewed)
        return false;
    const QString question = tr("Из файла %1 будет загружено:").arg(QFileInfo(path).fileName()) + u"\n\n"_s
                             + ReferenceImport::summary(preview).join(u'\n') + u"\n\n"_s
                             + tr("Загрузить справочники? После загрузки программа будет закрыта.");
    if (!m_port.yesNo(question))
        return false;

    ReferenceImport::Outcome outcome;
    const bool imported = guarded(m_port, [&] {
        const auto progress = m_port.showProgress(catalog(u"splash"_s), &m_owner);
        outcome = ReferenceImport::run(m_session, file, ReferenceImport::Mode::Commit);
    });
    // After a failed committed run, neither the list of lines left out nor the a16 message is
    // shown.
    if (!imported)
        return true;
    TLogManager &log = TLogManager::GetInstance();
    if (!outcome.errors.isEmpty()) {
        QStringList shown;
        // Each line left out is written to the log and collected into one warning; the import
        // still counts as done.
        for (const QString &error : std::as_const(outcome.errors)) {
            log.WriteToLog(u"error: "_s + error, lmtInfo);
            shown << tr("Ошибка: ") + error;
        }
        m_port.warning(tr("Эти строки файла не загружены:") + u"\n\n"_s + shown.join(u'\n'));
    }
    // The log gets the Russian text of a16 while the user sees the catalog text for the interface
    // language.
    log.WriteToLog(Catalog::russian(u"a16"_s), lmtInfo);
    m_port.showMessage(catalog(u"a16"_s));
    return true;
}

QString ReferenceImportCommand::chooseFile()
{
    const QString path = m_port.openFileName(tr("Импорт справочников"), m_exeDir,
                                             tr("Справочники (*.spr);;Все файлы (*)"));
    if (path.isEmpty())
        return {};
    // isFile rejects both missing paths and directories; a17 is shown and logged, and the empty
    // result ends the command.
    if (!QFileInfo(path).isFile()) {
        m_port.showMessage(catalog(u"a17"_s));
        TLogManager::GetInstance().WriteToLog(Catalog::russian(u"a17"_s), lmtInfo);
        return {};
    }
    return path;
}
