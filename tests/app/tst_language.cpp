/*
 * Qt Test cases for switching the program's interface between Russian and Kazakh while it runs,
 * and for choosing the language at start-up. Each test gets a fresh test database in init, starts
 * the main window through startForm, and often registers a marking translator. That translator
 * makes every translated text appear with a "KK:" prefix, so the expected texts can be predicted.
 * The test then triggers the language actions and checks period names, titles, dialog texts,
 * reference lists, prompts, log lines and the stored setting. Messages go through
 * ScriptedPromptPort, which records what is shown and hands out queued answers. cleanup restores
 * Russian on the LanguageManager singleton and unhooks the TLogManager singleton, so no state
 * leaks between tests.
 */
#include "app/login/TFlogin.h"
#include "app/login/TfrmResetPassword.h"
#include "app/mainwindow/BookPages.h"
#include "app/mainwindow/PageGuards.h"
#include "app/mainwindow/TFSelPeriod.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TFproper.h"
#include "app/mainwindow/TFselkato.h"
#include "app/mainwindow/TfrmLogs.h"
#include "app/services/Catalog.h"
#include "app/services/IniSettings.h"
#include "app/services/LanguageManager.h"
#include "app/services/LogManager.h"
#include "db/TFDM.h"
#include "support/MainWindowFixture.h"
#include "support/MarkingTranslator.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QtTest>

using namespace Qt::StringLiterals;
using Button = PromptPort::Button;

