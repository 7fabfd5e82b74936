/*
 * Runs the main window's start-up as a chain of steps over the form's data module and work
 * context: the database connection, the interface language from the ini file, the lock, the
 * database version, the login, the okrug settings, and then the period and settlement. Each step
 * returns false to stop the chain, and a step that refuses has already ended the program through
 * the form. Only when every step passes are the caption, status field and ini file updated and the
 * household book opened. refresh() holds the steps repeated on each activation, and it clears
 * FirstActivation so that the chain itself runs once.
 */
#include "app/mainwindow/StartupSequence.h"

#include "app/services/AppException.h"
#include "app/mainwindow/BookPages.h"
#include "app/services/Catalog.h"
#include "app/services/IniSettings.h"
#include "app/services/LanguageManager.h"
#include "app/services/LogManager.h"
#include "app/services/PeriodList.h"
#include "app/services/PromptPort.h"
#include "app/login/StartupLogin.h"
#include "app/mainwindow/TFSelPeriod.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TFproper.h"
#include "books/household/HousingPage.h"
#include "db/TFDM.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

void logInfo(const QString &text)
{
    TLogManager::GetInstance().WriteToLog(text, lmtInfo);
}

void logError(const QString &text)
{
    TLogManager::GetInstance().WriteToLog(text, lmtError);
}

} // namespace

// Returns false so that a step can finish with `return refuse(...)`. The box shows the translated
// text, while the log gets the Russian source unchanged; saveIniErr runs before the program ends.
bool StartupSequence::refuse(const char *source, bool warningBox)
{
    const QString message = QCoreApplication::translate("StartupSequence", source);
    if (warningBox)
        m_form.port().warning(message);
    else
        m_form.port().showMessage(message);
    logError(QString::fromUtf8(source));
    saveIniErr(m_form.context());
    m_form.endProgram();
    return false;
}

bool StartupSequence::run()
{
    // Whatever fails on the way (a foreign or damaged database, a missing
    // table) is shown by the error handler; a program that has not finished
    // starting offers nothing, so it ends.
    bool started = false;
    // guarded reports a thrown error and returns false, and started then stays false. The isEnding
    // test keeps endProgram from running twice when a step had ended the program already.
    if (!guarded(m_form.port(), [&] { started = steps(); }) && !m_form.isEnding())
        m_form.endProgram();
    return started;
}

bool StartupSequence::steps()
{
    WorkContext &ctx = m_form.context();
    TFDM &fdm = m_form.fdm();

    fdm.connectDatabase(databaseAddress(ctx.ExeDir));
    fdm.TKnigaProperty.open();
    fdm.TKnigaKato.open();
    LanguageManager &language = LanguageManager::GetInstance();
    // When the ini file asks for a language other than the active one, Kazakh is made active; the
    // menu tick is set to match either way.
    if (languageSwitchWanted(openIni(ctx), language.activeId())) {
        // Nothing is open or composed yet that would need the steps of a switch.
        language.setActive(LanguageManager::Kazakh);
    }
    m_form.tickLanguageItem();
    if (!lockCheck())
        return false;
    m_form.tickSortItem();
    // The short-circuit order matters: the login runs only on a matching database version, and the
    // okrug and period dialogs run only after a successful login.
    if (!versionCheck() || !login() || !okrug() || !periodAndSettlement())
        return false;

    m_form.updateCaption();
    m_form.updateStatusField();
    // Saved only once every choice is made, so the ini file keeps the context this start left.
    saveIni(ctx, LanguageManager::GetInstance().activeId());
    fdm.reference(u"KFH_SPR_OKED"_s).open();
    fdm.reference(u"KPU_SPR_SPP"_s).open();
    fdm.ChangeKato(ctx.SettlementId);
    m_form.IsKPUClick(); // also runs the household card's after-scroll handling
    return true;
}

bool StartupSequence::lockCheck()
{
    if (lockInForce(m_form.context()))
        return refuse(QT_TRANSLATE_NOOP("StartupSequence", "Система заблокированна на 5 минут."), true);
    return true;
}

