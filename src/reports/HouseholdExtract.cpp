/*
 * Reads one household card into the text parameters and named row lists that a report layout fills
 * its fields and sections from. read() first looks up the card with its settlement and returns
 * nullopt when there is none. Otherwise, under one ReadScope held to its end, it reads the okrug
 * heading, the members present, the card's first dwelling row with its amenities, and the first
 * land and livestock rows. The land and livestock rows keep only the fields that hold a value.
 * rows() then hands the gathered lists to the renderer by connection name.
 */
#include "reports/HouseholdExtract.h"

#include "books/household/HousingPage.h"
#include "books/sections/LandPage.h"
#include "books/sections/LandTotals.h"
#include "books/sections/LivestockPage.h"
#include "db/Dataset.h"
#include "db/DbSession.h"
#include "db/Decimal.h"

using namespace Qt::StringLiterals;

namespace {

// The HS_ID that puts a dwelling that is not retired into the one-row abandoned section.
constexpr qint64 AbandonedHouse = 18120912;
// Pixels per level of a field's indent: a field at indent 2 is shifted by 32.
constexpr int IndentStep = 16;

// A count or area the clerk entered: not empty and not 0.
bool holdsValue(const QVariant &value)
{
    // Invalid and null values count as not entered, so a field the card never filled is dropped
    // just like a 0.
    if (!value.isValid() || value.isNull())
        return false;
    // A Decimal holds a value when its units are not 0; any other type holds one when it converts
    // to a non-zero integer.
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().units() != 0;
    return value.toLongLong() != 0;
}

// The rows of `sql` with its `:ID` bound to the card.
void openFor(Dataset &query, const QString &sql, qint64 cardId)
{
    query.setSelectSql(sql);
    query.setParam(u"ID"_s, cardId);
    query.open();
}

// The card's members still present, numbered from 1 in the card's order (POR_NOM, then ID). `name`
// is the reference column of the active language; a relation whose name there is empty or null
// falls back to NAME_RUS.
QList<QVariantMap> presentMembers(DbSession &session, qint64 cardId, const QString &name)
{
    Dataset query(session, u"extractMembers"_s);
    // Members who died or left are kept on the card only until the clerk
    // removes them; a temporary resident who left is marked instead.
    openFor(query,
            u"select m.FAM, m.IM, m.OT, m.IIN, m.DATE_R, coalesce(nullif(r.%1, ''), r.NAME_RUS) RELATION"
            " from KPU_SRN m left join KPU_SPR_SROGD r on r.ID = m.SROGD_ID"
            " where m.ID_KPU_CATAL = :ID and m.DATE_SM is null and m.DATE_OUT is null"
            " and coalesce(m.IS_TEMP_OUT, 0) <> 1 order by m.POR_NOM, m.ID"_s.arg(name),
            cardId);
    QList<QVariantMap> rows;
    for (int i = 0; i < query.recordCount(); ++i) {
        // The three name parts are joined and then simplified, so a missing part leaves no double
        // space: "A", "", "C" gives "A C".
        const QStringList parts{query.valueAt(i, u"FAM"_s).toString(), query.valueAt(i, u"IM"_s).toString(),
                                query.valueAt(i, u"OT"_s).toString()};
        rows.append({{u"NO"_s, i + 1},
                     {u"FIO"_s, parts.join(u' ').simplified()},
                     {u"RELATION"_s, query.valueAt(i, u"RELATION"_s)},
                     {u"DATE_R"_s, query.valueAt(i, u"DATE_R"_s)},
                     {u"IIN"_s, query.valueAt(i, u"IIN"_s)}});
    }
    return rows;
}

// One row per captioned field that holds a value; an empty dataset gives an empty list, which
// leaves the layout's section out. With `outside`, each row also carries the OUTSIDE column named
// by LandTotals, null when the dataset lacks it, and the row stays when either column holds a
// value.
QList<QVariantMap> captionedRows(const Dataset &row, const QList<CaptionedField> &fields, bool outside)
{
    QList<QVariantMap> rows;
    if (row.isEmpty())
        return rows;
    for (const CaptionedField &f : fields) {
        const QVariant value = row.value(f.field);
        QVariantMap shown{{u"CAPTION"_s, f.caption}, {u"INDENT"_s, f.indent * IndentStep}, {u"VALUE"_s, value}};
        bool held = holdsValue(value);
        if (outside) {
            const QString column2 = LandTotals::name(f.field, LandTotals::Column::Outside);
            const QVariant value2 = row.hasField(column2) ? row.value(column2) : QVariant();
            shown.insert(u"OUTSIDE"_s, value2);
            held = held || holdsValue(value2);
        }
        if (held)
            rows.append(shown);
    }
    return rows;
}

} // namespace

RowSource HouseholdExtract::rows() const
{
    // The lambda captures a copy of the lists, so it outlives this object; an unknown connection
    // gives an empty list, and the second argument is not used.
    return [connections = connections](const QString &connection, const QVariantMap &) {
        return connections.value(connection);
    };
}