namespace {

// A household with members and a building for crop produce.
const QString CardWithMembersAndBuildings =
    u"select first 1 c.ID from KPU_CATAL c"
    " where exists (select 1 from KPU_SRN s where s.ID_KPU_CATAL = c.ID)"
    " and exists (select 1 from POSTR_RAST p where p.ID_CATAL = c.ID and p.SPR_POSTR_RAST_ID is not null)"
    " order by c.ID"_s;

// The texts a user reads in `window` apart from data: its title, labels,
// buttons, group titles and list entries, in widget order.
QStringList fixedTexts(QWidget *window)
{
    // The title comes first and the rest follow findChildren's order, which is the same on
    // repeated calls for the same window. That lets two lists be compared item by item, as
    // dialogsRetranslate and programsLanguageFile do.
    QStringList texts{window->windowTitle()};
    auto plain = [](const QString &text) {
        // Rich-text labels are reduced to what the user reads, so HTML markup never enters a
        // comparison.
        return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // The four classes are disjoint, so each widget adds at most one kind of text. Line edits,
        // combos and tables hold data and are skipped.
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << plain(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            texts << box->title();
        else if (auto *list = qobject_cast<QListWidget *>(w)) {
            // Every entry of a list widget counts as a fixed text.
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        }
    }
    // Empty texts, such as an empty label, are dropped. Otherwise marked() would expect a bare
    // "KK:" for them.
    texts.removeAll(QString());
    return texts;
}

// Gives the form each text takes under the marking translator: "OK" becomes "KK:OK".
QStringList marked(const QStringList &texts)
{
    QStringList result;
    for (const QString &t : texts)
        result << u"KK:"_s + t;
    return result;
}

// Returns the item texts in index order, so they can be compared with a query column ordered by
// ID.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

// Each test slot runs between init and cleanup. So every test starts with a new database, a new
// prompt port, an empty log and Russian active.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void switchKeepsThePeriod_data();
    void switchKeepsThePeriod();
    void withoutUsableFileTextsStayRussian_data();
    void withoutUsableFileTextsStayRussian();
    void unsavedInputIsAskedAboutFirst_data();
    void unsavedInputIsAskedAboutFirst();
    void referenceNamesFollowTheLanguage();
    void dialogsRetranslate_data();
    void dialogsRetranslate();
    void programsLanguageFile();
    void passwordMessagesShownInTheLanguage_data();
    void passwordMessagesShownInTheLanguage();
    void startRefusalShownInKazakhLoggedInRussian();
    void storedLanguageAtStart_data();
    void storedLanguageAtStart();

private:
    // Both arguments default to 0: period index 0 (January 2012 in the data rows) and settlement
    // 0.
    std::unique_ptr<TForm1> startForm(int periodIndex = 0, int settlementId = 0);
    // The Kazakh item; events are delivered, as the user's next look at the screen would.
    void chooseLanguage(TForm1 &form, int index);
    // Returns the LANG/last value from the ini file in exeDir. It is an invalid QVariant when the
    // key was never written.
    QVariant storedLanguage() const;
    // The card's ID and its settlement's.
    QVariantList cardWithMembersAndBuildings() const;

    // Recreated in init; startForm closes its connection, so queries for expected values must run
    // before the form starts.
    std::unique_ptr<TestDatabase> m_tdb;
    // Records shown message texts and supplies queued answers; it is recreated per test so no
    // answers carry over.
    std::unique_ptr<ScriptedPromptPort> m_port;
    // Filled by the TLogManager hook set in init; each entry is one full log line.
    QStringList m_log;
};

void TestLanguage::init()
{
    m_log.clear();
    // The hook captures this, so cleanup must clear it before the fixture's members go away.
    TLogManager::GetInstance().OnLogEvent = [this](const QString &line, TLogMsgType) { m_log << line; };
    m_tdb = std::make_unique<TestDatabase>();
    // A failure here aborts the current test before its body runs.
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
}

void TestLanguage::cleanup()
{
    TLogManager::GetInstance().OnLogEvent = nullptr;
    // Switching back to Russian keeps the singleton's state from carrying into the next test.
    // processEvents delivers whatever the switch posted while the form's port and database still
    // exist.
    LanguageManager::GetInstance().setActive(LanguageManager::Russian);
    QCoreApplication::processEvents();
    // The port goes before the database, the reverse of the order init creates them in.
    m_port.reset();
    m_tdb.reset();
}

std::unique_ptr<TForm1> TestLanguage::startForm(int periodIndex, int settlementId)
{
    // This is why referenceNamesFollowTheLanguage reads all its expected names before calling
    // startForm.
    m_tdb->close(); // the program has the database to itself
    return startMainWindow(*m_port, m_tdb->exeDir(), periodIndex, settlementId);
}

void TestLanguage::chooseLanguage(TForm1 &form, int index)
{
    (index == LanguageManager::Kazakh ? form.actions().AKaz : form.actions().ARus)->trigger();
    QCoreApplication::processEvents();
}

QVariant TestLanguage::storedLanguage() const
{
    // Key LANG/last. unsavedInputIsAskedAboutFirst relies on an invalid result to show that
    // nothing was written.
    return QSettings(iniFileName(m_tdb->exeDir()), QSettings::IniFormat).value(u"LANG/last"_s);
}

QVariantList TestLanguage::cardWithMembersAndBuildings() const
{
    // When no card qualifies, the scalar is invalid and the empty list returned makes callers fail
    // their QVERIFY(!card.isEmpty()).
    const QVariant id = TestSql::scalar(m_tdb->db(), CardWithMembersAndBuildings);
    if (!id.isValid())
        return {};
    // The second element is the card's KATO_ID, passed to startForm as the settlement to open.
    return {id, TestSql::scalar(m_tdb->db(), u"select KATO_ID from KPU_CATAL where ID = ?"_s, {id})};
}

void TestLanguage::switchKeepsThePeriod_data()
{
    // Each row gives a period index and the name it shows in Russian: 0 is January 2012 and 7 is
    // July 2015.
    QTest::addColumn<int>("periodIndex");
    QTest::addColumn<QString>("russianName");
    QTest::newRow("January 2012") << 0 << u"Январь 2012"_s;
    QTest::newRow("July 2015") << 7 << u"Июль 2015"_s;
}

void TestLanguage::switchKeepsThePeriod()
{
    QFETCH(int, periodIndex);
    QFETCH(QString, russianName);

    auto form = startForm(periodIndex);
    // Registered after start, so start-up texts stay Russian. After the switch, "Январь 2012"
    // shows as "KK:Январь 2012": the month is translated and the year is appended unchanged.
    LanguageManager::GetInstance().registerTranslator(std::make_unique<MarkingTranslator>(u"KK:"_s));
    const WorkContext &ctx = form->context();
    // Only the name may change with the language; index and year are compared against these values
    // after each switch.
    const QString year = ctx.PeriodYear;
    QCOMPARE(ctx.PeriodName, russianName);

    chooseLanguage(*form, LanguageManager::Kazakh);
    QCOMPARE(ctx.PeriodIndex, periodIndex);
    QCOMPARE(ctx.PeriodYear, year);
    QCOMPARE(ctx.PeriodName, u"KK:"_s + russianName);
    // Each translated piece of the title is marked on its own. The settlement name is data, so it
    // stays unmarked.
    QCOMPARE(form->windowTitle(), u"KK:Ловарник (KK:Версия3.21) : KK:"_s + russianName + u"/ "_s
                                      + ctx.SettlementName);
    // The action text comes from catalog entry a78 plus the untranslated "(7р)" suffix.
    QCOMPARE(form->actions().ARepLand->text(), u"KK:"_s + Catalog::russian(u"a78"_s) + u"(7р)"_s);
    QVERIFY(form->actions().AKaz->isChecked());
    // The switch writes the chosen language to the ini at once; Kazakh is stored as "1087" and
    // Russian as "1049".
    QCOMPARE(storedLanguage(), QVariant(u"1087"_s));

    chooseLanguage(*form, LanguageManager::Russian);
    QCOMPARE(ctx.PeriodIndex, periodIndex);
    QCOMPARE(ctx.PeriodYear, year);
    QCOMPARE(ctx.PeriodName, russianName);
    QCOMPARE(form->windowTitle(), u"Ловарник (Версия3.21) : "_s + russianName + u"/ "_s + ctx.SettlementName);
    QVERIFY(form->actions().ARus->isChecked());
    QCOMPARE(storedLanguage(), QVariant(u"1049"_s));
    // Neither switch may show any message; on failure the shown texts are printed.
    QVERIFY2(m_port->messages().isEmpty(), qPrintable(m_port->texts().join(u'\n')));
}

void TestLanguage::withoutUsableFileTextsStayRussian_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no kaz.lng at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("broken") << QByteArray("this is no translation file\n");
}

