/*
 * Qt Test suite that drives the main window (TForm1) against a fresh test database to check page
 * enabling, period-dependent editability, land settings, the questions asked about unsaved
 * sections, closing and book switching. init gives every test function its own TestDatabase and
 * ScriptedPromptPort. The port records each message the program shows and returns the answers
 * queued with answer() in order. A typical test picks a card by SQL on the test connection, then
 * starts the window through startForm, which closes that connection first, so all lookups happen
 * before the start. It then triggers actions or clicks tabs and compares the port's record,
 * dataset states and values read back. Log lines are captured by hooking TLogManager's OnLogEvent
 * for the length of one call.
 */
#include "app/services/AppException.h"
#include "app/mainwindow/BookNavigation.h"
#include "app/mainwindow/BookPages.h"
#include "app/services/Catalog.h"
#include "app/mainwindow/PageGuards.h"
#include "app/mainwindow/TFSelPeriod.h"
#include "app/mainwindow/TForm1.h"
#include "books/SectionRegistry.h"
#include "books/sections/LandPage.h"
#include "flk/TFFLK.h"
#include "app/services/LogManager.h"
#include "db/Connection.h"
#include "db/TFDM.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;
using Button = PromptPort::Button;
using Page = BookPages::Page;


namespace {

// An active household with members, land and livestock rows.
const QString ActiveWithSections = u"select c.ID from KPU_CATAL c join KPU_RZHF r on r.ID_KPU_CATAL = c.ID"
                                   " where coalesce(c.IS_DELETED, 0) <> 1 and coalesce(r.IS_RETIRED, 0) = 0"
                                   " and coalesce(r.HS_ID, 0) <> 18120912"
                                   " and exists (select 1 from KPU_SRN s where s.ID_KPU_CATAL = c.ID)"
                                   " and exists (select 1 from ZEM z where z.ID_CATAL = c.ID)"
                                   " and exists (select 1 from ZHIV z where z.ID_CATAL = c.ID)"
                                   " order by c.ID"_s;

// The demo okrug of the template marks no card deleted; a test marks one.
const QString MarkDeleted = u"update KPU_CATAL set IS_DELETED = 1 where ID = ?"_s;

// The pages that the household rule enables or disables together. Housing is checked apart from
// them, and the household card page is expected to stay enabled whatever the rule says.
const QList<Page> SectionPages = {Page::Members, Page::Land, Page::Livestock, Page::Machinery,
                                  Page::Additional, Page::Buildings};

bool pageEnabled(BookPages &pages, Page page)
{
    return pages.isPageEnabled(page);
}

// A click on the tab, as the user changes pages.
void clickTab(QTabWidget *tabs, int index)
{
    // The click goes through the tab bar at the centre of the tab's rectangle, so the change takes
    // the user's path. pageGuards relies on this, because setCurrentIndex called directly asks
    // nothing.
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// An empty dataset has no current row to edit, so a row is appended instead. Either way the
// dataset ends in editing, which is the state the guard tests need.
void putInEditing(Dataset &dataset)
{
    if (dataset.isEmpty())
        dataset.append();
    else
        dataset.edit();
}

// Runs `sql` on the program's own WorkQuery through TFDM::compsql, replacing whatever that query
// held. It returns the first column of the first row, or an invalid QVariant when there is no row.
// Going through the form's connection lets a test read back what the program saved after startForm
// has closed the test connection.
QVariant firstValue(TFDM &fdm, const QString &sql)
{
    TFDM::compsql(fdm.WorkQuery, sql);
    return fdm.WorkQuery.isEmpty() ? QVariant() : fdm.WorkQuery.valueAt(0, fdm.WorkQuery.fields().constFirst().name);
}

} // namespace

// Each slot starts a new window through startForm or startShown. Rows of the _data slots vary the
// card, book, period and scripted answers, and the checks then read page states, the port's record
// and stored values.
class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void activeHouseholdRule_data();
    void activeHouseholdRule();
    void tabSheetsReset_data();
    void tabSheetsReset();
    void farmBookEnablesItsPages();
    void periodHalfEditability_data();
    void periodHalfEditability();
    void periodChangeAppliesSettings();
    void landSettings_data();
    void landSettings();
    void pageGuards_data();
    void pageGuards();
    void nextSavesMembersAndMoves();
    void refreshActsWithoutQuestions();
    void refusedCardSaveShowsOneMessage_data();
    void refusedCardSaveShowsOneMessage();
    void closingAsksAboutUnsavedSections_data();
    void closingAsksAboutUnsavedSections();
    void closingWithAnEditedCard_data();
    void closingWithAnEditedCard();
    void everyShownPageIsReachable_data();
    void everyShownPageIsReachable();
    void enterKey_data();
    void enterKey();
    void farmCardIsSavedInItsSettlement();
    void bookSwitchShowsTheOpenBooksRows();
    void flkCommandShowsTheWholeDatabasesFindings();

private:
    // The program as start-up leaves it (household book, refresh steps run),
    // on `settlementId` in period `periodIndex`, without the start-up's dialogs.
    std::unique_ptr<TForm1> startForm(int periodIndex, int settlementId);
    std::unique_ptr<TForm1> startShown(int periodIndex, int settlementId);
    // Queries through the test connection, so it has to be called before startForm closes it.
    // Every caller here does so, or passes the result straight into startForm's arguments, which
    // are evaluated before the close.
    QList<int> ids(const QString &sql) const { return toInts(TestSql::column(m_tdb->db(), sql)); }
    int settlementOf(int cardId) const;
    // Converts a column read as text into ints. A text that is not a number becomes 0.
    static QList<int> toInts(const QStringList &texts);
    // The log lines written while `form` closes; the window's close() result in `closed`.
    static QStringList closeLogged(TForm1 &form, bool &closed);

    // Recreated by init for each test function, so no data written by one test reaches the next.
    std::unique_ptr<TestDatabase> m_tdb;
    // Stands in for every dialog and message box of the program. It keeps the texts and icons
    // shown and hands out queued answers in order.
    std::unique_ptr<ScriptedPromptPort> m_port;
};

void TestNavigation::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    // A failed check inside init fails the test function that follows, before any window is
    // started.
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
}

void TestNavigation::cleanup()
{
    m_port.reset();
    m_tdb.reset();
}

QList<int> TestNavigation::toInts(const QStringList &texts)
{
    QList<int> result;
    for (const QString &t : texts)
        result << t.toInt();
    return result;
}

