/*
 * Assigns the demo faults by card number alone: the kinds of a book take turns on every period-th
 * card, and count works out from the same rule how many cards of a demo get a kind, without making
 * the cards.
 */
#include "demo/DemoFaults.h"

#include "demo/DemoOkrug.h"

namespace DemoFaults {

namespace {

// With index 65 the number is 66, a multiple of 33, and (66 / 33 − 1) % 9 = 1 gives
// MemberWithoutSex.
DemoFault inTurn(int index, int period, const QList<DemoFault> &kinds)
{
    const int number = index + 1;
    if (number % period != 0)
        return DemoFault::None;
    return kinds.at((number / period - 1) % kinds.size());
}

int countInTurn(DemoFault fault, int cards, int period, const QList<DemoFault> &kinds)
{
    const int at = int(kinds.indexOf(fault));
    if (at < 0)
        return 0;
    // Faulty cards are spread over the kinds from the first: 100 households give 3 faulty cards,
    // one each for the first three kinds and none for the fourth.
    const int faulty = cards / period;
    return faulty / int(kinds.size()) + (faulty % int(kinds.size()) > at ? 1 : 0);
}

} // namespace

QList<DemoFault> householdKinds()
{
    return {DemoFault::NoHousing,     DemoFault::MemberWithoutSex, DemoFault::ForbiddenIin,
            DemoFault::IinWithLetter, DemoFault::LandBelowParts,   DemoFault::PoultryNotSum,
            DemoFault::GreenhouseNoCapacity, DemoFault::DuplicateLs, DemoFault::MarkedDeleted};
}

QList<DemoFault> farmKinds()
{
    return {DemoFault::BinAndIin, DemoFault::OkedWithSemicolon};
}

DemoFault forHousehold(int index, bool clean)
{
    return clean ? DemoFault::None : inTurn(index, HouseholdPeriod, householdKinds());
}

DemoFault forFarm(int index, bool clean)
{
    return clean ? DemoFault::None : inTurn(index, FarmPeriod, farmKinds());
}

// Adds both books, since a kind appears in only one list and the other gives 0.
int count(DemoFault fault, const DemoOptions &options)
{
    if (options.clean)
        return 0;
    return countInTurn(fault, options.households, HouseholdPeriod, householdKinds())
           + countInTurn(fault, options.farms, FarmPeriod, farmKinds());
}

QString name(DemoFault fault)
{
    switch (fault) {
    case DemoFault::None: return QStringLiteral("None");
    case DemoFault::NoHousing: return QStringLiteral("NoHousing");
    case DemoFault::MemberWithoutSex: return QStringLiteral("MemberWithoutSex");
    case DemoFault::ForbiddenIin: return QStringLiteral("ForbiddenIin");
    case DemoFault::IinWithLetter: return QStringLiteral("IinWithLetter");
    case DemoFault::LandBelowParts: return QStringLiteral("LandBelowParts");
    case DemoFault::PoultryNotSum: return QStringLiteral("PoultryNotSum");
    case DemoFault::GreenhouseNoCapacity: return QStringLiteral("GreenhouseNoCapacity");
    case DemoFault::DuplicateLs: return QStringLiteral("DuplicateLs");
    case DemoFault::MarkedDeleted: return QStringLiteral("MarkedDeleted");
    case DemoFault::BinAndIin: return QStringLiteral("BinAndIin");
    case DemoFault::OkedWithSemicolon: return QStringLiteral("OkedWithSemicolon");
    }
    // Reached only for a value outside the enumerators, giving an empty string.
    return QString();
}

} // namespace DemoFaults
