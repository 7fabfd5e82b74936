/*
 * Keeps the land section's totals equal to the sums of their parts. The tables below name each
 * total's components and its extra trigger fields. name and baseName map between column 1 and
 * column 2 names, computed sums a total in one column, and recompute writes that sum back.
 * totalsSetOffBy lists what a field change must recompute, land totals first and sown-area groups
 * bottom up. Because recompute writes through setValue, each written total can in turn set off the
 * total above it: a change of FASOL_SV recomputes BOBY_ZELENYE, which sets off ZERNO, which sets
 * off POSEV.
 */
#include "books/sections/LandTotals.h"

#include "db/Dataset.h"
#include "db/DecimalValue.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace LandTotals {

namespace {

const QString Column2Suffix = u"_2"_s;
const QString AgriculturalLand = u"KFH_SHU"_s;
const QString AgriculturalLand2 = u"KFH_SHU2"_s;

// The group totals and their components.
const QHash<QString, QStringList> &groups()
{
    // Sums go one level only: ZERNO, OVOSHI and the other subtotals appear here as plain
    // components of POSEV, so computed reads their stored values, and those must already be up to
    // date.
    static const QHash<QString, QStringList> table = {
        {u"POSEV"_s,
         {u"ZERNO"_s, u"SEMENA_MASL"_s, u"RIS"_s, u"OVOSHI"_s, u"TABAK"_s, u"HLOPOK"_s, u"SOLOMA"_s, u"CVETY"_s}},
        {u"ZERNO"_s,
         {u"PSH_TOZ"_s, u"PSH_TIAR"_s, u"PSH_MOZS"_s, u"PSH_MOZ"_s, u"PSH_MIAR"_s, u"PSH_IARS"_s, u"KUKURUZA"_s,
          u"IACHM_OZ"_s, u"IACHM_IAR"_s, u"ROJ_OZ"_s, u"ROJ_IAR"_s, u"OVES"_s, u"SORGO"_s, u"PROSO"_s,
          u"GRECHIKHA"_s, u"TRIT_OZ"_s, u"TRIT_IAR"_s, u"SMES_KOLOSOVYKH"_s, u"BOBY_ZELENYE"_s,
          u"BOBY_SUSHENYE"_s, u"ZERNO_PROCHIE"_s}},
        {u"BOBY_ZELENYE"_s, {u"FASOL_SV"_s, u"GOROH_SV"_s}},
        {u"BOBY_SUSHENYE"_s, {u"FASOL_SU"_s, u"NUT_SU"_s, u"CHECH"_s, u"GOROH_SU"_s}},
        {u"SEMENA_MASL"_s,
         {u"SEMENA_LEN_KUDRYASH"_s, u"SEMENA_GORCHITSA"_s, u"RAPS_OZ"_s, u"RAPS_KOLZ"_s, u"CUPER_OZ"_s,
          u"CUPER_IAR"_s, u"SEMENA_PODS"_s, u"SEMENA_SAFLOR"_s, u"BOBY_SOYA"_s, u"OREKHI_ZEML"_s,
          u"MASL_OTHER"_s}},
        {u"OVOSHI"_s,
         {u"SPARZHA"_s, u"KAPUSTA"_s, u"KAPUS_TCV"_s, u"BROKKOL"_s, u"REVEN"_s, u"HCAVEL"_s, u"UKROP_BAX"_s,
          u"PETR"_s, u"SALAT"_s, u"OVOSHI_LIST_CHEREN"_s, u"DYNI"_s, u"BAKLAZHAN"_s, u"OGURCY"_s, u"POMIDOR"_s,
          u"PERTSY"_s, u"TYKVA"_s, u"KABACHKI"_s, u"PATICON"_s, u"OVOSHI_OTHER"_s, u"MORKOV"_s, u"CHESNOK"_s,
          u"LUK"_s, u"SEVOK"_s, u"BATUN"_s, u"OVOSHI_LUKOV"_s, u"SELDER"_s, u"REDIS_BAX"_s, u"SVEKLA_STOL"_s,
          u"REDKA_BAX"_s, u"HREN_BAX"_s, u"OVOSHI_BEZ_KRAHMALA"_s, u"OVOSHI_FRESH_OTHER"_s, u"SVEKLA"_s,
          u"GRIBY"_s, u"KARTOFEL"_s}},
        {u"DYNI"_s, {u"ARBUZ"_s, u"DYNI_BAX"_s}},
        {u"SOLOMA"_s,
         {u"KORM_KORNEPLOD"_s, u"KORM_BAKHCHA"_s, u"KORM_ZERNO"_s, u"KORM_ZERNOBOB"_s, u"KORM_SILOS"_s,
          u"KORM_KUKURUZA"_s, u"YAR_CEV"_s, u"UCOS"_s, u"KORM_OTHER"_s}},
        {u"YAR_CEV"_s, {u"ODNOLET"_s, u"MNLET"_s}},
        {u"MNOGOLETNIE"_s,
         {u"VINOGRAD"_s, u"YABLOKI"_s, u"GRUSHI"_s, u"ABRIKOS"_s, u"VISHNYA"_s, u"PERSIK"_s, u"SLIVA"_s,
          u"PLODY_SEM"_s, u"YAGODY_PROCH"_s, u"OREKHI"_s}},
        {u"YAGODY_PROCH"_s,
         {u"MALINA"_s, u"KLUBNIKA"_s, u"SMORODINA"_s, u"KRYZHOVNIK"_s, u"YAGODY_PLODY_OTHER"_s}},
    };
    return table;
}

// Fields that set a total off without being summed into it: kept columns
// of older forms and "of which" parts.
const QHash<QString, QStringList> &extraTriggers()
{
    // These fields set the total off but computed never adds them, since it sums only groups();
    // OREKHI is also a component of MNOGOLETNIE, so its change recomputes both YAGODY_PROCH and
    // MNOGOLETNIE.
    static const QHash<QString, QStringList> table = {
        {u"ZERNO"_s, {u"PSHENICA"_s, u"YACHMEN"_s, u"ROZH"_s, u"TRITIKALE"_s}},
        {u"SEMENA_MASL"_s, {u"SEMENA_RAPS"_s}},
        {u"OVOSHI"_s, {u"KAPUSTA_CV"_s, u"REDIS"_s}},
        {u"SOLOMA"_s, {u"KORM_SENO"_s, u"SUDAN_TR"_s}},
        {u"YAGODY_PROCH"_s, {u"OREKHI"_s}},
        {u"MNOGOLETNIE"_s, {u"BOYAR"_s, u"SHIPOVNIK"_s, u"IRGA"_s}},
    };
    return table;
}

// KFH_SHU is itself one of the LandParts, so a change of a kind such as PASHNYA rewrites KFH_SHU,
// and that write sets off VSEGO.
const QStringList AgriculturalKinds = {u"PASHNYA"_s, u"SADY"_s, u"SENOKOS"_s, u"PASTBISHA"_s, u"ZALEZHI"_s};
const QStringList LandParts = {u"POSTROYKI"_s, AgriculturalLand, u"ZEM_OTHER"_s};

// The order in which a field's totals are recomputed: the land totals
// first, then the sown-area groups from the bottom up.
const QStringList GroupOrder = {u"DYNI"_s,         u"BOBY_ZELENYE"_s, u"BOBY_SUSHENYE"_s, u"YAR_CEV"_s,
                                u"ZERNO"_s,        u"SEMENA_MASL"_s,  u"OVOSHI"_s,        u"SOLOMA"_s,
                                u"YAGODY_PROCH"_s, u"MNOGOLETNIE"_s,  u"POSEV"_s};

} // namespace

