#pragma once

#include "reports/ReportRenderer.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

class DbSession;

// What a household's extract from the book shows, read from the card as it
// stands: the okrug's heading (KNIGA_PROPERTY, the district by its KATO),
// the card's settlement and address, the members present (neither died nor
// left), the dwelling, and the land and livestock rows that hold a value,
// captioned as the card's pages caption them in the active language.
//
// Text parameters: okrugName, okrugKato, districtName, akim, settlementName,
// settlementKato, ls, street, house, date (today). Connections, each a list
// of rows (an empty list leaves its {{#name}} section out):
// - members: NO, FIO, RELATION, DATE_R, IIN;
// - housing (one row or none): SPVOB, VSZHP, FULL_SQ, LIVING_SQ, KOL_KOMNAT,
//   HW, YEAR_ENTER, HS, IKD; amenities: CAPTION of each amenity present;
// - land: CAPTION, INDENT (pixels), VALUE, OUTSIDE (outside the okrug);
//   livestock: CAPTION, INDENT, VALUE;
// - flat, deleted (DATE_DELETED), retired (DATE_RETIRE), abandoned: one row
//   when the card has a flat number, is marked deleted, its dwelling left the
//   register, or the dwelling is empty or abandoned.
struct HouseholdExtract
{
    qint64 cardId = 0;
    QString ls;
    QVariantMap parameters;
    QHash<QString, QList<QVariantMap>> connections;

    RowSource rows() const;

    // Nullopt when there is no household card `cardId`. `kazakh` chooses the
    // reference books' names; the captions follow the active language.
    static std::optional<HouseholdExtract> read(DbSession &session, qint64 cardId, bool kazakh,
                                                const QDate &today);
};
