/*
 * Tests the login flow: the password derived from a login name, the check that accepts either that
 * derived password or the stored one, the change-password dialog's rules, the login dialog's
 * layout, and the startup and lock paths through the main window. Each test gets its own
 * TestDatabase and a ScriptedPromptPort. The port's queued scripts answer modal dialogs in the
 * order they open, and its record keeps every message shown. Lines logged during a test are caught
 * in m_log through the log manager's callback. Module tests build a TFDM through openModule, and
 * main-window tests build a TForm1 through startForm; both close the test's own connection, so
 * setup SQL on m_tdb must run before them.
 */
#include "app/services/Catalog.h"
#include "app/login/DerivedPassword.h"
#include "app/services/IniSettings.h"
#include "app/services/LogManager.h"
#include "app/login/LoginCheck.h"
#include "app/login/StartupLogin.h"
#include "app/mainwindow/TFSelPeriod.h"
#include "app/login/TFlogin.h"
#include "app/mainwindow/TForm1.h"
#include "app/login/TfrmResetPassword.h"
#include "db/Connection.h"
#include "db/TFDM.h"
#include "demo/DemoOkrug.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The password the demo database accepts as its changed, stored password; the lock and startup
// tests log in with it under any name.
const QString DemoPassword = QString::fromLatin1(DemoOkrug::Password);
const QString WrongPassword = u"wrong-password"_s;

// The fixed letter `index` of the derived password in the case asked for.
QString fixedLetter(int index, bool upper)
{
    // Indexes DerivedPassword::Letters directly, so index must stay within that table; the tests
    // use only 0, 1 and 2.
    const QString letter = QString(QLatin1Char(DerivedPassword::Letters[index]));
    return upper ? letter.toUpper() : letter.toLower();
}

// VER as a second connection sees it while the program's is still open: only
// what the program committed. PWD, with the row count and version beside it.
struct VerRow
{
    // Holds the committed PWD; it is compared against the exact text typed.
    QString pwd;
    // Holds the count of VER rows, so a test can show that an update added no row.
    int rows = 0;
    QString version;
};

// Opens a second connection named "peek" on the same file and reads three scalars through it. The
// inner block ends the QSqlDatabase handle's life before the named connection is closed. A failed
// open stops the whole run through qFatal rather than failing one test.
VerRow committedVer(const QString &path)
{
    VerRow row;
    {
        QString error;
        QSqlDatabase db = Connection::open(u"peek"_s, path, &error);
        if (!db.isOpen())
            qFatal("cannot reopen %s: %s", qPrintable(path), qPrintable(error));
        row.pwd = TestSql::scalar(db, u"select PWD from VER"_s).toString();
        row.rows = TestSql::scalar(db, u"select count(*) from VER"_s).toInt();
        row.version = TestSql::scalar(db, u"select BVERSION from VER"_s).toString();
    }
    Connection::close(u"peek"_s);
    return row;
}

// Answers the login dialog with a pair.
ScriptedPromptPort::ExecScript answerLogin(const QString &login, const QString &password)
{
    return [=](QDialog &dialog) {
        // The cast throws std::bad_cast if the queued script meets a dialog other than the login
        // dialog, which shows the dialogs opened out of the expected order.
        auto &d = dynamic_cast<TFlogin &>(dialog);
        d.loginEdit()->setText(login);
        d.passwordEdit()->setText(password);
        d.okButton()->click();
        return int(QDialog::Accepted);
    };
}

ScriptedPromptPort::ExecScript cancelDialog()
{
    return [](QDialog &) { return int(QDialog::Rejected); };
}

// The period dialog: the first period and the first settlement.
ScriptedPromptPort::ExecScript firstPeriod()
{
    return [](QDialog &dialog) {
        auto &selPeriod = dynamic_cast<TFSelPeriod &>(dialog);
        // Row 0 and index 0 assume the period list and settlement box are filled by the time exec
        // runs.
        selPeriod.periodList()->setCurrentRow(0);
        selPeriod.settlementBox()->setCurrentIndex(0);
        return int(QDialog::Accepted);
    };
}

// Fills the change-password dialog and presses "Изменить".
ScriptedPromptPort::ExecScript changePassword(const QString &oldPwd, const QString &newPwd, const QString &confirm)
{
    return [=](QDialog &dialog) {
        auto &d = dynamic_cast<TfrmResetPassword &>(dialog);
        d.oldPasswordEdit()->setText(oldPwd);
        d.newPasswordEdit()->setText(newPwd);
        d.confirmationEdit()->setText(confirm);
        d.changeButton()->click();
        return int(QDialog::Rejected); // not reached: the button closes the dialog
    };
}

} // namespace

// Each test slot runs between init and cleanup, so no database, port, module or log line carries
// over from one test to the next.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void derivedPassword_data();
    void derivedPassword();
    void checklogin_data();
    void checklogin();
    void earlierLoginIsReported();
    void apostropheStoredExactly_data();
    void apostropheStoredExactly();
    void changePasswordRules_data();
    void changePasswordRules();
    void loginDialogOpening();
    void loginWarningShownWhole();

    void freshDatabaseStoresDerivedPassword();
    void changedPasswordWorksUnderAnyLogin();
    void programLockWaitsForValidPair();
    void cancelAtStartupEndsSilently();
    void threeFailuresThenSuccessWriteTheLock();
    void fourthFailureEndsAndLocksRestart();

