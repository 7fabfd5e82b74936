/*
 * Tests DatabaseImport, which copies household and farm cards and their sections from a second
 * database into the working one. init builds a working and a source TestDatabase, empties the book
 * tables in both, and moves the working generators far ahead so that copied rows get IDs unlike
 * the source's. Most tests fill the source through household() and farm(), then call openSource().
 * openSource closes the source's own connection and reopens the file through SourceDatabase. The
 * test then calls DatabaseImport::analyse or run with the shared DbSession and compares the
 * returned ImportLists and the working tables. Later tests drive the same import through the
 * TFImportData dialog with a ScriptedPromptPort, through the admin process with runAdmin, and from
 * the main window's action.
 */
#include "app/mainwindow/TForm1.h"
#include "app/services/Catalog.h"
#include "app/services/LogManager.h"
#include "db/Connection.h"
#include "db/DbSession.h"
#include "exchange/DatabaseImport.h"
#include "exchange/SourceDatabase.h"
#include "exchange/TFImportData.h"
#include "support/LogCapture.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestFiles.h"
#include "support/TestProcess.h"
#include "support/TestSql.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using TestSql::scalar;

namespace {

// Sections first: members refer to their card.
const QStringList bookTables{
    u"KPU_SRN"_s,   u"KPU_SRN2"_s,   u"KPU_RZHF"_s,      u"KPU_DOPOL"_s,     u"KPU_VTT"_s,  u"KPU_ZAKUP"_s,
    u"OBOR"_s,      u"POSTR_RAST"_s, u"POSTR_ZHIV"_s,    u"TEHNIKA"_s,       u"TEPLITSY"_s, u"ZEM"_s,
    u"ZHIV"_s,      u"KFH_MONEY"_s,  u"KFH_SOSTAV"_s,    u"KFH_POSTR_OIL"_s, u"KFH_POSTR_TEH"_s,
    u"KPU_CATAL"_s, u"KFH_CATAL"_s,
};

// Runs one delete per table in bookTables order, so the catalogue tables at the end of the list
// are emptied only after the rows that point at them.
void clearBooks(const QSqlDatabase &db)
{
    for (const QString &table : bookTables)
        TestSql::run(db, u"delete from "_s + table);
}

// Appends " returning ID" to the insert and reads the first row. If no row comes back, qFatal
// stops the whole test process, because every caller goes on to use the ID.
qint64 insertReturning(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q = TestSql::run(db, sql + u" returning ID"_s, values);
    if (!q.next())
        qFatal("no ID returned");
    return q.value(0).toLongLong();
}

// Inserts a KPU_CATAL card with LS fixed at '1' for every card. The values are bound in column
// order (street, house, flat, kato) and the new card's ID is returned.
qint64 household(const QSqlDatabase &db, qint64 kato, const QVariant &street, const QVariant &house,
                 const QVariant &flat)
{
    return insertReturning(db, u"insert into KPU_CATAL (LS, STREET, HOUSE, FLAT, KATO_ID) values ('1', ?, ?, ?, ?)"_s,
                           {street, house, flat, kato});
}

// Inserts a KFH_CATAL card with the values bound in column order (bin, iin, fio, rnn, kato) and
// returns its ID.
qint64 farm(const QSqlDatabase &db, qint64 kato, const QVariant &bin, const QVariant &iin, const QVariant &fio,
            const QVariant &rnn)
{
    return insertReturning(db, u"insert into KFH_CATAL (BIN, IIN, FIO, RNN, KATO_ID) values (?, ?, ?, ?, ?)"_s,
                           {bin, iin, fio, rnn, kato});
}

// Collects the item texts of a list widget in row order, so whole dialog lists can be compared
// with one QCOMPARE.
QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// A null QVariant typed as QString. Bound as a value it writes SQL NULL into a text column, and in
// duplicateRules it stands for an empty field that the lines show as one space.
const QVariant null = QVariant(QMetaType::fromType<QString>());

} // namespace

// The import of the cards of another database: the duplicate rules, the copy
// under new IDs, one operation, the source left as it was, the dialog and
// ruvo-admin import-db.
class TestDatabaseImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void duplicateRules_data();
    void duplicateRules();
    void importCopiesCardsAndSectionsUnderNewIds();
    void choiceOfBooks_data();
    void choiceOfBooks();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void dialogAnalysesAndImports();
    void dialogRefusesVersionAndForeignFiles_data();
    void dialogRefusesVersionAndForeignFiles();
    void importWithoutAnalysisSaysSo();
    void adminCommand();
    void killedImportLeavesNothing();
    void mainWindowOpensTheDialog();

