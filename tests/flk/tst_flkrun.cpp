/*
 * Runs the FLK checks both through runFlk and through the admin command, on a test database that
 * init reduces to one household and one farm breaking no rule. Each case adds one fault with SQL
 * and compares both result lists line by line, where a finding is a text line followed by an empty
 * string. runOn closes the test connection, opens its own TFDM for a period and records each check
 * number in run order, and expand puts the real IDs into expected texts. The cases cover which
 * checks run in each half year, the heading each fault lands under, the IIN and secondary OKED
 * rules, where the period date comes from, how a rejected query ends a run, and the command's
 * output file and exit codes.
 */
#include "app/services/WorkContext.h"
#include "db/DbSession.h"
#include "db/TFDM.h"
#include "flk/FlkChecks.h"
#include "flk/FlkLists.h"
#include "flk/FlkResultFile.h"
#include "flk/FlkRun.h"
#include "support/TestDatabase.h"
#include "support/TestProcess.h"
#include "support/TestSql.h"

#include <QSqlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;
using TestSql::run;
using TestSql::scalar;

namespace {

// Lines as one text, so that a failure shows them.
QString shown(const QStringList &lines)
{
    // The line count is added because a trailing empty string would not show in the join: {"A; ",
    // ""} gives "A;  |  (2 lines)".
    return lines.join(u" | "_s) + u" ("_s + QString::number(lines.size()) + u" lines)"_s;
}

} // namespace

// The FLK batch on a database holding one household and one farm that break
// no rule; each case breaks one rule and looks at both lists whole.
class TestFlkRun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cleanBooksGiveEmptyLists_data();
    void cleanBooksGiveEmptyLists();
    void faultIsListedUnderItsHeading_data();
    void faultIsListedUnderItsHeading();
    void memberFieldsListEveryMember();
    void iinWithNonDigitIsListedBeforeForbiddenValues_data();
    void iinWithNonDigitIsListedBeforeForbiddenValues();
    void secondaryOkedTakesDigitsCommasAndBlanks_data();
    void secondaryOkedTakesDigitsCommasAndBlanks();
    void periodDateComesFromPeriodsOrTheFirstDay_data();
    void periodDateComesFromPeriodsOrTheFirstDay();
    void rejectedQueryEndsTheRunKeepingEarlierFindings();
    void everyCheckHasItsNumberAndQuery();
    void commandWritesTheResultFile_data();
    void commandWritesTheResultFile();
    void commandFailureWritesNothing_data();
    void commandFailureWritesNothing();

private:
    // Runs the batch for period `periodIndex` on the database as it stands.
    FlkLists runOn(int periodIndex, QList<int> *ran = nullptr);
    QString expand(QString text) const; // {h} household ID, {f} farm ID

    // Created afresh in init and dropped in cleanup, so no test function sees another's rows.
    std::unique_ptr<TestDatabase> m_tdb;
    // IDs of the household and farm cards inserted by init; expand puts them in place of {h} and
    // {f}.
    int m_household = 0;
    int m_farm = 0;
};

