/*
 * Checks the report data connections against a small okrug whose figures can be worked out by
 * hand. `init` gives each test a fresh `TestDatabase`. `makeOkrug` empties every section table and
 * both catalogs, then writes one okrug row and five KATO rows. The helpers `insert`, `household`,
 * `livedIn` and `member` add cards, housing rows and members, drawing LS and IKD values from one
 * rising counter. `read` then runs a connection through `ReportData::rows` on a new `TFDM`
 * connection, and `at` picks a value out by KATO. Each test makes all its inserts before its first
 * `read`, because `read` closes the test database's own connection.
 */
#include "app/services/WorkContext.h"
#include "db/Decimal.h"
#include "db/TFDM.h"
#include "reports/ReportCommand.h"
#include "reports/ReportData.h"
#include "reports/ReportRows.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using TestSql::run;
using TestSql::scalar;

namespace {

// A value as the cases write it: NULL, a Decimal with its places, a date
// dd.MM.yyyy, anything else as its text.
QString text(const QVariant &value)
{
    // An invalid QVariant is how a SQL NULL reaches the rows. It prints as "NULL", so a missing
    // sum differs from a zero in the comparisons.
    if (!value.isValid())
        return u"NULL"_s;
    // Decimal prints with its own number of places, so an expected "100.0000" and "100" are
    // different results here.
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().toString();
    // This is the same form as DATE_RETIRE in the retired-house listing, where 3 June 2014 gives
    // "03.06.2014".
    if (value.metaType() == QMetaType::fromType<QDate>())
        return value.toDate().toString(u"dd.MM.yyyy"_s);
    // Integers, strings, and the marker strings from `at` all fall through to their plain text.
    return value.toString();
}

// The okrug of the fixture: settlements A and B, the okrug's own row, its
// district and a settlement of another okrug.
const QString okrugKato = u"351234000"_s;
// Settlement constants are the IDs of the KNIGA_KATO rows that `makeOkrug` inserts, and
// `household` stores them as KATO_ID. ID 2 is KATO 351234100, the KATO that most checks read.
constexpr int settlementA = 2;
// ID 3 is KATO 351234200, the second settlement of the okrug.
constexpr int settlementB = 3;
// ID 5 is KATO 351299100, which the farm test uses to show that rows outside the okrug are
// dropped.
constexpr int foreignSettlement = 5;

} // namespace

// The report data connections over a small okrug whose figures are worked
// out by hand.
class TestReportQueries : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and before each of its data rows, so no row
    // inserted by one case is seen by the next.
    void init();
    // Destroys the database after every case, pairing each `init`.
    void cleanup();

    void everyConnectionRunsWithItsColumns_data();
    void everyConnectionRunsWithItsColumns();
    void onlyTheNamedColumnsAreRead_data();
    void onlyTheNamedColumnsAreRead();
    void onlyLivedInKeptHouseholdsCount_data();
    void onlyLivedInKeptHouseholdsCount();
    void livestockUnitsWithoutDairyCows();
    void otherVegetablesAreNullWhenAPartIsNull_data();
    void otherVegetablesAreNullWhenAPartIsNull();
    void employmentSharesCountDeletedCardsInTheDivisor();
    void sharesAreZeroWithoutMembersWithTheCode_data();
    void sharesAreZeroWithoutMembersWithTheCode();
    void agesCountAgainstTheFirstDayOfTheHalfYear_data();
    void agesCountAgainstTheFirstDayOfTheHalfYear();
    void housingCountsDistinctHousesAndEmptyOnes_data();
    void housingCountsDistinctHousesAndEmptyOnes();
    void housesAndFlatsOfTheViews_data();
    void housesAndFlatsOfTheViews();
    void retiredHousesAreListed();
    void headingCarriesTheDistrict();
    void aReportReadsItsConnectionsInOneTransaction();
    void farmsComeByKatoAndHeadWithBinOrIin();
    void unknownConnectionAndMissingParameterAreRefused();

private:
    // Empties both books and puts in the fixture's okrug in place of the demo one.
    void makeOkrug();
    // Inserts a row and returns its ID.
    int insert(const QString &table, const QVariantMap &values);
    // Any KATO_ID or LS in `card` is overwritten; other columns such as IS_DELETED or STREET go
    // into the card row as given.
    int household(int kato, const QVariantMap &card = {});
    int livedIn(int kato); // a kept household with a lived-in housing row
    // Adds a KPU_SRN row linked to `card`.
    int member(int card, const QVariantMap &values);
    // `names`, when given, restricts the columns the connection returns; `std::nullopt` reads
    // every column.
    ReportRows read(const QString &connection, const QVariantMap &params = {},
                    const std::optional<QSet<QString>> &names = std::nullopt);
    // The value of `column` in the row whose KATO is `kato`.
    static QVariant at(const ReportRows &rows, const QString &kato, const QString &column);

    // Recreated in `init` and released in `cleanup`, so each case has its own file.
    std::unique_ptr<TestDatabase> m_tdb;
    // The counter is never reset, so it keeps rising across cases and each LS and IKD it gives is
    // used once. Starting at 1000 keeps its IKDs clear of the hand-picked ones (77, 78, 10 to 50,
    // 100 to 500, 900 to 902).
    int m_ikd = 1000;
};

void TestReportQueries::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
}

void TestReportQueries::cleanup()
{
    m_tdb.reset();
}

// Builds one "?" per value. `keys()` and `values()` of a QVariantMap both come out in key order,
// so names and values line up. For example, {A: 1, B: 2} gives "insert into T (A, B) values (?, ?)
// returning ID", bound to 1 and 2.
int TestReportQueries::insert(const QString &table, const QVariantMap &values)
{
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << u"?"_s;
    return scalar(m_tdb->db(),
                  u"insert into %1 (%2) values (%3) returning ID"_s.arg(table, values.keys().join(u", "_s),
                                                                         marks.join(u", "_s)),
                  values.values())
        .toInt();
}

// The LS is made unique with the shared counter: with the counter at 1000, the first card gets
// "LS1001".
int TestReportQueries::household(int kato, const QVariantMap &card)
{
    QVariantMap values = card;
    values.insert(u"KATO_ID"_s, kato);
    values.insert(u"LS"_s, u"LS"_s + QString::number(++m_ikd));
    return insert(u"KPU_CATAL"_s, values);
}

// Adds a card plus one KPU_RZHF row with neither IS_RETIRED nor HS_ID set, which is the lived-in
// case the counts expect. The call uses the counter twice: at 1000 the card gets LS1001 and the
// housing row IKD 1002.
int TestReportQueries::livedIn(int kato)
{
    const int card = household(kato);
    insert(u"KPU_RZHF"_s, {{u"ID_KPU_CATAL"_s, card}, {u"IKD"_s, ++m_ikd}});
    return card;
}

int TestReportQueries::member(int card, const QVariantMap &values)
{
    QVariantMap row = values;
    row.insert(u"ID_KPU_CATAL"_s, card);
    return insert(u"KPU_SRN"_s, row);
}

// Builds a fresh WorkContext and TFDM on the same database path, so the connection reads what the
// fixture wrote. Only DatabaseError is caught; std::invalid_argument goes on to the caller, which
// the refusal test relies on.
ReportRows TestReportQueries::read(const QString &connection, const QVariantMap &params,
                                   const std::optional<QSet<QString>> &names)
{
    // The fixture's own connection is closed before TFDM opens the file, so no further inserts are
    // made after this point.
    m_tdb->close();
    WorkContext context;
    TFDM fdm(context);
    fdm.connectDatabase(m_tdb->path());
    try {
        // `names` goes through unchanged, so nullopt returns the full statement.
        return ReportData::rows(fdm, connection, params, names);
    } catch (const DatabaseError &e) {
        // The engine's text shows; the empty rows fail the comparisons that follow.
        qCritical().noquote() << connection << e.text();
        return {};
    }
}

// Returns marker strings instead of an invalid QVariant, so a missing column or KATO shows in a
// failed comparison as "no column" or "no row" rather than looking like a NULL.
QVariant TestReportQueries::at(const ReportRows &rows, const QString &kato, const QString &column)
{
    if (rows.columnIndex(column) < 0)
        return u"no column"_s;
    // Scans the rows linearly and takes the first row whose KATO text matches.
    for (int row = 0; row < rows.rows.size(); ++row) {
        if (rows.value(row, u"KATO"_s).toString() == kato)
            return rows.value(row, column);
    }
    qWarning() << "no row of KATO" << kato;
    return u"no row"_s;
}

