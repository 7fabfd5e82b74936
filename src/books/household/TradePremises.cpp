/*
 * Replaces the save of the household's trade premises with a check, then ties the row to the card
 * and applies the flat rule. If the rule sets the flat, flatEditLocked is emitted. A refused check
 * shows its catalogue message and throws Abort, so the later steps do not run.
 */
#include "books/household/TradePremises.h"

#include "app/services/Catalog.h"
#include "app/services/PromptPort.h"
#include "books/SectionLink.h"
#include "books/household/FlatRule.h"
#include "db/Dataset.h"
#include "db/DecimalValue.h"
#include "db/TFDM.h"

using namespace Qt::StringLiterals;

namespace {
const QString TradeDataset = u"TVTT"_s;
}

TradePremises::TradePremises(TFDM &fdm, PromptPort &port, QObject *parent)
    : QObject(parent)
    , m_fdm(fdm)
    , m_port(port)
{
}

void TradePremises::install()
{
    Dataset &trade = m_fdm.section(TradeDataset);
    trade.beforePost = [this](Dataset &row) { beforePost(row); };
    trade.limitTypedText(u"TORG_SQ"_s, 9); // as a count takes by its type
}

void TradePremises::beforePost(Dataset &row)
{
    // decimalValue compares empty and 0 alike. Example: KOL 3 with TORG_SQ empty or 0 is refused.
    if (!row.isNull(u"KOL"_s) && decimalValue(row, u"TORG_SQ"_s) == Decimal()) {
        m_port.showMessage(catalog(u"a67"_s));
        throw Abort{};
    }
    SectionLink::linkToCard(row, *SectionRegistry::byDataset(TradeDataset), Book::Household, m_fdm, m_port, true);
    if (applyFlatRule(m_fdm))
        emit flatEditLocked();
}
