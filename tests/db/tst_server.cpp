/*
 * Runs the program's data module against a live Firebird server that TestServer starts once for
 * the whole case. init makes a fresh TestDatabase for each test, closes it so that only the server
 * holds the file, and resets the WorkContext to that database's folder. Tests then connect through
 * the settings file, the environment, explicit addresses or the ruvo-admin process. Several tests
 * build two TFDM instances, each with its own context copy and connection, to play two clerks: one
 * edits, saves or holds an OperationLock, while the other is checked for the exact text
 * userErrorText gives. shownError and LoginEnvironment keep each of these checks to a single
 * expression.
 */
#include "app/services/AppException.h"
#include "app/services/IniSettings.h"
#include "app/services/WorkContext.h"
#include "db/Connection.h"
#include "db/OperationLock.h"
#include "db/TFDM.h"
#include "exchange/DatabaseCopy.h"
#include "exchange/DatabaseImport.h"
#include "exchange/PeriodSlice.h"
#include "exchange/ReferenceFile.h"
#include "exchange/ReferenceImport.h"
#include "views/KatoRepair.h"
#include "support/TestDatabase.h"
#include "support/TestProcess.h"
#include "support/TestServer.h"
#include "support/TestSql.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;
using TestSql::scalar;

namespace {

// The exact texts the error handler must show; tests compare them whole, so any change of wording
// has to be made here too.
const QString Unreachable =
    u"Сервер базы данных недоступен. Проверьте, что компьютер-сервер включен и доступен по сети, и запустите "
    "программу снова; если ошибка повторится, обратитесь к администратору."_s;
const QString LoginRefused =
    u"Сервер базы данных отклонил имя пользователя или пароль. Проверьте параметры user и password в разделе "
    "[DATABASE] файла ruvo.ini или обратитесь к администратору."_s;
const QString NoDatabase = u"На сервере нет базы данных, указанной в параметре server раздела [DATABASE] файла "
                           "ruvo.ini. Проверьте этот параметр или обратитесь к администратору."_s;

// Expected when a save or delete meets a row that was changed after it was read.
const QString RowChanged = u"Запись изменил другой пользователь после того, как вы ее прочитали. Ваши изменения не "
                          "сохранены: обновите данные и внесите изменения снова."_s;
const QString ConnectionLost = u"Связь с сервером базы данных потеряна: последнее действие не сохранено. Проверьте "
                               "сеть и работу сервера и запустите программу снова."_s;
// Expected when an edit or import meets a batch that locks the books out.
const QString BooksBusy = u"Сейчас другой пользователь выполняет срез или импорт данных. Действие не выполнено: "
                          "повторите его, когда он закончит."_s;

// What the error handler shows for the error `action` throws; empty when it
// throws none.
template<typename Action>
QString shownError(Action action)
{
    // Only errors derived from std::exception are caught; anything else escapes and fails the
    // test.
    try {
        action();
    } catch (const std::exception &e) {
        // Only the clerk-facing text is returned; the details are left out.
        return userErrorText(e).text;
    }
    return {};
}

void writeIni(const QString &exeDir, const QString &text)
{
    QFile f(iniFileName(exeDir));
    // Truncate drops any earlier settings, so the file holds only what this test writes.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// Sets or clears ISC_USER and ISC_PASSWORD for the scope.
class LoginEnvironment
{
public:
    LoginEnvironment(const QString &user, const QString &password)
    {
        set("ISC_USER", user);
        set("ISC_PASSWORD", password);
    }
    // Both variables are removed on exit whatever they held before; initTestCase clears them, so
    // the unset state is the baseline restored here.
    ~LoginEnvironment()
    {
        qunsetenv("ISC_USER");
        qunsetenv("ISC_PASSWORD");
    }

private:
    static void set(const char *name, const QString &value)
    {
        // An empty value removes the variable rather than setting it to an empty string.
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
};

} // namespace

// The okrug's database on a Firebird server: opened through the settings file
// and by ruvo-admin, with the server's login, and the failures worded for a
// clerk.
class TestServerDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void serverLocations_data();
    void serverLocations();
    void settingsFileNamesTheServerDatabase();
    void loginFromTheEnvironment();
    void connectionFailures_data();
    void connectionFailures();
    void adminReachesTheServer_data();
    void adminReachesTheServer();

    void secondSaveOfTheSameCardIsRefused_data();
    void secondSaveOfTheSameCardIsRefused();
    void batchRefusedWhileAnotherClerkRunsIt_data();
    void batchRefusedWhileAnotherClerkRunsIt();
    void editsWaitForTheSliceWithoutHanging();
    void sliceRunsBesideAnUnsavedEdit();
    void datedCopyIsMadeByTheServer();
    void serverGoesAwayWhileAClerkWorks();

private:
    // A clerk: the data module on its own connection to the server database.
    std::unique_ptr<TFDM> clerk(WorkContext &context);
    // Opens the household list of the first card's settlement at that card.
    qint64 openFirstCard(TFDM &fdm);

    // The test's database, closed here so that only the server holds it.
    QString serverLocation() const { return m_server->location(m_tdb->path()); }
    QString remoteProtocol(TFDM &fdm);

    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<TestDatabase> m_tdb;
    // Reset in init; tests copy it for each clerk, so two data modules in one test each get a
    // context of their own.
    WorkContext m_context;
};

void TestServerDatabase::initTestCase()
{
    // A single server serves the whole case.
    m_server = std::make_unique<TestServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    // The environment login starts empty, so only tests that set it through LoginEnvironment use
    // it.
    qunsetenv("ISC_USER");
    qunsetenv("ISC_PASSWORD");
}

void TestServerDatabase::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    // Closing the test's own connection leaves the file to the server alone.
    m_tdb->close();
    // The fresh context points ExeDir at this database's folder, where writeIni and the admin runs
    // put their files.
    m_context = WorkContext{};
    m_context.ExeDir = m_tdb->exeDir();
}

