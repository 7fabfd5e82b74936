/*
 * Drives the main window's start-up through a ScriptedPromptPort. Scripts registered with onExec
 * answer, in order, the dialogs the start-up executes: login, period, settings, KATO. The port
 * records every message shown. init gives each test a fresh database copy, reads the okrug's
 * settlements from it, and captures log lines through OnLogEvent. startForm closes the test's own
 * connection before building the form, so the program opens the database alone. The tests cover
 * refusals and connection failures before login, the period and settlement choice, the settings
 * dialog, captions, the period list, data access and closing.
 */
#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/mainwindow/HeaderStrip.h"
#include "app/services/IniSettings.h"
#include "app/services/LogManager.h"
#include "app/services/PeriodList.h"
#include "app/services/SingleInstance.h"
#include "app/mainwindow/TFSelPeriod.h"
#include "app/login/TFlogin.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TFproper.h"
#include "app/mainwindow/TFselkato.h"
#include "db/Connection.h"
#include "db/TFDM.h"
#include "demo/DemoOkrug.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QToolBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;
using Button = PromptPort::Button;

namespace {

// The database copy of one test, with the settlements of its okrug.
struct Okrug
{
    QString prefix;                  // first six digits of the okrug's KATO
    QList<SettlementChoice> settlements; // in the order of the settlement list
};

// Takes the KATO of the first KNIGA_PROPERTY row and keeps its first six characters as the prefix.
// The settlements are the KNIGA_KATO rows sharing that prefix whose characters 7 to 9 are not 000.
// For a prefix 123456, the row 123456001 is kept and the okrug's own row 123456000 is left out.
// With no property row, the prefix stays empty.
Okrug readOkrug(const QSqlDatabase &db)
{
    Okrug okrug;
    QSqlQuery q(db);
    q.exec(u"select KATO from KNIGA_PROPERTY"_s);
    if (q.next())
        okrug.prefix = q.value(0).toString().left(6);
    q.prepare(u"select KATO, NAME, ID from KNIGA_KATO where substring(kato from 1 for 6) = ?"
              " and substring(kato from 7 for 3) <> '000'"_s);
    q.addBindValue(okrug.prefix);
    q.exec();
    while (q.next())
        okrug.settlements << SettlementChoice{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt()};
    return okrug;
}

// Picks the period `index` and the settlement in row `settlementRow` of the
// period dialog's list (-1: none) and presses OK.
void pickAndConfirm(TFSelPeriod &dialog, int index, int settlementRow)
{
    // The settlement index -1 clears the box; OK is clicked only after both choices are set, so
    // the dialog validates the pair.
    dialog.periodList()->setCurrentRow(index);
    dialog.settlementBox()->setCurrentIndex(settlementRow);
    dialog.okButton()->click();
}

// Answers the period dialog as pickAndConfirm does; a dialog that refuses
// to close is cancelled.
ScriptedPromptPort::ExecScript choosePeriod(int index, int settlementRow)
{
    // Captures by value because the script runs later, when the start-up executes the dialog.
    return [=](QDialog &dialog) {
        pickAndConfirm(dynamic_cast<TFSelPeriod &>(dialog), index, settlementRow);
        return int(QDialog::Rejected);
    };
}

// Types Cyrillic text key by key (QTest::keyClicks handles Latin-1 only).
void typeText(QWidget *widget, const QString &text)
{
    // One key event per character, with the character carried as the event text and Key_unknown as
    // the key, so the widget inserts exactly that text.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A second copy ends before it has any commands.
bool commandsEnabled(TForm1 &form)
{
    const QToolBar *tools = form.findChild<QToolBar *>();
    // False when the window has no tool bar at all; otherwise both the tool bar and the menu bar
    // must be enabled.
    return tools && tools->isEnabled() && form.menuBar()->isEnabled();
}

// Runs isql-fb on `script` (statements without a database: the script
// connects or creates its own).
QString runIsql(const QString &script)
{
    QProcess isql;
    // Quiet mode. The script is written to stdin and the channel closed, so isql reaches the end
    // of input and exits.
    isql.start(u"isql-fb"_s, {u"-q"_s});
    isql.write(script.toUtf8());
    isql.closeWriteChannel();
    isql.waitForFinished(30000);
    // Both streams are returned together, so a failing setup can show the engine's complaint in
    // its message.
    return QString::fromUtf8(isql.readAllStandardOutput() + isql.readAllStandardError());
}

// Another program holding the database: isql-fb connected to it in a process of its own.
class OtherProgram
{
public:
    explicit OtherProgram(const QString &database)
    {
        // Merged channels put connection errors into m_output as well, where holds() and output()
        // see them.
        m_isql.setProcessChannelMode(QProcess::MergedChannels);
        m_isql.start(u"isql-fb"_s, {u"-user"_s, u"sysdba"_s, u"-password"_s,
                                   QString::fromLatin1(Connection::Password), database});
        m_isql.write("select 'held' from rdb$database;\n");
        // Reads until the answer to the probe query appears, which proves the connection is open.
        // Ten seconds without new data also ends the wait.
        while (!m_output.contains("held") && m_isql.waitForReadyRead(10000))
            m_output += m_isql.readAll();
    }
    ~OtherProgram()
    {
        m_isql.write("quit;\n");
        m_isql.closeWriteChannel();
        // A process that will not quit is killed, so the database file is freed for the next test.
        if (!m_isql.waitForFinished(10000))
            m_isql.kill();
    }
    // True only once the probe query has answered.
    bool holds() const { return m_output.contains("held"); }
    QByteArray output() const { return m_output; }

private:
    QProcess m_isql;
    QByteArray m_output;
};

// The login every start-up of these tests passes with.
const QString TestLogin = u"operator"_s;

// Answers the login dialog with TestLogin and the demo database's password.
ScriptedPromptPort::ExecScript logIn()
{
    return [](QDialog &dialog) {
        auto &login = dynamic_cast<TFlogin &>(dialog);
        login.setLogin(TestLogin);
        // The password is the demo database's own constant, so the login dialog accepts it.
        login.passwordEdit()->setText(QString::fromLatin1(DemoOkrug::Password));
        return int(QDialog::Accepted);
    };
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusals_data();
    void refusals();
    void failuresBeforeLoginEndTheProgram_data();
    void failuresBeforeLoginEndTheProgram();
    void commandsWaitForStartup();
    void periodDialogCancelEndsSilently();
    void confirmWithoutAChoiceKeepsTheDialog_data();
    void confirmWithoutAChoiceKeepsTheDialog();
    void okrugWithoutSettlementsEnds();
    void settingsKeepTheChosenSettlement();
    void changeOfPeriodAloneKeepsTheSettlement();
    void akimIsKeptWhenTheSettingsClose_data();
    void akimIsKeptWhenTheSettingsClose();
    void wholeStartupOpensHouseholdBook();
    void changePeriodAndKatoShowsOtherSettlement();
    void captionForBothBooks_data();
    void captionForBothBooks();
    void periodHalfAndYear_data();
    void periodHalfAndYear();
    void compsqlSeesPostedCard();
    void readOnlySectionEditShowsA21();
    void settlementListLeavesOutOkrugRow();
    void katoDialogPreselectsTheOkrug();
    void firstRunStoresTheChosenOkrug();
    void closingLogsAndDisconnects();

private:
    std::unique_ptr<TForm1> startForm();
    // Returns a copy of the lines the log handler installed in init has collected.
    QStringList logLines() const { return m_log; }

    // Rebuilt in init, so every test starts from an untouched copy.
    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
    // Filled in init; tests index settlements.at(1), which init guarantees by requiring at least
    // two.
    Okrug m_okrug;
    QStringList m_log;
};

void TestStartup::init()
{
    // A fresh copy for each test; it stays open so setups can change the data before startForm
    // closes it.
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_okrug = readOkrug(m_tdb->db());
    QVERIFY(m_okrug.settlements.size() >= 2);
    m_port = std::make_unique<ScriptedPromptPort>();
    m_log.clear();
    // Every log line is appended to m_log as it is written; cleanup removes the handler before
    // this object can go away.
    TLogManager::GetInstance().OnLogEvent = [this](const QString &line, TLogMsgType) { m_log << line; };
}

void TestStartup::cleanup()
{
    TLogManager::GetInstance().OnLogEvent = nullptr;
    // The port goes before the database copy; the handler was already cleared one line earlier.
    m_port.reset();
    m_tdb.reset();
}

std::unique_ptr<TForm1> TestStartup::startForm()
{
    // Closed first because the program must hold the database alone.
    m_tdb->close(); // the program has the database to itself
    return std::make_unique<TForm1>(*m_port, m_tdb->exeDir(), m_tdb->exeDir());
}

void TestStartup::refusals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logLine");

    // Each row names a setup for refusals, the exact message text and the ending the single log
    // line must have.
    QTest::newRow("second copy") << u"second copy"_s << u"Приложение уже работает!"_s
                                 << u"[Info]: Приложение уже работает!"_s;
    QTest::newRow("lock in force") << u"lock"_s << u"Система заблокированна на 5 минут."_s
                                   << u"[Error]: Система заблокированна на 5 минут."_s;
    QTest::newRow("no version row") << u"drop ver"_s
                                    << u"Неопределена версия базы. Возможно база не была обновлена"_s
                                    << u"[Error]: Неопределена версия базы. Возможно база не была обновлена"_s;
    QTest::newRow("no version column") << u"drop column"_s
                                       << u"Неопределена версия базы. Возможно база не была обновлена"_s
                                       << u"[Error]: Неопределена версия базы. Возможно база не была обновлена"_s;
    QTest::newRow("other version") << u"3.211"_s << u"Несоответствие версии базы с версией исполняемого файла"_s
                                   << u"[Error]: Несоответствие версии базы с версией исполняемого файла"_s;
}

void TestStartup::refusals()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);
    QFETCH(QString, logLine);

    // Built in every row but acquired only for the second-copy row; in the other rows nothing
    // stands in the form's way on that point.
    SingleInstance otherCopy(m_tdb->exeDir());
    if (setup == u"second copy"_s) {
        QVERIFY(otherCopy.acquire());
    } else if (setup == u"lock"_s) {
        WorkContext locked;
        locked.ExeDir = m_tdb->exeDir();
        locked.FailedLogins = 3;
        // Three failed logins stored with the current time make the settings read as a lock in
        // force.
        saveIniErr(locked); // the lock runs five minutes from now
    } else {
        QSqlQuery q(m_tdb->db());
        // Any other setup string is written as the version itself, for example 3.211, which
        // differs from the executable's.
        const QString sql = setup == u"drop ver"_s      ? u"drop table VER"_s
                            : setup == u"drop column"_s ? u"alter table VER drop BVERSION"_s
                                                        : u"update VER set BVERSION = '3.211'"_s;
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

    auto form = startForm();
    // A refusal can already happen while the form is being built, so FormActivate runs only if the
    // form is not ending yet; either way it must end.
    if (!form->isEnding())
        form->FormActivate();
    QVERIFY(form->isEnding());
    QVERIFY(!commandsEnabled(*form));
    QCOMPARE(m_port->lastMessage().text, message);
    // No dialog was executed at all.
    QCOMPARE(m_port->execCount(), 0); // no login, no period dialog
    // Exactly one log line, and it must be the refusal.
    QVERIFY2(logLines().size() == 1 && logLines().constFirst().endsWith(logLine), qPrintable(logLines().join(u'\n')));
    if (setup != u"second copy"_s) {
        QSettings ini(iniFileName(m_tdb->exeDir()), QSettings::IniFormat);
        // Every refusal but the second copy must leave LASTERRDATE/last in the settings file.
        QVERIFY2(ini.contains(u"LASTERRDATE/last"_s), "the refusal is recorded in the settings file");
    }
}