std::optional<HouseholdExtract> HouseholdExtract::read(DbSession &session, qint64 cardId, bool kazakh,
                                                       const QDate &today)
{
    const QString name = kazakh ? u"NAME_KAZ"_s : u"NAME_RUS"_s;
    // Held until read() returns, so every query below runs inside the same read scope.
    ReadScope reads(session);
    Dataset card(session, u"extractCard"_s);
    openFor(card,
            u"select c.*, k.NAME SETTLEMENT, k.KATO SETTLEMENT_KATO from KPU_CATAL c"
            " left join KNIGA_KATO k on k.ID = c.KATO_ID where c.ID = :ID"_s,
            cardId);
    // A card id with no KPU_CATAL row ends here, before any other query runs.
    if (card.isEmpty())
        return std::nullopt;

    HouseholdExtract e;
    e.cardId = cardId;
    e.ls = card.value(u"LS"_s).toString();
    // Not bound to the card: the first row of KNIGA_PROPERTY gives the heading. Its district is
    // the KATO row whose code keeps the first four characters and ends in five zeros, so
    // "123456789" looks up "123400000".
    Dataset okrug(session, u"extractOkrug"_s);
    okrug.setSelectSql(u"select first 1 p.KATO, p.AKIM, p.NAME_SO, r.NAME DISTRICT from KNIGA_PROPERTY p"
                       " left join KNIGA_KATO r on r.KATO = substring(p.KATO from 1 for 4) || '00000'"_s);
    okrug.open();
    e.parameters = {{u"okrugName"_s, okrug.value(u"NAME_SO"_s)},
                    {u"okrugKato"_s, okrug.value(u"KATO"_s)},
                    {u"districtName"_s, okrug.value(u"DISTRICT"_s)},
                    {u"akim"_s, okrug.value(u"AKIM"_s)},
                    {u"settlementName"_s, card.value(u"SETTLEMENT"_s)},
                    {u"settlementKato"_s, card.value(u"SETTLEMENT_KATO"_s)},
                    {u"ls"_s, e.ls},
                    {u"street"_s, card.value(u"STREET"_s)},
                    {u"house"_s, card.value(u"HOUSE"_s)},
                    {u"date"_s, today}};
    // An individual house carries the flat number "0".
    if (const QString flat = card.value(u"FLAT"_s).toString().trimmed(); !flat.isEmpty() && flat != "0"_L1)
        e.connections.insert(u"flat"_s, {{{u"FLAT"_s, flat}}});
    // IS_DELETED of 1 adds the one-row deleted section with the deletion date.
    if (card.value(u"IS_DELETED"_s).toInt() == 1)
        e.connections.insert(u"deleted"_s, {{{u"DATE_DELETED"_s, card.value(u"DATE_DELETED"_s)}}});
    e.connections.insert(u"members"_s, presentMembers(session, cardId, name));

    Dataset housing(session, u"extractHousing"_s);
    openFor(housing,
            u"select first 1 h.*, t.%1 SPVOB, o.%1 VSZHP, w.%1 HW, s.%1 HS from KPU_RZHF h"
            " left join KPU_SPR_SPVOB t on t.ID = h.SPVOB_ID left join KPU_SPR_VSZHP o on o.ID = h.VSZHP_ID"
            " left join KPU_SPR_HW w on w.ID = h.HW_ID left join KPU_SPR_HS s on s.ID = h.HS_ID"
            " where h.ID_KPU_CATAL = :ID order by h.ID"_s.arg(name),
            cardId);
    // With no dwelling row, none of housing, amenities, retired or abandoned is inserted, so all
    // four sections are left out.
    if (!housing.isEmpty()) {
        // YEAR_ENTER carries only the year, and is null when DATE_ENTER is empty or not a date.
        const QDateTime entered = housing.value(u"DATE_ENTER"_s).toDateTime();
        e.connections.insert(u"housing"_s,
                             {{{u"SPVOB"_s, housing.value(u"SPVOB"_s)},
                               {u"VSZHP"_s, housing.value(u"VSZHP"_s)},
                               {u"FULL_SQ"_s, housing.value(u"FULL_SQ"_s)},
                               {u"LIVING_SQ"_s, housing.value(u"LIVING_SQ"_s)},
                               {u"KOL_KOMNAT"_s, housing.value(u"KOL_KOMNAT"_s)},
                               {u"HW"_s, housing.value(u"HW"_s)},
                               {u"YEAR_ENTER"_s, entered.isValid() ? QVariant(entered.date().year()) : QVariant()},
                               {u"HS"_s, housing.value(u"HS"_s)},
                               {u"IKD"_s, housing.value(u"IKD"_s)}}});
        QList<QVariantMap> amenities;
        // An amenity is listed when its flag field is 1; any other value leaves it out.
        for (const CaptionedField &amenity : HousingPage::amenities()) {
            if (housing.value(amenity.field).toInt() == 1)
                amenities.append({{u"CAPTION"_s, amenity.caption}});
        }
        e.connections.insert(u"amenities"_s, amenities);
        // Retired is checked first, so a retired dwelling never also shows as abandoned.
        if (housing.value(u"IS_RETIRED"_s).toInt() == 1)
            e.connections.insert(u"retired"_s, {{{u"DATE_RETIRE"_s, housing.value(u"DATE_RETIRE"_s)}}});
        else if (housing.value(u"HS_ID"_s).toLongLong() == AbandonedHouse)
            e.connections.insert(u"abandoned"_s, {{{u"HS"_s, housing.value(u"HS"_s)}}});
    }

    // The captions of the half of the year the extract is made in.
    const QString half = today.month() >= 7 ? u"2"_s : u"1"_s;
    Dataset land(session, u"extractLand"_s);
    openFor(land, u"select first 1 * from ZEM where ID_CATAL = :ID order by ID"_s, cardId);
    // The land captions come from the household book's settings for the half computed above: an
    // extract made in July uses half "2", one made in March uses half "1". Land also shows the
    // column outside the okrug.
    e.connections.insert(u"land"_s,
                         captionedRows(land, LandPage::captionedFields(LandPeriodSettings::forPeriod(Book::Household, half)),
                                       true));
    Dataset livestock(session, u"extractLivestock"_s);
    openFor(livestock, u"select first 1 * from ZHIV where ID_CATAL = :ID order by ID"_s, cardId);
    // Livestock rows carry no outside column.
    e.connections.insert(u"livestock"_s, captionedRows(livestock, LivestockPage::captionedFields(), false));
    return e;
}
