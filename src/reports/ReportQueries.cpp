/*
 * Builds the SQL text of every report data connection once, in a function-local static catalog
 * keyed by connection name. Small helpers turn shared conditions into SQL fragments over the
 * caller's table alias: the okrug, settlements only, kept cards, lived-in households and present
 * members. Statements are assembled from these fragments by plain string concatenation, so each
 * builder must use the aliases the helpers expect: k for KNIGA_KATO, c for KPU_CATAL, m or x for
 * KPU_SRN and f for farms. The ReportQueries functions look statements up, rename rep2's columns
 * for the layouts and build repPol for a chosen half-year.
 */
#include "reports/ReportQueries.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// --- shared conditions (aliases: k KNIGA_KATO, c KPU_CATAL, m KPU_SRN)

// The okrug is the settings row's KATO: an uncorrelated subquery the engine
// evaluates once per statement.
QString okrug(const QString &k)
{
    // `first 1` picks a single settings row even if there are several. With no settings row the
    // subquery is null, the comparison is never true, and every statement using it returns no
    // rows.
    return u"substring(%1.KATO from 1 for 6) = (select first 1 substring(p.KATO from 1 for 6) from KNIGA_PROPERTY p)"_s
        .arg(k);
}

QString settlement(const QString &k)
{
    // A KATO whose seventh to ninth characters are '000' is left out of every per-settlement
    // statement.
    return u"substring(%1.KATO from 7 for 3) <> '000'"_s.arg(k);
}

QString kept(const QString &c)
{
    // A null IS_DELETED counts as 0, so only cards marked exactly 1 drop out.
    return u"coalesce(%1.IS_DELETED, 0) <> 1"_s.arg(c);
}

// A semi-join through the housing link index: a household with two lived-in
// housing rows still counts once.
QString livedIn(const QString &c)
{
    // Both a null IS_RETIRED and a null HS_ID count as 0, so such links pass. exists needs only
    // one matching link, so the household is never multiplied by its housing rows.
    return u"exists (select 1 from KPU_RZHF lv where lv.ID_KPU_CATAL = %1.ID and coalesce(lv.IS_RETIRED, 0) = 0"
           " and coalesce(lv.HS_ID, 0) <> 18120912)"_s
        .arg(c);
}

QString present(const QString &m)
{
    // A member is present only while both dates are empty. Filling either one removes the member
    // from every count.
    return u"%1.DATE_SM is null and %1.DATE_OUT is null"_s.arg(m);
}

// Kept, lived-in households of the okrug's settlements.
QString householdsWhere()
{
    // Callers must join KNIGA_KATO as k and KPU_CATAL as c, since the fragment names both aliases.
    return u" where "_s + okrug(u"k"_s) + u" and "_s + settlement(u"k"_s) + u" and "_s + kept(u"c"_s) + u" and "_s
           + livedIn(u"c"_s);
}

// --- list L: land sums of rep1
const QStringList landSumOf = {
    u"VSEGO"_s, u"POSTROYKI"_s, u"PASHNYA"_s, u"PASTBISHA"_s, u"SENOKOS"_s, u"ZALEZHI"_s, u"DEKOR"_s, u"SDANO"_s,
    u"SDANO_2"_s, u"VZYATO"_s, u"VZYATO_2"_s, u"POSEV"_s, u"ZERNO"_s, u"PSHENICA"_s, u"ROZH"_s, u"YACHMEN"_s,
    u"OVES"_s, u"KUKURUZA"_s, u"PROSO"_s, u"SORGO"_s, u"GRECHIKHA"_s, u"TRITIKALE"_s, u"SMES_KOLOSOVYKH"_s,
    u"BOBY_ZELENYE"_s, u"BOBY_SUSHENYE"_s, u"ZERNO_PROCHIE"_s, u"SEMENA_MASL"_s, u"SEMENA_LEN_KUDRYASH"_s,
    u"SEMENA_GORCHITSA"_s, u"SEMENA_RAPS"_s, u"SEMENA_PODS"_s, u"SEMENA_SAFLOR"_s, u"BOBY_SOYA"_s, u"OREKHI_ZEML"_s,
    u"TABAK"_s, u"SVEKLA"_s, u"HLOPOK"_s, u"SOLOMA"_s, u"OVOSHI"_s, u"POMIDOR"_s, u"OGURCY"_s, u"KAPUSTA"_s,
    u"PERTSY"_s, u"BAKLAZHAN"_s, u"TYKVA"_s, u"MORKOV"_s, u"LUK"_s, u"SVEKLA_STOL"_s, u"KARTOFEL"_s, u"DYNI"_s,
    u"CVETY"_s, u"MNOGOLETNIE"_s, u"VINOGRAD"_s, u"PLODY_SEM"_s, u"YABLOKI"_s, u"GRUSHI"_s, u"AYVA"_s,
    u"ABRIKOS"_s, u"VISHNYA"_s, u"PERSIK"_s, u"NEKTARIN"_s, u"SLIVA"_s, u"TERN"_s, u"YAGODY_PROCH"_s,
    u"VZYATO_PASHNYA"_s, u"VZYATO_PASTBISHA"_s, u"VZYATO_SENOKOS"_s, u"ZEM_OTHER"_s, u"SADY"_s, u"KFH_SHU"_s};

