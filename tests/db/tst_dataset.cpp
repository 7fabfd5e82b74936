/*
 * Exercises Dataset and the DatasetSql helpers against a seeded test database. The tests cover
 * opening with named parameters, column description, navigation, and editing through a
 * StatementSet. They also cover the beforePost, afterDelete, afterScroll and onFieldChange hooks,
 * calculated fields, refresh, and how Dataset writes share transactions with an Operation. Before
 * each test, init() opens a fresh TestDatabase and DbSession on one connection name and seeds four
 * cards: A1, A2 and A3 on Kato, and B1 on OtherKato. The first card also gets a member, a land row
 * and a housing row, all committed in one Operation. cardList() builds the common card dataset.
 * errorOf() turns thrown errors into text so refusals compare as strings.
 */
#include "db/Dataset.h"
#include "db/DatasetSql.h"
#include "db/DbSession.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;
using TestSql::scalar;

namespace {

// Passed to both TestDatabase and DbSession in init(), so the session works on the connection the
// test database opened.
const QString ConnectionName = u"dataset"_s;
// The test's own settlements; nothing else in the template uses them.
constexpr int Kato = 777001;
// OtherKato holds only card B1, so a dataset filtered by Kato sees exactly A1, A2 and A3.
constexpr int OtherKato = 777002;

// Builds an expected decimal value in the form the dataset reports it. For example, dec("0.3", 1)
// is 0.3 carrying scale 1, which comparisons against scale-1 columns need. Callers pass only texts
// that parse at the given scale.
QVariant dec(const char *text, int scale)
{
    return QVariant::fromValue(*Decimal::parse(QString::fromLatin1(text), scale));
}

// The text of the exception `f` throws; empty when it throws none.
template<typename F>
QString errorOf(F f)
{
    // Abort is reported as the fixed word "Abort", so a refused post compares like any error
    // message. Exception types other than these two are not caught here and fail the test.
    try {
        f();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (const Abort &) {
        return u"Abort"_s;
    }
    // Reached only when f returns normally. The empty QString matches the empty expected error in
    // the data-driven tests.
    return {};
}

// The four statements are given in the order insert, modify, delete, then a one-row reread by :ID.
// The insert returns ID so the appended row learns its key. The reread picks up values the
// database filled, such as DATE_ACTUAL. Parameters prefixed OLD_ bind the row's values as they
// were before the edit.
const StatementSet CardStatements{
    u"insert into KPU_CATAL (LS, STREET, HOUSE, KATO_ID) values (:LS, :STREET, :HOUSE, :KATO_ID) returning ID"_s,
    // Both old values: a modify that bound the new LS instead would change nothing.
    u"update KPU_CATAL set LS = :LS, STREET = :STREET, HOUSE = :HOUSE, KATO_ID = :KATO_ID"
    " where ID = :OLD_ID and LS = :OLD_LS"_s,
    u"delete from KPU_CATAL where ID = :OLD_ID"_s,
    u"select ID, LS, STREET, HOUSE, KATO_ID, DATE_ACTUAL from KPU_CATAL where ID = :ID"_s,
};

// Ordering by LS makes positions predictable: A1, A2 and A3 are rows 0 to 2. IS_DELETED and
// DATE_DELETED are read but never written by CardStatements.
const QString CardSelect = u"select ID, LS, STREET, HOUSE, KATO_ID, IS_DELETED, DATE_DELETED, DATE_ACTUAL"
                           " from KPU_CATAL where KATO_ID = :KATO_ID order by LS"_s;

} // namespace

// Each private slot is one Qt Test case. A slot with a _data companion runs once per row of that
// table, and init() and cleanup() run around every run.
class TestDataset : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithItsParameter();
    void fieldTypesFollowTheColumns_data();
    void fieldTypesFollowTheColumns();
    void navigation_data();
    void navigation();
    void appendedCardGetsItsIdAndDatabaseFilledValues();
    void editedCardIsWrittenByItsOldValues();
    void abortInBeforePostKeepsTheInputAndWritesNothing();
    void refusedPostLeavesDataAndInput();
    void refusedRemoveKeepsTheRow();
    void failingAfterDeleteUndoesTheWholeDelete();
    void removeStaysAtThePosition();
    void cancelledAppendReturnsToThePreviousRow();
    void movingAwayPostsTypedInputAndDropsAnUntouchedRow();
    void readOnlyAndBrowsingRefuse_data();
    void readOnlyAndBrowsingRefuse();
    void setValueConverts_data();
    void setValueConverts();
    void afterScrollRunsOnMovesUnlessHeld();
    void fieldChangeKeepsTotalsLive();
    void calculatedField();
    void refreshReturnsToTheSameId();
    void operationSharesItsWritesWithDatasetsOpenedInIt();
    void afterScrollReadsInOneTransaction();
    void namedParameters_data();
    void namedParameters();
    void engineDescriptionAgreesWithTheDriver();
    void valuesTheColumnCannotHoldAreRefused_data();
    void valuesTheColumnCannotHoldAreRefused();
    void decimalsKeepEveryDigit_data();
    void decimalsKeepEveryDigit();

private:
    // Helper inserts go through the session's connection. That is how the seed rows in init() take
    // part in the Operation that op.commit() ends.
    QSqlDatabase db() const { return m_session->database(); }
    // Inserts a card with street 'S' and house 'H' and returns the ID the insert generated.
    int addCard(const QString &ls, int kato = Kato);
    // Returns a fresh card dataset that is not yet opened. It is parameterised with Kato and is
    // editable only when the statements are set.
    std::unique_ptr<Dataset> cardList(bool editable = true);

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<DbSession> m_session;
    // ID of card A1, the only card with member, land and housing rows. The child-table tests
    // filter by it.
    int m_cardWithMember = 0;
};

void TestDataset::init()
{
    m_tdb = std::make_unique<TestDatabase>(ConnectionName);
    // QVERIFY2 returns from init() on failure, so no session is made over a database that did not
    // open.
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_session = std::make_unique<DbSession>(ConnectionName);

    // All seed writes belong to this Operation. Without op.commit() it rolls back when destroyed,
    // as operationSharesItsWritesWithDatasetsOpenedInIt shows, and every test would start without
    // its rows.
    Operation op(*m_session);
    m_cardWithMember = addCard(u"A1"_s);
    addCard(u"A2"_s);
    addCard(u"A3"_s);
    addCard(u"B1"_s, OtherKato);
    // This member row makes A1 undeletable under the foreign key, which refusedRemoveKeepsTheRow
    // relies on.
    scalar(db(),
           u"insert into KPU_SRN (ID_KPU_CATAL, FAM, IM, OT) values (?, 'Иванов', 'Иван', 'Иванович') returning ID"_s,
           {m_cardWithMember});
    // VSEGO, VODO and PASHNYA are bound as doubles. fieldTypesFollowTheColumns expects them back
    // as decimals at their column scales: 1234567.8912 at 4, 0.3 at 1 and 0.0001 at 4. SADY is
    // left NULL.
    scalar(db(), u"insert into ZEM (ID_CATAL, VSEGO, VODO, PASHNYA) values (?, ?, ?, ?) returning ID"_s,
           {m_cardWithMember, 1234567.8912, 0.3, 0.0001});
    // A 16-digit BIGINT, 0.29 at scale 2 and a leap-day timestamp; KOL_KOMNAT is left NULL.
    scalar(db(), u"insert into KPU_RZHF (ID_KPU_CATAL, IKD, FULL_SQ, DATE_ENTER) values (?, ?, ?, ?) returning ID"_s,
           {m_cardWithMember, 1234567890123456LL, 0.29, QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15))});
    op.commit();
}

