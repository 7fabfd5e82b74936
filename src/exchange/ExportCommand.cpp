/*
 * Runs the export command. It takes the export operation lock, runs the FLK check handed in by the
 * caller, lets the user pick a sliced period and a file name, and fills an ExportHeader from the
 * period row, the book's properties and the work context. BookExport then writes the archive while
 * the progress window names each section. The lock and the export run inside guarded with the
 * port. An archive failure is logged; a DatabaseError is rethrown, and any other error is shown to
 * the user with advice.
 */
#include "exchange/ExportCommand.h"

#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/services/LogManager.h"
#include "app/services/ProgressWindow.h"
#include "app/services/PromptPort.h"
#include "app/services/WorkContext.h"
#include "db/OperationLock.h"
#include "db/TFDM.h"
#include "exchange/BookExport.h"
#include "exchange/TFExpPK.h"

#include <QDialog>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

ExportCommand::ExportCommand(PromptPort &port, QWidget &mainWindow, TFDM &fdm, const WorkContext &context,
                             TFExpPK &dialog, FlkRun flk)
    : m_port(port)
    , m_mainWindow(mainWindow)
    , m_fdm(fdm)
    , m_context(context)
    , m_dialog(dialog)
    , m_flk(std::move(flk))
{
}

// The lock lives in an optional so it can be made inside the guarded lambda and still be held in
// this scope until the function returns.
void ExportCommand::AExportExecute()
{
    // Held from before the FLK to the end of the file: a second clerk is
    // refused before anything runs.
    std::optional<OperationLock> lock;
    if (!guarded(m_port, [&] { lock.emplace(m_fdm.session(), QString::fromLatin1(Operations::Export)); }))
        return;
    const FlkCheckCommand::Outcome flk = m_flk();
    // Both must hold: a run that did not complete, or any mandatory finding, stops the command
    // before the period dialog.
    if (!flk.completed || !flk.mandatoryEmpty)
        return; // the FLK window shows why
    guarded(m_port, [this] { exportPeriod(); });
}

void ExportCommand::exportPeriod()
{
    Dataset &periods = m_fdm.ExportPeriods;
    // Closed and reopened so the dialog lists the periods as they are now.
    periods.close();
    periods.open();
    m_dialog.prepare(periods);
    // A cancelled dialog, or no periods at all, ends the command without a file.
    if (m_port.exec(m_dialog) != QDialog::Accepted || periods.isEmpty())
        return;

    ExportHeader header;
    header.periodId = periods.value(u"ID"_s).toInt();
    header.periodDate = periods.value(u"DATE_PERIOD"_s).toDate();
    header.version = periods.value(u"VERSION_N"_s).toInt();
    const QString fileName = ExportDocument::proposedFileName(header.periodDate, header.version);
    // The proposal sits in the program's folder, for example ExeDir + "01-07-2012v3.qzd2", with
    // the filter and default suffix qzd2.
    const QString path = m_port.saveFileName(PromptPort::SaveFile{
        tr("Сохраняем книгу"), m_context.ExeDir + fileName, tr("Книги") + u" (*.qzd2)"_s, {}, u"qzd2"_s});
    if (path.isEmpty())
        return;

    // The absolute path is what the document's FILENAME element carries.
    header.archivePath = QFileInfo(path).absoluteFilePath();
    header.okrugName = m_fdm.TKnigaProperty.value(u"NAME_SO"_s).toString();
    header.akim = m_fdm.TKnigaProperty.value(u"AKIM"_s).toString();
    header.okrugKatoPrefix = m_context.OkrugKatoPrefix;
    header.exportDate = QDate::currentDate();

    TLogManager &log = TLogManager::GetInstance();
    try {
        // The progress object is scoped to the try block, so it is gone before either the error or
        // the done message appears.
        const auto progress = m_port.showProgress(catalog(u"splash"_s), &m_mainWindow);
        // Sections are counted from zero; section 0 is shown as "CATAL_KFH (1 из 19)".
        BookExport::writeArchive(m_fdm.session().database(), header, [&progress](int section) {
            progress->setText(tr("Запись раздела %1 (%2 из %3)...")
                                  .arg(QLatin1StringView(ExportDocument::section(section).element))
                                  .arg(section + 1)
                                  .arg(ExportDocument::SectionCount));
        });
    } catch (const std::exception &e) {
        // Nothing of the archive is left; the user and the log are told.
        log.WriteToLog(u"error to create qzd file: "_s + QString::fromUtf8(e.what()), lmtInfo);
        // Database errors go up to guarded after being logged; other failures, such as file
        // errors, get the message below.
        if (dynamic_cast<const DatabaseError *>(&e))
            throw;
        m_port.error(tr("Файл книг не создан. Проверьте, что в выбранной папке можно сохранять файлы и на "
                        "диске достаточно места, и повторите экспорт."),
                     QString::fromUtf8(e.what()));
        return;
    }
    log.WriteToLog(u"All files were added and extracted successfully."_s, lmtInfo);
    m_port.showMessage(catalog(u"done_srez"_s));
    // The log keeps the Russian text of the same catalog entry that the user was shown.
    log.WriteToLog(Catalog::russian(u"done_srez"_s), lmtInfo);
}