int TestNavigation::settlementOf(int cardId) const
{
    // Returns the card's KATO_ID. An unknown card gives an invalid value, and toInt turns that
    // into 0.
    return TestSql::scalar(m_tdb->db(), u"select KATO_ID from KPU_CATAL where ID = ?"_s, {cardId}).toInt();
}

std::unique_ptr<TForm1> TestNavigation::startForm(int periodIndex, int settlementId)
{
    m_tdb->close(); // the program has the database to itself
    // The window receives m_port, so its questions and dialogs are answered by the script rather
    // than by a user.
    return startMainWindow(*m_port, m_tdb->exeDir(), periodIndex, settlementId);
}

// Used by tests that click, move focus or check visibility, all of which need a shown window. If
// the window is not exposed, only a warning is written and the checks that follow decide the
// outcome.
std::unique_ptr<TForm1> TestNavigation::startShown(int periodIndex, int settlementId)
{
    auto form = startForm(periodIndex, settlementId);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("the main window was not exposed");
    return form;
}

void TestNavigation::activeHouseholdRule_data()
{
    // Null values count as neither deleted nor retired, which is why the "all missing" row stays
    // active. The coalesce calls in ActiveWithSections read the rows the same way.
    QTest::addColumn<QVariant>("isDeleted");
    QTest::addColumn<QVariant>("isRetired");
    QTest::addColumn<QVariant>("situation");
    QTest::addColumn<bool>("active");
    const QVariant none;
    QTest::newRow("lived in") << QVariant(0) << QVariant(0) << QVariant(1) << true;
    QTest::newRow("all missing") << none << none << none << true;
    QTest::newRow("deleted") << QVariant(1) << QVariant(0) << QVariant(1) << false;
    QTest::newRow("left") << QVariant(0) << QVariant(1) << none << false;
    // The same situation value that ActiveWithSections filters out makes a household inactive even
    // when nothing else is set.
    QTest::newRow("empty house") << none << none << QVariant(18120912) << false;
}

void TestNavigation::activeHouseholdRule()
{
    QFETCH(QVariant, isDeleted);
    QFETCH(QVariant, isRetired);
    QFETCH(QVariant, situation);
    QFETCH(bool, active);
    QCOMPARE(BookNavigation::isActiveHousehold(isDeleted, isRetired, situation), active);
}

void TestNavigation::tabSheetsReset_data()
{
    // The card is the first ID the query returns. setupSql runs on the test connection before the
    // window starts, because startForm closes that connection.
    QTest::addColumn<QString>("cardSql");
    QTest::addColumn<QString>("setupSql"); // run with the card's ID before start
    QTest::addColumn<bool>("sections");
    QTest::addColumn<bool>("housing");

    // An unfinished where clause ending in "and ". Each row that uses it appends its own condition
    // and the ordering.
    const QString withHousing = u"select c.ID from KPU_CATAL c join KPU_RZHF r on r.ID_KPU_CATAL = c.ID"
                                " where coalesce(c.IS_DELETED, 0) <> 1 and "_s;
    QTest::newRow("active") << ActiveWithSections << QString() << true << true;
    // Even with its housing row deleted, an active card keeps both the section pages and the
    // housing page enabled.
    QTest::newRow("no housing row") << ActiveWithSections << u"delete from KPU_RZHF where ID_KPU_CATAL = ?"_s
                                    << true << true;
    QTest::newRow("deleted") << ActiveWithSections << MarkDeleted << false << false;
    QTest::newRow("dwelling left") << withHousing + u"r.IS_RETIRED = 1 order by c.ID"_s << QString() << false << true;
    QTest::newRow("empty house") << withHousing + u"r.IS_RETIRED = 0 and r.HS_ID = 18120912 order by c.ID"_s
                                 << QString() << false << true;
}

void TestNavigation::tabSheetsReset()
{
    QFETCH(QString, cardSql);
    QFETCH(QString, setupSql);
    QFETCH(bool, sections);
    QFETCH(bool, housing);

    // The demo data must contain at least one matching card; otherwise the row fails here instead
    // of testing nothing.
    const QList<int> cards = ids(cardSql);
    QVERIFY2(!cards.isEmpty(), "the demo okrug has such a card");
    const int card = cards.constFirst();
    if (!setupSql.isEmpty())
        TestSql::run(m_tdb->db(), setupSql, {card});
    auto form = startForm(0, settlementOf(card));
    BookPages &pages = form->pages();
    Dataset &list = form->fdm().TKPUCatal;
    // Making the card current before the pages are set, so the refresh acts on this card.
    QVERIFY(list.locate(u"ID"_s, card));

    // The opposite of what is expected, so that only the reset can set it right.
    for (Page page : SectionPages)
        pages.setPageEnabled(page, !sections);
    pages.setPageEnabled(Page::Housing, !housing);
    form->actions().ARefresh->trigger(); // a record action ends with the reset

    // The refresh leaves the same card current, so the page states checked below belong to this
    // card.
    QCOMPARE(list.value(u"ID"_s).toInt(), card);
    for (Page page : SectionPages)
        QVERIFY2(pageEnabled(pages, page) == sections, qPrintable(pages.caption(page)));
    QCOMPARE(pageEnabled(pages, Page::Housing), housing);
    // The household card page stays enabled in every row, including the deleted card.
    QVERIFY(pageEnabled(pages, Page::HouseholdCard));
}

void TestNavigation::farmBookEnablesItsPages()
{
    // value(0) gives 0 when the query finds nothing, which the next check turns into a failure.
    const int card = ids(ActiveWithSections).value(0);
    QVERIFY(card != 0);
    TestSql::run(m_tdb->db(), MarkDeleted, {card});
    auto form = startForm(0, settlementOf(card));
    BookPages &pages = form->pages();
    // Land is forced on so that only the locate can turn it off.
    pages.setPageEnabled(Page::Land, true);
    QVERIFY(form->fdm().TKPUCatal.locate(u"ID"_s, card)); // a move through the card list
    QVERIFY(!pageEnabled(pages, Page::Land));

    // The farm book enables its five section pages. Members is not among them.
    form->actions().AKfh->trigger();
    for (Page page : {Page::Land, Page::Livestock, Page::Machinery, Page::Additional, Page::Buildings})
        QVERIFY(pageEnabled(pages, page));
    form->TabSheetsReset(); // the household rule leaves the farm book alone
    QVERIFY(pageEnabled(pages, Page::Land));

    form->actions().AKpu->trigger(); // back on the deleted household
    // Switching back restores the household list on the same deleted card, and its pages are
    // disabled again.
    QCOMPARE(form->fdm().TKPUCatal.value(u"ID"_s).toInt(), card);
    QVERIFY(!pageEnabled(pages, Page::Land));
    QVERIFY(!pageEnabled(pages, Page::Housing));
}