void TestStartup::failuresBeforeLoginEndTheProgram_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    // Only a part of the details is compared, since the engine's full text varies.
    QTest::addColumn<QString>("engineSays"); // a part of the details

    QTest::newRow("missing file") << u"missing"_s
                                  << u"Не найден файл базы данных p1.fdb. Поместите файл базы данных p1.fdb в папку "
                                     "программы и запустите программу снова."_s
                                  << u"No such file or directory"_s;
    QTest::newRow("not a database") << u"text"_s
                                    << u"Файл p1.fdb не является базой данных программы или поврежден. Восстановите "
                                       "базу данных из резервной копии."_s
                                    << u"p1.fdb"_s;
    QTest::newRow("held by another program")
        << u"held"_s
        << u"База данных p1.fdb занята другой программой. Закройте другую программу и запустите программу снова."_s
        << u"Database already opened"_s;
    QTest::newRow("database of another program")
        << u"foreign"_s
        << u"В базе данных p1.fdb нет таблицы или поля, которые нужны программе: это база другой программы или "
           "другой версии. Восстановите базу данных из резервной копии."_s
        << u"Table unknown - KNIGA_PROPERTY"_s;
    // ruvo.ini names a server database; nothing listens on its port.
    QTest::newRow("server out of reach")
        << u"server"_s
        << u"Сервер базы данных недоступен. Проверьте, что компьютер-сервер включен и доступен по сети, и "
           "запустите программу снова; если ошибка повторится, обратитесь к администратору."_s
        << u"Cannot open the database 127.0.0.1/1:/srv/ruvo/p1.fdb"_s;
}

