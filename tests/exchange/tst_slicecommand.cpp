/*
 * Drives the main window's slice command end to end against a test database. Each test starts the
 * window over a scripted prompt port and answers the slice dialog through onExec. It then checks
 * the dialog's labels, the messages and progress texts the port recorded, the log lines captured
 * into m_logged, the database rows and the dated copy under archive. init builds the database and
 * port, start hands the database to the program and clears the records, and cleanup tears them
 * down in reverse. Some tests first arrange files, rows, a trigger or a second connection's lock,
 * to reach the repeat, decline, failure, folder, translation and lock outcomes.
 */
#include "app/mainwindow/TForm1.h"
#include "app/services/Catalog.h"
#include "app/services/LogManager.h"
#include "db/Connection.h"
#include "db/OperationLock.h"
#include "db/TFDM.h"
#include "exchange/PeriodSlice.h"
#include "exchange/TFArh.h"
#include "support/LogCapture.h"
#include "support/MainWindowFixture.h"
#include "support/MarkingTranslator.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestFiles.h"
#include "support/TestSql.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using TestSql::scalar;

namespace {

// Dot-separated two-digit day and month with a four-digit year; both the copy's file name and the
// "already sliced" notice are compared against this form.
QString today()
{
    return QDate::currentDate().toString(u"dd.MM.yyyy"_s);
}

// What the dialog showed when it came up.
struct Shown
{
    QString title;
    QString notice;
    QString period;
    // Whether "Нет" was the dialog's default button, which is what Enter picks in the declined
    // test.
    bool noIsDefault = false;
};

} // namespace

// "Создание среза" from the main window: the dialog, the slice, the log lines,
// the message and the dated copy, in every outcome.
class TestSliceCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slicingTwiceTellsOfTheFirstAndCopiesOnce();
    void declinedSliceChangesNothing_data();
    void declinedSliceChangesNothing();
    void failureHalfWayLeavesEverythingAsItWas();
    void archiveFolderThatCannotBeMadeIsShown();
    void kazakhInterfaceKeepsTheLogRussian();
    void refusedWhileAnotherClerkSlices();

private:
    // Must come after any setup that has to exist before the window starts, such as the blocking
    // file in archiveFolderThatCannotBeMadeIsShown; init does not call it, so each test decides
    // when.
    void start();
    // Triggers "Создание среза", notes the dialog and confirms it with "Да".
    Shown sliceConfirmed();
    // The name carries today(), so both slices in one test aim at the same file.
    QString copyPath() const { return m_tdb->exeDir() + u"archive/P1_"_s + today() + u".FDB"_s; }
    // Reads through the program's own session, since start closes the test's connection.
    QSqlDatabase db() const { return m_form->fdm().session().database(); }

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
    // Null until start; cleanup resets it before the port and database it was started with.
    std::unique_ptr<TForm1> m_form;
    QStringList m_logged;
};

// A failing QVERIFY2 here skips the test function, so no test runs on a database that did not
// open.
void TestSliceCommand::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
}

void TestSliceCommand::cleanup()
{
    // The log hook goes first so nothing written during teardown reaches m_logged; then the form,
    // which was started with the port and the database folder, goes before both.
    TLogManager::GetInstance().OnLogEvent = {};
    m_form.reset();
    m_port.reset();
    m_tdb.reset();
}

void TestSliceCommand::start()
{
    m_tdb->close(); // the program has the database to itself
    // Period 3 is the one the tests check in AR_KPU_CATAL, AR_ZHIV and EXPORT_PERIOD; the user
    // name ivanov comes back at the end of the success log line.
    m_form = startMainWindow(*m_port, m_tdb->exeDir(), 3, 0, u"ivanov"_s);
    // Drops what start-up recorded and empties the log list before capture begins, so the checks
    // see only what the command does.
    m_port->clearRecord();
    m_logged.clear();
    captureLog(m_logged);
}

Shown TestSliceCommand::sliceConfirmed()
{
    Shown shown;
    // Runs when the command executes its TFArh; the labels are read before the click so they show
    // the dialog as it came up.
    m_port->onExec([&shown](QDialog &dialog) {
        auto &arh = dynamic_cast<TFArh &>(dialog);
        shown = {arh.windowTitle(), arh.noticeLabel()->text(), arh.periodLabel()->text(),
                 arh.noButton()->isDefault()};
        QTest::mouseClick(arh.yesButton(), Qt::LeftButton);
        return int(QDialog::Rejected); // the click has answered already
    });
    QAction *action = m_form->actions().AArh;
    // A disabled QAction ignores trigger, so without this the test would go on and fail on
    // unrelated checks.
    if (!action->isEnabled())
        qFatal("\"Создание среза\" is disabled");
    action->trigger();
    return shown;
}

