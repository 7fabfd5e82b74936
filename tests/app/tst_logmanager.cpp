/*
 * Tests the singleton log manager: how it names daily files, formats lines, writes them as
 * UTF-16LE with CR LF and no byte-order mark, and passes them to a plain callback and to an
 * object-bound callback. init points the shared instance at a fresh file in a temporary directory,
 * pins its clock to one fixed moment so every expected line is exact, and collects what the plain
 * callback hears in m_heard. cleanup undoes each of those settings, because every test function
 * works on the same instance. The failure tests check that a missing file name, a path that cannot
 * be opened and a device that rejects writes are each reported to listeners as error lines.
 */
#include "app/services/LogManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One notification from OnLogEvent: the line as passed to the callback and its message kind.
struct Heard
{
    QString line;
    TLogMsgType kind;
};

// Encodes text as UTF-16 little-endian by hand, low byte then high byte for each QChar, with no
// byte-order mark, so expected file contents can be built from plain strings; each character gives
// exactly two bytes.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// instead of failing inside the helper.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestLogManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void singleInstance();
    void fileName();
    void lineFormat_data();
    void lineFormat();
    void fileBytes();
    void appendsAcrossWrites();
    void listenersHearWrittenLines();
    void listenerNotHeardWithoutLogEvent();
    void objectListenerDroppedWithItsObject();
    void noFileNameNotifiesOnly();
    void cannotOpenNotifiesOnly();
    void writeFailureNotifies();
    void levelAboveMaximumDropped();
    void writesWhileAnotherHandleHoldsFile();

private:
    // Every test works on this one shared object, which is why init and cleanup reset its fields.
    TLogManager &log() { return TLogManager::GetInstance(); }

    QTemporaryDir m_dir;
    QString m_file;
    QList<Heard> m_heard;
    // Returned by the injected clock; every expected timestamp and the name of the test file are
    // derived from it.
    const QDateTime m_moment{QDate(2024, 3, 7), QTime(9, 5, 3)};
};

void TestLogManager::init()
{
    QVERIFY(m_dir.isValid());
    // LogFileName puts the file in a logs subdirectory, so that directory must exist or opening
    // the file fails.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("logs")));
    // The base path needs its trailing separator because LogFileName appends logs/ and the name to
    // it directly, as the fileName test shows.
    m_file = TLogManager::LogFileName(m_dir.path() + u'/', m_moment.date());
    // The temporary directory lives as long as the test object, so a file left by an earlier test
    // function would still hold lines; removing it lets tests check exact contents and whether the
    // file exists.
    QFile::remove(m_file);
    m_heard.clear();

    TLogManager &l = log();
    l.FileName = m_file;
    l.MaxLogLevel = lmlDebug;
    l.LogEvent = true;
    l.OnLogEvent = [this](const QString &line, TLogMsgType kind) { m_heard.append({line, kind}); };
    // Drops any object listener bound by an earlier test, so only the plain callback feeds
    // m_heard.
    l.ClearOnLogEventObj();
    l.SetClock([this] { return m_moment; });
}

void TestLogManager::cleanup()
{
    TLogManager &l = log();
    l.FileName.clear();
    l.LogEvent = false;
    l.OnLogEvent = nullptr;
    l.ClearOnLogEventObj();
    // Clearing the callback and the clock keeps lambdas that capture this from being called after
    // the test object is gone.
    l.SetClock(nullptr);
}

void TestLogManager::singleInstance()
{
    QCOMPARE(&TLogManager::GetInstance(), &TLogManager::GetInstance());
}

void TestLogManager::fileName()
{
    // The date is written as day.month.year, with two digits for day and month.
    QCOMPARE(TLogManager::LogFileName(QStringLiteral("/opt/ruvo/"), QDate(2024, 1, 5)),
             QStringLiteral("/opt/ruvo/logs/log_05.01.2024.log"));
}

void TestLogManager::lineFormat_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    QTest::newRow("info") << int(lmtInfo) << "[07.03.2024] [09:05:03] [Info]: Период: 5";
    QTest::newRow("warning") << int(lmtWarning) << "[07.03.2024] [09:05:03] [Warning]: Период: 5";
    QTest::newRow("error") << int(lmtError) << "[07.03.2024] [09:05:03] [Error]: Период: 5";
}