private:
    // The connections of the two test databases; tests that call openSource or close() stop using
    // source() afterwards.
    QSqlDatabase work() const { return m_work->db(); }
    QSqlDatabase source() const { return m_source->db(); }
    // The source's file closed, opened as the import opens it.
    void openSource();
    // The table name is concatenated into the SQL, so callers pass only fixed table names.
    qint64 count(const QSqlDatabase &db, const QString &table) const
    {
        return scalar(db, u"select count(*) from "_s + table).toLongLong();
    }
    // Reads the name from the working classifier; the expected list lines embed this name rather
    // than the KATO ID.
    QString settlementName(qint64 kato) const
    {
        return scalar(work(), u"select NAME from KNIGA_KATO where ID = ?"_s, {kato}).toString();
    }

    // Owned in this order and released in reverse order by cleanup.
    std::unique_ptr<TestDatabase> m_work;
    std::unique_ptr<TestDatabase> m_source;
    // Session on the working connection; every import call and the dialog run through it.
    std::unique_ptr<DbSession> m_session;
    // The source file as the import sees it, set by openSource.
    std::unique_ptr<SourceDatabase> m_opened;
    // Two classifier IDs that cards referred to before clearBooks ran; rows pick between them to
    // test "same settlement" and "another settlement".
    qint64 m_kato1 = 0;
    qint64 m_kato2 = 0;
};

void TestDatabaseImport::init()
{
    m_work = std::make_unique<TestDatabase>(u"work"_s);
    QVERIFY2(m_work->isOpen(), qPrintable(m_work->errorString()));
    m_source = std::make_unique<TestDatabase>(u"source"_s);
    QVERIFY2(m_source->isOpen(), qPrintable(m_source->errorString()));
    // The IDs must be read before clearBooks deletes the cards. The test fails unless at least two
    // settlements had cards; "first 2" with "order by ID" takes the two lowest.
    const QStringList katos =
        TestSql::column(work(), u"select first 2 ID from KNIGA_KATO where ID in (select KATO_ID from KPU_CATAL) order by ID"_s);
    QCOMPARE(katos.size(), 2);
    m_kato1 = katos[0].toLongLong();
    m_kato2 = katos[1].toLongLong();
    clearBooks(work());
    clearBooks(source());
    // The working database numbers far from the source, so a kept source ID would show.
    scalar(work(), u"select gen_id(GEN_KPU_SRN_ID, 100000) + gen_id(GEN_ZEM_ID, 100000) from RDB$DATABASE"_s);
    // The log file goes under exeDir/logs for today's date, and LogEvent is switched on so that
    // tests calling captureLog receive the events.
    QVERIFY(QDir().mkpath(m_work->exeDir() + u"logs"_s));
    TLogManager::GetInstance().FileName = TLogManager::LogFileName(m_work->exeDir(), QDate::currentDate());
    TLogManager::GetInstance().LogEvent = true;
    // Created last, after both databases are emptied, on the working connection's name.
    m_session = std::make_unique<DbSession>(m_work->connectionName());
}

// Resets the log manager first so the next test starts without a log file. m_opened is released
// before m_source, so the SourceDatabase connection to the file goes before the TestDatabase that
// owns the file.
void TestDatabaseImport::cleanup()
{
    TLogManager::GetInstance().FileName.clear();
    TLogManager::GetInstance().LogEvent = false;
    m_opened.reset();
    m_session.reset();
    m_source.reset();
    m_work.reset();
}

// Closing first means the file is reached only through SourceDatabase, as the import reaches it in
// the program. Any earlier m_opened is replaced.
void TestDatabaseImport::openSource()
{
    m_source->close();
    m_opened = std::make_unique<SourceDatabase>();
    m_opened->open(m_source->path());
}