void TestFlkRun::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    const QSqlDatabase db = m_tdb->db();
    // Read before KPU_CATAL is emptied, since the new cards need a KATO_ID that already exists.
    const int kato = scalar(db, u"select first 1 KATO_ID from KPU_CATAL"_s).toInt();
    // Empty both books: every section table first, then the cards.
    const QStringList sections = TestSql::column(db,
        u"select distinct trim(f.RDB$RELATION_NAME) from RDB$RELATION_FIELDS f "
        u"join RDB$RELATIONS r on r.RDB$RELATION_NAME = f.RDB$RELATION_NAME "
        u"where r.RDB$VIEW_BLR is null and f.RDB$FIELD_NAME in ('ID_CATAL', 'ID_KPU_CATAL') "
        u"and f.RDB$RELATION_NAME not starting with 'AR_'"_s);
    // Section tables are found by their columns rather than by name: any table, not a view, with
    // an ID_CATAL or ID_KPU_CATAL column, except names starting with AR_.
    for (const QString &table : sections)
        run(db, u"delete from "_s + table);
    run(db, u"delete from KPU_CATAL"_s);
    run(db, u"delete from KFH_CATAL"_s);
    // PERIODS keeps only 16 (1 January 2020) and 17 (1 July 2020), so other period indexes used
    // below have no row and the run must work out the date itself.
    run(db, u"delete from PERIODS"_s);
    run(db, u"insert into PERIODS (ID, DATE_PERIOD) values (16, '01.01.2020')"_s);
    run(db, u"insert into PERIODS (ID, DATE_PERIOD) values (17, '01.07.2020')"_s);

    // The household card fills LS and AR, so blanking LS raises the card's mandatory-fields
    // finding and blanking AR raises the no-RKA-code warning.
    m_household = scalar(db, u"insert into KPU_CATAL (LS, AR, STREET, HOUSE, FLAT, KATO_ID, IS_DELETED) "
                             u"values ('0001', '12', 'Абая', '1', '2', ?, 0) returning ID"_s, {kato}).toInt();
    // FULL_SQ 80 is above LIVING_SQ 50, and no gas kind is set, so the housing checks pass until a
    // case changes one of these values.
    run(db, u"insert into KPU_RZHF (ID_KPU_CATAL, IKD, SPVOB_ID, IS_RETIRED, HS_ID, VSZHP_ID, FULL_SQ, "
            u"LIVING_SQ, KOL_KOMNAT, HW_ID, BL_EL, BL_VODOPR, BL_OTOPL_TETS) "
            u"values (?, 1001, 1, 0, 580, 19142, 80, 50, 3, 1, 1, 1, 1)"_s, {m_household});
    // The only member, number 1, has SROGD_ID 1; a second member with SROGD_ID 1 makes two heads,
    // and SROGD_ID 0 leaves none.
    run(db, u"insert into KPU_SRN (ID_KPU_CATAL, POR_NOM, FAM, IM, IIN, SROGD_ID, POL_SPP_ID, KN_ID, "
            u"DATE_R, SUODH_ID, PZ_ID, SID_ID) "
            u"values (?, 1, 'Абаев', 'Асан', '900101300001', 1, 1, 1, '01.01.1990', 5, 1, 1)"_s, {m_household});
    // Only BIN is filled; also setting an IIN breaks the rule that exactly one of the two is
    // filled.
    m_farm = scalar(db, u"insert into KFH_CATAL (BIN, FIO, NAME, KATO_ID, IS_DELETED) "
                        u"values ('120340005678', 'Беков Бек', 'Бек', ?, 0) returning ID"_s, {kato}).toInt();
}

void TestFlkRun::cleanup()
{
    m_tdb.reset();
}

FlkLists TestFlkRun::runOn(int periodIndex, QList<int> *ran)
{
    // The test's connection is closed before TFDM connects to the same database path.
    m_tdb->close();
    WorkContext context;
    context.PeriodIndex = periodIndex;
    // Odd indexes are the second half: 17 gives "2" and 16 gives "1".
    context.PeriodHalf = periodIndex % 2 ? u"2"_s : u"1"_s;
    TFDM fdm(context);
    fdm.connectDatabase(m_tdb->path());
    FlkLists lists;
    // Stale lines go into both lists, so the empty lists of the clean case prove that runFlk
    // clears them before filling.
    lists.mandatory << u"left from an earlier run"_s;
    lists.warnings << u"left from an earlier run"_s;
    // The callback gets each check's number in the order the checks run, which lets tests compare
    // the whole sequence.
    runFlk(fdm, context, lists, [ran](int check) {
        if (ran)
            *ran << check;
    });
    return lists;
}

QString TestFlkRun::expand(QString text) const
{
    // With household 5 and farm 7, "{h}, 1; " becomes "5, 1; ".
    return text.replace(u"{h}"_s, QString::number(m_household)).replace(u"{f}"_s, QString::number(m_farm));
}

void TestFlkRun::cleanBooksGiveEmptyLists_data()
{
    QTest::addColumn<int>("periodIndex");
    QTest::addColumn<QList<int>>("skipped");
    // Period 16 is a January one and runs 87 checks; July's 17 runs all 90.
    QTest::newRow("January skips 59 to 61") << 16 << QList<int>{59, 60, 61};
    QTest::newRow("July runs all") << 17 << QList<int>{};
}