void TestServerDatabase::cleanup()
{
    // The database is dropped after every test so that the next init starts from a new file.
    m_tdb.reset();
}

QString TestServerDatabase::remoteProtocol(TFDM &fdm)
{
    // Reads the current attachment from the server's monitoring table, giving the protocol and
    // user joined by a space, for example 'TCPv4 SYSDBA'.
    return scalar(fdm.session().database(),
                  u"select trim(MON$REMOTE_PROTOCOL) || ' ' || trim(MON$USER) from MON$ATTACHMENTS"
                  " where MON$ATTACHMENT_ID = current_connection"_s)
        .toString();
}

void TestServerDatabase::serverLocations_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("onServer");
    QTest::newRow("file") << "/opt/ruvo/p1.fdb" << false;
    QTest::newRow("relative file") << "data/p1.fdb" << false;
    // A drive letter before the colon is not taken as a host, so this stays a file.
    QTest::newRow("Windows drive") << "C:\\ruvo\\p1.fdb" << false;
    QTest::newRow("host and path") << "office:/srv/p1.fdb" << true;
    // A port after the host, separated by a slash, still names a server.
    QTest::newRow("host, port and path") << "127.0.0.1/3051:/srv/p1.fdb" << true;
    // A host followed by a name with no path also counts as a server location.
    QTest::newRow("host and alias") << "office:ruvo" << true;
    QTest::newRow("host and Windows path") << "office:C:\\ruvo\\p1.fdb" << true;
}

void TestServerDatabase::serverLocations()
{
    QFETCH(QString, location);
    QFETCH(bool, onServer);
    QCOMPARE(DatabaseLocation::namesServer(location), onServer);
    // Server locations pass through unchanged, while file names come back absolute, a relative one
    // being resolved against the current directory.
    QCOMPARE(DatabaseLocation::normalized(location), onServer ? location : QFileInfo(location).absoluteFilePath());
}