// Each row pairs one working card with one incoming source card. The last element of each list
// chooses m_kato1 when true and m_kato2 when false. For farms the four fields are bin, iin, fio
// and rnn. The farm rows pin the order of the rules: equal RNNs make a duplicate whatever else
// differs, and differing RNNs make none. Without RNN, an IIN equal to the existing card's BIN
// together with the same FIO is enough.
void TestDatabaseImport::duplicateRules_data()
{
    QTest::addColumn<bool>("farms");
    QTest::addColumn<QVariantList>("working"); // street, house, flat, same settlement | bin, iin, fio, rnn, same settlement
    QTest::addColumn<QVariantList>("incoming");
    QTest::addColumn<bool>("duplicate");

    // A NULL flat and a flat of one space count as the same address.
    QTest::newRow("NULL flat against one space") << false << QVariantList{u"Абая"_s, u"1"_s, u" "_s, true}
                                                 << QVariantList{u"Абая"_s, u"1"_s, null, true} << true;
    QTest::newRow("NULL flat against NULL") << false << QVariantList{u"Абая"_s, u"1"_s, null, true}
                                            << QVariantList{u"Абая"_s, u"1"_s, null, true} << true;
    QTest::newRow("another flat") << false << QVariantList{u"Абая"_s, u"1"_s, u"2"_s, true}
                                  << QVariantList{u"Абая"_s, u"1"_s, u"3"_s, true} << false;
    QTest::newRow("another settlement") << false << QVariantList{u"Абая"_s, u"1"_s, u"2"_s, false}
                                        << QVariantList{u"Абая"_s, u"1"_s, u"2"_s, true} << false;
    QTest::newRow("apostrophe in the street") << false << QVariantList{u"Д'Артаньяна"_s, u"1"_s, null, true}
                                              << QVariantList{u"Д'Артаньяна"_s, u"1"_s, null, true} << true;
    QTest::newRow("same RNN, all else differs")
        << true << QVariantList{u"111"_s, u"222"_s, u"ИВАНОВ"_s, u"600100"_s, false}
        << QVariantList{u"999"_s, u"888"_s, u"ПЕТРОВ"_s, u"600100"_s, true} << true;
    QTest::newRow("RNN decides over IIN, FIO and settlement")
        << true << QVariantList{null, u"222"_s, u"ИВАНОВ"_s, u"600100"_s, true}
        << QVariantList{null, u"222"_s, u"ИВАНОВ"_s, u"600200"_s, true} << false;
    QTest::newRow("no RNN: IIN held as BIN, same FIO")
        << true << QVariantList{u"222"_s, null, u"ИВАНОВ"_s, null, true}
        << QVariantList{null, u"222"_s, u"ИВАНОВ"_s, null, true} << true;
    QTest::newRow("no RNN: same IIN, another FIO")
        << true << QVariantList{null, u"222"_s, u"ИВАНОВ"_s, null, true}
        << QVariantList{null, u"222"_s, u"ПЕТРОВ"_s, null, true} << false;
}

// Builds one card on each side and analyses only the book under test. The selection {!farms,
// farms} is passed in households-then-farms order, as in choiceOfBooks. The expected lines are
// rebuilt with the ImportBooks helpers from a SourceCard whose null fields show as one space. The
// duplicates list always starts with the book's heading; it gains the duplicate line only when one
// is expected. Otherwise transferred holds the ready line with a count of 1.
void TestDatabaseImport::duplicateRules()
{
    QFETCH(bool, farms);
    QFETCH(QVariantList, working);
    QFETCH(QVariantList, incoming);
    QFETCH(bool, duplicate);

    const auto kato = [&](const QVariantList &v) { return v.last().toBool() ? m_kato1 : m_kato2; };
    qint64 existing = 0;
    qint64 sourceId = 0;
    if (farms) {
        existing = farm(work(), kato(working), working[0], working[1], working[2], working[3]);
        sourceId = farm(source(), kato(incoming), incoming[0], incoming[1], incoming[2], incoming[3]);
    } else {
        existing = household(work(), kato(working), working[0], working[1], working[2]);
        sourceId = household(source(), kato(incoming), incoming[0], incoming[1], incoming[2]);
    }
    openSource();
    const ImportBook book = farms ? ImportBook::Farms : ImportBook::Households;
    const ImportLists lists = DatabaseImport::analyse(*m_session, m_opened->database(), {!farms, farms});

    SourceCard card;
    card.id = sourceId;
    card.settlement = settlementName(kato(incoming));
    // Mirrors how a missing field is shown in the lines: NULL becomes a single space.
    const auto shown = [](const QVariant &v) { return v.isNull() ? u" "_s : v.toString(); };
    if (farms) {
        card.bin = shown(incoming[0]);
        card.iin = shown(incoming[1]);
        card.fio = shown(incoming[2]);
        card.rnn = shown(incoming[3]);
    } else {
        card.street = shown(incoming[0]);
        card.house = shown(incoming[1]);
        card.flat = shown(incoming[2]);
    }
    // Only the analysed book's heading appears, because the other book was not selected.
    QStringList duplicates{ImportBooks::headingLine(book)};
    if (duplicate)
        duplicates.append(ImportBooks::duplicateLine(book, card, existing));
    QCOMPARE(lists.duplicates, duplicates);
    QCOMPARE(lists.transferred, duplicate ? QStringList() : QStringList{ImportBooks::readyLine(book, 1)});
    QCOMPARE(lists.cards, duplicate ? 0 : 1);
    // Checks the apostrophe case against a literal as well, so the expected text does not come
    // only from the helper under test. With existing card 42 in settlement S, the line is "42 (S,
    // Д'Артаньяна, 1,  )", where the NULL flat is the space before ")".
    if (duplicate && !farms && incoming[0].toString() == u"Д'Артаньяна"_s)
        QCOMPARE(lists.duplicates.last(),
                 u"%1 (%2, Д'Артаньяна, 1,  )"_s.arg(existing).arg(settlementName(m_kato1)));
}

