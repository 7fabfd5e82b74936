/*
 * Tests the main window TForm1 on the demo database: restoring a deleted household card, input on
 * the header strip, hiding the book while locked, captions in the farm and household books, the
 * default window size, the FLK result window and fitting a 1366×768 screen. init creates a fresh
 * TestDatabase and a scripted prompt port for each test, and cleanup destroys both. start reads
 * what it needs from the database, closes the connection, starts and shows the window through the
 * fixture and moves the card list to a chosen card. Questions and dialogs go through the port,
 * whose queued answers and exec hooks supply the user's responses.
 */
#include "app/login/TFlogin.h"
#include "app/mainwindow/BookPages.h"
#include "app/mainwindow/HeaderStrip.h"
#include "app/mainwindow/TForm1.h"
#include "flk/TFFLK.h"
#include "app/services/Catalog.h"
#include "books/household/HouseholdCardPage.h"
#include "db/TFDM.h"
#include "demo/DemoOkrug.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScreen>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;
using Button = PromptPort::Button;
using Page = BookPages::Page;

namespace {

// IDs of cards not marked deleted; a null flag counts as not deleted.
const QString NotDeleted = u"select ID from KPU_CATAL where coalesce(IS_DELETED, 0) = 0 order by ID"_s;
// Cards not marked deleted whose dwelling record is retired; the first ID found is used.
const QString DwellingLeft = u"select c.ID from KPU_CATAL c join KPU_RZHF r on r.ID_KPU_CATAL = c.ID"
                             " where coalesce(c.IS_DELETED, 0) = 0 and r.IS_RETIRED = 1 order by c.ID"_s;

// A grid, a row of sub-pages or a form inside a scroll area: the page scrolls.
bool scrolls(QWidget *page)
{
    // Scroll areas and tab widgets scroll by themselves; otherwise any QScrollArea between the
    // page and its BookPages counts.
    if (qobject_cast<QAbstractScrollArea *>(page) || qobject_cast<QTabWidget *>(page))
        return true;
    // The walk stops at BookPages so that a scroll area outside the book does not count.
    for (QWidget *w = page->parentWidget(); w && !qobject_cast<BookPages *>(w); w = w->parentWidget()) {
        if (qobject_cast<QScrollArea *>(w))
            return true;
    }
    return false;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restoreAnsweredNoKeepsTheCardDeleted();
    void headerStripTakesNoInput();
    void lockHidesTheBook();
    void farmBookCaptionsAndLabels();
    void defaultSizeFitsTheScreen();
    void flkWindowMadeOnceAndHidden();
    void fitsA1366x768Screen_data();
    void fitsA1366x768Screen();

private:
    // The program on the settlement of `cardId` (0: the first settlement), shown.
    std::unique_ptr<TForm1> start(int cardId = 0);

    // Held by pointer so each test gets a new database and port, created in init and released in
    // cleanup.
    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
};

void TestMainWindow::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
}

void TestMainWindow::cleanup()
{
    m_port.reset();
    m_tdb.reset();
}

std::unique_ptr<TForm1> TestMainWindow::start(int cardId)
{
    // A card ID of 0 passes settlement 0; any other ID uses that card's KATO_ID, read before the
    // connection is closed.
    const int settlement =
        cardId == 0 ? 0
                    : TestSql::scalar(m_tdb->db(), u"select KATO_ID from KPU_CATAL where ID = ?"_s, {cardId}).toInt();
    m_tdb->close(); // the program has the database to itself
    auto form = startMainWindow(*m_port, m_tdb->exeDir(), 0, settlement, u"operator"_s);
    form->show();
    // A window that is not exposed only gives a warning; the test carries on.
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("the main window was not exposed");
    // qFatal ends the whole run because QVERIFY cannot be used in a function that returns a value.
    if (cardId != 0 && !form->fdm().TKPUCatal.locate(u"ID"_s, cardId))
        qFatal("card %d is not in its settlement's list", cardId);
    return form;
}