// Summed under their own names, because rep1 passes an empty prefix to sums().
const QStringList landSumAsIs = {
    u"KAPUSTA_CV"_s, u"SALAT"_s, u"SHAVEL"_s, u"UKROP"_s, u"PETRUSHKA"_s, u"KABACHKI"_s, u"PATISSONY"_s,
    u"CHESNOK"_s, u"SELDEREY"_s, u"REDIS"_s, u"REDKA"_s, u"REPA"_s, u"HREN"_s, u"PETRUSHKA_KOR"_s, u"ROZY"_s,
    u"GVOZDIKI"_s, u"HRIZANTEMY"_s, u"CVETY_PROCHIE"_s, u"GRIBY"_s, u"KORM_KORNEPLOD"_s, u"KORM_BAKHCHA"_s,
    u"KORM_ZERNO"_s, u"KORM_ZERNOBOB"_s, u"KORM_SILOS"_s, u"KORM_KUKURUZA"_s, u"KORM_SENO"_s, u"MALINA"_s,
    u"KLUBNIKA"_s, u"SMORODINA"_s, u"OREKHI"_s, u"MASL_OTHER"_s, u"OVOSHI_OTHER"_s, u"OVOSHI_FRESH_OTHER"_s,
    u"KORM_OTHER"_s, u"KRYZHOVNIK"_s, u"YAGODY_PLODY_OTHER"_s, u"OVOSHI_BEZ_KRAHMALA"_s, u"PSH_TOZ"_s,
    u"PSH_TIAR"_s, u"PSH_MOZS"_s, u"PSH_MOZ"_s, u"PSH_MIAR"_s, u"PSH_IARS"_s, u"IACHM_OZ"_s, u"IACHM_IAR"_s,
    u"ROJ_OZ"_s, u"ROJ_IAR"_s, u"TRIT_OZ"_s, u"TRIT_IAR"_s, u"FASOL_SV"_s, u"GOROH_SV"_s, u"FASOL_SU"_s,
    u"NUT_SU"_s, u"CHECH"_s, u"GOROH_SU"_s, u"RAPS_OZ"_s, u"RAPS_KOLZ"_s, u"CUPER_OZ"_s, u"CUPER_IAR"_s,
    u"SPARZHA"_s, u"KAPUSTA_K"_s, u"KAPUS_TCV"_s, u"BROKKOL"_s, u"REVEN"_s, u"HCAVEL"_s, u"UKROP_BAX"_s,
    u"PETR"_s, u"ARBUZ"_s, u"DYNI_BAX"_s, u"PATICON"_s, u"SEVOK"_s, u"BATUN"_s, u"SELDER"_s, u"REDIS_BAX"_s,
    u"REDKA_BAX"_s, u"HREN_BAX"_s, u"SUDAN_TR"_s, u"YAR_CEV"_s, u"ODNOLET"_s, u"MNLET"_s, u"SEMENA_LUCERNY"_s,
    u"UCOS"_s, u"TERN_BAX"_s, u"BOYAR"_s, u"SHIPOVNIK"_s, u"OVOSHI_LUKOV"_s, u"IRGA"_s, u"OVOSHI_LIST_CHEREN"_s};

// The vegetables that OVOSHI holds besides the "other" ones.
const QStringList namedVegetables = {u"POMIDOR"_s, u"OGURCY"_s, u"KAPUSTA"_s, u"PERTSY"_s, u"BAKLAZHAN"_s,
                                     u"TYKVA"_s, u"MORKOV"_s, u"LUK"_s, u"SVEKLA_STOL"_s};

// --- list Z: livestock sums of rep2
const QStringList livestock = {
    u"SKOT_MOL_VSEGO"_s, u"KOROVY_MOL"_s, u"KOROVY_MOL_MYASO"_s, u"BYKI_PROIZV"_s, u"BYKI_PROIZ_MYAS"_s,
    u"NETELI"_s, u"SKOT_KR_MO_MYA"_s, u"BYKI_BOLEE1GODA"_s, u"BYKI_KASTR_BOLEE1GODA"_s, u"BYKI_DO1GODA"_s,
    u"BYKI_KASTR_DO1GODA"_s, u"TELKI_BOLEE2LET"_s, u"TELKI_12GODA"_s, u"TELKI_DO_GODA"_s, u"SKOT_PROCHIY"_s,
    u"KOROVY_PROCH"_s, u"BYKI_PROCH"_s, u"NETELI_PROCH"_s, u"BYKI_BOLEE1GODA_PROCH"_s,
    u"BYKI_KASTR_BOLEE1GODA_PROCH"_s, u"BYKI_DO1GODA_PROCH"_s, u"BYKI_KASTR_DO1GODA_PROCH"_s,
    u"TELKI_BOLEE2LET_PROCH"_s, u"TELKI_12GODA_PROCH"_s, u"TELKI_DO_GODA_PROCH"_s, u"VOLY"_s, u"BUYVOLY"_s,
    u"YAKI"_s, u"OVCY_VSEGO"_s, u"BARANY"_s, u"OVCEMATKI"_s, u"YARKI_BOLEE1"_s, u"VALUHI_BOLEE1"_s,
    u"VALUSHKI_DO1"_s, u"BARANCHIKI_6M1"_s, u"YAROCHKI_6M1"_s, u"YAGNYATA_DO6M"_s, u"OVCY_KARAKUL"_s,
    u"BARANY_KARAKUL"_s, u"OVCEMATKI_KARAKUL"_s, u"YARKI_BOLEE1_KARAKUL"_s, u"BARANCHIKI_6M1_KARAKUL"_s,
    u"YAROCHKI_6M1_KARAKUL"_s, u"YAGNYATA_DO6M_KARAKUL"_s, u"KOZY_VSEGO"_s, u"KOZLY_PROIZV"_s, u"KOZOMATKI"_s,
    u"KOZLY_BOLEE1"_s, u"KOZOCHKI_DO1"_s, u"KOZLIKI_DO1"_s, u"LOSHADI"_s, u"ZHEREBCY"_s, u"KOBYLY"_s,
    u"MERINY"_s, u"ZHEREBCY_13"_s, u"KOBYLKI_13"_s, u"ZHEREB_DO1"_s, u"OSLY"_s, u"MULY"_s, u"MULY_LOSHADI"_s,
    u"VERBLUDY"_s, u"VERBLYDOMATKI"_s, u"VERBL_PROIZV"_s, u"VERBL_MOLODNYAK"_s, u"SVINJI"_s, u"HRYAKI"_s,
    u"SVINOMATKI"_s, u"HRYACHKI_4M10M"_s, u"SVINKI_4M10M"_s, u"POROSYATA_2M4M"_s, u"POROSYATA_DO2"_s,
    u"PTITSA"_s, u"KURY"_s, u"KURY_NESUSHKI"_s, u"GUSI"_s, u"UTKI"_s, u"INDEYKI"_s, u"CESARKI"_s,
    u"ZHIVOTNYE_PROCH"_s, u"KROLIKI"_s, u"KROLIKOMATKI"_s, u"PEREPELKI"_s, u"STRAUSY"_s, u"PCHELOSEMYI"_s,
    u"ZVERI_PROCH_PUSHNYE"_s, u"LISICY"_s, u"PESCY"_s, u"NORKI"_s, u"NUTRII"_s, u"FAZANY"_s, u"OLENI"_s,
    u"RYBA"_s};

// A card "has livestock" when one of these is above 0.
const QStringList livestockKinds = {
    u"SKOT_MOL_VSEGO"_s, u"SKOT_PROCHIY"_s, u"OVCY_VSEGO"_s, u"OVCY_KARAKUL"_s, u"KOZY_VSEGO"_s, u"LOSHADI"_s,
    u"VERBLUDY"_s, u"SVINJI"_s, u"PTITSA"_s, u"KROLIKI"_s, u"PEREPELKI"_s, u"STRAUSY"_s, u"PCHELOSEMYI"_s,
    u"ZVERI_PROCH_PUSHNYE"_s};