private:
    // A data module of its own on the test's copy (no main window).
    void openModule();
    // Closes the test connection and builds the main window on the port, passing the test's
    // program directory as both of its directory arguments.
    std::unique_ptr<TForm1> startForm();
    QStringList logTail(const QString &marker) const; // lines ending with marker

    // This test's database file and program directory; the ini and log files are written inside
    // that directory.
    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
    // Shared context handed to the module, the check and the dialogs; tests set its earlier-login
    // fields and read FailedLogins, UserLogin and PasswordChangeDue back from it.
    WorkContext m_ctx;
    std::unique_ptr<TFDM> m_fdm;
    // TfrmResetPassword is given this dialog, and the tests set its login first; that login is the
    // name that appears in the change-password log lines.
    std::unique_ptr<TFlogin> m_loginDialog;
    // Every line logged since init, or since the test last cleared it, in the order it was logged.
    QStringList m_log;
};

void TestLogin::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
    m_ctx = WorkContext();
    // ExeDir decides where iniFileName points, so settings written by the code under test land in
    // this test's directory.
    m_ctx.ExeDir = m_tdb->exeDir();
    m_log.clear();
    TLogManager &log = TLogManager::GetInstance();
    // The logs directory is created before the log file name is set inside it.
    QDir().mkpath(m_tdb->exeDir() + u"logs"_s);
    log.FileName = TLogManager::LogFileName(m_tdb->exeDir(), QDate::currentDate());
    log.LogEvent = true;
    // With LogEvent on, each logged line is also passed to this callback, which captures this test
    // object.
    log.OnLogEvent = [this](const QString &line, TLogMsgType) { m_log << line; };
}

void TestLogin::cleanup()
{
    // The callback is cleared first, so the singleton keeps no pointer into this object and
    // nothing logged during teardown lands in m_log.
    TLogManager::GetInstance().OnLogEvent = nullptr;
    m_loginDialog.reset();
    // The module disconnects before the TestDatabase that owns the file is destroyed; m_fdm is
    // null in tests that never called openModule.
    if (m_fdm)
        m_fdm->disconnectDatabase();
    m_fdm.reset();
    m_port.reset();
    m_tdb.reset();
}

void TestLogin::openModule()
{
    // Setup written through m_tdb (such as the PWD update) must come before this close, since the
    // module reads the file through its own connection.
    m_tdb->close();
    m_fdm = std::make_unique<TFDM>(m_ctx);
    m_fdm->connectDatabase(m_tdb->path());
    // A fresh login dialog with no login set; tests that open the change-password dialog call
    // setLogin on it first.
    m_loginDialog = std::make_unique<TFlogin>();
}

std::unique_ptr<TForm1> TestLogin::startForm()
{
    m_tdb->close();
    return std::make_unique<TForm1>(*m_port, m_tdb->exeDir(), m_tdb->exeDir());
}

QStringList TestLogin::logTail(const QString &marker) const
{
    QStringList found;
    // Keeps the log order; an empty list means no line ended with the marker, so size() counts how
    // many times a message was logged.
    for (const QString &line : m_log)
        if (line.endsWith(marker))
            found << line;
    return found;
}

// --- the derived password

void TestLogin::derivedPassword_data()
{
    // Each row gives the pieces worked out by hand, and the test rebuilds the whole expected
    // password from them.
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("sumAndStart"); // pieces 1 and 2, worked out by hand
    // Selects the case of fixed letter 0: upper when the character sum is odd.
    QTest::addColumn<bool>("sumOdd");
    // Selects the case of fixed letter 1: upper when the login has an odd number of characters.
    QTest::addColumn<bool>("lengthOdd");
    // Selects the case of fixed letter 2: upper when the login has ten characters or fewer.
    QTest::addColumn<bool>("atMostTen");

    // 97 + 98 + ... + 106 = 1015
    QTest::newRow("10 Latin small, odd sum") << u"abcdefghij"_s << u"1015ab"_s << true << false << true;
    // 65 + 66 + ... + 75 = 770; capitals lower-cased
    QTest::newRow("11 Latin capitals, even sum") << u"ABCDEFGHIJK"_s << u"770ab"_s << false << true << false;
    // И 1048 + в 1074 + а 1072 + н 1085 = 4279; Cyrillic kept as typed
    QTest::newRow("Cyrillic, odd sum") << u"Иван"_s << u"4279Ив"_s << true << false << true;
    // Ж 1046 + Z 90 + ы 1099 = 2235; only the Latin capital changes
    QTest::newRow("Cyrillic capital then Latin capital") << u"ЖZы"_s << u"2235Жz"_s << true << true << true;
    // A 65 + b 98 + c 99 = 262
    QTest::newRow("3 characters, even sum") << u"Abc"_s << u"262ab"_s << false << true << true;
    // 12 × 'x' 120 = 1440
    QTest::newRow("12 characters, even sum") << u"xxxxxxxxxxxx"_s << u"1440xx"_s << false << false << false;
    // Q 81 + 1 49 + 2 50 + ... + 9 57 = 81 + 477 = 558; 10 characters
    QTest::newRow("digits in the login") << u"Q123456789"_s << u"558q1"_s << false << false << true;
}