void TestDataset::cleanup()
{
    // The session goes first, so the connection it uses is still open while it is destroyed.
    m_session.reset();
    m_tdb.reset();
}

int TestDataset::addCard(const QString &ls, int kato)
{
    return scalar(db(), u"insert into KPU_CATAL (LS, STREET, HOUSE, KATO_ID) values (?, 'S', 'H', ?) returning ID"_s,
                  {ls, kato})
        .toInt();
}

std::unique_ptr<Dataset> TestDataset::cardList(bool editable)
{
    auto ds = std::make_unique<Dataset>(*m_session, u"cards"_s);
    ds->setSelectSql(CardSelect);
    ds->setParam(u"KATO_ID"_s, Kato);
    // Without statements the dataset is read-only. readOnlyAndBrowsingRefuse checks that
    // isReadOnly() equals !editable.
    if (editable)
        ds->setStatements(CardStatements);
    return ds;
}

// Checks open() with set, changed, NULL and missing parameters, and open() with a failing select.
void TestDataset::opensWithItsParameter()
{
    Dataset ds(*m_session, u"cards"_s);
    ds.setSelectSql(CardSelect);
    // One reset signal is expected per successful open.
    QSignalSpy resets(&ds, &Dataset::reset);

    ds.setParam(u"KATO_ID"_s, Kato);
    ds.open();
    QVERIFY(ds.isActive());
    QCOMPARE(ds.state(), DatasetState::Browse);
    QCOMPARE(ds.recordCount(), 3);
    QCOMPARE(ds.recNo(), 0);
    QCOMPARE(ds.value(u"LS"_s), QVariant(u"A1"_s));
    QCOMPARE(ds.valueAt(2, u"ls"_s), QVariant(u"A3"_s)); // names in any case
    QCOMPARE(resets.count(), 1);

    // The dataset is closed before the parameter changes; the reopen then sees only B1.
    ds.close();
    ds.setParam(u"KATO_ID"_s, OtherKato);
    ds.open();
    QCOMPARE(ds.recordCount(), 1);
    QCOMPARE(ds.value(u"LS"_s), QVariant(u"B1"_s));

    // Here open() is called on an already active dataset without close(), and it still reruns the
    // select with the new parameter.
    ds.setParam(u"KATO_ID"_s, QVariant()); // NULL matches nothing
    ds.open();
    QVERIFY(ds.isEmpty());
    // An empty result has no current row: recNo is -1 and any value is an invalid QVariant.
    QCOMPARE(ds.recNo(), -1);
    QVERIFY(!ds.value(u"LS"_s).isValid());

    // The select's KATO_ID parameter is never set, yet open() succeeds and returns no rows.
    Dataset unset(*m_session, u"unset"_s);
    unset.setSelectSql(CardSelect);
    unset.open();
    QVERIFY(unset.isActive());
    QVERIFY(unset.isEmpty());

    // Selecting an unknown column must throw DatabaseError carrying the database's native code,
    // and must leave the dataset inactive.
    Dataset broken(*m_session, u"broken"_s);
    broken.setSelectSql(u"select NO_SUCH_COLUMN from KPU_CATAL"_s);
    try {
        broken.open();
        QFAIL("a select of an unknown column opened");
    } catch (const DatabaseError &e) {
        QCOMPARE(e.nativeCode(), u"-206"_s);
    }
    QVERIFY(!broken.isActive());
}

// Each row names a seeded column and its expected meta type, scale, value and byte size.
// NUMERIC(18,x) and BIGINT take 8 bytes, INTEGER 4, SMALLINT 2, and DATE, TIMESTAMP and VARCHAR 0.
// A QVariant() value marks a column the seed left NULL.
void TestDataset::fieldTypesFollowTheColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QMetaType>("type");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("bytes");

    // All NUMERIC columns report Decimal regardless of scale; the scale column tells them apart.
    const QMetaType decimal = QMetaType::fromType<Decimal>();
    QTest::newRow("NUMERIC(18,4)") << u"ZEM"_s << u"VSEGO"_s << decimal << 4 << dec("1234567.8912", 4) << 8;
    QTest::newRow("NUMERIC(18,4) small") << u"ZEM"_s << u"PASHNYA"_s << decimal << 4 << dec("0.0001", 4) << 8;
    QTest::newRow("NUMERIC(18,1)") << u"ZEM"_s << u"VODO"_s << decimal << 1 << dec("0.3", 1) << 8;
    QTest::newRow("NUMERIC(18,4) NULL") << u"ZEM"_s << u"SADY"_s << decimal << 4 << QVariant() << 8;
    QTest::newRow("NUMERIC(18,2)") << u"KPU_RZHF"_s << u"FULL_SQ"_s << decimal << 2 << dec("0.29", 2) << 8;
    QTest::newRow("BIGINT") << u"KPU_RZHF"_s << u"IKD"_s << QMetaType::fromType<qlonglong>() << 0
                            << QVariant(1234567890123456LL) << 8;
    QTest::newRow("TIMESTAMP") << u"KPU_RZHF"_s << u"DATE_ENTER"_s << QMetaType::fromType<QDateTime>() << 0
                               << QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15))) << 0;
    // INTEGER and SMALLINT both map to int and are distinguished only by bytes.
    QTest::newRow("INTEGER") << u"KPU_RZHF"_s << u"KOL_KOMNAT"_s << QMetaType::fromType<int>() << 0 << QVariant() << 4;
    QTest::newRow("SMALLINT") << u"KPU_CATAL"_s << u"IS_DELETED"_s << QMetaType::fromType<int>() << 0 << QVariant() << 2;
    QTest::newRow("DATE") << u"KPU_CATAL"_s << u"DATE_DELETED"_s << QMetaType::fromType<QDate>() << 0 << QVariant() << 0;
    QTest::newRow("VARCHAR") << u"KPU_CATAL"_s << u"LS"_s << QMetaType::fromType<QString>() << 0
                             << QVariant(u"A1"_s) << 0;
}

void TestDataset::fieldTypesFollowTheColumns()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(QMetaType, type);
    QFETCH(int, scale);
    QFETCH(QVariant, value);
    QFETCH(int, bytes);

    // Picks the column that links the table to a card. ZEM uses ID_CATAL, KPU_CATAL its own ID,
    // and any other table ID_KPU_CATAL; for example, KPU_RZHF is filtered by ID_KPU_CATAL = :CARD.
    const QString link = table == u"ZEM"_s ? u"ID_CATAL"_s : table == u"KPU_CATAL"_s ? u"ID"_s : u"ID_KPU_CATAL"_s;
    Dataset ds(*m_session, table);
    // select * makes the dataset describe every column of the table, not just the one under test.
    ds.setSelectSql(u"select * from %1 where %2 = :CARD"_s.arg(table, link));
    ds.setParam(u"CARD"_s, m_cardWithMember);
    ds.open();
    QCOMPARE(ds.recordCount(), 1);

    const FieldInfo info = ds.field(field);
    QCOMPARE(info.name, field);
    QCOMPARE(info.type, type);
    QCOMPARE(info.scale, scale);
    QCOMPARE(info.bytes, bytes);
    QVERIFY(!info.calculated);
    QCOMPARE(ds.value(field), value);
    // The type is compared only for non-null values, because an invalid QVariant carries no meta
    // type.
    if (value.isValid())
        QCOMPARE(ds.value(field).metaType(), type);
    // The scale lives in the value itself too. For example, VODO reads back as 0.3 with scale 1,
    // not as 0.3000.
    if (type == QMetaType::fromType<Decimal>() && value.isValid())
        QCOMPARE(ds.value(field).value<Decimal>().scale(), scale);
    // The length is checked only for LS, whose column holds 25 characters.
    if (field == u"LS"_s)
        QCOMPARE(info.length, 25);
}