void TestSliceCommand::slicingTwiceTellsOfTheFirstAndCopiesOnce()
{
    start();
    const Shown first = sliceConfirmed();
    QCOMPARE(first.title, u"Создание среза периода"_s);
    QCOMPARE(first.notice, QString());
    QCOMPARE(first.period, u"Июль 2013"_s);
    QVERIFY(first.noIsDefault);
    QCOMPARE(m_logged, (QStringList{u"[Info] Создание среза успешно завершено ivanov"_s,
                                    u"[Info] Файл успешно скопирован. "_s}));
    QCOMPARE(m_port->texts(), QStringList{u"Создание среза успешно завершено"_s});
    // Two progress texts, both the catalog's splash text, and none left open afterwards.
    QCOMPARE(m_port->progressTexts(), QStringList(2, catalog(u"splash"_s)));
    QCOMPARE(m_port->openProgressWindows(), 0);
    QVERIFY(QFileInfo(copyPath()).isFile());
    // The hash lets the second slice prove it left this copy untouched.
    const QByteArray copy = fileHash(copyPath());

    // Clears the first slice's records so the second slice's checks stand alone; the form and its
    // session stay as they are.
    m_port->clearRecord();
    m_logged.clear();
    const Shown second = sliceConfirmed();
    // The notice quotes the first slice, today's date and version 1, with no spaces around the
    // values.
    QCOMPARE(second.notice, u"Срез уже имеется. Дата создания среза:"_s + today() + u"Версия:1"_s);
    QCOMPARE(m_logged, (QStringList{u"[Info] Создание среза успешно завершено ivanov"_s,
                                    u"[Info] Ошибка: файл не был скопирован.!"_s}));
    QCOMPARE(m_port->texts(), QStringList{u"Создание среза успешно завершено"_s});
    QCOMPARE(fileHash(copyPath()), copy);
    QCOMPARE(QDir(m_tdb->exeDir() + u"archive"_s).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // The header went from version 1 to 2, yet the count below shows the period's livestock held
    // once, not twice: the second slice replaced the first slice's rows.
    QCOMPARE(PeriodSlice::activeHeader(m_form->fdm(), 3)->version, 2);
    QCOMPARE(scalar(db(), u"select count(*) from AR_ZHIV where EXPORT_ID = 3"_s),
             scalar(db(), u"select count(*) from ZHIV"_s));
}

void TestSliceCommand::declinedSliceChangesNothing_data()
{
    QTest::addColumn<int>("how"); // 0 "Нет", 1 Escape, 2 Enter (the default "Нет")
    QTest::newRow("Нет") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Enter") << 2;
}

void TestSliceCommand::declinedSliceChangesNothing()
{
    QFETCH(int, how);
    start();
    // The return below and the one in sliceConfirmed are each the opposite of the answer given, so
    // these checks pass only if the command acts on the click or key, not on that value.
    m_port->onExec([how](QDialog &dialog) {
        auto &arh = dynamic_cast<TFArh &>(dialog);
        if (how == 0)
            QTest::mouseClick(arh.noButton(), Qt::LeftButton);
        else
            QTest::keyClick(&arh, how == 1 ? Qt::Key_Escape : Qt::Key_Return);
        return int(QDialog::Accepted); // the dialog has answered already
    });
    m_form->actions().AArh->trigger();
    // One exec shows the dialog came up; the empty records, tables and missing folder show nothing
    // ran after the refusal.
    QCOMPARE(m_port->execCount(), 1);
    QCOMPARE(m_port->texts(), QStringList());
    QCOMPARE(m_port->progressTexts(), QStringList());
    QCOMPARE(m_logged, QStringList());
    QCOMPARE(scalar(db(), u"select count(*) from EXPORT_PERIOD"_s).toInt(), 0);
    QCOMPARE(scalar(db(), u"select count(*) from AR_KPU_CATAL"_s).toInt(), 0);
    QVERIFY(!QFileInfo::exists(m_tdb->exeDir() + u"archive"_s));
}

void TestSliceCommand::failureHalfWayLeavesEverythingAsItWas()
{
    start();
    // A first slice taken directly, so the failing command is a repeat that would replace existing
    // rows.
    PeriodSlice::take(m_form->fdm(), 3);
    // Adds one household, copying the lowest-ID household's KATO_ID, so a slice that went through
    // would differ from the first in count and ID sum.
    TestSql::run(db(), u"insert into KPU_CATAL (LS, STREET, HOUSE, KATO_ID) "
                       "select 'T9', 'S', 'H', KATO_ID from KPU_CATAL where ID = (select min(ID) from KPU_CATAL)"_s);
    // The period's slice: households and livestock copied, and its headers.
    const QString slice = u"select count(*) || '/' || coalesce(sum(ID), 0) from AR_KPU_CATAL where EXPORT_ID = 3 "
                          "union all select count(*) || '/' || coalesce(sum(ID), 0) from AR_ZHIV where EXPORT_ID = 3 "
                          "union all select VERSION_N || '/' || ISACTIVE from EXPORT_PERIOD where PERIOD = 3"_s;
    // One value per query part, each "count/sum of IDs" or "version/active", taken before the
    // trigger exists.
    const QStringList before = TestSql::column(db(), slice);
    TestSql::run(db(), u"create exception E_REFUSED 'refused for the test'"_s);
    // Every insert into AR_ZHIV now raises E_REFUSED, failing the slice while it copies livestock.
    TestSql::run(db(), u"create trigger T_REFUSE for AR_ZHIV before insert as begin exception E_REFUSED; end"_s);

    sliceConfirmed();
    // Exactly one box, a critical one whose details carry the trigger's text.
    QCOMPARE(m_port->messages().size(), 1);
    QCOMPARE(m_port->lastMessage().icon, PromptPort::Icon::Critical);
    QVERIFY2(m_port->lastMessage().details.contains(u"refused for the test"_s),
             qPrintable(describe(m_port->lastMessage())));
    QCOMPARE(m_port->openProgressWindows(), 0);
    QCOMPARE(m_logged, QStringList());
    QVERIFY(!QFileInfo::exists(m_tdb->exeDir() + u"archive"_s));
    // Same counts, ID sums, version and active flag as before: any rows written before the refusal
    // were undone too.
    QCOMPARE(TestSql::column(db(), slice), before);
}

void TestSliceCommand::archiveFolderThatCannotBeMadeIsShown()
{
    // A plain file named archive stands where the folder would go, so creating the folder fails.
    QFile blocker(m_tdb->exeDir() + u"archive"_s);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    start();
    sliceConfirmed();
    // The slice still completes; the folder error follows as a second message, and the log records
    // that no copy was made.
    QCOMPARE(m_port->texts(), (QStringList{u"Создание среза успешно завершено"_s,
                                           u"Could not create "_s + m_tdb->exeDir() + u"archive"_s}));
    QCOMPARE(m_logged, (QStringList{u"[Info] Создание среза успешно завершено ivanov"_s,
                                    u"[Info] Ошибка: файл не был скопирован.!"_s}));
}

void TestSliceCommand::kazakhInterfaceKeepsTheLogRussian()
{
    // Every translated text gets the KK: prefix, showing which strings pass through translation.
    MarkingTranslator kazakh(u"KK:"_s);
    QCoreApplication::installTranslator(&kazakh);
    start();
    const Shown shown = sliceConfirmed();
    // Removed after the slice but before the checks, so only the command's own texts were
    // translated.
    QCoreApplication::removeTranslator(&kazakh);
    QCOMPARE(shown.title, u"KK:Создание среза периода"_s);
    QCOMPARE(m_port->texts(), QStringList{u"KK:Создание среза успешно завершено"_s});
    // The log lines carry no prefix: they bypass translation.
    QCOMPARE(m_logged, (QStringList{u"[Info] Создание среза успешно завершено ivanov"_s,
                                    u"[Info] Файл успешно скопирован. "_s}));
}

QTEST_MAIN(TestSliceCommand)
// Another clerk's slice on the same database: refused before the question.
void TestSliceCommand::refusedWhileAnotherClerkSlices()
{
    start();
    QString error;
    // A second named connection to the same database file stands for another clerk's program.
    QVERIFY2(Connection::open(u"other clerk"_s, m_tdb->path(), &error).isOpen(), qPrintable(error));
    {
        DbSession other(u"other clerk"_s);
        // Held only inside this block, so the action is triggered while the other clerk's lock is
        // in force, and the lock is gone before that connection closes.
        const OperationLock slicing(other, QString::fromLatin1(Operations::Slice), OperationLock::LocksOutEdits);
        m_form->actions().AArh->trigger();
    }
    Connection::close(u"other clerk"_s);
    // No exec: the refusal came before the dialog, as a single message.
    QCOMPARE(m_port->execCount(), 0);
    QCOMPARE(m_port->texts(),
             QStringList{u"«Создание среза» сейчас выполняет другой пользователь. Повторите, когда он закончит."_s});
    QCOMPARE(m_port->progressTexts(), QStringList());
    QCOMPARE(m_logged, QStringList());
    QCOMPARE(scalar(db(), u"select count(*) from EXPORT_PERIOD"_s).toInt(), 0);
    QVERIFY(!QFileInfo::exists(m_tdb->exeDir() + u"archive"_s));
}

#include "tst_slicecommand.moc"
