/*
 * Tests the data module's lists, scripts and schema upgrade against a freshly built test database.
 * Each test gets a new `TestDatabase`, reads the okrug's KATO prefix from `KNIGA_PROPERTY` over
 * that database's own connection, closes it and lets a new `TFDM` connect to the same path. The
 * module shares `m_context` with the tests: tests set `SortOrder` on it before calling the module
 * and read `OkrugKatoPrefix` back after. Expected values are recomputed with direct SQL on the
 * module's own session, so the checks follow whatever rows the demo data holds.
 */
#include "app/services/WorkContext.h"
#include "books/SectionRegistry.h"
#include "db/ReferenceLists.h"
#include "db/TFDM.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QSqlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;
using TestSql::scalar;

namespace {

// Turns one field of every record into text, so membership checks compare strings; for example, an
// ID of 990001 becomes "990001".
QStringList columnOf(const Dataset &ds, const QString &field)
{
    QStringList values;
    for (int row = 0; row < ds.recordCount(); ++row)
        values << ds.valueAt(row, field).toString();
    return values;
}

} // namespace

// The data module's lists read as the forms need them, over the demo okrug.
class TestTFDM : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void referenceListsOfferWhatTheyShould_data();
    void referenceListsOfferWhatTheyShould();
    void validListsCompareWithOneMoment_data();
    void validListsCompareWithOneMoment();
    void codeAndNameListsShowTheCodeFirst();
    void householdListFollowsTheSortOrder_data();
    void householdListFollowsTheSortOrder();
    void settlementsOfAnEmptyPrefixAreNone();
    void scriptIsOneOperation();
    void everyListAndSectionOpens();
    void laterObjectsAreAddedOnce();

private:
    // `cleanup` resets this after `m_fdm`, so the module is destroyed before the database object.
    std::unique_ptr<TestDatabase> m_tdb;
    // Handed to each `TFDM`; tests write `SortOrder` here and read `OkrugKatoPrefix` after module
    // calls.
    WorkContext m_context;
    std::unique_ptr<TFDM> m_fdm;
    // The first six characters of the book's KATO, used as the okrug prefix for settlement lists.
    QString m_prefix;
};

void TestTFDM::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    QSqlQuery q(m_tdb->db());
    // The test stops here if the property table has no row to take the KATO from.
    QVERIFY(q.exec(u"select KATO from KNIGA_PROPERTY"_s) && q.next());
    m_prefix = q.value(0).toString().left(6);
    // The query is cleared before closing so no statement is left open on the connection being
    // closed.
    q.clear();
    m_tdb->close();
    // A fresh context, so a sort order or prefix left by an earlier test does not carry over.
    m_context = WorkContext{};
    m_fdm = std::make_unique<TFDM>(m_context);
    m_fdm->connectDatabase(m_tdb->path());
}

void TestTFDM::cleanup()
{
    m_fdm.reset();
    m_tdb.reset();
}

void TestTFDM::referenceListsOfferWhatTheyShould_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("hiddenFilter"); // rows of the book the list must leave out
    // Only the row with code 000 is expected to be missing from the nationality list.
    QTest::newRow("nationality without code 000") << u"KPU_SPR_KN"_s << u"CODE = '000'"_s;
    QTest::newRow("valid house types") << u"KPU_SPR_SPVOB"_s << u"DATE_END < current_timestamp"_s;
    QTest::newRow("valid house situations") << u"KPU_SPR_HS"_s << u"DATE_END < current_timestamp"_s;
    QTest::newRow("valid machinery") << u"SPR_TEHNIKA"_s << u"DATE_END < current_timestamp"_s;
    QTest::newRow("valid livestock buildings") << u"SPR_POSTR_ZHIV"_s << u"DATE_END < current_timestamp"_s;
    // The filter `1 = 0` matches no row, so the list must offer the whole table.
    QTest::newRow("every marital status") << u"KPU_SPR_SOSTBR"_s << u"1 = 0"_s;
}