void TestServerDatabase::settingsFileNamesTheServerDatabase()
{
    // The settings file names the server location together with the user and password.
    writeIni(m_context.ExeDir, u"[PERIOD]\nlast=5\n[DATABASE]\nserver=%1\nuser=SYSDBA\npassword=%2\n"_s.arg(
                                   serverLocation(), m_server->password()));
    TFDM fdm(m_context);
    fdm.connectDatabase(databaseAddress(m_context.ExeDir));
    // A TCP attachment as SYSDBA shows the connection went through the server and not straight to
    // the file.
    QCOMPARE(remoteProtocol(fdm), u"TCPv4 SYSDBA"_s);
    fdm.TKnigaProperty.open();
    // Opening TKnigaProperty and finding its single row shows the books can be read over this
    // connection.
    QCOMPARE(fdm.TKnigaProperty.recordCount(), 1);
}

void TestServerDatabase::loginFromTheEnvironment()
{
    // The file names no user or password, so only ISC_USER and ISC_PASSWORD can log in.
    writeIni(m_context.ExeDir, u"[DATABASE]\nserver=%1\n"_s.arg(serverLocation()));
    // A lower-case user from the environment still attaches as SYSDBA.
    const LoginEnvironment login(u"sysdba"_s, m_server->password());
    TFDM fdm(m_context);
    fdm.connectDatabase(databaseAddress(m_context.ExeDir));
    QCOMPARE(remoteProtocol(fdm), u"TCPv4 SYSDBA"_s);
}

void TestServerDatabase::connectionFailures_data()
{
    QTest::addColumn<QString>("where"); // "server", "closed port", "missing file"
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("environmentUser");
    QTest::addColumn<QString>("environmentPassword");
    QTest::addColumn<QString>("shown");

    const QString pw = TestServer::password();
    QTest::newRow("wrong password") << "server" << "SYSDBA" << "kelpwarth" << "" << "" << LoginRefused;
    QTest::newRow("unknown user") << "server" << "clerk" << pw << "" << "" << LoginRefused;
    // The program's own credentials are never tried on a server.
    QTest::newRow("no login at all") << "server" << "" << "" << "" << "" << LoginRefused;
    QTest::newRow("wrong password in the environment") << "server" << "" << "" << "SYSDBA" << "x" << LoginRefused;
    // The port one above the server's is taken to have nothing listening.
    QTest::newRow("nobody listens") << "closed port" << "SYSDBA" << pw << "" << "" << Unreachable;
    QTest::newRow("no such database") << "missing file" << "SYSDBA" << pw << "" << "" << NoDatabase;
}

void TestServerDatabase::connectionFailures()
{
    QFETCH(QString, where);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, environmentUser);
    QFETCH(QString, environmentPassword);
    QFETCH(QString, shown);

    QString location = serverLocation();
    // The closed-port location keeps the real database path, so only the port is wrong; the
    // missing-file location asks the running server for a file that does not exist.
    if (where == u"closed port")
        location = u"127.0.0.1/%1:%2"_s.arg(m_server->port() + 1).arg(m_tdb->path());
    else if (where == u"missing file")
        location = m_server->location(m_tdb->exeDir() + u"absent.fdb"_s);
    // The environment login applies for this attempt and is cleared when the test ends.
    const LoginEnvironment login(environmentUser, environmentPassword);
    TFDM fdm(m_context);
    try {
        fdm.connectDatabase(DatabaseAddress{location, user, password});
        // Opening at all fails the row, and only ServerConnectionError is caught here, so an error
        // of another type fails it too.
        QFAIL("the connection opened");
    } catch (const ServerConnectionError &e) {
        const UserErrorText text = userErrorText(e);
        // The clerk sees the fixed text, the raw server message becomes the details, and that
        // message must name the location tried.
        QCOMPARE(text.text, shown);
        QCOMPARE(text.details, e.text());
        QVERIFY2(e.text().contains(location), qPrintable(e.text()));
    }
    // A failed attempt leaves the module disconnected.
    QVERIFY(!fdm.isConnected());
}

void TestServerDatabase::adminReachesTheServer_data()
{
    QTest::addColumn<QStringList>("login");       // options after DB
    QTest::addColumn<QString>("environmentUser"); // with the test's password
    QTest::addColumn<bool>("reached");
    QTest::addColumn<QString>("error");

    const QString pw = TestServer::password();
    QTest::newRow("options") << QStringList{u"--user"_s, u"SYSDBA"_s, u"--password"_s, pw} << "" << true << "";
    QTest::newRow("environment") << QStringList{} << "SYSDBA" << true << "";
    // A wrong password must end with exit code 2 and the server's own message on stderr.
    QTest::newRow("wrong password") << QStringList{u"--user=SYSDBA"_s, u"--password=kelpwarth"_s} << "" << false
                                    << "Your user name and password are not defined";
}