void TestLanguage::withoutUsableFileTextsStayRussian()
{
    QFETCH(QByteArray, file);
    // The broken row writes its bytes to kaz.lng before start-up; the missing row leaves the file
    // absent.
    if (!file.isEmpty()) {
        QFile lng(m_tdb->exeDir() + u"kaz.lng"_s);
        QVERIFY(lng.open(QIODevice::WriteOnly) && lng.write(file) == file.size());
    }
    auto form = startForm(7);

    chooseLanguage(*form, LanguageManager::Kazakh);
    QVERIFY2(m_port->messages().isEmpty(), qPrintable(m_port->texts().join(u'\n')));
    // The language counts as Kazakh even though no translations were loaded, so every text below
    // stays Russian.
    QVERIFY(LanguageManager::GetInstance().isKazakh());
    QVERIFY(!LanguageManager::GetInstance().hasTranslations());
    QCOMPARE(form->context().PeriodName, u"Июль 2015"_s);
    QVERIFY(form->windowTitle().startsWith(u"Ловарник (Версия3.21) : Июль 2015/ "_s));
    // Dialogs stay in Russian too, not only the main window.
    QCOMPARE(form->selPeriod().windowTitle(), u"Период для работы"_s);
    // What the program chooses by the language follows it all the same.
    QVERIFY(form->actions().AKaz->isChecked());
    QCOMPARE(storedLanguage(), QVariant(u"1087"_s));
}

void TestLanguage::unsavedInputIsAskedAboutFirst_data()
{
    // The answer is queued for the unsaved-input question; switches tells whether that answer lets
    // the language change.
    QTest::addColumn<Button>("answer");
    QTest::addColumn<bool>("switches");

    QTest::newRow("Cancel keeps the language and the input") << Button::Cancel << false;
    QTest::newRow("No drops the input and switches") << Button::No << true;
}