void TestNavigation::periodHalfEditability_data()
{
    // `period` is the index of the period chosen at start-up. The row names pair indexes 0 and 2
    // with January and 1, 3 and 7 with July. `section` names the dataset that the append is tried
    // on.
    QTest::addColumn<bool>("farmBook");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("readOnly");

    QTest::newRow("trade premises, January") << false << 0 << u"TVTT"_s << false;
    QTest::newRow("trade premises, July") << false << 1 << u"TVTT"_s << true;
    QTest::newRow("housing, July") << false << 7 << u"TRZHF"_s << false;
    QTest::newRow("greenhouses, July") << false << 7 << u"TTepl"_s << false;
    QTest::newRow("farm money, January") << true << 2 << u"TMoney"_s << false;
    QTest::newRow("farm money, July") << true << 3 << u"TMoney"_s << true;
    // In July the farm's money and both farm building datasets become read-only, while farm
    // machinery stays editable.
    QTest::newRow("oil tanks, July") << true << 3 << u"TPostrOil"_s << true;
    QTest::newRow("machinery sheds, July") << true << 3 << u"TPostrTeh"_s << true;
    QTest::newRow("farm machinery, July") << true << 3 << u"TTeh"_s << false;
}

void TestNavigation::periodHalfEditability()
{
    QFETCH(bool, farmBook);
    QFETCH(int, period);
    QFETCH(QString, section);
    QFETCH(bool, readOnly);

    const int card = ids(ActiveWithSections).value(0);
    auto form = startForm(period, settlementOf(card));
    if (farmBook)
        form->actions().AKfh->trigger();
    // The dataset is looked up by name, so an unknown name would fail here rather than in the
    // append.
    Dataset &dataset = form->fdm().section(section);
    QVERIFY(dataset.isActive());
    // Drops any messages from start-up, so only the append's outcome is counted.
    m_port->clearRecord();
    // guarded runs the append through the form's port and reports whether it went through. A
    // refused change is shown to the user instead of propagating.
    const bool changed = guarded(form->port(), [&] { dataset.append(); });
    QCOMPARE(changed, !readOnly);
    if (readOnly) {
        // A refusal shows exactly one message, the catalogue text "a21", with the critical icon,
        // and the dataset does not enter editing.
        QCOMPARE(m_port->texts(), QStringList{catalog(u"a21"_s)});
        QCOMPARE(m_port->lastMessage().icon, PromptPort::Icon::Critical);
        QVERIFY(!dataset.isEditing());
    } else {
        QVERIFY(m_port->messages().isEmpty());
        // The successful append is cancelled, so nothing is left in editing when the window is
        // destroyed.
        dataset.cancel();
    }
}

void TestNavigation::periodChangeAppliesSettings()
{
    const int card = ids(ActiveWithSections).value(0);
    const int settlement = settlementOf(card);
    // Settlements of the okrug named in KNIGA_PROPERTY: the first six KATO characters match it and
    // the last three are not '000'. The position of the test settlement in this list is used as
    // its index in the dialog's settlement box.
    const QStringList settlements = TestSql::column(
        m_tdb->db(), u"select ID from KNIGA_KATO where substring(kato from 1 for 6) = "
                     "(select substring(KATO from 1 for 6) from KNIGA_PROPERTY) and substring(kato from 7 for 3) <> '000'"_s);
    const int row = settlements.indexOf(QString::number(settlement));
    QVERIFY(row >= 0);
    // Builds a handler for the next dialog run. It picks the period row and the same settlement
    // and accepts. The dynamic_cast to a reference throws std::bad_cast if some other dialog is
    // shown.
    auto choose = [row](int period) {
        return [=](QDialog &dialog) {
            auto &selPeriod = dynamic_cast<TFSelPeriod &>(dialog);
            selPeriod.periodList()->setCurrentRow(period);
            selPeriod.settlementBox()->setCurrentIndex(row);
            return int(QDialog::Accepted);
        };
    };

    auto form = startForm(0, settlement);
    Dataset &trade = form->fdm().section(u"TVTT"_s);
    QVERIFY(!trade.isReadOnly());
    // The spy only has to see at least one emission of landSettingsChanged; their number is not
    // checked.
    QSignalSpy land(&form->navigation(), &BookNavigation::landSettingsChanged);

    m_port->onExec(choose(7));
    form->actions().AChangePeriod->trigger();
    // Period row 7 gives PeriodHalf "2". The trade premises become read-only and the July land
    // settings take effect.
    QCOMPARE(form->context().PeriodHalf, u"2"_s);
    QVERIFY(trade.isReadOnly());
    QVERIFY(!land.isEmpty());
    QVERIFY(form->navigation().landSettings().july);
    QCOMPARE(form->navigation().landSettings().totalCaption, u"А. Всего земли, в кв. м."_s);
    // The land page follows.
    auto *landPage = qobject_cast<LandPage *>(form->pages().page(Page::Land));
    QVERIFY(landPage);
    // In July the sown-area block of the land page is shown, and the total caption switches to the
    // July text.
    QVERIFY(!landPage->block(LandPage::Block::SownArea)->isHidden());
    QCOMPARE(landPage->caption(u"VSEGO"_s)->text(), u"А. Всего земли, в кв. м."_s);

    // Row 6 returns to the other half. Editability, the hidden sown-area block and the catalogue
    // caption all come back.
    m_port->onExec(choose(6));
    form->actions().AChangePeriod->trigger();
    QVERIFY(!trade.isReadOnly());
    QVERIFY(!form->navigation().landSettings().july);
    QVERIFY(landPage->block(LandPage::Block::SownArea)->isHidden());
    QCOMPARE(landPage->caption(u"VSEGO"_s)->text(), catalog(u"zem_vsego_kpu"_s));

    // Every activation applies the settings again.
    form->context().PeriodHalf = u"2"_s;
    form->FormActivate();
    QVERIFY(trade.isReadOnly());
}