void TestDatabaseImport::importCopiesCardsAndSectionsUnderNewIds()
{
    const qint64 a = household(source(), m_kato1, u"Абая"_s, u"5"_s, null);
    // Moves the source's ZEM generator by 500000, so source section IDs differ from the working
    // ones; the loop over ZEM IDs checks that none is kept.
    scalar(source(), u"select gen_id(GEN_ZEM_ID, 500000) from RDB$DATABASE"_s);
    // Reads back as 0.3000 and 12345.6789, which shows the copy keeps four decimal places.
    TestSql::run(source(), u"insert into ZEM (ID_CATAL, VSEGO, PASHNYA) values (?, 0.3, 12345.6789)"_s, {a});
    TestSql::run(source(), u"insert into ZEM (ID_CATAL, VSEGO) values (?, 7)"_s, {a});
    TestSql::run(source(), u"insert into KPU_SRN (ID_KPU_CATAL, FAM, IM, DATE_R) values (?, 'Сәрсенов', 'Ерлан', "
                           "'1980-02-29')"_s,
                 {a});
    // The same address again: the first copy makes it a duplicate.
    const qint64 twin = household(source(), m_kato1, u"Абая"_s, u"5"_s, u" "_s);
    // The twin's section must not reach the working ZEM; the ZEM comparison expects no row with
    // 99.
    TestSql::run(source(), u"insert into ZEM (ID_CATAL, VSEGO) values (?, 99)"_s, {twin});
    // A settlement the source's classifier lacks: neither listed nor copied.
    TestSql::run(source(), u"insert into KPU_CATAL (LS, STREET, KATO_ID) values ('9', 'Нет', 999999999)"_s);
    // A farm card with a KPU_DOPOL row keyed by its ID; the test expects that row to arrive under
    // the farm's new ID.
    const qint64 f = farm(source(), m_kato2, u"123"_s, null, u"ФЕРМЕР"_s, null);
    TestSql::run(source(), u"insert into KFH_SOSTAV (ID_CATAL, VSEGO, ZHEN) values (?, 4, 2)"_s, {f});
    TestSql::run(source(), u"insert into ZEM (ID_CATAL, VSEGO) values (?, 150.5)"_s, {f});
    TestSql::run(source(), u"insert into KPU_DOPOL (ID_KPU_CATAL) values (?)"_s, {f});
    // Taken while the source's own connection is still open, before openSource closes it.
    const QStringList sourceZem = TestSql::column(source(), u"select ID from ZEM order by ID"_s);
    openSource();

    // With an empty selection, run imports both books, as the expected lists show.
    const ImportLists lists = DatabaseImport::run(*m_session, m_opened->database(), {});
    const QSqlDatabase db = work();
    const qint64 newA = scalar(db, u"select ID from KPU_CATAL"_s).toLongLong();
    const qint64 newF = scalar(db, u"select ID from KFH_CATAL"_s).toLongLong();
    // newA above 100000 shows the ID came from the moved working generator, not from the source.
    // newF above newA shows households are copied before farms.
    QVERIFY(newA > 100000 && newF > newA);
    const QString s1 = settlementName(m_kato1);
    const QString s2 = settlementName(m_kato2);
    // The heading of each book, with the twin listed against newA, the copy written moments
    // earlier in the same run. Cards are therefore checked against what the run has already
    // written.
    QCOMPARE(lists.duplicates, (QStringList{catalog(u"a88"_s) + u':',
                                            u"%1 (%2, Абая, 5,  )"_s.arg(newA).arg(s1),
                                            catalog(u"a87"_s) + u':'}));
    // Per book: one "sourceID-->newID (settlement, fields)" line per copied card, then a count
    // line. For example, source card 7 copied as 100001 gives "7-->100001 (S1, Абая, 5,  )". The
    // farm line shows its NULL IIN as "IIN  ".
    QCOMPARE(lists.transferred, (QStringList{u"%1-->%2 (%3, Абая, 5,  )"_s.arg(a).arg(newA).arg(s1),
                                             catalog(u"a92"_s) + u":1"_s,
                                             u"%1-->%2 (%3, ФЕРМЕР, IIN  , BIN123)"_s.arg(f).arg(newF).arg(s2),
                                             catalog(u"a93"_s) + u":1"_s}));
    QCOMPARE(lists.cards, 2);

    // One card only: the twin was a duplicate and the card with the unknown settlement was
    // skipped.
    QCOMPARE(count(db, u"KPU_CATAL"_s), 1);
    // The copy keeps FLAT as NULL; the single space in the lines is display only.
    QCOMPARE(TestSql::column(db, u"select STREET || '|' || HOUSE || '|' || coalesce(FLAT, 'NULL') || '|' || KATO_ID "
                                 "from KPU_CATAL"_s),
             QStringList{u"Абая|5|NULL|%1"_s.arg(m_kato1)});
    // Source sections arrive in source ID order, pointing at their new cards. The twin's 99 row is
    // absent.
    QCOMPARE(TestSql::column(db, u"select ID_CATAL || '|' || coalesce(VSEGO, 0) || '|' || coalesce(PASHNYA, 0) "
                                 "from ZEM order by ID"_s),
             (QStringList{u"%1|0.3000|12345.6789"_s.arg(newA), u"%1|7.0000|0.0000"_s.arg(newA),
                          u"%1|150.5000|0.0000"_s.arg(newF)}));
    for (const QString &id : TestSql::column(db, u"select ID from ZEM"_s))
        QVERIFY2(!sourceZem.contains(id), qPrintable(id));
    // Kazakh letters and a 29 February date survive the copy unchanged.
    QCOMPARE(TestSql::column(db, u"select ID_KPU_CATAL || '|' || FAM || '|' || IM || '|' || DATE_R from KPU_SRN"_s),
             QStringList{u"%1|Сәрсенов|Ерлан|1980-02-29"_s.arg(newA)});
    QCOMPARE(TestSql::column(db, u"select ID_CATAL || '|' || VSEGO || '|' || ZHEN from KFH_SOSTAV"_s),
             QStringList{u"%1|4|2"_s.arg(newF)});
    QCOMPARE(TestSql::column(db, u"select ID_KPU_CATAL from KPU_DOPOL"_s), QStringList{QString::number(newF)});
}