// The error is shown with the engine's text under details, and the program
// ends: no login, nothing of the books.
void TestStartup::failuresBeforeLoginEndTheProgram()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);
    QFETCH(QString, engineSays);

    // The path is taken before close. The file is removed in every row except held, so missing
    // leaves no file, while text and foreign write a new file in its place.
    const QString path = m_tdb->path();
    m_tdb->close();
    std::unique_ptr<OtherProgram> other;
    if (setup != u"held"_s)
        QVERIFY(QFile::remove(path));
    if (setup == u"text"_s) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a database\n");
    } else if (setup == u"foreign"_s) {
        // Creates a real database holding only an unrelated table, so the program's first query
        // fails on KNIGA_PROPERTY.
        const QString out = runIsql(u"create database '%1' user 'SYSDBA' password '%2';\n"
                                    "create table OTHER_BOOK (ID integer);\ncommit;\n"_s
                                        .arg(path, QString::fromLatin1(Connection::Password)));
        QVERIFY2(QFile::exists(path), qPrintable(out));
    } else if (setup == u"server"_s) {
        QFile ini(iniFileName(m_tdb->exeDir()));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Opening WriteOnly replaces the settings file, so only this server entry remains.
        ini.write("[DATABASE]\nserver=127.0.0.1/1:/srv/ruvo/p1.fdb\nuser=clerk\npassword=secret\n");
    } else if (setup == u"held"_s) {
        // other is declared before form, so it is destroyed after the form, and isql holds the
        // database for the whole check.
        other = std::make_unique<OtherProgram>(path);
        QVERIFY2(other->holds(), other->output().constData());
    }

    auto form = startForm();
    // The spy exists before FormActivate, so the single programEnded emission is counted.
    QSignalSpy ended(form.get(), &TForm1::programEnded);
    form->FormActivate();
    QVERIFY(form->isEnding());
    QCOMPARE(ended.size(), 1);
    QVERIFY(!commandsEnabled(*form));
    QCOMPARE(m_port->execCount(), 0); // the login never came
    QCOMPARE(m_port->messages().size(), 1);
    const PromptPort::Message shown = m_port->lastMessage();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.icon, PromptPort::Icon::Critical);
    QVERIFY2(shown.details.contains(engineSays), qPrintable(shown.details));
    // The household list never opened.
    QVERIFY(!form->fdm().TKPUCatal.isActive());
}

