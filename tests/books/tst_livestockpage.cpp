/*
 * Drives the livestock page of the household book through its real widgets, with the livestock
 * rules installed over the same data module. It checks both the widgets and the TZHIV dataset with
 * its ZHIV table. Each test gets a fresh HouseholdBookFixture in init: the rules are installed
 * before the book is opened, and the page is built last. cleanup tears them down in the reverse
 * order. Typing goes through type(), which needs the page shown and its groups opened by
 * showExpanded() first. The last test drops the fixture and starts the whole main window in the
 * farm book instead.
 */
#include "app/mainwindow/BookPages.h"
#include "app/mainwindow/TForm1.h"
#include "app/services/Catalog.h"
#include "books/forms/ExpandableGroup.h"
#include "books/sections/Livestock.h"
#include "books/sections/LivestockPage.h"
#include "db/Dataset.h"
#include "db/TFDM.h"
#include "support/HouseholdBookFixture.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace TestSql;

// The livestock page over the demo okrug, driven through its widgets with
// the livestock rules installed as the main window installs them.
class TestLivestockPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captions_data();
    void captions();
    void typedGroupsMoveTotalAndHeadsAndTheRulesStillSpeak();
    void storedRowIsShownPlainly();
    void edits_data();
    void edits();
    void countsTakeNineDigitsOnly_data();
    void countsTakeNineDigitsOnly();
    void headerClickExpandsTheGroup_data();
    void headerClickExpandsTheGroup();
    void farmBookShowsTheFarmsRow();

private:
    // The page's dataset holds rows of the ZHIV table, tied to a card by ID_CATAL, which is how
    // the SQL checks below find them.
    Dataset &livestock() { return m_book->fdm().section(u"TZHIV"_s); }
    // Returns null when the page has no edit for the column; captions() relies on that for
    // ZHIVOTNYE_PROCH.
    QLineEdit *field(const QString &column) { return m_page->field(column); }
    // Shows the page with every group open, for typing.
    void showExpanded();
    void type(const QString &column, const QString &digits);
    // Finds the page's own button by object name, such as "add" or "save", and presses it.
    void clickAction(const QString &name) { m_page->findChild<QPushButton *>(name)->click(); }

    // Declared in the order init builds them; cleanup resets them from the last to the first, so
    // the page and the rules go before the book whose data module and port they were given.
    std::unique_ptr<HouseholdBookFixture> m_book;
    std::unique_ptr<Livestock> m_rules;
    std::unique_ptr<LivestockPage> m_page;
};

void TestLivestockPage::init()
{
    // The fixture opens the test database; if it is not ready, the test stops here with the
    // fixture's error text and nothing else is built.
    m_book = std::make_unique<HouseholdBookFixture>();
    QVERIFY2(m_book->isReady(), qPrintable(m_book->errorString()));
    // The lambda makes the rules see Book::Household as the book kind on every call.
    m_rules = std::make_unique<Livestock>(m_book->fdm(), m_book->port(), [] { return Book::Household; });
    m_rules->install();
    m_book->open();
    // Built last, over the opened book and the same data module and port the rules use.
    m_page = std::make_unique<LivestockPage>(m_book->fdm(), m_book->port());
}

void TestLivestockPage::cleanup()
{
    m_page.reset();
    m_rules.reset();
    m_book.reset();
}

void TestLivestockPage::showExpanded()
{
    // A fixed size and an active window let keyboard focus and Tab move between edits as they
    // would for a user.
    m_page->resize(900, 700);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    // A collapsed group is only as tall as its header, as headerClickExpandsTheGroup checks, so
    // the edits in its body are opened before anything is typed into them.
    for (ExpandableGroup *group : m_page->findChildren<ExpandableGroup *>())
        group->setExpanded(true);
}