// Clearing "Карточка удалена" and answering No to the restore question puts
// the tick back; the card stays deleted, also once it is saved.
void TestMainWindow::restoreAnsweredNoKeepsTheCardDeleted()
{
    const int card = TestSql::scalar(m_tdb->db(), NotDeleted).toInt();
    QVERIFY(card > 0);
    // Marks the card deleted, with a deletion date, before start, so the card page opens with the
    // box ticked and the Members tab disabled.
    TestSql::run(m_tdb->db(), u"update KPU_CATAL set IS_DELETED = 1, DATE_DELETED = '2024-03-05' where ID = ?"_s,
                 {card});
    auto form = start(card);
    BookPages &pages = form->pages();
    auto *cardPage = qobject_cast<HouseholdCardPage *>(pages.page(Page::HouseholdCard));
    QVERIFY(cardPage);
    pages.showPage(Page::HouseholdCard);
    QCheckBox *box = cardPage->deletedBox();
    QVERIFY(box->isChecked());
    const auto membersEnabled = [&] { return pages.isTabEnabled(pages.tabIndex(Page::Members)); };
    QVERIFY(!membersEnabled());

    // Queues No as the answer to the restore question that the click raises.
    m_port->answer(Button::No);
    QTest::mouseClick(box, Qt::LeftButton);

    Dataset &list = form->fdm().TKPUCatal;
    // Exactly one question was asked, and it begins with the deletion date written as
    // day.month.year.
    QCOMPARE(m_port->texts().size(), 1);
    QVERIFY2(m_port->texts().constFirst().startsWith(u"Данное домашнее хозяйство удалено, дата удаления 05.03.2024. "_s),
             qPrintable(m_port->texts().constFirst()));
    QVERIFY(box->isChecked());
    QCOMPARE(list.value(u"IS_DELETED"_s).toInt(), 1);
    QVERIFY(!membersEnabled());

    // post writes the current record; reading it back through WorkQuery shows that the stored flag
    // is still 1.
    list.post(); // what the next move would do
    TFDM::compsql(form->fdm().WorkQuery, u"select IS_DELETED from KPU_CATAL where ID = "_s + QString::number(card));
    QCOMPARE(form->fdm().WorkQuery.value(u"IS_DELETED"_s).toInt(), 1);
}

// The strip only shows: its values are no edits, and typing after a click on
// it does not reach the card list's type-ahead.
void TestMainWindow::headerStripTakesNoInput()
{
    auto form = start();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    HeaderStrip &header = form->header();
    // The strip has no line edits, so its values can only be labels.
    QVERIFY(header.findChildren<QLineEdit *>().isEmpty());

    Dataset &list = form->fdm().TKPUCatal;
    QVERIFY(list.recordCount() > 2);
    const int cardId = list.value(u"ID"_s).toInt();
    // The last record's LS value: typing it would move the current card if the list's type-ahead
    // received the keys.
    const QString otherLs = list.valueAt(list.recordCount() - 1, u"LS"_s).toString();
    QVERIFY(!otherLs.isEmpty());
    QTableView *cardList = nullptr;
    // The card list is the visible table with a model outside the book pages; if several match,
    // the last one is used.
    for (QTableView *view : form->findChildren<QTableView *>()) {
        if (view->model() && view->isVisible() && !form->pages().isAncestorOf(view))
            cardList = view;
    }
    QVERIFY(cardList);
    cardList->setFocus();

    QLabel *lsValue = nullptr;
    for (QLabel *label : header.findChildren<QLabel *>()) {
        // Finds the visible label that shows the current card's LS value.
        if (label->isVisible() && label->text() == header.householdText(u"LS"_s))
            lsValue = label;
    }
    QVERIFY(lsValue);
    QTest::mouseClick(lsValue, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), otherLs);

    // The current card is unchanged and no edit was started, so the keys did not reach the list.
    QCOMPARE(list.value(u"ID"_s).toInt(), cardId);
    QVERIFY(!list.isEditing());
}

// While the program is locked, no name, IIN or address shows behind the login dialog.
void TestMainWindow::lockHidesTheBook()
{
    auto form = start();
    bool bookShownWhileLocked = true;
    m_port->onExec([&](QDialog &dialog) {
        // Checked while the login dialog is executing, that is, while the program is locked.
        bookShownWhileLocked = form->header().isVisible() || form->pages().isVisible();
        auto &login = dynamic_cast<TFlogin &>(dialog);
        login.setLogin(u"operator"_s);
        // Logs back in with the demo password so that the lock ends.
        login.passwordEdit()->setText(QString::fromLatin1(DemoOkrug::Password));
        return int(QDialog::Accepted);
    });
    form->actions().ALockProgram->trigger();
    QCOMPARE(m_port->execCount(), 1);
    QVERIFY(!bookShownWhileLocked);
    // After the login is accepted, the header and pages are shown again.
    QVERIFY(form->header().isVisible());
    QVERIFY(form->pages().isVisible());
}