void TestLogManager::lineFormat()
{
    QFETCH(int, kind);
    QFETCH(QString, line);
    // A line has the form [date] [time] [kind]: message, with the kind name taken from the message
    // type.
    QCOMPARE(TLogManager::FormatLine(m_moment, TLogMsgType(kind), QStringLiteral("Период: 5")), line);
    // 24-hour clock
    QCOMPARE(TLogManager::FormatLine(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)), lmtInfo,
                                     QStringLiteral("x")),
             QStringLiteral("[31.12.2024] [23:59:58] [Info]: x"));
}

void TestLogManager::fileBytes()
{
    log().WriteToLog(QStringLiteral("Приложение уже работает!"), lmtInfo);
    const QByteArray bytes = readAll(m_file);
    const QString expected =
        QStringLiteral("[07.03.2024] [09:05:03] [Info]: Приложение уже работает!\r\n");
    QCOMPARE(bytes, utf16le(expected));
    // Twice the character count confirms two bytes for each UTF-16 unit and nothing extra, such as
    // a trailing zero.
    QCOMPARE(bytes.size(), expected.size() * 2);
    QVERIFY(!bytes.startsWith("\xff\xfe")); // no byte-order mark
    // CR and LF are each followed by a zero high byte.
    QVERIFY(bytes.endsWith(QByteArray("\r\0\n\0", 4)));
}

void TestLogManager::appendsAcrossWrites()
{
    log().WriteToLog(QStringLiteral("первая"), lmtInfo);
    // The size is taken after the first write so the second write can be checked to add exactly
    // its own line; the file is appended to, not rewritten.
    const qint64 afterFirst = QFileInfo(m_file).size();
    log().WriteToLog(QStringLiteral("вторая"), lmtError);
    const QString second = QStringLiteral("[07.03.2024] [09:05:03] [Error]: вторая\r\n");
    QCOMPARE(QFileInfo(m_file).size(), afterFirst + second.size() * 2);
    QCOMPARE(readAll(m_file),
             utf16le(QStringLiteral("[07.03.2024] [09:05:03] [Info]: первая\r\n") + second));
}

void TestLogManager::listenersHearWrittenLines()
{
    QStringList order;
    // Replacing the plain callback leaves m_heard empty in this test; order records the order in
    // which the two listeners are called.
    log().OnLogEvent = [&](const QString &line, TLogMsgType) { order << "plain:" + line; };
    QObject receiver;
    log().SetOnLogEventObj(&receiver, [&](const QString &line, TLogMsgType kind) {
        order << "obj:" + line;
        QCOMPARE(kind, lmtError);
    });
    log().WriteToLog(QStringLiteral("Система заблокированна на 5 минут."), lmtError);
    const QString line = QStringLiteral("[07.03.2024] [09:05:03] [Error]: Система заблокированна на 5 минут.");
    // The plain OnLogEvent is called before the object listener, and both get the line without CR
    // LF.
    QCOMPARE(order, (QStringList{"plain:" + line, "obj:" + line}));
}

void TestLogManager::listenerNotHeardWithoutLogEvent()
{
    // The first write has LogEvent off and the second passes false as its third argument; both are
    // kept from listeners, yet both reach the file.
    log().LogEvent = false;
    log().WriteToLog(QStringLiteral("a"), lmtInfo);
    log().LogEvent = true;
    log().WriteToLog(QStringLiteral("b"), lmtInfo, false);
    QVERIFY(m_heard.isEmpty());
    // Two lines of equal length, one for "a" and one for "b", at two bytes per character.
    QCOMPARE(readAll(m_file).size(), 2 * 2 * QStringLiteral("[07.03.2024] [09:05:03] [Info]: a\r\n").size());
}

void TestLogManager::objectListenerDroppedWithItsObject()
{
    int calls = 0;
    {
        QObject receiver;
        // Binding to receiver ties the listener to that object; the count stays at 1 only if the
        // listener is dropped when receiver is destroyed at the end of the block.
        log().SetOnLogEventObj(&receiver, [&](const QString &, TLogMsgType) { ++calls; });
        log().WriteToLog(QStringLiteral("a"), lmtInfo);
    }
    log().WriteToLog(QStringLiteral("b"), lmtInfo);
    QCOMPARE(calls, 1);
}

