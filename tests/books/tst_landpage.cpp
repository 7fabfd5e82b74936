/*
 * Drives the land page as a user would. Before each test, init builds a fresh household-book
 * fixture, installs the land rules on its TZEM dataset, opens the book and creates the page;
 * cleanup then destroys them in reverse order. Most tests call startRow to choose the second half
 * of the year, make a new household card current and click the page's add button. They then type
 * into edits with key clicks followed by Tab. Results are read from the edits' text, the dataset's
 * values, the stored ZEM row and the texts collected by the fixture's prompt port. The period and
 * language tests apply settings directly and start no row.
 */
#include "app/services/Catalog.h"
#include "books/forms/ExpandableGroup.h"
#include "books/sections/Land.h"
#include "books/sections/LandPage.h"
#include "db/Dataset.h"
#include "db/DecimalValue.h"
#include "db/TFDM.h"
#include "support/HouseholdBookFixture.h"
#include "support/MarkingTranslator.h"
#include "support/TestSql.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace TestSql;

using Block = LandPage::Block;

// The land page over the demo okrug, with the land rules on its dataset as
// the main window installs them; typed into like a user types.
class TestLandPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedMelonsShowTheirTotalsAndSave();
    void refusedSaveKeepsTheInput();
    void bookAndPeriod_data();
    void bookAndPeriod();
    void areasTakeElevenCharacters();
    void eitherSeparatorSumsExactly();
    void captionClickTogglesAGroup();
    void captionsFollowTheLanguage();
    void berriesOpenInsideThePerennials();

private:
    Dataset &land() { return m_book->fdm().section(u"TZEM"_s); }
    // The page on screen with a new land row of a new household.
    int startRow();
    // Types `text` into the field's edit and leaves it with Tab.
    void type(const QString &field, const QString &text);
    // Reads what the edit displays, which the tests compare in the page's four-decimal form; for
    // example, 5 typed shows as 5.0000.
    QString shown(const QString &field) const { return m_page->edit(field)->text(); }
    // Clicks the page's own button named save, so saving goes through the page rather than through
    // a direct post on the dataset.
    void save() { m_page->findChild<QPushButton *>(u"save"_s)->click(); }

    std::unique_ptr<HouseholdBookFixture> m_book;
    std::unique_ptr<Land> m_land;
    std::unique_ptr<LandPage> m_page;
    // Returned by the callback given to Land. No test here changes it from Household.
    Book m_openBook = Book::Household;
};

void TestLandPage::init()
{
    m_book = std::make_unique<HouseholdBookFixture>();
    // Stops the test here if the fixture is not ready, with the fixture's error text as the
    // message.
    QVERIFY2(m_book->isReady(), qPrintable(m_book->errorString()));
    // Land is built over the fixture's data module, port and context, and installed before the
    // book is opened. The lambda reads m_openBook each time it is called rather than copying it.
    m_land = std::make_unique<Land>(m_book->fdm(), m_book->port(), m_book->context(), [this] { return m_openBook; });
    m_land->install();
    m_book->open();
    // The page is created after opening, over the same data module and port, so its prompts reach
    // the port the tests read.
    m_page = std::make_unique<LandPage>(m_book->fdm(), m_book->port());
}

void TestLandPage::cleanup()
{
    // Destroyed in the reverse order of creation, because the page and the land rules were built
    // over the fixture's data module and port.
    m_page.reset();
    m_land.reset();
    m_book.reset();
}

int TestLandPage::startRow()
{
    // The context's half and the page's settings are both set to the second half. For the
    // household book this is the July layout checked in bookAndPeriod: sown-area block shown and
    // totals disabled.
    m_book->context().PeriodHalf = u"2"_s;
    m_page->apply(LandPeriodSettings::forPeriod(Book::Household, u"2"_s));
    // Makes a new household card current and returns its id, so the tests can find the stored ZEM
    // row by ID_CATAL.
    const int card = m_book->newCurrentCard(u"880101"_s);
    m_page->resize(900, 700);
    m_page->show();
    m_page->activateWindow();
    // Key clicks and focus need an active window. qFatal aborts the whole run instead of failing
    // one test, since nothing after this step could work.
    if (!QTest::qWaitForWindowActive(m_page.get()))
        qFatal("the land page does not become active");
    // Clicking add must leave the land dataset in Insert state, and the tests type into that new
    // row.
    m_page->findChild<QPushButton *>(u"add"_s)->click();
    if (land().state() != DatasetState::Insert)
        qFatal("the page's Добавить starts no row");
    return card;
}