// rows limits the select, and moves is a space-separated script of calls. The expectations show
// that last() sets eof while two next() calls onto the same last row do not. They also show that
// moveTo clamps without eof, and that an empty set reports recNo -1 with both bof and eof.
void TestDataset::navigation_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("recNo");
    QTest::addColumn<bool>("bof");
    QTest::addColumn<bool>("eof");

    QTest::newRow("opened") << 3 << u""_s << 0 << true << false;
    QTest::newRow("next") << 3 << u"next"_s << 1 << false << false;
    QTest::newRow("next onto the last row") << 3 << u"next next"_s << 2 << false << false;
    QTest::newRow("next past the last row") << 3 << u"next next next"_s << 2 << false << true;
    QTest::newRow("last") << 3 << u"last"_s << 2 << false << true;
    QTest::newRow("last prior") << 3 << u"last prior"_s << 1 << false << false;
    QTest::newRow("prior before the first row") << 3 << u"next prior prior"_s << 0 << true << false;
    QTest::newRow("first after last") << 3 << u"last first"_s << 0 << true << false;
    QTest::newRow("moveTo") << 3 << u"moveTo2"_s << 2 << false << false;
    // moveTo(9) on three rows stops on row 2 and leaves eof false.
    QTest::newRow("moveTo beyond the end") << 3 << u"moveTo9"_s << 2 << false << false;
    QTest::newRow("one row opened") << 1 << u""_s << 0 << true << false;
    // With one row, next() cannot move: recNo stays 0 and only eof turns true.
    QTest::newRow("one row next") << 1 << u"next"_s << 0 << false << true;
    QTest::newRow("one row prior") << 1 << u"prior"_s << 0 << true << false;
    // With no rows, every move leaves recNo at -1 and both flags set.
    QTest::newRow("empty opened") << 0 << u""_s << -1 << true << true;
    QTest::newRow("empty next") << 0 << u"next"_s << -1 << true << true;
    QTest::newRow("empty last") << 0 << u"last"_s << -1 << true << true;
}

void TestDataset::navigation()
{
    QFETCH(int, rows);
    QFETCH(QString, moves);
    QFETCH(int, recNo);
    QFETCH(bool, bof);
    QFETCH(bool, eof);

    Dataset ds(*m_session, u"cards"_s);
    // first (:N) limits the result to N rows, so N = 1 yields only A1 and N = 0 yields nothing.
    ds.setSelectSql(u"select first (:N) LS from KPU_CATAL where KATO_ID = :KATO_ID order by LS"_s);
    ds.setParam(u"N"_s, rows);
    ds.setParam(u"KATO_ID"_s, Kato);
    ds.open();
    QCOMPARE(ds.recordCount(), rows);
    // Qt::SkipEmptyParts makes an empty script run no move at all.
    for (const QString &move : moves.split(u' ', Qt::SkipEmptyParts)) {
        if (move == u"next")
            ds.next();
        else if (move == u"prior")
            ds.prior();
        else if (move == u"first")
            ds.first();
        else if (move == u"last")
            ds.last();
        else if (move.startsWith(u"moveTo"))
            ds.moveTo(move.mid(6).toInt());
    }
    QCOMPARE(ds.recNo(), recNo);
    QCOMPARE(ds.bof(), bof);
    QCOMPARE(ds.eof(), eof);

    // The usual loop visits every row once.
    QStringList seen;
    // eof turns true only after next() steps off the last row, so the last row is still visited.
    // With three rows the loop reads A1, A2 and A3. With none, first() leaves eof set and the body
    // never runs.
    for (ds.first(); !ds.eof(); ds.next())
        seen << ds.value(u"LS"_s).toString();
    // The expected list is cut to the row count, for example to {A1} when rows is 1.
    QCOMPARE(seen, (QStringList{u"A1"_s, u"A2"_s, u"A3"_s}.mid(0, rows)));
}

// The appended row goes to the end (index 3 of 4) in Insert state, with every field NULL and no
// old values. Posting it must fill in the generated ID and the database-filled DATE_ACTUAL.
void TestDataset::appendedCardGetsItsIdAndDatabaseFilledValues()
{
    auto ds = cardList();
    ds->open();
    QSignalSpy inserted(ds.get(), &Dataset::rowInserted);
    QSignalSpy current(ds.get(), &Dataset::currentRowChanged);

    ds->append();
    QCOMPARE(ds->state(), DatasetState::Insert);
    QCOMPARE(ds->recordCount(), 4);
    QCOMPARE(ds->recNo(), 3);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(current.last().first().toInt(), 3);
    for (const FieldInfo &f : ds->fields())
        QVERIFY2(ds->isNull(f.name), qPrintable(f.name));
    QVERIFY(!ds->oldValue(u"LS"_s).isValid());

    ds->setValue(u"LS"_s, u"A4"_s);
    ds->setValue(u"STREET"_s, u"Абая"_s);
    ds->setValue(u"KATO_ID"_s, Kato);
    // No Operation is open around this post, and none may be left open after it.
    ds->post();

    QCOMPARE(ds->state(), DatasetState::Browse);
    QVERIFY(!m_session->inOperation());
    // The ID comes from the insert's returning clause.
    const QVariant id = ds->value(u"ID"_s);
    QVERIFY(id.toInt() > 0);
    // DATE_ACTUAL was never set on the row, so its timestamp can only come from the reread after
    // the insert.
    QCOMPARE(ds->value(u"DATE_ACTUAL"_s).metaType(), QMetaType::fromType<QDateTime>()); // by the trigger
    // After a successful post, the old values equal the posted ones.
    QCOMPARE(ds->oldValue(u"LS"_s), QVariant(u"A4"_s));
    QCOMPARE(scalar(db(), u"select STREET from KPU_CATAL where ID = ? and LS = 'A4'"_s, {id}), QVariant(u"Абая"_s));
}

// The modify statement matches the row by its old ID and old LS. The row must therefore be written
// while its new LS differs from the stored one.
void TestDataset::editedCardIsWrittenByItsOldValues()
{
    auto ds = cardList();
    ds->open();
    ds->moveTo(1);
    const QVariant id = ds->value(u"ID"_s);
    QSignalSpy states(ds.get(), &Dataset::stateChanged);

    ds->edit();
    QCOMPARE(ds->state(), DatasetState::Edit);
    ds->setValue(u"LS"_s, u"B2"_s);
    // During the edit, oldValue keeps A2, which is what :OLD_LS binds when the row is written.
    QCOMPARE(ds->oldValue(u"LS"_s), QVariant(u"A2"_s));
    QCOMPARE(ds->value(u"LS"_s), QVariant(u"B2"_s));
    ds->post();

    QCOMPARE(ds->state(), DatasetState::Browse);
    // Two state changes are expected: Browse to Edit, then Edit back to Browse.
    QCOMPARE(states.count(), 2);
    QCOMPARE(ds->recNo(), 1); // a post does not move
    QCOMPARE(ds->oldValue(u"LS"_s), QVariant(u"B2"_s));
    QCOMPARE(scalar(db(), u"select LS from KPU_CATAL where ID = ?"_s, {id}), QVariant(u"B2"_s));
    // The neighbouring cards keep their values; only the edited row changed.
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where LS in ('A1', 'A3')"_s).toInt(), 2);
}