void TestNavigation::landSettings_data()
{
    // An invalid QVariant in the two optional columns means the setting is left as it is, matching
    // an empty std::optional.
    QTest::addColumn<Book>("book");
    QTest::addColumn<QString>("half");
    QTest::addColumn<bool>("takenEnabled");
    QTest::addColumn<QVariant>("takenShown");   // invalid: left as it is
    QTest::addColumn<QVariant>("totalsEnabled"); // invalid: left as it is
    QTest::addColumn<bool>("sownShown");
    QTest::addColumn<int>("datePlace");
    QTest::addColumn<QString>("totalCaption");

    using P = LandPeriodSettings::DatePlace;
    const QVariant same;
    QTest::newRow("household January") << Book::Household << u"1"_s << false << QVariant(false) << same << false
                                       << int(P::UnderInTotal) << catalog(u"zem_vsego_kpu"_s);
    QTest::newRow("household July") << Book::Household << u"2"_s << true << QVariant(true) << QVariant(false) << true
                                    << int(P::UnderTakenByKind) << u"А. Всего земли, в кв. м."_s;
    QTest::newRow("farm January") << Book::Farm << u"1"_s << false << same << same << false
                                  << int(P::UnderTakenLand) << catalog(u"zem_vsego_kfh"_s);
    QTest::newRow("farm July") << Book::Farm << u"2"_s << true << same << QVariant(false) << true
                               << int(P::UnderTakenLand) << u"А. Всего земли, в га"_s;
}

void TestNavigation::landSettings()
{
    QFETCH(Book, book);
    QFETCH(QString, half);
    QFETCH(bool, takenEnabled);
    QFETCH(QVariant, takenShown);
    QFETCH(QVariant, totalsEnabled);
    QFETCH(bool, sownShown);
    QFETCH(int, datePlace);
    QFETCH(QString, totalCaption);

    // Maps an empty optional to an invalid QVariant, so it compares equal to the rows' "same"
    // value.
    auto toVariant = [](std::optional<bool> v) { return v ? QVariant(*v) : QVariant(); };
    const LandPeriodSettings s = LandPeriodSettings::forPeriod(book, half);
    QCOMPARE(s.takenByKindEnabled, takenEnabled);
    QCOMPARE(toVariant(s.takenByKindShown), takenShown);
    QCOMPARE(toVariant(s.totalsEnabled), totalsEnabled);
    // inTotalAndRentEnabled is set to true only for the first half, "1". For any other half it is
    // left as it is.
    QCOMPARE(toVariant(s.inTotalAndRentEnabled), half == u"1"_s ? QVariant(true) : QVariant());
    QCOMPARE(s.sownAreaShown, sownShown);
    // The enum is stored as int in the rows, so both sides are compared as ints.
    QCOMPARE(int(s.actualDatePlace), datePlace);
    QCOMPARE(s.totalCaption, totalCaption);
}

void TestNavigation::pageGuards_data()
{
    // "main" means the book's own tab row, where from and to are Page values. The other two rows
    // are tab widgets nested in a page, where they are tab indexes.
    QTest::addColumn<QString>("row");          // main, machinery, buildings
    QTest::addColumn<QStringList>("editing");  // datasets put in editing, in this order
    QTest::addColumn<int>("from");             // a Page of the main row, or a sub-page index
    QTest::addColumn<int>("to");
    // Answers are consumed in the order the questions are asked, not in the order the datasets
    // were put in editing.
    QTest::addColumn<QList<Button>>("answers");
    QTest::addColumn<QStringList>("keys");     // the questions' messages, in order
    // In these rows the tab moves only when every answer is No or nothing is asked. Any Yes or
    // Cancel keeps the current page.
    QTest::addColumn<bool>("stays");
    QTest::addColumn<QStringList>("stillEditing");

    using B = Button;
    const QString main = u"main"_s;
    const QStringList landAndLivestock = {u"TZHIV"_s, u"TZEM"_s};
    // Editing order is livestock then land, yet land's question ("a39") comes first: the guards
    // keep their own fixed order.
    QTest::newRow("land and livestock: land first") << main << landAndLivestock << int(Page::Land)
                                                    << int(Page::Livestock) << QList<B>{B::No, B::No}
                                                    << QStringList{u"a39"_s, u"a40"_s} << false << landAndLivestock;
    QTest::newRow("Cancel keeps the page") << main << QStringList{u"TZEM"_s} << int(Page::Land) << int(Page::Livestock)
                                           << QList<B>{B::Cancel} << QStringList{u"a39"_s} << true
                                           << QStringList{u"TZEM"_s};
    // Cancel on the first question does not stop the second one from being asked on a tab change.
    QTest::newRow("Cancel, later questions still asked")
        << main << landAndLivestock << int(Page::Land) << int(Page::HouseholdCard) << QList<B>{B::Cancel, B::No}
        << QStringList{u"a39"_s, u"a40"_s} << true << landAndLivestock;
    // Yes takes land out of editing by saving it, but the page still stays, and livestock answered
    // No remains in editing.
    QTest::newRow("land saved, livestock left editing keeps the page")
        << main << landAndLivestock << int(Page::Land) << int(Page::Livestock) << QList<B>{B::Yes, B::No}
        << QStringList{u"a39"_s, u"a40"_s} << true << QStringList{u"TZHIV"_s};
    QTest::newRow("members saved keep the page") << main << QStringList{u"TSRN"_s} << int(Page::Members)
                                                 << int(Page::Land) << QList<B>{B::Yes} << QStringList{u"a34"_s}
                                                 << true << QStringList{};
    // Once the members question has been asked, the temporary residents are not asked about on a
    // page change.
    QTest::newRow("temporary residents not asked after members")
        << main << QStringList{u"TSRN"_s, u"TSRN2"_s} << int(Page::Members) << int(Page::Land) << QList<B>{B::No}
        << QStringList{u"a34"_s} << false << QStringList{u"TSRN"_s, u"TSRN2"_s};
    QTest::newRow("temporary residents alone") << main << QStringList{u"TSRN2"_s} << int(Page::Members)
                                               << int(Page::Land) << QList<B>{B::No} << QStringList{u"a35"_s} << false
                                               << QStringList{u"TSRN2"_s};
    // Three building datasets are editing, yet the main row asks a single question.
    QTest::newRow("main row: first unsaved building only")
        << main << QStringList{u"TPostrZhiv"_s, u"tPostrRast"_s, u"TTepl"_s} << int(Page::Buildings)
        << int(Page::Land) << QList<B>{B::No} << QStringList{u"a43"_s} << false
        << QStringList{u"TPostrZhiv"_s, u"tPostrRast"_s, u"TTepl"_s};
    QTest::newRow("main row: equipment only without machinery")
        << main << QStringList{u"TObor"_s, u"TVTT"_s} << int(Page::Land) << int(Page::Livestock)
        << QList<B>{B::No, B::No} << QStringList{u"a42"_s, u"a48"_s} << false << QStringList{u"TObor"_s, u"TVTT"_s};
    QTest::newRow("machinery sub-pages ask both") << u"machinery"_s << QStringList{u"TObor"_s, u"TTeh"_s} << 0 << 1
                                                  << QList<B>{B::No, B::No} << QStringList{u"a41"_s, u"a42"_s}
                                                  << false << QStringList{u"TObor"_s, u"TTeh"_s};
    QTest::newRow("buildings sub-pages ask each")
        << u"buildings"_s << QStringList{u"TTepl"_s, u"tPostrRast"_s, u"TPostrZhiv"_s} << 0 << 1
        << QList<B>{B::No, B::No, B::No} << QStringList{u"a43"_s, u"a44"_s, u"a47"_s} << false
        << QStringList{u"TTepl"_s, u"tPostrRast"_s, u"TPostrZhiv"_s};
    QTest::newRow("buildings sub-pages: Cancel keeps the sub-page")
        << u"buildings"_s << QStringList{u"TTepl"_s} << 0 << 1 << QList<B>{B::Cancel} << QStringList{u"a47"_s}
        << true << QStringList{u"TTepl"_s};
    // With nothing in editing no question is shown and the tab moves freely.
    QTest::newRow("nothing unsaved: no question") << main << QStringList{} << int(Page::Land) << int(Page::Livestock)
                                                  << QList<B>{} << QStringList{} << false << QStringList{};
}