void TestFlkRun::cleanBooksGiveEmptyLists()
{
    QFETCH(int, periodIndex);
    QFETCH(QList<int>, skipped);
    QList<int> ran;
    const FlkLists lists = runOn(periodIndex, &ran);
    QCOMPARE(lists.mandatory, QStringList());
    QCOMPARE(lists.warnings, QStringList());
    QList<int> expected;
    // The expected order is 1 to 90 ascending with the skipped numbers taken out.
    for (int n = 1; n <= 90; ++n) {
        if (!skipped.contains(n))
            expected << n;
    }
    QCOMPARE(ran, expected);
}

void TestFlkRun::faultIsListedUnderItsHeading_data()
{
    // Each row gives a period, SQL that breaks one rule, and the full expected lists, each finding
    // being a heading line with IDs followed by an empty string.
    QTest::addColumn<int>("periodIndex");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("mandatory");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("card without account number")
        << 17 << QStringList{u"update KPU_CATAL set LS = null where ID = {h}"_s}
        << QStringList{u"Обязательные поля в карточке домашнего хозяйства. (ID): {h}; "_s, {}} << QStringList{};
    // Removing the only member raises two findings: no household data, and the first-member
    // relation check.
    QTest::newRow("household without members")
        << 17 << QStringList{u"delete from KPU_SRN"_s}
        << QStringList{u"Отсутствуют данные по домохозяйству. (ID): {h}; "_s, {},
                       u"Список (ID) домашних хозяйств, где поле «Отношение к члену домашнего хозяйства, записанному первым» отсутствует, указана дата смерти: {h}; "_s, {}}
        << QStringList{};
    QTest::newRow("housing without rooms")
        << 17 << QStringList{u"update KPU_RZHF set KOL_KOMNAT = null"_s}
        << QStringList{u"Жилище. Обязательные поля. (ID): {h}; "_s, {}} << QStringList{};
    // Without a housing row and with no head, the household still counts as active, so three
    // member findings follow the missing-housing one.
    QTest::newRow("no housing row: still an active household")
        << 17 << QStringList{u"delete from KPU_RZHF"_s, u"update KPU_SRN set SROGD_ID = 0"_s}
        << QStringList{u"Отсутствуют данные по жилищу. (ID): {h}; "_s, {},
                       u"Список (ID) домашних хозяйств, где поле «Отношение к члену домашнего хозяйства, записанному первым» отсутствует: {h}; "_s, {},
                       u"Список (ID) домашних хозяйств, где поле «Отношение к члену домашнего хозяйства, записанному первым» отсутствует, указана дата смерти: {h}; "_s, {},
                       u"Список (ID) домашних хозяйств, где нет главы домахозяйства: {h}; "_s, {}}
        << QStringList{};
    QTest::newRow("total area below living area")
        << 17 << QStringList{u"update KPU_RZHF set FULL_SQ = 40.5"_s}
        << QStringList{u"Общая площадь должна быть больше жилой (ID): {h}; "_s, {}} << QStringList{};
    QTest::newRow("two gas kinds")
        << 17 << QStringList{u"update KPU_RZHF set BL_GAZ_PRIR = 1, BL_GAZ_PRIV = 1"_s}
        << QStringList{u"Благоустройство: Должен быть указан только один вид \"Газа\" (ID): {h}; "_s, {}}
        << QStringList{};
    QTest::newRow("July: land total below its parts")
        << 17 << QStringList{u"insert into ZEM (ID_CATAL, VSEGO, POSTROYKI) values ({h}, 10, 20.5)"_s}
        << QStringList{u"Земледелие: \"Всего земли\" меньше суммы составляющих. (ID): {h}; "_s, {},
                       u"Список (ID) КФХ и ДХ, где Наличие земельных угодий не удовлетворяет условию: Всего = СУ + ПСТР + прочие; {h}; "_s, {},
                       u"Список (ID) ДХ, где Всего земли, находящейся в личной собственности не равно «под постройками + под сельскохозяйственными угодьями+ прочие земли»: {h}; "_s, {}}
        << QStringList{};
    // The same land fault as the July row, but the private-land finding is absent in January.
    QTest::newRow("January: land total below its parts")
        << 16 << QStringList{u"insert into ZEM (ID_CATAL, VSEGO, POSTROYKI) values ({h}, 10, 20.5)"_s}
        << QStringList{u"Земледелие: \"Всего земли\" меньше суммы составляющих. (ID): {h}; "_s, {},
                       u"Список (ID) КФХ и ДХ, где Наличие земельных угодий не удовлетворяет условию: Всего = СУ + ПСТР + прочие; {h}; "_s, {}}
        << QStringList{};
    // 3 goats against 2 + 2 parts gives one line holding only the farm ID.
    QTest::newRow("farm goats below their parts, listed once")
        << 17 << QStringList{u"insert into ZHIV (ID_CATAL, KOZY_VSEGO, KOZOMATKI, KOZLY_PROIZV) values ({f}, 3, 2, 2)"_s}
        << QStringList{u"Список (ID) КФХ, где «Козы живые, голов <  козоматки + козлы-производители»: {f}; "_s, {}}
        << QStringList{};
    // The IIN finding pairs the household ID with member number 1.
    QTest::newRow("member IIN of eleven characters")
        << 17 << QStringList{u"update KPU_SRN set IIN = '90010130000'"_s}
        << QStringList{u"ИИН должен быть 12 знаков (ID, №): {h}, 1; "_s, {}} << QStringList{};
    // The expected lines show a NULL capacity sum printed as nothing after its comma, and 12.5
    // printed with two decimals as 12.50.
    QTest::newRow("storage sums: two columns of one name, a NULL sum")
        << 17
        << QStringList{u"insert into POSTR_RAST (ID_CATAL, SPR_POSTR_RAST_ID, PCOUNT, VMEST) values ({h}, 2, 1, null)"_s,
                       u"insert into POSTR_RAST (ID_CATAL, SPR_POSTR_RAST_ID, PCOUNT, VMEST) values ({h}, 18070136, 2, null)"_s,
                       u"insert into POSTR_RAST (ID_CATAL, SPR_POSTR_RAST_ID, PCOUNT, VMEST) values ({h}, 18070137, 2, null)"_s,
                       u"insert into POSTR_RAST (ID_CATAL, SPR_POSTR_RAST_ID, PCOUNT, VMEST) values ({h}, 4, 1, 10)"_s,
                       u"insert into POSTR_RAST (ID_CATAL, SPR_POSTR_RAST_ID, PCOUNT, VMEST) values ({h}, 18070140, 1, 12.5)"_s}
        << QStringList{u"Список (ID) домашних хозяйств, где 2) Овощекартофелехранилища < овощехранилища + картофелехранилища. {h}, 4, ; "_s, {},
                       u"Список (ID) домашних хозяйств, где 3) фруктохранилища (включая плодово-ягодные хранилища < плодово-ягодные хранилища; {h}, 1, 12.50; "_s, {}}
        << QStringList{};
    // The count after the ID is the number of members with SROGD_ID 1, here 2.
    QTest::newRow("two heads: a count")
        << 17 << QStringList{u"insert into KPU_SRN (ID_KPU_CATAL, POR_NOM, FAM, IM, IIN, SROGD_ID, POL_SPP_ID, KN_ID, "
                             u"DATE_R, SUODH_ID, PZ_ID, SID_ID) "
                             u"values ({h}, 2, 'Абаева', 'Айгуль', '900101400002', 1, 2, 1, '01.01.1990', 5, 1, 1)"_s}
        << QStringList{u"Список (ID, Кол-во) домашних хозяйств, где несколько глав домахозяйств: {h}, 2; "_s, {}}
        << QStringList{};
    QTest::newRow("farm with BIN and IIN")
        << 17 << QStringList{u"update KFH_CATAL set IIN = '800101300001'"_s}
        << QStringList{u"Список (ID) КФХ, где одно поле должно быть заполнено: или ИИН или БИН!: {f}; "_s, {}}
        << QStringList{};
    // A blank AR is only a warning, and its line pairs the household ID with the member's IIN.
    QTest::newRow("warning: no RKA code")
        << 17 << QStringList{u"update KPU_CATAL set AR = null"_s}
        << QStringList{} << QStringList{u"Список (ID, ИИН) домашних хозяйств, где не заполнен код РКА !; {h}, 900101300001; "_s, {}};
    // A pension as source of living raises both a mandatory finding and a warning whose heading
    // holds CR characters, kept unchanged in the list line.
    QTest::newRow("warning: pensioner at work, heading with carriage returns")
        << 17 << QStringList{u"update KPU_SRN set SID_ID = 5, DATE_R = '01.01.1970'"_s}
        << QStringList{u"Поле Источники средств к существованию должно быть 1 (ID, №): {h}, 1; "_s, {}}
        << QStringList{u"Список (ID, ИИН) домашних хозяйств, где Источник средств к существованию равно пенсия !: \r1) возраст должен быть от 40 до 105 лет; \r2) Положение в занятости = 8 (лицо не входящее в состав рабочей силы); {h}, 900101300001; "_s, {}};
}

