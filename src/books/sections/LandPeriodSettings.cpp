/*
 * Turns a book and a half-year code into the land page's settings; July captions for the total
 * come from translations, every other caption from the catalog by a book-specific key.
 */
#include "books/sections/LandPeriodSettings.h"

#include "app/services/Catalog.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

LandPeriodSettings LandPeriodSettings::forPeriod(Book book, const QString &periodHalf)
{
    const bool household = book == Book::Household;
    LandPeriodSettings s;
    s.book = book;
    // Only "2" means July; any other string, the empty one included, gives the January settings.
    s.july = periodHalf == u"2"_s;
    s.takenByKindEnabled = s.july;
    if (household)
        s.takenByKindShown = s.july;
    // Exactly one of the two optionals gets a value: July disables the totals and leaves "в том
    // числе" and rent untouched, January enables those and leaves the totals as they are;
    // takenByKindShown likewise stays empty in the farm book.
    if (s.july)
        s.totalsEnabled = false;
    else
        s.inTotalAndRentEnabled = true;
    s.sownAreaShown = s.july;
    s.actualDatePlace = !household ? DatePlace::UnderTakenLand
                        : s.july   ? DatePlace::UnderTakenByKind
                                   : DatePlace::UnderInTotal;
    if (s.july) {
        s.totalCaption = household
            ? QCoreApplication::translate("LandPeriodSettings", "А. Всего земли, в кв. м.")
            : QCoreApplication::translate("LandPeriodSettings", "А. Всего земли, в га");
    } else {
        s.totalCaption = catalog(household ? u"zem_vsego_kpu"_s : u"zem_vsego_kfh"_s);
    }
    s.sownAreaCaption = catalog(household ? u"zem_posev_kpu"_s : u"zem_posev_kfh"_s);
    s.perennialCaption = catalog(household ? u"zem_mnogo_kpu"_s : u"zem_mnogo_kfh"_s);
    return s;
}
