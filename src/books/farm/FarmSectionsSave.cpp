/*
 * Adds save checks to three farm sections. installFarmSectionsSave sets each section's beforePost
 * to run its check and then tie the row to the farm card through SectionLink::linkToCard. A check
 * that fails shows its message through the port and throws Abort. The save then stops, and the
 * link is never made. The oil-tank section also gets a nine-character input limit on CHISLO_KUBOV.
 */
#include "books/farm/FarmSectionsSave.h"

#include "app/services/Catalog.h"
#include "app/services/PromptPort.h"
#include "books/SectionLink.h"
#include "db/Dataset.h"
#include "db/DecimalValue.h"
#include "db/TFDM.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Shows the message first and then throws, so every later check and the card link are skipped for
// this save.
void refuse(PromptPort &port, const QString &message)
{
    port.showMessage(message);
    throw Abort{};
}

// Empty or 0.
bool missing(const Dataset &row, const QString &field)
{
    return decimalValue(row, field) == Decimal();
}

void checkComposition(const Dataset &row, PromptPort &port)
{
    // VSEGO is read once and both bounds are compared against it; an equal value passes, so VSEGO
    // 5 with ZHEN 5 saves, while ZHEN 6 is refused.
    const Decimal inAll = decimalValue(row, u"VSEGO"_s);
    if (inAll < decimalValue(row, u"ZHEN"_s))
        refuse(port, QCoreApplication::translate(
                         "FarmSectionsSave", "«из них женщин» меньше или равно «Занято в с/х производстве членов "
                                             "крестьянского или фермерского хозяйства»"));
    if (inAll < decimalValue(row, u"NAIM"_s))
        refuse(port, QCoreApplication::translate(
                         "FarmSectionsSave", "«Занято в с/х производстве членов крестьянского или фермерского "
                                             "хозяйства» ≥ «Привлечено наемных работников»"));
}

void checkMachineryPremises(const Dataset &row, PromptPort &port)
{
    // Both counts must be non-zero; either one empty or 0 refuses the save.
    if (missing(row, u"PCOUNT"_s) || missing(row, u"PLO"_s))
        refuse(port, catalog(u"a116"_s));
}

void checkOilTanks(const Dataset &row, PromptPort &port)
{
    if (missing(row, u"PCOUNT"_s) || missing(row, u"CHISLO_KUBOV"_s))
        refuse(port, catalog(u"a115"_s));
}

} // namespace

void installFarmSectionsSave(TFDM &fdm, PromptPort &port)
{
    // The SectionInfo pointer from the registry is dereferenced unchecked, so every dataset name
    // passed here must be registered; assigning beforePost replaces whatever save handler the
    // section had.
    auto install = [&fdm, &port](const QString &dataset, void (*check)(const Dataset &, PromptPort &)) {
        const SectionInfo &section = *SectionRegistry::byDataset(dataset);
        fdm.section(dataset).beforePost = [&fdm, &port, &section, check](Dataset &row) {
            // The check runs before the link, so a refused row is never tied to the card.
            check(row, port);
            SectionLink::linkToCard(row, section, Book::Farm, fdm, port, false);
        };
    };
    install(u"TSostav"_s, checkComposition);
    install(u"TPostrTeh"_s, checkMachineryPremises);
    install(u"TPostrOil"_s, checkOilTanks);
    // The tanks' capacity takes nine characters, as a count does by its type.
    fdm.section(u"TPostrOil"_s).limitTypedText(u"CHISLO_KUBOV"_s, 9);
}