// Digits as the user types them, then Tab to the next edit, which writes the field.
void TestLivestockPage::type(const QString &column, const QString &digits)
{
    QLineEdit *edit = field(column);
    edit->setFocus();
    // Selecting first makes the typed digits replace what the field shows instead of being added
    // to it; edits() compares against the text from before typing.
    edit->selectAll();
    QTest::keyClicks(edit, digits);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void TestLivestockPage::captions_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("caption");

    // Each pair is a column and the exact text of its label; the column also names the data row.
    const QList<std::pair<const char *, QString>> fields = {
        {"ACTUAL_DATE", u"Дата актуализации"_s},
        {"SKOT_MOL_VSEGO", u"Скот крупный рогатый молочного стада, живой"_s},
        {"KOROVY_MOL", u"коровы молочного стада"_s},
        {"BYKI_PROIZV", u"быки-производители молочного стада"_s},
        {"SKOT_PROCHIY", u"Скот крупный рогатый прочий и буйволы, живые"_s},
        {"KOROVY_PROCH", u"коровы мясного стада"_s},
        {"BYKI_PROCH", u"быки-производители мясного стада"_s},
        {"VOLY", u"волы"_s},
        {"SKOT_KR_MO_MYA", u"Скот крупный рогатый молочно-мясного стада, живой"_s},
        {"KOROVY_MOL_MYASO", u"коровы молочно-мясного стада"_s},
        {"BYKI_PROIZ_MYAS", u"быки-производители мясного стада"_s},
        {"OVCY_VSEGO", u"Овцы живые, голов"_s},
        {"BARANY", u"бараны - производители"_s},
        {"OVCEMATKI", u"овцематки"_s},
        {"KOZY_VSEGO", u"Козы живые, голов"_s},
        {"KOZLY_PROIZV", u"козлы-производители"_s},
        {"KOZOMATKI", u"козоматки"_s},
        {"LOSHADI", u"Лошади животные семейства лошадиных  прочие, живые"_s},
        {"ZHEREBCY", u"жеребцы-производители"_s},
        {"KOBYLY", u"кобылы"_s},
        {"MERINY", u"мерины"_s},
        {"OSLY", u"ослы"_s},
        {"MULY_LOSHADI", u"мулы и лошаки "_s},
        {"VERBLUDY", u"Верблюды и верблюдовые живые"_s},
        {"VERBLYDOMATKI", u"верблюдоматки"_s},
        {"VERBL_PROIZV", u"верблюды - производители"_s},
        {"SVINJI", u"Свиньи, живые"_s},
        {"HRYAKI", u"хряки производители"_s},
        {"SVINOMATKI", u"свиноматки"_s},
        {"PTITSA", u"Домашняя птица живая, голов"_s},
        {"KURY", u"куры, живые"_s},
        {"KURY_NESUSHKI", u"куры-несушки родительского стада"_s},
        {"INDEYKI", u"индюки"_s},
        {"GUSI", u"гуси"_s},
        {"UTKI", u"утки"_s},
        {"CESARKI", u"цесарки"_s},
        {"KROLIKI", u"кролики домашние, живые"_s},
        {"PEREPELKI", u"перепелки"_s},
        {"STRAUSY", u"страусы"_s},
        {"FAZANY", u"фазаны"_s},
        {"PCHELOSEMYI", u"пчелосемьи"_s},
        {"OLENI", u"олени, разведенные в хозяйсвах"_s},
        {"RYBA", u"Улов рыбы и других водных животных, кг"_s},
        {"USLOV", u"Условное поголовье скота и птицы"_s},
        {"ZVERI_PROCH_PUSHNYE", u"Звери пушные клеточного разведения"_s},
        {"LISICY", u"лисица клеточного разведения"_s},
        {"PESCY", u"песец клеточного разведения"_s},
        {"NORKI", u"норка клеточного разведения"_s},
    };
    // The column's C string serves both as the row tag and, converted, as the column value.
    for (const auto &[column, caption] : fields)
        QTest::newRow(column) << QString::fromLatin1(column) << caption;
}

// Every shown field with its caption; the total of the other farm animals is not shown.
void TestLivestockPage::captions()
{
    QFETCH(QString, column);
    QFETCH(QString, caption);

    // The caption is found as the label whose buddy is this edit, so the check fails if a field
    // has no such label or has two.
    QLineEdit *edit = field(column);
    QVERIFY(edit);
    QStringList captions;
    for (QLabel *label : m_page->findChildren<QLabel *>()) {
        if (label->buddy() == edit)
            captions << label->text();
    }
    QCOMPARE(captions, QStringList{caption});
    // ZHIVOTNYE_PROCH still has a group, as headerClickExpandsTheGroup shows, but no edit, so
    // field() returns null for it.
    QVERIFY(!field(u"ZHIVOTNYE_PROCH"_s));
}

