/*
 * Runs the ruvo-admin executable named by RUVO_ADMIN as a child process and checks its exit codes,
 * stdout and stderr. Each malformed or failing call must give its expected code and message, and
 * it must neither create the missing path nor alter the existing file. Then real databases are
 * made with create-db and filled with demo. They are inspected through Connection for the schema
 * version, index statistics and the planted data faults. All files live in one QTemporaryDir that
 * initTestCase prepares, so it must run before the other slots.
 */
#include "db/Connection.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Runs the real ruvo-admin binary (RUVO_ADMIN) the way scripts do.
class TestRuvoAdmin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arguments_data();
    void arguments();
    void createThenDemo();
    void demoClean_data();
    void demoClean();

private:
    // exitCode stays -1 when the process could not start, timed out or crashed, so such a run
    // never matches an expected code of 0, 1 or 2.
    struct Result
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Result run(const QStringList &args);

    QString m_admin;
    QTemporaryDir m_dir;
    QString m_existing; // a file that must never be touched
};

TestRuvoAdmin::Result TestRuvoAdmin::run(const QStringList &args)
{
    QProcess p;
    p.start(m_admin, args);
    Result r;
    // A binary that fails to start or runs past 60 seconds makes waitForFinished return false, and
    // r is returned with its defaults. Output is read only after a normal exit.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

void TestRuvoAdmin::initTestCase()
{
    m_admin = qEnvironmentVariable("RUVO_ADMIN");
    QVERIFY2(QFileInfo(m_admin).isExecutable(), "RUVO_ADMIN must name the ruvo-admin binary");
    QVERIFY(m_dir.isValid());
    // m_existing holds the bytes "not a database". Every arguments row checks afterwards that they
    // are unchanged, so a command that wrongly opened or overwrote it fails.
    m_existing = m_dir.filePath(QStringLiteral("existing.fdb"));
    QFile f(m_existing);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a database");
}

void TestRuvoAdmin::arguments_data()
{
    // args and stderrHas use EXISTING and MISSING as placeholders. stderrHas only needs to be a
    // substring of stderr, not the whole of it.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHas");

    // EXISTING and MISSING stand for a file that exists and one that does not.
    QTest::newRow("nothing") << QStringList{} << 2 << "ruvo-admin: no command given.\n\nUsage:";
    QTest::newRow("unknown command") << QStringList{"drop-db"} << 2
                                     << "ruvo-admin: unknown command \"drop-db\".";
    QTest::newRow("create-db without path") << QStringList{"create-db"} << 2
                                            << "create-db takes exactly one PATH.";
    QTest::newRow("create-db two paths") << QStringList{"create-db", "MISSING", "MISSING"} << 2
                                         << "create-db takes exactly one PATH.";
    QTest::newRow("create-db on an existing file") << QStringList{"create-db", "EXISTING"} << 1
                                                   << "EXISTING already exists; nothing was changed.";
    QTest::newRow("demo without path") << QStringList{"demo", "--households", "5"} << 2
                                       << "demo needs the PATH of a database.";
    // Options are accepted both as "--households -1" and as "--farms=many", and the value that
    // fails to parse is quoted back as given.
    QTest::newRow("demo negative households") << QStringList{"demo", "EXISTING", "--households", "-1"} << 2
                                              << "--households needs a whole number from 0 to 1000000, got \"-1\".";
    QTest::newRow("demo farms not a number") << QStringList{"demo", "EXISTING", "--farms=many"} << 2
                                             << "--farms needs a whole number from 0 to 1000000, got \"many\".";
    // Only the start of the message is matched here, so the wording after "whole number" is not
    // checked by this row.
    QTest::newRow("demo too many households") << QStringList{"demo", "EXISTING", "--households", "1000001"} << 2
                                              << "--households needs a whole number";
    // 4294967296 is one past the largest 32-bit unsigned value, which is the top of the range the
    // message names.
    QTest::newRow("demo seed out of range") << QStringList{"demo", "EXISTING", "--seed", "4294967296"} << 2
                                            << "--seed needs a whole number from 0 to 4294967295";
    QTest::newRow("demo option without value") << QStringList{"demo", "EXISTING", "--seed"} << 2
                                               << "--seed needs a value.";
    QTest::newRow("demo unknown option") << QStringList{"demo", "EXISTING", "--people", "3"} << 2
                                         << "unknown option --people.";
    QTest::newRow("demo two paths") << QStringList{"demo", "EXISTING", "MISSING"} << 2
                                    << "demo takes one PATH, got also MISSING.";
    QTest::newRow("demo on a missing file") << QStringList{"demo", "MISSING"} << 1
                                            << "there is no database at MISSING; make one with ruvo-admin create-db first.";
    // report holds every required option except --item. The first row therefore fails only on the
    // missing --item, and the second adds an item the menu lacks.
    const QStringList report{"report", "EXISTING", "--period", "1", "--book", "farm", "--pdf", "MISSING"};
    QTest::newRow("report without item") << report << 2 << "report needs a DB, --period, --book, --item and --pdf.";
    QTest::newRow("report unknown item") << report + QStringList{"--item", "Totals"} << 2
                                         << "there is no report item \"Totals\" in the menu.";
    QTest::newRow("report book") << QStringList{"report", "EXISTING", "--book", "both"} << 2
                                 << "--book does not take \"both\".";
    QTest::newRow("report language") << QStringList{"report", "EXISTING", "--lang", "en"} << 2
                                     << "--lang does not take \"en\".";
    // The accepted range is 0 to 29, so 30 is the smallest period that is rejected.
    QTest::newRow("report period") << QStringList{"report", "EXISTING", "--period", "30"} << 2
                                   << "--period needs a whole number from 0 to 29, got \"30\".";
    // This row passes every option report requires, including a real menu item, so only the
    // missing database is left to fail. Because --pdf also points at MISSING, the check below also
    // shows that no PDF was written.
    QTest::newRow("report on a missing file")
        << QStringList{"report", "MISSING", "--period", "1", "--book", "farm", "--item", "Сельхозугодья (6р)", "--pdf", "MISSING"}
        << 2 << "there is no database at MISSING.";
    // One message covers all three faults: a missing --card, a card that is not a whole number
    // such as "12a", and a missing --pdf.
    const QString extractNeeds = "extract needs a DB, --card with a whole number and --pdf.";
    QTest::newRow("extract without card") << QStringList{"extract", "EXISTING", "--pdf", "MISSING"} << 2 << extractNeeds;
    QTest::newRow("extract card not a number")
        << QStringList{"extract", "EXISTING", "--card", "12a", "--pdf", "MISSING"} << 2 << extractNeeds;
    QTest::newRow("extract without pdf") << QStringList{"extract", "EXISTING", "--card", "12"} << 2 << extractNeeds;
    QTest::newRow("extract language")
        << QStringList{"extract", "EXISTING", "--card", "12", "--lang", "en", "--pdf", "MISSING"} << 2
        << "--lang does not take \"en\".";
    QTest::newRow("extract on a missing file")
        << QStringList{"extract", "MISSING", "--card", "12", "--pdf", "MISSING"} << 2 << "there is no database at MISSING.";
}

void TestRuvoAdmin::arguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHas);

    const QString missing = m_dir.filePath(QStringLiteral("missing.fdb"));
    // The placeholders are replaced in the arguments and in the expected stderr text alike, so a
    // message that quotes a path is compared with the real temporary path.
    auto place = [&](QString s) {
        return s.replace(QStringLiteral("EXISTING"), m_existing).replace(QStringLiteral("MISSING"), missing);
    };
    for (QString &a : args)
        a = place(a);

    const Result r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(place(stderrHas)), qPrintable(r.err));
    // All rows share one missing.fdb path. A command that created a file there would fail this row
    // and every later one.
    QVERIFY(!QFileInfo::exists(missing));
    QFile f(m_existing);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("not a database"));
}