bool StartupSequence::versionCheck()
{
    Dataset &ver = m_form.fdm().TVer;
    const QString version = u"BVERSION"_s;
    try {
        // Closed first so that the open reads the table anew; any exception from the reopen counts
        // as an undefined version.
        ver.close();
        ver.open();
    } catch (const std::exception &) {
        return refuse(QT_TRANSLATE_NOOP("StartupSequence", "Неопределена версия базы. Возможно база не была обновлена"));
    }
    // A VER without its version column says no version either.
    if (!ver.hasField(version))
        return refuse(QT_TRANSLATE_NOOP("StartupSequence", "Неопределена версия базы. Возможно база не была обновлена"));
    // An empty VER table and a BVERSION other than the executable's ProgramVersion both give the
    // mismatch message.
    if (ver.isEmpty() || ver.value(version).toString() != QLatin1String(TForm1::ProgramVersion))
        return refuse(QT_TRANSLATE_NOOP("StartupSequence", "Несоответствие версии базы с версией исполняемого файла"));
    return true;
}

bool StartupSequence::login()
{
    // A refused or cancelled login ends the program here without refuse's message or log line.
    const bool accepted = StartupLogin(m_form.port(), m_form.fdm(), m_form.context(), m_form.loginDialog()).run();
    if (!accepted)
        m_form.endProgram();
    return accepted;
}

bool StartupSequence::okrug()
{
    WorkContext &ctx = m_form.context();
    TFDM &fdm = m_form.fdm();
    Dataset &property = fdm.TKnigaProperty;
    property.close();
    property.open();
    // An empty property table means no okrug is set up yet, so the settings dialog must store that
    // row before anything can be read from it.
    if (property.isEmpty()) {
        TFproper &proper = m_form.proper();
        proper.prepare();
        if (m_form.port().exec(proper) != QDialog::Accepted) {
            m_form.endProgram();
            return false;
        }
        // Commits an edit still pending in the dialog; the table is then checked again, since
        // accepting alone does not prove that a row was stored.
        proper.savePendingEdit();
        if (property.isEmpty()) {
            m_form.port().showMessage(catalog(u"a24"_s));
            m_form.endProgram();
            return false;
        }
    }
    // Only the first six characters of the okrug's KATO are passed: a KATO of 123456789 gives
    // 123456.
    fdm.RefreshKato(property.value(u"KATO"_s).toString().left(6));
    ctx.OkrugName = property.value(u"NAME_SO"_s).toString();
    return true;
}

bool StartupSequence::periodAndSettlement()
{
    WorkContext &ctx = m_form.context();
    TFSelPeriod &dialog = m_form.selPeriod();
    dialog.prepare(ctx.PeriodIndex);
    if (m_form.port().exec(dialog) != QDialog::Accepted) {
        m_form.endProgram();
        return false;
    }
    const int index = dialog.periodIndex();
    // Stored before the index test, so even a refusal leaves the chosen index in the context.
    ctx.PeriodIndex = index;
    logInfo(u"Период: "_s + QString::number(index));
    if (index < 0) {
        m_form.endProgram();
        return false;
    }
    ctx.PeriodName = dialog.periodName();
    ctx.PeriodHalf = PeriodList::half(index);
    ctx.PeriodYear = PeriodList::yearOf(ctx.PeriodName);
    logInfo(u"Период год: "_s + ctx.PeriodYear);
    // Reached when OK was allowed on an okrug with no settlements; with nothing to work on, the
    // start ends.
    if (!dialog.hasSettlement()) {
        m_form.endProgram();
        return false;
    }
    const SettlementChoice settlement = dialog.settlement();
    ctx.SettlementKato = settlement.kato;
    ctx.SettlementName = settlement.name;
    ctx.SettlementId = settlement.id;
    logInfo(u"КАТО код: "_s + ctx.SettlementKato);
    logInfo(u"КАТО наименование: "_s + ctx.SettlementName);
    logInfo(u"КАТО айди: "_s + QString::number(ctx.SettlementId));
    return true;
}

void StartupSequence::refresh()
{
    // Cleared here, so FormActivate runs the start-up chain only on the first activation that gets
    // this far.
    m_form.context().FirstActivation = false;
    m_form.fdm().openListsAndSections();
    m_form.disableFLK();
    // The housing page's dependent fields follow the situation of the current row.
    if (auto *housing = qobject_cast<HousingPage *>(m_form.pages().page(BookPages::Housing)))
        housing->situationChanged();
}