// beforePost runs inside the post's transaction. An Abort from it rolls back the hook's own update
// along with the insert, and leaves the appended row in Insert state for correction.
void TestDataset::abortInBeforePostKeepsTheInputAndWritesNothing()
{
    auto ds = cardList();
    int calls = 0;
    ds->beforePost = [&](Dataset &d) {
        ++calls;
        // Work done before the refusal goes with it.
        QSqlQuery q(m_session->database());
        q.exec(u"update KPU_CATAL set STREET = 'changed by the rule'"_s);
        // The first post has HOUSE NULL and is refused. After HOUSE is set below, the same hook
        // lets the row through.
        if (d.isNull(u"HOUSE"_s))
            throw Abort();
    };
    ds->open();

    ds->append();
    ds->setValue(u"LS"_s, u"A9"_s);
    ds->setValue(u"KATO_ID"_s, Kato);
    QCOMPARE(errorOf([&] { ds->post(); }), u"Abort"_s);
    QCOMPARE(calls, 1);
    // A refused post keeps the Insert state, the typed LS and the appended row, so the count stays
    // 4.
    QCOMPARE(ds->state(), DatasetState::Insert);
    QCOMPARE(ds->value(u"LS"_s), QVariant(u"A9"_s));
    QCOMPARE(ds->recordCount(), 4);
    QVERIFY(!m_session->inOperation());
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where LS = 'A9'"_s).toInt(), 0);
    // The hook's blanket update of STREET did not survive the refusal.
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where STREET = 'changed by the rule'"_s).toInt(), 0);

    // Mended, the same row posts.
    ds->setValue(u"HOUSE"_s, u"5"_s);
    ds->post();
    QCOMPARE(ds->state(), DatasetState::Browse);
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where LS = 'A9'"_s).toInt(), 1);
}

// Checks that a post refused by a foreign key keeps the typed input in Edit state, leaves the
// database unchanged, and lets cancel() restore the values read.
void TestDataset::refusedPostLeavesDataAndInput()
{
    Dataset members(*m_session, u"members"_s);
    members.setSelectSql(u"select ID, ID_KPU_CATAL, FAM from KPU_SRN where ID_KPU_CATAL = :CARD"_s);
    members.setParam(u"CARD"_s, m_cardWithMember);
    // No reread statement is given, so this set only inserts, modifies and deletes.
    members.setStatements(StatementSet{
        u"insert into KPU_SRN (ID_KPU_CATAL, FAM) values (:ID_KPU_CATAL, :FAM) returning ID"_s,
        u"update KPU_SRN set ID_KPU_CATAL = :ID_KPU_CATAL, FAM = :FAM where ID = :OLD_ID"_s,
        u"delete from KPU_SRN where ID = :OLD_ID"_s,
        {},
    });
    members.open();
    QCOMPARE(members.recordCount(), 1);

    members.edit();
    members.setValue(u"FAM"_s, u"Петров"_s);
    // -1 matches no card. setValue accepts it; only the write fails.
    members.setValue(u"ID_KPU_CATAL"_s, -1); // no such card
    try {
        members.post();
        QFAIL("a member of a missing card was written");
    } catch (const DatabaseError &e) {
        QVERIFY2(e.text().contains(u"violation of FOR"_s), qPrintable(e.text()));
        QCOMPARE(e.nativeCode(), u"-530"_s);
    }
    QCOMPARE(members.state(), DatasetState::Edit);
    QCOMPARE(members.value(u"FAM"_s), QVariant(u"Петров"_s));
    QCOMPARE(members.value(u"ID_KPU_CATAL"_s), QVariant(-1));
    QVERIFY(!m_session->inOperation());
    QCOMPARE(scalar(db(), u"select FAM from KPU_SRN where ID_KPU_CATAL = ?"_s, {m_cardWithMember}),
             QVariant(u"Иванов"_s));

    // cancel() returns the row to the values it had when read, discarding both typed values.
    members.cancel();
    QCOMPARE(members.state(), DatasetState::Browse);
    QCOMPARE(members.value(u"FAM"_s), QVariant(u"Иванов"_s));
}

void TestDataset::refusedRemoveKeepsTheRow()
{
    auto ds = cardList();
    ds->open();
    // locate moves to A1, the card that still has a member.
    QVERIFY(ds->locate(u"ID"_s, m_cardWithMember));
    const int row = ds->recNo();
    try {
        ds->remove(); // the card still has a member
        QFAIL("a card with members was deleted");
    } catch (const DatabaseError &e) {
        QVERIFY2(e.text().contains(u"violation of FOR"_s), qPrintable(e.text()));
        QCOMPARE(e.nativeCode(), u"-530"_s);
    }
    // The refused delete leaves the row in place, at the same position and with the same ID.
    QCOMPARE(ds->recordCount(), 3);
    QCOMPARE(ds->recNo(), row);
    QCOMPARE(ds->value(u"ID"_s), QVariant(m_cardWithMember));
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where ID = ?"_s, {m_cardWithMember}).toInt(), 1);
}

// A throw from afterDelete must undo both the card's delete and the hook's delete of every member
// row. The row must then reappear at its old position.
void TestDataset::failingAfterDeleteUndoesTheWholeDelete()
{
    auto ds = cardList();
    ds->afterDelete = [&](Dataset &) {
        QSqlQuery q(m_session->database());
        q.exec(u"delete from KPU_SRN"_s);
        throw std::runtime_error("the follow-up failed");
    };
    ds->open();
    // Row 2 is A3, which has no member, so its own delete succeeds and only the hook fails.
    ds->moveTo(2);
    const QVariant id = ds->value(u"ID"_s);
    const int members = scalar(db(), u"select count(*) from KPU_SRN"_s).toInt();
    QCOMPARE(errorOf([&] { ds->remove(); }), u"the follow-up failed"_s);

    QCOMPARE(ds->recordCount(), 3);
    QCOMPARE(ds->recNo(), 2);
    QCOMPARE(ds->value(u"ID"_s), id);
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where ID = ?"_s, {id}).toInt(), 1);
    QCOMPARE(scalar(db(), u"select count(*) from KPU_SRN"_s).toInt(), members);
}

// After a delete, the following row moves into the current position. When the last row goes, the
// new last row becomes current.
void TestDataset::removeStaysAtThePosition()
{
    auto ds = cardList();
    int afterDeletes = 0;
    ds->afterDelete = [&](Dataset &d) {
        ++afterDeletes;
        // afterDelete sees the row count already lowered: 2 after the first delete and 1 after the
        // second.
        QCOMPARE(d.recordCount(), afterDeletes == 1 ? 2 : 1);
    };
    ds->open();
    QSignalSpy removed(ds.get(), &Dataset::rowRemoved);

    ds->moveTo(1); // A2
    ds->remove();
    QCOMPARE(removed.count(), 1);
    // rowRemoved reports the index the row had, here 1 for A2; A3 then moves into row 1.
    QCOMPARE(removed.first().first().toInt(), 1);
    QCOMPARE(ds->recNo(), 1);
    QCOMPARE(ds->value(u"LS"_s), QVariant(u"A3"_s));

    ds->remove(); // the last row: the new last one becomes current
    QCOMPARE(ds->recNo(), 0);
    QCOMPARE(ds->value(u"LS"_s), QVariant(u"A1"_s));
    QCOMPARE(afterDeletes, 2);
    // Only A1 remains for Kato in the database.
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where KATO_ID = ?"_s, {Kato}).toInt(), 1);
}