void TestFlkRun::faultIsListedUnderItsHeading()
{
    QFETCH(int, periodIndex);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, mandatory);
    QFETCH(QStringList, warnings);
    for (const QString &sql : setup)
        run(m_tdb->db(), expand(sql));
    for (QString &line : mandatory)
        line = expand(line);
    for (QString &line : warnings)
        line = expand(line);
    // runOn closes the test connection, so all setup SQL has to run before it.
    const FlkLists lists = runOn(periodIndex);
    QCOMPARE(shown(lists.mandatory), shown(mandatory));
    QCOMPARE(shown(lists.warnings), shown(warnings));
}

void TestFlkRun::memberFieldsListEveryMember()
{
    // Member 1 loses KN_ID, and the added member has no POR_NOM and no birth date, so one finding
    // lists both: "ID-<h>пор.ном.1," and then "ID-<h>пор.ном.," with an empty number.
    run(m_tdb->db(), u"update KPU_SRN set KN_ID = null"_s);
    run(m_tdb->db(), u"insert into KPU_SRN (ID_KPU_CATAL, POR_NOM, FAM, IM, IIN, SROGD_ID, POL_SPP_ID, KN_ID, "
            u"DATE_R, SUODH_ID, PZ_ID, SID_ID) "
            u"values (?, null, 'Абаева', 'Айгуль', '900101400002', 2, 2, 1, null, 5, 1, 1)"_s, {m_household});
    // a member who has left is not asked for anything
    run(m_tdb->db(), u"insert into KPU_SRN (ID_KPU_CATAL, POR_NOM, IIN, SROGD_ID, POL_SPP_ID, KN_ID, "
            u"DATE_R, SUODH_ID, PZ_ID, SID_ID, DATE_OUT) "
            u"values (?, 3, '900101400003', 3, 2, 1, '01.01.1990', 5, 1, 1, '01.01.2020')"_s, {m_household});
    const FlkLists lists = runOn(17);
    const QString h = QString::number(m_household);
    // Only this finding and its empty line are compared; lines after them are not checked.
    QCOMPARE(lists.mandatory.mid(0, 2),
             (QStringList{u"Домохозяйство. Обязательные поля:ID-"_s + h + u"пор.ном.1,ID-"_s + h + u"пор.ном.,"_s, {}}));
}