void TestNavigation::pageGuards()
{
    QFETCH(QString, row);
    QFETCH(QStringList, editing);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<Button>, answers);
    QFETCH(QStringList, keys);
    QFETCH(bool, stays);
    QFETCH(QStringList, stillEditing);

    const int card = ids(ActiveWithSections).value(0);
    auto form = startShown(0, settlementOf(card));
    TFDM &fdm = form->fdm();
    QVERIFY(fdm.TKPUCatal.locate(u"ID"_s, card));
    BookPages &pages = form->pages();

    QTabWidget *tabs = &pages;
    int fromIndex = from;
    int toIndex = to;
    // Main-row pages are turned into tab indexes. For the nested rows, showPage first brings the
    // containing page forward so the inner tab bar is visible and clickable.
    if (row == u"main"_s) {
        fromIndex = pages.tabIndex(Page(from));
        toIndex = pages.tabIndex(Page(to));
    } else {
        tabs = row == u"machinery"_s ? qobject_cast<QTabWidget *>(pages.page(Page::Machinery)) : pages.buildingsTabs();
        QVERIFY(tabs);
        pages.showPage(row == u"machinery"_s ? Page::Machinery : Page::Buildings);
    }
    tabs->setCurrentIndex(fromIndex); // the program's own change asks nothing
    QCOMPARE(tabs->currentIndex(), fromIndex);
    // Datasets are put in editing only after the starting tab is set, so setting it cannot raise
    // any question.
    for (const QString &name : editing) {
        putInEditing(fdm.section(name));
        QVERIFY2(fdm.section(name).isEditing(), qPrintable(name));
    }
    QVERIFY(m_port->messages().isEmpty());

    // All answers are queued before the click, because the questions are asked during the click
    // itself.
    for (Button answer : answers)
        m_port->answer(answer);
    clickTab(tabs, toIndex);

    QStringList expected;
    for (const QString &key : keys)
        expected << catalog(key) + u". "_s + catalog(u"sohranit"_s) + u"?"_s;
    QCOMPARE(m_port->texts(), expected);
    // Zero left over shows that each queued answer was consumed, so there were no fewer questions
    // than answers.
    QCOMPARE(m_port->pendingAnswers(), 0);
    // Every question has the same title, the question icon and the three Yes, No and Cancel
    // buttons.
    for (const PromptPort::Message &m : m_port->messages()) {
        QCOMPARE(m.title, u"Внимание"_s);
        QCOMPARE(m.icon, PromptPort::Icon::Question);
        QCOMPARE(m.buttons, PromptPort::Buttons(Button::Yes | Button::No | Button::Cancel));
    }
    QCOMPARE(tabs->currentIndex(), stays ? fromIndex : toIndex);
    // A section stays editing exactly when the row lists it. No leaves a section as it was on a
    // page change, while Yes saves it.
    for (const QString &name : editing)
        QVERIFY2(fdm.section(name).isEditing() == stillEditing.contains(name), qPrintable(name));
}

void TestNavigation::nextSavesMembersAndMoves()
{
    // Not a one-flat house, whose flat rule would leave the card to be saved too.
    const QList<int> candidates =
        ids(QString(ActiveWithSections).replace(u" order by"_s, u" and coalesce(r.SPVOB_ID, 0) <> 1 order by"_s));
    QVERIFY(!candidates.isEmpty());
    auto form = startForm(0, settlementOf(candidates.constFirst()));
    TFDM &fdm = form->fdm();
    Dataset &list = fdm.TKPUCatal;
    // A card of the settlement with members that is not the last one.
    int row = -1;
    // The loop stops one row before the end, so the chosen card always has a next row to move to.
    for (int r = 0; r + 1 < list.recordCount() && row < 0; ++r) {
        if (candidates.contains(list.valueAt(r, u"ID"_s).toInt()))
            row = r;
    }
    QVERIFY(row >= 0);
    list.moveTo(row);
    const int nextId = list.valueAt(row + 1, u"ID"_s).toInt();

    Dataset &members = fdm.section(u"TSRN"_s);
    QVERIFY(!members.isEmpty());
    const QVariant memberId = members.value(u"ID"_s);
    members.edit();
    members.setValue(u"OT"_s, u"ПРОВЕРОЧНЫЙ"_s);
    // The Yes is queued for the members question, which ANext asks before it moves.
    m_port->answer(Button::Yes);
    QVERIFY(form->actions().ANext->isEnabled());
    form->actions().ANext->trigger();

    QCOMPARE(m_port->texts(), QStringList{PageGuards::questionText(u"a34"_s)});
    QCOMPARE(list.value(u"ID"_s).toInt(), nextId);
    // The saved surname is read back through the program's connection, which shows that the Yes
    // stored it.
    QCOMPARE(firstValue(fdm, u"select OT from KPU_SRN where ID = "_s + memberId.toString()).toString(),
             u"ПРОВЕРОЧНЫЙ"_s);
    // The members dataset is re-parameterised with the new card's ID after the move.
    QCOMPARE(members.param(u"IDKPU"_s).toInt(), nextId);
}

