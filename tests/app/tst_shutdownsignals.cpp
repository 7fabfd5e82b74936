/*
 * Runs its own executable twice: once as the test, and, when main sees the child argument, once as
 * the program on a copy of the database. The child opens the main window, saves one card edit, and
 * may wait in the lock dialog or in a close question. It then prints the card's ID. The parent
 * sends SIGTERM or SIGINT and requires a normal exit with code 0 within two seconds. It also
 * requires the close to be the last log line and the edited phone to be stored in the database.
 * The child blocks signals before QApplication exists, so any thread created later inherits the
 * blocked set.
 */
#include "app/login/TFlogin.h"
#include "app/mainwindow/TForm1.h"
#include "app/services/LogManager.h"
#include "app/services/QtPromptPort.h"
#include "app/services/ShutdownSignals.h"
#include "db/Connection.h"
#include "db/TFDM.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Passed as argv[1]; main treats the process as the child only with exactly three arguments: this
// marker, the directory of the copy, and the state.
const QString ChildArgument = u"--run-program"_s;
const QString Login = u"operator"_s;
const QString Phone = u"87001234567"_s;

// The child: the main window on the copy as start-up leaves it, with the
// program's real prompt port (its dialogs block as the user's would), one
// card edit saved, and the signal handling of the program's entry. It prints
// the card's ID once it waits for the user; with "locked" it waits in the
// dialog of the program lock, with "closing" in the question of a close.
int runProgram(const QString &exeDir, const QString &state)
{
    ShutdownSignals shutdownSignals;
    QtPromptPort port;
    std::unique_ptr<TForm1> form = startMainWindow(port, exeDir, 0, 0, Login);
    // Queued, so quit is delivered by the event loop after the code emitting programEnded has
    // returned; the value exec then returns becomes the child's exit code.
    QObject::connect(form.get(), &TForm1::programEnded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    // A received signal is turned into a call of closeUnattended on the window, so the program
    // ends through the window rather than by the signal's default action.
    QObject::connect(&shutdownSignals, &ShutdownSignals::received, form.get(), &TForm1::closeUnattended);

    Dataset &cards = form->fdm().TKPUCatal;
    cards.edit();
    cards.setValue(u"PHONE"_s, Phone);
    cards.post();
    // Read after post, so the parent later checks the very row this edit saved.
    const int cardId = cards.value(u"ID"_s).toInt();
    form->show();
    const auto ready = [cardId] {
        std::printf("%d\n", cardId);
        // Flushed because stdout is a pipe that the parent reads, and the parent sends no signal
        // until this line arrives.
        std::fflush(stdout);
    };
    if (state == u"locked"_s) {
        TForm1 *window = form.get();
        window->loginDialog().setLogin(Login);
        // The dialog's own event loop announces the wait.
        QTimer::singleShot(0, window, [window, ready] {
            // Posted before the lock dialog starts, so it runs from inside the dialog's own event
            // loop, once the dialog is waiting.
            QTimer::singleShot(0, window, ready);
            window->ALockProgramExecute();
        });
    } else if (state == u"closing"_s) {
        TForm1 *window = form.get();
        Dataset &land = form->fdm().section(u"TZEM"_s);
        // Appending or editing leaves the land section unsaved, which is what makes the close stop
        // at its question.
        if (land.isEmpty())
            land.append();
        else
            land.edit();
        // The close waits in its question about the unsaved land.
        QTimer::singleShot(0, window, [window, ready] {
            QTimer::singleShot(0, window, ready);
            window->close();
        });
    } else {
        QTimer::singleShot(0, form.get(), ready);
    }
    return QApplication::exec();
}

QStringList logLines(const QString &exeDir)
{
    QFile file(TLogManager::LogFileName(exeDir, QDate::currentDate()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The file is read as UTF-16 in the machine's byte order, two bytes per unit, and split on
    // CRLF with empty lines dropped; a file that cannot be opened gives an empty list.
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    return text.split(u"\r\n"_s, Qt::SkipEmptyParts);
}

} // namespace

class TestShutdownSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalEndsTheProgramAsACloseDoes_data();
    void signalEndsTheProgramAsACloseDoes();
};

void TestShutdownSignals::signalEndsTheProgramAsACloseDoes_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("state");
    QTest::newRow("SIGTERM, browsing") << SIGTERM << u"browsing"_s;
    QTest::newRow("SIGINT, browsing") << SIGINT << u"browsing"_s;
    QTest::newRow("SIGTERM, program locked") << SIGTERM << u"locked"_s;
    QTest::newRow("SIGTERM, closing asks a question") << SIGTERM << u"closing"_s;
}

void TestShutdownSignals::signalEndsTheProgramAsACloseDoes()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, state);
    TestDatabase tdb(u"signals"_s);
    QVERIFY2(tdb.isOpen(), qPrintable(tdb.errorString()));
    tdb.close(); // one process at a time may hold the file

    QProcess child;
    // The child's errors go to the test's own stderr; only stdout is read, for the card ID.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {ChildArgument, tdb.exeDir(), state});
    QByteArray output;
    // Collects output until a whole line arrives. A 60 s silence or the child's death ends the
    // wait, and the ID check below then fails, showing whatever was read.
    while (!output.contains('\n') && child.waitForReadyRead(60000))
        output += child.readAllStandardOutput();
    bool ok = false;
    const int cardId = output.trimmed().toInt(&ok);
    QVERIFY2(ok && cardId > 0, output.constData());

    QElapsedTimer sinceSignal;
    sinceSignal.start();
    // The two-second budget counts from just before the signal is sent.
    QCOMPARE(::kill(pid_t(child.processId()), signalNumber), 0);
    const bool ended = child.waitForFinished(2000);
    if (!ended) {
        // Killed and reaped so that no leftover process keeps the database file.
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended, "the program was still running 2 s after the signal");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(sinceSignal.elapsed() < 2000);

    const QStringList lines = logLines(tdb.exeDir());
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.constLast().endsWith(u"[Info]: Пользователь "_s + Login + u" Приложение было закрыто! "_s),
             qPrintable(lines.constLast()));

    QString error;
    // A connection under its own name, opened only after the child has ended, reads the phone the
    // child posted.
    QVERIFY2(Connection::open(u"signals-after"_s, tdb.path(), &error).isOpen(), qPrintable(error));
    const QVariant phone = TestSql::scalar(QSqlDatabase::database(u"signals-after"_s),
                                           u"select PHONE from KPU_CATAL where ID = ?"_s, {cardId});
    Connection::close(u"signals-after"_s);
    QCOMPARE(phone.toString(), Phone);
}

int main(int argc, char **argv)
{
    const bool child = argc == 4 && QString::fromLocal8Bit(argv[1]) == ChildArgument;
    if (child)
        ShutdownSignals::blockInEveryThread(); // as the program's entry does, before any thread
    QApplication app(argc, argv);
    if (child)
        return runProgram(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestShutdownSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shutdownsignals.moc"