// The farm book names its reports 6р/6ж and shows none of the household's
// labels; the household book gets both back.
void TestMainWindow::farmBookCaptionsAndLabels()
{
    const int card = TestSql::scalar(m_tdb->db(), DwellingLeft).toInt();
    QVERIFY2(card > 0, "the demo okrug has a dwelling that left the register");
    auto form = start(card);
    const MainActions &a = form->actions();
    HeaderStrip &header = form->header();
    auto labelShown = [&](const QString &text) {
        for (QLabel *label : header.findChildren<QLabel *>()) {
            if (label->text() == text)
                return label->isVisible();
        }
        return false;
    };
    auto reports = [&] {
        return QStringList{a.ARepLand->text(), a.ARepLivestock->text(), a.ARepBuildings->text(), a.ARepWater->text()};
    };
    // Report names come from the catalog; only the suffix in brackets depends on the book.
    const QString a78 = catalog(u"a78"_s), a79 = catalog(u"a79"_s), a80 = catalog(u"a80"_s), a81 = catalog(u"a81"_s);
    // In the household book the suffixes are 7р and 7ж, and the household labels are shown.
    QCOMPARE(reports(), (QStringList{a78 + u"(7р)"_s, a79 + u"(7ж)"_s, a80 + u"(7ж)"_s, a81 + u"(7ж)"_s}));
    QVERIFY(labelShown(u"Дом «выбыл»"_s));
    QVERIFY(labelShown(u"ФИО главы"_s));

    a.AKfh->trigger();
    QCOMPARE(reports(), (QStringList{a78 + u"(6р)"_s, a79 + u"(6ж)"_s, a80 + u"(6ж)"_s, a81 + u"(6ж)"_s}));
    QVERIFY(!labelShown(u"Дом «выбыл»"_s));
    QVERIFY(!labelShown(u"ФИО главы"_s));
    // Looked up by object name, since this label shows a value rather than a fixed caption.
    QVERIFY(!header.findChild<QLabel *>(u"headOfHousehold"_s)->isVisible());

    a.AKpu->trigger();
    // Switching back to the household book keeps the same card current.
    QCOMPARE(form->fdm().TKPUCatal.value(u"ID"_s).toInt(), card);
    QCOMPARE(reports().constFirst(), a78 + u"(7р)"_s);
    QVERIFY(labelShown(u"Дом «выбыл»"_s));
    QVERIFY(labelShown(u"ФИО главы"_s));
}

void TestMainWindow::defaultSizeFitsTheScreen()
{
    m_tdb->close();
    // Built directly instead of through start, and never shown, so its default size is what gets
    // measured.
    TForm1 form(*m_port, m_tdb->exeDir(), m_tdb->exeDir());
    const QRect available = form.screen()->availableGeometry();
    QVERIFY2(form.width() <= available.width() && form.height() <= available.height(),
             qPrintable(u"%1x%2 on %3x%4"_s.arg(form.width()).arg(form.height()).arg(available.width())
                            .arg(available.height())));
}

// The FLK result window lives from start to end, hidden until a run shows it.
void TestMainWindow::flkWindowMadeOnceAndHidden()
{
    auto form = start(0);
    QCOMPARE(form->findChildren<TFFLK *>().size(), 1);
    QCOMPARE(form->flk().parentWidget(), form.get());
    // A top-level window owned by the form, not a widget embedded in it.
    QVERIFY(form->flk().isWindow());
    QVERIFY(!form->flk().isVisible());
}

void TestMainWindow::fitsA1366x768Screen_data()
{
    QTest::addColumn<bool>("farmBook");
    QTest::newRow("household book") << false;
    QTest::newRow("farm book") << true;
}

// At 1366×768 every page's form either fits its page or scrolls, and the
// status field stands in the tool bar, not in its overflow menu.
void TestMainWindow::fitsA1366x768Screen()
{
    QFETCH(bool, farmBook);
    auto form = start();
    form->resize(1366, 768);
    if (farmBook)
        form->actions().AKfh->trigger();
    // Processing events lets the resize and the book switch take effect before any sizes are read.
    QCoreApplication::processEvents();
    QCOMPARE(form->size(), QSize(1366, 768));

    BookPages &pages = form->pages();
    // Walks every enum value from HouseholdCard to Additional, skipping pages not shown in the
    // current book.
    for (int p = Page::HouseholdCard; p <= Page::Additional; ++p) {
        if (!pages.isPageShown(Page(p)))
            continue;
        QWidget *page = pages.page(Page(p));
        pages.showPage(Page(p));
        QCoreApplication::processEvents();
        const QString name = pages.tabText(pages.currentIndex());
        // minimumSizeHint is the size the page's layout needs; a page that scrolls may be smaller
        // than that.
        const QSize needed = page->minimumSizeHint();
        QVERIFY2(scrolls(page) || (needed.width() <= page->width() && needed.height() <= page->height()),
                 qPrintable(u"%1 needs %2x%3, has %4x%5"_s.arg(name).arg(needed.width()).arg(needed.height())
                                .arg(page->width()).arg(page->height())));
    }

    QLabel *status = form->actions().statusField;
    QVERIFY(!status->text().isEmpty());
    QVERIFY(status->isVisible());
    // A visible region that is not empty shows the field is actually drawn, and the next check
    // places it inside the window's rectangle.
    QVERIFY(!status->visibleRegion().isEmpty());
    const QRect inWindow(status->mapTo(form.get(), QPoint()), status->size());
    QVERIFY(form->rect().contains(inWindow));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