void TestFlkRun::iinWithNonDigitIsListedBeforeForbiddenValues_data()
{
    QTest::addColumn<QString>("firstIin");
    QTest::addColumn<QString>("secondIin");
    QTest::addColumn<QStringList>("expected"); // after the heading; {h} the household

    // Rows with a non-digit: heading, the rows, an empty line, each on its own.
    QTest::newRow("letter O for a zero: forbidden values not searched")
        << u"9001013О0001"_s << u"000000000000"_s
        << QStringList{{}, u"{h}, 9001013О0001; "_s, {}};
    // Fullwidth digits count as digits, so no row is listed for a non-digit, and the second IIN is
    // not one of the forbidden values.
    QTest::newRow("fullwidth digits are digits")
        << u"９００１０１３００００１"_s << u"900101400002"_s << QStringList{};
    // Digits only: the forbidden values, as a usual finding.
    QTest::newRow("digits only: twelve zeros are forbidden")
        << u"900101300001"_s << u"000000000000"_s << QStringList{u"{h}, 000000000000; "_s, {}};
    QTest::newRow("digits only: the last forbidden value")
        << u"900101300001"_s << u"000000123456"_s << QStringList{u"{h}, 000000123456; "_s, {}};
}

void TestFlkRun::iinWithNonDigitIsListedBeforeForbiddenValues()
{
    QFETCH(QString, firstIin);
    QFETCH(QString, secondIin);
    QFETCH(QStringList, expected);
    // The first IIN goes to member 1, and the second comes with a new member 2.
    run(m_tdb->db(), u"update KPU_SRN set IIN = ?"_s, {firstIin});
    run(m_tdb->db(), u"insert into KPU_SRN (ID_KPU_CATAL, POR_NOM, FAM, IM, IIN, SROGD_ID, POL_SPP_ID, KN_ID, "
            u"DATE_R, SUODH_ID, PZ_ID, SID_ID) "
            u"values (?, 2, 'Абаева', 'Айгуль', ?, 2, 2, 1, '01.01.1990', 5, 1, 1)"_s, {m_household, secondIin});
    QStringList mandatory;
    if (!expected.isEmpty()) {
        mandatory = expected;
        // Check 28's heading is joined to the first expected element. For a non-digit that element
        // is empty, so the heading stands alone with rows below it; for digits only the heading
        // and "<h>, 000000000000; " share one line.
        mandatory[0] = FlkChecks::check(28).headingText() + expand(expected[0]);
        for (qsizetype i = 1; i < mandatory.size(); ++i)
            mandatory[i] = expand(mandatory[i]);
    }
    QCOMPARE(shown(runOn(17).mandatory), shown(mandatory));
}