// The row is added and saved through the page's own actions; what the user
// types reaches the rules and the totals come back to the page.
void TestLivestockPage::typedGroupsMoveTotalAndHeadsAndTheRulesStillSpeak()
{
    // newCurrentCard returns the card's ID, later matched against ZHIV.ID_CATAL.
    const int card = m_book->newCurrentCard(u"880201"_s);
    showExpanded();
    clickAction(u"add"_s);
    // "add" puts the dataset into Insert; the typing below fills that new row.
    QCOMPARE(livestock().state(), DatasetState::Insert);

    type(u"KURY"_s, u"10"_s);
    // The poultry total follows its groups: 10 hens give 10.
    QCOMPARE(field(u"PTITSA"_s)->text(), u"10"_s);
    type(u"GUSI"_s, u"2"_s);
    QCOMPARE(field(u"PTITSA"_s)->text(), u"12"_s);
    // 12 birds give 0.24 conventional heads, 0.02 per bird.
    QCOMPARE(field(u"USLOV"_s)->text(), u"0.24"_s);
    type(u"SKOT_MOL_VSEGO"_s, u"5"_s);
    // Five dairy cattle typed as a total add 3.00, 0.6 per head: 0.24 + 3 = 3.24.
    QCOMPARE(field(u"USLOV"_s)->text(), u"3.24"_s);

    // Eleven laying hens against ten hens: the save is refused with the catalog's a57 text, the
    // row stays in Insert with the typed 11, and nothing reaches ZHIV.
    type(u"KURY_NESUSHKI"_s, u"11"_s);
    clickAction(u"save"_s);
    QCOMPARE(m_book->port().texts(), QStringList{catalog(u"a57"_s)});
    QCOMPARE(livestock().state(), DatasetState::Insert);
    QCOMPARE(field(u"KURY_NESUSHKI"_s)->text(), u"11"_s);
    QCOMPARE(livestock().value(u"KURY_NESUSHKI"_s).toInt(), 11);
    QCOMPARE(scalar(m_book->db(), u"select count(*) from ZHIV where ID_CATAL = ?"_s, {card}).toInt(), 0);

    // With ten laying hens the same save goes through and the dataset returns to Browse.
    type(u"KURY_NESUSHKI"_s, u"10"_s);
    clickAction(u"save"_s);
    QCOMPARE(livestock().state(), DatasetState::Browse);
    // One query concatenates five columns; "10 2 12 10 5" reads hens, geese, poultry, laying hens
    // and dairy cattle.
    QCOMPARE(scalar(m_book->db(),
                    u"select KURY || ' ' || GUSI || ' ' || PTITSA || ' ' || KURY_NESUSHKI || ' ' || SKOT_MOL_VSEGO"
                    " from ZHIV where ID_CATAL = ?"_s,
                    {card})
                 .toString(),
             u"10 2 12 10 5"_s);
}

// The example row: 2 dairy cows and 3 bulls (5 in all), 10 sheep, 50 birds:
// 2 + 1.8 + 4 + 1 conventional heads. Counts show without separators.
void TestLivestockPage::storedRowIsShownPlainly()
{
    // The row is written straight into ZHIV for this card, which is then reached through the list
    // by its ID.
    const int card = m_book->newCard(u"880202"_s);
    run(m_book->db(),
        u"insert into ZHIV (ID_CATAL, ACTUAL_DATE, KOROVY_MOL, BYKI_PROIZV, SKOT_MOL_VSEGO, OVCY_VSEGO, PTITSA, KURY,"
        " LISICY, RYBA) values (?, '2026-07-01', 2, 3, 5, 10, 50, 50, 123456789, 12.5)"_s,
        {card});
    QVERIFY(m_book->list().locate(u"ID"_s, card));
    // runAfterScroll reads the card's sections as a move to it would, filling the page from the
    // inserted row.
    m_book->list().runAfterScroll();

    // USLOV is not in the insert; the 8.8 shown is computed from the stored head counts, as summed
    // in the comment above.
    QCOMPARE(field(u"USLOV"_s)->text(), u"8.8"_s);
    QCOMPARE(field(u"SKOT_MOL_VSEGO"_s)->text(), u"5"_s);
    QCOMPARE(field(u"PTITSA"_s)->text(), u"50"_s);
    // Nine digits show as 123456789, with no group separators.
    QCOMPARE(field(u"LISICY"_s)->text(), u"123456789"_s);
    QCOMPARE(field(u"RYBA"_s)->text(), u"12.5"_s);
    // The stored 2026-07-01 shows day first, with dots.
    QCOMPARE(field(u"ACTUAL_DATE"_s)->text(), u"01.07.2026"_s);
    // A column left null shows as empty text, not as zero.
    QCOMPARE(field(u"KOZY_VSEGO"_s)->text(), QString());
}