void TestLogin::derivedPassword()
{
    QFETCH(QString, login);
    QFETCH(QString, sumAndStart);
    QFETCH(bool, sumOdd);
    QFETCH(bool, lengthOdd);
    QFETCH(bool, atMostTen);

    // Worked case "abcdefghij": sum 1015 is odd, so letter 0 is upper; length 10 is even, so
    // letter 1 is lower; 10 is at most ten, so letter 2 is upper; the result is "1015ab" followed
    // by those three letters.
    const QString expected = sumAndStart + fixedLetter(0, sumOdd) + fixedLetter(1, lengthOdd)
                             + fixedLetter(2, atMostTen);
    const QString derived = DerivedPassword::of(login);
    QCOMPARE(derived, expected);
    // digits of the sum + 5
    QCOMPARE(derived.size(), derived.indexOf(QRegularExpression(u"\\D"_s)) + 5);
}

// --- the check

void TestLogin::checklogin_data()
{
    // PWD written into VER before the module opens; an empty string stands for a database where no
    // password was ever stored.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password"); // "<derived>": the login's derived password
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("logLine");  // empty: nothing logged
    QTest::addColumn<QString>("storedAfter");

    // Placeholder that resolve turns into DerivedPassword::of(login), since the derived value
    // depends on each row's login.
    const QString derived = u"<derived>"_s;
    QTest::newRow("derived, fresh database") << u""_s << u"operator"_s << derived << true
                                             << u"[Info]: Пользователь авторизован в системе! operator"_s << derived;
    QTest::newRow("derived replaces a changed one") << u"Changed1x"_s << u"Иван"_s << derived << true
                                                    << u"[Info]: Пользователь авторизован в системе! Иван"_s << derived;
    QTest::newRow("stored, any login") << u"Changed1x"_s << u"someone"_s << u"Changed1x"_s << true
                                       << u"[Info]: Пользователь авторизован в системе по измененному паролю! someone"_s
                                       << u"Changed1x"_s;
    QTest::newRow("wrong password") << u"Changed1x"_s << u"operator"_s << u"Changed1y"_s << false << QString()
                                    << u"Changed1x"_s;
    QTest::newRow("stored differs in case") << u"Changed1x"_s << u"operator"_s << u"CHANGED1X"_s << false
                                            << QString() << u"Changed1x"_s;
    QTest::newRow("derived differs in case") << u""_s << u"operator"_s << u"<DERIVED>"_s << false << QString()
                                             << u""_s;
    // Two-character logins are refused even with their own derived password or with the correct
    // stored one.
    QTest::newRow("2-character login, derived") << u"Changed1x"_s << u"ab"_s << derived << false << QString()
                                                << u"Changed1x"_s;
    QTest::newRow("2-character login, stored") << u"Changed1x"_s << u"ab"_s << u"Changed1x"_s << false << QString()
                                               << u"Changed1x"_s;
    QTest::newRow("2-character stored password") << u"pw"_s << u"operator"_s << u"pw"_s << false << QString()
                                                 << u"pw"_s;
    // An empty stored password does not let an empty password through, so an empty PWD is never a
    // match.
    QTest::newRow("nothing stored, empty password") << u""_s << u"operator"_s << u""_s << false << QString()
                                                    << u""_s;
}

void TestLogin::checklogin()
{
    QFETCH(QString, stored);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QFETCH(QString, logLine);
    QFETCH(QString, storedAfter);

    // "<DERIVED>" gives the derived password upper-cased, which checks that the derived match is
    // case-sensitive.
    auto resolve = [&](const QString &text) {
        if (text == u"<derived>"_s)
            return DerivedPassword::of(login);
        if (text == u"<DERIVED>"_s)
            return DerivedPassword::of(login).toUpper();
        return text;
    };
    // Runs on the test connection before openModule closes it, so the module starts from this
    // stored value.
    TestSql::run(m_tdb->db(), u"update VER set PWD = ?"_s, {stored});
    openModule();

    LoginCheck check(*m_fdm, m_ctx, *m_port);
    QCOMPARE(check.checklogin(login, resolve(password)), accepted);
    // The context carries no earlier login here, so a correct check shows no message.
    QVERIFY2(m_port->messages().isEmpty(), qPrintable(m_port->texts().join(u'\n'))); // no earlier login on record
    if (logLine.isEmpty())
        QVERIFY2(m_log.isEmpty(), qPrintable(m_log.join(u'\n')));
    else
        QVERIFY2(m_log.size() == 1 && m_log.constFirst().endsWith(logLine), qPrintable(m_log.join(u'\n')));
    QVERIFY(!QFile::exists(iniFileName(m_ctx.ExeDir))); // saveIni only with an earlier login

    // A derived login overwrites whatever was stored with the derived value, while the other rows
    // leave the stored text as it was.
    QCOMPARE(storedPassword(*m_fdm), resolve(storedAfter));
}