QString sums(const QStringList &columns, const QString &prefix)
{
    // For example, POSEV with prefix SUM_OF_ gives "sum(z.POSEV) SUM_OF_POSEV", and SALAT with no
    // prefix gives "sum(z.SALAT) SALAT".
    QStringList parts;
    for (const QString &column : columns)
        parts.append(u"sum(z.%1) %2%1"_s.arg(column, prefix));
    return parts.join(u", "_s);
}

QString rep1()
{
    // For example, OVOSHI 10, POMIDOR 3, OGURCY 2 and the other seven at 0 give SUM_OF_PROCHIE 5.
    QString prochie = u"sum(z.OVOSHI)"_s;
    for (const QString &column : namedVegetables)
        prochie += u" - sum(z.%1)"_s.arg(column);
    // The left join of ZEM keeps households without a land row in COUNT_OF_IKD. count(distinct
    // c.ID) counts a household with several land rows once. COUNT_POSEV counts households whose
    // POSEV is neither null nor zero. Settlements without households drop out, because KPU_CATAL
    // is joined inner.
    return u"select k.KATO, k.NAME, count(distinct c.ID) COUNT_OF_IKD,"
           " count(distinct case when coalesce(z.POSEV, 0) <> 0 then c.ID end) COUNT_POSEV, "_s
           + sums(landSumOf, u"SUM_OF_"_s) + u", sum(z.RIS) SUM_OF_RISL, "_s + sums(landSumAsIs, {}) + u", "_s
           + prochie
           + u" SUM_OF_PROCHIE"
             " from KNIGA_KATO k join KPU_CATAL c on c.KATO_ID = k.ID left join ZEM z on z.ID_CATAL = c.ID"_s
           + householdsWhere() + u" group by k.KATO, k.NAME order by k.KATO"_s;
}

QString rep2()
{
    // coalesce turns an empty group's null sum into 0, so one missing kind cannot make the whole
    // USLOV_POGOL null.
    const auto s = [](const QString &column) { return u"coalesce(sum(z.%1), 0)"_s.arg(column); };
    // Multiplication binds only to its own term. For example, KOROVY_MOL 2, SKOT_MOL_VSEGO 5,
    // OVCY_VSEGO 10, PTITSA 50 and the rest 0 give 2 + 3 × 0.6 + 10 × 0.1 + 50 × 0.02 = 5.8.
    const QString units = s(u"KOROVY_MOL"_s) + u" + "_s + s(u"KOROVY_PROCH"_s) + u" + ("_s + s(u"SKOT_MOL_VSEGO"_s)
                          + u" - "_s + s(u"KOROVY_MOL"_s) + u") * 0.6 + ("_s + s(u"SKOT_PROCHIY"_s) + u" - "_s
                          + s(u"KOROVY_PROCH"_s) + u") * 0.6 + ("_s + s(u"SKOT_KR_MO_MYA"_s) + u" - "_s
                          + s(u"KOROVY_MOL_MYASO"_s) + u") * 0.6 + ("_s + s(u"OVCY_VSEGO"_s) + u" + "_s
                          + s(u"KOZY_VSEGO"_s) + u") * 0.1 + "_s + s(u"LOSHADI"_s) + u" + "_s + s(u"VERBLUDY"_s)
                          + u" + "_s + s(u"SVINJI"_s) + u" * 0.3 + "_s + s(u"PTITSA"_s) + u" * 0.02"_s;
    QStringList any;
    // The tests are OR-ed, so one positive kind is enough for the household to count in
    // SUM_OF_ZHIVID.
    for (const QString &column : livestockKinds)
        any.append(u"z.%1 > 0"_s.arg(column));
    // The sums go under the column's own name: "SUM_OF_" and the longest
    // names exceed the engine's 31 characters; layoutColumn() renames them.
    return u"select k.NAME, k.KATO, "_s + units + u" USLOV_POGOL, "_s + sums(livestock, {})
           + u", count(distinct case when "_s + any.join(u" or "_s)
           + u" then c.ID end) SUM_OF_ZHIVID, count(distinct c.ID) COUNT_OF_ID"
             " from KNIGA_KATO k join KPU_CATAL c on c.KATO_ID = k.ID left join ZHIV z on z.ID_CATAL = c.ID"_s
           + householdsWhere() + u" group by k.NAME, k.KATO order by k.NAME, k.KATO"_s;
}

// r31-r34: buildings, machinery and equipment of households by type.
QString byType(const QString &table, const QString &reference, const QString &link, const QString &columns)
{
    // The inner joins keep only households with rows in `table` whose link finds a reference
    // entry. Rows are summed per settlement and per reference entry, and both reference names
    // appear in the group by because they are selected.
    return u"select k.NAME, k.KATO, s.NAME_KAZ, s.NAME_RUS, "_s + columns + u" from KNIGA_KATO k"
           " join KPU_CATAL c on c.KATO_ID = k.ID join "_s + table + u" z on z.ID_CATAL = c.ID join "_s + reference
           + u" s on s.ID = z."_s + link + householdsWhere()
           + u" group by k.NAME, k.KATO, s.NAME_RUS, s.NAME_KAZ order by k.NAME, k.KATO, s.NAME_RUS, s.NAME_KAZ"_s;
}

QString r35()
{
    QStringList parts;
    for (const QString &column : {u"OVOSHEY"_s, u"CVETOV"_s, u"OVOSHEY_V"_s, u"CVETOV_V"_s, u"GRIBOV"_s,
                                  u"PROCHEE"_s, u"PROCHEE_V"_s, u"GRIBOV_V"_s})
        parts.append(u"sum(z.%1) %1"_s.arg(column));
    // The greenhouse table is joined inner, so only households with greenhouse rows contribute.
    return u"select k.KATO, k.NAME, "_s + parts.join(u", "_s)
           + u" from KNIGA_KATO k join KPU_CATAL c on c.KATO_ID = k.ID join TEPLITSY z on z.ID_CATAL = c.ID"_s
           + householdsWhere() + u" group by k.KATO, k.NAME order by k.KATO"_s;
}

QString r36()
{
    // Only land rows with VODO above 0 count, and a null VODO counts as 0.
    return u"select k.KATO, k.NAME, sum(z.VODO) VODO, sum(z.RYBA) RYBA"
           " from KNIGA_KATO k join KPU_CATAL c on c.KATO_ID = k.ID join ZEM z on z.ID_CATAL = c.ID"_s
           + householdsWhere() + u" and coalesce(z.VODO, 0) > 0 group by k.KATO, k.NAME order by k.KATO"_s;
}