void TestLivestockPage::edits_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("typeable");

    // Group totals a user may type over, KURY among them; each must take the typed 7.
    for (const char *total : {"SKOT_MOL_VSEGO", "SKOT_PROCHIY", "SKOT_KR_MO_MYA", "OVCY_VSEGO", "KOZY_VSEGO",
                              "LOSHADI", "VERBLUDY", "SVINJI", "ZVERI_PROCH_PUSHNYE", "KURY"})
        QTest::newRow(total) << QString::fromLatin1(total) << true;
    // Fields that must keep their text when typed into.
    for (const char *shown : {"PTITSA", "USLOV", "ACTUAL_DATE"})
        QTest::newRow(shown) << QString::fromLatin1(shown) << false;
}

// Totals are typed over, all but poultry, which its groups set; the date
// and the conventional heads are only shown.
void TestLivestockPage::edits()
{
    QFETCH(QString, column);
    QFETCH(bool, typeable);

    m_book->newCurrentCard(u"880203"_s);
    showExpanded();
    clickAction(u"add"_s);
    // For the shown-only fields, whatever the new row shows before typing is the expected result.
    const QString before = field(column)->text();
    type(column, u"7"_s);
    QCOMPARE(field(column)->text(), typeable ? u"7"_s : before);
    // The dataset value goes through Dataset::displayText, so the edit and the row are compared as
    // the same text.
    QCOMPARE(Dataset::displayText(livestock().value(column)), typeable ? u"7"_s : before);
}

void TestLivestockPage::countsTakeNineDigitsOnly_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariant>("stored");

    // Each row gives the keys typed into the column, the text shown after saving, and the value
    // read back from ZHIV as text.
    QTest::newRow("ten digits") << u"OVCEMATKI"_s << u"1234567890"_s << u"123456789"_s << QVariant(123456789);
    // Only digits are kept: "1a-2.3 " leaves 123.
    QTest::newRow("letters and signs") << u"KOROVY_MOL"_s << u"1a-2.3 "_s << u"123"_s << QVariant(123);
    QTest::newRow("total") << u"SVINJI"_s << u"98765432100"_s << u"987654321"_s << QVariant(987654321);
    // RYBA holds kilograms with a fraction; a typed comma is shown and stored as a decimal point.
    QTest::newRow("catch in kg, comma") << u"RYBA"_s << u"12,5"_s << u"12.5"_s << QVariant(u"12.5"_s);
}

void TestLivestockPage::countsTakeNineDigitsOnly()
{
    QFETCH(QString, column);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QVariant, stored);

    const int card = m_book->newCurrentCard(u"880204"_s);
    showExpanded();
    clickAction(u"add"_s);
    type(column, keys);
    clickAction(u"save"_s);
    QCOMPARE(livestock().state(), DatasetState::Browse);
    QCOMPARE(field(column)->text(), shown);
    // The cast to varchar(20) reads the stored value as text, so integer and decimal columns are
    // compared the same way.
    QCOMPARE(scalar(m_book->db(), u"select cast(%1 as varchar(20)) from ZHIV where ID_CATAL = ?"_s.arg(column), {card})
                 .toString(),
             stored.toString());
}

void TestLivestockPage::headerClickExpandsTheGroup_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("header");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("inBody");

    // Each row gives the group's column, its header caption, the expected expand factor and a
    // field that lives in the group's body.
    QTest::newRow("dairy") << u"SKOT_MOL_VSEGO"_s << u"Скот крупный рогатый молочного стада, живой"_s << 2.75
                           << u"KOROVY_MOL"_s;
    QTest::newRow("other cattle") << u"SKOT_PROCHIY"_s << u"Скот крупный рогатый прочий и буйволы, живые"_s << 3.5
                                  << u"VOLY"_s;
    QTest::newRow("dairy and meat") << u"SKOT_KR_MO_MYA"_s << u"Скот крупный рогатый молочно-мясного стада, живой"_s
                                    << 3.5 << u"KOROVY_MOL_MYASO"_s;
    QTest::newRow("sheep") << u"OVCY_VSEGO"_s << u"Овцы живые, голов"_s << 3.5 << u"OVCEMATKI"_s;
    QTest::newRow("goats") << u"KOZY_VSEGO"_s << u"Козы живые, голов"_s << 3.5 << u"KOZOMATKI"_s;
    QTest::newRow("horses") << u"LOSHADI"_s << u"Лошади животные семейства лошадиных  прочие, живые"_s << 5.0
                            << u"MULY_LOSHADI"_s;
    QTest::newRow("camels") << u"VERBLUDY"_s << u"Верблюды и верблюдовые живые"_s << 3.5 << u"VERBL_PROIZV"_s;
    QTest::newRow("pigs") << u"SVINJI"_s << u"Свиньи, живые"_s << 3.5 << u"SVINOMATKI"_s;
    QTest::newRow("poultry") << u"PTITSA"_s << u"Домашняя птица живая, голов"_s << 7.5 << u"KURY_NESUSHKI"_s;
    // This group's header has no total edit, so the test skips the click on the total for it.
    QTest::newRow("other farm animals") << u"ZHIVOTNYE_PROCH"_s << u"Животные прочие выращиваемые на ферме живые"_s
                                        << 5.5 << u"OLENI"_s;
    QTest::newRow("catch and heads") << u"RYBA"_s << u"Улов рыбы и других водных животных, кг"_s << 4.5
                                     << u"NORKI"_s;
}