void TestNavigation::refreshActsWithoutQuestions()
{
    // "Обновить" acts at once: the unsaved land is neither asked about nor saved.
    const int card = ids(ActiveWithSections).value(0);
    auto form = startForm(0, settlementOf(card));
    QVERIFY(form->fdm().TKPUCatal.locate(u"ID"_s, card));
    Dataset &land = form->fdm().section(u"TZEM"_s);
    // Land is put in editing without any change to a field.
    land.edit();
    form->actions().ARefresh->trigger();
    QVERIFY(m_port->messages().isEmpty());
    QCOMPARE(form->fdm().TKPUCatal.value(u"ID"_s).toInt(), card);
}

// The handler captures the local list by reference. It is cleared again before returning, so the
// logger never keeps a reference to a destroyed list.
QStringList TestNavigation::closeLogged(TForm1 &form, bool &closed)
{
    QStringList lines;
    TLogManager::GetInstance().OnLogEvent = [&lines](const QString &line, TLogMsgType) { lines << line; };
    // QWidget::close returns false when the close event is ignored, which is how a refused close
    // is seen here.
    closed = form.close();
    TLogManager::GetInstance().OnLogEvent = nullptr;
    return lines;
}

void TestNavigation::refusedCardSaveShowsOneMessage_data()
{
    // "post" triggers APost and "next" triggers ANext. Each row queues one answer for the card
    // question.
    QTest::addColumn<QString>("action");
    QTest::addColumn<Button>("answer");

    // Yes: the guard's save shows the refusal, the action adds nothing.
    QTest::newRow("Сохранить, Yes") << u"post"_s << Button::Yes;
    QTest::newRow("Следующая, Yes") << u"next"_s << Button::Yes;
    // No: the guard saves nothing; the action's own save shows the refusal.
    QTest::newRow("Сохранить, No") << u"post"_s << Button::No;
    QTest::newRow("Следующая, No") << u"next"_s << Button::No;
}

void TestNavigation::refusedCardSaveShowsOneMessage()
{
    QFETCH(QString, action);
    QFETCH(Button, answer);

    const int card = ids(ActiveWithSections).value(0);
    auto form = startForm(0, settlementOf(card));
    Dataset &list = form->fdm().TKPUCatal;
    QVERIFY(list.locate(u"ID"_s, card));
    QVERIFY(!list.eof());
    // Only the card list is put in editing, so the card question ("a36") is the only one asked.
    list.edit();
    list.setValue(u"LS"_s, QVariant()); // a required field: the save rule refuses

    m_port->answer(answer);
    (action == u"post"_s ? form->actions().APost : form->actions().ANext)->trigger();

    // In all four rows the record is exactly the card question followed by the refusal "a69". The
    // refusal is never shown twice, and no other question is asked.
    QCOMPARE(m_port->texts(), (QStringList{PageGuards::questionText(u"a36"_s), catalog(u"a69"_s)}));
    QCOMPARE(m_port->pendingAnswers(), 0);
    QVERIFY(list.isEditing()); // the input kept, and the list did not move
    // Both actions leave the card current after the refused save. ANext does not move to the next
    // card.
    QCOMPARE(list.value(u"ID"_s).toInt(), card);
}

void TestNavigation::closingAsksAboutUnsavedSections_data()
{
    QTest::addColumn<QStringList>("editing"); // datasets put in editing, in this order
    QTest::addColumn<QList<Button>>("answers");
    QTest::addColumn<QStringList>("keys");     // the questions' messages, in order
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("stillEditing");

    using B = Button;
    // Put in editing in this order. The questions still come members, temporary residents, land,
    // livestock.
    const QStringList four = {u"TZHIV"_s, u"TZEM"_s, u"TSRN2"_s, u"TSRN"_s};
    QTest::newRow("nothing unsaved") << QStringList{} << QList<B>{} << QStringList{} << true << QStringList{};
    // All four asked in the order of the questions, the temporary residents
    // too although the members were asked about: closing leaves nothing behind.
    QTest::newRow("No to each discards and closes")
        << four << QList<B>{B::No, B::No, B::No, B::No} << QStringList{u"a34"_s, u"a35"_s, u"a39"_s, u"a40"_s}
        << true << QStringList{};
    QTest::newRow("Yes saves and closes") << QStringList{u"TZEM"_s} << QList<B>{B::Yes} << QStringList{u"a39"_s}
                                          << true << QStringList{};
    // After No on the members question, members leave editing: on closing, No discards, unlike a
    // page change. The Cancel on the second question ends the questions, and the three remaining
    // sections stay in editing.
    QTest::newRow("Cancel keeps the window and stops the questions")
        << four << QList<B>{B::No, B::Cancel} << QStringList{u"a34"_s, u"a35"_s} << false
        << QStringList{u"TZHIV"_s, u"TZEM"_s, u"TSRN2"_s};
}

void TestNavigation::closingAsksAboutUnsavedSections()
{
    QFETCH(QStringList, editing);
    QFETCH(QList<Button>, answers);
    QFETCH(QStringList, keys);
    QFETCH(bool, closes);
    QFETCH(QStringList, stillEditing);

    const int card = ids(ActiveWithSections).value(0);
    auto form = startShown(0, settlementOf(card));
    TFDM &fdm = form->fdm();
    QVERIFY(fdm.TKPUCatal.locate(u"ID"_s, card));
    for (const QString &name : editing)
        putInEditing(fdm.section(name));
    for (Button answer : answers)
        m_port->answer(answer);

    bool closed = false;
    const QStringList logged = closeLogged(*form, closed);

    QStringList expected;
    for (const QString &key : keys)
        expected << PageGuards::questionText(key);
    QCOMPARE(m_port->texts(), expected);
    QCOMPARE(m_port->pendingAnswers(), 0);
    QCOMPARE(closed, closes);
    QCOMPARE(form->isVisible(), !closes);
    // A completed close also disconnects the program's database. A refused close leaves it
    // connected.
    QCOMPARE(fdm.isConnected(), !closes);
    if (closes) {
        QVERIFY(!logged.isEmpty()); // a save logs its own line before
        // The closing log line comes last, after any line written by a save made during the
        // questions.
        QVERIFY2(logged.constLast().endsWith(u"[Info]: Пользователь  Приложение было закрыто! "_s),
                 qPrintable(logged.join(u'\n')));
    } else {
        // When the close is refused, nothing at all is logged.
        QVERIFY2(logged.isEmpty(), qPrintable(logged.join(u'\n')));
        for (const QString &name : editing)
            QVERIFY2(fdm.section(name).isEditing() == stillEditing.contains(name), qPrintable(name));
    }
}