// --- farm book: farms (f) of the okrug with the card kept.
QString farmsWhere()
{
    // Farms need only the okrug and a kept card. Neither the settlement nor the lived-in condition
    // applies to them.
    return u" where "_s + okrug(u"k"_s) + u" and "_s + kept(u"f"_s);
}

// Appended to every farmByType and kr35 select list, so the farm's keys are repeated on each of
// its rows.
const QString farmKeys = u"k.KATO, f.FIO, f.RNN, f.BIN, f.IIN"_s;

QString farmRows(const QString &section, bool withId)
{
    // z.* brings every column of the section table, which is why narrowing matters here. The left
    // join gives a farm without a section row one row of nulls. BIN_IIN takes the BIN and falls
    // back to the IIN. Only krep1 adds ID_KFH.
    return u"select f.YEAR_FROM, f.ADDRESS_PRIM, f.NAME KFH_NAME, f.RNN, coalesce(f.BIN, f.IIN) BIN_IIN, f.BIN, f.IIN, "_s
           + (withId ? u"f.ID ID_KFH, "_s : QString())
           + u"sp.NAME_RUS POL, sp.NAME_KAZ POL_KAZ, o.CODE OKED, st.VSEGO CHEL, z.*, k.KATO, k.NAME, f.FIO"
             " from KFH_CATAL f join KNIGA_KATO k on k.ID = f.KATO_ID"
             " left join KPU_SPR_SPP sp on sp.ID = f.SPR_SPP_ID"
             " left join KFH_SPR_OKED o on o.ID = f.PRIM_OKED"
             // a farm has one composition row; summed so that a second one cannot repeat the farm
             " left join (select ID_CATAL, sum(VSEGO) VSEGO from KFH_SOSTAV group by ID_CATAL) st on st.ID_CATAL = f.ID"
             " left join "_s
           + section + u" z on z.ID_CATAL = f.ID"_s + farmsWhere() + u" order by k.KATO, f.FIO, f.RNN"_s;
}

QString farmByType(const QString &table, const QString &reference, const QString &link, const QString &columns,
                   bool distinct)
{
    // With `distinct`, identical type rows of one farm collapse into one. kr37 and kr38 pass
    // false, so their repeats stay.
    return u"select "_s + (distinct ? u"distinct "_s : QString()) + u"s.NAME_RUS, s.NAME_KAZ, "_s + columns + u", "_s
           + farmKeys + u" from KFH_CATAL f join KNIGA_KATO k on k.ID = f.KATO_ID join "_s + table
           + u" z on z.ID_CATAL = f.ID join "_s + reference + u" s on s.ID = z."_s + link + farmsWhere()
           + u" order by k.KATO, f.FIO, f.RNN"_s;
}

QString kr35()
{
    // distinct collapses identical greenhouse rows of one farm. The sort adds k.NAME after k.KATO.
    return u"select distinct k.NAME, z.OVOSHEY, z.OVOSHEY_V, z.CVETOV, z.CVETOV_V, z.GRIBOV, z.GRIBOV_V, z.PROCHEE, "_s
           + farmKeys
           + u", z.PROCHEE_V from KFH_CATAL f join KNIGA_KATO k on k.ID = f.KATO_ID"
             " join TEPLITSY z on z.ID_CATAL = f.ID"_s
           + farmsWhere() + u" order by k.KATO, k.NAME, f.FIO, f.RNN"_s;
}

QString kr36()
{
    // Like r36, only rows with VODO above 0 count, but each farm keeps its own row here instead of
    // a sum.
    return u"select distinct k.KATO, k.NAME, z.VODO, z.RYBA, f.FIO, f.RNN, f.BIN, f.IIN"
           " from KFH_CATAL f join KNIGA_KATO k on k.ID = f.KATO_ID join ZEM z on z.ID_CATAL = f.ID"_s
           + farmsWhere() + u" and coalesce(z.VODO, 0) > 0 order by k.KATO, k.NAME, f.FIO, f.RNN"_s;
}

// --- okrug heading, population

QString repKatoR()
{
    // The joined KNIGA_KATO row is the one whose KATO is the settings KATO's first four characters
    // followed by five zeros. For example, "123456789" looks for "123400000". The left join keeps
    // the settings row even without a match.
    return u"select p.KATO KATOSO, p.AKIM, p.NAME_SO NAMESO, r.KATO KATORA, r.NAME NAMERA from KNIGA_PROPERTY p"
           " left join KNIGA_KATO r on r.KATO = substring(p.KATO from 1 for 4) || '00000'"_s;
}

struct Nationality
{
    const char *column;
    int id;
};

// The list serves both the per-column counts and CHEL_PRO's exclusion list. Adding an entry
// therefore moves its members out of CHEL_PRO.
const Nationality nationalities[] = {
    {"CHEL_KAZ", 39365}, {"CHEL_RUS", 39361}, {"CHEL_URK", 39362},    {"CHEL_NEM", 39475},
    {"CHEL_BEL", 39363}, {"CHEL_TAT", 39399}, {"CHEL_POL", 39477},    {"CHEL_ING", 39390},
    {"CHEL_CHE", 39402}, {"CHEL_BA", 39378},  {"CHEL_MOL", 39369},    {"CHEL_AZE", 39367},
    {"CHEL_UDM", 39401}, {"CHEL_KOR", 39472}, {"CHEL_MAR", 39396},    {"CHEL_MOR", 39397},
    {"CHEL_ARM", 39373}, {"CHEL_UZB", 39364}, {"CHEL_UIG", 39482},    {"CHEL_KIRGIZ", 39371},
    {"CHEL_TADZHIK", 39372}, {"CHEL_KURD", 39474}, {"CHEL_PERS", 39476}, {"CHEL_TURK", 39481}};

// Present members (m) of the kept, lived-in households (c) of settlement k.
QString presentMembersOf(const QString &columns)
{
    // The derived table has no okrug filter. The outer query limits it through its join to the
    // okrug's settlements.
    return u"(select "_s + columns
           + u" from KPU_CATAL c join KPU_SRN m on m.ID_KPU_CATAL = c.ID where "_s + kept(u"c"_s) + u" and "_s
           + livedIn(u"c"_s) + u" and "_s + present(u"m"_s) + u")"_s;
}

