/*
 * Checks that PeriodSlice copies every live record table into its AR_ twin under one EXPORT_ID and
 * records a new EXPORT_PERIOD header version. It also checks that DatabaseCopy writes a dated,
 * valid copy of the open database into an archive folder, and that ruvo-admin does both from the
 * command line. Each test gets a fresh TestDatabase from init. Tests that use the program's data
 * module call openFdm first and afterwards query through db(), since the test's own connection is
 * then closed. sliceState reduces a period's archive rows and headers to comparable lines, and
 * command-line tests find the program through the RUVO_ADMIN environment variable.
 */
#include "app/services/WorkContext.h"
#include "db/Connection.h"
#include "db/TFDM.h"
#include "exchange/DatabaseCopy.h"
#include "exchange/PeriodSlice.h"
#include "support/TestDatabase.h"
#include "support/TestFiles.h"
#include "support/TestSql.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using TestSql::run;
using TestSql::scalar;

namespace {

// Live record tables; each has an archive twin AR_<name>.
const QStringList SlicedTables = {
    u"KFH_CATAL"_s, u"KFH_SOSTAV"_s, u"KFH_MONEY"_s, u"KFH_POSTR_TEH"_s, u"KFH_POSTR_OIL"_s,
    u"KPU_CATAL"_s, u"KPU_SRN"_s, u"KPU_SRN2"_s, u"KPU_RZHF"_s, u"KPU_DOPOL"_s,
    u"KPU_VTT"_s, u"KPU_ZAKUP"_s, u"OBOR"_s, u"POSTR_RAST"_s, u"POSTR_ZHIV"_s,
    u"TEHNIKA"_s, u"TEPLITSY"_s, u"ZEM"_s, u"ZHIV"_s,
};

// Result of one child process. exitCode stays -1 and the texts stay empty when the process did not
// finish in time or did not exit normally, so comparisons with 0 or 2 fail.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runProgram(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    Run r;
    // Waits up to 120000 ms, two minutes.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    // Both streams are decoded with the local 8-bit encoding and read only after the process has
    // ended.
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

} // namespace

// The slice of a period as one operation, and the dated copy of the open
// database; both as the program and ruvo-admin run them.
class TestPeriodSlice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slicingTwiceKeepsOneCopyUnderANewVersion();
    void deletedCardIsSlicedWithItsMembers();
    void greenhouseColumnsOutsideTheListStayOut();
    void periodRowIsMadeWhenMissing_data();
    void periodRowIsMadeWhenMissing();
    void failureHalfWayKeepsThePreviousSlice();
    void archiveStatementsAreTheProgramsOwn();

    void copyIsADatabaseOfItsOwn();
    void copyIsMadeOnceADay();
    void folderThatCannotBeMadeGivesNoCopy();
    void backupStateLeftByACutIsEnded();

    void adminSlicesAndCopiesBesideTheDatabase();
    void adminRefusesWrongArguments_data();
    void adminRefusesWrongArguments();

private:
    // Opens the program's data module on the test database (the test's own
    // connection is closed first).
    void openFdm();
    QSqlDatabase db() const { return m_fdm->session().database(); }
    // Per archive table: rows, distinct IDs and their sum for the period;
    // then the period's headers.
    QStringList sliceState(int period) const;
    QString archiveFolder() const { return m_tdb->exeDir() + u"archive"_s; }

    // Owns the database file. cleanup drops it after m_fdm, so the module's connection is gone
    // first.
    std::unique_ptr<TestDatabase> m_tdb;
    // Reset in openFdm before each new TFDM is built from it.
    WorkContext m_context;
    std::unique_ptr<TFDM> m_fdm;
};

void TestPeriodSlice::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    // A greenhouse row, so that every live table has rows to slice.
    run(m_tdb->db(), u"insert into TEPLITSY (ID_CATAL, OVOSHEY, OVOSHEY_V) "
                     "values ((select min(ID) from KPU_CATAL), 2.5, 30)"_s);
}

void TestPeriodSlice::openFdm()
{
    m_tdb->close();
    m_context = WorkContext{};
    m_fdm = std::make_unique<TFDM>(m_context);
    m_fdm->connectDatabase(m_tdb->path());
}

void TestPeriodSlice::cleanup()
{
    m_fdm.reset();
    m_tdb.reset();
}