void TestLogManager::noFileNameNotifiesOnly()
{
    log().FileName.clear();
    log().LogEvent = false; // the failure is reported all the same
    log().WriteToLog(QStringLiteral("Период: 3"), lmtInfo, false);
    // The error notice arrives even with LogEvent off and false passed, and it carries the full
    // formatted line that could not be stored.
    QCOMPARE(m_heard.size(), 1);
    QCOMPARE(m_heard.at(0).kind, lmtError);
    QCOMPARE(m_heard.at(0).line,
             QStringLiteral("[Error]: Не определён файл логирования! LogMsg: "
                            "[07.03.2024] [09:05:03] [Info]: Период: 3"));
    QVERIFY(!QFile::exists(m_file));
}

void TestLogManager::cannotOpenNotifiesOnly()
{
    // The missing subdirectory makes opening fail; the notice names INVALID_HANDLE_VALUE and no
    // file is created.
    log().FileName = m_dir.path() + QStringLiteral("/missing/log_07.03.2024.log");
    log().WriteToLog(QStringLiteral("x"), lmtInfo);
    QCOMPARE(m_heard.size(), 1);
    QCOMPARE(m_heard.at(0).kind, lmtError);
    QCOMPARE(m_heard.at(0).line,
             QStringLiteral("[Error]: Ошибка лог-файла: INVALID_HANDLE_VALUE. LogMsg: "
                            "[07.03.2024] [09:05:03] [Info]: x"));
    QVERIFY(!QFile::exists(log().FileName));
}

void TestLogManager::writeFailureNotifies()
{
    // /dev/full can be opened but rejects writes, which gives a write failure on a path that does
    // open.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    log().FileName = QStringLiteral("/dev/full");
    log().WriteToLog(QStringLiteral("x"), lmtInfo);
    // Listeners first hear the normal line and then a second, error-kind notice whose text starts
    // with the QFile error prefix.
    QCOMPARE(m_heard.size(), 2);
    QCOMPARE(m_heard.at(0).line, QStringLiteral("[07.03.2024] [09:05:03] [Info]: x"));
    QCOMPARE(m_heard.at(1).kind, lmtError);
    QVERIFY2(m_heard.at(1).line.startsWith(
                 QStringLiteral("[Error]: Ошибка записи в файл лога: QFile: ")),
             qPrintable(m_heard.at(1).line));
}

void TestLogManager::levelAboveMaximumDropped()
{
    // A message whose level is above MaxLogLevel is dropped entirely: no file is created and
    // nobody is notified. A message at exactly the maximum is kept.
    log().MaxLogLevel = lmlInfo;
    log().WriteToLog(QStringLiteral("debug"), lmtInfo, true, lmlDebug);
    QVERIFY(!QFile::exists(m_file));
    QVERIFY(m_heard.isEmpty());
    log().WriteToLog(QStringLiteral("info"), lmtInfo, true, lmlInfo);
    log().MaxLogLevel = lmlMax;
    // The write with no level argument is kept once the maximum is lmlMax.
    log().WriteToLog(QStringLiteral("max"), lmtInfo);
    QCOMPARE(readAll(m_file),
             utf16le(QStringLiteral("[07.03.2024] [09:05:03] [Info]: info\r\n"
                                    "[07.03.2024] [09:05:03] [Info]: max\r\n")));
}

void TestLogManager::writesWhileAnotherHandleHoldsFile()
{
    log().WriteToLog(QStringLiteral("до"), lmtInfo);
    QFile other(m_file);
    // A second ReadWrite handle holds the file while the manager appends; readAll leaves this
    // handle at the end of the file, so its next read returns only the new bytes.
    QVERIFY(other.open(QIODevice::ReadWrite));
    const QByteArray before = other.readAll();

    log().WriteToLog(QStringLiteral("во время"), lmtInfo);

    const QByteArray added = other.readAll(); // the other handle sees the new line
    QCOMPARE(added, utf16le(QStringLiteral("[07.03.2024] [09:05:03] [Info]: во время\r\n")));
    other.close();
    // The whole file equals the two parts the other handle read, so nothing was overwritten.
    QCOMPARE(readAll(m_file), before + added);
    QCOMPARE(m_heard.size(), 2);
}

QTEST_GUILESS_MAIN(TestLogManager)
#include "tst_logmanager.moc"