QString repSrnChel()
{
    // The left join from KNIGA_KATO keeps settlements without members, giving them zero counts.
    // count(x.ID) counts only matched members, and DOMOV counts their distinct households.
    QString columns = u"select k.NAME, k.KATO, count(distinct x.ID_KPU_CATAL) DOMOV, count(x.ID) CHEL,"
                      " count(case when x.POL_SPP_ID = 2 then 1 end) CHEL_ZH,"
                      " count(case when x.POL_SPP_ID = 1 then 1 end) CHEL_M"_s;
    QStringList ids;
    for (const Nationality &n : nationalities) {
        columns += u", count(case when x.KN_ID = %1 then 1 end) %2"_s.arg(n.id).arg(QLatin1StringView(n.column));
        ids.append(QString::number(n.id));
    }
    // `not in` is unknown for a null KN_ID, so members without that code fall in neither the
    // listed columns nor CHEL_PRO.
    columns += u", count(case when x.KN_ID not in (%1) then 1 end) CHEL_PRO"_s.arg(ids.join(u", "_s));
    return columns + u" from KNIGA_KATO k left join "_s
           + presentMembersOf(u"c.KATO_ID, m.ID, m.ID_KPU_CATAL, m.POL_SPP_ID, m.KN_ID"_s)
           + u" x on x.KATO_ID = k.ID where "_s + okrug(u"k"_s) + u" and "_s + settlement(u"k"_s)
           + u" group by k.KATO, k.NAME order by k.KATO"_s;
}

// Rule D: the present members of the okrug's lived-in households over the
// entries of a reference book. Every entry appears, with zero counts when no
// member of a kept card carries it. The divisor is the number of such members
// with the code filled (of all cards, deleted ones too, when `divisorOfAllCards`);
// it is 0 in an okrug without any, and then so are the percentages.
//
// The members stream once into an inner join with the book by its key, the
// book's own entries added with zero counts; an outer join of the book to the
// members would scan every member once per entry.
QString distribution(const QString &reference, const QString &code, const QString &keys, const QString &filter,
                     const QString &order, bool divisorOfAllCards)
{
    const auto percent = [](const QString &count, const QString &name) {
        // For example, 3 of N = 8 gives 3 × 100.0000 / 8 = 37.5000. The four-place literal sets
        // the scale, and a zero divisor gives 0 instead of an error.
        return u"iif(d.N = 0, cast(0 as numeric(18, 4)), %1 * 100.0000 / d.N) %2"_s.arg(count, name);
    };
    // Present members of the okrug's lived-in households (of kept cards when `keptOnly`).
    const auto members = [&](const QString &columns, bool keptOnly) {
        // Only members whose code column is filled are counted, both in the divisor and in the
        // rows.
        return u"select "_s + columns
               + u" from KPU_SRN m join KPU_CATAL c on c.ID = m.ID_KPU_CATAL join KNIGA_KATO kd on kd.ID = c.KATO_ID"
                 " where m.%1 is not null and "_s.arg(code)
               + present(u"m"_s) + u" and "_s + okrug(u"kd"_s) + u" and "_s + livedIn(u"c"_s)
               + (keptOnly ? u" and "_s + kept(u"c"_s) : QString());
    };
    // d is one row holding N, cross-joined to every x row. The x rows are one row per member with
    // N 1 plus one zero row per reference entry, so every entry survives the inner join. Members
    // whose code has no entry in the book still count in N. d.N is grouped because the percentages
    // read it. For example, an entry held by 2 women and 1 man with N = 12 gives COUNT_OF_ID 3,
    // COUNTZH 2, COUNTM 1 and PROC_OFID 25.0000.
    return u"select "_s + keys
           + u", sum(x.N) COUNT_OF_ID, sum(x.NZH) COUNTZH, sum(x.NM) COUNTM, "_s + percent(u"sum(x.N)"_s, u"PROC_OFID"_s)
           + u", "_s + percent(u"sum(x.NZH)"_s, u"PROC_ZH"_s) + u", "_s + percent(u"sum(x.NM)"_s, u"PROC_M"_s)
           + u" from ("_s + members(u"count(*) N"_s, !divisorOfAllCards) + u") d cross join ("_s
           + members(u"m.%1 CODE_ID, 1 N, iif(m.POL_SPP_ID = 2, 1, 0) NZH, iif(m.POL_SPP_ID = 1, 1, 0) NM"_s.arg(code),
                     true)
           + u" union all select ID, 0, 0, 0 from "_s + reference + u") x join "_s + reference
           + u" s on s.ID = x.CODE_ID"_s + filter + u" group by "_s + keys + u", d.N order by "_s + order;
}

// Rule R1 over the housing rows (r) of kept cards, lived-in meaning not
// abandoned; houses are counted by their identification code.
QString repRzhf1()
{
    // A null HS_ID counts as 0, so such housing rows count as lived in.
    const QString liv = u"coalesce(r.HS_ID, 0) <> 18120912"_s;
    const auto houses = [&](const QString &condition) {
        // Distinct IKD counts several housing rows of one house once. A case without else yields
        // null for other rows, and count skips nulls.
        return u"count(distinct case when "_s + condition + u" then r.IKD end)"_s;
    };
    const auto livingHouses = [&](const QString &condition) { return houses(liv + u" and "_s + condition); };
    const auto livingSum = [&](const QString &column) {
        return u"sum(case when "_s + liv + u" then r."_s + column + u" end)"_s;
    };
    const auto livingAvg = [&](const QString &column) {
        return u"avg(case when "_s + liv + u" then r."_s + column + u" end)"_s;
    };
    const auto empty = [&](int spvob) {
        // For a kind, all houses of that kind minus its lived-in ones.
        return houses(u"r.SPVOB_ID = %1"_s.arg(spvob)) + u" - "_s + livingHouses(u"r.SPVOB_ID = %1"_s.arg(spvob));
    };
    // The derived r holds non-retired housing rows of kept cards. Filtering on k only keeps
    // settlements without housing, which get zero counts. PUSTU is all houses minus lived-in ones,
    // and the area differences use coalesce so that such settlements give 0. MORE3KV counts rows,
    // not distinct houses.
    return u"select k.KATO, k.NAME, count(distinct r.IKD) VSEGO, "_s + houses(liv) + u" LIVING_ALL, "_s
           + livingHouses(u"r.SPVOB_ID = 6"_s) + u" INDIV, "_s + livingHouses(u"r.SPVOB_ID = 4"_s) + u" DVUKK, "_s
           + livingHouses(u"r.SPVOB_ID = 5"_s) + u" MORE3, "_s + livingSum(u"FULL_SQ"_s) + u" FULLS_ALL, "_s
           + livingSum(u"LIVING_SQ"_s) + u" LIVIS_ALL, "_s + livingHouses(u"r.VSZHP_ID = 19142"_s) + u" GOVER, "_s
           + livingHouses(u"r.VSZHP_ID = 19145"_s) + u" PRIVA, "_s + livingHouses(u"r.KOL_KOMNAT = 1"_s)
           + u" ODNOK, "_s + livingHouses(u"r.KOL_KOMNAT = 2"_s) + u" DVUKH, "_s
           + livingHouses(u"r.KOL_KOMNAT = 3"_s) + u" TREKH, "_s + livingHouses(u"r.KOL_KOMNAT = 4"_s)
           + u" CHETY, "_s + livingHouses(u"r.KOL_KOMNAT = 5"_s) + u" PYATI, "_s
           + livingHouses(u"r.KOL_KOMNAT > 5"_s) + u" MORE5, "_s + livingAvg(u"FULL_SQ"_s) + u" FULLS, "_s
           + livingAvg(u"LIVING_SQ"_s) + u" LIVIS, count(distinct r.IKD) - "_s + houses(liv) + u" PUSTU, "_s
           + empty(1) + u" PUSTU_INDIV, "_s + empty(4) + u" PUSTU_DVUKK, "_s + empty(5)
           + u" PUSTU_MORE3, coalesce(sum(r.FULL_SQ), 0) - coalesce("_s + livingSum(u"FULL_SQ"_s)
           + u", 0) FULLS_PUSTU, coalesce(sum(r.LIVING_SQ), 0) - coalesce("_s + livingSum(u"LIVING_SQ"_s)
           + u", 0) LIVIS_PUSTU, count(case when "_s + liv
           + u" and r.SPVOB_ID = 5 then 1 end) MORE3KV from KNIGA_KATO k left join"
             " (select c.KATO_ID, r.* from KPU_CATAL c join KPU_RZHF r on r.ID_KPU_CATAL = c.ID where "_s
           + kept(u"c"_s) + u" and coalesce(r.IS_RETIRED, 0) = 0) r on r.KATO_ID = k.ID where "_s + okrug(u"k"_s)
           + u" and "_s + settlement(u"k"_s) + u" group by k.KATO, k.NAME order by k.KATO"_s;
}

