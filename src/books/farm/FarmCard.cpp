#include "books/farm/FarmCard.h"

#include "app/services/LogManager.h"
#include "books/SectionRegistry.h"
#include "db/Dataset.h"
#include "db/TFDM.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The farm book's sections, in the order a move to another card reopens them.
const QStringList FarmSections = {u"TSostav"_s, u"TMoney"_s,   u"TTeh"_s,  u"TObor"_s,   u"tPostrRast"_s,
                                  u"TPostrZhiv"_s, u"TPostrTeh"_s, u"TPostrOil"_s, u"TTepl"_s, u"TZakup"_s,
                                  u"tDopol"_s,  u"TZEM"_s,     u"TZHIV"_s};

} // namespace

FarmCard::FarmCard(TFDM &fdm, QObject *parent)
    : QObject(parent)
    , m_fdm(fdm)
{
}

void FarmCard::install()
{
    m_fdm.TKFHCatal.afterPost = [this](Dataset &card) { afterPost(card); };
    m_fdm.TKFHCatal.afterScroll = [this](Dataset &card) { afterScroll(card); };
}

// Back to the saved card: the list is reread in its order and searched for
// the card's ID without showing every card on the way.
void FarmCard::afterPost(Dataset &card)
{
    const QVariant id = card.value(u"ID"_s);
    {
        Dataset::AfterScrollHold hold(card);
        card.close();
        card.open();
        int row = 0;
        for (int i = 0; i < card.recordCount(); ++i) {
            if (card.valueAt(i, u"ID"_s) == id) {
                row = i;
                break;
            }
        }
        if (card.recordCount() > 0)
            card.moveTo(row);
    }
    card.runAfterScroll();
    TLogManager::GetInstance().WriteToLog(u"Сохранение данных по КФХ"_s, lmtInfo);
}

void FarmCard::afterScroll(Dataset &card)
{
    if (!m_bookOpen)
        return;
    const bool hasCard = card.isActive() && !card.isEmpty();
    const QVariant id = hasCard ? card.value(u"ID"_s) : QVariant();
    for (const QString &name : FarmSections) {
        Dataset &section = m_fdm.section(name);
        section.close();
        section.setParam(SectionRegistry::cardParameter(*SectionRegistry::byDataset(name)), id);
        section.open();
    }
    emit cardShown(hasCard, hasCard && card.value(u"IS_DELETED"_s).toInt() == 1);
}
