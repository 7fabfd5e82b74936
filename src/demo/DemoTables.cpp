/*
 * Describes each table the demo fills as a DemoTable: its name, the column that ties its rows to a
 * card, and the columns it writes, in order, each with its DemoType. The link is empty for
 * KNIGA_KATO, KNIGA_PROPERTY, KPU_CATAL and KFH_CATAL, the tables that are not sections. Each
 * accessor builds its table in a function-local static on the first call and returns a reference
 * to that same object on every later call, so callers may keep the reference. ZEM and ZHIV take
 * their middle columns from DemoLand::columns() and DemoLivestock::columns() instead of spelling
 * them out here.
 */
#include "demo/DemoTables.h"

#include "demo/DemoLand.h"
#include "demo/DemoLivestock.h"

using namespace Qt::StringLiterals;

namespace DemoTables {

namespace {

using Columns = QList<std::pair<QString, DemoType>>;
// Short aliases of the DemoType values keep the long column lists below compact; they are visible
// in this file only.
constexpr DemoType I = DemoType::Integer;
constexpr DemoType B = DemoType::BigInt;
constexpr DemoType T = DemoType::Text;
constexpr DemoType D = DemoType::Date;
constexpr DemoType TS = DemoType::Timestamp;
constexpr DemoType N = DemoType::Decimal;

} // namespace

// There is no link column: the card tables refer to KNIGA_KATO rows through their Integer KATO_ID
// column.
const DemoTable &knigaKato()
{
    static const DemoTable t(u"KNIGA_KATO"_s, {}, Columns{{u"KATO"_s, T}, {u"NAME"_s, T}});
    return t;
}

// KATO is Text here, as it is in KNIGA_KATO, unlike the Integer KATO_ID of the card tables.
const DemoTable &knigaProperty()
{
    static const DemoTable t(u"KNIGA_PROPERTY"_s, {},
                             Columns{{u"KATO"_s, T}, {u"AKIM"_s, T}, {u"NAME_SO"_s, T}});
    return t;
}

// A card table with no link; the KPU_ tables below tie to its rows through ID_KPU_CATAL. IKD is
// Text here but BigInt in KPU_RZHF.
const DemoTable &kpuCatal()
{
    static const DemoTable t(u"KPU_CATAL"_s, {},
                             Columns{{u"LS"_s, T}, {u"LSKN"_s, T}, {u"AR"_s, T}, {u"AP"_s, T},
                                     {u"STREET"_s, T}, {u"HOUSE"_s, T}, {u"FLAT"_s, T}, {u"IKD"_s, T},
                                     {u"PHONE"_s, T}, {u"EMAIL"_s, T}, {u"KATO_ID"_s, I},
                                     {u"IS_DELETED"_s, I}, {u"DATE_DELETED"_s, D}, {u"DATE_ACTUAL"_s, TS}});
    return t;
}

// The link column ID_KPU_CATAL also heads the column list, because the list names every column the
// demo writes, the link included.
const DemoTable &kpuSrn()
{
    static const DemoTable t(
        u"KPU_SRN"_s, u"ID_KPU_CATAL"_s,
        Columns{{u"ID_KPU_CATAL"_s, I}, {u"POR_NOM"_s, I},  {u"FAM"_s, T},        {u"IM"_s, T},
                {u"OT"_s, T},           {u"IIN"_s, T},      {u"SROGD_ID"_s, I},   {u"POL_SPP_ID"_s, I},
                {u"KN_ID"_s, I},        {u"DATE_R"_s, D},   {u"DATE_IN"_s, D},    {u"SUODH_ID"_s, I},
                {u"PZ_ID"_s, I},        {u"SID_ID"_s, I},   {u"SID2_ID"_s, I},    {u"IS_TEMP"_s, I},
                {u"IS_TEMP_OUT"_s, I},  {u"NUM_RODI"_s, I}, {u"NUM_SUPR"_s, I},   {u"DATE_F_BR"_s, D},
                {u"SOOO_ID"_s, I},      {u"DATE_ACTUAL"_s, TS}});
    return t;
}

// Unlike KPU_SRN, this table has no DATE_ACTUAL column.
const DemoTable &kpuSrn2()
{
    static const DemoTable t(
        u"KPU_SRN2"_s, u"ID_KPU_CATAL"_s,
        Columns{{u"ID_KPU_CATAL"_s, I}, {u"FAM"_s, T},          {u"IM"_s, T},       {u"OT"_s, T},
                {u"IIN"_s, T},          {u"SOSTBR_ID"_s, I},    {u"POL_SPP_ID"_s, I}, {u"DATE_R"_s, D},
                {u"SUODH_ID"_s, I},     {u"SOOO_ID"_s, I},      {u"PZ_ID"_s, I},    {u"ADDRESS"_s, T},
                {u"DATE_IN"_s, D},      {u"ADDRESS_FROM"_s, T}, {u"VSK"_s, T},      {u"KOL_SK"_s, I},
                {u"KOL_SK_DOGODA"_s, I}});
    return t;
}

// FULL_SQ and LIVING_SQ are its only Decimals, DATE_ENTER and DATE_ACTUAL are both Timestamps, and
// DATE_RETIRE is a Date; nearly everything else is an Integer BL_ column.
const DemoTable &kpuRzhf()
{
    static const DemoTable t(
        u"KPU_RZHF"_s, u"ID_KPU_CATAL"_s,
        Columns{{u"ID_KPU_CATAL"_s, I},        {u"IKD"_s, B},                 {u"FLAT_ID"_s, B},
                {u"AR"_s, T},                  {u"SPVOB_ID"_s, I},            {u"IS_RETIRED"_s, I},
                {u"HS_ID"_s, I},               {u"DATE_RETIRE"_s, D},         {u"RETIRED_ID"_s, I},
                {u"VSZHP_ID"_s, I},            {u"FULL_SQ"_s, N},             {u"LIVING_SQ"_s, N},
                {u"KOL_KOMNAT"_s, I},          {u"HW_ID"_s, I},               {u"DATE_ENTER"_s, TS},
                {u"BL_EL"_s, I},               {u"BL_VODOPR"_s, I},           {u"BL_VODA_OUT_OF_HOUSE"_s, I},
                {u"BL_VODA_KOLODETC"_s, I},    {u"BL_VODA_DELIVERY"_s, I},    {u"BL_KANALI"_s, I},
                {u"BL_KANAL_OTHER"_s, I},      {u"BL_OTOPL_TETS"_s, I},       {u"BL_OTOPL_IND"_s, I},
                {u"BL_OTOPL_HARD"_s, I},       {u"BL_OTOPL_LIQUID"_s, I},     {u"BL_OTOPL_GAS"_s, I},
                {u"BL_OTOPL_PROCH"_s, I},      {u"BL_OTOPL_AVTO"_s, I},       {u"BL_OTOP_ELEC"_s, I},
                {u"BL_OTOPL_PROCH_SUN"_s, I},  {u"BL_OTOPL_PROCH_WIND"_s, I}, {u"BL_OTOPL_PROCH_OTH"_s, I},
                {u"BL_OTOPL_PROCH_VOZ"_s, I},  {u"BL_PECH"_s, I},             {u"BL_GORVODA"_s, I},
                {u"BL_GORVODA_IND"_s, I},      {u"BL_VANNA"_s, I},            {u"BL_EL_PLITA"_s, I},
                {u"BL_GAZ_PRIR"_s, I},         {u"BL_GAZ_PRIV"_s, I},         {u"DATE_ACTUAL"_s, TS}});
    return t;
}

// No date column here; TORG_SQ is the only Decimal.
const DemoTable &kpuVtt()
{
    static const DemoTable t(u"KPU_VTT"_s, u"ID_KPU_CATAL"_s,
                             Columns{{u"ID_KPU_CATAL"_s, I}, {u"SVTT_ID"_s, I}, {u"KOL"_s, I}, {u"TORG_SQ"_s, N}});
    return t;
}

// Every amount column is Decimal. The timestamp is named ACTUAL_DATE here, whereas KPU_CATAL,
// KPU_SRN, KPU_RZHF and KPU_DOPOL name theirs DATE_ACTUAL.
const DemoTable &kpuZakup()
{
    static const DemoTable t(u"KPU_ZAKUP"_s, u"ID_KPU_CATAL"_s,
                             Columns{{u"ID_KPU_CATAL"_s, I}, {u"NAME"_s, T},   {u"ZERNO"_s, N},  {u"MASLYA"_s, N},
                                     {u"OVOSHI"_s, N},       {u"PLODY"_s, N},  {u"MOLOKO"_s, N}, {u"MYASO"_s, N},
                                     {u"SHKURY"_s, N},       {u"SHERST"_s, N}, {u"PROCHEE"_s, N},
                                     {u"ACTUAL_DATE"_s, TS}});
    return t;
}

const DemoTable &kpuDopol()
{
    static const DemoTable t(u"KPU_DOPOL"_s, u"ID_KPU_CATAL"_s,
                             Columns{{u"ID_KPU_CATAL"_s, I}, {u"FIELD1"_s, T}, {u"FIELD2"_s, T},
                                     {u"DATE_ACTUAL"_s, TS}});
    return t;
}

// The columns are the link, then one Decimal column for each name DemoLand::columns() returns, in
// that order, then a Date ACTUAL_DATE.
const DemoTable &zem()
{
    // An immediately invoked lambda is used because the list needs a loop; the static still runs
    // it on the first call only.
    static const DemoTable t = [] {
        Columns c{{u"ID_CATAL"_s, I}};
        for (const QString &name : DemoLand::columns())
            c.append({name, N});
        c.append({u"ACTUAL_DATE"_s, D});
        return DemoTable(u"ZEM"_s, u"ID_CATAL"_s, c);
    }();
    return t;
}

// Same layout as ZEM, but the DemoLivestock columns are Integer rather than Decimal.
const DemoTable &zhiv()
{
    static const DemoTable t = [] {
        Columns c{{u"ID_CATAL"_s, I}};
        for (const QString &name : DemoLivestock::columns())
            c.append({name, I});
        c.append({u"ACTUAL_DATE"_s, D});
        return DemoTable(u"ZHIV"_s, u"ID_CATAL"_s, c);
    }();
    return t;
}

// TEHNIKA, OBOR, POSTR_RAST and POSTR_ZHIV share one shape: the ID_CATAL link, an SPR_..._ID, an
// Integer ending in COUNT, sometimes one more value, and a Date ACTUAL_DATE.
const DemoTable &tehnika()
{
    static const DemoTable t(u"TEHNIKA"_s, u"ID_CATAL"_s,
                             Columns{{u"ID_CATAL"_s, I}, {u"SPR_TEHNIKA_ID"_s, I}, {u"TCOUNT"_s, I},
                                     {u"ACTUAL_DATE"_s, D}});
    return t;
}

const DemoTable &obor()
{
    static const DemoTable t(u"OBOR"_s, u"ID_CATAL"_s,
                             Columns{{u"ID_CATAL"_s, I}, {u"SPR_OBOR_ID"_s, I}, {u"OCOUNT"_s, I},
                                     {u"ACTUAL_DATE"_s, D}});
    return t;
}

// VMEST is the one Decimal here; POSTR_ZHIV has an Integer CHISLO_SKM in the same place.
const DemoTable &postrRast()
{
    static const DemoTable t(u"POSTR_RAST"_s, u"ID_CATAL"_s,
                             Columns{{u"ID_CATAL"_s, I}, {u"SPR_POSTR_RAST_ID"_s, I}, {u"PCOUNT"_s, I},
                                     {u"VMEST"_s, N}, {u"ACTUAL_DATE"_s, D}});
    return t;
}

const DemoTable &postrZhiv()
{
    static const DemoTable t(u"POSTR_ZHIV"_s, u"ID_CATAL"_s,
                             Columns{{u"ID_CATAL"_s, I}, {u"SPR_POSTR_ZHIV_ID"_s, I}, {u"PCOUNT"_s, I},
                                     {u"CHISLO_SKM"_s, I}, {u"ACTUAL_DATE"_s, D}});
    return t;
}

// ACTUAL_DATE sits between the four Decimal columns and the four Integer _V columns. Counting the
// link, it is therefore the sixth column, not the last.
const DemoTable &teplitsy()
{
    static const DemoTable t(u"TEPLITSY"_s, u"ID_CATAL"_s,
                             Columns{{u"ID_CATAL"_s, I},  {u"OVOSHEY"_s, N},   {u"CVETOV"_s, N},
                                     {u"GRIBOV"_s, N},    {u"PROCHEE"_s, N},   {u"ACTUAL_DATE"_s, D},
                                     {u"OVOSHEY_V"_s, I}, {u"CVETOV_V"_s, I},  {u"GRIBOV_V"_s, I},
                                     {u"PROCHEE_V"_s, I}});
    return t;
}

// A card table with no link; the KFH_ tables below link through ID_CATAL. ACTUAL_DATE is a
// Timestamp here, while DATE_DELETED is a Date.
const DemoTable &kfhCatal()
{
    static const DemoTable t(
        u"KFH_CATAL"_s, {},
        Columns{{u"BIN"_s, T},         {u"IIN"_s, T},         {u"FIO"_s, T},          {u"NAME"_s, T},
                {u"N_LSKN"_s, T},      {u"ADDRESS_PRIM"_s, T}, {u"ACTUAL_DATE"_s, TS}, {u"IS_DELETED"_s, I},
                {u"DATE_DELETED"_s, D}, {u"KATO_ID"_s, I},     {u"RNN"_s, T},          {u"SPR_SPP_ID"_s, I},
                {u"YEAR_FROM"_s, I},   {u"ADDRESS_SEC"_s, T}, {u"ADDRESS_MAN"_s, T},  {u"PRIM_OKED"_s, I},
                {u"SEC_OKED"_s, T},    {u"PHONE"_s, T}});
    return t;
}

const DemoTable &kfhSostav()
{
    static const DemoTable t(u"KFH_SOSTAV"_s, u"ID_CATAL"_s,
                             Columns{{u"ID_CATAL"_s, I}, {u"VSEGO"_s, I}, {u"ZHEN"_s, I}, {u"NAIM"_s, I},
                                     {u"PERERAB"_s, I}, {u"ACTUAL_DATE"_s, TS}});
    return t;
}

// The only ID_CATAL section with no date column; all three sums are Decimal.
const DemoTable &kfhMoney()
{
    static const DemoTable t(u"KFH_MONEY"_s, u"ID_CATAL"_s,
                             Columns{{u"ID_CATAL"_s, I}, {u"SUM_ZEM"_s, N}, {u"SUM_OBOR"_s, N},
                                     {u"SUM_SOOR"_s, N}});
    return t;
}

// KFH_POSTR_TEH and KFH_POSTR_OIL follow the POSTR_ shape with a Decimal fourth value, but their
// ACTUAL_DATE is a Timestamp, not a Date.
const DemoTable &kfhPostrTeh()
{
    static const DemoTable t(u"KFH_POSTR_TEH"_s, u"ID_CATAL"_s,
                             Columns{{u"ID_CATAL"_s, I}, {u"SPR_POSTR_TEH_ID"_s, I}, {u"PCOUNT"_s, I},
                                     {u"PLO"_s, N}, {u"ACTUAL_DATE"_s, TS}});
    return t;
}

const DemoTable &kfhPostrOil()
{
    static const DemoTable t(u"KFH_POSTR_OIL"_s, u"ID_CATAL"_s,
                             Columns{{u"ID_CATAL"_s, I}, {u"SPR_POSTR_OIL_ID"_s, I}, {u"PCOUNT"_s, I},
                                     {u"CHISLO_KUBOV"_s, N}, {u"ACTUAL_DATE"_s, TS}});
    return t;
}

} // namespace DemoTables