void TestNavigation::closingWithAnEditedCard_data()
{
    QTest::addColumn<Button>("answer");
    // With LS cleared, the Yes meets the save rule's refusal, so the window has to stay open.
    QTest::addColumn<bool>("valid");   // false: LS cleared, the save rule refuses
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("stored"); // the typed phone reached the database

    QTest::newRow("Yes saves, then closes") << Button::Yes << true << true << true;
    QTest::newRow("No discards, then closes") << Button::No << true << true << false;
    QTest::newRow("Yes refused keeps the window") << Button::Yes << false << false << false;
}

void TestNavigation::closingWithAnEditedCard()
{
    QFETCH(Button, answer);
    QFETCH(bool, valid);
    QFETCH(bool, closes);
    QFETCH(bool, stored);

    // The phone number is typed into the current card and looked up in the database after the
    // close.
    const QString phone = u"87770001122"_s;
    const int card = ids(ActiveWithSections).value(0);
    auto form = startShown(0, settlementOf(card));
    Dataset &list = form->fdm().TKPUCatal;
    QVERIFY(list.locate(u"ID"_s, card));
    list.edit();
    list.setValue(u"PHONE"_s, phone);
    // Clearing the required LS makes the save rule refuse the card.
    if (!valid)
        list.setValue(u"LS"_s, QVariant());
    m_port->answer(answer);

    bool closed = false;
    closeLogged(*form, closed);

    QStringList expected{PageGuards::questionText(u"a36"_s)};
    // A refused save adds the "a69" message after the card question.
    if (!valid)
        expected << catalog(u"a69"_s);
    QCOMPARE(m_port->texts(), expected);
    QCOMPARE(closed, closes);
    // The input is kept, and the program's connection is dropped by hand, as a completed close
    // drops it in the other rows.
    if (!closes) {
        QVERIFY(list.isEditing());
        QCOMPARE(list.value(u"PHONE"_s).toString(), phone);
        form->fdm().disconnectDatabase();
    }
    QString error;
    // A separate connection named "after-close" reads the file directly, independent of the
    // program's own connection. It is closed again right after the read.
    QVERIFY2(Connection::open(u"after-close"_s, m_tdb->path(), &error).isOpen(), qPrintable(error));
    const QString storedPhone = TestSql::scalar(QSqlDatabase::database(u"after-close"_s),
                                                u"select PHONE from KPU_CATAL where ID = ?"_s, {card}).toString();
    Connection::close(u"after-close"_s);
    // Only the Yes that was accepted stores the phone. No discards it, and the refused Yes keeps
    // it only in the window.
    QCOMPARE(storedPhone == phone, stored);
}

void TestNavigation::everyShownPageIsReachable_data()
{
    QTest::addColumn<bool>("farmBook");
    QTest::newRow("household book") << false;
    QTest::newRow("farm book") << true;
}

// From every page the book shows, every other one has its whole tab, with
// every line of its caption, in view on a 1366×768 screen and is reached by
// a click on it.
void TestNavigation::everyShownPageIsReachable()
{
    QFETCH(bool, farmBook);
    const int card = ids(ActiveWithSections).value(0);
    auto form = startShown(0, settlementOf(card));
    QVERIFY(form->fdm().TKPUCatal.locate(u"ID"_s, card)); // an active card: every page enabled
    // The size stands for a 1366×768 screen. The checks below depend on the tab bar's geometry at
    // that width.
    form->resize(1366, 768);
    if (farmBook)
        form->actions().AKfh->trigger();
    BookPages &pages = form->pages();
    QTabBar *bar = pages.tabBar();

    QList<Page> shown;
    // Steps through the Page values from HouseholdCard to Additional as ints, assuming these
    // values are consecutive. The farm book shows 4 of them and the household book shows 6.
    for (int p = Page::HouseholdCard; p <= Page::Additional; ++p) {
        if (pages.isPageShown(Page(p)))
            shown << Page(p);
    }
    QCOMPARE(shown.size(), farmBook ? 4 : 6);
    for (Page from : shown) {
        for (Page to : shown) {
            // processEvents lets the tab bar lay itself out again after the page change, before
            // its geometry is read.
            pages.showPage(from);
            QCoreApplication::processEvents();
            const int index = pages.tabIndex(to);
            const QString name = pages.tabText(index);
            // The whole tab must lie inside the bar's rectangle, so no tab needs scrolling to be
            // reached.
            QVERIFY2(bar->rect().contains(bar->tabRect(index)), qPrintable(name));
            // A caption broken into lines keeps every line inside its tab.
            QVERIFY2(bar->tabRect(index).height() > bar->fontMetrics().size(0, name).height(), qPrintable(name));
            clickTab(&pages, index);
            QVERIFY2(pages.currentIndex() == index, qPrintable(name));
        }
    }
    // Nothing was put in editing, so none of the clicks may raise a question.
    QVERIFY(m_port->messages().isEmpty());
}

void TestNavigation::enterKey_data()
{
    QTest::addColumn<bool>("grid");
    QTest::newRow("grid keeps the focus") << true;
    QTest::newRow("field passes the focus on") << false;
}

void TestNavigation::enterKey()
{
    QFETCH(bool, grid);
    const int card = ids(ActiveWithSections).value(0);
    auto form = startShown(0, settlementOf(card));
    // The window is activated so that focus changes are recorded; QApplication::focusWidget only
    // reports focus inside the active window.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));

    QWidget *start = nullptr;
    if (grid) {
        // The first visible table view found is used as the grid.
        for (QTableView *view : form->findChildren<QTableView *>()) {
            if (view->isVisible()) {
                start = view;
                break;
            }
        }
    } else {
        // Any control that takes the focus by Tab and is no grid nor part of one.
        for (QWidget *w : form->findChildren<QWidget *>()) {
            bool inGrid = false;
            for (QWidget *p = w; p; p = p->parentWidget())
                inGrid = inGrid || qobject_cast<QAbstractItemView *>(p);
            if (!inGrid && !w->focusProxy() && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                start = w;
                break;
            }
        }
    }
    QVERIFY(start);
    start->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    // Return is sent to the widget holding the focus.
    QTest::keyClick(start, Qt::Key_Return);
    if (grid)
        QCOMPARE(QApplication::focusWidget(), start);
    else
        QVERIFY(QApplication::focusWidget() != start && QApplication::focusWidget()->window() == form.get());
}

