#include "flk/FlkChecks.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The demo okrug against the FLK, through the command line as a script
// would use them: every deliberate fault kind is found by the check meant
// for it, and a clean demo has no mandatory finding.
class TestFlkDemo : public QObject
{
    Q_OBJECT

private slots:
    void faultsFoundByTheirChecks_data();
    void faultsFoundByTheirChecks();
    void cleanDemoPasses();

private:
    // A demo okrug in `dir`; the command's standard output of the FLK of the latest period
    // (July 2026), since the demo dates its people from today.
    static QByteArray flkOfDemo(const QTemporaryDir &dir, const QStringList &demoOptions, int *exitCode);
    static int admin(const QStringList &args, QByteArray *out = nullptr);
};

int TestFlkDemo::admin(const QStringList &args, QByteArray *out)
{
    QProcess p;
    p.start(qEnvironmentVariable("RUVO_ADMIN"), args);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitCode();
}

QByteArray TestFlkDemo::flkOfDemo(const QTemporaryDir &dir, const QStringList &demoOptions, int *exitCode)
{
    const QString db = dir.filePath(u"p1.fdb"_s);
    if (admin({u"create-db"_s, db}) != 0 || admin(QStringList{u"demo"_s, db} + demoOptions) != 0) {
        *exitCode = -1;
        return {};
    }
    QByteArray out;
    *exitCode = admin({u"flk"_s, db, u"--period"_s, u"29"_s}, &out);
    return out;
}

void TestFlkDemo::faultsFoundByTheirChecks_data()
{
    QTest::addColumn<int>("households");
    QTest::addColumn<QList<int>>("checks"); // each must list something

    // 297 households and 30 farms hold every kind once. The member IIN check
    // looks for forbidden values only when no IIN holds a letter, so the
    // forbidden IIN needs an okrug that stops before the lettered one.
    QTest::newRow("every kind") << 297
                                << QList<int>{8, 82, 28, 9, 77, 85, 27, 56, 42};
    QTest::newRow("forbidden IIN without a lettered one") << 99 << QList<int>{8, 82, 28};
}

void TestFlkDemo::faultsFoundByTheirChecks()
{
    QFETCH(int, households);
    QFETCH(QList<int>, checks);

    QTemporaryDir dir;
    int exitCode = 0;
    const QByteArray out =
        flkOfDemo(dir, {u"--households"_s, QString::number(households), u"--farms"_s, u"30"_s, u"--seed"_s, u"1"_s},
                  &exitCode);
    QCOMPARE(exitCode, 1);
    const QString report = QStringDecoder("windows-1251").decode(out); // Russian texts only
    const QString mandatory = report.section(u"\r\n\r\nПРЕДУПРЕЖДЕНИЕ:\r\n"_s, 0, 0);
    for (int number : checks) {
        const QString heading = FlkChecks::check(number).headingText();
        QVERIFY2(mandatory.contains(heading), qPrintable(u"check %1: %2"_s.arg(number).arg(heading)));
    }
}

void TestFlkDemo::cleanDemoPasses()
{
    QTemporaryDir dir;
    int exitCode = 0;
    const QByteArray out = flkOfDemo(
        dir, {u"--households"_s, u"300"_s, u"--farms"_s, u"30"_s, u"--seed"_s, u"1"_s, u"--clean"_s}, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY(out.startsWith("\r\n")); // no mandatory line before the warnings
}

QTEST_MAIN(TestFlkDemo)
#include "tst_flkdemo.moc"