void TestLanguage::unsavedInputIsAskedAboutFirst()
{
    QFETCH(Button, answer);
    QFETCH(bool, switches);

    // The card must have members, so that an edit can be left open in the members section.
    const QVariantList card = cardWithMembersAndBuildings();
    QVERIFY(!card.isEmpty());
    auto form = startForm(0, card.at(1).toInt());
    LanguageManager::GetInstance().registerTranslator(std::make_unique<MarkingTranslator>(u"KK:"_s));
    // Locating the card makes the members section show that card's rows before it is edited.
    QVERIFY(form->fdm().TKPUCatal.locate(u"ID"_s, card.at(0).toInt()));
    Dataset &members = form->fdm().section(u"TSRN"_s);
    // An open edit with a changed surname is the unsaved input the switch has to ask about.
    members.edit();
    members.setValue(u"FAM"_s, u"ПЕРЕИМЕНОВАН"_s);
    // Counts languageSwitched emissions: one when the switch goes through, none when it is
    // cancelled.
    QSignalSpy switched(form.get(), &TForm1::languageSwitched);
    m_port->answer(answer);
    const QString question = PageGuards::questionText(u"a34"_s); // asked before the switch

    chooseLanguage(*form, LanguageManager::Kazakh);
    // Exactly one prompt, and it carries the Russian text, so it was shown before anything was
    // marked.
    QCOMPARE(m_port->texts(), QStringList{question});
    // The queued answer was used up by that prompt.
    QCOMPARE(m_port->pendingAnswers(), 0);
    QCOMPARE(LanguageManager::GetInstance().isKazakh(), switches);
    QCOMPARE(form->actions().AKaz->isChecked(), switches);
    QCOMPARE(form->actions().ARus->isChecked(), !switches);
    QCOMPARE(switched.count(), switches ? 1 : 0);
    QCOMPARE(form->context().PeriodName, switches ? u"KK:Январь 2012"_s : u"Январь 2012"_s);
    // No drops the edit, so editing ends; Cancel leaves it open with the changed surname kept.
    QCOMPARE(members.isEditing(), !switches);
    if (!switches) {
        QCOMPARE(members.value(u"FAM"_s).toString(), u"ПЕРЕИМЕНОВАН"_s);
        QVERIFY(!storedLanguage().isValid()); // nothing written either
    }
}

