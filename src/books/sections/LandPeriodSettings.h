#pragma once

#include "books/SectionRegistry.h"

#include <QString>

#include <optional>

// What the land page does in the chosen half of the year, in the open book.
// The land form applies it; a member left empty means "leave as it is".
struct LandPeriodSettings
{
    // Where "Дата актуализации" of the land page goes.
    enum class DatePlace {
        UnderInTotal,     // under the "в том числе" group (household book, January)
        UnderTakenByKind, // under the "из них:" group (household book, July)
        UnderTakenLand,   // under the taken-land fields (farm book)
    };

    Book book = Book::Household;
    bool july = false;
    bool takenByKindEnabled = false;           // the "из них:" group: VZYATO_PASHNYA, _PASTBISHA, _SENOKOS and _2
    std::optional<bool> takenByKindShown;      // household book: that group, its caption and VZYATO, VZYATO_2
    std::optional<bool> totalsEnabled;         // VSEGO, VSEGO_2
    std::optional<bool> inTotalAndRentEnabled; // "в том числе", SDANO, SDANO_2, VZYATO, VZYATO_2
    bool sownAreaShown = false;
    DatePlace actualDatePlace = DatePlace::UnderInTotal;
    QString totalCaption;     // the land total's caption
    QString sownAreaCaption;  // the sown-area block's caption
    QString perennialCaption; // the perennial crops' caption

    // periodHalf: "1" January, "2" July.
    static LandPeriodSettings forPeriod(Book book, const QString &periodHalf);
};