QStringList TestPeriodSlice::sliceState(int period) const
{
    QStringList state;
    for (const QString &table : SlicedTables) {
        // Comparing count(*) with count(distinct ID) shows duplicates: a slice added without
        // clearing the earlier one would give more rows than IDs. The sum of IDs tells apart sets
        // of equal size.
        QSqlQuery q = run(db(), u"select count(*), count(distinct ID), coalesce(sum(ID), 0) from AR_%1 "
                                 "where EXPORT_ID = ?"_s.arg(table),
                          {period});
        q.next();
        state << u"%1 %2 %3 %4"_s.arg(table, q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    }
    // Headers are listed by version with ISACTIVE and ACTUAL_DATE, so a test can see which version
    // is active.
    QSqlQuery h = run(db(), u"select VERSION_N, ISACTIVE, ACTUAL_DATE from EXPORT_PERIOD where PERIOD = ? "
                             "order by VERSION_N"_s,
                      {period});
    while (h.next())
        state << u"header %1 %2 %3"_s.arg(h.value(0).toString(), h.value(1).toString(), h.value(2).toString());
    return state;
}

// Takes two slices of period 3 with a ZHIV row added between them. The archive must then hold each
// live table exactly once, new row included, with header 1 inactive and header 2 active, both
// dated today.
void TestPeriodSlice::slicingTwiceKeepsOneCopyUnderANewVersion()
{
    openFdm();
    QVERIFY(!PeriodSlice::activeHeader(*m_fdm, 3));
    PeriodSlice::take(*m_fdm, 3);
    run(db(), u"insert into ZHIV (ID_CATAL, KURY) values ((select min(ID) from KPU_CATAL), 7)"_s);
    PeriodSlice::take(*m_fdm, 3);

    QStringList expected;
    for (const QString &table : SlicedTables) {
        // count(*) is used twice because the live IDs are expected unique. It must equal both the
        // archive row count and its distinct ID count.
        QSqlQuery q = run(db(), u"select count(*), count(*), coalesce(sum(ID), 0) from "_s + table);
        q.next();
        QVERIFY2(q.value(0).toInt() > 0, qPrintable(table));
        expected << u"%1 %2 %3 %4"_s.arg(table, q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    }
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    expected << u"header 1 0 "_s + today << u"header 2 1 "_s + today;
    QCOMPARE(sliceState(3), expected);

    const auto header = PeriodSlice::activeHeader(*m_fdm, 3);
    QVERIFY(header);
    QCOMPARE(header->version, 2);
    QCOMPARE(header->actualDate, QDate::currentDate());
    // The last query WorkQuery ran is the active-header lookup, with the period written into the
    // text.
    QCOMPARE(m_fdm->WorkQuery.selectSql(), u"select * from export_period where isactive = 1 and period = 3"_s);
    // Another period's slice is not touched.
    QCOMPARE(scalar(db(), u"select count(*) from AR_ZHIV where EXPORT_ID <> 3"_s).toInt(), 0);
}

void TestPeriodSlice::deletedCardIsSlicedWithItsMembers()
{
    // Takes a card that has members and marks it deleted in the live tables. Period 0's slice must
    // keep it with IS_DELETED 1 and every one of its members.
    const int card = scalar(m_tdb->db(), u"select min(ID_KPU_CATAL) from KPU_SRN"_s).toInt();
    QVERIFY(card > 0);
    run(m_tdb->db(), u"update KPU_CATAL set IS_DELETED = 1 where ID = ?"_s, {card});
    openFdm();
    PeriodSlice::take(*m_fdm, 0);
    QCOMPARE(scalar(db(), u"select IS_DELETED from AR_KPU_CATAL where ID = ? and EXPORT_ID = 0"_s, {card}).toInt(), 1);
    QCOMPARE(scalar(db(), u"select count(*) from AR_KPU_SRN where ID_KPU_CATAL = ? and EXPORT_ID = 0"_s, {card}),
             scalar(db(), u"select count(*) from KPU_SRN where ID_KPU_CATAL = ?"_s, {card}));
}

void TestPeriodSlice::greenhouseColumnsOutsideTheListStayOut()
{
    // The added column exists only in the live table. The slice must still copy the listed columns
    // row for row, compared here through the concatenated ID, OVOSHEY and OVOSHEY_V.
    run(m_tdb->db(), u"alter table TEPLITSY add NOTE_LOCAL varchar(20)"_s);
    run(m_tdb->db(), u"update TEPLITSY set NOTE_LOCAL = 'x'"_s);
    openFdm();
    PeriodSlice::take(*m_fdm, 1);
    QCOMPARE(TestSql::column(db(), u"select ID || '/' || OVOSHEY || '/' || OVOSHEY_V from AR_TEPLITSY "
                                    "where EXPORT_ID = 1 order by ID"_s),
             TestSql::column(db(), u"select ID || '/' || OVOSHEY || '/' || OVOSHEY_V from TEPLITSY order by ID"_s));
}

void TestPeriodSlice::periodRowIsMadeWhenMissing_data()
{
    // In these rows each period number adds six months to period 0's first day: 7 is 42 months on,
    // and 28 is 168.
    QTest::addColumn<int>("period");
    QTest::addColumn<QDate>("firstDay");
    QTest::newRow("January 2012") << 0 << QDate(2012, 1, 1);
    QTest::newRow("July 2015") << 7 << QDate(2015, 7, 1);
    QTest::newRow("January 2026") << 28 << QDate(2026, 1, 1);
}

void TestPeriodSlice::periodRowIsMadeWhenMissing()
{
    QFETCH(int, period);
    QFETCH(QDate, firstDay);
    // Both the header and the PERIODS row are removed, so take has to create the PERIODS row with
    // the period's first day.
    run(m_tdb->db(), u"delete from EXPORT_PERIOD where PERIOD = ?"_s, {period});
    run(m_tdb->db(), u"delete from PERIODS where ID = ?"_s, {period});
    openFdm();
    PeriodSlice::take(*m_fdm, period);
    QCOMPARE(TestSql::column(db(), u"select DATE_PERIOD from PERIODS where ID = ?"_s, {period}),
             QStringList{firstDay.toString(Qt::ISODate)});
}

void TestPeriodSlice::failureHalfWayKeepsThePreviousSlice()
{
    openFdm();
    PeriodSlice::take(*m_fdm, 5);
    const QStringList before = sliceState(5);
    // Changes the next slice would carry, in tables sliced before and after the failing one.
    run(db(), u"insert into KPU_CATAL (LS, STREET, HOUSE, KATO_ID) "
              "select 'T9', 'S', 'H', KATO_ID from KPU_CATAL where ID = (select min(ID) from KPU_CATAL)"_s);
    run(db(), u"insert into ZEM (ID_CATAL) values ((select min(ID) from KPU_CATAL))"_s);
    // A Firebird exception raised by a trigger makes every insert into AR_ZHIV fail partway
    // through the second slice.
    run(db(), u"create exception E_REFUSED 'refused for the test'"_s);
    run(db(), u"create trigger T_REFUSE for AR_ZHIV before insert as begin exception E_REFUSED; end"_s);

    // The failure surfaces as DatabaseError with the operation ended. The archive rows and headers
    // match the first slice and version 1 stays active, so the deletes, inserts and new header of
    // the failed slice are all undone.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, PeriodSlice::take(*m_fdm, 5));
    QVERIFY(!m_fdm->session().inOperation());
    QCOMPARE(sliceState(5), before);
    QCOMPARE(PeriodSlice::activeHeader(*m_fdm, 5)->version, 1);
}

void TestPeriodSlice::archiveStatementsAreTheProgramsOwn()
{
    QStringList texts;
    // The statements carry no bound values, because the period number is in the text. Each table
    // is cleared for the period, then filled from its live table with the period appended as the
    // last column. teplitsy names its columns while the others take e.*, and the double spaces are
    // part of the expected text.
    for (const SqlStatement &s : PeriodSlice::archiveStatements(12)) {
        QVERIFY(s.values.isEmpty());
        texts << s.sql;
    }
    QCOMPARE(texts, (QStringList{
        u"delete from ar_kfh_catal  where export_id = 12"_s,
        u"insert into ar_kfh_catal  select e.*, 12 from kfh_catal e"_s,
        u"delete from ar_zem  where export_id = 12"_s,
        u"insert into ar_zem  select e.*, 12 from zem e"_s,
        u"delete from ar_teplitsy  where export_id = 12"_s,
        u"insert into ar_teplitsy  select ID, ID_CATAL, OVOSHEY, CVETOV, GRIBOV, PROCHEE, ACTUAL_DATE, "
        "OVOSHEY_V, CVETOV_V, GRIBOV_V, PROCHEE_V, 12 from teplitsy "_s,
        u"delete from ar_zhiv  where export_id = 12"_s,
        u"insert into ar_zhiv  select e.*, 12 from zhiv e"_s,
    }));
}

void TestPeriodSlice::copyIsADatabaseOfItsOwn()
{
    openFdm();
    PeriodSlice::take(*m_fdm, 2);
    // A fixed day makes the file name predictable: P1_, then the day as dd.MM.yyyy, then .FDB.
    const QDate day(2024, 12, 9);
    const DatabaseCopy::Outcome outcome = DatabaseCopy::make(m_fdm->session(), archiveFolder(), day);
    QVERIFY2(outcome.copied, qPrintable(outcome.failure));
    QCOMPARE(outcome.target, archiveFolder() + u"/P1_09.12.2024.FDB"_s);
    QCOMPARE(QDir(archiveFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{u"P1_09.12.2024.FDB"_s});
    // The open database is out of its backup state, its delta merged and gone.
    QCOMPARE(scalar(db(), u"select MON$BACKUP_STATE from MON$DATABASE"_s).toInt(), 0);
    QVERIFY(!QFile::exists(m_tdb->path() + u".delta"_s));

    const QString gfix = QStandardPaths::findExecutable(u"gfix"_s);
    QVERIFY(!gfix.isEmpty());
    // Full validation with gfix must exit 0 and print nothing, meaning it reported no damage in
    // the copy.
    const Run check = runProgram(gfix, {u"-v"_s, u"-full"_s, u"-user"_s, u"SYSDBA"_s, outcome.target});
    QCOMPARE(check.exitCode, 0);
    QCOMPARE(check.out + check.err, QString());

    const int households = scalar(db(), u"select count(*) from AR_KPU_CATAL where EXPORT_ID = 2"_s).toInt();
    {
        QString error;
        const QSqlDatabase copy = Connection::open(u"copy"_s, outcome.target, &error);
        QVERIFY2(copy.isOpen(), qPrintable(error));
        QCOMPARE(scalar(copy, u"select count(*) from AR_KPU_CATAL where EXPORT_ID = 2"_s).toInt(), households);
        QCOMPARE(scalar(copy, u"select MON$BACKUP_STATE from MON$DATABASE"_s).toInt(), 0);
    }
    Connection::close(u"copy"_s);
}

// A second copy on the same day is refused. The folder already existed, the reason names the
// existing target, and the file's content stays unchanged even though a slice was taken between
// the two calls.
void TestPeriodSlice::copyIsMadeOnceADay()
{
    openFdm();
    const QDate day = QDate::currentDate();
    const DatabaseCopy::Outcome first = DatabaseCopy::make(m_fdm->session(), archiveFolder(), day);
    QVERIFY2(first.copied, qPrintable(first.failure));
    const QByteArray hash = fileHash(first.target);
    PeriodSlice::take(*m_fdm, 4);

    const DatabaseCopy::Outcome second = DatabaseCopy::make(m_fdm->session(), archiveFolder(), day);
    QVERIFY(!second.copied);
    QVERIFY(!second.folderNotCreated);
    QCOMPARE(second.failure, first.target + u" already exists"_s);
    QCOMPARE(fileHash(first.target), hash);
    QCOMPARE(QDir(archiveFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // logLine gives the text for success and for failure, the same lines ruvo-admin prints.
    QCOMPARE(DatabaseCopy::logLine(first.copied), u"Файл успешно скопирован. "_s);
    QCOMPARE(DatabaseCopy::logLine(second.copied), u"Ошибка: файл не был скопирован.!"_s);
}

void TestPeriodSlice::folderThatCannotBeMadeGivesNoCopy()
{
    // A plain file at the folder's path keeps the folder from being made, and it is still a file
    // afterwards.
    QFile blocker(archiveFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    openFdm();
    const DatabaseCopy::Outcome outcome = DatabaseCopy::make(m_fdm->session(), archiveFolder(), QDate::currentDate());
    QVERIFY(!outcome.copied);
    QVERIFY(outcome.folderNotCreated);
    QVERIFY(QFileInfo(archiveFolder()).isFile());
}

void TestPeriodSlice::backupStateLeftByACutIsEnded()
{
    openFdm();
    // Leaves the database in backup state 1, as an interrupted copy would. make still copies and
    // ends that state.
    run(db(), u"alter database begin backup"_s);
    QCOMPARE(scalar(db(), u"select MON$BACKUP_STATE from MON$DATABASE"_s).toInt(), 1);
    const DatabaseCopy::Outcome outcome = DatabaseCopy::make(m_fdm->session(), archiveFolder(), QDate::currentDate());
    QVERIFY2(outcome.copied, qPrintable(outcome.failure));
    QCOMPARE(scalar(db(), u"select MON$BACKUP_STATE from MON$DATABASE"_s).toInt(), 0);
}

void TestPeriodSlice::adminSlicesAndCopiesBesideTheDatabase()
{
    m_tdb->close();
    // The expected copy path uses today's date, as ruvo-admin does.
    const QString copy = archiveFolder() + u"/P1_"_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s) + u".FDB"_s;
    const Run first = runProgram(qEnvironmentVariable("RUVO_ADMIN"), {u"slice"_s, m_tdb->path(), u"--period"_s, u"9"_s});
    QCOMPARE(first.err, QString());
    QCOMPARE(first.out, u"Создание среза успешно завершено\nФайл успешно скопирован. \n"_s + copy + u'\n');
    QCOMPARE(first.exitCode, 0);
    QVERIFY(QFileInfo(copy).isFile());

    // The second run uses the --period=9 form. The slice still succeeds and the exit code is 0,
    // but the copy is refused with its reason on stderr.
    const Run second = runProgram(qEnvironmentVariable("RUVO_ADMIN"), {u"slice"_s, m_tdb->path(), u"--period=9"_s});
    QCOMPARE(second.out, u"Создание среза успешно завершено\nОшибка: файл не был скопирован.!\n"_s);
    QCOMPARE(second.err, u"ruvo-admin: no copy: "_s + copy + u" already exists\n"_s);
    QCOMPARE(second.exitCode, 0);

    openFdm();
    // The two runs made two header versions for period 9.
    QCOMPARE(PeriodSlice::activeHeader(*m_fdm, 9)->version, 2);
}

void TestPeriodSlice::adminRefusesWrongArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("firstErrorLine");
    // Each row gives the arguments after slice, with DB and MISSING replaced by paths in the test,
    // and the first line expected on stderr. The range message allows periods 0 to 29.
    QTest::newRow("no period") << QStringList{u"DB"_s} << u"ruvo-admin: slice needs a DB and --period."_s;
    QTest::newRow("period out of range") << QStringList{u"DB"_s, u"--period"_s, u"30"_s}
                                         << u"ruvo-admin: --period needs a whole number from 0 to 29, got \"30\"."_s;
    QTest::newRow("unknown option") << QStringList{u"DB"_s, u"--out"_s, u"x"_s}
                                    << u"ruvo-admin: unknown option --out."_s;
    QTest::newRow("no database") << QStringList{u"MISSING"_s, u"--period"_s, u"1"_s}
                                 << u"ruvo-admin: there is no database at MISSING."_s;
}

void TestPeriodSlice::adminRefusesWrongArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, firstErrorLine);
    m_tdb->close();
    const QString missing = m_tdb->exeDir() + u"missing.fdb"_s;
    args.replaceInStrings(u"DB"_s, m_tdb->path());
    args.replaceInStrings(u"MISSING"_s, missing);
    const Run r = runProgram(qEnvironmentVariable("RUVO_ADMIN"), QStringList{u"slice"_s} + args);
    // Refused arguments exit with 2 and print nothing on stdout. Only the first stderr line is
    // compared.
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.err.section(u'\n', 0, 0), QString(firstErrorLine).replace(u"MISSING"_s, missing));
    QCOMPARE(r.out, QString());
    // A refused run makes no archive folder and leaves EXPORT_PERIOD empty.
    QVERIFY(!QFileInfo::exists(archiveFolder()));
    openFdm();
    QCOMPARE(scalar(db(), u"select count(*) from EXPORT_PERIOD"_s).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestPeriodSlice)
#include "tst_periodslice.moc"