// Cancelling an append removes the new row (index 3) even though LS was typed, and returns to the
// row current before append().
void TestDataset::cancelledAppendReturnsToThePreviousRow()
{
    auto ds = cardList();
    ds->open();
    ds->moveTo(1);
    ds->append();
    ds->setValue(u"LS"_s, u"X"_s);
    QSignalSpy removed(ds.get(), &Dataset::rowRemoved);
    ds->cancel();
    QCOMPARE(ds->state(), DatasetState::Browse);
    QCOMPARE(ds->recordCount(), 3);
    QCOMPARE(ds->recNo(), 1);
    QCOMPARE(removed.count(), 1);
    // The reported index is that of the appended row, not of the row returned to.
    QCOMPARE(removed.first().first().toInt(), 3);
}

// Moving away while editing posts the typed value first. Moving away from an appended row with
// nothing set drops the row instead of writing it.
void TestDataset::movingAwayPostsTypedInputAndDropsAnUntouchedRow()
{
    auto ds = cardList();
    ds->open();
    ds->edit();
    ds->setValue(u"HOUSE"_s, u"12"_s);
    ds->next(); // posts
    QCOMPARE(ds->state(), DatasetState::Browse);
    QCOMPARE(ds->recNo(), 1);
    QCOMPARE(scalar(db(), u"select HOUSE from KPU_CATAL where LS = 'A1'"_s), QVariant(u"12"_s));

    ds->append();
    ds->first(); // nothing was set: the new row goes
    QCOMPARE(ds->state(), DatasetState::Browse);
    QCOMPARE(ds->recordCount(), 3);
    QCOMPARE(ds->recNo(), 0);

    // A refused post stops the move.
    ds->beforePost = [](Dataset &) { throw Abort(); };
    ds->edit();
    ds->setValue(u"HOUSE"_s, u"13"_s);
    QCOMPARE(errorOf([&] { ds->last(); }), u"Abort"_s);
    QCOMPARE(ds->recNo(), 0);
    QCOMPARE(ds->state(), DatasetState::Edit);
}

void TestDataset::readOnlyAndBrowsingRefuse_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");

    // Edit, append and remove on a read-only dataset each throw their own message. setValue and
    // post while browsing throw the same shared one.
    QTest::newRow("edit read-only") << false << u"edit"_s << u"Cannot modify a read-only dataset"_s;
    QTest::newRow("append read-only") << false << u"append"_s << u"Cannot modify a read-only dataset"_s;
    QTest::newRow("remove read-only") << false << u"remove"_s << u"Cannot delete from a read-only dataset"_s;
    QTest::newRow("setValue browsing") << true << u"setValue"_s << u"Dataset not in edit or insert mode"_s;
    QTest::newRow("post browsing") << true << u"post"_s << u"Dataset not in edit or insert mode"_s;
}

// Whatever the refusal, the dataset must stay browsing with three rows and the first row's LS
// unchanged.
void TestDataset::readOnlyAndBrowsingRefuse()
{
    QFETCH(bool, editable);
    QFETCH(QString, action);
    QFETCH(QString, message);

    auto ds = cardList(editable);
    ds->open();
    QCOMPARE(ds->isReadOnly(), !editable);
    const QString error = errorOf([&] {
        if (action == u"edit")
            ds->edit();
        else if (action == u"append")
            ds->append();
        else if (action == u"remove")
            ds->remove();
        else if (action == u"setValue")
            ds->setValue(u"LS"_s, u"Z"_s);
        else if (action == u"post")
            ds->post();
    });
    QCOMPARE(error, message);
    QCOMPARE(ds->state(), DatasetState::Browse);
    QCOMPARE(ds->recordCount(), 3);
    QCOMPARE(ds->value(u"LS"_s), QVariant(u"A1"_s));
}

// Each row gives a ZEM field, an input, the expected stored value and the expected error text. For
// example, "12,5" is read with the comma as decimal point and widened to scale 4 as 12.5000. The
// double 0.25 and the decimal 1.25 round to VODO's single place as 0.3 and 1.3, but the text
// "1.25" is refused for having too many places.
void TestDataset::setValueConverts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("error");

    QTest::newRow("decimal text with comma") << u"VSEGO"_s << QVariant(u"12,5"_s) << dec("12.5000", 4) << QString();
    QTest::newRow("decimal text with point") << u"VODO"_s << QVariant(u"-0.5"_s) << dec("-0.5", 1) << QString();
    QTest::newRow("decimal from int") << u"VSEGO"_s << QVariant(7) << dec("7.0000", 4) << QString();
    QTest::newRow("decimal from double") << u"VODO"_s << QVariant(0.25) << dec("0.3", 1) << QString();
    QTest::newRow("decimal of another scale") << u"VODO"_s << dec("1.25", 2) << dec("1.3", 1) << QString();
    QTest::newRow("decimal empty text") << u"VSEGO"_s << QVariant(u""_s) << QVariant() << QString();
    QTest::newRow("decimal letters") << u"VSEGO"_s << QVariant(u"abc"_s) << QVariant()
                                     << u"'abc' is not a valid floating point value"_s;
    QTest::newRow("decimal too many places") << u"VODO"_s << QVariant(u"1.25"_s) << QVariant()
                                             << u"'1.25' is not a valid floating point value"_s;
    // Integer text is trimmed, so " 42 " stores 42. A whole decimal such as 3.00 converts to 3,
    // while "1,5" is refused.
    QTest::newRow("integer text") << u"UNITS_ID"_s << QVariant(u" 42 "_s) << QVariant(42) << QString();
    QTest::newRow("integer from whole decimal") << u"UNITS_ID"_s << dec("3.00", 2) << QVariant(3) << QString();
    QTest::newRow("integer letters") << u"UNITS_ID"_s << QVariant(u"abc"_s) << QVariant()
                                     << u"'abc' is not a valid integer value"_s;
    QTest::newRow("integer fraction") << u"UNITS_ID"_s << QVariant(u"1,5"_s) << QVariant()
                                      << u"'1,5' is not a valid integer value"_s;
    // Dates are typed as day.month.year, so "01.02.2020" is 1 February 2020. The blank mask stores
    // NULL.
    QTest::newRow("date text") << u"ACTUAL_DATE"_s << QVariant(u"01.02.2020"_s) << QVariant(QDate(2020, 2, 1))
                               << QString();
    QTest::newRow("date empty mask") << u"ACTUAL_DATE"_s << QVariant(u"  .  .    "_s) << QVariant() << QString();
    QTest::newRow("date impossible") << u"ACTUAL_DATE"_s << QVariant(u"31.02.2020"_s) << QVariant()
                                     << u"'31.02.2020' is not a valid date"_s;
    QTest::newRow("NULL") << u"VSEGO"_s << QVariant() << QVariant() << QString();
}