void TestTFDM::referenceListsOfferWhatTheyShould()
{
    QFETCH(QString, table);
    QFETCH(QString, hiddenFilter);

    Dataset &list = m_fdm->reference(table);
    list.open();
    QSqlDatabase db = m_fdm->session().database();
    // Expected size is all rows minus the hidden ones: a table of 10 rows with 2 withdrawn must
    // list 8.
    const int all = scalar(db, u"select count(*) from "_s + table).toInt();
    const int hidden = scalar(db, u"select count(*) from %1 where %2"_s.arg(table, hiddenFilter)).toInt();
    QVERIFY(all > 0);
    QCOMPARE(list.recordCount(), all - hidden);
    if (table == u"KPU_SPR_KN"_s) {
        // Kazakh first, Russian second: the nationality list runs in its display order.
        QCOMPARE(list.valueAt(0, u"ID"_s).toInt(), 39365);
        QCOMPARE(list.valueAt(1, u"ID"_s).toInt(), 39361);
    }
}

void TestTFDM::validListsCompareWithOneMoment_data()
{
    QTest::addColumn<QString>("table");
    for (const ReferenceListInfo &list : ReferenceLists::all()) {
        // Only lists flagged as valid-only get a data row here.
        if (list.validOnly)
            QTest::newRow(qPrintable(list.table)) << list.table;
    }
}

// A list of valid rows reads the clock once per statement: separate 'now's
// may straddle a tick and then drop every open-ended row. Open-ended and
// current rows are offered, withdrawn and future ones are not.
void TestTFDM::validListsCompareWithOneMoment()
{
    QFETCH(QString, table);
    Dataset &list = m_fdm->reference(table);
    QVERIFY(!list.selectSql().contains(u"'now'"_s, Qt::CaseInsensitive));
    // Pins the exact number of clock comparisons in the statement, so adding or dropping a date
    // condition fails here.
    QCOMPARE(list.selectSql().count(u"current_timestamp"_s), 4);

    QSqlDatabase db = m_fdm->session().database();
    const QDateTime now = QDateTime::currentDateTime();
    // A null value of date-time type binds SQL null to a date column, which stands for an open
    // end.
    const QVariant open = QVariant(QMetaType::fromType<QDateTime>());
    const struct
    {
        int id;
        QVariant begin, end;
    } rows[] = {
        {990001, open, open},                            // open-ended
        {990002, now.addDays(-1), now.addDays(1)},       // current
        {990003, now.addDays(-10), now.addDays(-1)},     // withdrawn
        {990004, now.addDays(1), open},                  // not yet valid
        {990005, open, now.addDays(1)},                  // open start, ends later
    };
    for (const auto &r : rows) {
        // `CODE` is the ID modulo 100; for example, 990003 gets code "3".
        TestSql::run(db, u"insert into %1 (ID, CODE, NAME_RUS, NAME_KAZ, DATE_BEGIN, DATE_END) values (?, ?, ?, ?, ?, ?)"_s.arg(table),
                     {r.id, QString::number(r.id % 100), u"проверка"_s, u"тексеру"_s, r.begin, r.end});
    }
    // Reopened so the statement runs again and sees the inserted rows.
    list.close();
    list.open();
    QStringList offered;
    // Walks the inserted rows in their own order, so the result does not depend on the list's
    // sort.
    for (const auto &r : rows) {
        if (columnOf(list, u"ID"_s).contains(QString::number(r.id)))
            offered << QString::number(r.id);
    }
    // Row 990003 ended yesterday and 990004 starts tomorrow, so only these three remain.
    QCOMPARE(offered, (QStringList{u"990001"_s, u"990002"_s, u"990005"_s}));
}

