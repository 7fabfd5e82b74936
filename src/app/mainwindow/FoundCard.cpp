/*
 * Opens a card found by a search in the open book. The guards' questions about unsaved input come
 * first. The rest runs inside `guarded`, so a database error is routed to the window's port and
 * the result stays false. If the card's settlement differs from the work context's, the context
 * switches to it, then the card's row is located in the book's list.
 */
#include "app/mainwindow/FoundCard.h"

#include "app/mainwindow/BookNavigation.h"
#include "app/mainwindow/PageGuards.h"
#include "app/mainwindow/TForm1.h"
#include "app/services/AppException.h"
#include "app/services/IniSettings.h"
#include "app/services/LanguageManager.h"
#include "db/TFDM.h"

using namespace Qt::StringLiterals;

bool FoundCard::open(qint64 id, const QVariant &katoId)
{
    // A refused close returns before any settlement or list change.
    if (!m_form.navigation().guards().mayClose())
        return false;
    bool shown = false;
    guarded(m_form.port(), [&] { shown = show(id, katoId.toInt()); });
    return shown;
}

bool FoundCard::show(qint64 id, int katoId)
{
    if (katoId != m_form.context().SettlementId)
        switchSettlement(id, katoId);
    Dataset &list = m_form.bookList();
    if (!list.isActive() || list.isEmpty())
        return false;
    const bool household = m_form.openBook() == Book::Household;
    // A pending edit of the household list is posted before the cursor moves away from it.
    if (household && list.isEditing())
        list.post();
    {
        // The sections load once, for the card reached, not for every row passed.
        Dataset::AfterScrollHold hold(list);
        // The farm list is walked to the card or to its end; the household
        // list stays where it was when the card is not in it.
        if (!list.locate(u"ID"_s, id) && !household)
            list.last();
    }
    // The hold is released at the end of the block above; the after-scroll work then runs once,
    // for the row reached.
    list.runAfterScroll();
    if (household)
        m_form.TabSheetsReset();
    return true;
}

void FoundCard::switchSettlement(qint64 id, int katoId)
{
    WorkContext &context = m_form.context();
    TFDM &fdm = m_form.fdm();
    if (m_form.openBook() == Book::Household) {
        if (readSettlement(katoId)) {
            context.SettlementId = katoId;
        } else {
            // The card's row is moved into the current settlement, and that settlement's name is
            // reread.
            fdm.execSql({u"update kpu_catal set kato_id = ? where id = ?"_s, {context.SettlementId, id}});
            readSettlement(context.SettlementId);
        }
    } else {
        context.SettlementId = katoId;
        if (!readSettlement(katoId)) {
            context.SettlementKato.clear();
            context.SettlementName.clear();
        }
    }
    m_form.updateCaption();
    m_form.updateStatusField();
    // The settlement is saved and the period-half settings recomputed only after the context holds
    // the new settlement.
    fdm.ChangeKato(context.SettlementId);
    saveIni(context, LanguageManager::GetInstance().activeId());
    m_form.disableFLK();
}

bool FoundCard::readSettlement(int katoId)
{
    Dataset &query = m_form.fdm().WorkQuery;
    // The shared work query is closed and reopened, so anything it held before is lost.
    query.close();
    query.setSelectSql(u"select * from kniga_kato where id = :ID"_s);
    query.setParam(u"ID"_s, katoId);
    query.open();
    if (query.isEmpty())
        return false;
    WorkContext &context = m_form.context();
    context.SettlementKato = query.value(u"KATO"_s).toString();
    context.SettlementName = query.value(u"NAME"_s).toString();
    return true;
}