void TestRuvoAdmin::createThenDemo()
{
    const QString path = m_dir.filePath(QStringLiteral("made.fdb"));
    Result r = run({QStringLiteral("create-db"), path});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // create-db prints exactly one line on stdout, naming the path it created.
    QCOMPARE(r.out, QStringLiteral("Created %1\n").arg(path));

    r = run({QStringLiteral("demo"), path, QStringLiteral("--households"), QStringLiteral("2"),
             QStringLiteral("--farms=1"), QStringLiteral("--seed"), QStringLiteral("7")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The summary echoes the counts and seed that were used, which shows that "--households 2",
    // "--farms=1" and "--seed 7" were all parsed.
    QCOMPARE(r.out, QStringLiteral("Filled %1: 2 households, 1 farms, seed 7\n").arg(path));

    // --help after demo exits with 0 and prints that command's usage on stdout.
    r = run({QStringLiteral("demo"), QStringLiteral("--help")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains(QStringLiteral("--households N")));

    // ruvo-admin has exited, so this process may open the file.
    QString version;
    QStringList blind; // indexes of filled tables the optimizer knows nothing of
    QStringList known;
    {
        QString error;
        // The connection "check" is opened inside a block, so db and q are destroyed before
        // Connection::close runs below.
        QSqlDatabase db = Connection::open(QStringLiteral("check"), path, &error);
        QVERIFY2(db.isOpen(), qPrintable(error));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT BVERSION FROM VER")) && q.next());
        version = q.value(0).toString();

        // The indexes were made on empty tables; the demo computes their
        // statistics again once the rows are in.
        QVERIFY(q.exec(QStringLiteral(
            "SELECT TRIM(i.RDB$INDEX_NAME), TRIM(i.RDB$RELATION_NAME), i.RDB$STATISTICS FROM RDB$INDICES i"
            " JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = i.RDB$RELATION_NAME"
            " WHERE COALESCE(i.RDB$SYSTEM_FLAG, 0) = 0 AND COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0")));
        // For each user index on a user table, the table's rows are counted first. Empty tables
        // are skipped, so only indexes over filled tables are judged. A positive RDB$STATISTICS
        // puts the index in known, and anything else puts it in blind.
        while (q.next()) {
            QSqlQuery rows(db);
            QVERIFY(rows.exec(QStringLiteral("SELECT COUNT(*) FROM ") + q.value(1).toString()) && rows.next());
            if (rows.value(0).toInt() == 0)
                continue;
            (q.value(2).toDouble() > 0 ? known : blind) << q.value(0).toString();
        }
    }
    Connection::close(QStringLiteral("check"));
    // "3.21" is the BVERSION that create-db writes into VER.
    QCOMPARE(version, QStringLiteral("3.21"));
    QCOMPARE(blind, QStringList());
    // These indexes must appear among the known ones. That way an empty index listing cannot pass
    // the blind check on its own.
    for (const char *index : {"IX_KPU_CATAL_KATO_LS", "IX_KPU_CATAL_ADDRESS", "IX_KFH_CATAL_KATO_FIO",
                              "IX_ZEM_CATAL", "IX_KPU_SRN_CATAL", "PK_KPU_CATAL", "FK_KPU_SRN_1"})
        QVERIFY2(known.contains(QLatin1String(index)), index);
}

void TestRuvoAdmin::demoClean_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("faults");
    // The 33rd household has no dwelling and the 15th farm both BIN and IIN,
    // unless the okrug is made clean.
    QTest::newRow("with faults") << QStringList() << QString() << 2;
    QTest::newRow("--clean") << QStringList{QStringLiteral("--clean")}
                             << QStringLiteral(", without deliberate faults") << 0;
}

void TestRuvoAdmin::demoClean()
{
    QFETCH(QStringList, options);
    QFETCH(QString, said);
    QFETCH(int, faults);
    // options.size() gives demo0.fdb and demo1.fdb, so each row creates its own database in the
    // shared folder. This matters because create-db refuses an existing file.
    const QString path = m_dir.filePath(QStringLiteral("demo%1.fdb").arg(options.size()));
    Result r = run({QStringLiteral("create-db"), path});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    r = run(QStringList{QStringLiteral("demo"), path} + options
            + QStringList{QStringLiteral("--households=33"), QStringLiteral("--farms=15")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // %2 appends ", without deliberate faults" for --clean and nothing otherwise.
    QCOMPARE(r.out, QStringLiteral("Filled %1: 33 households, 15 farms, seed 1%2\n").arg(path, said));

    int found = -1;
    {
        QString error;
        QSqlDatabase db = Connection::open(QStringLiteral("clean"), path, &error);
        QVERIFY2(db.isOpen(), qPrintable(error));
        QSqlQuery q(db);
        // A single row sums two counts: households in KPU_CATAL with no KPU_RZHF row, and farms
        // with both BIN and IIN set. RDB$DATABASE has exactly one row, so the sum comes back as
        // one value.
        QVERIFY(q.exec(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM KPU_CATAL k WHERE NOT EXISTS (SELECT 1 FROM KPU_RZHF r"
            " WHERE r.ID_KPU_CATAL = k.ID)) + (SELECT COUNT(*) FROM KFH_CATAL WHERE BIN IS NOT NULL"
            " AND IIN IS NOT NULL) FROM RDB$DATABASE")));
        QVERIFY(q.next());
        found = q.value(0).toInt();
    }
    Connection::close(QStringLiteral("clean"));
    // The comparison is made after the close, so a mismatch does not leave the connection "clean"
    // open when the test function returns.
    QCOMPARE(found, faults);
}

QTEST_GUILESS_MAIN(TestRuvoAdmin)
#include "tst_ruvoadmin.moc"