// Rebuilds the two books around the fixture's okrug, removing the demo okrug that the template
// database brings.
void TestReportQueries::makeOkrug()
{
    // The catalog query lists every base table (views are excluded) that has an ID_CATAL or
    // ID_KPU_CATAL column and whose name does not start with AR_. The names are trimmed because
    // RDB$RELATION_NAME is padded.
    const QSqlDatabase db = m_tdb->db();
    const QStringList sections = TestSql::column(db,
        u"select distinct trim(f.RDB$RELATION_NAME) from RDB$RELATION_FIELDS f "
        u"join RDB$RELATIONS r on r.RDB$RELATION_NAME = f.RDB$RELATION_NAME "
        u"where r.RDB$VIEW_BLR is null and f.RDB$FIELD_NAME in ('ID_CATAL', 'ID_KPU_CATAL') "
        u"and f.RDB$RELATION_NAME not starting with 'AR_'"_s);
    // Section rows are removed before KPU_CATAL and KFH_CATAL, so no section row is left pointing
    // at a deleted card.
    for (const QString &table : sections)
        run(db, u"delete from "_s + table);
    run(db, u"delete from KPU_CATAL"_s);
    run(db, u"delete from KFH_CATAL"_s);
    run(db, u"delete from KNIGA_PROPERTY"_s);
    // A single KNIGA_PROPERTY row holds the okrug's KATO, head and short name, which the heading
    // connections read back.
    run(db, u"insert into KNIGA_PROPERTY (KATO, AKIM, NAME_SO) values (?, 'Сейткали Б.', 'Тестовый с.о.')"_s,
        {okrugKato});
    // The five KNIGA_KATO rows are: 1 the okrug itself, 2 and 3 its settlements, 4 its district, 5
    // a settlement of another okrug. Their IDs must stay equal to the constants at the top.
    run(db, u"delete from KNIGA_KATO"_s);
    run(db, u"insert into KNIGA_KATO (ID, KATO, NAME) values (1, '351234000', 'Тестовый сельский округ')"_s);
    run(db, u"insert into KNIGA_KATO (ID, KATO, NAME) values (2, '351234100', 'Аул А')"_s);
    run(db, u"insert into KNIGA_KATO (ID, KATO, NAME) values (3, '351234200', 'Аул Б')"_s);
    run(db, u"insert into KNIGA_KATO (ID, KATO, NAME) values (4, '351200000', 'Тестовый район')"_s);
    run(db, u"insert into KNIGA_KATO (ID, KATO, NAME) values (5, '351299100', 'Чужой аул')"_s);
}

// ------------------------------------------------------------ every connection