void TestDataset::setValueConverts()
{
    QFETCH(QString, field);
    QFETCH(QVariant, input);
    QFETCH(QVariant, stored);
    QFETCH(QString, error);

    Dataset ds(*m_session, u"land"_s);
    ds.setSelectSql(u"select * from ZEM where ID_CATAL = :CARD"_s);
    ds.setParam(u"CARD"_s, m_cardWithMember);
    // These placeholders only make the dataset editable.
    ds.setStatements(StatementSet{u"-"_s, u"-"_s, u"-"_s, {}}); // never run here
    ds.open();
    ds.edit();
    // Captured before the attempt, because a refused conversion must leave the field as it was.
    const QVariant before = ds.value(field);
    QCOMPARE(errorOf([&] { ds.setValue(field, input); }), error);
    QCOMPARE(ds.value(field), error.isEmpty() ? stored : before);
    if (stored.isValid())
        QCOMPARE(ds.value(field).metaType(), stored.metaType());
}

// afterScroll runs after open and after each move. While any AfterScrollHold lives, none of next,
// first, locate or refresh triggers it, and ending the holds does not replay it; runAfterScroll()
// must be called to fire it for the current row.
void TestDataset::afterScrollRunsOnMovesUnlessHeld()
{
    auto ds = cardList();
    QStringList seen;
    ds->afterScroll = [&](Dataset &d) { seen << d.value(u"LS"_s).toString(); };
    ds->open();
    QCOMPARE(seen, QStringList{u"A1"_s});
    ds->next();
    QCOMPARE(seen, (QStringList{u"A1"_s, u"A2"_s}));
    {
        Dataset::AfterScrollHold hold(*ds);
        // Holds nest: the hook stays off until both holds are destroyed.
        Dataset::AfterScrollHold nested(*ds);
        ds->next();
        ds->first();
        QVERIFY(ds->locate(u"LS"_s, u"A3"_s));
        ds->refresh();
    }
    // The held moves added nothing, and destroying the holds added nothing either.
    QCOMPARE(seen.size(), 2);
    ds->runAfterScroll();
    // The explicit call runs once, for A3, where the held locate and refresh left the dataset.
    QCOMPARE(seen, (QStringList{u"A1"_s, u"A2"_s, u"A3"_s}));

    // A post does not scroll; a locate that finds nothing does not either.
    ds->edit();
    ds->setValue(u"HOUSE"_s, u"7"_s);
    ds->post();
    QVERIFY(!ds->locate(u"LS"_s, u"none"_s));
    QCOMPARE(seen.size(), 3);
    // The failed locate keeps row 2 as the current row.
    QCOMPARE(ds->recNo(), 2);
}

void TestDataset::fieldChangeKeepsTotalsLive()
{
    Dataset land(*m_session, u"land"_s);
    land.setSelectSql(u"select * from ZEM where ID_CATAL = :CARD"_s);
    land.setParam(u"CARD"_s, m_cardWithMember);
    // Only modify and reread are set. The reread makes the values after post() the ones the
    // database holds.
    land.setStatements(StatementSet{
        {},
        u"update ZEM set PASHNYA = :PASHNYA, SADY = :SADY, KFH_SHU = :KFH_SHU, VSEGO = :VSEGO where ID = :OLD_ID"_s,
        {},
        u"select * from ZEM where ID = :ID"_s,
    });
    QStringList changes;
    // Reads a field as a Decimal and treats NULL as a default Decimal, so a NULL SADY adds nothing
    // to the sum.
    auto amount = [](Dataset &d, const char *f) {
        const QVariant v = d.value(QString::fromLatin1(f));
        return v.isValid() ? v.value<Decimal>() : Decimal();
    };
    // The handler runs after the new value is stored and may call setValue itself, which cascades.
    // For example, PASHNYA 0.1 sets KFH_SHU, and KFH_SHU then sets VSEGO.
    land.onFieldChange = [&](Dataset &d, const QString &field) {
        changes << field;
        if (field == u"PASHNYA" || field == u"SADY")
            d.setValue(u"KFH_SHU"_s, QVariant::fromValue(amount(d, "PASHNYA") + amount(d, "SADY")));
        else if (field == u"KFH_SHU")
            d.setValue(u"VSEGO"_s, QVariant::fromValue(amount(d, "KFH_SHU")));
    };
    land.open();
    land.edit();
    land.setValue(u"PASHNYA"_s, u"0,1"_s);
    land.setValue(u"SADY"_s, u"0.2"_s);
    // Setting SADY to 0.2 makes KFH_SHU 0.1 + 0.2 = 0.3 at scale 4. VSEGO copies KFH_SHU.
    QCOMPARE(land.value(u"KFH_SHU"_s), dec("0.3", 4));
    QCOMPARE(land.value(u"VSEGO"_s), dec("0.3", 4));
    land.setValue(u"SADY"_s, u"0.2"_s); // the same value runs the handler again
    QCOMPARE(changes.count(u"SADY"_s), 2);
    // The three sets of PASHNYA, SADY and SADY each report three fields, which gives VSEGO three
    // entries.
    QCOMPARE(changes.count(u"VSEGO"_s), 3); // set by the handler, reported like any other
    QCOMPARE(changes.mid(0, 3), (QStringList{u"PASHNYA"_s, u"KFH_SHU"_s, u"VSEGO"_s}));
    land.post();
    // Cast to text, the stored KFH_SHU shows four places: 0.3000.
    QCOMPARE(scalar(db(), u"select cast(KFH_SHU as varchar(30)) from ZEM where ID_CATAL = ?"_s, {m_cardWithMember}),
             QVariant(u"0.3000"_s));
    QCOMPARE(land.value(u"VSEGO"_s), dec("0.3", 4)); // as reread
}

// A calculated field is appended after the selected columns and found by name in any case. It is
// computed from the row on each read and cannot be set. Posting ignores it.
void TestDataset::calculatedField()
{
    Dataset members(*m_session, u"members"_s);
    members.setSelectSql(u"select ID, FAM, IM, OT from KPU_SRN where ID_KPU_CATAL = :CARD"_s);
    members.setParam(u"CARD"_s, m_cardWithMember);
    members.setStatements(StatementSet{{}, u"update KPU_SRN set FAM = :FAM where ID = :OLD_ID"_s, {}, {}});
    // The function receives a RowView of the current row. Here it joins FAM, IM and OT with single
    // spaces.
    members.addCalculatedField(u"FIO"_s, QMetaType::fromType<QString>(), [](const RowView &row) {
        return QVariant(QStringList{row.value(u"FAM"_s).toString(), row.value(u"IM"_s).toString(),
                                    row.value(u"OT"_s).toString()}
                            .join(u' '));
    });
    members.open();

    const FieldInfo info = members.field(u"fio"_s);
    QVERIFY(info.calculated);
    QCOMPARE(info.name, u"FIO"_s);
    QCOMPARE(members.fields().last().name, u"FIO"_s);
    QCOMPARE(members.value(u"FIO"_s), QVariant(u"Иванов Иван Иванович"_s));

    members.edit();
    members.setValue(u"FAM"_s, u"Сидоров"_s);
    QCOMPARE(members.value(u"FIO"_s), QVariant(u"Сидоров Иван Иванович"_s)); // computed on read
    // Setting a calculated field throws, naming the field.
    QCOMPARE(errorOf([&] { members.setValue(u"FIO"_s, u"x"_s); }), u"Field 'FIO' cannot be modified"_s);
    members.post(); // a calculated field is no column of the statements
    QCOMPARE(scalar(db(), u"select FAM from KPU_SRN where ID_KPU_CATAL = ?"_s, {m_cardWithMember}),
             QVariant(u"Сидоров"_s));
}

