/*
 * Keeps the main window's record navigation in step with the open book. It enables the household
 * pages from the current card and housing row, sets which sections are editable for the period
 * half, and runs the record actions on the book list while keeping their enabled state current.
 * PageGuards watch the tab widgets, and offerAll is consulted before moves, inserts and posts.
 * Dataset signals drive TabSheetsReset and updateRecordActions. EnterMovesFocus turns Enter into a
 * move to the next control.
 */
#include "app/mainwindow/BookNavigation.h"

#include "app/services/AppException.h"
#include "app/mainwindow/BookPages.h"
#include "app/services/Catalog.h"
#include "app/mainwindow/PageGuards.h"
#include "app/mainwindow/TForm1.h"
#include "db/TFDM.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabWidget>

using namespace Qt::StringLiterals;

BookNavigation::BookNavigation(TForm1 &form)
    : QObject(&form)
    , m_form(form)
    , m_guards(new PageGuards(form.fdm(), form.port(), this))
{
    BookPages &pages = form.pages();
    m_guards->watch(&pages, PageGuards::Row::Main);
    // qobject_cast yields null when the Machinery page is not a tab widget, and then that page is
    // not watched.
    if (auto *machinery = qobject_cast<QTabWidget *>(pages.page(BookPages::Machinery)))
        m_guards->watch(machinery, PageGuards::Row::Machinery);
    if (QTabWidget *buildings = pages.buildingsTabs())
        m_guards->watch(buildings, PageGuards::Row::Buildings);

    // Every move and state change of either list may change what applies.
    for (Dataset *list : {&form.fdm().TKPUCatal, &form.fdm().TKFHCatal}) {
        connect(list, &Dataset::stateChanged, this, [this] { updateRecordActions(); });
        connect(list, &Dataset::currentRowChanged, this, [this] { updateRecordActions(); });
        connect(list, &Dataset::reset, this, [this] { updateRecordActions(); });
    }
    // The rule reads the card and its housing row, so the pages follow a move
    // through the card list and a reread of the housing as well.
    connect(&form.fdm().TKPUCatal, &Dataset::currentRowChanged, this, [this] { TabSheetsReset(); });
    connect(&form.fdm().section(u"TRZHF"_s), &Dataset::reset, this, [this] { TabSheetsReset(); });
    new EnterMovesFocus(&form);
}

bool BookNavigation::isActiveHousehold(const QVariant &isDeleted, const QVariant &isRetired,
                                       const QVariant &houseSituation)
{
    // Example: IS_DELETED 0, IS_RETIRED 0 and an HS_ID other than EmptyHouseSituation give true.
    // Null values read as 0 through toInt, so a missing IS_DELETED or IS_RETIRED passes.
    return isDeleted.toInt() != 1 && isRetired.toInt() == 0 && houseSituation.toInt() != EmptyHouseSituation;
}

void BookNavigation::TabSheetsReset()
{
    if (m_form.openBook() != Book::Household)
        return;
    TFDM &fdm = m_form.fdm();
    const Dataset &card = fdm.TKPUCatal;
    const Dataset &housing = fdm.section(u"TRZHF"_s);
    // With no card row, deleted is null, and its toInt of 0 keeps Housing enabled below.
    const QVariant deleted = card.isActive() && !card.isEmpty() ? card.value(u"IS_DELETED"_s) : QVariant();
    const bool hasHousing = housing.isActive() && !housing.isEmpty();
    const bool active = isActiveHousehold(deleted, hasHousing ? housing.value(u"IS_RETIRED"_s) : QVariant(),
                                          hasHousing ? housing.value(u"HS_ID"_s) : QVariant());

    BookPages &pages = m_form.pages();
    for (BookPages::Page page : {BookPages::Members, BookPages::Land, BookPages::Livestock, BookPages::Machinery,
                                 BookPages::Additional, BookPages::Buildings})
        pages.setPageEnabled(page, active);
    // Housing is disabled only for a card with IS_DELETED 1, since such a card also makes active
    // false.
    pages.setPageEnabled(BookPages::Housing, active || deleted.toInt() != 1);
}

void BookNavigation::disableFLK()
{
    const Book book = m_form.openBook();
    const QString half = m_form.context().PeriodHalf;
    // Any half other than "2", including an empty one, counts as the January half.
    const bool january = half != u"2"_s;
    TFDM &fdm = m_form.fdm();
    for (const QString &section : {u"TTeh"_s, u"TObor"_s, u"tPostrRast"_s, u"TPostrZhiv"_s, u"TTepl"_s, u"TZakup"_s})
        fdm.setSectionEditable(section, true);
    if (book == Book::Household) {
        fdm.setSectionEditable(u"TRZHF"_s, true);
        fdm.setSectionEditable(u"TVTT"_s, january);
    } else {
        for (const QString &section : {u"TPostrOil"_s, u"TPostrTeh"_s, u"TMoney"_s})
            fdm.setSectionEditable(section, january);
    }
    // This is recomputed on every call, so listeners receive settings for the current book and
    // half even when neither changed.
    m_land = LandPeriodSettings::forPeriod(book, half);
    emit landSettingsChanged(m_land);
}