void TestReportQueries::everyConnectionRunsWithItsColumns_data()
{
    // Carries the name under which ReportData looks the connection up.
    QTest::addColumn<QString>("connection");
    // Holds the parameters a connection needs, such as pzId1 and pzId2 for repPZ or vyear and
    // polug for repPol.
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QStringList>("columns"); // all of them, in order, or the leading ones for the wide ones

    // Each data row is named after its connection, so a failure report names the statement.
    const auto row = [](const QString &connection, const QStringList &columns, const QVariantMap &params = {}) {
        QTest::newRow(qPrintable(connection)) << connection << params << columns;
    };
    // Some lists are all of a connection's columns in order; the wide ones list only their leading
    // columns.
    row(u"rep1"_s, {u"KATO"_s, u"NAME"_s, u"COUNT_OF_IKD"_s, u"COUNT_POSEV"_s, u"SUM_OF_VSEGO"_s});
    row(u"rep2"_s, {u"NAME"_s, u"KATO"_s, u"USLOV_POGOL"_s, u"SUM_OF_SKOT_MOL_VSEGO"_s, u"SUM_OF_KOROVY_MOL"_s});
    row(u"r31"_s, {u"NAME"_s, u"KATO"_s, u"NAME_KAZ"_s, u"NAME_RUS"_s, u"PCOUNT"_s, u"VMEST"_s});
    row(u"r32"_s, {u"NAME"_s, u"KATO"_s, u"NAME_KAZ"_s, u"NAME_RUS"_s, u"PCOUNT"_s, u"VMEST"_s});
    row(u"r33"_s, {u"NAME"_s, u"KATO"_s, u"NAME_KAZ"_s, u"NAME_RUS"_s, u"PCOUNT"_s});
    row(u"r34"_s, {u"NAME"_s, u"KATO"_s, u"NAME_KAZ"_s, u"NAME_RUS"_s, u"PCOUNT"_s});
    row(u"r35"_s, {u"KATO"_s, u"NAME"_s, u"OVOSHEY"_s, u"CVETOV"_s, u"OVOSHEY_V"_s, u"CVETOV_V"_s, u"GRIBOV"_s,
                   u"PROCHEE"_s, u"PROCHEE_V"_s, u"GRIBOV_V"_s});
    row(u"r36"_s, {u"KATO"_s, u"NAME"_s, u"VODO"_s, u"RYBA"_s});
    // krep1 and krep2 have the same leading columns, except that krep1 also has ID_KFH after IIN.
    row(u"krep1"_s, {u"YEAR_FROM"_s, u"ADDRESS_PRIM"_s, u"KFH_NAME"_s, u"RNN"_s, u"BIN_IIN"_s, u"BIN"_s, u"IIN"_s,
                     u"ID_KFH"_s, u"POL"_s, u"POL_KAZ"_s, u"OKED"_s, u"CHEL"_s});
    row(u"krep2"_s, {u"YEAR_FROM"_s, u"ADDRESS_PRIM"_s, u"KFH_NAME"_s, u"RNN"_s, u"BIN_IIN"_s, u"BIN"_s, u"IIN"_s,
                     u"POL"_s, u"POL_KAZ"_s, u"OKED"_s, u"CHEL"_s});
    // Farm keys are appended after the leading columns of each farm connection, in that order.
    const QStringList farmKeys = {u"KATO"_s, u"FIO"_s, u"RNN"_s, u"BIN"_s, u"IIN"_s};
    row(u"kr31"_s, QStringList{u"NAME_RUS"_s, u"NAME_KAZ"_s, u"PCOUNT"_s, u"VMEST"_s} + farmKeys);
    row(u"kr32"_s, QStringList{u"NAME_RUS"_s, u"NAME_KAZ"_s, u"PCOUNT"_s, u"VMEST"_s} + farmKeys);
    row(u"kr33"_s, QStringList{u"NAME_RUS"_s, u"NAME_KAZ"_s, u"PCOUNT"_s} + farmKeys);
    row(u"kr34"_s, QStringList{u"NAME_RUS"_s, u"NAME_KAZ"_s, u"PCOUNT"_s} + farmKeys);
    // For kr35 the farm keys fall between PROCHEE and PROCHEE_V, which is where the statement
    // places them.
    row(u"kr35"_s, QStringList{u"NAME"_s, u"OVOSHEY"_s, u"OVOSHEY_V"_s, u"CVETOV"_s, u"CVETOV_V"_s, u"GRIBOV"_s,
                               u"GRIBOV_V"_s, u"PROCHEE"_s} + farmKeys + QStringList{u"PROCHEE_V"_s});
    row(u"kr36"_s, {u"KATO"_s, u"NAME"_s, u"VODO"_s, u"RYBA"_s, u"FIO"_s, u"RNN"_s, u"BIN"_s, u"IIN"_s});
    row(u"kr37"_s, QStringList{u"NAME_RUS"_s, u"NAME_KAZ"_s, u"PCOUNT"_s, u"VMEST"_s} + farmKeys);
    row(u"kr38"_s, QStringList{u"NAME_RUS"_s, u"NAME_KAZ"_s, u"PCOUNT"_s, u"VMEST"_s} + farmKeys);
    row(u"RvProp"_s, {u"KATO"_s, u"AKIM"_s, u"NAME_SO"_s});
    row(u"repKatoR"_s, {u"KATOSO"_s, u"AKIM"_s, u"NAMESO"_s, u"KATORA"_s, u"NAMERA"_s});
    row(u"repSrnChel"_s, {u"NAME"_s, u"KATO"_s, u"DOMOV"_s, u"CHEL"_s, u"CHEL_ZH"_s, u"CHEL_M"_s, u"CHEL_KAZ"_s,
                          u"CHEL_RUS"_s, u"CHEL_URK"_s, u"CHEL_NEM"_s, u"CHEL_BEL"_s, u"CHEL_TAT"_s, u"CHEL_POL"_s,
                          u"CHEL_ING"_s, u"CHEL_CHE"_s, u"CHEL_BA"_s, u"CHEL_MOL"_s, u"CHEL_AZE"_s, u"CHEL_UDM"_s,
                          u"CHEL_KOR"_s, u"CHEL_MAR"_s, u"CHEL_MOR"_s, u"CHEL_ARM"_s, u"CHEL_UZB"_s, u"CHEL_UIG"_s,
                          u"CHEL_KIRGIZ"_s, u"CHEL_TADZHIK"_s, u"CHEL_KURD"_s, u"CHEL_PERS"_s, u"CHEL_TURK"_s,
                          u"CHEL_PRO"_s});
    // Columns shared by the four share connections (repSUODH, repSOOO, repPZ, repSID), which
    // differ only in their leading key columns.
    const QStringList ruleD = {u"COUNT_OF_ID"_s, u"COUNTZH"_s, u"COUNTM"_s, u"PROC_OFID"_s, u"PROC_ZH"_s, u"PROC_M"_s};
    row(u"repSUODH"_s, QStringList{u"CODE"_s, u"NAME_RUS"_s, u"NAME_KAZ"_s} + ruleD);
    row(u"repSOOO"_s, QStringList{u"ID"_s, u"NAME_RUS"_s, u"NAME_KAZ"_s} + ruleD);
    // repPZ takes its code range from pzId1 and pzId2; leaving out pzId2 is refused in the last
    // test.
    row(u"repPZ"_s,
        QStringList{u"ID"_s, u"NAME_RUS"_s, u"NAME_KAZ"_s} + ruleD
            + QStringList{u"CalcTotalProc"_s, u"CalcMen"_s, u"CalcWomen"_s},
        {{u"pzId1"_s, 1}, {u"pzId2"_s, 6}});
    row(u"repSID"_s, QStringList{u"ID"_s, u"NAME_RUS"_s, u"NAME_KAZ"_s} + ruleD);
    row(u"repRzhf1"_s, {u"KATO"_s, u"NAME"_s, u"VSEGO"_s, u"LIVING_ALL"_s, u"INDIV"_s, u"DVUKK"_s, u"MORE3"_s,
                        u"FULLS_ALL"_s, u"LIVIS_ALL"_s, u"GOVER"_s, u"PRIVA"_s, u"ODNOK"_s, u"DVUKH"_s, u"TREKH"_s,
                        u"CHETY"_s, u"PYATI"_s, u"MORE5"_s, u"FULLS"_s, u"LIVIS"_s, u"PUSTU"_s, u"PUSTU_INDIV"_s,
                        u"PUSTU_DVUKK"_s, u"PUSTU_MORE3"_s, u"FULLS_PUSTU"_s, u"LIVIS_PUSTU"_s, u"MORE3KV"_s});
    row(u"repRzhf2"_s, {u"KATO"_s, u"NAME"_s, u"BL_EL"_s, u"BL_VODOPR"_s, u"BL_VODA_OUT_OF_HOUSE"_s,
                        u"BL_VODA_KOLODETC"_s, u"BL_VODA_DELIVERY"_s, u"BL_GORVODA"_s, u"BL_GORVODA_IND"_s,
                        u"BL_VANNA"_s, u"BL_OTOPL_TETS"_s, u"BL_OTOPL_HARD"_s, u"BL_OTOPL_LIQUID"_s,
                        u"BL_OTOPL_GAS"_s, u"BL_OTOPL_PROCH"_s, u"BL_GAZ_PRIR"_s, u"BL_GAZ_PRIV"_s, u"BL_EL_PLITA"_s,
                        u"BL_KANALI"_s, u"BL_OTOPL_IND"_s});
    row(u"repRzhfOut"_s, {u"KATO"_s, u"NAME"_s, u"IKD"_s, u"STREET"_s, u"HOUSE"_s, u"FLAT"_s, u"HOUSE_INDIV"_s,
                          u"HOUSE_DVUKH"_s, u"HOUSE_TREKH"_s, u"DATE_RETIRE"_s, u"NAME_RUS"_s, u"NAME_KAZ"_s,
                          u"FULL_SQ"_s});
    row(u"repRzhfHouse"_s,
        {u"KATO"_s, u"NAME"_s, u"CN_HOUSE_ALL"_s, u"CN_HOUSE_LIVE"_s, u"CN_HOUSE_EMPTY"_s, u"CN_INDIV_HL"_s,
         u"CN_INDIV_HE"_s, u"CN_2KV_HL"_s, u"CN_2KV_HE"_s, u"CN_MORE3_HL"_s, u"CN_MORE3_HE"_s, u"CN_4KV_HL"_s,
         u"CN_4KV_HE"_s, u"CN_5KV_HL"_s, u"CN_5KV_HE"_s, u"CN_MORE6_HL"_s, u"CN_MORE6_HE"_s, u"SUM_FULL_SQ_HL"_s,
         u"SUM_LIVE_SQ_HL"_s, u"SUM_FULL_SQ_HE"_s, u"SUM_LIVE_SQ_HE"_s, u"AVG_FULL_SQ_HL"_s, u"AVG_HLLIVE_SQ_HL"_s,
         u"AVG_FULL_SQ_HE"_s, u"AVG_LIVE_SQ_HE"_s});
    row(u"repRzhfFlat"_s,
        {u"KATO"_s, u"NAME"_s, u"CN_FLAT_ALL"_s, u"CN_FLAT_LIV"_s, u"CN_FLAT_LIV_1"_s, u"CN_FLAT_LIV_2"_s,
         u"CN_FLAT_LIV_3"_s, u"CN_FLAT_LIV_4"_s, u"CN_FLAT_LIV_5"_s, u"CN_FLAT_LIV_6"_s, u"CN_FLAT_LIV_PRI"_s,
         u"CN_FLAT_LIV_GOV"_s, u"CN_FLAT_EMP"_s, u"CN_FLAT_EMP_1"_s, u"CN_FLAT_EMP_2"_s, u"CN_FLAT_EMP_3"_s,
         u"CN_FLAT_EMP_4"_s, u"CN_FLAT_EMP_5"_s, u"CN_FLAT_EMP_6"_s, u"CN_FLAT_EMP_PRI"_s, u"CN_FLAT_EMP_GOV"_s});
    // repPol is given its year and half-year as text here, while other cases pass integers.
    row(u"repPol"_s,
        {u"KATO"_s, u"NAME"_s, u"COUNT_OF_ID"_s, u"TOTALMEN"_s, u"TOTALWOMEN"_s, u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s,
         u"S5"_s, u"S6"_s, u"S7"_s, u"S8"_s, u"S9"_s, u"S10"_s, u"S11"_s, u"S12"_s, u"S13"_s},
        {{u"vyear"_s, u"2015"_s}, {u"polug"_s, u"2"_s}});
}

// On the demo okrug of the template database, with rows in every section.
void TestReportQueries::everyConnectionRunsWithItsColumns()
{
    QFETCH(QString, connection);
    QFETCH(QVariantMap, params);
    QFETCH(QStringList, columns);

    // The connection must be one that ReportData lists, not just one that happens to run.
    QVERIFY(ReportData::connectionNames().contains(connection));
    const ReportRows rows = read(connection, params);
    // The demo okrug has no water bodies.
    if (!connection.endsWith(u"36"_s))
        QVERIFY2(!rows.rows.isEmpty(), "the demo okrug gives rows");
    // Only the leading columns are compared, so a wider statement passes; a statement with fewer
    // columns gives a shorter `mid` and fails.
    QCOMPARE(rows.columns.mid(0, columns.size()), columns);
    // Each row must have exactly one value per column, so `value(row, column)` lookups line up.
    for (const QVariantList &row : rows.rows)
        QCOMPARE(row.size(), rows.columns.size());
}

// ------------------------------------------------------------ households counted