// The rows of a housing view (v) of kept cards, per settlement of the okrug,
// settlements without rows included.
QString perSettlementOfView(const QString &view, const QString &columns)
{
    // The view's rows are limited to kept cards before the left join, so settlements without rows
    // still appear, with zero counts and null sums.
    return u"select k.KATO, k.NAME, "_s + columns + u" from KNIGA_KATO k left join (select c.KATO_ID, v.* from "_s
           + view + u" v join KPU_CATAL c on c.ID = v.ID_KPU_CATAL where "_s + kept(u"c"_s)
           + u") v on v.KATO_ID = k.ID where "_s + okrug(u"k"_s) + u" and "_s + settlement(u"k"_s)
           + u" group by k.KATO, k.NAME order by k.KATO"_s;
}

QString repRzhf2()
{
    QStringList parts;
    for (const QString &column :
         {u"BL_EL"_s, u"BL_VODOPR"_s, u"BL_VODA_OUT_OF_HOUSE"_s, u"BL_VODA_KOLODETC"_s, u"BL_VODA_DELIVERY"_s,
          u"BL_GORVODA"_s, u"BL_GORVODA_IND"_s, u"BL_VANNA"_s, u"BL_OTOPL_TETS"_s, u"BL_OTOPL_HARD"_s,
          u"BL_OTOPL_LIQUID"_s, u"BL_OTOPL_GAS"_s, u"BL_OTOPL_PROCH"_s, u"BL_GAZ_PRIR"_s, u"BL_GAZ_PRIV"_s,
          u"BL_EL_PLITA"_s})
        parts.append(u"sum(case when v.IS_LIVING = 1 then v.%1 end) %1"_s.arg(column));
    // These two count lived-in rows where either sewerage flag, or any of the three heating flags,
    // is 1.
    parts.append(u"count(case when v.IS_LIVING = 1 and (v.BL_KANALI = 1 or v.BL_KANAL_OTHER = 1) then 1 end) BL_KANALI"_s);
    parts.append(u"count(case when v.IS_LIVING = 1 and (v.BL_OTOPL_HARD = 1 or v.BL_OTOPL_LIQUID = 1"
                 " or v.BL_OTOPL_GAS = 1) then 1 end) BL_OTOPL_IND"_s);
    return perSettlementOfView(u"REP_RZHF_FLAT"_s, parts.join(u", "_s));
}

QString repRzhfHouse()
{
    QStringList parts = {u"count(v.ID_KPU_CATAL) CN_HOUSE_ALL"_s,
                         u"count(case when v.IS_LIVING = 1 then 1 end) CN_HOUSE_LIVE"_s,
                         u"count(case when v.IS_LIVING = 0 then 1 end) CN_HOUSE_EMPTY"_s};
    // Each pair yields two columns, HL for lived-in and HE for empty. For example, 6 gives
    // CN_INDIV_HL and CN_INDIV_HE.
    const std::pair<int, const char *> kinds[] = {{6, "CN_INDIV_"}, {4, "CN_2KV_"}, {7, "CN_MORE3_"},
                                                  {8, "CN_4KV_"},   {9, "CN_5KV_"}, {10, "CN_MORE6_"}};
    for (const auto &[spvob, name] : kinds) {
        parts.append(u"count(case when v.IS_LIVING = 1 and v.SPVOB_ID = %1 then 1 end) %2HL"_s.arg(spvob).arg(
            QLatin1StringView(name)));
        parts.append(u"count(case when v.IS_LIVING = 0 and v.SPVOB_ID = %1 then 1 end) %2HE"_s.arg(spvob).arg(
            QLatin1StringView(name)));
    }
    // Thousands of square metres: the sum with three places, divided by 1000, to two places.
    const auto thousands = [](const QString &column, int living, const QString &name) {
        // For example, a sum of 12345.678 is cast to three places, divided by 1000 to 12.345678,
        // then cast to two places. An empty group gives 0.00.
        return u"cast(cast(coalesce(sum(case when v.IS_LIVING = %1 then v.%2 end), 0) as numeric(18, 3)) / 1000"
               " as numeric(18, 2)) %3"_s
            .arg(living)
            .arg(column, name);
    };
    parts.append(thousands(u"FULL_SQ"_s, 1, u"SUM_FULL_SQ_HL"_s));
    parts.append(thousands(u"LIVING_SQ"_s, 1, u"SUM_LIVE_SQ_HL"_s));
    parts.append(thousands(u"FULL_SQ"_s, 0, u"SUM_FULL_SQ_HE"_s));
    parts.append(thousands(u"LIVING_SQ"_s, 0, u"SUM_LIVE_SQ_HE"_s));
    // Lived-in averages stay null when there are none, while the empty-house averages are
    // coalesced to 0.
    parts.append(u"avg(case when v.IS_LIVING = 1 then v.FULL_SQ end) AVG_FULL_SQ_HL"_s);
    parts.append(u"avg(case when v.IS_LIVING = 1 then v.LIVING_SQ end) AVG_HLLIVE_SQ_HL"_s);
    parts.append(u"coalesce(avg(case when v.IS_LIVING = 0 then v.FULL_SQ end), 0) AVG_FULL_SQ_HE"_s);
    parts.append(u"coalesce(avg(case when v.IS_LIVING = 0 then v.LIVING_SQ end), 0) AVG_LIVE_SQ_HE"_s);
    return perSettlementOfView(u"REP_RZHF_HOUSE"_s, parts.join(u", "_s));
}