void TestServerDatabase::adminReachesTheServer()
{
    QFETCH(QStringList, login);
    QFETCH(QString, environmentUser);
    QFETCH(bool, reached);
    QFETCH(QString, error);

    // The same FLK run on the file itself first (nothing else holds it yet).
    const QString embedded = m_tdb->exeDir() + u"embedded.txt"_s;
    // The embedded run on the file comes first; its exit code, 0 or 1, and its report are the
    // reference for the server run.
    const ProcessResult file = runAdmin({u"flk"_s, m_tdb->path(), u"--period"_s, u"0"_s, u"--out"_s, embedded});
    QVERIFY2(file.exitCode == 0 || file.exitCode == 1, file.err.constData());

    // The environment gets the test's password only when the row names an environment user.
    const LoginEnvironment env(environmentUser, environmentUser.isEmpty() ? QString() : m_server->password());
    const QString out = m_tdb->exeDir() + u"server.txt"_s;
    const ProcessResult r =
        runAdmin(QStringList{u"flk"_s, serverLocation(), u"--period"_s, u"0"_s, u"--out"_s, out} + login);
    // Reaching the server must give the same exit code as the file run; a refused login gives 2.
    QVERIFY2(r.exitCode == (reached ? file.exitCode : 2), r.err.constData());
    QCOMPARE(QFile::exists(out), reached);
    if (reached) {
        QFile a(embedded), b(out);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // The report written over the server must match the embedded one byte for byte.
        QCOMPARE(b.readAll(), a.readAll());
    }
    // A row with an empty error always passes this check, since every string contains the empty
    // one.
    QVERIFY2(QString::fromLocal8Bit(r.err).contains(error), r.err.constData());
}

std::unique_ptr<TFDM> TestServerDatabase::clerk(WorkContext &context)
{
    auto fdm = std::make_unique<TFDM>(context);
    // Each clerk is its own TFDM on its own connection, logging in with the server's user and
    // password.
    fdm->connectDatabase(DatabaseAddress{serverLocation(), TestServer::user(), TestServer::password()});
    return fdm;
}

qint64 TestServerDatabase::openFirstCard(TFDM &fdm)
{
    const QSqlDatabase db = fdm.session().database();
    // The card with the lowest ID is the one every clerk opens, so two clerks land on the same
    // row.
    const qint64 card = scalar(db, u"select min(ID) from KPU_CATAL"_s).toLongLong();
    // The list is filtered by settlement through KID: it is closed, given the card's KATO_ID, then
    // opened again so the new value applies.
    fdm.TKPUCatal.close();
    fdm.TKPUCatal.setParam(u"KID"_s, scalar(db, u"select KATO_ID from KPU_CATAL where ID = ?"_s, {card}));
    fdm.TKPUCatal.open();
    // qFatal stops the whole run when the card is missing from its settlement's list.
    if (!fdm.TKPUCatal.locate(u"ID"_s, card))
        qFatal("card %lld not in its settlement's list", card);
    return card;
}

void TestServerDatabase::secondSaveOfTheSameCardIsRefused_data()
{
    QTest::addColumn<bool>("secondDeletes");
    QTest::newRow("second clerk saves") << false;
    QTest::newRow("second clerk deletes") << true;
}