// Menus and tool bar stay disabled while the start-up runs (the login among
// it) and come alive once it has completed.
void TestStartup::commandsWaitForStartup()
{
    // Starts true so that a login script which never ran cannot pass the check below.
    bool enabledAtLogin = true;
    // Set after construction; the login script reads it only during FormActivate, when the pointer
    // is valid.
    TForm1 *started = nullptr;
    m_port->onExec([&](QDialog &dialog) {
        enabledAtLogin = commandsEnabled(*started);
        return logIn()(dialog);
    });
    // The second script answers the period dialog with period 0 and the first settlement.
    m_port->onExec(choosePeriod(0, 0));
    auto form = startForm();
    started = form.get();
    QVERIFY(!commandsEnabled(*form));
    form->FormActivate();
    QVERIFY(!form->isEnding());
    QVERIFY(!enabledAtLogin);
    QVERIFY(commandsEnabled(*form));
}

void TestStartup::periodDialogCancelEndsSilently()
{
    m_port->onExec(logIn());
    // The period dialog is cancelled.
    m_port->onExec([](QDialog &) { return int(QDialog::Rejected); });
    auto form = startForm();
    form->FormActivate();
    QVERIFY(form->isEnding());
    // The user is shown nothing when the start-up ends this way.
    QVERIFY(m_port->messages().isEmpty());
}

void TestStartup::confirmWithoutAChoiceKeepsTheDialog_data()
{
    QTest::addColumn<int>("periodRow");
    QTest::addColumn<int>("settlementRow");
    QTest::addColumn<QString>("message");
    // One row lacks the settlement (period 3, none), the other the period (none, settlement 1).
    QTest::newRow("no settlement") << 3 << -1
                                   << u"Не выбран населенный пункт. Выберите его в списке «Выберите нас.пункт»."_s;
    QTest::newRow("no period") << -1 << 1 << u"Не выбран период. Выберите период в списке «Выберите период»."_s;
}

// OK without a choice says what is missing; the dialog stays open with what
// was chosen, and the start goes on once the choice is complete.
void TestStartup::confirmWithoutAChoiceKeepsTheDialog()
{
    QFETCH(int, periodRow);
    QFETCH(int, settlementRow);
    QFETCH(QString, message);

    bool stayedOpen = false;
    // -2 differs from both -1 and any real row, so an unchanged value shows the script did not
    // run.
    int keptPeriod = -2, keptSettlement = -2;
    m_port->onExec(logIn());
    m_port->onExec([&](QDialog &dialog) {
        auto &selPeriod = dynamic_cast<TFSelPeriod &>(dialog);
        // The incomplete OK shows a warning and keeps the dialog. The state is read, and then the
        // complete pick, period 3 and settlement 1, lets the start-up continue.
        pickAndConfirm(selPeriod, periodRow, settlementRow);
        stayedOpen = selPeriod.isVisible();
        keptPeriod = selPeriod.periodIndex();
        keptSettlement = selPeriod.settlementBox()->currentIndex();
        pickAndConfirm(selPeriod, 3, 1);
        return int(QDialog::Rejected);
    });
    auto form = startForm();
    form->FormActivate();
    QVERIFY(stayedOpen);
    QCOMPARE(keptPeriod, periodRow);
    QCOMPARE(keptSettlement, settlementRow);
    // Exactly one message was shown: the warning.
    QCOMPARE(m_port->texts(), QStringList{message});
    QCOMPARE(m_port->lastMessage().icon, PromptPort::Icon::Warning);
    QVERIFY(!form->isEnding());
    // The context holds the second, complete pick, not the first.
    QCOMPARE(form->context().PeriodIndex, 3);
    QCOMPARE(form->context().SettlementId, m_okrug.settlements.at(1).id);
}