void TestTFDM::codeAndNameListsShowTheCodeFirst()
{
    Dataset &sexes = m_fdm->reference(u"KPU_SPR_SPP"_s);
    sexes.open();
    QSqlQuery q(m_fdm->session().database());
    QVERIFY(q.exec(u"select CODE, NAME_RUS, NAME_KAZ from KPU_SPR_SPP where ID = 2"_s) && q.next());
    // `locate` makes ID 2 the current record, which `value()` then reads.
    QVERIFY(sexes.locate(u"ID"_s, 2));
    // The language switch is global and changes what the display column holds: code, a space, then
    // the Russian or Kazakh name.
    ReferenceLists::setKazakhNames(false);
    QCOMPARE(sexes.value(ReferenceLists::displayColumn()).toString(),
             q.value(0).toString() + u' ' + q.value(1).toString());
    ReferenceLists::setKazakhNames(true);
    QCOMPARE(sexes.value(ReferenceLists::displayColumn()).toString(),
             q.value(0).toString() + u' ' + q.value(2).toString());
    // Switched back because the setting outlives this test.
    ReferenceLists::setKazakhNames(false);
}

void TestTFDM::householdListFollowsTheSortOrder_data()
{
    QTest::addColumn<int>("sortOrder");
    QTest::newRow("by address") << 0;
    QTest::newRow("by account number") << 1;
}

void TestTFDM::householdListFollowsTheSortOrder()
{
    QFETCH(int, sortOrder);
    // Loads the okrug's settlements; the current record's ID then becomes the settlement under
    // test.
    m_fdm->RefreshKato(m_prefix);
    const int settlement = m_fdm->TKnigaKato.value(u"ID"_s).toInt();
    // Set before `ChangeKato`, because that call reloads the household list in this order.
    m_context.SortOrder = sortOrder;
    m_fdm->ChangeKato(settlement);

    const Dataset &list = m_fdm->TKPUCatal;
    QVERIFY(list.recordCount() > 1);
    QStringList keys;
    for (int row = 0; row < list.recordCount(); ++row) {
        QCOMPARE(list.valueAt(row, u"KATO_ID"_s).toInt(), settlement);
        // Order 1 is checked on the account number `LS`, order 0 on `STREET`.
        keys << (sortOrder == 1 ? list.valueAt(row, u"LS"_s).toString()
                                : list.valueAt(row, u"STREET"_s).toString());
    }
    QStringList sorted = keys;
    // A case-sensitive stable sort of the keys must leave them unchanged if the list was already
    // in order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    QCOMPARE(keys, sorted);

    // The farm list is loaded for the same settlement.
    for (int row = 0; row < m_fdm->TKFHCatal.recordCount(); ++row)
        QCOMPARE(m_fdm->TKFHCatal.valueAt(row, u"KATO_ID"_s).toInt(), settlement);
}

void TestTFDM::settlementsOfAnEmptyPrefixAreNone()
{
    // A non-empty prefix is recorded in the context and yields settlements.
    m_fdm->RefreshKato(m_prefix);
    QVERIFY(m_fdm->TKnigaKato.recordCount() > 0);
    QCOMPARE(m_context.OkrugKatoPrefix, m_prefix);
    // An empty prefix yields no settlements rather than all of them, and clears the context's
    // prefix.
    m_fdm->RefreshKato(QString());
    QCOMPARE(m_fdm->TKnigaKato.recordCount(), 0);
    QCOMPARE(m_context.OkrugKatoPrefix, QString());
}

void TestTFDM::scriptIsOneOperation()
{
    QSqlDatabase db = m_fdm->session().database();
    // The first statement is valid on its own; the second fails because its table does not exist.
    const QList<SqlStatement> failing = {
        {u"update KNIGA_PROPERTY set AKIM = ?"_s, {u"Новый аким"_s}},
        {u"update NO_SUCH_TABLE set X = 1"_s, {}},
    };
    QVERIFY_THROWS_EXCEPTION(DatabaseError, m_fdm->runScript(failing));
    // The failure rolls back the earlier update too, so no row carries the new name.
    QCOMPARE(scalar(db, u"select count(*) from KNIGA_PROPERTY where AKIM = 'Новый аким'"_s).toInt(), 0);

    // Run alone, the valid statement succeeds.
    m_fdm->runScript({failing.first()});
    // Committed: a second connection sees it.
    m_fdm->disconnectDatabase();
    m_fdm->connectDatabase(m_tdb->path());
    QCOMPARE(scalar(m_fdm->session().database(),
                    u"select count(*) from KNIGA_PROPERTY where AKIM = 'Новый аким'"_s).toInt(), 1);
}