QString name(const QString &field, Column column)
{
    if (column == Column::Whole)
        return field;
    // KFH_SHU is the one name whose column 2 form has no underscore: PASHNYA gives PASHNYA_2, but
    // KFH_SHU gives KFH_SHU2.
    return field == AgriculturalLand ? AgriculturalLand2 : field + Column2Suffix;
}

QString baseName(const QString &field, Column *column)
{
    // This test has to come first, because KFH_SHU2 does not end with "_2" and would otherwise be
    // taken as a column 1 name; `column` is written on every path, so it must not be null.
    if (field == AgriculturalLand2) {
        *column = Column::Outside;
        return AgriculturalLand;
    }
    if (field.endsWith(Column2Suffix)) {
        *column = Column::Outside;
        return field.chopped(Column2Suffix.size());
    }
    *column = Column::Whole;
    return field;
}

Decimal sum(const Dataset &row, const QStringList &fields, Column column)
{
    // Starts from a default Decimal and adds each field's value in the chosen column; the header
    // states that empty values count as 0.
    Decimal total;
    for (const QString &field : fields)
        total = total + decimalValue(row, name(field, column));
    return total;
}

Decimal computed(const Dataset &row, const QString &total, Column column, Book book)
{
    // Example, farm book: PASHNYA 10, SADY 2, the other kinds empty, VZYATO 3, SDANO 1 gives
    // KFH_SHU = 12 + 3 − 1 = 14. The household book gives 12 from the same row.
    if (total == AgriculturalLand) {
        const Decimal kinds = sum(row, AgriculturalKinds, column);
        if (book == Book::Household)
            return kinds;
        return kinds + decimalValue(row, name(u"VZYATO"_s, column)) - decimalValue(row, name(u"SDANO"_s, column));
    }
    if (total == u"VSEGO"_s)
        return sum(row, LandParts, column);
    // Any other name is looked up in groups(); a name with no entry gets an empty list, so the
    // result is the default Decimal.
    return sum(row, groups().value(total), column);
}

QStringList totalsSetOffBy(const QString &field, Book book)
{
    QStringList totals;
    // SDANO sets KFH_SHU off in both books, although only the farm formula reads it; VZYATO does
    // so only in the farm book.
    if (AgriculturalKinds.contains(field) || field == u"SDANO"_s
        || (book == Book::Farm && field == u"VZYATO"_s))
        totals.append(AgriculturalLand);
    if (LandParts.contains(field))
        totals.append(u"VSEGO"_s);
    // Walking GroupOrder rather than the hash keeps the result order fixed and bottom up: OREKHI
    // yields YAGODY_PROCH before MNOGOLETNIE.
    for (const QString &total : GroupOrder) {
        if (groups().value(total).contains(field) || extraTriggers().value(total).contains(field))
            totals.append(total);
    }
    return totals;
}

void recompute(Dataset &row, const QString &total, Column column, Book book)
{
    // Stores the Decimal as a QVariant under the total's name in the same column.
    row.setValue(name(total, column), QVariant::fromValue(computed(row, total, column, book)));
}

} // namespace LandTotals