void TestLogin::earlierLoginIsReported()
{
    TestSql::run(m_tdb->db(), u"update VER set PWD = ?"_s, {u"Changed1x"_s});
    openModule();
    // Filling the earlier-login fields makes the successful check show one message with both
    // earlier moments and write the ini file.
    m_ctx.UserLogin = u"before"_s;
    m_ctx.LastLogin = QDateTime(QDate(2024, 3, 5), QTime(8, 7, 6));
    m_ctx.LastFailedLogin = QDateTime(QDate(2024, 3, 4), QTime(17, 0, 1));

    LoginCheck check(*m_fdm, m_ctx, *m_port);
    // A failed check shows no earlier-login message, even with these fields set.
    QVERIFY(!check.checklogin(u"operator"_s, u"nope-nope"_s));
    QVERIFY(m_port->messages().isEmpty());

    QVERIFY(check.checklogin(u"operator"_s, u"Changed1x"_s));
    QCOMPARE(m_port->texts(), QStringList{u"Последний вход в систему 05.03.2024 08:07:06\n"
                                          "Последняя неудачная попытка входа в систему 04.03.2024 17:00:01"_s});
    // The check logs two lines, in order: the earlier login first, then the authorisation line.
    QCOMPARE(m_log.size(), 2);
    QVERIFY2(m_log.at(0).endsWith(u"[Info]: Последний вход в систему 05.03.2024 08:07:06"_s), qPrintable(m_log.at(0)));
    QVERIFY2(m_log.at(1).endsWith(u"[Info]: Пользователь авторизован в системе по измененному паролю! operator"_s),
             qPrintable(m_log.at(1)));

    // saveIni ran: the login name and the moment of this login are recorded.
    QSettings ini(iniFileName(m_ctx.ExeDir), QSettings::IniFormat);
    // The ini records the login held in the context, "before", and not the name that was just
    // checked.
    QCOMPARE(ini.value(u"LOGIN/last"_s).toString(), u"before"_s);
    const QDateTime written = parseIniDateTime(ini.value(u"LASTDATE/last"_s).toString());
    // The recorded moment must lie within a minute of now, which allows for a slow run.
    QVERIFY(qAbs(written.secsTo(QDateTime::currentDateTime())) < 60);
}

void TestLogin::apostropheStoredExactly_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("apostrophe") << u"Pa'ssword1"_s;
    // Each row puts apostrophes or comment characters into the password; storedPassword must
    // return the same text, so none of it is lost or changed on the way to VER and back.
    QTest::newRow("closing quote and comment") << u"Abc'; --x1"_s;
    QTest::newRow("doubled apostrophes") << u"''Xy''zz99"_s;
    QTest::newRow("Cyrillic with apostrophe") << u"Пар'ольX9"_s;
}

void TestLogin::apostropheStoredExactly()
{
    QFETCH(QString, password);
    openModule();
    // Writes the password through the module, and the change below then starts from that stored
    // value.
    updatePwd(*m_fdm, password);
    QCOMPARE(storedPassword(*m_fdm), password);
    m_loginDialog->setLogin(u"operator"_s);
    TfrmResetPassword dialog(*m_fdm, m_ctx, *m_port, *m_loginDialog);
    // Appending "Zz" keeps the change-password rules satisfied: at least eight characters, small
    // and capital letters, and a value that differs from the old one.
    const QString changed = password + u"Zz"_s;
    m_port->onExec(changePassword(password, changed, changed));
    QCOMPARE(m_port->exec(dialog), int(QDialog::Accepted));
    QCOMPARE(m_port->texts(), QStringList{u"Пароль успешно изменен!"_s});
    // Committed exactly as typed, and nothing else of VER moved.
    const VerRow ver = committedVer(m_tdb->path());
    QCOMPARE(ver.pwd, changed);
    QCOMPARE(ver.rows, 1);
    QCOMPARE(ver.version, u"3.21"_s);
}

// --- changing the password