void TestFlkRun::secondaryOkedTakesDigitsCommasAndBlanks_data()
{
    // A QVariant, so that NULL can be bound; listed tells whether the farm must appear.
    QTest::addColumn<QVariant>("oked");
    QTest::addColumn<bool>("listed");
    QTest::newRow("comma and blank") << QVariant(u"01111, 01112,01113"_s) << false;
    QTest::newRow("semicolon") << QVariant(u"01111; 01112"_s) << true;
    // Fullwidth digits pass like ASCII ones.
    QTest::newRow("fullwidth digits") << QVariant(u"０１１１１, 01112"_s) << false;
    QTest::newRow("letter") << QVariant(u"0111A"_s) << true;
    // A lone blank and NULL are not listed either.
    QTest::newRow("blank only") << QVariant(u" "_s) << false;
    QTest::newRow("NULL") << QVariant() << false;
}

void TestFlkRun::secondaryOkedTakesDigitsCommasAndBlanks()
{
    QFETCH(QVariant, oked);
    QFETCH(bool, listed);
    run(m_tdb->db(), u"update KFH_CATAL set SEC_OKED = ?"_s, {oked});
    // a deleted farm is not looked at
    run(m_tdb->db(), u"insert into KFH_CATAL (BIN, FIO, KATO_ID, IS_DELETED, SEC_OKED) "
                     u"values ('120340005679', 'Удалён', 1, 1, 'x;y')"_s);
    // The finding line holds the farm ID, the stored value unchanged and "; ", for example
    // "<farm>, 0111A; ".
    const QStringList expected = listed
        ? QStringList{u"Список (ID) КФХ, где некорректный вторичный ОКЭД! "_s,
                      QString::number(m_farm) + u", "_s + oked.toString() + u"; "_s, {}}
        : QStringList{};
    QCOMPARE(shown(runOn(17).mandatory), shown(expected));
}

void TestFlkRun::periodDateComesFromPeriodsOrTheFirstDay_data()
{
    QTest::addColumn<int>("periodIndex");
    QTest::addColumn<QString>("periodsRow"); // DATE_PERIOD of its row, "null", or empty: no row
    QTest::addColumn<QDate>("periodDate");   // the date the run must use
    QTest::addColumn<int>("daysEarlier");    // the head born this much before the limit
    QTest::addColumn<bool>("listed");

    // In these rows the dates without a PERIODS row follow year 2012 + index / 2, with July when
    // the index is odd: 19 gives 1 July 2021, 20 gives 1 January 2022 and 0 gives 1 January 2012.
    const QDate row(2021, 7, 15);
    // A row with a date other than the first of the month shows that the PERIODS value wins over
    // the computed day.
    QTest::newRow("row: born on the limit") << 19 << u"15.07.2021"_s << row << 0 << true;
    QTest::newRow("row: born a day before") << 19 << u"15.07.2021"_s << row << 1 << false;
    QTest::newRow("no row: July's first day") << 19 << QString() << QDate(2021, 7, 1) << 0 << true;
    QTest::newRow("no row: a day before July's") << 19 << QString() << QDate(2021, 7, 1) << 1 << false;
    QTest::newRow("no row: January's first day") << 20 << QString() << QDate(2022, 1, 1) << 0 << true;
    // A row whose DATE_PERIOD is NULL falls back to the computed first day.
    QTest::newRow("row without a date: first day") << 0 << u"null"_s << QDate(2012, 1, 1) << 0 << true;
}