void BookNavigation::bookOpened()
{
    if (m_form.openBook() == Book::Farm) {
        // A household card may have left these disabled.
        BookPages &pages = m_form.pages();
        for (BookPages::Page page : {BookPages::Land, BookPages::Livestock, BookPages::Machinery,
                                     BookPages::Additional, BookPages::Buildings})
            pages.setPageEnabled(page, true);
    }
    // TabSheetsReset returns at once for a farm book, so for farms only the loop above enables the
    // pages.
    TabSheetsReset();
    disableFLK();
    updateRecordActions();
}

void BookNavigation::runRecordAction(RecordAction action)
{
    using A = RecordAction;
    bool cardRefused = false;
    switch (action) {
    case A::First:
    case A::Prior:
    case A::Next:
    case A::Last:
    case A::Insert:
    case A::Post:
        // One offerAll covers every watched page. Only a refusal that includes the book list
        // cancels the action; refusals of other datasets let it go ahead.
        cardRefused = m_guards->offerAll().contains(&m_form.bookList());
        break;
    case A::Delete:
    case A::Edit:
    case A::Cancel:
    case A::Refresh:
        break;
    }
    // When the card's own question was answered Yes and its rule refused,
    // the action would save it again (a move saves first) and repeat the
    // message the user has just read: one message per action.
    if (!cardRefused)
        guarded(m_form.port(), [&] { act(action); });
    // These run whether the action ran, was skipped or threw, so pages and actions match the list
    // as it now is.
    TabSheetsReset();
    updateRecordActions();
}

void BookNavigation::act(RecordAction action)
{
    using A = RecordAction;
    Dataset &list = m_form.bookList();
    switch (action) {
    case A::First: list.first(); break;
    case A::Prior: list.prior(); break;
    case A::Next: list.next(); break;
    case A::Last: list.last(); break;
    case A::Insert: list.append(); break;
    case A::Post:
        // Post on a list that is not being edited does nothing, rather than calling the dataset.
        if (list.isEditing())
            list.post();
        break;
    case A::Delete: list.remove(); break;
    case A::Edit: list.edit(); break;
    case A::Cancel: list.cancel(); break;
    case A::Refresh: list.refresh(); break;
    }
}

void BookNavigation::updateRecordActions()
{
    const Dataset &list = m_form.bookList();
    const MainActions &a = m_form.actions();
    const bool active = list.isActive();
    // Editing leaves only Post, Cancel, the moves and Refresh enabled; Edit, Delete and Insert
    // need browse mode.
    const bool editing = active && list.isEditing();
    const bool browsing = active && !editing;
    const bool hasRow = active && !list.isEmpty();
    a.AFirst->setEnabled(active && !list.bof());
    a.APrior->setEnabled(active && !list.bof());
    a.ANext->setEnabled(active && !list.eof());
    a.ALast->setEnabled(active && !list.eof());
    a.APost->setEnabled(editing);
    a.ACancel->setEnabled(editing);
    a.AEdit->setEnabled(browsing && hasRow);
    a.ADelete->setEnabled(browsing && hasRow);
    a.AInsert->setEnabled(browsing);
    a.ARefresh->setEnabled(active);
}

EnterMovesFocus::EnterMovesFocus(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // Key presses go to the focused control; only the application sees them all.
    qApp->installEventFilter(this);
}

bool EnterMovesFocus::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees every event of the whole application, hence the window checks below.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keypad Enter carries KeypadModifier, which is masked off; any other modifier, such as Shift
    // or Ctrl, leaves the key alone.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QWidget *focused = QApplication::focusWidget();
    // Only once per press (not again as it travels to the parents), only in our window.
    if (!focused || watched != focused || focused->window() != m_window)
        return false;
    // Inside an item view, Enter is left to the view.
    for (QWidget *w = focused; w; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(w))
            return false;
    }
    // The walk goes once round the focus chain, stopping on its return to the start, and takes the
    // first visible, enabled control in this window that accepts Tab focus and has no focus proxy.
    for (QWidget *next = focused->nextInFocusChain(); next && next != focused; next = next->nextInFocusChain()) {
        if (next->window() == m_window && (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()
            && next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            // Returning true consumes the press, so the focused control never sees the Enter.
            return true;
        }
    }
    return false;
}