QString repRzhfFlat()
{
    QStringList parts = {u"count(v.ID) CN_FLAT_ALL"_s};
    // Runs once for lived-in and once for empty flats. Each run adds a total, counts for one to
    // five rooms, more than five under _6, and two ownership counts. For example, three-room
    // lived-in flats go under CN_FLAT_LIV_3.
    for (const auto &[living, name] : {std::pair{1, "CN_FLAT_LIV"}, std::pair{0, "CN_FLAT_EMP"}}) {
        const QString prefix = QLatin1StringView(name);
        const QString is = u"v.IS_LIVING = %1"_s.arg(living);
        parts.append(u"count(case when %1 then 1 end) %2"_s.arg(is, prefix));
        for (int rooms = 1; rooms <= 5; ++rooms)
            parts.append(u"count(case when %1 and v.KOL_KOMNAT = %2 then 1 end) %3_%2"_s.arg(is).arg(rooms).arg(prefix));
        parts.append(u"count(case when %1 and v.KOL_KOMNAT > 5 then 1 end) %2_6"_s.arg(is, prefix));
        parts.append(u"count(case when %1 and v.VSZHP_ID = 19145 then 1 end) %2_PRI"_s.arg(is, prefix));
        parts.append(u"count(case when %1 and v.VSZHP_ID = 19142 then 1 end) %2_GOV"_s.arg(is, prefix));
    }
    return perSettlementOfView(u"REP_RZHF_FLAT"_s, parts.join(u", "_s));
}

QString repRzhfOut()
{
    // Repeated in the group by because the select lists the same expressions.
    const QString kinds = u"iif(r.SPVOB_ID = 1, 1, 0), iif(r.SPVOB_ID = 4, 1, 0), iif(r.SPVOB_ID = 5, 1, 0)"_s;
    // Only retired housing rows are listed, and a null IS_RETIRED counts as 0. FULL_SQ is summed
    // per group, so repeated rows of one house and retirement merge.
    return u"select k.KATO, k.NAME, r.IKD, c.STREET, c.HOUSE, c.FLAT,"
           " iif(r.SPVOB_ID = 1, 1, 0) HOUSE_INDIV, iif(r.SPVOB_ID = 4, 1, 0) HOUSE_DVUKH,"
           " iif(r.SPVOB_ID = 5, 1, 0) HOUSE_TREKH, r.DATE_RETIRE, hr.NAME_RUS, hr.NAME_KAZ, sum(r.FULL_SQ) FULL_SQ"
           " from KNIGA_KATO k join KPU_CATAL c on c.KATO_ID = k.ID join KPU_RZHF r on r.ID_KPU_CATAL = c.ID"
           " left join KPU_SPR_HR hr on hr.ID = r.RETIRED_ID where coalesce(r.IS_RETIRED, 0) <> 0 and "_s
           + okrug(u"k"_s) + u" and "_s + settlement(u"k"_s) + u" and "_s + kept(u"c"_s)
           + u" group by k.KATO, k.NAME, r.IKD, c.STREET, c.HOUSE, c.FLAT, "_s + kinds
           + u", r.DATE_RETIRE, hr.NAME_RUS, hr.NAME_KAZ order by k.KATO"_s;
}

// Rule P: members counted by sex and age against the reference date.
QString repPol(const QString &date)
{
    // The date is inlined as a literal. Ages count 365 days per year: a band takes births on or
    // before d minus `younger` years, and after d minus `older` years.
    const QString d = u"cast('%1' as Date)"_s.arg(date);
    const auto band = [&](int sex, int younger, int older, const QString &name) {
        QString condition = u"x.POL_SPP_ID = %1"_s.arg(sex);
        if (younger > 0)
            condition += u" and x.DATE_R <= %1 - %2"_s.arg(d).arg(younger * 365);
        if (older > 0)
            condition += u" and x.DATE_R > %1 - %2"_s.arg(d).arg(older * 365);
        // For example, band(1, 6, 16) counts men with DATE_R after d − 5840 and on or before d −
        // 2190.
        return u"count(case when "_s + condition + u" then 1 end) "_s + name;
    };
    // Members join in the ON clause, so households without present members still appear.
    // count(c.ID) counts joined rows: 3 for a household with three present members, 1 for one with
    // none. S11 counts births from d − 365 on, S12 filled DATE_IN and S13 IS_TEMP equal to 1.
    return u"select k.KATO, k.NAME, count(c.ID) COUNT_OF_ID,"
           " count(case when x.POL_SPP_ID = 1 then 1 end) TOTALMEN,"
           " count(case when x.POL_SPP_ID = 2 then 1 end) TOTALWOMEN, "_s
           + band(1, 0, 6, u"S1"_s) + u", "_s + band(1, 6, 16, u"S2"_s) + u", "_s + band(1, 16, 30, u"S3"_s)
           + u", "_s + band(1, 30, 63, u"S4"_s) + u", "_s + band(1, 63, 0, u"S5"_s) + u", "_s
           + band(2, 0, 6, u"S6"_s) + u", "_s + band(2, 6, 16, u"S7"_s) + u", "_s + band(2, 16, 30, u"S8"_s)
           + u", "_s + band(2, 30, 58, u"S9"_s) + u", "_s + band(2, 58, 0, u"S10"_s)
           + u", count(case when x.DATE_R >= "_s + d
           + u" - 365 then 1 end) S11, count(x.DATE_IN) S12, count(case when coalesce(x.IS_TEMP, 0) = 1 then 1 end) S13"
             " from KNIGA_KATO k join KPU_CATAL c on c.KATO_ID = k.ID left join KPU_SRN x on x.ID_KPU_CATAL = c.ID and "_s
           + present(u"x"_s) + householdsWhere() + u" group by k.KATO, k.NAME order by k.KATO"_s;
}

// names keeps the registration order for ReportQueries::names(), while sql gives the lookup by
// name.
struct Catalog
{
    QStringList names;
    QHash<QString, QString> sql;
    QHash<QString, QString> rep2Columns; // statement's name -> the layouts' name