// A report's names keep those columns of a connection, in the statement's
// order, with the same rows and values as the whole statement gives; names
// of parameters and of other connections' columns are no columns here.
void TestReportQueries::onlyTheNamedColumnsAreRead_data()
{
    // Names the connection whose columns are cut down by `names`.
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("columns");

    // NAMESO is a column of repKatoR, and "reprt" is no column at all, so both drop out. The four
    // that remain come back in the statement's order: KFH_NAME, VSEGO, NAME, FIO.
    QTest::newRow("krep1, a column of its land section")
        << u"krep1"_s << QVariantMap() << QStringList{u"FIO"_s, u"NAME"_s, u"VSEGO"_s, u"KFH_NAME"_s, u"NAMESO"_s, u"reprt"_s}
        << QStringList{u"KFH_NAME"_s, u"VSEGO"_s, u"NAME"_s, u"FIO"_s};
    // The connection's own name is dropped as a column. Reading only PCOUNT and FIO must still
    // give as many rows as the full statement.
    QTest::newRow("kr31, distinct rows") << u"kr31"_s << QVariantMap() << QStringList{u"PCOUNT"_s, u"FIO"_s, u"kr31"_s}
                                         << QStringList{u"PCOUNT"_s, u"FIO"_s};
    QTest::newRow("rep2 under the layouts' names")
        << u"rep2"_s << QVariantMap() << QStringList{u"NAME"_s, u"SUM_OF_BYKI_BOLEE1GODA_PROCH"_s}
        << QStringList{u"NAME"_s, u"SUM_OF_BYKI_BOLEE1GODA_PROCH"_s};
    // Only NAME_RUS and CalcWomen are named, yet the expected list also has PROC_ZH, PROC_M,
    // CalcTotalProc and CalcMen.
    QTest::newRow("repPZ keeps the columns of its shares")
        << u"repPZ"_s << QVariantMap{{u"pzId1"_s, 1}, {u"pzId2"_s, 6}} << QStringList{u"NAME_RUS"_s, u"CalcWomen"_s}
        << QStringList{u"NAME_RUS"_s, u"PROC_ZH"_s, u"PROC_M"_s, u"CalcTotalProc"_s, u"CalcMen"_s, u"CalcWomen"_s};
    // When no name matches a column, the whole statement is read.
    QTest::newRow("none named: every column") << u"RvProp"_s << QVariantMap() << QStringList{u"title"_s}
                                              << QStringList{u"KATO"_s, u"AKIM"_s, u"NAME_SO"_s};
}

void TestReportQueries::onlyTheNamedColumnsAreRead()
{
    QFETCH(QString, connection);
    QFETCH(QVariantMap, params);
    QFETCH(QStringList, names);
    QFETCH(QStringList, columns);

    // Reads the full statement first; the trimmed read must agree with it row for row.
    const ReportRows all = read(connection, params);
    QVERIFY(!all.rows.isEmpty());
    // The name list becomes a set, so the order of `names` has no effect; the expected column
    // order is the statement's.
    const ReportRows some = read(connection, params, QSet<QString>(names.cbegin(), names.cend()));
    QCOMPARE(some.columns, columns);
    QCOMPARE(some.rows.size(), all.rows.size());
    for (int row = 0; row < all.rows.size(); ++row) {
        // Values are compared as text, so a Decimal must also keep its number of places in the
        // trimmed read.
        for (const QString &column : columns)
            QCOMPARE(text(some.value(row, column)), text(all.value(row, column)));
    }
}

void TestReportQueries::onlyLivedInKeptHouseholdsCount_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");

    // Each expected value is what the first (lived-in) card alone gives: VSEGO 100, POSEV 1,
    // LOSHADI 2, PCOUNT 1 and VODO 5, one member, one household.
    QTest::newRow("rep1 cards") << u"rep1"_s << u"COUNT_OF_IKD"_s << u"1"_s;
    QTest::newRow("rep1 land") << u"rep1"_s << u"SUM_OF_VSEGO"_s << u"100.0000"_s;
    QTest::newRow("rep1 sown") << u"rep1"_s << u"COUNT_POSEV"_s << u"1"_s;
    QTest::newRow("rep2 cards") << u"rep2"_s << u"COUNT_OF_ID"_s << u"1"_s;
    QTest::newRow("rep2 horses") << u"rep2"_s << u"SUM_OF_LOSHADI"_s << u"2"_s;
    QTest::newRow("rep2 with livestock") << u"rep2"_s << u"SUM_OF_ZHIVID"_s << u"1"_s;
    QTest::newRow("r31 buildings") << u"r31"_s << u"PCOUNT"_s << u"1"_s;
    QTest::newRow("r35 greenhouses") << u"r35"_s << u"OVOSHEY"_s << u"1.50"_s;
    QTest::newRow("r36 water") << u"r36"_s << u"VODO"_s << u"5.0"_s;
    QTest::newRow("repSrnChel households") << u"repSrnChel"_s << u"DOMOV"_s << u"1"_s;
    QTest::newRow("repSrnChel people") << u"repSrnChel"_s << u"CHEL"_s << u"1"_s;
    QTest::newRow("repSrnChel Kazakhs") << u"repSrnChel"_s << u"CHEL_KAZ"_s << u"1"_s;
    QTest::newRow("repPol rows") << u"repPol"_s << u"COUNT_OF_ID"_s << u"1"_s;
    QTest::newRow("repPol men") << u"repPol"_s << u"TOTALMEN"_s << u"1"_s;
}

// Four households of settlement A with the same sections: lived in; only a
// retired housing row; only an abandoned one (house situation 18120912);
// lived in but the card deleted. Only the first counts.
void TestReportQueries::onlyLivedInKeptHouseholdsCount()
{
    QFETCH(QString, connection);
    QFETCH(QString, column);
    QFETCH(QString, expected);

    makeOkrug();
    // Every POSTR_RAST row points at the lowest ID in SPR_POSTR_RAST, so all four cards fall in
    // the same building row of r31.
    const int building = scalar(m_tdb->db(), u"select min(ID) from SPR_POSTR_RAST"_s).toInt();
    const int lived = livedIn(settlementA);
    const int retired = household(settlementA);
    // IKD 77 and 78 are hand-picked and stay below the counter's values.
    insert(u"KPU_RZHF"_s, {{u"ID_KPU_CATAL"_s, retired}, {u"IKD"_s, 77}, {u"IS_RETIRED"_s, 1}});
    const int abandoned = household(settlementA);
    insert(u"KPU_RZHF"_s, {{u"ID_KPU_CATAL"_s, abandoned}, {u"IKD"_s, 78}, {u"HS_ID"_s, 18120912}});
    const int deleted = livedIn(settlementA);
    // The deleted card first gets a lived-in housing row through `livedIn`, so only IS_DELETED
    // separates it from the first card.
    run(m_tdb->db(), u"update KPU_CATAL set IS_DELETED = 1 where ID = ?"_s, {deleted});
    // Each card's figures are ten times the previous one's, so a card counted by mistake shows up
    // as another digit. For example, letting the retired card in would make SUM_OF_VSEGO 1100
    // instead of 100.
    int factor = 1;
    for (const int card : {lived, retired, abandoned, deleted}) {
        insert(u"ZEM"_s, {{u"ID_CATAL"_s, card}, {u"VSEGO"_s, 100 * factor}, {u"POSEV"_s, factor},
                          {u"VODO"_s, 5 * factor}});
        insert(u"ZHIV"_s, {{u"ID_CATAL"_s, card}, {u"LOSHADI"_s, 2 * factor}});
        // OVOSHEY is the same 1.5 on each card, so a leak there shows as 3.00 or more instead of
        // 1.50.
        insert(u"TEPLITSY"_s, {{u"ID_CATAL"_s, card}, {u"OVOSHEY"_s, u"1.5"_s}});
        insert(u"POSTR_RAST"_s, {{u"ID_CATAL"_s, card}, {u"SPR_POSTR_RAST_ID"_s, building}, {u"PCOUNT"_s, factor}});
        member(card, {{u"POL_SPP_ID"_s, 1}, {u"KN_ID"_s, 39365}, {u"DATE_R"_s, QDate(1980, 5, 1)}});
        factor *= 10;
    }

    // The same parameters are given to every connection of the table; repPol is the one that needs
    // vyear and polug.
    const ReportRows rows = read(connection, {{u"vyear"_s, 2015}, {u"polug"_s, 1}});
    // Looks up the row of settlement A; a missing row shows as "no row".
    QCOMPARE(text(at(rows, u"351234100"_s, column)), expected);
}

// ------------------------------------------------------------ livestock units