void TestLanguage::referenceNamesFollowTheLanguage()
{
    const QVariantList card = cardWithMembersAndBuildings();
    QVERIFY(!card.isEmpty());
    // %1 takes the language's name column; code||' '||name gives the same "code name" form the
    // combo shows.
    const QString namesSql = u"select code||' '||%1 from KPU_SPR_SPP order by ID"_s;
    const QStringList russianSexes = TestSql::column(m_tdb->db(), namesSql.arg(u"name_rus"_s));
    const QStringList kazakhSexes = TestSql::column(m_tdb->db(), namesSql.arg(u"name_kaz"_s));
    const QString buildingSql = u"select first 1 s.%1 from POSTR_RAST p join SPR_POSTR_RAST s on s.ID = p.SPR_POSTR_RAST_ID"
                                " where p.ID_CATAL = ? order by p.ID"_s;
    const QString russianBuilding = TestSql::scalar(m_tdb->db(), buildingSql.arg(u"NAME_RUS"_s), {card.at(0)}).toString();
    const QString kazakhBuilding = TestSql::scalar(m_tdb->db(), buildingSql.arg(u"NAME_KAZ"_s), {card.at(0)}).toString();
    // Without different names in the two languages, the checks below could not tell them apart.
    QVERIFY(russianSexes != kazakhSexes && russianBuilding != kazakhBuilding);

    // Read now because startForm closes the test's own connection.
    const QStringList russianActivities = TestSql::column(m_tdb->db(), u"select code||' '||name_rus from KFH_SPR_OKED order by ID"_s);
    const QStringList kazakhActivities = TestSql::column(m_tdb->db(), u"select code||' '||name_kaz from KFH_SPR_OKED order by ID"_s);

    auto form = startForm(0, card.at(1).toInt());
    form->fdm().reference(u"KPU_SPR_SPP"_s).open(); // as start-up does
    form->fdm().reference(u"KFH_SPR_OKED"_s).open();
    // The farm card's activities combo is compared only after a switch, first to the Kazakh names
    // and then back to the Russian ones.
    auto *activities = form->pages().page(BookPages::FarmCard)->findChild<QComboBox *>(u"activities"_s);
    QVERIFY(activities);
    QVERIFY(form->fdm().TKPUCatal.locate(u"ID"_s, card.at(0).toInt()));
    auto *sex = form->pages().page(BookPages::Members)->findChild<QComboBox *>(u"POL_SPP_ID"_s);
    QVERIFY(sex);
    // The Buildings page is a tab widget. The table in its first tab holds the card's buildings,
    // and cell (0, 0) is compared with the first building name.
    auto *buildings = static_cast<QTabWidget *>(form->pages().page(BookPages::Buildings));
    auto *crops = buildings->widget(0)->findChild<QTableView *>();
    QVERIFY(crops);
    // Reads the model each time it is called, so it sees the texts after each switch.
    auto firstBuilding = [&] { return crops->model()->index(0, 0).data().toString(); };
    QCOMPARE(comboItems(sex), russianSexes);
    QCOMPARE(firstBuilding(), russianBuilding);

    chooseLanguage(*form, LanguageManager::Kazakh);
    QCOMPARE(comboItems(sex), kazakhSexes);
    QCOMPARE(firstBuilding(), kazakhBuilding);
    QCOMPARE(comboItems(activities), kazakhActivities);

    chooseLanguage(*form, LanguageManager::Russian);
    QCOMPARE(comboItems(sex), russianSexes);
    QCOMPARE(firstBuilding(), russianBuilding);
    QCOMPARE(comboItems(activities), russianActivities);
}

