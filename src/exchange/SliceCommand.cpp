/*
 * Runs the slice command for the current period. Inside one guarded block it takes the Slice lock,
 * prepares the TFArh dialog with a notice built from the period's active header if there is one,
 * and on acceptance takes the slice under a progress window. Only when that block reaches its end
 * are the success logged with the user's login and shown, and the database is copied to the
 * archive folder. The lock stays held until the function returns.
 */
#include "exchange/SliceCommand.h"

#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/services/LogManager.h"
#include "app/services/ProgressWindow.h"
#include "app/services/PromptPort.h"
#include "app/services/ShortDate.h"
#include "app/services/WorkContext.h"
#include "db/OperationLock.h"
#include "db/TFDM.h"
#include "exchange/DatabaseCopy.h"
#include "exchange/PeriodSlice.h"
#include "exchange/TFArh.h"

#include <optional>

using namespace Qt::StringLiterals;

SliceCommand::SliceCommand(PromptPort &port, QWidget &mainWindow, TFDM &fdm, TFArh &dialog)
    : m_port(port)
    , m_mainWindow(mainWindow)
    , m_fdm(fdm)
    , m_dialog(dialog)
{
}

bool SliceCommand::AArhExecute(const WorkContext &context)
{
    bool taken = false;
    // Held from before the question to the end of the copy: a second clerk
    // is refused before anything is asked.
    std::optional<OperationLock> lock;
    guarded(m_port, [&] {
        // Acquired inside the guarded block so a refused lock is handled like any other failure,
        // yet kept in an optional outside it so it survives the block.
        lock.emplace(m_fdm.session(), QString::fromLatin1(Operations::Slice), OperationLock::LocksOutEdits);
        m_dialog.prepare(context.PeriodName);
        // The notice is built from the a1 text, the header's short date, the a2 text and the
        // version number; with no active header the dialog shows none.
        if (const auto header = PeriodSlice::activeHeader(m_fdm, context.PeriodIndex)) {
            m_dialog.setNotice(catalog(u"a1"_s) + shortDate(header->actualDate) + catalog(u"a2"_s)
                             + QString::number(header->version));
        }
        // A cancelled dialog leaves taken false, so nothing is logged or copied.
        if (m_port.exec(m_dialog) != QDialog::Accepted)
            return;
        // Gone before an error box comes up, whatever the outcome.
        const auto progress = m_port.showProgress(catalog(u"splash"_s), &m_mainWindow);
        PeriodSlice::take(m_fdm, context.PeriodIndex);
        // Set only after take returned, so an exception from it leaves taken false.
        taken = true;
    });
    if (!taken)
        return false;
    // The log is kept in Russian whatever the interface language.
    TLogManager::GetInstance().WriteToLog(Catalog::russian(u"a3"_s) + u' ' + context.UserLogin, lmtInfo);
    m_port.showMessage(catalog(u"a3"_s));
    copyDatabase(context.ExeDir);
    return true;
}

void SliceCommand::copyDatabase(const QString &exeDir)
{
    // exeDir is joined without a separator, so "C:/app/" gives "C:/app/archive".
    const QString folder = exeDir + u"archive"_s;
    DatabaseCopy::Outcome outcome;
    {
        const auto progress = m_port.showProgress(catalog(u"splash"_s), &m_mainWindow);
        outcome = DatabaseCopy::make(m_fdm.session(), folder, QDate::currentDate());
    }
    // The log line is written with the copied result even when the folder could not be created.
    if (outcome.folderNotCreated)
        m_port.showMessage(u"Could not create "_s + folder);
    TLogManager::GetInstance().WriteToLog(DatabaseCopy::logLine(outcome.copied), lmtInfo);
}