void TestServerDatabase::secondSaveOfTheSameCardIsRefused()
{
    QFETCH(bool, secondDeletes);
    WorkContext contextA = m_context, contextB = m_context;
    const auto a = clerk(contextA);
    const auto b = clerk(contextB);
    const qint64 card = openFirstCard(*a);
    // Both clerks must be on the same card for the conflict to arise.
    QCOMPARE(openFirstCard(*b), card);

    // Both read the card; the first clerk saves first.
    a->TKPUCatal.edit();
    a->TKPUCatal.setValue(u"PHONE"_s, u"111"_s);
    b->TKPUCatal.edit();
    b->TKPUCatal.setValue(u"PHONE"_s, u"222"_s);
    // a's save changes the row that b has already read.
    a->TKPUCatal.post();

    if (secondDeletes) {
        // b drops its edit first, so the delete acts on the record as it was read.
        b->TKPUCatal.cancel();
        QCOMPARE(shownError([&] { b->TKPUCatal.remove(); }), RowChanged);
    } else {
        QCOMPARE(shownError([&] { b->TKPUCatal.post(); }), RowChanged);
        // The second clerk's input stays to be entered again.
        QVERIFY(b->TKPUCatal.isEditing());
        QCOMPARE(b->TKPUCatal.value(u"PHONE"_s).toString(), u"222"_s);
        b->TKPUCatal.cancel();
    }
    const QSqlDatabase db = a->session().database();
    // Neither refused action changed the stored value.
    QCOMPARE(scalar(db, u"select PHONE from KPU_CATAL where ID = ?"_s, {card}).toString(), u"111"_s);

    // A reread shows the first clerk's value; the save then goes through.
    openFirstCard(*b);
    QCOMPARE(b->TKPUCatal.value(u"PHONE"_s).toString(), u"111"_s);
    b->TKPUCatal.edit();
    b->TKPUCatal.setValue(u"PHONE"_s, u"333"_s);
    b->TKPUCatal.post();
    QCOMPARE(scalar(db, u"select PHONE from KPU_CATAL where ID = ?"_s, {card}).toString(), u"333"_s);
}

void TestServerDatabase::batchRefusedWhileAnotherClerkRunsIt_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("analysis"); // the database import's analysis rather than the import
    QTest::addColumn<QString>("shown");
    // The busy text for a batch names the operation in quotes.
    const QString busy = u"«%1» сейчас выполняет другой пользователь. Повторите, когда он закончит."_s;
    QTest::newRow("slice") << QString::fromLatin1(Operations::Slice) << false << busy.arg(u"Создание среза"_s);
    QTest::newRow("reference import") << QString::fromLatin1(Operations::ReferenceImport) << false
                                      << busy.arg(u"Импорт справочников"_s);
    QTest::newRow("database import") << QString::fromLatin1(Operations::DatabaseImport) << false
                                     << busy.arg(u"Импорт данных"_s);
    QTest::newRow("database import's analysis") << QString::fromLatin1(Operations::DatabaseImport) << true
                                                << busy.arg(u"Импорт данных"_s);
    QTest::newRow("KATO update") << QString::fromLatin1(Operations::KatoUpdate) << false
                                 << busy.arg(u"Корректировка КАТО"_s);
    QTest::newRow("export") << QString::fromLatin1(Operations::Export) << false << busy.arg(u"Экспорт"_s);
}

void TestServerDatabase::batchRefusedWhileAnotherClerkRunsIt()
{
    QFETCH(QString, operation);
    QFETCH(bool, analysis);
    QFETCH(QString, shown);
    WorkContext contextA = m_context, contextB = m_context;
    const auto a = clerk(contextA);
    const auto b = clerk(contextB);
    const QSqlDatabase db = b->session().database();
    const qint64 farm = scalar(db, u"select min(ID) from KFH_CATAL"_s).toLongLong();
    const qint64 settlement = scalar(db, u"select KATO_ID from KFH_CATAL where ID = ?"_s, {farm}).toLongLong();
    // Parsed from no bytes; only the lock's refusal is checked with it.
    const ReferenceFile spr = ReferenceFile::parse(QByteArray());
    // Runs, as the second clerk, the batch the row names; for export, taking the lock is the whole
    // action.
    const auto run = [&] {
        if (operation == QLatin1String(Operations::Slice))
            PeriodSlice::take(*b, 0);
        else if (operation == QLatin1String(Operations::ReferenceImport))
            ReferenceImport::run(b->session(), spr, ReferenceImport::Mode::Preview);
        else if (operation == QLatin1String(Operations::DatabaseImport) && analysis)
            DatabaseImport::analyse(b->session(), QSqlDatabase(), ImportChoice{});
        else if (operation == QLatin1String(Operations::DatabaseImport))
            DatabaseImport::run(b->session(), QSqlDatabase(), ImportChoice{});
        else if (operation == QLatin1String(Operations::KatoUpdate))
            KatoRepair::moveFarm(b->session(), farm, settlement);
        else
            const OperationLock exporting(b->session(), operation);
    };
    {
        // The first clerk holds the lock for this scope only.
        const OperationLock held(a->session(), operation);
        QElapsedTimer refused;
        refused.start();
        // The refusal must arrive within 5 seconds rather than after the holder lets go.
        QCOMPARE(shownError(run), shown);
        QVERIFY2(refused.elapsed() < 5000, "the refusal waited for the holder");
    }
    // Once the first clerk is done, the second may run it.
    if (operation == QLatin1String(Operations::ReferenceImport) || operation == QLatin1String(Operations::DatabaseImport))
        return; // the stand-in sources above are no real ones
    // With the lock released, the same run raises nothing.
    QCOMPARE(shownError(run), QString());
}