void TestLanguage::dialogsRetranslate_data()
{
    QTest::addColumn<QString>("dialog");
    // One row per dialog; each name is a key in the windows hash below.
    for (const char *name : {"TFSelPeriod", "TFproper", "TFselkato", "TFlogin", "TfrmResetPassword", "TfrmLogs"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestLanguage::dialogsRetranslate()
{
    QFETCH(QString, dialog);

    auto form = startForm(7);
    LanguageManager::GetInstance().registerTranslator(std::make_unique<MarkingTranslator>(u"KK:"_s));
    // Prepares the period dialog for index 7 and the form's settlement before its texts are taken;
    // the index is checked again after each switch.
    form->selPeriod().prepare(7, form->context().SettlementId);
    form->loginDialog().changePasswordLink()->setVisible(true);
    const QHash<QString, QWidget *> windows = {
        {u"TFSelPeriod"_s, &form->selPeriod()}, {u"TFproper"_s, &form->proper()},
        {u"TFselkato"_s, &form->selkato()},     {u"TFlogin"_s, &form->loginDialog()},
        {u"TfrmResetPassword"_s, &form->resetPassword()}, {u"TfrmLogs"_s, &form->logs()},
    };
    // value() would give nullptr for a missing name, but every data row has a key in the hash.
    QWidget *window = windows.value(dialog);
    const QStringList russian = fixedTexts(window);
    // The list holds at least a title or a label, so an empty comparison cannot pass by accident.
    QVERIFY(russian.size() > 0);

    chooseLanguage(*form, LanguageManager::Kazakh);
    // Every fixed text must come back marked, in the same order.
    QCOMPARE(fixedTexts(window), marked(russian));
    QCOMPARE(form->selPeriod().periodIndex(), 7); // the chosen period stays chosen

    chooseLanguage(*form, LanguageManager::Russian);
    QCOMPARE(fixedTexts(window), russian);
    QCOMPARE(form->selPeriod().periodIndex(), 7);
}

// The translation built from the repository, as the program loads it.
void TestLanguage::programsLanguageFile()
{
    // RUVO_KAZ_LNG is the path of the built translation file. A copy goes into exeDir as kaz.lng,
    // and a separate QTranslator loads the same file to derive the expected Kazakh texts.
    const QString built = QStringLiteral(RUVO_KAZ_LNG);
    QVERIFY(QFile::copy(built, m_tdb->exeDir() + u"kaz.lng"_s));
    QTranslator reference;
    QVERIFY(reference.load(built));
    // Only the month is translated; the program appends the year, so the expected name is july + "
    // 2015".
    const QString july = reference.translate("PeriodList", "Июль");
    // Uses Catalog::Context with "a25" as the disambiguation, the key under which the catalog text
    // is stored.
    const QString household = reference.translate(Catalog::Context, "Ловарник", "a25");
    // The built file must hold both texts, or the checks below would compare against empty
    // strings.
    QVERIFY(!july.isEmpty() && !household.isEmpty());

    auto form = startForm(7);
    TFSelPeriod &period = form->selPeriod();
    period.prepare(7, form->context().SettlementId);
    const QStringList russian = fixedTexts(&period);

    chooseLanguage(*form, LanguageManager::Kazakh);
    QVERIFY(LanguageManager::GetInstance().hasTranslations());
    QCOMPARE(form->context().PeriodName, july + u" 2015"_s);
    QVERIFY(form->windowTitle().startsWith(household + u" ("_s));
    const QStringList kazakh = fixedTexts(&period);
    // The same widgets in the same order, so texts can be paired by index.
    QCOMPARE(kazakh.size(), russian.size());
    for (int i = 0; i < russian.size(); ++i) {
        if (russian.at(i) != u"OK"_s) // the same in both languages
            QVERIFY2(kazakh.at(i) != russian.at(i), qPrintable(russian.at(i)));
    }

    chooseLanguage(*form, LanguageManager::Russian);
    QCOMPARE(fixedTexts(&period), russian);
    QCOMPARE(form->context().PeriodName, u"Июль 2015"_s);
}

void TestLanguage::passwordMessagesShownInTheLanguage_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("shown");  // Russian source of the message
    QTest::addColumn<QString>("logged"); // the log line's text; empty: none

    // Used both as the shown message and, with the login " operator" appended, as the logged line.
    const QString refused = u"Неверно введен старый пароль или пароли не совподают!"_s;
    // Too short a new password is refused by the policy check, and nothing is logged for it.
    QTest::newRow("policy") << u"x"_s << u"Ab1"_s
                            << u"Длина пароля не соответствует политике безопасности! Пароль должен содержать не менее 8-ми символов"_s
                            << QString();
    QTest::newRow("wrong old password") << u"wrong"_s << u"Abcdefgh1"_s << refused << refused + u" operator"_s;
}

void TestLanguage::passwordMessagesShownInTheLanguage()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, shown);
    QFETCH(QString, logged);

    auto form = startForm();
    LanguageManager::GetInstance().registerTranslator(std::make_unique<MarkingTranslator>(u"KK:"_s));
    // Switching before entering the passwords makes the messages come out marked. The records are
    // then cleared so only the change attempt's output remains.
    chooseLanguage(*form, LanguageManager::Kazakh);
    m_port->clearRecord();
    m_log.clear();
    // This login is what the logged line ends with in the wrong-old-password row.
    form->loginDialog().setLogin(u"operator"_s);
    TfrmResetPassword &reset = form->resetPassword();
    reset.oldPasswordEdit()->setText(oldPassword);
    reset.newPasswordEdit()->setText(newPassword);
    reset.confirmationEdit()->setText(newPassword);
    reset.changeButton()->click();

    // The user sees the message marked, that is, in the active language.
    QCOMPARE(m_port->texts(), QStringList{u"KK:"_s + shown});
    if (logged.isEmpty()) {
        QVERIFY2(m_log.isEmpty(), qPrintable(m_log.join(u'\n')));
    } else {
        QCOMPARE(m_log.size(), 1);
        // The log keeps the unmarked Russian text at level Info, whatever language is active.
        QVERIFY2(m_log.constFirst().endsWith(u"[Info]: "_s + logged), qPrintable(m_log.constFirst()));
    }
}