void TestFlkRun::periodDateComesFromPeriodsOrTheFirstDay()
{
    QFETCH(int, periodIndex);
    QFETCH(QString, periodsRow);
    QFETCH(QDate, periodDate);
    QFETCH(int, daysEarlier);
    QFETCH(bool, listed);
    if (!periodsRow.isEmpty()) {
        run(m_tdb->db(), u"insert into PERIODS (ID, DATE_PERIOD) values (?, ?)"_s,
            {periodIndex, periodsRow == u"null" ? QVariant() : QVariant(QDate::fromString(periodsRow, u"dd.MM.yyyy"_s))});
    }
    // a minor as head: born on or after the day 16 x 365 days before the period date
    run(m_tdb->db(), u"update KPU_SRN set DATE_R = ?"_s, {periodDate.addDays(-16 * 365 - daysEarlier)});
    const QStringList expected = listed
        ? QStringList{u"Список (ID) домашних хозяйств, где несовершеннолетний член домашнего хозяйства не может быть главой домашнего хозяйства!: "_s
                          + QString::number(m_household) + u"; "_s, {}}
        : QStringList{};
    QList<int> ran;
    QCOMPARE(shown(runOn(periodIndex, &ran).mandatory), shown(expected));
    // Odd (July) periods run 90 checks and even (January) ones 87, as in the clean-books case.
    QCOMPARE(ran.size(), periodIndex % 2 ? 90 : 87);
}

void TestFlkRun::rejectedQueryEndsTheRunKeepingEarlierFindings()
{
    // A blank LS gives a finding from a check earlier than 9, which must survive the failure.
    run(m_tdb->db(), u"update KPU_CATAL set LS = null"_s);
    // the sum of check 9 leaves the 64-bit range of the server's arithmetic
    run(m_tdb->db(), u"insert into ZEM (ID_CATAL, VSEGO, POSTROYKI, KFH_SHU) "
                     u"values (?, 1, 900000000000000, 900000000000000)"_s, {m_household});
    QList<int> ran;
    // runOn is not used, because its lists are lost when runFlk throws; here lists outlives the
    // call, so the findings made before the failure can be checked.
    m_tdb->close();
    WorkContext context;
    context.PeriodIndex = 17;
    context.PeriodHalf = u"2"_s;
    TFDM fdm(context);
    fdm.connectDatabase(m_tdb->path());
    FlkLists lists;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, runFlk(fdm, context, lists, [&ran](int check) { ran << check; }));
    // Check 9 was reported before its query was rejected and is the last number recorded, so no
    // later check ran.
    QCOMPARE(ran.last(), 9);
    QCOMPARE(lists.mandatory,
             (QStringList{u"Обязательные поля в карточке домашнего хозяйства. (ID): "_s
                              + QString::number(m_household) + u"; "_s, {}}));
}

void TestFlkRun::everyCheckHasItsNumberAndQuery()
{
    int number = 0;
    // Checks must be numbered 1 to 90 without gaps, in order, and a query holds the period-date
    // mark exactly when the check's form is PeriodDate.
    for (const FlkCheck &check : FlkChecks::all()) {
        QCOMPARE(check.number, ++number);
        QVERIFY(!check.queryText().isEmpty());
        QCOMPARE(check.queryText().contains(QLatin1StringView(FlkChecks::PeriodDateMark)),
                 check.form == FlkCheck::Form::PeriodDate);
    }
    QCOMPARE(number, 90);
    // The forbidden-IIN query is compared as exact text, double blanks included; it searches only
    // cards whose is_deleted is NULL or 0.
    QCOMPARE(FlkChecks::forbiddenIinQuery(),
             u"SELECT DISTINCT s.ID_KPU_CATAL, s.IIN FROM KPU_SRN s JOIN KPU_CATAL c ON s.ID_KPU_CATAL = c.ID  "
             u"WHERE (s.IIN in('000000000000','000000000001','100000000000','111111111111','222222222222',"
             u"'123456789123','111222333444','333333333333','444444444444','555555555555','666666666666',"
             u"'777777777777','888888888888','999999999999','000011111111','000012312312','000033333333',"
             u"'000000222222','000006666666','000000123456') )  and (c.is_deleted is null or c.is_deleted = 0)"_s);
}

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    // A missing file reads as "(missing)", which no expected content equals, so a comparison fails
    // and shows that value.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