// Settlement A: 2 + 1 + (5 - 2) * 0.6 + (3 - 1) * 0.6 + (4 - 1) * 0.6 + (10 + 5) * 0.1
// + 2 + 1 + 10 * 0.3 + 50 * 0.02 = 16.3 over two cards; settlement B has no
// dairy cows entered at all: 4 * 0.6 + 20 * 0.1 = 4.4.
void TestReportQueries::livestockUnitsWithoutDairyCows()
{
    // Settlement A gets two lived-in cards and settlement B gets one.
    makeOkrug();
    insert(u"ZHIV"_s, {{u"ID_CATAL"_s, livedIn(settlementA)}, {u"KOROVY_MOL"_s, 2}, {u"SKOT_MOL_VSEGO"_s, 5},
                       {u"KOROVY_PROCH"_s, 1}, {u"SKOT_PROCHIY"_s, 3}, {u"LOSHADI"_s, 2}, {u"PTITSA"_s, 50}});
    insert(u"ZHIV"_s, {{u"ID_CATAL"_s, livedIn(settlementA)}, {u"SKOT_KR_MO_MYA"_s, 4},
                       {u"KOROVY_MOL_MYASO"_s, 1}, {u"OVCY_VSEGO"_s, 10}, {u"KOZY_VSEGO"_s, 5},
                       {u"VERBLUDY"_s, 1}, {u"SVINJI"_s, 10}});
    // Settlement B enters SKOT_MOL_VSEGO but no KOROVY_MOL, which is the "without dairy cows" case
    // worked in the comment above.
    insert(u"ZHIV"_s, {{u"ID_CATAL"_s, livedIn(settlementB)}, {u"SKOT_MOL_VSEGO"_s, 4}, {u"OVCY_VSEGO"_s, 20}});

    const ReportRows rows = read(u"rep2"_s);
    // Only the two settlements with cards give rows here; the okrug, district and foreign rows do
    // not.
    QCOMPARE(rows.rows.size(), 2);
    const QVariant a = at(rows, u"351234100"_s, u"USLOV_POGOL"_s);
    const QVariant b = at(rows, u"351234200"_s, u"USLOV_POGOL"_s);
    // Compared as Decimals at one place, so 16.3 and 16.30 would both pass.
    QVERIFY2(a.value<Decimal>() == *Decimal::parse(u"16.3", 1), qPrintable(text(a)));
    QVERIFY2(b.value<Decimal>() == *Decimal::parse(u"4.4", 1), qPrintable(text(b)));
    // No KOROVY_MOL entered in B gives NULL, not 0.
    QCOMPARE(text(at(rows, u"351234200"_s, u"SUM_OF_KOROVY_MOL"_s)), u"NULL"_s);
    // A column that no card filled sums to NULL.
    QCOMPARE(text(at(rows, u"351234100"_s, u"SUM_OF_BYKI_KASTR_BOLEE1GODA_PROCH"_s)), u"NULL"_s);
    QCOMPARE(text(at(rows, u"351234100"_s, u"SUM_OF_SVINJI"_s)), u"10"_s);
    // Both cards of settlement A are counted.
    QCOMPARE(text(at(rows, u"351234100"_s, u"COUNT_OF_ID"_s)), u"2"_s);
}

// ------------------------------------------------------------ other vegetables

void TestReportQueries::otherVegetablesAreNullWhenAPartIsNull_data()
{
    // Whether the table-beet part is entered on the card.
    QTest::addColumn<bool>("beetroot");
    QTest::addColumn<QString>("expected");

    // 10 - 9 named vegetables of 1 each
    QTest::newRow("all parts entered") << true << u"1.0000"_s;
    QTest::newRow("no table beet anywhere") << false << u"NULL"_s;
}

void TestReportQueries::otherVegetablesAreNullWhenAPartIsNull()
{
    QFETCH(bool, beetroot);
    QFETCH(QString, expected);

    makeOkrug();
    // OVOSHI is the total of 10, and eight named parts of 1 each follow. The table beet, when
    // added, makes nine, leaving 10 - 9 = 1 as other vegetables.
    QVariantMap land = {{u"ID_CATAL"_s, livedIn(settlementA)}, {u"OVOSHI"_s, 10}};
    for (const QString &column : {u"POMIDOR"_s, u"OGURCY"_s, u"KAPUSTA"_s, u"PERTSY"_s, u"BAKLAZHAN"_s, u"TYKVA"_s,
                                  u"MORKOV"_s, u"LUK"_s})
        land.insert(column, 1);
    // Without SVEKLA_STOL that part is NULL, and the expected result is NULL for the whole column
    // rather than 2.
    if (beetroot)
        land.insert(u"SVEKLA_STOL"_s, 1);
    insert(u"ZEM"_s, land);

    QCOMPARE(text(at(read(u"rep1"_s), u"351234100"_s, u"SUM_OF_PROCHIE"_s)), expected);
}

// ------------------------------------------------------------ rule D

// Kept card: men and women with status 1, a woman with status 7; a deleted
// lived-in card: a man with status 2; a member who left: status 1. The
// divisor is 4 (the deleted card's member too); status 2 shows no one.
void TestReportQueries::employmentSharesCountDeletedCardsInTheDivisor()
{
    makeOkrug();
    // The member with DATE_OUT set counts neither in a share nor in the divisor.
    const int kept = livedIn(settlementA);
    member(kept, {{u"PZ_ID"_s, 1}, {u"POL_SPP_ID"_s, 1}});
    member(kept, {{u"PZ_ID"_s, 1}, {u"POL_SPP_ID"_s, 2}});
    member(kept, {{u"PZ_ID"_s, 7}, {u"POL_SPP_ID"_s, 2}});
    member(kept, {{u"PZ_ID"_s, 1}, {u"POL_SPP_ID"_s, 2}, {u"DATE_OUT"_s, QDate(2014, 3, 1)}});
    const int deleted = livedIn(settlementB);
    // The card is deleted after its housing row is in, so it is still a lived-in card; its member
    // stays in the divisor.
    run(m_tdb->db(), u"update KPU_CATAL set IS_DELETED = 1 where ID = ?"_s, {deleted});
    member(deleted, {{u"PZ_ID"_s, 2}, {u"POL_SPP_ID"_s, 1}});

    // The keys are written as PZID1 and pzid2, and pzid2 is text. The expected six rows show they
    // are still read as pzId1 = 1 and pzId2 = "6".
    const ReportRows rows = read(u"repPZ"_s, {{u"PZID1"_s, 1}, {u"pzid2"_s, u"6"_s}});
    QStringList ids;
    for (int row = 0; row < rows.rows.size(); ++row)
        ids << text(rows.value(row, u"ID"_s));
    // One row per code from pzId1 to pzId2, 1 through 6, even for codes no member holds.
    QCOMPARE(ids, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    const auto line = [&rows](int row) {
        QStringList values;
        for (const QString &column : {u"COUNT_OF_ID"_s, u"COUNTZH"_s, u"COUNTM"_s, u"PROC_OFID"_s, u"PROC_ZH"_s,
                                      u"PROC_M"_s, u"CalcWomen"_s, u"CalcMen"_s, u"CalcTotalProc"_s})
            values << text(rows.value(row, column));
        return values.join(u' ');
    };
    // Code 1 has one man and one woman among the divisor of 4. COUNT_OF_ID is 2, PROC_OFID is 2/4
    // = 50 and each sex is 1/4 = 25, at four places. The Calc columns repeat these at two places.
    QCOMPARE(line(0), u"2 1 1 50.0000 25.0000 25.0000 25.00 25.00 50.00"_s);
    // Code 2 belongs only to the deleted card's member, so its row is all zeros, while that member
    // still raised the divisor to 4.
    QCOMPARE(line(1), u"0 0 0 0.0000 0.0000 0.0000 0.00 0.00 0.00"_s);

    // A second range, 7 to 8, gives two rows. Code 7 is the one woman, 1/4 = 25.
    const ReportRows second = read(u"repPZ"_s, {{u"pzId1"_s, 7}, {u"pzId2"_s, 8}});
    QCOMPARE(second.rows.size(), 2);
    QCOMPARE(text(second.value(0, u"PROC_ZH"_s)), u"25.0000"_s);
    QCOMPARE(text(second.value(0, u"CalcTotalProc"_s)), u"25.00"_s);
}

void TestReportQueries::sharesAreZeroWithoutMembersWithTheCode_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QVariantMap>("params");

    // These connections need no parameters; only the employment one takes a code range.
    QTest::newRow("education") << u"repSUODH"_s << QVariantMap();
    QTest::newRow("studies") << u"repSOOO"_s << QVariantMap();
    QTest::newRow("employment") << u"repPZ"_s << QVariantMap{{u"pzId1"_s, 1}, {u"pzId2"_s, 8}};
    QTest::newRow("livelihood") << u"repSID"_s << QVariantMap();
}

// Members without any code: the divisor is 0, every entry shows 0.
void TestReportQueries::sharesAreZeroWithoutMembersWithTheCode()
{
    QFETCH(QString, connection);
    QFETCH(QVariantMap, params);

    makeOkrug();
    // The member has a sex but no code of any kind, so each connection's divisor is 0.
    member(livedIn(settlementA), {{u"POL_SPP_ID"_s, 1}});

    const ReportRows rows = read(connection, params);
    QVERIFY(!rows.rows.isEmpty());
    for (int row = 0; row < rows.rows.size(); ++row) {
        // With a divisor of 0, each share shows 0.0000 instead of NULL or an error.
        QCOMPARE(text(rows.value(row, u"COUNT_OF_ID"_s)), u"0"_s);
        for (const QString &column : {u"PROC_OFID"_s, u"PROC_ZH"_s, u"PROC_M"_s})
            QCOMPARE(text(rows.value(row, column)), u"0.0000"_s);
    }
}