// A click on the header's caption opens the group to its factor; a click in
// the total's edit is the edit's.
void TestLivestockPage::headerClickExpandsTheGroup()
{
    QFETCH(QString, column);
    QFETCH(QString, header);
    QFETCH(double, factor);
    QFETCH(QString, inBody);

    m_page->show();
    // group() finds the group by its column; without one the test stops here.
    ExpandableGroup *group = m_page->group(column);
    QVERIFY(group);
    QCOMPARE(group->factor(), factor);
    auto *caption = group->header()->findChild<QLabel *>();
    QCOMPARE(caption->text(), header);
    QVERIFY(group->body()->isAncestorOf(field(inBody)));
    // Shown but not expanded, a group is exactly as tall as its header.
    QCOMPARE(group->height(), group->headerHeight());

    // A click on the total edit in the header must leave the group collapsed; groups without that
    // edit skip this step.
    if (QLineEdit *total = group->header()->findChild<QLineEdit *>()) {
        QTest::mouseClick(total, Qt::LeftButton);
        QVERIFY(!group->isExpanded());
    }
    QTest::mouseClick(caption, Qt::LeftButton);
    QVERIFY(group->isExpanded());
    QVERIFY(field(inBody)->isVisible());
    // The expanded height is at least the header height times the factor, rounded: a 30-pixel
    // header with factor 2.75 needs 83 pixels, since 82.5 rounds away from zero.
    QVERIFY(group->height() >= int(std::lround(group->headerHeight() * factor)));
    // A second click on the caption collapses the group back to the header height.
    QTest::mouseClick(caption, Qt::LeftButton);
    QCOMPARE(group->height(), group->headerHeight());
}

// The farm book shows the same page over the farm's livestock row.
void TestLivestockPage::farmBookShowsTheFarmsRow()
{
    // The household fixture is dropped first, and the data comes from a separate TestDatabase; the
    // cleanup after the test then finds the pointers empty, and reset on an empty pointer does
    // nothing.
    cleanup();
    TestDatabase tdb;
    ScriptedPromptPort port;
    QVariantList farm; // settlement, farm, hens, poultry
    {
        // Takes the first farm by ID that has any poultry, reading its settlement, farm ID, hens
        // and poultry before the main window starts.
        QSqlQuery q = run(tdb.db(), u"select first 1 c.KATO_ID, c.ID, z.KURY, z.PTITSA from KFH_CATAL c"
                                    " join ZHIV z on z.ID_CATAL = c.ID where z.PTITSA > 0 order by c.ID"_s);
        QVERIFY(q.next());
        for (int i = 0; i < 4; ++i)
            farm << q.value(i);
    }
    // The database is closed before the main window opens it from the executable's directory.
    tdb.close();

    auto form = startMainWindow(port, tdb.exeDir(), 0, farm[0].toInt());
    // Switches the window to the farm book before the farm is located in TKFHCatal.
    form->IsKFHClick();
    QVERIFY(form->fdm().TKFHCatal.locate(u"ID"_s, farm[1]));
    BookPages &pages = form->pages();
    QVERIFY(pages.isPageShown(BookPages::Livestock));
    auto *page = qobject_cast<LivestockPage *>(pages.page(BookPages::Livestock));
    QVERIFY(page);
    QCOMPARE(page->field(u"KURY"_s)->text(), farm[2].toString());
    QCOMPARE(page->field(u"PTITSA"_s)->text(), farm[3].toString());
    // The poultry total is shown but disabled, being set from its groups.
    QVERIFY(!page->field(u"PTITSA"_s)->isEnabled());
}

QTEST_MAIN(TestLivestockPage)
#include "tst_livestockpage.moc"