// Nothing to choose: the user reads why, and the start ends as it must
// without a settlement.
void TestStartup::okrugWithoutSettlementsEnds()
{
    QSqlQuery q(m_tdb->db());
    // Points the okrug at a KATO that, by this test, has no settlements, so the period dialog's
    // settlement box has nothing to pick.
    QVERIFY2(q.exec(u"update KNIGA_PROPERTY set KATO = '999999000'"_s), qPrintable(q.lastError().text()));
    m_port->onExec(logIn());
    // Period 3 is chosen with no settlement.
    m_port->onExec(choosePeriod(3, -1));
    auto form = startForm();
    form->FormActivate();
    QVERIFY(form->isEnding());
    QCOMPARE(m_port->texts(),
             QStringList{u"В сельском округе нет ни одного населенного пункта. Выберите сельский округ в «Настройки»."_s});
    // The period is still logged, with year 2013 for index 3, but no KATO line follows, since no
    // settlement was chosen.
    QVERIFY(logLines().join(u'\n').contains(u"Период год: 2013"_s));
    QVERIFY(!logLines().join(u'\n').contains(u"КАТО код"_s));
}

// "Настройки" reloads the okrug's settlements; the one picked before stays picked.
void TestStartup::settingsKeepTheChosenSettlement()
{
    int afterSettings = -2;
    m_port->onExec(logIn());
    m_port->onExec([&](QDialog &dialog) {
        auto &selPeriod = dynamic_cast<TFSelPeriod &>(dialog);
        // The settings button executes the settings dialog from inside this script. The third
        // script answers it, and afterwards the settlement box is read again.
        selPeriod.periodList()->setCurrentRow(5);
        selPeriod.settlementBox()->setCurrentIndex(1);
        selPeriod.settingsButton()->click();
        afterSettings = selPeriod.settlementBox()->currentIndex();
        selPeriod.okButton()->click();
        return int(QDialog::Rejected);
    });
    // Answers the settings dialog opened from within the period dialog.
    m_port->onExec([](QDialog &dialog) {
        dynamic_cast<TFproper &>(dialog).closeButton()->click();
        return int(QDialog::Rejected);
    });
    auto form = startForm();
    form->FormActivate();
    QCOMPARE(afterSettings, 1);
    QVERIFY(!form->isEnding());
    QCOMPARE(form->context().SettlementId, m_okrug.settlements.at(1).id);
    // Period 5 and settlement 1 come from the choices made before the settings were opened.
    QCOMPARE(form->context().PeriodIndex, 5);
}

// "Сменить период/като" opens on the current period and settlement, so a new
// period alone is enough; cancelling changes nothing.
void TestStartup::changeOfPeriodAloneKeepsTheSettlement()
{
    const SettlementChoice current = m_okrug.settlements.at(1);
    m_port->onExec(logIn());
    m_port->onExec(choosePeriod(2, 1));
    auto form = startForm();
    form->FormActivate();
    QVERIFY(!form->isEnding());

    int preselectedPeriod = -2;
    QString preselectedSettlement;
    // Registered after the start-up, so it answers the dialog that AChangePeriod opens. It records
    // what the dialog preselected, then changes only the period, to 9.
    m_port->onExec([&](QDialog &dialog) {
        auto &selPeriod = dynamic_cast<TFSelPeriod &>(dialog);
        preselectedPeriod = selPeriod.periodIndex();
        preselectedSettlement = selPeriod.settlementBox()->currentText();
        selPeriod.periodList()->setCurrentRow(9);
        selPeriod.okButton()->click();
        return int(QDialog::Rejected);
    });
    form->actions().AChangePeriod->trigger();
    QCOMPARE(preselectedPeriod, 2);
    QCOMPARE(preselectedSettlement, current.name);
    QVERIFY2(m_port->messages().isEmpty(), qPrintable(m_port->texts().join(u'\n')));
    QCOMPARE(form->context().PeriodIndex, 9);
    QCOMPARE(form->context().SettlementId, current.id);
    // Index 9 names Июль 2016, and the caption keeps the unchanged settlement.
    QCOMPARE(form->windowTitle(), u"Ловарник (Версия3.21) : Июль 2016/ "_s + current.name);

    // Picks a row but never presses OK, and returns Rejected, so the change is cancelled and the
    // context keeps period 9.
    m_port->onExec([](QDialog &dialog) {
        dynamic_cast<TFSelPeriod &>(dialog).periodList()->setCurrentRow(0);
        return int(QDialog::Rejected);
    });
    form->actions().AChangePeriod->trigger();
    QCOMPARE(form->context().PeriodIndex, 9);
    QCOMPARE(form->context().SettlementId, current.id);
}

void TestStartup::akimIsKeptWhenTheSettingsClose_data()
{
    // When false, the dialog is closed with the Escape key instead.
    QTest::addColumn<bool>("byCloseButton"); // otherwise the window's Escape
    QTest::newRow("Закрыть") << true;
    QTest::newRow("Escape") << false;
}