void TestDatabaseImport::choiceOfBooks_data()
{
    QTest::addColumn<bool>("households");
    QTest::addColumn<bool>("farms");
    QTest::newRow("households only") << true << false;
    QTest::newRow("farms only") << false << true;
}

// Analysis lists only the chosen book. After run, that book's transferred list has two lines, the
// card line and the count line, and only its catalogue table gains a card.
void TestDatabaseImport::choiceOfBooks()
{
    QFETCH(bool, households);
    QFETCH(bool, farms);
    household(source(), m_kato1, u"Абая"_s, u"5"_s, null);
    farm(source(), m_kato1, u"123"_s, null, u"ФЕРМЕР"_s, null);
    openSource();
    const ImportLists analysis = DatabaseImport::analyse(*m_session, m_opened->database(), {households, farms});
    const ImportBook book = households ? ImportBook::Households : ImportBook::Farms;
    QCOMPARE(analysis.duplicates, QStringList{ImportBooks::headingLine(book)});
    QCOMPARE(analysis.transferred, QStringList{ImportBooks::readyLine(book, 1)});

    const ImportLists lists = DatabaseImport::run(*m_session, m_opened->database(), {households, farms});
    QCOMPARE(lists.transferred.size(), 2);
    QCOMPARE(count(work(), u"KPU_CATAL"_s), households ? 1 : 0);
    QCOMPARE(count(work(), u"KFH_CATAL"_s), farms ? 1 : 0);
}

// Two failures: a trigger that refuses the third card's ZEM row once two cards are already
// written, or a working TEHNIKA table with an extra column. text is the expected ImportError text,
// and it is empty when a DatabaseError is expected.
void TestDatabaseImport::failureLeavesNothing_data()
{
    QTest::addColumn<QStringList>("workingChanges");
    QTest::addColumn<QString>("text");
    QTest::newRow("a row refused mid-import")
        << QStringList{u"create exception E_REFUSED 'refused for the test'"_s,
                       u"create trigger T_REFUSE for ZEM before insert as begin "
                       "if (new.VSEGO = 3) then exception E_REFUSED; end"_s}
        << QString();
    QTest::newRow("a table whose columns differ")
        << QStringList{u"alter table TEHNIKA add EXTRA integer"_s}
        << u"Столбцы таблицы TEHNIKA в выбранной базе не совпадают со столбцами рабочей базы: базы разных версий "
           "программы."_s;
}

// Whichever error is thrown, the session must be out of its operation afterwards. The working card
// made before the import must be the only card, and ZEM must be empty, so nothing written before
// the failure remains.
void TestDatabaseImport::failureLeavesNothing()
{
    QFETCH(QStringList, workingChanges);
    QFETCH(QString, text);
    const qint64 kept = household(work(), m_kato2, u"Сейфуллина"_s, u"1"_s, null);
    for (int i = 1; i <= 3; ++i) {
        const qint64 card = household(source(), m_kato1, u"Абая"_s, QString::number(i), null);
        TestSql::run(source(), u"insert into ZEM (ID_CATAL, VSEGO) values (?, ?)"_s, {card, i});
    }
    const QSqlDatabase db = work();
    for (const QString &sql : workingChanges)
        TestSql::run(db, sql);
    openSource();

    try {
        DatabaseImport::run(*m_session, m_opened->database(), {});
        // Reached only if run returns instead of throwing.
        QFAIL("the import went through");
    } catch (const ImportError &e) {
        QCOMPARE(e.text(), text);
        QVERIFY(e.details().startsWith(u"TEHNIKA: "_s));
    } catch (const DatabaseError &e) {
        QVERIFY(text.isEmpty());
        QVERIFY2(e.text().contains(u"refused for the test"_s), qPrintable(e.text()));
    }
    QVERIFY(!m_session->inOperation());
    QCOMPARE(TestSql::column(db, u"select ID from KPU_CATAL"_s), QStringList{QString::number(kept)});
    QCOMPARE(count(db, u"ZEM"_s), 0);
}