void TestServerDatabase::editsWaitForTheSliceWithoutHanging()
{
    WorkContext contextA = m_context, contextB = m_context;
    const auto slicing = clerk(contextA);
    const auto editing = clerk(contextB);
    const qint64 card = openFirstCard(*editing);
    {
        // What the slice and the imports hold while they run.
        const OperationLock slice(slicing->session(), QString::fromLatin1(Operations::Slice),
                                  OperationLock::LocksOutEdits);
        editing->TKPUCatal.edit();
        editing->TKPUCatal.setValue(u"PHONE"_s, u"444"_s);
        // The save is refused with the books-busy text, and the edit stays open for a later save.
        QCOMPARE(shownError([&] { editing->TKPUCatal.post(); }), BooksBusy);
        QVERIFY(editing->TKPUCatal.isEditing());
        // Another batch that locks the books out is refused as well.
        QCOMPARE(shownError([&] { PeriodSlice::take(*editing, 0); }),
                 u"«Создание среза» сейчас выполняет другой пользователь. Повторите, когда он закончит."_s);
        // The reference import gets the general busy text, not the operation-named text a second
        // slice gets.
        QCOMPARE(shownError([&] { ReferenceImport::run(editing->session(), ReferenceFile::parse({}),
                                                       ReferenceImport::Mode::Preview); }),
                 BooksBusy);
        // The slice's own connection edits on.
        openFirstCard(*slicing);
        slicing->TKPUCatal.edit();
        slicing->TKPUCatal.setValue(u"PHONE"_s, u"555"_s);
        slicing->TKPUCatal.post();
    }
    // The save from the slice's own connection went through.
    QCOMPARE(scalar(editing->session().database(), u"select PHONE from KPU_CATAL where ID = ?"_s, {card}).toString(),
             u"555"_s);
    // After the slice the kept input is saved; it was read before the slice
    // connection's change, so it is refused as changed by another user.
    QCOMPARE(shownError([&] { editing->TKPUCatal.post(); }), RowChanged);
}

void TestServerDatabase::sliceRunsBesideAnUnsavedEdit()
{
    WorkContext contextA = m_context, contextB = m_context;
    const auto slicing = clerk(contextA);
    const auto editing = clerk(contextB);
    const qint64 card = openFirstCard(*editing);
    editing->TKPUCatal.edit();
    editing->TKPUCatal.setValue(u"PHONE"_s, u"777"_s);

    // The slice is taken while the other connection holds an unposted change to the card.
    PeriodSlice::take(*slicing, 3);
    const QSqlDatabase db = slicing->session().database();
    QVERIFY(scalar(db, u"select count(*) from AR_KPU_CATAL where EXPORT_ID = 3"_s).toInt() > 0);
    // The archived PHONE equals the stored one, so the unposted value did not enter the slice.
    QCOMPARE(scalar(db, u"select PHONE from AR_KPU_CATAL where EXPORT_ID = 3 and ID = ?"_s, {card}),
             scalar(db, u"select PHONE from KPU_CATAL where ID = ?"_s, {card}));

    // Once the slice is done, the edit saves with its own value.
    editing->TKPUCatal.post();
    QCOMPARE(scalar(db, u"select PHONE from KPU_CATAL where ID = ?"_s, {card}).toString(), u"777"_s);
}