// "ФИО акима" is a field of the settings row: typed and the dialog closed,
// it is stored, not lost.
void TestStartup::akimIsKeptWhenTheSettingsClose()
{
    QFETCH(bool, byCloseButton);
    m_port->onExec(logIn());
    m_port->onExec(choosePeriod(0, 0));
    auto form = startForm();
    form->FormActivate();
    QVERIFY(!form->isEnding());

    const QString akim = u"Сейткали Айгуль"_s;
    bool importEnabled = true, journalEnabled = true;
    m_port->onExec([&](QDialog &dialog) {
        auto &proper = dynamic_cast<TFproper &>(dialog);
        // The buttons are found by their visible text.
        for (QPushButton *button : proper.findChildren<QPushButton *>()) {
            if (button->text() == u"Импорт"_s)
                importEnabled = button->isEnabled();
            if (button->text() == u"Журнал"_s)
                journalEnabled = button->isEnabled();
        }
        QLineEdit *edit = proper.akimEdit();
        // Focus and select-all first, so the typed name replaces whatever the field held.
        edit->setFocus();
        edit->selectAll();
        typeText(edit, akim);
        if (byCloseButton)
            proper.closeButton()->click();
        else
            QTest::keyClick(&proper, Qt::Key_Escape);
        return int(QDialog::Rejected);
    });
    form->actions().ASettings->trigger();
    // The dialog is hidden after either way of closing it.
    QVERIFY(!form->proper().isVisible());
    QVERIFY2(m_port->messages().isEmpty(), qPrintable(m_port->texts().join(u'\n')));
    // Both work now: the reference-book import and the journal of cards whose
    // settlement the classifier lacks.
    QVERIFY(importEnabled);
    QVERIFY(journalEnabled);

    Dataset &property = form->fdm().TKnigaProperty;
    // The settings row is no longer being edited, and a separate query reads AKIM back from the
    // database, proving it was posted.
    QVERIFY(!property.isEditing());
    TFDM::compsql(form->fdm().WorkQuery, u"select AKIM from KNIGA_PROPERTY"_s);
    QCOMPARE(form->fdm().WorkQuery.valueAt(0, u"AKIM"_s).toString(), akim);

    // The next opening shows it.
    QString shownAgain;
    // A third opening of the settings dialog must show the stored name.
    m_port->onExec([&](QDialog &dialog) {
        shownAgain = dynamic_cast<TFproper &>(dialog).akimEdit()->text();
        return int(QDialog::Rejected);
    });
    form->actions().ASettings->trigger();
    QCOMPARE(shownAgain, akim);
}

void TestStartup::wholeStartupOpensHouseholdBook()
{
    const SettlementChoice chosen = m_okrug.settlements.at(1);
    m_port->onExec(logIn());
    // Period 7 and settlement 1.
    m_port->onExec(choosePeriod(7, 1));
    auto form = startForm();
    form->FormActivate();
    QVERIFY(!form->isEnding());
    QVERIFY2(m_port->messages().isEmpty(), qPrintable(m_port->texts().join(u'\n')));

    const WorkContext &ctx = form->context();
    QCOMPARE(ctx.PeriodIndex, 7);
    // Index 7 is Июль 2015, in the second half of the year.
    QCOMPARE(ctx.PeriodName, u"Июль 2015"_s);
    QCOMPARE(ctx.PeriodHalf, u"2"_s);
    QCOMPARE(ctx.SettlementId, chosen.id);
    QCOMPARE(form->openBook(), Book::Household);
    QCOMPARE(form->windowTitle(), u"Ловарник (Версия3.21) : Июль 2015/ "_s + chosen.name);
    // The status field shows the settlement's KATO, a space and the okrug's name.
    QCOMPARE(form->actions().statusField->text(), chosen.kato + u' ' + ctx.OkrugName);

    // The household list holds the chosen settlement's cards, and only them.
    Dataset &list = form->fdm().TKPUCatal;
    QVERIFY(list.recordCount() > 0);
    for (int row = 0; row < list.recordCount(); ++row)
        QCOMPARE(list.valueAt(row, u"KATO_ID"_s).toInt(), chosen.id);
    // The header and the TSRN section's IDKPU parameter both follow the current household card.
    QCOMPARE(form->header().householdText(u"ID"_s), list.value(u"ID"_s).toString());
    QCOMPARE(form->fdm().section(u"TSRN"_s).param(u"IDKPU"_s), list.value(u"ID"_s));

    const QStringList expectedLog = {
        u"[Info]: Пользователь авторизован в системе по измененному паролю! "_s + TestLogin,
        u"[Info]: Период: 7"_s,
        u"[Info]: Период год: 2015"_s,
        u"[Info]: КАТО код: "_s + chosen.kato,
        u"[Info]: КАТО наименование: "_s + chosen.name,
        u"[Info]: КАТО айди: "_s + QString::number(chosen.id),
    };
    // The lines must arrive in exactly this order. Each is matched by its ending, since each line
    // begins with a part this test does not check.
    QCOMPARE(logLines().size(), expectedLog.size());
    for (int i = 0; i < expectedLog.size(); ++i)
        QVERIFY2(logLines().at(i).endsWith(expectedLog.at(i)), qPrintable(logLines().at(i)));

    QSettings ini(iniFileName(m_tdb->exeDir()), QSettings::IniFormat);
    // The chosen period index is stored in the settings file.
    QCOMPARE(ini.value(u"PERIOD/last"_s).toInt(), 7);
}