void TestDatabaseImport::dialogAnalysesAndImports()
{
    // One source card duplicates this working card and the other is new, so both lists have
    // content.
    const qint64 existing = household(work(), m_kato1, u"Абая"_s, u"1"_s, null);
    household(source(), m_kato1, u"Абая"_s, u"1"_s, null);
    const qint64 other = household(source(), m_kato1, u"Абая"_s, u"2"_s, null);
    m_source->close();
    // Hash of the closed source file, compared again at the end to show neither analysis nor
    // import changed it.
    const QByteArray before = fileHash(m_source->path());

    ScriptedPromptPort port;
    int resets = 0;
    TFImportData dialog(*m_session, port);
    dialog.show();
    // Counts each close, to check that reject() calls onClosed exactly once.
    dialog.onClosed = [&resets] { ++resets; };
    QCOMPARE(dialog.windowTitle(), u"Импорт данных"_s);
    // Both books are checked at first, and Import stays disabled until an analysis succeeds,
    // although it is the default button.
    QVERIFY(dialog.householdsBox()->isChecked() && dialog.farmsBox()->isChecked());
    QVERIFY(!dialog.importButton()->isEnabled());
    QVERIFY(dialog.importButton()->isDefault());

    // Queues the path to be returned by the dialog's next file request.
    port.chooseOpenFile(m_source->path());
    QTest::mouseClick(dialog.analyzeButton(), Qt::LeftButton);
    QCOMPARE(port.texts(), QStringList());
    QCOMPARE(port.fileRequests().size(), 1);
    QCOMPARE(port.fileRequests().first().filter, u"БД хозяйственных книг (*.fdb);;Все файлы (*)"_s);
    QCOMPARE(dialog.pathLabel()->text(), m_source->path());
    const QString s1 = settlementName(m_kato1);
    QCOMPARE(items(dialog.duplicatesList()), (QStringList{u"Домашние хозяйства:"_s,
                                                          u"%1 (%2, Абая, 1,  )"_s.arg(existing).arg(s1),
                                                          u"Крестьянские хозяйства:"_s}));
    QCOMPARE(items(dialog.transferredList()), QStringList{u"Готово к загрузке ДХ:1"_s});
    QVERIFY(dialog.importButton()->isEnabled());

    // captureLog appends each log event to the local list. OnLogEvent is cleared right after the
    // click so the log manager stops writing into this local.
    QStringList logged;
    captureLog(logged);
    QTest::mouseClick(dialog.importButton(), Qt::LeftButton);
    TLogManager::GetInstance().OnLogEvent = {};
    // The highest ID is the new copy, since the working generators were moved far ahead.
    const qint64 newId = scalar(work(), u"select max(ID) from KPU_CATAL"_s).toLongLong();
    QCOMPARE(items(dialog.transferredList()),
             (QStringList{u"%1-->%2 (%3, Абая, 2,  )"_s.arg(other).arg(newId).arg(s1), u"Загружено ДХ:1"_s}));
    QCOMPARE(port.texts(), QStringList{u"Импорт данных завершен. Перезапустите программу."_s});
    QCOMPARE(logged, QStringList{u"[Info] Импорт данных завершен. Перезапустите программу."_s});
    QCOMPARE(port.openProgressWindows(), 0);
    // Closing resets once, closes the source, and leaves its file byte for byte as before.
    dialog.reject();
    QCOMPARE(resets, 1);
    QVERIFY(!dialog.source().isOpen());
    QCOMPARE(fileHash(m_source->path()), before);
    // prepare() empties the path, both lists and the Import button, as on first use.
    dialog.prepare();
    QCOMPARE(dialog.pathLabel()->text(), QString());
    QCOMPARE(dialog.duplicatesList()->count() + dialog.transferredList()->count(), 0);
    QVERIFY(!dialog.importButton()->isEnabled());
}

void TestDatabaseImport::dialogRefusesVersionAndForeignFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // This row's file has BVERSION set to '3.20'; the message quotes both versions.
    QTest::newRow("older version") << u"version"_s << u"Несоответствие версий баз данных:3.21, 3.20"_s;
    QTest::newRow("text file") << u"text"_s
                               << u"Файл notes.fdb не является базой данных хозяйственных книг. Выберите файл "
                                  "p1.fdb другого округа."_s;
    QTest::newRow("missing file") << u"missing"_s << u"Файл не найден"_s;
}