void TestServerDatabase::datedCopyIsMadeByTheServer()
{
    WorkContext context = m_context;
    const auto fdm = clerk(context);
    const QSqlDatabase db = fdm->session().database();
    const QString folder = m_context.ExeDir + u"archive"_s;
    // A fixed day makes the copy's file name predictable.
    const QDate day(2026, 1, 9);

    const DatabaseCopy::Outcome outcome = DatabaseCopy::make(fdm->session(), folder, day);
    QVERIFY2(outcome.copied, qPrintable(outcome.failure));
    // The name is P1, then the day as dd.MM.yyyy, then .FDB.
    QCOMPARE(outcome.target, folder + u"/P1_09.01.2026.FDB"_s);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"P1_09.01.2026.FDB"_s});
    // The server's backup service made it (it keeps a history of its backups).
    QCOMPARE(scalar(db, u"select count(*) from RDB$BACKUP_HISTORY where RDB$BACKUP_LEVEL = 0"_s).toInt(), 1);
    // The live database's backup state is 0 once the copy is done.
    QCOMPARE(scalar(db, u"select MON$BACKUP_STATE from MON$DATABASE"_s).toInt(), 0);

    // The copy is a database of its own with the books in it.
    TFDM copy(context);
    // The copy is opened through the same server with the same login.
    copy.connectDatabase(DatabaseAddress{m_server->location(outcome.target), TestServer::user(), TestServer::password()});
    QCOMPARE(scalar(copy.session().database(), u"select count(*) from KPU_CATAL"_s),
             scalar(db, u"select count(*) from KPU_CATAL"_s));
    QCOMPARE(scalar(copy.session().database(), u"select MON$BACKUP_STATE from MON$DATABASE"_s).toInt(), 0);
    copy.disconnectDatabase();

    // One copy a day: a second one that day is not made.
    const DatabaseCopy::Outcome again = DatabaseCopy::make(fdm->session(), folder, day);
    // A second copy for the same day is not made, and the folder still holds one file.
    QVERIFY(!again.copied);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"P1_09.01.2026.FDB"_s});
}

void TestServerDatabase::serverGoesAwayWhileAClerkWorks()
{
    // A server of its own, so stopping it leaves the case's shared server running.
    auto server = std::make_unique<TestServer>();
    QVERIFY2(server->isRunning(), qPrintable(server->errorString()));
    WorkContext context = m_context;
    TFDM fdm(context);
    fdm.connectDatabase(DatabaseAddress{server->location(m_tdb->path()), TestServer::user(), TestServer::password()});
    const qint64 card = openFirstCard(fdm);
    // The stored PHONE before the edit, kept to check the file against later.
    const QString phone = fdm.TKPUCatal.value(u"PHONE"_s).toString();
    fdm.TKPUCatal.edit();
    fdm.TKPUCatal.setValue(u"PHONE"_s, u"999"_s);

    // Destroying the TestServer stops the server under the open connection.
    server.reset();
    // The save fails with the connection-lost text, and the record stays in edit.
    QCOMPARE(shownError([&] { fdm.TKPUCatal.post(); }), ConnectionLost);
    QVERIFY(fdm.TKPUCatal.isEditing());
    fdm.disconnectDatabase();

    // Nothing of the save reached the file.
    QString error;
    {
        // After the server is gone, the file is opened directly under a connection name of its
        // own.
        const QSqlDatabase file = Connection::open(u"after"_s, m_tdb->path(), &error);
        QVERIFY2(file.isOpen(), qPrintable(error));
        // PHONE still holds the value that was read before the edit.
        QCOMPARE(scalar(file, u"select PHONE from KPU_CATAL where ID = ?"_s, {card}).toString(), phone);
    }
    // The named connection is closed only after the scope above has ended, so no QSqlDatabase
    // handle to it is still alive.
    Connection::close(u"after"_s);
}

QTEST_GUILESS_MAIN(TestServerDatabase)
#include "tst_server.moc"