void TestStartup::changePeriodAndKatoShowsOtherSettlement()
{
    m_port->onExec(logIn());
    m_port->onExec(choosePeriod(0, 0));
    auto form = startForm();
    form->FormActivate();
    QVERIFY(!form->isEnding());

    const SettlementChoice other = m_okrug.settlements.at(1);
    // Period 29 with settlement 1, chosen through the change action after a start on period 0 and
    // settlement 0.
    m_port->onExec(choosePeriod(29, 1));
    form->actions().AChangePeriod->trigger();
    QCOMPARE(form->context().SettlementId, other.id);
    // Index 29 is Июль 2026, the last of the 30 periods.
    QCOMPARE(form->windowTitle(), u"Ловарник (Версия3.21) : Июль 2026/ "_s + other.name);
    Dataset &list = form->fdm().TKPUCatal;
    QVERIFY(list.recordCount() > 0);
    for (int row = 0; row < list.recordCount(); ++row)
        QCOMPARE(list.valueAt(row, u"KATO_ID"_s).toInt(), other.id);

    // The farm book follows the settlement too.
    form->actions().AKfh->trigger();
    QCOMPARE(form->openBook(), Book::Farm);
    QVERIFY(form->windowTitle().startsWith(u"Книга крестьянских хозяйств (Версия3.21) : Июль 2026/ "_s));
    Dataset &farms = form->fdm().TKFHCatal;
    for (int row = 0; row < farms.recordCount(); ++row)
        QCOMPARE(farms.valueAt(row, u"KATO_ID"_s).toInt(), other.id);
}

void TestStartup::captionForBothBooks_data()
{
    QTest::addColumn<Book>("book");
    QTest::addColumn<QString>("caption");
    QTest::newRow("household") << Book::Household << u"Ловарник (Версия3.21) : Январь 2012/ Аул"_s;
    QTest::newRow("farm") << Book::Farm << u"Книга крестьянских хозяйств (Версия3.21) : Январь 2012/ Аул"_s;
}

void TestStartup::captionForBothBooks()
{
    QFETCH(Book, book);
    QFETCH(QString, caption);
    // The caption is built without any form: the book's title, the version, the period, then the
    // settlement after a slash.
    QCOMPARE(TForm1::captionFor(book, u"Январь 2012"_s, u"Аул"_s), caption);
}

void TestStartup::periodHalfAndYear_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("half");
    QTest::addColumn<QString>("year");
    QTest::newRow("0") << 0 << u"Январь 2012"_s << u"1"_s << u"2012"_s;
    QTest::newRow("7") << 7 << u"Июль 2015"_s << u"2"_s << u"2015"_s;
    QTest::newRow("29") << 29 << u"Июль 2026"_s << u"2"_s << u"2026"_s;
}

void TestStartup::periodHalfAndYear()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, half);
    QFETCH(QString, year);
    // Rows 0, 7 and 29 pin the period list: Январь 2012, Июль 2015 and Июль 2026, with their half
    // of the year and the year read from the name.
    QCOMPARE(PeriodList::names().size(), 30);
    QCOMPARE(PeriodList::name(index), name);
    QCOMPARE(PeriodList::half(index), half);
    QCOMPARE(PeriodList::yearOf(name), year);
}

void TestStartup::compsqlSeesPostedCard()
{
    m_port->onExec(logIn());
    m_port->onExec(choosePeriod(0, 0));
    auto form = startForm();
    form->FormActivate();
    TFDM &fdm = form->fdm();
    Dataset &list = fdm.TKPUCatal;
    // A new card in the current settlement, posted through the dataset.
    list.append();
    list.setValue(u"LS"_s, u"777001"_s);
    list.setValue(u"STREET"_s, u"ТЕСТОВАЯ"_s);
    list.setValue(u"HOUSE"_s, u"1"_s);
    list.setValue(u"KATO_ID"_s, form->context().SettlementId);
    list.post();

    TFDM::compsql(fdm.WorkQuery, u"select count(*) from KPU_CATAL where LS = '777001'"_s);
    // The value is read by the first field's name, because the name the engine gives count(*) is
    // not spelled out here.
    QCOMPARE(fdm.WorkQuery.valueAt(0, fdm.WorkQuery.fields().constFirst().name).toInt(), 1);
}

void TestStartup::readOnlySectionEditShowsA21()
{
    m_port->onExec(logIn());
    m_port->onExec(choosePeriod(0, 0));
    auto form = startForm();
    form->FormActivate();
    // The section is made read-only. guarded runs the append and reports failure, and the error is
    // shown through the port as catalog text a21 with a critical icon.
    form->fdm().setSectionEditable(u"TVTT"_s, false);
    Dataset &trade = form->fdm().section(u"TVTT"_s);
    QVERIFY(trade.isReadOnly());
    QVERIFY(!guarded(form->port(), [&] { trade.append(); }));
    QCOMPARE(m_port->lastMessage().text, catalog(u"a21"_s));
    QCOMPARE(m_port->lastMessage().icon, PromptPort::Icon::Critical);
}