// A good copy is analysed first so that Import is enabled; then the refused or missing file is
// chosen and Import is clicked. The outcome shows which analysis the dialog kept.
void TestDatabaseImport::dialogRefusesVersionAndForeignFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    household(source(), m_kato1, u"Абая"_s, u"1"_s, null);
    m_source->close();
    const QString good = m_source->exeDir() + u"good.fdb"_s;
    QVERIFY(QFile::copy(m_source->path(), good));
    {
        // Scoped so the QSqlDatabase handle is gone before Connection::close removes the named
        // connection.
        const QSqlDatabase db = Connection::open(u"older"_s, m_source->path());
        QVERIFY(db.isOpen());
        TestSql::run(db, u"update VER set BVERSION = '3.20'"_s);
    }
    Connection::close(u"older"_s);
    QString path = m_source->path();
    // The text and missing rows pick another path; the version-edited source file is still not
    // chosen for them.
    if (kind == u"text"_s) {
        path = m_source->exeDir() + u"notes.fdb"_s;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database\n");
    } else if (kind == u"missing"_s) {
        path = m_source->exeDir() + u"none.fdb"_s;
    }
    const QByteArray before = fileHash(path);

    ScriptedPromptPort port;
    TFImportData dialog(*m_session, port);
    dialog.show();
    port.chooseOpenFile(good);
    QTest::mouseClick(dialog.analyzeButton(), Qt::LeftButton);
    QVERIFY(dialog.importButton()->isEnabled());
    port.chooseOpenFile(path);
    QTest::mouseClick(dialog.analyzeButton(), Qt::LeftButton);
    QCOMPARE(port.texts(), QStringList{text});
    QCOMPARE(dialog.duplicatesList()->count() + dialog.transferredList()->count(), 0);
    QCOMPARE(fileHash(path), before);
    // "Импорт" keeps its state. A refused file is not imported from; a
    // missing one leaves the database analysed before open, and its path shown.
    QVERIFY(dialog.importButton()->isEnabled());
    // Drops the messages recorded so far, so only the Import click's message is compared.
    port.clearRecord();
    QTest::mouseClick(dialog.importButton(), Qt::LeftButton);
    // A missing file leaves the good file's analysis in place, so Import copies its one card. A
    // refused file replaces the path, and Import then finds no database and copies nothing.
    const bool kept = kind == u"missing"_s;
    QCOMPARE(dialog.pathLabel()->text(), kept ? good : path);
    QCOMPARE(port.texts(), QStringList{kept ? u"Импорт данных завершен. Перезапустите программу."_s
                                            : u"БД не обнаружена"_s});
    QCOMPARE(count(work(), u"KPU_CATAL"_s), kept ? 1 : 0);
}

// Import without any analysis reports "БД не обнаружена" both to the user and to the log.
void TestDatabaseImport::importWithoutAnalysisSaysSo()
{
    ScriptedPromptPort port;
    TFImportData dialog(*m_session, port);
    QStringList logged;
    captureLog(logged);
    dialog.ImportClick();
    TLogManager::GetInstance().OnLogEvent = {};
    QCOMPARE(port.texts(), QStringList{u"БД не обнаружена"_s});
    QCOMPARE(logged, QStringList{u"[Info] БД не обнаружена"_s});
}

// Runs the admin command: a dry run that lists without writing, a households-only import, a source
// with another version (exit 1), and missing arguments (exit 2).
void TestDatabaseImport::adminCommand()
{
    const qint64 existing = household(work(), m_kato1, u"Абая"_s, u"1"_s, null);
    household(source(), m_kato1, u"Абая"_s, u"1"_s, null);
    const qint64 other = household(source(), m_kato1, u"Абая"_s, u"2"_s, null);
    const QString s1 = settlementName(m_kato1);
    // Every connection the test holds to both files is closed, and the session dropped, before the
    // admin process opens them.
    m_source->close();
    m_session.reset();
    m_work->close();
    const QByteArray before = fileHash(m_source->path());
    const QString duplicate = u"%1 (%2, Абая, 1,  )"_s.arg(existing).arg(s1);

    // A dry run prints both books' lists and ends with the ready line; the working card IDs show
    // nothing was written.
    const ProcessResult dry = runAdmin({u"import-db"_s, m_work->path(), m_source->path(), u"--dry-run"_s});
    QCOMPARE(dry.exitCode, 0);
    QCOMPARE(QString::fromUtf8(dry.out).split(u'\n', Qt::SkipEmptyParts),
             (QStringList{u"Дублирующие записи:"_s, u"Домашние хозяйства:"_s, duplicate, u"Крестьянские хозяйства:"_s,
                          u"Перенесенные записи:"_s, u"Готово к загрузке ДХ:1"_s}));
    // Opens the working file on a separate named connection each time and closes it again, so the
    // next admin run starts with that connection closed.
    const auto households = [this] {
        const QSqlDatabase db = Connection::open(u"after"_s, m_work->path());
        const QStringList ids = TestSql::column(db, u"select ID from KPU_CATAL order by ID"_s);
        Connection::close(u"after"_s);
        return ids;
    };
    QCOMPARE(households(), QStringList{QString::number(existing)});

    // With --households only, the farms heading is not printed and the final completion line
    // follows the count.
    const ProcessResult done = runAdmin({u"import-db"_s, m_work->path(), m_source->path(), u"--households"_s});
    QCOMPARE(done.exitCode, 0);
    const QStringList ids = households();
    QCOMPARE(ids.size(), 2);
    const qint64 newId = ids.last().toLongLong();
    QCOMPARE(QString::fromUtf8(done.out).split(u'\n', Qt::SkipEmptyParts),
             (QStringList{u"Дублирующие записи:"_s, u"Домашние хозяйства:"_s, duplicate, u"Перенесенные записи:"_s,
                          u"%1-->%2 (%3, Абая, 2,  )"_s.arg(other).arg(newId).arg(s1), u"Загружено ДХ:1"_s,
                          u"Импорт данных завершен. Перезапустите программу."_s}));
    QCOMPARE(fileHash(m_source->path()), before);

    const QString old = m_source->exeDir() + u"old.fdb"_s;
    QVERIFY(QFile::copy(m_source->path(), old));
    {
        const QSqlDatabase db = Connection::open(u"old"_s, old);
        QVERIFY(db.isOpen());
        TestSql::run(db, u"update VER set BVERSION = '3.20'"_s);
    }
    Connection::close(u"old"_s);
    // A copy with BVERSION '3.20' gives exit code 1 and the version message on stderr, prefixed by
    // the program name.
    const ProcessResult refused = runAdmin({u"import-db"_s, m_work->path(), old});
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(QString::fromUtf8(refused.err).trimmed(), u"ruvo-admin: Несоответствие версий баз данных:3.21, 3.20"_s);

    // Without the source path the command exits with 2.
    const ProcessResult wrong = runAdmin({u"import-db"_s, m_work->path()});
    QCOMPARE(wrong.exitCode, 2);
}