// ------------------------------------------------------------ rule P

void TestReportQueries::agesCountAgainstTheFirstDayOfTheHalfYear_data()
{
    // 1 reads against 1 January 2015, 2 against 1 July 2015.
    QTest::addColumn<int>("half");
    // POL_SPP_ID of the member: 1 uses bands S1 to S5, 2 uses S6 to S10.
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("daysBefore"); // birth this many days before the reference date
    // The one band from S1 to S10 that must hold the member.
    QTest::addColumn<QString>("band");
    QTest::addColumn<bool>("infant"); // S11: born within the last 365 days

    // 365 days old still counts in S11; 366 days does not.
    QTest::newRow("January newborn") << 1 << 1 << 0 << u"S1"_s << true;
    QTest::newRow("January one year") << 1 << 1 << 365 << u"S1"_s << true;
    QTest::newRow("January one year and a day") << 1 << 1 << 366 << u"S1"_s << false;
    // Each boundary is a multiple of 365 days. 6 * 365 = 2190 days before 1 January 2015 is 2
    // January 2009, a day short of a sixth birthday, yet the case expects S2. So the bands follow
    // day counts, not birthdays.
    QTest::newRow("January man 6y less a day") << 1 << 1 << 6 * 365 - 1 << u"S1"_s << false;
    QTest::newRow("January man 6y") << 1 << 1 << 6 * 365 << u"S2"_s << false;
    QTest::newRow("January man 16y") << 1 << 1 << 16 * 365 << u"S3"_s << false;
    QTest::newRow("January man 30y less a day") << 1 << 1 << 30 * 365 - 1 << u"S3"_s << false;
    QTest::newRow("January man 30y") << 1 << 1 << 30 * 365 << u"S4"_s << false;
    QTest::newRow("January man 63y less a day") << 1 << 1 << 63 * 365 - 1 << u"S4"_s << false;
    QTest::newRow("January man 63y") << 1 << 1 << 63 * 365 << u"S5"_s << false;
    // For a woman, under 6 years falls in S6 and 58 years starts S10, against 63 for a man in S5.
    QTest::newRow("January woman 6y less a day") << 1 << 2 << 6 * 365 - 1 << u"S6"_s << false;
    QTest::newRow("January woman 58y less a day") << 1 << 2 << 58 * 365 - 1 << u"S9"_s << false;
    QTest::newRow("January woman 58y") << 1 << 2 << 58 * 365 << u"S10"_s << false;
    // In the second half the same day counts are taken back from 1 July.
    QTest::newRow("July man 6y") << 2 << 1 << 6 * 365 << u"S2"_s << false;
    QTest::newRow("July man 16y less a day") << 2 << 1 << 16 * 365 - 1 << u"S2"_s << false;
    QTest::newRow("July woman 16y") << 2 << 2 << 16 * 365 << u"S8"_s << false;
    QTest::newRow("July woman 30y") << 2 << 2 << 30 * 365 << u"S9"_s << false;
}

void TestReportQueries::agesCountAgainstTheFirstDayOfTheHalfYear()
{
    QFETCH(int, half);
    QFETCH(int, sex);
    QFETCH(int, daysBefore);
    QFETCH(QString, band);
    QFETCH(bool, infant);

    makeOkrug();
    // 1 January or 1 July 2015, matching the `polug` passed to repPol.
    const QDate reference(2015, half == 1 ? 1 : 7, 1);
    // The birth date lies `daysBefore` days before the reference, so 0 means born on the reference
    // day itself.
    member(livedIn(settlementA), {{u"POL_SPP_ID"_s, sex}, {u"DATE_R"_s, reference.addDays(-daysBefore)}});

    // Year and half are passed as text, as the all-connections row does.
    const ReportRows rows = read(u"repPol"_s, {{u"vyear"_s, u"2015"_s}, {u"polug"_s, QString::number(half)}});
    // Settlement A is the only place with a member, so repPol gives one row.
    QCOMPARE(rows.rows.size(), 1);
    QStringList counted;
    // Collects every nonzero column from S1 to S11. A second band or a missing S11 then shows as
    // an extra or missing entry in the list.
    for (int i = 1; i <= 11; ++i) {
        const QString column = u"S"_s + QString::number(i);
        if (text(rows.value(0, column)) != u"0"_s)
            counted << column + u"="_s + text(rows.value(0, column));
    }
    QStringList expected = {band + u"=1"_s};
    if (infant)
        expected << u"S11=1"_s;
    QCOMPARE(counted, expected);
}

// ------------------------------------------------------------ housing

void TestReportQueries::housingCountsDistinctHousesAndEmptyOnes_data()
{
    QTest::addColumn<QString>("kato");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");

    // The KATO of settlement A, which holds every house of the fixture.
    const QString a = u"351234100"_s;
    // Houses 100, 200 and 300 count once each; retired house 400 and house 500 of the deleted card
    // do not.
    QTest::newRow("all houses") << a << u"VSEGO"_s << u"3"_s;
    QTest::newRow("lived in") << a << u"LIVING_ALL"_s << u"2"_s;
    QTest::newRow("individual") << a << u"INDIV"_s << u"1"_s;
    QTest::newRow("flats of blocks") << a << u"MORE3"_s << u"1"_s;
    // The two flats that share IKD 200 count as one house in MORE3 but as two rows in MORE3KV.
    QTest::newRow("flats of blocks, rows") << a << u"MORE3KV"_s << u"2"_s;
    // 60 + 50 + 40 = 150 over the three lived-in rows, and 150 / 3 = 50.00 as the average FULLS.
    QTest::newRow("lived-in area") << a << u"FULLS_ALL"_s << u"150.00"_s;
    QTest::newRow("average area") << a << u"FULLS"_s << u"50.00"_s;
    QTest::newRow("private") << a << u"PRIVA"_s << u"1"_s;
    // Two rows have two rooms: house 100 and the 50 m² flat of house 200.
    QTest::newRow("two rooms") << a << u"DVUKH"_s << u"2"_s;
    QTest::newRow("empty") << a << u"PUSTU"_s << u"1"_s;
    QTest::newRow("empty of kind 1") << a << u"PUSTU_INDIV"_s << u"1"_s;
    QTest::newRow("empty of blocks") << a << u"PUSTU_MORE3"_s << u"0"_s;
    // Only the abandoned house 300 gives empty area, 30 m².
    QTest::newRow("empty area") << a << u"FULLS_PUSTU"_s << u"30.00"_s;
    // Settlement B has no cards yet still has a row, with zeros rather than NULLs.
    QTest::newRow("settlement without cards") << u"351234200"_s << u"VSEGO"_s << u"0"_s;
    QTest::newRow("settlement without cards, empty area") << u"351234200"_s << u"FULLS_PUSTU"_s << u"0.00"_s;
}

// Settlement A: house 100 (kind 6, 60 m², private, 2 rooms); house 200, two
// flats of households in a block (kind 5, 50 and 40 m², 2 rooms and 1);
// house 300 abandoned (kind 1, 30 m²); house 400 retired; house 500 of a
// deleted card.
void TestReportQueries::housingCountsDistinctHousesAndEmptyOnes()
{
    QFETCH(QString, kato);
    QFETCH(QString, column);
    QFETCH(QString, expected);

    makeOkrug();
    // Each call makes its own card in settlement A, so the two flats with IKD 200 are on different
    // cards but in one house.
    const auto house = [this](int ikd, const QVariantMap &values, const QVariantMap &card = {}) {
        QVariantMap row = values;
        row.insert(u"ID_KPU_CATAL"_s, household(settlementA, card));
        row.insert(u"IKD"_s, ikd);
        insert(u"KPU_RZHF"_s, row);
    };
    house(100, {{u"SPVOB_ID"_s, 6}, {u"FULL_SQ"_s, 60}, {u"VSZHP_ID"_s, 19145}, {u"KOL_KOMNAT"_s, 2}});
    house(200, {{u"SPVOB_ID"_s, 5}, {u"FULL_SQ"_s, 50}, {u"KOL_KOMNAT"_s, 2}});
    house(200, {{u"SPVOB_ID"_s, 5}, {u"FULL_SQ"_s, 40}, {u"KOL_KOMNAT"_s, 1}});
    house(300, {{u"SPVOB_ID"_s, 1}, {u"FULL_SQ"_s, 30}, {u"HS_ID"_s, 18120912}});
    house(400, {{u"SPVOB_ID"_s, 6}, {u"FULL_SQ"_s, 70}, {u"IS_RETIRED"_s, 1}});
    house(500, {{u"SPVOB_ID"_s, 6}, {u"FULL_SQ"_s, 80}}, {{u"IS_DELETED"_s, 1}});

    const ReportRows rows = read(u"repRzhf1"_s);
    // Both settlements of the okrug have rows; the okrug's own row, the district and the foreign
    // settlement give none.
    QCOMPARE(rows.rows.size(), 2);
    QCOMPARE(text(at(rows, kato, column)), expected);
}