void TestLogin::changePasswordRules_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("oldPwd");
    QTest::addColumn<QString>("newPwd");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logLine"); // empty: nothing logged

    const QString current = u"Current1x"_s;
    // The rule messages in the order they are checked: length, digits only, small letters,
    // capitals, then one shared refusal for the checks against the stored password.
    const QString length = u"Длина пароля не соответствует политике безопасности! Пароль должен содержать не менее 8-ми символов"_s;
    const QString digits = u"Пароль не соответствует политике безопасности! Пароль не должен содержать только цифры!"_s;
    const QString small = u"Пароль не соответствует политике безопасности! Пароль должен содержать символы !"_s;
    const QString capitals = u"Пароль не соответствует политике безопасности! Пароль должен содержать заглавные буквы!"_s;
    const QString refused = u"Неверно введен старый пароль или пароли не совподают!"_s;
    const QString refusedLog = u"[Info]: Неверно введен старый пароль или пароли не совподают! operator"_s;

    // The rules in their order: a password that breaks several gets the first one's message.
    QTest::newRow("mixed case, 5 characters") << current << current << u"aBcDe"_s << u"aBcDe"_s << length << QString();
    QTest::newRow("7 characters") << current << current << u"Abcdef1"_s << u"Abcdef1"_s << length << QString();
    // "1234" breaks both the length rule and the digits rule, and gets only the length message.
    QTest::newRow("short digits: length first") << current << current << u"1234"_s << u"1234"_s << length << QString();
    QTest::newRow("8 digits") << current << current << u"12345678"_s << u"12345678"_s << digits << QString();
    // A leading minus sign still counts as a password made of digits only.
    QTest::newRow("signed digits") << current << current << u"-12345678"_s << u"-12345678"_s << digits << QString();
    QTest::newRow("8 capitals") << current << current << u"ABCDEFGH"_s << u"ABCDEFGH"_s << small << QString();
    // Cyrillic capitals count as capital letters, so the missing small letters are what this row
    // reports.
    QTest::newRow("Cyrillic capitals and digits") << current << current << u"ПАРОЛЬ12"_s << u"ПАРОЛЬ12"_s << small << QString();
    QTest::newRow("8 small letters") << current << current << u"abcdefgh"_s << u"abcdefgh"_s << capitals << QString();
    QTest::newRow("Cyrillic small letters") << current << current << u"парольпароль"_s << u"парольпароль"_s << capitals << QString();
    // Then the check against the stored password.
    QTest::newRow("confirmation differs") << current << current << u"NewPass1x"_s << u"NewPass1y"_s << refused << refusedLog;
    // A new password equal to the current one gets the same refusal as a wrong old password.
    QTest::newRow("same as current") << current << current << current << current << refused << refusedLog;
    // The old password is compared case-sensitively: changing the first letter to small is enough
    // to refuse it.
    QTest::newRow("old password wrong") << current << u"current1x"_s << u"NewPass1x"_s << u"NewPass1x"_s << refused << refusedLog;
    // With nothing stored, no old password matches, so even a valid new password is refused.
    QTest::newRow("nothing stored") << u""_s << u""_s << u"NewPass1x"_s << u"NewPass1x"_s << refused << refusedLog;
    QTest::newRow("accepted") << current << current << u"НовыйPass1"_s << u"НовыйPass1"_s << u"Пароль успешно изменен!"_s
                              << u"[Info]: Пользователь сменил пароль в системе! operator"_s;
    // Cyrillic letters alone meet both letter rules without any digit.
    QTest::newRow("accepted, Cyrillic letters only") << current << current << u"НовыйПароль"_s << u"НовыйПароль"_s
                                                     << u"Пароль успешно изменен!"_s
                                                     << u"[Info]: Пользователь сменил пароль в системе! operator"_s;
}