void TestStartup::settlementListLeavesOutOkrugRow()
{
    m_port->onExec(logIn());
    m_port->onExec(choosePeriod(0, 0));
    auto form = startForm();
    form->FormActivate();
    Dataset &settlements = form->fdm().TKnigaKato;
    // The dataset matches readOkrug's list in size, and each row carries the okrug's prefix
    // without the okrug's own 000 row.
    QCOMPARE(settlements.recordCount(), m_okrug.settlements.size());
    for (int row = 0; row < settlements.recordCount(); ++row) {
        const QString kato = settlements.valueAt(row, u"KATO"_s).toString();
        QVERIFY(kato.startsWith(m_okrug.prefix));
        QVERIFY(!kato.endsWith(u"000"_s));
    }
}

void TestStartup::katoDialogPreselectsTheOkrug()
{
    // Builds a data module with a blank context and connects it directly, with no main window, to
    // test the KATO dialog alone.
    m_tdb->close();
    WorkContext ctx;
    TFDM fdm(ctx);
    fdm.connectDatabase(m_tdb->path());
    TFselkato dialog(fdm.session());
    dialog.prepare(m_okrug.prefix);
    // Each level's code is the prefix cut and padded with zeros to nine characters. For a prefix
    // 123456, the region is 120000000, the district 123400000 and the okrug 123456000.
    QCOMPARE(dialog.regionBox()->currentData().toString(), m_okrug.prefix.left(2) + u"0000000"_s);
    QCOMPARE(dialog.districtBox()->currentData().toString(), m_okrug.prefix.left(4) + u"00000"_s);
    QCOMPARE(dialog.okrugBox()->currentData().toString(), m_okrug.prefix + u"000"_s);
    QVERIFY(!dialog.okrugName().isEmpty());

    // Choosing the okrug offers its settlements.
    emit dialog.okrugBox()->activated(dialog.okrugBox()->currentIndex());
    QCOMPARE(dialog.settlementBox()->count(), m_okrug.settlements.size());
    fdm.disconnectDatabase();
}

void TestStartup::firstRunStoresTheChosenOkrug()
{
    // Without a property row, the start-up must have the okrug chosen through the settings dialog
    // first.
    QSqlQuery(m_tdb->db()).exec(u"delete from KNIGA_PROPERTY"_s);
    QString okrugName;
    m_port->onExec(logIn());
    // The settings dialog: "Выбрать", the okrug in the KATO dialog, then "Закрыть".
    m_port->onExec([&](QDialog &dialog) {
        auto &proper = dynamic_cast<TFproper &>(dialog);
        // Executes the KATO dialog, which the next script answers, before this script closes the
        // settings.
        proper.chooseOkrug();
        proper.closeButton()->click();
        return int(QDialog::Accepted);
    });
    m_port->onExec([&](QDialog &dialog) {
        auto &selkato = dynamic_cast<TFselkato &>(dialog);
        auto pick = [](QComboBox *box, const QString &code) {
            // Selects by code and emits activated, so each box's handler runs as a user's choice
            // would trigger it.
            box->setCurrentIndex(box->findData(code));
            emit box->activated(box->currentIndex());
        };
        pick(selkato.regionBox(), m_okrug.prefix.left(2) + u"0000000"_s);
        pick(selkato.districtBox(), m_okrug.prefix.left(4) + u"00000"_s);
        pick(selkato.okrugBox(), m_okrug.prefix + u"000"_s);
        okrugName = selkato.okrugName();
        return int(QDialog::Accepted);
    });
    // The fourth script: the period dialog, reached only after the okrug is stored.
    m_port->onExec(choosePeriod(0, 0));

    auto form = startForm();
    form->FormActivate();
    QVERIFY2(!form->isEnding(), qPrintable(m_port->texts().join(u'\n')));
    Dataset &property = form->fdm().TKnigaProperty;
    QCOMPARE(property.recordCount(), 1);
    // A single property row now holds the okrug's nine-character KATO and the name the KATO dialog
    // showed.
    QCOMPARE(property.value(u"KATO"_s).toString(), m_okrug.prefix + u"000"_s);
    QCOMPARE(property.value(u"NAME_SO"_s).toString(), okrugName);
    QCOMPARE(form->context().OkrugName, okrugName);
}

void TestStartup::closingLogsAndDisconnects()
{
    m_port->onExec(logIn());
    m_port->onExec(choosePeriod(0, 0));
    auto form = startForm();
    form->FormActivate();
    // Cleared after the start-up, so only what the close writes is left.
    m_log.clear();
    form->close();
    QCOMPARE(m_log.size(), 1);
    QVERIFY2(m_log.constFirst().endsWith(u"[Info]: Пользователь "_s + TestLogin + u" Приложение было закрыто! "_s), qPrintable(m_log.constFirst()));
    // Closing also disconnects the data module from the database.
    QVERIFY(!form->fdm().isConnected());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