void TestTFDM::everyListAndSectionOpens()
{
    m_fdm->openListsAndSections();
    for (const ReferenceListInfo &list : ReferenceLists::all()) {
        if (list.table == u"KFH_SPR_OKED"_s || list.table == u"KPU_SPR_SPP"_s)
            continue; // the start-up opens these two itself
        // `isActive` is true only for a dataset that opened.
        QVERIFY2(m_fdm->reference(list.table).isActive(), qPrintable(list.table));
    }
    // Every registered section's dataset must open as well.
    for (const SectionInfo &section : SectionRegistry::all())
        QVERIFY2(m_fdm->section(section.dataset).isActive(), qPrintable(section.dataset));
}

QTEST_GUILESS_MAIN(TestTFDM)
#include "tst_tfdm.moc"

// A database of the first schema gets the program's later objects at its
// first opening, with the rows they need, and the next opening adds nothing.
void TestTFDM::laterObjectsAreAddedOnce()
{
    // The fixture's module lets go of its database; this test works on a separate, older one.
    m_fdm->disconnectDatabase();
    TestDatabase older(u"older"_s);
    QVERIFY2(older.isOpen(), qPrintable(older.errorString()));
    // The older schema lacks `SRN_NAMES`, so the upgrade has something to add.
    QCOMPARE(scalar(older.db(), u"select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'SRN_NAMES'"_s).toInt(),
             0);
    // The lowest settlement ID gives the new card a valid `KATO_ID`.
    const QVariant settlement = scalar(older.db(), u"select min(ID) from KNIGA_KATO"_s);
    // The card's own statement commits when its query goes.
    const QVariant cardId = [&] {
        QSqlQuery card = TestSql::run(older.db(),
                                      u"insert into KPU_CATAL (LS, KATO_ID) values ('Т1', ?) returning ID"_s,
                                      {settlement});
        return card.next() ? card.value(0) : QVariant();
    }();
    // The repeated surname checks that the name table keeps one row per distinct value.
    for (const char *name : {"АБАЕВ", "АБАЕВ", "БЕКОВ"})
        TestSql::run(older.db(), u"insert into KPU_SRN (ID_KPU_CATAL, FAM, IM) values (?, ?, 'АЛИ')"_s,
                     {cardId, QString::fromUtf8(name)});
    older.close();

    // Both queries build "FIELD:NAME" strings in sorted order; `union` drops duplicates, so the
    // expected side holds each distinct non-null surname and first name once.
    const QString names = u"select FIELD || ':' || NAME from SRN_NAMES order by 1"_s;
    const QString distinctNames = u"select 'FAM:' || FAM from KPU_SRN where FAM is not null"
                                  " union select 'IM:' || IM from KPU_SRN where IM is not null order by 1"_s;
    // The first opening must create and fill the table; the second must leave it equal, which
    // shows nothing was added twice.
    for (int opening = 1; opening <= 2; ++opening) {
        // A new module each time, so each pass is a separate first-time connection to the file.
        TFDM fdm(m_context);
        fdm.connectDatabase(older.path());
        const QStringList listed = TestSql::column(fdm.session().database(), names);
        QCOMPARE(listed, TestSql::column(fdm.session().database(), distinctNames));
        // Guards against both lists being empty, which would also compare equal.
        QVERIFY(listed.contains(u"FAM:АБАЕВ"_s) && listed.contains(u"IM:АЛИ"_s));
        fdm.disconnectDatabase();
    }
}