// refresh() rereads the rows and returns to the current ID rather than the current position. Row 1
// (A2) becomes row 2 once A0 sorts in ahead of it.
void TestDataset::refreshReturnsToTheSameId()
{
    auto ds = cardList();
    ds->open();
    ds->moveTo(1);
    const QVariant id = ds->value(u"ID"_s);
    // Inserted behind the dataset's back, so only the refresh can show it.
    addCard(u"A0"_s); // sorts before every other card

    QSignalSpy resets(ds.get(), &Dataset::reset);
    ds->refresh();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(ds->recordCount(), 4);
    QCOMPARE(ds->value(u"ID"_s), id);
    QCOMPARE(ds->recNo(), 2);
    QCOMPARE(ds->valueAt(0, u"LS"_s), QVariant(u"A0"_s));
}

// A post inside an open Operation does not end it. A dataset opened within the same Operation sees
// the unposted row, and destroying the uncommitted Operation removes the row again.
void TestDataset::operationSharesItsWritesWithDatasetsOpenedInIt()
{
    auto writer = cardList();
    // Read-only, opened only inside and after the Operation, so each open reads the database as it
    // then is.
    auto reader = cardList(false);
    writer->open();
    {
        Operation op(*m_session);
        writer->append();
        writer->setValue(u"LS"_s, u"A5"_s);
        writer->setValue(u"KATO_ID"_s, Kato);
        writer->post(); // a savepoint inside the operation
        QVERIFY(m_session->inOperation());

        reader->open();
        QCOMPARE(reader->recordCount(), 4);
        QVERIFY(reader->locate(u"LS"_s, u"A5"_s));
        // no commit: the operation rolls back
    }
    // After the rollback the reader sees the original three cards.
    reader->open();
    QCOMPARE(reader->recordCount(), 3);
    QVERIFY(!reader->locate(u"LS"_s, u"A5"_s));
}

// Each probe reports the transaction its select ran in. Both probes reopened within one
// afterScroll call must report the same one, and the call for the next move a different one.
void TestDataset::afterScrollReadsInOneTransaction()
{
    auto ds = cardList();
    Dataset first(*m_session, u"first"_s), second(*m_session, u"second"_s);
    for (Dataset *probe : {&first, &second})
        probe->setSelectSql(u"select CURRENT_TRANSACTION as T from RDB$DATABASE"_s);
    QList<QVariant> seen;
    ds->afterScroll = [&](Dataset &) {
        for (Dataset *probe : {&first, &second}) {
            probe->close();
            probe->open();
            seen << probe->value(u"T"_s);
        }
    };
    ds->open();
    ds->next();
    // Four entries are expected: two from the afterScroll after open() and two after next().
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen[1], seen[0]); // the reopens of one move share a transaction
    QCOMPARE(seen[3], seen[2]);
    QVERIFY(seen[2] != seen[0]); // the next move has its own
    QVERIFY(!m_session->inOperation());
}

// toPositional replaces each :NAME with ? and lists the names in order of appearance, upper-cased
// and with repeats kept. Colons inside single-quoted literals (including doubled quotes),
// double-quoted identifiers, line and block comments, and time literals are left alone.
void TestDataset::namedParameters_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("positional");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("plain") << u"select * from T where ID = :id and X = :Old_X"_s
                           << u"select * from T where ID = ? and X = ?"_s << QStringList{u"ID"_s, u"OLD_X"_s};
    QTest::newRow("twice") << u"update T set A = :A where A <> :A"_s << u"update T set A = ? where A <> ?"_s
                           << QStringList{u"A"_s, u"A"_s};
    QTest::newRow("literal") << u"select ':A', 'it''s :B' from T where C = :C"_s
                             << u"select ':A', 'it''s :B' from T where C = ?"_s << QStringList{u"C"_s};
    QTest::newRow("quoted name") << u"select \"x:A\" from T"_s << u"select \"x:A\" from T"_s << QStringList();
    QTest::newRow("comments") << u"select 1 -- :A\nfrom T /* :B */ where D = :D"_s
                              << u"select 1 -- :A\nfrom T /* :B */ where D = ?"_s << QStringList{u"D"_s};
    QTest::newRow("time literal") << u"select time '12:30' from T"_s << u"select time '12:30' from T"_s
                                  << QStringList();
}

void TestDataset::namedParameters()
{
    QFETCH(QString, sql);
    QFETCH(QString, positional);
    QFETCH(QStringList, names);

    const DatasetSql::PositionalSql out = DatasetSql::toPositional(sql);
    QCOMPARE(out.sql, positional);
    QCOMPARE(out.names, names);
}

// describeColumns is compared in its two modes column by column on a wide join. The comparison
// covers name, type, scale, length and bytes.
void TestDataset::engineDescriptionAgreesWithTheDriver()
{
    // The engine's description replaces the driver's slow record(); both must
    // tell the same names, types and places.
    QSqlQuery q(m_session->database());
    QVERIFY(q.prepare(u"select z.*, r.IKD, r.FULL_SQ, r.DATE_ENTER, c.LS, c.IS_DELETED, c.DATE_DELETED,"
                      " cast(z.VSEGO * 2 as numeric(18,3)) as TWICE"
                      " from ZEM z join KPU_RZHF r on r.ID_KPU_CATAL = z.ID_CATAL"
                      " join KPU_CATAL c on c.ID = z.ID_CATAL where z.ID_CATAL = ?"_s));
    q.addBindValue(m_cardWithMember);
    QVERIFY(q.exec());
    const QList<FieldInfo> engine = DatasetSql::describeColumns(q, true);
    const QList<FieldInfo> driver = DatasetSql::describeColumns(q, false);
    QCOMPARE(engine.size(), driver.size());
    // Guards that the join yields a wide enough result for the comparison to mean something.
    QVERIFY(engine.size() > 300);
    for (int i = 0; i < engine.size(); ++i) {
        const QString where = u"%1 / %2"_s.arg(engine[i].name, driver[i].name);
        QVERIFY2(engine[i].name == driver[i].name, qPrintable(where));
        QVERIFY2(engine[i].type == driver[i].type, qPrintable(where));
        QVERIFY2(engine[i].scale == driver[i].scale, qPrintable(where));
        QVERIFY2(engine[i].length == driver[i].length, qPrintable(where));
        QVERIFY2(engine[i].bytes == driver[i].bytes, qPrintable(where));
    }
    // The last column is the cast expression TWICE, so a computed numeric(18,3) must report scale
    // 3 in both modes.
    QCOMPARE(engine.last().scale, 3);
}