    void add(const QString &name, const QString &text)
    {
        names.append(name);
        sql.insert(name, text);
    }

    // Runs once, on the first catalog() call. Every statement is then fixed text for the rest of
    // the process, which the column cache in ReportData relies on.
    Catalog()
    {
        add(u"rep1"_s, rep1());
        add(u"rep2"_s, rep2());
        // Only the livestock sums are renamed. For example, KOROVY_MOL becomes SUM_OF_KOROVY_MOL,
        // while USLOV_POGOL and the counts keep their names.
        for (const QString &column : livestock)
            rep2Columns.insert(column, u"SUM_OF_"_s + column);
        add(u"r31"_s, byType(u"POSTR_RAST"_s, u"SPR_POSTR_RAST"_s, u"SPR_POSTR_RAST_ID"_s,
                             u"sum(z.PCOUNT) PCOUNT, sum(z.VMEST) VMEST"_s));
        add(u"r32"_s, byType(u"POSTR_ZHIV"_s, u"SPR_POSTR_ZHIV"_s, u"SPR_POSTR_ZHIV_ID"_s,
                             u"sum(z.PCOUNT) PCOUNT, sum(z.CHISLO_SKM) VMEST"_s));
        add(u"r33"_s, byType(u"TEHNIKA"_s, u"SPR_TEHNIKA"_s, u"SPR_TEHNIKA_ID"_s, u"sum(z.TCOUNT) PCOUNT"_s));
        add(u"r34"_s, byType(u"OBOR"_s, u"SPR_OBOR"_s, u"SPR_OBOR_ID"_s, u"sum(z.OCOUNT) PCOUNT"_s));
        add(u"r35"_s, r35());
        add(u"r36"_s, r36());

        // krep1 carries ID_KFH and krep2 does not.
        add(u"krep1"_s, farmRows(u"ZEM"_s, true));
        add(u"krep2"_s, farmRows(u"ZHIV"_s, false));
        add(u"kr31"_s, farmByType(u"POSTR_RAST"_s, u"SPR_POSTR_RAST"_s, u"SPR_POSTR_RAST_ID"_s,
                                  u"z.PCOUNT, z.VMEST"_s, true));
        add(u"kr32"_s, farmByType(u"POSTR_ZHIV"_s, u"SPR_POSTR_ZHIV"_s, u"SPR_POSTR_ZHIV_ID"_s,
                                  u"z.PCOUNT, z.CHISLO_SKM VMEST"_s, true));
        add(u"kr33"_s, farmByType(u"TEHNIKA"_s, u"SPR_TEHNIKA"_s, u"SPR_TEHNIKA_ID"_s, u"z.TCOUNT PCOUNT"_s, true));
        add(u"kr34"_s, farmByType(u"OBOR"_s, u"SPR_OBOR"_s, u"SPR_OBOR_ID"_s, u"z.OCOUNT PCOUNT"_s, true));
        add(u"kr35"_s, kr35());
        add(u"kr36"_s, kr36());
        add(u"kr37"_s, farmByType(u"KFH_POSTR_OIL"_s, u"KFH_SPR_POSTR_OIL"_s, u"SPR_POSTR_OIL_ID"_s,
                                  u"z.PCOUNT, z.CHISLO_KUBOV VMEST"_s, false));
        add(u"kr38"_s, farmByType(u"KFH_POSTR_TEH"_s, u"KFH_SPR_POSTR_TEH"_s, u"SPR_POSTR_TEH_ID"_s,
                                  u"z.PCOUNT, z.PLO VMEST"_s, false));

        add(u"RvProp"_s, u"select KATO, AKIM, NAME_SO from KNIGA_PROPERTY"_s);
        add(u"repKatoR"_s, repKatoR());
        add(u"repSrnChel"_s, repSrnChel());
        // repSUODH is keyed and sorted by CODE, the others by ID. repPZ alone takes its divisor
        // over all cards and filters entries by the bound range.
        add(u"repSUODH"_s, distribution(u"KPU_SPR_SUODH"_s, u"SUODH_ID"_s, u"s.CODE, s.NAME_RUS, s.NAME_KAZ"_s, {},
                                        u"s.CODE"_s, false));
        add(u"repSOOO"_s, distribution(u"KPU_SPR_SOOO"_s, u"SOOO_ID"_s, u"s.ID, s.NAME_RUS, s.NAME_KAZ"_s, {},
                                       u"s.ID"_s, false));
        add(u"repPZ"_s, distribution(u"KPU_SPR_PZ"_s, u"PZ_ID"_s, u"s.ID, s.NAME_RUS, s.NAME_KAZ"_s,
                                     u" where s.ID between :PZID1 and :PZID2"_s, u"s.ID"_s, true));
        add(u"repSID"_s, distribution(u"KPU_SPR_SID"_s, u"SID_ID"_s, u"s.ID, s.NAME_RUS, s.NAME_KAZ"_s, {},
                                      u"s.ID"_s, false));
        add(u"repRzhf1"_s, repRzhf1());
        add(u"repRzhf2"_s, repRzhf2());
        add(u"repRzhfOut"_s, repRzhfOut());
        add(u"repRzhfHouse"_s, repRzhfHouse());
        add(u"repRzhfFlat"_s, repRzhfFlat());
        // ReportData builds repPol's text through repPolSql for the requested half-year, so this
        // stored text serves only the name lookup and contains().
        add(u"repPol"_s, repPol(u"2012-01-01"_s));
    }
};

const Catalog &catalog()
{
    // Built on first use. C++ runs the initialization once even when first calls overlap.
    static const Catalog instance;
    return instance;
}

} // namespace

namespace ReportQueries {

QStringList names()
{
    return catalog().names;
}

bool contains(const QString &name)
{
    return catalog().sql.contains(name);
}

QString sql(const QString &name)
{
    // An unknown name gives an empty string, so callers check contains() first, as statementOf
    // does.
    return catalog().sql.value(name);
}

QString layoutColumn(const QString &name, const QString &column)
{
    // Only rep2's livestock columns are mapped. Its other columns and every other connection's
    // columns pass through unchanged.
    return name == "rep2"_L1 ? catalog().rep2Columns.value(column, column) : column;
}

QString repPolSql(int year, int half)
{
    // The year is padded to four digits. Half 2 gives July and any other value gives January. For
    // example, (2023, 2) gives "2023-07-01" and (987, 1) gives "0987-01-01".
    return repPol(u"%1-%2-01"_s.arg(year, 4, 10, QChar(u'0')).arg(half == 2 ? u"07"_s : u"01"_s));
}

} // namespace ReportQueries