// A power cut in the middle of an import (the process killed while it
// copies a card's members, the first card already written) leaves the
// working database without any of it; the import then runs whole.
void TestDatabaseImport::killedImportLeavesNothing()
{
    // Twenty cards with one member each give the import enough work to be killed partway through.
    for (int house = 1; house <= 20; ++house) {
        const qint64 card = household(source(), m_kato1, u"Абая"_s, QString::number(house), null);
        TestSql::run(source(), u"insert into KPU_SRN (ID_KPU_CATAL, FAM) values (?, 'АБАЕВ')"_s, {card});
    }
    m_source->close();
    m_session.reset();
    // The busy trigger is added on KPU_SRN inserts while the session is released and before the
    // working file is closed for the admin process.
    TestSql::run(work(), busyTrigger(u"T_BUSY"_s, u"KPU_SRN"_s, u"insert"_s));
    m_work->close();
    const QStringList args{u"import-db"_s, m_work->path(), m_source->path(), u"--households"_s};
    // The check fails if the process ended on its own within 3000 before the kill.
    QVERIFY2(killAdminAfter(args, 3000), "the import ended before it was killed");

    const auto books = [this] {
        const QSqlDatabase db = Connection::open(u"after"_s, m_work->path());
        const QString counts = u"%1 cards, %2 members"_s.arg(count(db, u"KPU_CATAL"_s)).arg(count(db, u"KPU_SRN"_s));
        Connection::close(u"after"_s);
        return counts;
    };
    QCOMPARE(books(), u"0 cards, 0 members"_s);
    {
        const QSqlDatabase db = Connection::open(u"after"_s, m_work->path());
        TestSql::run(db, u"drop trigger T_BUSY"_s);
    }
    Connection::close(u"after"_s);
    // With the trigger gone, the same command runs whole and copies every card and member.
    QCOMPARE(runAdmin(args).exitCode, 0);
    QCOMPARE(books(), u"20 cards, 20 members"_s);
}

// Dirties the form's own import dialog, then triggers the action. The port's exec callback checks
// that the dialog shown is that same object and is empty, then rejects it.
void TestDatabaseImport::mainWindowOpensTheDialog()
{
    m_session.reset();
    m_work->close();
    ScriptedPromptPort port;
    const std::unique_ptr<TForm1> form = startMainWindow(port, m_work->exeDir(), 3);
    QAction *action = form->actions().AImportData;
    QVERIFY(action->isEnabled());
    QCOMPARE(action->text(), u"Импорт данных"_s);
    // Left with a path and lists, the dialog opens empty again.
    form->importData().pathLabel()->setText(u"old.fdb"_s);
    form->importData().duplicatesList()->addItem(u"old"_s);
    form->importData().importButton()->setEnabled(true);
    bool empty = false;
    port.onExec([&empty, &form](QDialog &dialog) {
        auto &d = dynamic_cast<TFImportData &>(dialog);
        empty = &d == &form->importData() && d.pathLabel()->text().isEmpty() && d.duplicatesList()->count() == 0
                && !d.importButton()->isEnabled();
        return int(QDialog::Rejected);
    });
    action->trigger();
    QCOMPARE(port.execCount(), 1);
    QVERIFY(empty);
}

QTEST_MAIN(TestDatabaseImport)
#include "tst_databaseimport.moc"