void TestReportQueries::housesAndFlatsOfTheViews_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("kato");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");

    const QString a = u"351234100"_s;
    const QString b = u"351234200"_s;
    // Rows are named after the connection, the last three digits of the KATO, and the column.
    const auto row = [](const QString &connection, const QString &kato, const QString &column, const QString &expected) {
        QTest::newRow(qPrintable(connection + u" "_s + kato.right(3) + u" "_s + column))
            << connection << kato << column << expected;
    };
    // houses 10 (lived in), 20 (two flats, one lived in), 30 (empty)
    row(u"repRzhfHouse"_s, a, u"CN_HOUSE_ALL"_s, u"3"_s);
    row(u"repRzhfHouse"_s, a, u"CN_HOUSE_LIVE"_s, u"2"_s);
    row(u"repRzhfHouse"_s, a, u"CN_HOUSE_EMPTY"_s, u"1"_s);
    // Houses 10 and 30 both have kind 6: one lived in, one empty.
    row(u"repRzhfHouse"_s, a, u"CN_INDIV_HL"_s, u"1"_s);
    row(u"repRzhfHouse"_s, a, u"CN_INDIV_HE"_s, u"1"_s);
    // House 20 has kind 4 and is lived in through one of its flats.
    row(u"repRzhfHouse"_s, a, u"CN_2KV_HL"_s, u"1"_s);
    row(u"repRzhfHouse"_s, a, u"CN_2KV_HE"_s, u"0"_s);
    // (60 + 50 + 45.5) / 1000 = 0.1555 -> 0.155 -> 0.16; 1234.56 / 1000 -> 1.234 -> 1.23
    row(u"repRzhfHouse"_s, a, u"SUM_FULL_SQ_HL"_s, u"0.16"_s);
    row(u"repRzhfHouse"_s, a, u"SUM_FULL_SQ_HE"_s, u"1.23"_s);
    // All flats of the two lived-in houses: (60 + 50 + 45.5) / 2 = 77.75, including the abandoned
    // flat of house 20.
    row(u"repRzhfHouse"_s, a, u"AVG_FULL_SQ_HL"_s, u"77.75"_s);
    // (40 + 30 + 20) / 2 = 45.00 living area per lived-in house.
    row(u"repRzhfHouse"_s, a, u"AVG_HLLIVE_SQ_HL"_s, u"45.00"_s);
    // The one empty house 30 gives its full area and living area of 10 unchanged.
    row(u"repRzhfHouse"_s, a, u"AVG_FULL_SQ_HE"_s, u"1234.56"_s);
    row(u"repRzhfHouse"_s, a, u"AVG_LIVE_SQ_HE"_s, u"10.00"_s);
    row(u"repRzhfHouse"_s, b, u"CN_HOUSE_ALL"_s, u"0"_s);
    // No empty houses in settlement B gives 0.00 rather than a division error or NULL.
    row(u"repRzhfHouse"_s, b, u"AVG_FULL_SQ_HE"_s, u"0.00"_s);
    row(u"repRzhfHouse"_s, b, u"SUM_FULL_SQ_HE"_s, u"0.00"_s);
    // flats: two lived in (2 rooms private, 3 rooms state), two empty (6 rooms, 1 room)
    row(u"repRzhfFlat"_s, a, u"CN_FLAT_ALL"_s, u"4"_s);
    row(u"repRzhfFlat"_s, a, u"CN_FLAT_LIV"_s, u"2"_s);
    row(u"repRzhfFlat"_s, a, u"CN_FLAT_LIV_2"_s, u"1"_s);
    row(u"repRzhfFlat"_s, a, u"CN_FLAT_LIV_3"_s, u"1"_s);
    row(u"repRzhfFlat"_s, a, u"CN_FLAT_LIV_PRI"_s, u"1"_s);
    row(u"repRzhfFlat"_s, a, u"CN_FLAT_LIV_GOV"_s, u"1"_s);
    row(u"repRzhfFlat"_s, a, u"CN_FLAT_EMP"_s, u"2"_s);
    row(u"repRzhfFlat"_s, a, u"CN_FLAT_EMP_6"_s, u"1"_s);
    row(u"repRzhfFlat"_s, a, u"CN_FLAT_EMP_1"_s, u"1"_s);
    // Neither empty flat has VSZHP_ID 19145, so no empty flat counts as private.
    row(u"repRzhfFlat"_s, a, u"CN_FLAT_EMP_PRI"_s, u"0"_s);
    row(u"repRzhfFlat"_s, b, u"CN_FLAT_ALL"_s, u"0"_s);
    // amenities of the lived-in flats only
    row(u"repRzhf2"_s, a, u"BL_EL"_s, u"2"_s);
    row(u"repRzhf2"_s, a, u"BL_OTOPL_GAS"_s, u"1"_s);
    row(u"repRzhf2"_s, a, u"BL_OTOPL_IND"_s, u"1"_s);
    // BL_KANALI comes from flat 10. The abandoned flat's BL_KANAL_OTHER and BL_VANNA are left out,
    // so BL_VANNA is 0.
    row(u"repRzhf2"_s, a, u"BL_KANALI"_s, u"1"_s);
    row(u"repRzhf2"_s, a, u"BL_VANNA"_s, u"0"_s);
}

// Settlement A: house 10 of one lived-in flat; house 20 of a lived-in and an
// abandoned flat; house 30 abandoned; a retired house and the house of a
// deleted card do not count.
void TestReportQueries::housesAndFlatsOfTheViews()
{
    QFETCH(QString, connection);
    QFETCH(QString, kato);
    QFETCH(QString, column);
    QFETCH(QString, expected);

    makeOkrug();
    // Each flat has its own card; two calls with the same IKD make one house of two flats.
    const auto flat = [this](int ikd, const QVariantMap &values, const QVariantMap &card = {}) {
        QVariantMap row = values;
        row.insert(u"ID_KPU_CATAL"_s, household(settlementA, card));
        row.insert(u"IKD"_s, ikd);
        insert(u"KPU_RZHF"_s, row);
    };
    flat(10, {{u"SPVOB_ID"_s, 6}, {u"FULL_SQ"_s, 60}, {u"LIVING_SQ"_s, 40}, {u"KOL_KOMNAT"_s, 2},
              {u"VSZHP_ID"_s, 19145}, {u"BL_EL"_s, 1}, {u"BL_KANALI"_s, 1}});
    flat(20, {{u"SPVOB_ID"_s, 4}, {u"FULL_SQ"_s, 50}, {u"LIVING_SQ"_s, 30}, {u"KOL_KOMNAT"_s, 3},
              {u"VSZHP_ID"_s, 19142}, {u"BL_EL"_s, 1}, {u"BL_OTOPL_GAS"_s, 1}});
    // The area is given as text "45.5", so it is stored with its fraction.
    flat(20, {{u"SPVOB_ID"_s, 4}, {u"FULL_SQ"_s, u"45.5"_s}, {u"LIVING_SQ"_s, 20}, {u"KOL_KOMNAT"_s, 6},
              {u"HS_ID"_s, 18120912}, {u"BL_KANAL_OTHER"_s, 1}, {u"BL_VANNA"_s, 1}});
    flat(30, {{u"SPVOB_ID"_s, 6}, {u"FULL_SQ"_s, u"1234.56"_s}, {u"LIVING_SQ"_s, 10}, {u"KOL_KOMNAT"_s, 1},
              {u"HS_ID"_s, 18120912}});
    flat(40, {{u"SPVOB_ID"_s, 6}, {u"FULL_SQ"_s, 70}, {u"IS_RETIRED"_s, 1}, {u"BL_EL"_s, 1}});
    flat(50, {{u"SPVOB_ID"_s, 6}, {u"FULL_SQ"_s, 80}, {u"BL_EL"_s, 1}}, {{u"IS_DELETED"_s, 1}});

    // Each data row reads the whole connection again on the same fixture.
    QCOMPARE(text(at(read(connection), kato, column)), expected);
}