void TestLandPage::type(const QString &field, const QString &text)
{
    QLineEdit *edit = m_page->edit(field);
    // Gives the edit focus first, so the Tab below moves focus away from it, as leaving a field
    // does on screen.
    edit->setFocus();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// ARBUZ 5 and DYNI_BAX 3 show DYNI 8 at once and add 8 to OVOSHI and POSEV;
// the page's Сохранить stores the row with those totals.
void TestLandPage::typedMelonsShowTheirTotalsAndSave()
{
    const int card = startRow();
    // Opens the vegetables group before typing into the fields inside it.
    m_page->group(u"OVOSHI"_s)->setExpanded(true);
    type(u"PASHNYA"_s, u"100"_s);
    type(u"ARBUZ"_s, u"5"_s);
    // DYNI follows ARBUZ at once: 5 typed shows 5.0000 before DYNI_BAX is set.
    QCOMPARE(shown(u"DYNI"_s), u"5.0000"_s);
    type(u"DYNI_BAX"_s, u"3"_s);
    QCOMPARE(shown(u"DYNI"_s), u"8.0000"_s);
    QCOMPARE(shown(u"OVOSHI"_s), u"8.0000"_s);
    QCOMPARE(shown(u"POSEV"_s), u"8.0000"_s);
    type(u"KARTOFEL"_s, u"2"_s);
    // KARTOFEL 2 raises OVOSHI and POSEV but not DYNI: 8 + 2 = 10.
    QCOMPARE(shown(u"OVOSHI"_s), u"10.0000"_s);
    QCOMPARE(shown(u"POSEV"_s), u"10.0000"_s);
    // Nothing typed here fills DYNI_2, so its edit is expected to stay empty rather than show
    // 0.0000.
    QCOMPARE(shown(u"DYNI_2"_s), QString());

    save();
    // An empty list of texts means the save raised no prompt.
    QCOMPARE(m_book->port().texts(), QStringList());
    QCOMPARE(land().state(), DatasetState::Browse);
    // The casts to integer let the stored decimals compare as plain whole numbers. VSEGO 100 comes
    // from PASHNYA alone.
    QCOMPARE(scalar(m_book->db(),
                    u"select cast(DYNI as integer) || ' ' || cast(OVOSHI as integer) || ' ' || cast(POSEV as integer)"
                    " || ' ' || cast(VSEGO as integer) from ZEM where ID_CATAL = ?"_s,
                    {card})
                 .toString(),
             u"8 10 10 100"_s);
}

// Column 2 above column 1 is refused with a63 through the page's Сохранить;
// the typed values stay in the edits and in the row.
void TestLandPage::refusedSaveKeepsTheInput()
{
    const int card = startRow();
    type(u"PASHNYA"_s, u"100"_s);
    // PASHNYA_2 at 101 is above PASHNYA at 100, which the save must refuse.
    type(u"PASHNYA_2"_s, u"101"_s);
    save();
    // Exactly one prompt, the catalog text under the key a63.
    QCOMPARE(m_book->port().texts(), QStringList{catalog(u"a63"_s)});
    // Still Insert after the refusal, and the count below shows that no ZEM row exists for the
    // card.
    QCOMPARE(land().state(), DatasetState::Insert);
    QCOMPARE(shown(u"PASHNYA"_s), u"100.0000"_s);
    QCOMPARE(shown(u"PASHNYA_2"_s), u"101.0000"_s);
    QCOMPARE(scalar(m_book->db(), u"select count(*) from ZEM where ID_CATAL = ?"_s, {card}).toInt(), 0);
}

void TestLandPage::bookAndPeriod_data()
{
    QTest::addColumn<Book>("book");
    QTest::addColumn<QString>("half");
    QTest::addColumn<bool>("sownArea");
    QTest::addColumn<bool>("rent");        // SDANO
    QTest::addColumn<bool>("taken");       // VZYATO
    QTest::addColumn<bool>("takenByKind"); // VZYATO_PASHNYA ...
    QTest::addColumn<bool>("totalsEnabled");
    // The block that the actual-date row must directly follow in the page's first column.
    QTest::addColumn<Block>("dateAfter");
    QTest::addColumn<QStringList>("captions"); // VSEGO, VZYATO, POSEV, MNOGOLETNIE

    // Shared by both household rows, since this caption does not change with the half; takenFarm
    // plays the same part for the farm rows.
    const QString takenHousehold = u"Б. Всего земли, взятой в пользование у других землевладельцев, в кв. м."_s;
    const QString takenFarm = u"взято в аренду земли"_s;
    // January household: no sown area, no rent or taken edits, totals enabled, and the date row
    // after the InTotal block.
    QTest::newRow("household January")
        << Book::Household << u"1"_s << false << false << false << false << true << Block::InTotal
        << QStringList{u"А. Всего земли, находя щейся в личной собствен ности на 1 января, в кв. м."_s, takenHousehold,
                       u"В. Посевная площадь всего на 1 июля, в кв. м."_s, u"Г. Культуры многолетние"_s};
    QTest::newRow("household July")
        << Book::Household << u"2"_s << true << false << true << true << false << Block::TakenByKind
        << QStringList{u"А. Всего земли, в кв. м."_s, takenHousehold, u"В. Посевная площадь всего на 1 июля, в кв. м."_s,
                       u"Г. Культуры многолетние"_s};
    // Farm January already shows rent and taken, but the per-kind taken edits stay hidden in both
    // farm rows.
    QTest::newRow("farm January")
        << Book::Farm << u"1"_s << false << true << true << false << true << Block::TakenByKind
        << QStringList{u"А. Всего земли, находя щейся в личной собствен ности на 1 января, га"_s, takenFarm,
                       u"Б. Посевная площадь всего на 1 июля, га"_s, u"В. Культуры многолетние"_s};
    QTest::newRow("farm July")
        << Book::Farm << u"2"_s << true << true << true << false << false << Block::TakenByKind
        << QStringList{u"А. Всего земли, в га"_s, takenFarm, u"Б. Посевная площадь всего на 1 июля, га"_s,
                       u"В. Культуры многолетние"_s};
}

// What the book and the half of the year show, enable and call each row.
void TestLandPage::bookAndPeriod()
{
    QFETCH(Book, book);
    QFETCH(QString, half);
    QFETCH(bool, sownArea);
    QFETCH(bool, rent);
    QFETCH(bool, taken);
    QFETCH(bool, takenByKind);
    QFETCH(bool, totalsEnabled);
    QFETCH(Block, dateAfter);
    QFETCH(QStringList, captions);

    // From the other book first: the page must not keep what it left.
    const Book other = book == Book::Household ? Book::Farm : Book::Household;
    m_page->apply(LandPeriodSettings::forPeriod(other, half));
    m_page->apply(LandPeriodSettings::forPeriod(book, half));
    // Shown so that isVisible reflects the page's own choices, because a child of an unshown
    // widget never reports visible.
    m_page->show();

    QCOMPARE(m_page->block(Block::SownArea)->isVisible(), sownArea);
    QCOMPARE(m_page->edit(u"POSEV_2"_s)->isVisible(), sownArea);
    QCOMPARE(m_page->edit(u"SDANO"_s)->isVisible(), rent);
    QCOMPARE(m_page->edit(u"VZYATO_2"_s)->isVisible(), taken);
    QCOMPARE(m_page->edit(u"VZYATO_SENOKOS_2"_s)->isVisible(), takenByKind);
    // Whether VZYATO_PASHNYA is enabled depends only on the half, in both books.
    QCOMPARE(m_page->edit(u"VZYATO_PASHNYA"_s)->isEnabled(), half == u"2"_s);
    QCOMPARE(m_page->edit(u"VSEGO"_s)->isEnabled(), totalsEnabled);
    QCOMPARE(m_page->edit(u"VSEGO_2"_s)->isEnabled(), totalsEnabled);
    // In all four rows POSTROYKI is enabled, and the date edit is visible and read-only.
    QVERIFY(m_page->edit(u"POSTROYKI"_s)->isEnabled());
    QVERIFY(m_page->edit(u"ACTUAL_DATE"_s)->isVisible());
    QVERIFY(m_page->edit(u"ACTUAL_DATE"_s)->isReadOnly());

    // Takes the first item of the layout of the InTotal block's parent, expected to be the column
    // holding the blocks. qobject_cast gives null if that item is not a QVBoxLayout.
    auto *column = qobject_cast<QVBoxLayout *>(m_page->block(Block::InTotal)->parentWidget()->layout()->itemAt(0)->layout());
    QVERIFY(column);
    // The date row's index must be one past the expected block's index, so it sits directly
    // beneath that block.
    QCOMPARE(column->indexOf(m_page->actualDateRow()), column->indexOf(m_page->block(dateAfter)) + 1);

    const QStringList shownCaptions{m_page->caption(u"VSEGO"_s)->text(), m_page->caption(u"VZYATO"_s)->text(),
                                    m_page->caption(u"POSEV"_s)->text(), m_page->caption(u"MNOGOLETNIE"_s)->text()};
    QCOMPARE(shownCaptions, captions);
}

// Entered areas take 11 characters; totals are read-only.
void TestLandPage::areasTakeElevenCharacters()
{
    startRow();
    // Fifteen digits are typed but only the first 11 are kept, so 123456789012345 becomes
    // 12345678901.
    type(u"PASHNYA_2"_s, u"123456789012345"_s);
    // toShortString gives the stored value without trailing zeros, while the edit shows four
    // decimals.
    QCOMPARE(land().value(u"PASHNYA_2"_s).value<Decimal>().toShortString(), u"12345678901"_s);
    QCOMPARE(shown(u"PASHNYA_2"_s), u"12345678901.0000"_s);
    // Each listed total, including totals inside groups, must be read-only. The field's name is
    // the failure message.
    for (const QString &total : {u"VSEGO"_s, u"KFH_SHU"_s, u"KFH_SHU2"_s, u"POSEV"_s, u"ZERNO_2"_s, u"DYNI"_s,
                                 u"YAR_CEV_2"_s, u"MNOGOLETNIE"_s, u"YAGODY_PROCH_2"_s, u"SOLOMA"_s})
        QVERIFY2(m_page->edit(total)->isReadOnly(), qPrintable(total));
    // An entered area stays writable, in contrast to the totals.
    QVERIFY(!m_page->edit(u"PASHNYA"_s)->isReadOnly());
}

// "0,1" and "0.2" both read as decimals and sum to exactly 0.3.
void TestLandPage::eitherSeparatorSumsExactly()
{
    startRow();
    // The comma form in PASHNYA and the dot form in SADY both feed KFH_SHU. A binary double sum of
    // 0.1 and 0.2 is not exactly 0.3, so the exact 0.3 shows that decimal arithmetic was used.
    type(u"PASHNYA"_s, u"0,1"_s);
    type(u"SADY"_s, u"0.2"_s);
    QCOMPARE(land().value(u"KFH_SHU"_s).value<Decimal>().toShortString(), u"0.3"_s);
    QCOMPARE(shown(u"KFH_SHU"_s), u"0.3000"_s);
    // VSEGO also shows exactly 0.3000 from these two entries.
    QCOMPARE(shown(u"VSEGO"_s), u"0.3000"_s);
}

// A click on a group's caption opens it by its factor and the next closes it;
// the sown area then shows its end.
void TestLandPage::captionClickTogglesAGroup()
{
    startRow();
    ExpandableGroup *grain = m_page->group(u"ZERNO"_s);
    QVERIFY(!grain->isExpanded());
    // While closed, the group is only as tall as its header.
    QCOMPARE(grain->height(), grain->headerHeight());
    QCOMPARE(grain->factor(), 10.1);
    QLabel *caption = m_page->caption(u"ZERNO"_s);
    QCOMPARE(caption->text(), u"зерновые (за исключением риса) и бобовые культуры"_s);
    // The click goes to the caption label, not to the group widget.
    QTest::mouseClick(caption, Qt::LeftButton);
    QVERIFY(grain->isExpanded());
    QVERIFY(m_page->edit(u"PSH_TOZ"_s)->isVisible());
    QScrollArea *scroll = m_page->scrollArea();
    QWidget *sown = m_page->block(Block::SownArea);
    // QTRY_COMPARE retries until scrolling settles. The sown-area block's bottom, in the scrolled
    // widget's coordinates minus the scroll offset, must equal the viewport height, so the block
    // ends exactly at the viewport's bottom edge.
    QTRY_COMPARE(sown->mapTo(scroll->widget(), QPoint(0, sown->height())).y() - scroll->verticalScrollBar()->value(),
                 scroll->viewport()->height());
    // A second click on the same caption closes the group, back to its header height.
    QTest::mouseClick(caption, Qt::LeftButton);
    QVERIFY(!grain->isExpanded());
    QCOMPARE(grain->height(), grain->headerHeight());

    // Expected factor of each group. SOLOMA and MNOGOLETNIE share 7, and each value is compared
    // exactly.
    const QList<std::pair<QString, double>> factors{{u"YAGODY_PROCH"_s, 2.75}, {u"SEMENA_MASL"_s, 6.5},
                                                    {u"SOLOMA"_s, 7},          {u"MNOGOLETNIE"_s, 7},
                                                    {u"ZERNO"_s, 10.1},        {u"OVOSHI"_s, 15.1}};
    for (const auto &[total, factor] : factors)
        QCOMPARE(m_page->group(total)->factor(), factor);
}

// The book's captions are composed from the catalog: a change of the
// language composes them again, keeping the book and the half of the year.
void TestLandPage::captionsFollowTheLanguage()
{
    // Farm book in the second half, with no row started, because the captions depend only on the
    // settings.
    m_page->apply(LandPeriodSettings::forPeriod(Book::Farm, u"2"_s));
    auto captions = [this] {
        return QStringList{m_page->caption(u"VSEGO"_s)->text(), m_page->caption(u"VZYATO"_s)->text(),
                           m_page->caption(u"POSEV"_s)->text(), m_page->caption(u"MNOGOLETNIE"_s)->text(),
                           m_page->caption(u"ZERNO"_s)->text()};
    };
    const QStringList russian{u"А. Всего земли, в га"_s, u"взято в аренду земли"_s,
                              u"Б. Посевная площадь всего на 1 июля, га"_s, u"В. Культуры многолетние"_s,
                              u"зерновые (за исключением риса) и бобовые культуры"_s};
    QCOMPARE(captions(), russian);

    // The expected texts below are each caption wrapped in the two marks given to this translator.
    // processEvents lets the language-change events caused by installing it reach the page.
    MarkingTranslator marking(u"["_s, u"]"_s);
    QCoreApplication::installTranslator(&marking);
    QCoreApplication::processEvents();
    QStringList marked;
    for (const QString &text : russian)
        marked.append(u'[' + text + u']');
    // Every caption, including the book- and half-specific ones, must come back wrapped. This
    // shows they were composed again for Farm July rather than reset to defaults.
    QCOMPARE(captions(), marked);

    // Removing the translator must restore the plain captions once events are processed again.
    QCoreApplication::removeTranslator(&marking);
    QCoreApplication::processEvents();
    QCOMPARE(captions(), russian);
}

// The berries are a group inside the perennial crops: opening them makes
// the perennials' group room for them, and closing gives it back.
void TestLandPage::berriesOpenInsideThePerennials()
{
    startRow();
    ExpandableGroup *perennials = m_page->group(u"MNOGOLETNIE"_s);
    ExpandableGroup *berries = m_page->group(u"YAGODY_PROCH"_s);
    QCOMPARE(berries->factor(), 2.75);
    // The perennials are opened first, so their height with the berries closed is the baseline.
    perennials->setExpanded(true);
    const int closedBerries = perennials->height();
    // Bottom edge of an edit in the perennials' coordinates. The edit lies inside the group only
    // if this is no more than the group's height.
    auto bottomOf = [perennials](QLineEdit *edit) { return edit->mapTo(perennials, QPoint(0, edit->height())).y(); };
    QTest::mouseClick(m_page->caption(u"YAGODY_PROCH"_s), Qt::LeftButton);
    QVERIFY(berries->isExpanded());
    // QTRY waits for the opening to finish, until OREKHI_2 fits inside the grown perennials.
    QTRY_VERIFY(bottomOf(m_page->edit(u"OREKHI_2"_s)) <= perennials->height());
    QVERIFY(perennials->height() > closedBerries);
    QTest::mouseClick(m_page->caption(u"YAGODY_PROCH"_s), Qt::LeftButton);
    QVERIFY(!berries->isExpanded());
    // Closing the berries gives back exactly the height measured before opening them.
    QCOMPARE(perennials->height(), closedBerries);
}

// QTEST_MAIN creates the application object and runs each private slot as a test, with init and
// cleanup around each one.
QTEST_MAIN(TestLandPage)
#include "tst_landpage.moc"