// refusal is the key of the thrown FieldValueError. The keys are only compared, never interpreted
// here.
void TestDataset::valuesTheColumnCannotHoldAreRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("refusal"); // the catalog key; empty: accepted

    const QString emoji = u"\U0001F600"_s;
    // SMALLINT
    QTest::newRow("SMALLINT 40000") << u"IS_DELETED"_s << QVariant(40000) << u"a19"_s;
    QTest::newRow("SMALLINT typed 40000") << u"IS_DELETED"_s << QVariant(u"40000"_s) << u"a19"_s;
    QTest::newRow("SMALLINT -32769") << u"IS_DELETED"_s << QVariant(-32769) << u"a19"_s;
    QTest::newRow("SMALLINT 32767") << u"IS_DELETED"_s << QVariant(32767) << QString();
    QTest::newRow("SMALLINT -32768") << u"IS_DELETED"_s << QVariant(u"-32768"_s) << QString();
    // Typed text of ten or more digits gets a different key from an out-of-range number.
    QTest::newRow("SMALLINT typed ten digits") << u"IS_DELETED"_s << QVariant(u"1000000000"_s) << u"a52"_s;
    // INTEGER counts
    QTest::newRow("INTEGER typed 3000000000") << u"KOL_KOMNAT"_s << QVariant(u"3000000000"_s) << u"a52"_s;
    QTest::newRow("INTEGER 3000000000") << u"KOL_KOMNAT"_s << QVariant(3000000000LL) << u"a52"_s;
    // Typed text is held to nine digits: 1000000000 fits in 32 bits yet is refused, while
    // 2147483647 given as an int from code is accepted.
    QTest::newRow("INTEGER typed ten digits that fit") << u"KOL_KOMNAT"_s << QVariant(u"1000000000"_s) << u"a52"_s;
    QTest::newRow("INTEGER typed nine digits") << u"KOL_KOMNAT"_s << QVariant(u"999999999"_s) << QString();
    QTest::newRow("INTEGER from code, ten digits") << u"KOL_KOMNAT"_s << QVariant(2147483647) << QString();
    QTest::newRow("INTEGER typed twenty digits") << u"KOL_KOMNAT"_s << QVariant(u"99999999999999999999"_s)
                                                << u"a52"_s;
    QTest::newRow("INTEGER from a double") << u"KOL_KOMNAT"_s << QVariant(1e12) << u"a52"_s;
    // BIGINT: an identification code of 16 digits is no count
    QTest::newRow("BIGINT 16 digits") << u"IKD"_s << QVariant(u"9999999999999999"_s) << QString();
    QTest::newRow("BIGINT beyond 64 bits") << u"IKD"_s << QVariant(u"99999999999999999999"_s) << u"a19"_s;
    // NUMERIC(18,2): 64-bit units
    QTest::newRow("NUMERIC largest") << u"FULL_SQ"_s << QVariant(u"92233720368547758.07"_s) << QString();
    QTest::newRow("NUMERIC from a large double") << u"FULL_SQ"_s << QVariant(1e30) << u"a19"_s;
    // At scale 2, 922337203685477580 becomes 92233720368547758000 hundredths, which is beyond 64
    // bits.
    QTest::newRow("NUMERIC from a large decimal") << u"FULL_SQ"_s << dec("922337203685477580", 0) << u"a19"_s;
    // VARCHAR(25) of UTF8, counted in characters
    QTest::newRow("25 emoji") << u"AR"_s << QVariant(emoji.repeated(25)) << QString();
    QTest::newRow("26 emoji") << u"AR"_s << QVariant(emoji.repeated(26)) << u"a19"_s;
    QTest::newRow("26 Cyrillic letters") << u"AR"_s << QVariant(u"Ж"_s.repeated(26)) << u"a19"_s;
}

void TestDataset::valuesTheColumnCannotHoldAreRefused()
{
    QFETCH(QString, field);
    QFETCH(QVariant, input);
    QFETCH(QString, refusal);

    Dataset ds(*m_session, u"housing"_s);
    ds.setSelectSql(u"select r.*, c.IS_DELETED from KPU_RZHF r join KPU_CATAL c on c.ID = r.ID_KPU_CATAL"
                    " where r.ID_KPU_CATAL = :CARD"_s);
    ds.setParam(u"CARD"_s, m_cardWithMember);
    // The modify statement is built for the field under test, so only that column is written.
    ds.setStatements(StatementSet{{}, u"update KPU_RZHF set %1 = :%1 where ID = :OLD_ID"_s.arg(field), {}, {}});
    ds.open();
    ds.edit();
    const QVariant before = ds.value(field);
    QString key;
    try {
        ds.setValue(field, input);
    } catch (const FieldValueError &e) {
        key = e.key();
    }
    QCOMPARE(key, refusal);
    QCOMPARE(ds.state(), DatasetState::Edit);
    if (!refusal.isEmpty()) {
        QCOMPARE(ds.value(field), before);
        return;
    }
    // IS_DELETED comes from the joined card, and the KPU_RZHF update cannot write it.
    if (field == u"IS_DELETED"_s)
        return; // of the card, not written here
    ds.post();
    // The stored value is read back as text to compare with the input's text. For example,
    // "999999999" must come back as the same digits.
    const QVariant stored = scalar(db(), u"select cast(%1 as varchar(100)) from KPU_RZHF where ID_KPU_CATAL = ?"_s
                                             .arg(field),
                                   {m_cardWithMember});
    QCOMPARE(stored.toString(), input.toString());
}

void TestDataset::decimalsKeepEveryDigit_data()
{
    QTest::addColumn<QString>("text");

    // 9999999999999999.99 is 999999999999999999 hundredths, beyond 2^53, so a double could not
    // carry every digit.
    QTest::newRow("above 2^53") << u"9999999999999999.99"_s;
    QTest::newRow("negative above 2^53") << u"-9999999999999999.99"_s;
    QTest::newRow("largest") << u"92233720368547758.07"_s;
    // 45035996273704.95 is 4503599627370495 hundredths, which is 2^52 - 1.
    QTest::newRow("just below 2^52 units") << u"45035996273704.95"_s;
    QTest::newRow("small") << u"0.29"_s;
}

void TestDataset::decimalsKeepEveryDigit()
{
    QFETCH(QString, text);
    // The expected value is parsed at FULL_SQ's scale of 2, the form in which the dataset returns
    // it.
    const QVariant value = QVariant::fromValue(*Decimal::parse(text, 2));

    Dataset ds(*m_session, u"housing"_s);
    ds.setSelectSql(u"select ID, FULL_SQ from KPU_RZHF where ID_KPU_CATAL = :CARD order by ID"_s);
    ds.setParam(u"CARD"_s, m_cardWithMember);
    // The reread statement makes the value after post() the one the database returned.
    ds.setStatements(StatementSet{{}, u"update KPU_RZHF set FULL_SQ = :FULL_SQ where ID = :OLD_ID"_s, {},
                                  u"select ID, FULL_SQ from KPU_RZHF where ID = :ID"_s});
    ds.open();
    ds.edit();
    ds.setValue(u"FULL_SQ"_s, text);
    ds.post();
    // The database must hold the input text exactly, digit for digit.
    QCOMPARE(scalar(db(), u"select cast(FULL_SQ as varchar(40)) from KPU_RZHF where ID_KPU_CATAL = ?"_s,
                    {m_cardWithMember}),
             QVariant(text));
    QCOMPARE(ds.value(u"FULL_SQ"_s), value); // as the refresh read it back

    // A full reopen must read the same value as the reread after the post.
    ds.open();
    QCOMPARE(ds.value(u"FULL_SQ"_s), value);

    // A decimal parameter compares exactly too.
    Dataset found(*m_session, u"found"_s);
    found.setSelectSql(u"select ID_KPU_CATAL from KPU_RZHF where FULL_SQ = :SQ"_s);
    // Passing the Decimal as a parameter must match the stored value exactly, so exactly one row
    // is found.
    found.setParam(u"SQ"_s, value);
    found.open();
    QCOMPARE(found.recordCount(), 1);
    QCOMPARE(found.value(u"ID_KPU_CATAL"_s), QVariant(m_cardWithMember));
}

// Builds main() without a GUI application. The moc include supplies the meta-object code for the
// Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(TestDataset)
#include "tst_dataset.moc"