void TestFlkRun::commandWritesTheResultFile_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("periodIndex");
    QTest::addColumn<bool>("toFile");
    // The command exits with 0 when there is no mandatory finding, even if there are warnings, and
    // with 1 when there is one; period 21 has no PERIODS row.
    QTest::addColumn<int>("exitCode");
    QTest::newRow("clean, standard output") << QString() << 16 << false << 0;
    QTest::newRow("warning only, file") << u"update KPU_CATAL set AR = null"_s << 17 << true << 0;
    QTest::newRow("mandatory finding, standard output") << u"update KPU_CATAL set LS = null"_s << 17 << false << 1;
    QTest::newRow("mandatory finding, file; no PERIODS row") << u"update KPU_CATAL set LS = null"_s << 21 << true << 1;
}

void TestFlkRun::commandWritesTheResultFile()
{
    QFETCH(QString, setup);
    QFETCH(int, periodIndex);
    QFETCH(bool, toFile);
    QFETCH(int, exitCode);
    if (!setup.isEmpty())
        run(m_tdb->db(), setup);
    m_tdb->close(); // the command opens the file in a process of its own
    const QString out = m_tdb->exeDir() + u"flk.txt"_s;
    QStringList args{u"flk"_s, m_tdb->path(), u"--period"_s, QString::number(periodIndex)};
    if (toFile)
        args << u"--out"_s << out;
    const ProcessResult r = runAdmin(args);
    QVERIFY2(r.exitCode == exitCode, r.err.constData());
    // Even with exit code 1, nothing goes to standard error: a finding is not a failure.
    QCOMPARE(r.err, QByteArray());
    // The expected bytes come from running the same period in the test process through runOn and
    // FlkResultFile::bytes, so the command and the library must agree byte for byte.
    const QByteArray expected = FlkResultFile::bytes(runOn(periodIndex));
    QCOMPARE(toFile ? contentOf(out) : r.out, expected);
    // When the result goes to a file, standard output stays empty.
    if (toFile)
        QCOMPARE(r.out, QByteArray());
}

void TestFlkRun::commandFailureWritesNothing_data()
{
    QTest::addColumn<bool>("databaseThere");
    QTest::addColumn<QString>("message");
    QTest::newRow("no database") << false << u"ruvo-admin: there is no database at "_s;
    QTest::newRow("rejected query") << true << u"ruvo-admin: flk failed: "_s;
}

void TestFlkRun::commandFailureWritesNothing()
{
    QFETCH(bool, databaseThere);
    QFETCH(QString, message);
    // Dropping NAIM makes a check's query invalid, so with the database present the run fails
    // partway; without it the command fails before any check.
    run(m_tdb->db(), u"alter table KFH_SOSTAV drop NAIM"_s);
    m_tdb->close();
    const QString out = m_tdb->exeDir() + u"flk.txt"_s;
    // A file with known content is placed first; a failure must leave it unchanged, so the command
    // writes neither partial results nor an empty file.
    QFile earlier(out);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    const QString db = databaseThere ? m_tdb->path() : m_tdb->exeDir() + u"missing.fdb"_s;
    const ProcessResult r = runAdmin({u"flk"_s, db, u"--period"_s, u"17"_s, u"--out"_s, out});
    // Exit code 2 marks a failure, apart from 0 for a clean run and 1 for mandatory findings.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(QString::fromLocal8Bit(r.err).startsWith(message), r.err.constData());
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(contentOf(out), QByteArray("earlier"));
}

QTEST_MAIN(TestFlkRun)
#include "tst_flkrun.moc"