// A retired house of a kept card is listed with its address, kind and
// reason; lived-in houses and retired houses of deleted cards are not.
void TestReportQueries::retiredHousesAreListed()
{
    makeOkrug();
    // STREET, HOUSE and FLAT are taken from the card and appear in the listing.
    const int card = household(settlementA, {{u"STREET"_s, u"Абая"_s}, {u"HOUSE"_s, u"5"_s}, {u"FLAT"_s, u"2"_s}});
    // The listed row has IKD 900, kind 4, a retire date, reason 1 and a fractional area.
    insert(u"KPU_RZHF"_s, {{u"ID_KPU_CATAL"_s, card}, {u"IKD"_s, 900}, {u"IS_RETIRED"_s, 1}, {u"SPVOB_ID"_s, 4},
                           {u"DATE_RETIRE"_s, QDate(2014, 6, 3)}, {u"RETIRED_ID"_s, 1}, {u"FULL_SQ"_s, u"45.5"_s}});
    // A lived-in row on the same card must not be listed.
    insert(u"KPU_RZHF"_s, {{u"ID_KPU_CATAL"_s, card}, {u"IKD"_s, 901}});
    const int deleted = household(settlementA, {{u"IS_DELETED"_s, 1}});
    // A retired row on a deleted card is also left out.
    insert(u"KPU_RZHF"_s, {{u"ID_KPU_CATAL"_s, deleted}, {u"IKD"_s, 902}, {u"IS_RETIRED"_s, 1}});

    const ReportRows rows = read(u"repRzhfOut"_s);
    // Only IKD 900 remains.
    QCOMPARE(rows.rows.size(), 1);
    QStringList values;
    for (const QString &column : rows.columns)
        values << text(rows.value(0, column));
    // Values are compared in the statement's column order. Kind 4 shows as 0, 1, 0 in the three
    // house-kind columns, reason 1 gives its two names, and 45.5 prints with two places.
    QCOMPARE(values, (QStringList{u"351234100"_s, u"Аул А"_s, u"900"_s, u"Абая"_s, u"5"_s, u"2"_s, u"0"_s, u"1"_s,
                                  u"0"_s, u"03.06.2014"_s, u"Снос"_s, u"Бұзылуы"_s, u"45.50"_s}));
}

void TestReportQueries::headingCarriesTheDistrict()
{
    makeOkrug();
    // The heading connection joins KNIGA_PROPERTY to the KATO book.
    const ReportRows rows = read(u"repKatoR"_s);
    QCOMPARE(rows.rows.size(), 1);
    // Comparing whole maps means the row must have exactly these five columns, with the district's
    // KATO and name next to the okrug's.
    QCOMPARE(rows.rowMap(0),
             (QVariantMap{{u"KATOSO"_s, okrugKato}, {u"AKIM"_s, u"Сейткали Б."_s}, {u"NAMESO"_s, u"Тестовый с.о."_s},
                          {u"KATORA"_s, u"351200000"_s}, {u"NAMERA"_s, u"Тестовый район"_s}}));
}

// The heading and the body of a report come from one transaction: the
// transaction numbers of two plain selects around the report are two apart.
void TestReportQueries::aReportReadsItsConnectionsInOneTransaction()
{
    makeOkrug();
    // Writes a one-report layout file into the executable directory. Its heading section uses
    // repKatoR and it also lists repSrnChel, so one report reads two connections.
    QFile layout(m_tdb->exeDir() + u"REPS.rav"_s);
    QVERIFY(layout.open(QIODevice::WriteOnly));
    layout.write("[report Report1]\nconnections = repKatoR, repSrnChel\n---\n"
                 "{{#repKatoR}}{{NAMESO}}{{/repKatoR}}\n");
    layout.close();
    // Closed before TFDM opens the file, as in `read`.
    m_tdb->close();
    WorkContext context;
    // Points the context at the directory that holds the layout file.
    context.ExeDir = m_tdb->exeDir();
    TFDM fdm(context);
    fdm.connectDatabase(m_tdb->path());
    // The transaction-number selects run on the same session that the report command uses.
    const QSqlDatabase db = fdm.session().database();
    const QString transaction = u"select current_transaction from rdb$database"_s;
    ScriptedPromptPort port;
    // The command is built over the TFDM session, so its reads fall on the connection being
    // measured.
    const ReportCommand command(port, context, reportRowSource(fdm), Book::Household, false, &fdm.session());

    // Each plain select runs in a transaction of its own. If the report's two connections shared
    // one transaction, the numbers are before + 2 after.
    const qlonglong before = scalar(db, transaction).toLongLong();
    const std::optional<ReportDocument> document = command.prepare(ReportCatalogEntry::otherReports().first());
    const qlonglong after = scalar(db, transaction).toLongLong();

    QVERIFY(document);
    // The body renders NAMESO from the okrug's property row.
    QCOMPARE(document->report().body.trimmed(), u"Тестовый с.о."_s);
    // A separate transaction per connection would make the gap 3 or more.
    QCOMPARE(after - before, 2);
}

// ------------------------------------------------------------ farm book

// Farms of the okrug by KATO, then head, then RNN; a deleted farm and a farm
// of another okrug are left out; BIN_IIN is the BIN, or the IIN without one.
void TestReportQueries::farmsComeByKatoAndHeadWithBinOrIin()
{
    makeOkrug();
    // Each farm gets one ZEM row with PASHNYA 3, so a farm present in the rows shows 3.0000.
    const auto farm = [this](int kato, const QString &fio, const QString &rnn, const QVariant &bin,
                             const QVariant &iin, int deleted = 0) {
        const int id = insert(u"KFH_CATAL"_s, {{u"KATO_ID"_s, kato}, {u"FIO"_s, fio}, {u"RNN"_s, rnn},
                                               {u"BIN"_s, bin}, {u"IIN"_s, iin}, {u"IS_DELETED"_s, deleted}});
        insert(u"ZEM"_s, {{u"ID_CATAL"_s, id}, {u"PASHNYA"_s, 3}});
        return id;
    };
    // Has both BIN and IIN, so BIN_IIN must be the BIN.
    farm(settlementB, u"Алиев"_s, u"1"_s, u"111111111111"_s, u"222222222222"_s);
    farm(settlementA, u"Садыков"_s, u"2"_s, QVariant(), u"333333333333"_s);
    farm(settlementA, u"Ахметов"_s, u"9"_s, u"444444444444"_s, QVariant());
    // Same head as the previous farm but a lower RNN, so it comes first; it has no BIN, so BIN_IIN
    // takes its IIN.
    farm(settlementA, u"Ахметов"_s, u"3"_s, QVariant(), u"555555555555"_s);
    // Deleted, so it must be missing from the result.
    farm(settlementA, u"Бойко"_s, u"4"_s, u"666666666666"_s, QVariant(), 1);
    // Its KATO belongs to another okrug, so it must be missing too.
    farm(foreignSettlement, u"Абаев"_s, u"5"_s, u"777777777777"_s, QVariant());

    const ReportRows rows = read(u"krep1"_s);
    QStringList got;
    for (int row = 0; row < rows.rows.size(); ++row)
        got << text(rows.value(row, u"FIO"_s)) + u"/"_s + text(rows.value(row, u"RNN"_s)) + u"/"_s
                   + text(rows.value(row, u"BIN_IIN"_s)) + u"/"_s + text(rows.value(row, u"PASHNYA"_s));
    // Settlement A's farms come first, ordered by head and then RNN (3 before 9); settlement B's
    // farm comes last.
    QCOMPARE(got, (QStringList{u"Ахметов/3/555555555555/3.0000"_s, u"Ахметов/9/444444444444/3.0000"_s,
                               u"Садыков/2/333333333333/3.0000"_s, u"Алиев/1/111111111111/3.0000"_s}));
}

void TestReportQueries::unknownConnectionAndMissingParameterAreRefused()
{
    // An unknown connection name is refused before anything is read.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, read(u"repNothing"_s));
    // repPZ without pzId2 is refused.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, read(u"repPZ"_s, {{u"pzId1"_s, 1}}));
    // A half-year of 3 is refused, since only 1 and 2 name a first day.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, read(u"repPol"_s, {{u"vyear"_s, 2015}, {u"polug"_s, 3}}));
}

// Runs the tests with a core application only, with no GUI needed.
QTEST_GUILESS_MAIN(TestReportQueries)
#include "tst_reportqueries.moc"