// A start refused in Kazakh: the box in Kazakh, the log line in Russian.
void TestLanguage::startRefusalShownInKazakhLoggedInRussian()
{
    const QString built = QStringLiteral(RUVO_KAZ_LNG);
    QVERIFY(QFile::copy(built, m_tdb->exeDir() + u"kaz.lng"_s));
    QTranslator reference;
    QVERIFY(reference.load(built));
    // The same source serves as the translation key and as the expected log text.
    const char *source = "Система заблокированна на 5 минут.";
    const QString kazakh = reference.translate("StartupSequence", source);
    // The built file must translate it to something different, or the Kazakh box could not be told
    // from the Russian log line.
    QVERIFY(!kazakh.isEmpty() && kazakh != QString::fromUtf8(source));
    WorkContext locked;
    locked.ExeDir = m_tdb->exeDir();
    // ExeDir and three failed logins are what saveIniErr writes to that folder's ini.
    locked.FailedLogins = 3;
    saveIniErr(locked); // the lock runs five minutes from now
    // Storing the Kazakh value makes start-up choose Kazakh before it refuses.
    QSettings(iniFileName(m_tdb->exeDir()), QSettings::IniFormat).setValue(u"LANG/last"_s, 1087);
    m_tdb->close();

    // Built directly so that FormActivate runs the start-up sequence under the test.
    TForm1 form(*m_port, m_tdb->exeDir(), m_tdb->exeDir());
    form.FormActivate();
    // isEnding reports that start-up stopped instead of opening the window.
    QVERIFY(form.isEnding());
    // The only message shown is the Kazakh translation.
    QCOMPARE(m_port->texts(), QStringList{kazakh});
    QCOMPARE(m_log.size(), 1);
    // The single log line holds the Russian source at level Error.
    QVERIFY2(m_log.constFirst().endsWith(u"[Error]: "_s + QString::fromUtf8(source)), qPrintable(m_log.constFirst()));
}

void TestLanguage::storedLanguageAtStart_data()
{
    // No value, or the Russian value, starts in Russian; the Kazakh value and any other value such
    // as 1033 start in Kazakh.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("kazakh");
    QTest::newRow("none") << QVariant() << false;
    QTest::newRow("Russian") << QVariant(1049) << false;
    QTest::newRow("Kazakh") << QVariant(1087) << true;
    QTest::newRow("any other") << QVariant(1033) << true;
}

// Start-up up to the login, which is refused: openIni has run by then.
void TestLanguage::storedLanguageAtStart()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, kazakh);
    // The none row leaves the key absent.
    if (stored.isValid())
        QSettings(iniFileName(m_tdb->exeDir()), QSettings::IniFormat).setValue(u"LANG/last"_s, stored);
    m_tdb->close();
    TForm1 form(*m_port, m_tdb->exeDir(), m_tdb->exeDir());
    bool loginShownInKazakh = false;
    // Stands in for running the login dialog: it records which language is active at that moment
    // and rejects the dialog, so start-up ends there.
    m_port->onExec([&](QDialog &dialog) {
        loginShownInKazakh = LanguageManager::GetInstance().isKazakh();
        Q_UNUSED(dialog);
        return int(QDialog::Rejected);
    });
    form.FormActivate();
    // The rejected login ends start-up.
    QVERIFY(form.isEnding());
    QCOMPARE(loginShownInKazakh, kazakh);
    // The checked menu actions agree with the language chosen at start.
    QCOMPARE(form.actions().AKaz->isChecked(), kazakh);
    QCOMPARE(form.actions().ARus->isChecked(), !kazakh);
}

// Creates the application object and runs every private slot, with init and cleanup around each
// test.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
