/*
 * Builds the main window in the state start-up leaves it, without start-up's dialogs. The form
 * supplies its own data module and work context. The data module is connected to the folder's
 * p1.fdb, the okrug settings and settlements are read, and one settlement is chosen. The context
 * is then filled from the period and settlement rows, and the refresh and activation steps run in
 * order on the form.
 */
#include "support/MainWindowFixture.h"

#include "app/mainwindow/TForm1.h"
#include "app/services/PeriodList.h"
#include "db/TFDM.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TForm1> startMainWindow(PromptPort &port, const QString &exeDir, int periodIndex, int settlementId,
                                        const QString &userLogin)
{
    auto form = std::make_unique<TForm1>(port, exeDir, exeDir);
    WorkContext &ctx = form->context();
    TFDM &fdm = form->fdm();
    fdm.connectDatabase(exeDir + u"p1.fdb"_s);
    fdm.TKnigaProperty.open();
    // Settlements are loaded for the first six digits of the KATO in the settings row.
    fdm.RefreshKato(fdm.TKnigaProperty.value(u"KATO"_s).toString().left(6));
    Dataset &settlements = fdm.TKnigaKato;
    // With settlementId 0 no search runs, so the list stays on the row it holds after loading. An
    // ID the okrug lacks ends the test binary.
    if (settlementId != 0 && !settlements.locate(u"ID"_s, settlementId))
        qFatal("startMainWindow: no settlement %d in the okrug", settlementId);

    // All period and settlement fields are set before the caption, status field and settlement
    // switch run. Name, half and year are all derived from periodIndex.
    ctx.FirstActivation = false;
    ctx.UserLogin = userLogin;
    ctx.PeriodIndex = periodIndex;
    ctx.PeriodName = PeriodList::name(periodIndex);
    ctx.PeriodHalf = PeriodList::half(periodIndex);
    ctx.PeriodYear = PeriodList::yearOf(ctx.PeriodName);
    ctx.SettlementId = settlements.value(u"ID"_s).toInt();
    ctx.SettlementKato = settlements.value(u"KATO"_s).toString();
    ctx.SettlementName = settlements.value(u"NAME"_s).toString();
    ctx.OkrugName = fdm.TKnigaProperty.value(u"NAME_SO"_s).toString();
    form->updateCaption();
    form->updateStatusField();
    // Switches the data module to the settlement ID just stored in the context.
    fdm.ChangeKato(ctx.SettlementId);
    form->IsKPUClick();
    form->FormActivate();
    form->setCommandsEnabled(true); // as a completed start-up leaves them
    return form;
}