// The sections both books share show the rows of the open book's card, on
// the way into the farm book, through it and back: never one book's row
// under the other's card.
void TestNavigation::bookSwitchShowsTheOpenBooksRows()
{
    // Finds the first household with land rows in a settlement where some farm also has land rows,
    // so both books have rows to show.
    QSqlQuery found = TestSql::run(
        m_tdb->db(), u"select first 1 c.ID, c.KATO_ID from KPU_CATAL c join ZEM z on z.ID_CATAL = c.ID where exists "
                     "(select 1 from KFH_CATAL f join ZEM y on y.ID_CATAL = f.ID where f.KATO_ID = c.KATO_ID) "
                     "order by c.ID"_s);
    QVERIFY(found.next());
    const int household = found.value(0).toInt();
    const int settlement = found.value(1).toInt();
    // The result set is released before startShown closes the test connection, so no query is left
    // open on it.
    found = QSqlQuery();
    auto form = startShown(0, settlement);
    TFDM &fdm = form->fdm();
    Dataset &land = fdm.section(u"TZEM"_s);
    auto *page = qobject_cast<LandPage *>(form->pages().page(BookPages::Land));
    QVERIFY(page);
    // Checks that the land dataset has rows, that its current row belongs to `card`, and that the
    // land page's "VSEGO" editor shows that row's value as displayText formats it.
    auto shows = [&](const QVariant &card) {
        QVERIFY(!land.isEmpty());
        QCOMPARE(land.value(u"ID_CATAL"_s), card);
        QCOMPARE(page->edit(u"VSEGO"_s)->text(), Dataset::displayText(land.value(u"VSEGO"_s)));
    };
    QVERIFY(fdm.TKPUCatal.locate(u"ID"_s, household));
    shows(household);

    form->actions().AKfh->trigger();
    Dataset &farms = fdm.TKFHCatal;
    // Moves through the farm list until the land dataset shows rows, relying on land following the
    // farm cursor. The loop ends on the first farm that has land.
    for (farms.first(); !farms.eof(); farms.next()) {
        if (!land.isEmpty())
            break;
    }
    QVERIFY(!farms.eof());
    const QVariant farm = farms.value(u"ID"_s);
    shows(farm);

    // Returning to the household book restores the same household with its own land. Returning to
    // the farm book then finds the farm cursor where it was left.
    form->actions().AKpu->trigger();
    QCOMPARE(fdm.TKPUCatal.value(u"ID"_s).toInt(), household);
    shows(household);
    form->actions().AKfh->trigger();
    QCOMPARE(farms.value(u"ID"_s), farm);
    shows(farm);
}

// "Проверка ФЛК" from the menu: the checks over the whole database (the
// demo's deliberate faults are in every settlement), the result window, the log line.
void TestNavigation::flkCommandShowsTheWholeDatabasesFindings()
{
    // Log lines are gathered from the very start, so the check line can be found among them.
    QStringList log;
    TLogManager::GetInstance().OnLogEvent = [&log](const QString &line, TLogMsgType) { log << line; };
    // The scope guard clears the handler on every way out of the function, including a failed
    // check, so the logger never keeps a reference to the local list.
    auto stopListening = qScopeGuard([] { TLogManager::GetInstance().OnLogEvent = {}; });
    auto form = startShown(29, 0);
    QVERIFY(form->actions().AFlk->isEnabled());
    // Start-up messages are dropped, so the check must show the findings without any further
    // message.
    m_port->clearRecord();
    form->actions().AFlk->trigger();
    QVERIFY(form->flk().isVisible());
    QVERIFY(!form->flk().lists().mandatory.isEmpty());
    // The first line shown in the mandatory view is the first entry of the mandatory findings
    // list.
    QCOMPARE(form->flk().mandatoryView()->toPlainText().split(u'\n').constFirst(),
             form->flk().lists().mandatory.constFirst());
    QVERIFY(m_port->messages().isEmpty());
    // The log must hold the check line followed by the current user's login.
    QVERIFY(!log.filter(u"Пользователь проверил данные на ФЛК ! "_s + form->context().UserLogin).isEmpty());
}

void TestNavigation::farmCardIsSavedInItsSettlement()
{
    const int settlement = settlementOf(ids(ActiveWithSections).value(0));
    auto form = startForm(0, settlement);
    form->actions().AKfh->trigger();
    Dataset &farms = form->fdm().TKFHCatal;
    // The count taken before the insert is compared after the refresh below.
    const int before = farms.recordCount();
    m_port->clearRecord();

    form->actions().AInsert->trigger(); // "Добавить" of the farm book
    QCOMPARE(farms.state(), DatasetState::Insert);
    // Posting with nothing typed is refused, with the catalogue message "a70", and the new row
    // stays in editing with its input.
    QVERIFY(!guarded(form->port(), [&] { farms.post(); })); // nothing typed: refused
    QCOMPARE(m_port->texts(), QStringList{catalog(u"a70"_s)});
    QVERIFY(farms.isEditing());

    farms.setValue(u"IIN"_s, u"123456789012"_s);
    farms.setValue(u"FIO"_s, u"ТЕСТОВ ТЕСТ"_s);
    QVERIFY(guarded(form->port(), [&] { farms.post(); }));
    // The successful post adds no message, so the record still holds only the earlier refusal.
    QCOMPARE(m_port->texts().size(), 1);
    // The new farm card is stored with the settlement the window was opened on.
    QCOMPARE(firstValue(form->fdm(), u"select KATO_ID from KFH_CATAL where IIN = '123456789012'"_s).toInt(),
             settlement);
    // After the refresh the list holds exactly one row more, and the new card can be found by its
    // IIN.
    farms.refresh();
    QCOMPARE(farms.recordCount(), before + 1); // in the list of its settlement
    QVERIFY(farms.locate(u"IIN"_s, u"123456789012"_s));
}

// QTEST_MAIN supplies main() for this suite. The .moc include brings in the moc-generated code for
// the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