void TestLogin::changePasswordRules()
{
    QFETCH(QString, stored);
    QFETCH(QString, oldPwd);
    QFETCH(QString, newPwd);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    QFETCH(QString, logLine);

    TestSql::run(m_tdb->db(), u"update VER set PWD = ?"_s, {stored});
    openModule();
    m_loginDialog->setLogin(u"operator"_s);
    // A valid due moment set in advance, so the test can tell whether a successful change clears
    // it.
    m_ctx.PasswordChangeDue = QDateTime(QDate(2030, 1, 1), QTime(0, 0));
    TfrmResetPassword dialog(*m_fdm, m_ctx, *m_port, *m_loginDialog);

    // A row counts as a success only when its message is the success text.
    const bool success = message == u"Пароль успешно изменен!"_s;
    // A refusal keeps the dialog open with the input; "Отмена" then closes it.
    bool openAfterwards = false;
    QStringList inputAfterwards;
    m_port->onExec([&](QDialog &d) {
        auto &reset = dynamic_cast<TfrmResetPassword &>(d);
        reset.oldPasswordEdit()->setText(oldPwd);
        reset.newPasswordEdit()->setText(newPwd);
        reset.confirmationEdit()->setText(confirm);
        reset.changeButton()->click();
        // Read right after the click: a refusal leaves the dialog visible with the typed fields
        // unchanged.
        openAfterwards = reset.isVisible();
        inputAfterwards = {reset.oldPasswordEdit()->text(), reset.newPasswordEdit()->text(),
                           reset.confirmationEdit()->text()};
        if (openAfterwards)
            reset.cancelButton()->click();
        return int(QDialog::Accepted); // not reached: one of the two buttons closed the dialog
    });
    const int result = m_port->exec(dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(openAfterwards, !success);
    if (!success)
        QCOMPARE(inputAfterwards, (QStringList{oldPwd, newPwd, confirm}));
    QCOMPARE(dialog.cancelButton()->text(), u"Отмена"_s);
    // A successful change closes the dialog with Accepted; after a refusal the cancel button
    // closes it with Rejected.
    QCOMPARE(result, int(success ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(m_port->texts(), QStringList{message});
    if (logLine.isEmpty())
        QVERIFY2(m_log.isEmpty(), qPrintable(m_log.join(u'\n')));
    else
        QVERIFY2(m_log.size() == 1 && m_log.constFirst().endsWith(logLine), qPrintable(m_log.join(u'\n')));
    // A refusal leaves PWD as it was stored, including the empty value in the "nothing stored"
    // row.
    QCOMPARE(storedPassword(*m_fdm), success ? newPwd : stored);

    const QString iniFile = iniFileName(m_ctx.ExeDir);
    if (success) {
        // After success the context no longer holds a due moment, and the ini holds the next due
        // moment, about three months from now.
        QVERIFY(!m_ctx.PasswordChangeDue.isValid());
        QSettings ini(iniFile, QSettings::IniFormat);
        const QDateTime due = parseIniDateTime(ini.value(u"CHANGEPWD/last"_s).toString());
        const QDateTime expected = QDateTime::currentDateTime().addMonths(3);
        QVERIFY2(qAbs(due.secsTo(expected)) < 60, qPrintable(due.toString()));
    } else {
        QVERIFY(m_ctx.PasswordChangeDue.isValid());
        // A refusal writes no ini file at all.
        QVERIFY(!QFile::exists(iniFile));
    }

    // The fields are empty at the next opening.
    m_port->onExec([](QDialog &d) {
        auto &reset = dynamic_cast<TfrmResetPassword &>(d);
        return int(reset.oldPasswordEdit()->text().isEmpty() && reset.newPasswordEdit()->text().isEmpty()
                           && reset.confirmationEdit()->text().isEmpty()
                       ? QDialog::Accepted
                       : QDialog::Rejected);
    });
    QCOMPARE(m_port->exec(dialog), int(QDialog::Accepted));
}

// The first opening already shows every line of the warning, on a 1366×768 screen.
void TestLogin::loginWarningShownWhole()
{
    TFlogin dialog;
    QLabel *warning = dialog.informationLabel();
    m_port->onExec([&](QDialog &d) {
        // Lets the layout settle before measuring, so the label's size is the one shown on screen.
        QCoreApplication::processEvents();
        // The height the label needs to show all its wrapped text at its current width.
        const int needed = warning->heightForWidth(warning->width());
        const bool whole = !warning->text().isEmpty() && warning->height() >= needed
                           && d.width() <= 1366 && d.height() <= 768;
        if (!whole) {
            // Prints the sizes, so a failure shows by how much the label or the dialog is off.
            qWarning("warning %dx%d needs height %d; dialog %dx%d", warning->width(), warning->height(), needed,
                     d.width(), d.height());
        }
        return int(whole ? QDialog::Accepted : QDialog::Rejected);
    });
    QCOMPARE(m_port->exec(dialog), int(QDialog::Accepted));
}

void TestLogin::loginDialogOpening()
{
    TFlogin dialog;
    QCOMPARE(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.loginEdit()->echoMode(), QLineEdit::Normal);
    QVERIFY(dialog.okButton()->isDefault());
    QCOMPARE(dialog.okButton()->text(), u"Ok"_s);
    QCOMPARE(dialog.cancelButton()->text(), u"Отмена"_s);

    // A remembered login: the warning is set and the password has the focus.
    dialog.setLogin(u"operator"_s);
    m_port->onExec([](QDialog &d) {
        auto &login = dynamic_cast<TFlogin &>(d);
        // The warning text comes from the catalog entry named "gtc_warrning", and the
        // change-password link stays hidden while the login dialog opens.
        const bool ok = login.informationLabel()->text() == catalog(u"gtc_warrning"_s)
                        && login.focusWidget() == login.passwordEdit() && !login.changePasswordLink()->isVisible();
        return int(ok ? QDialog::Accepted : QDialog::Rejected);
    });
    QCOMPARE(m_port->exec(dialog), int(QDialog::Accepted));

    // No login: the login field has it.
    dialog.setLogin(QString());
    m_port->onExec([](QDialog &d) {
        auto &login = dynamic_cast<TFlogin &>(d);
        return int(login.focusWidget() == login.loginEdit() ? QDialog::Accepted : QDialog::Rejected);
    });
    QCOMPARE(m_port->exec(dialog), int(QDialog::Accepted));
}

// --- through the main window

void TestLogin::freshDatabaseStoresDerivedPassword()
{
    // The test connection clears PWD before startForm closes it, so the main window starts on a
    // database with no stored password.
    TestSql::run(m_tdb->db(), u"update VER set PWD = ''"_s);
    const QString derived = DerivedPassword::of(u"Оператор"_s);
    m_port->onExec(answerLogin(u"Оператор"_s, derived));
    m_port->onExec(firstPeriod());
    auto form = startForm();
    form->FormActivate();
    QVERIFY(!form->isEnding());
    QCOMPARE(form->context().UserLogin, u"Оператор"_s);
    QCOMPARE(form->context().FailedLogins, 0);
    // Context starts with no earlier login, so the login shows no message.
    QVERIFY2(m_port->messages().isEmpty(), qPrintable(m_port->texts().join(u'\n'))); // no earlier login
    QCOMPARE(logTail(u"[Info]: Пользователь авторизован в системе! Оператор"_s).size(), 1);
    // The derived password is now the stored one; the check below reads it back through a second
    // connection to show that it was committed.
    QCOMPARE(storedPassword(form->fdm()), derived);

    QCOMPARE(committedVer(m_tdb->path()).pwd, derived);
}

void TestLogin::changedPasswordWorksUnderAnyLogin()
{
    m_port->onExec(answerLogin(u"first"_s, DemoPassword));
    m_port->onExec(firstPeriod());
    auto form = startForm();
    form->FormActivate();
    QVERIFY(!form->isEnding());

    // The change-password action is enabled once login and period selection are done.
    QVERIFY(form->actions().AChangePassword->isEnabled());
    m_port->onExec(changePassword(DemoPassword, u"Другой1pass"_s, u"Другой1pass"_s));
    // The queued script fills the change dialog opened by this action, replacing the demo password
    // with the new one.
    form->actions().AChangePassword->trigger();
    QCOMPARE(m_port->lastMessage().text, u"Пароль успешно изменен!"_s);
    QCOMPARE(logTail(u"[Info]: Пользователь сменил пароль в системе! first"_s).size(), 1);

    // The old password no longer opens the lock; the new one does under another name.
    m_log.clear();
    m_port->clearRecord();
    m_port->onExec(answerLogin(u"second"_s, DemoPassword));
    // The old password under "second" fails first; this second script then unlocks with the new
    // password under that same name.
    m_port->onExec(answerLogin(u"second"_s, u"Другой1pass"_s));
    form->actions().ALockProgram->trigger();
    // Zero pending scripts shows that the lock opened the login dialog exactly twice: once for the
    // failure and once for the success.
    QCOMPARE(m_port->pendingExecs(), 0);
    QCOMPARE(logTail(u"[Info]: Пользователь авторизован в системе по измененному паролю! second"_s).size(), 1);
    // Unlocking under "second" leaves the session's user as "first".
    QCOMPARE(form->context().UserLogin, u"first"_s);
}

void TestLogin::programLockWaitsForValidPair()
{
    m_port->onExec(answerLogin(u"operator"_s, DemoPassword));
    m_port->onExec(firstPeriod());
    auto form = startForm();
    form->FormActivate();
    QVERIFY(!form->isEnding());
    QVERIFY(form->actions().ALockProgram->isEnabled());
    m_log.clear();
    m_port->clearRecord();
    // Failures while the program is locked must leave this count unchanged; the value is taken
    // here for the comparison below.
    const int failedBefore = form->context().FailedLogins;

    // Each opening: the login kept, the password empty.
    QStringList seen;
    // Wraps a script so it first records what the login dialog shows as "login|password", then
    // runs the given answer.
    auto looking = [&seen](ScriptedPromptPort::ExecScript then) {
        return [&seen, then](QDialog &d) {
            auto &login = dynamic_cast<TFlogin &>(d);
            seen << login.loginEdit()->text() + u'|' + login.passwordEdit()->text();
            return then(d);
        };
    };
    // The five scripts are used in this order: cancel, wrong password, two-character login,
    // cancel, then a valid pair. Neither the cancels nor the failures end the lock.
    m_port->onExec(looking(cancelDialog()));
    m_port->onExec(looking(answerLogin(u"operator"_s, WrongPassword)));
    m_port->onExec(looking(answerLogin(u"ab"_s, DemoPassword)));
    m_port->onExec(looking(cancelDialog()));
    m_port->onExec(looking(answerLogin(u"other"_s, DemoPassword)));
    form->actions().ALockProgram->trigger();

    QCOMPARE(m_port->execCount(), 5);
    // The first opening shows the current user's login, and each later opening keeps the last
    // login typed; the password is always empty.
    QCOMPARE(seen, (QStringList{u"operator|"_s, u"operator|"_s, u"operator|"_s, u"ab|"_s, u"ab|"_s}));
    QVERIFY2(m_port->messages().isEmpty(), qPrintable(m_port->texts().join(u'\n')));
    // Failures during the lock show no message and write no log line; only the final success is
    // logged.
    QCOMPARE(m_log.size(), 1);
    QVERIFY(m_log.constFirst().endsWith(u"[Info]: Пользователь авторизован в системе по измененному паролю! other"_s));
    QCOMPARE(form->context().FailedLogins, failedBefore);
    QCOMPARE(form->context().UserLogin, u"operator"_s);
    QVERIFY(!form->isEnding());
}

void TestLogin::cancelAtStartupEndsSilently()
{
    // Only one script is queued, so a period dialog after the cancel would find no answer;
    // execCount shows it was never opened.
    m_port->onExec(cancelDialog());
    auto form = startForm();
    form->FormActivate();
    QVERIFY(form->isEnding());
    QCOMPARE(m_port->execCount(), 1); // the period dialog never came
    QVERIFY(m_port->messages().isEmpty());
    QVERIFY(m_log.isEmpty());
}

void TestLogin::threeFailuresThenSuccessWriteTheLock()
{
    {
        // Writes a remembered login into the ini before startup; the inner block ends the
        // QSettings object before the program reads the file.
        QSettings ini(iniFileName(m_tdb->exeDir()), QSettings::IniFormat);
        ini.setValue(u"LOGIN/last"_s, u"remembered"_s);
    }
    QString firstLogin;
    m_port->onExec([&firstLogin](QDialog &d) {
        auto &login = dynamic_cast<TFlogin &>(d);
        // Records what the first login dialog shows: the remembered login and an empty password.
        firstLogin = login.loginEdit()->text() + u'|' + login.passwordEdit()->text();
        return answerLogin(u"operator"_s, WrongPassword)(d);
    });
    m_port->onExec(answerLogin(u"operator"_s, WrongPassword));
    // A two-character login fails like a wrong password and counts toward the three failures.
    m_port->onExec(answerLogin(u"op"_s, DemoPassword));
    m_port->onExec(answerLogin(u"operator"_s, DemoPassword));
    m_port->onExec(firstPeriod());
    auto form = startForm();
    // Taken before activation, so it sets the lower bound for the moment at which the lock is
    // written.
    const QDateTime before = QDateTime::currentDateTime();
    form->FormActivate();
    QVERIFY2(!form->isEnding(), qPrintable(m_port->texts().join(u'\n')));

    QCOMPARE(firstLogin, u"remembered|"_s);
    const QString failed = catalog(u"login_failed"_s);
    QCOMPARE(failed, u"Введите правильное имя пользователя и пароль"_s);
    QCOMPARE(m_port->texts(), (QStringList{failed, failed, failed}));
    // Each failure logs an error naming the login that was typed: two for "operator" and one for
    // "op".
    QCOMPARE(logTail(u"[Error]: Пользователь operator "_s + failed).size(), 2);
    QCOMPARE(logTail(u"[Error]: Пользователь op "_s + failed).size(), 1);
    QCOMPARE(form->context().FailedLogins, 3);
    QCOMPARE(form->context().UserLogin, u"operator"_s);

    QSettings ini(iniFileName(m_tdb->exeDir()), QSettings::IniFormat);
    const QDateTime lock = parseIniDateTime(ini.value(u"SYSLOCK/lock"_s).toString());
    QVERIFY2(lock.isValid(), "the third failure writes the lock");
    // The lock lies about 300 seconds after the third failure, bounded by the start and end of
    // activation with one second of slack on each side.
    QVERIFY(lock >= before.addSecs(299) && lock <= QDateTime::currentDateTime().addSecs(301));
    QVERIFY(ini.contains(u"LASTERRDATE/last"_s));
    // The successful login replaces the remembered login in the ini.
    QCOMPARE(ini.value(u"LOGIN/last"_s).toString(), u"operator"_s);
}

void TestLogin::fourthFailureEndsAndLocksRestart()
{
    // Four wrong answers in a row; nothing else is queued, so any further dialog would find no
    // script.
    for (int i = 0; i < 4; ++i)
        m_port->onExec(answerLogin(u"operator"_s, WrongPassword));
    auto form = startForm();
    form->FormActivate();
    QVERIFY(form->isEnding());
    QCOMPARE(m_port->execCount(), 4);

    const QString failed = catalog(u"login_failed"_s);
    const QString locked = catalog(u"lock_login"_s);
    QCOMPARE(locked, u"Логин временно заблокирован за превышение неверных попыток входа в систему."_s);
    // The first three failures show the failed-login message, and the fourth shows the lock
    // message with a warning icon and ends the program.
    QCOMPARE(m_port->texts(), (QStringList{failed, failed, failed, locked}));
    QCOMPARE(m_port->lastMessage().icon, PromptPort::Icon::Warning);
    QCOMPARE(logTail(u"[Error]: Пользователь operator "_s + failed).size(), 3);
    QVERIFY2(m_log.constLast().endsWith(u"[Error]: "_s + locked), qPrintable(m_log.constLast()));
    // The first window is destroyed before the second start, so the second TForm1 reads only what
    // the first left in the ini.
    form.reset();

    // A new start within five minutes is refused before the login dialog.
    m_port->clearRecord();
    m_log.clear();
    auto again = std::make_unique<TForm1>(*m_port, m_tdb->exeDir(), m_tdb->exeDir());
    // Construction alone does not end the program; the lock is found only when FormActivate runs.
    QVERIFY(!again->isEnding());
    again->FormActivate();
    QVERIFY(again->isEnding());
    QCOMPARE(m_port->execCount(), 0); // no login dialog
    // Less than five minutes have passed since the lock was written, so activation ends with this
    // message and never opens the login dialog.
    QCOMPARE(m_port->texts(), QStringList{u"Система заблокированна на 5 минут."_s});
    QCOMPARE(m_port->lastMessage().icon, PromptPort::Icon::Warning);
    QCOMPARE(logTail(u"[Error]: Система заблокированна на 5 минут."_s).size(), 1);
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
