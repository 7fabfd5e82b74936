#include "app/mainwindow/BookPages.h"
#include "app/mainwindow/TForm1.h"
#include "app/services/Catalog.h"
#include "books/forms/RowActions.h"
#include "books/forms/SectionGridPage.h"
#include "books/sections/InventoryForms.h"
#include "app/mainwindow/MainActions.h"
#include "db/ReferenceLists.h"
#include "db/TFDM.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;
using Page = BookPages::Page;

namespace {

// An active household of the demo okrug.
const QString ActiveCard = u"select first 1 c.ID, c.KATO_ID from KPU_CATAL c join KPU_RZHF r on r.ID_KPU_CATAL = c.ID"
                           " where coalesce(c.IS_DELETED, 0) <> 1 and coalesce(r.IS_RETIRED, 0) = 0"
                           " and coalesce(r.HS_ID, 0) <> 18120912 order by c.ID"_s;

QVariant firstValue(TFDM &fdm, const QString &sql)
{
    TFDM::compsql(fdm.WorkQuery, sql);
    return fdm.WorkQuery.isEmpty() ? QVariant() : fdm.WorkQuery.valueAt(0, fdm.WorkQuery.fields().constFirst().name);
}

SectionGridPage *gridPage(BookPages &pages, Page page, int subPage = -1)
{
    QWidget *widget = pages.page(page);
    if (subPage >= 0)
        widget = qobject_cast<QTabWidget *>(widget)->widget(subPage);
    return qobject_cast<SectionGridPage *>(widget);
}

// Opens the cell's editor as a double click does; nullptr when the cell offers none.
QWidget *openEditor(QTableView *view, int row, int column)
{
    const QModelIndex cell = view->model()->index(row, column);
    view->setCurrentIndex(cell);
    const QList<QWidget *> before = view->viewport()->findChildren<QWidget *>();
    view->edit(cell);
    for (QWidget *w : view->viewport()->findChildren<QWidget *>()) {
        if (!before.contains(w) && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)))
            return w;
    }
    return nullptr;
}

// Leaves the editor as Enter does: its input goes to the cell.
void commit(QTableView *view, QWidget *editor)
{
    emit view->itemDelegate()->commitData(editor);
    emit view->itemDelegate()->closeEditor(editor);
}

// Types as the user does, one key at a time (Cyrillic included).
void typeInto(QWidget *edit, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, c, Qt::NoModifier);
}

// A click on the tab, as the user changes sub-pages.
void clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void typeIntoCell(QTableView *view, int row, int column, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(openEditor(view, row, column));
    QVERIFY(edit);
    edit->selectAll();
    typeInto(edit, text);
    commit(view, edit);
}

void chooseInCell(QTableView *view, int row, int column, int item)
{
    auto *combo = qobject_cast<QComboBox *>(openEditor(view, row, column));
    QVERIFY(combo);
    combo->setCurrentIndex(item);
    commit(view, combo);
}

} // namespace

// The pages of machinery, equipment, buildings, greenhouses, trade premises,
// purchase centres and additional information in the main window, driven
// through their grids, edits and buttons on the demo okrug.
class TestInventoryPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gridRowSaved_data();
    void gridRowSaved();
    void gridCountTakesNineDigits();
    void kindNamesFollowTheLanguage();
    void expiredKindShowsNoName();
    void greenhouseRefusalKeepsTheInput();
    void greenhouseCountsTakeDigitsOnly();
    void mushroomsInTheFarmBookOnly();
    void livestockBuildingSavedThroughTheForm();
    void additionalInformationMovesBetweenRows();
    void leavingUnsavedMachineryAsks();
    void tradePremisesReadOnlyInJuly();
    void tradeBarFollowsThePeriodHalf();

private:
    // The main window in `period` on the test's household, its sections
    // open; `prepare` runs on the database before, given the household's ID.
    TForm1 &start(int period = 0, const std::function<void(int card)> &prepare = {});

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
    std::unique_ptr<TForm1> m_form;
    int m_card = 0;
};

void TestInventoryPages::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
}

void TestInventoryPages::cleanup()
{
    ReferenceLists::setKazakhNames(false);
    m_form.reset();
    m_port.reset();
    m_tdb.reset();
}

TForm1 &TestInventoryPages::start(int period, const std::function<void(int card)> &prepare)
{
    QSqlQuery card = TestSql::run(m_tdb->db(), ActiveCard);
    if (!card.next())
        qFatal("the demo okrug has no active household");
    m_card = card.value(0).toInt();
    const int settlement = card.value(1).toInt();
    card = QSqlQuery();
    if (prepare)
        prepare(m_card);
    m_tdb->close(); // the program has the database to itself
    m_form = startMainWindow(*m_port, m_tdb->exeDir(), period, settlement);
    if (!m_form->fdm().TKPUCatal.locate(u"ID"_s, m_card))
        qFatal("the household is not in its settlement's list");
    m_port->clearRecord();
    return *m_form;
}

void TestInventoryPages::gridRowSaved_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("subPage");
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("reference"); // the kinds' list; none: every cell typed
    QTest::addColumn<QStringList>("typed");  // the cells after the kind, in column order
    QTest::addColumn<QStringList>("stored"); // as stored, in that order
    QTest::addColumn<QString>("select");     // the row's values by its ID, the kind first, the card last

    QTest::newRow("machinery") << int(Page::Machinery) << 0 << u"TTeh"_s << u"SPR_TEHNIKA"_s << QStringList{u"3"_s}
                               << QStringList{u"3"_s}
                               << u"select SPR_TEHNIKA_ID, TCOUNT, ID_CATAL from TEHNIKA where ID = %1"_s;
    QTest::newRow("equipment") << int(Page::Machinery) << 1 << u"TObor"_s << u"SPR_OBOR"_s << QStringList{u"12"_s}
                               << QStringList{u"12"_s}
                               << u"select SPR_OBOR_ID, OCOUNT, ID_CATAL from OBOR where ID = %1"_s;
    QTest::newRow("crop buildings")
        << int(Page::Buildings) << 0 << u"tPostrRast"_s << u"SPR_POSTR_RAST"_s << QStringList{u"2"_s, u"150,5"_s}
        << QStringList{u"2"_s, u"150.50"_s}
        << u"select SPR_POSTR_RAST_ID, PCOUNT, VMEST, ID_CATAL from POSTR_RAST where ID = %1"_s;
    QTest::newRow("trade premises") << int(Page::Trade) << -1 << u"TVTT"_s << u"KPU_SPR_SVTT"_s
                                    << QStringList{u"1"_s, u"40"_s} << QStringList{u"1"_s, u"40.00"_s}
                                    << u"select SVTT_ID, KOL, TORG_SQ, ID_KPU_CATAL from KPU_VTT where ID = %1"_s;
    QTest::newRow("purchase centres")
        << int(Page::Purchase) << -1 << u"TZakup"_s << QString()
        << QStringList{u"ТОО «Астык»"_s, u"12.5"_s, u""_s, u"3"_s}
        << QStringList{u"ТОО «Астык»"_s, u"12.50"_s, u""_s, u"3.00"_s}
        << u"select NAME, ZERNO, MASLYA, OVOSHI, ID_KPU_CATAL from KPU_ZAKUP where ID = %1"_s;
}

// The kind chosen in the cell's list and the figures typed into the cells
// are stored by the page's "Сохранить", tied to the card.
void TestInventoryPages::gridRowSaved()
{
    QFETCH(int, page);
    QFETCH(int, subPage);
    QFETCH(QString, dataset);
    QFETCH(QString, reference);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, select);

    TForm1 &form = start();
    SectionGridPage *grid = gridPage(form.pages(), Page(page), subPage);
    QVERIFY(grid);
    Dataset &rows = form.fdm().section(dataset);
    const bool withKind = !reference.isEmpty();

    QTest::mouseClick(grid->actions()->add(), Qt::LeftButton);
    QVERIFY(rows.isEditing());
    const int row = rows.recNo();
    if (withKind)
        chooseInCell(grid->grid(), row, 0, 1);
    for (int i = 0; i < typed.size(); ++i) {
        if (!typed[i].isEmpty())
            typeIntoCell(grid->grid(), row, i + (withKind ? 1 : 0), typed[i]);
    }
    QVERIFY(grid->actions()->save()->isEnabled());
    QTest::mouseClick(grid->actions()->save(), Qt::LeftButton);
    QCOMPARE(m_port->texts(), QStringList());
    QVERIFY(!rows.isEditing());

    TFDM::compsql(form.fdm().WorkQuery, select.arg(rows.value(u"ID"_s).toInt()));
    Dataset &q = form.fdm().WorkQuery;
    QCOMPARE(q.recordCount(), 1);
    const QList<FieldInfo> fields = q.fields();
    QStringList values;
    for (int i = withKind ? 1 : 0; i < fields.size() - 1; ++i)
        values << Dataset::displayText(q.valueAt(0, fields[i].name));
    QCOMPARE(values, stored);
    QCOMPARE(q.valueAt(0, fields.last().name).toInt(), m_card);
    if (withKind) { // stored by its key, shown by its name
        Dataset &kinds = form.fdm().reference(reference);
        QCOMPARE(q.valueAt(0, fields[0].name), kinds.valueAt(1, u"ID"_s));
        QCOMPARE(grid->grid()->model()->index(row, 0).data().toString(),
                 kinds.valueAt(1, u"NAME_RUS"_s).toString());
    }
}

// A count cell takes digits only, nine at most: the tenth digit and letters
// are never typed, the old count stays until nine digits are saved.
void TestInventoryPages::gridCountTakesNineDigits()
{
    TForm1 &form = start();
    SectionGridPage *grid = gridPage(form.pages(), Page::Machinery, 0);
    Dataset &rows = form.fdm().section(u"TTeh"_s);
    QTest::mouseClick(grid->actions()->add(), Qt::LeftButton);
    const int row = rows.recNo();
    chooseInCell(grid->grid(), row, 0, 0);
    typeIntoCell(grid->grid(), row, 1, u"5"_s);
    QTest::mouseClick(grid->actions()->save(), Qt::LeftButton);
    QCOMPARE(m_port->texts(), QStringList());

    auto *edit = qobject_cast<QLineEdit *>(openEditor(grid->grid(), row, 1));
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, u"12a345-67890"_s);
    QCOMPARE(edit->text(), u"123456789"_s);
    emit grid->grid()->itemDelegate()->closeEditor(edit); // left without Enter: nothing written
    QCOMPARE(rows.value(u"TCOUNT"_s).toInt(), 5);
    QVERIFY(!rows.isEditing());

    typeIntoCell(grid->grid(), row, 1, u"1234567890"_s);
    QTest::mouseClick(grid->actions()->save(), Qt::LeftButton);
    QCOMPARE(m_port->texts(), QStringList());
    QCOMPARE(firstValue(form.fdm(), u"select TCOUNT from TEHNIKA where ID = %1"_s.arg(rows.value(u"ID"_s).toInt()))
                 .toInt(),
             123456789);
    // The date is the database's: shown, not edited.
    QCOMPARE(openEditor(grid->grid(), row, 2), nullptr);
}

// The list of kinds and the kind shown in the grid speak the interface
// language of the moment.
void TestInventoryPages::kindNamesFollowTheLanguage()
{
    TForm1 &form = start();
    SectionGridPage *grid = gridPage(form.pages(), Page::Machinery, 0);
    Dataset &kinds = form.fdm().reference(u"SPR_TEHNIKA"_s);
    Dataset &rows = form.fdm().section(u"TTeh"_s);
    QTest::mouseClick(grid->actions()->add(), Qt::LeftButton);
    const int row = rows.recNo();
    chooseInCell(grid->grid(), row, 0, 0);

    for (const QString &names : {u"NAME_KAZ"_s, u"NAME_RUS"_s}) {
        ReferenceLists::setKazakhNames(names == u"NAME_KAZ"_s);
        QStringList expected;
        for (int i = 0; i < kinds.recordCount(); ++i)
            expected << kinds.valueAt(i, names).toString();
        QVERIFY(!expected.constFirst().isEmpty());
        QCOMPARE(grid->grid()->model()->index(row, 0).data().toString(), expected.constFirst());
        auto *combo = qobject_cast<QComboBox *>(openEditor(grid->grid(), row, 0));
        QVERIFY(combo);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, expected);
        QCOMPARE(combo->currentIndex(), 0);
        emit grid->grid()->itemDelegate()->closeEditor(combo);
    }
    QVERIFY(kinds.valueAt(0, u"NAME_KAZ"_s) != kinds.valueAt(0, u"NAME_RUS"_s));
}

GreenhousesPage *greenhouses(BookPages &pages)
{
    return qobject_cast<GreenhousesPage *>(pages.buildingsTabs()->widget(3));
}

// A machine whose kind has expired keeps its key but shows no name; its
// count is shown.
void TestInventoryPages::expiredKindShowsNoName()
{
    int expired = 0;
    TForm1 &form = start(0, [this, &expired](int card) {
        expired = TestSql::scalar(m_tdb->db(), u"select max(ID) from SPR_TEHNIKA"_s).toInt();
        TestSql::run(m_tdb->db(), u"delete from TEHNIKA where ID_CATAL = ?"_s, {card});
        TestSql::run(m_tdb->db(), u"update SPR_TEHNIKA set DATE_END = '01.01.2001' where ID = ?"_s, {expired});
        TestSql::run(m_tdb->db(), u"insert into TEHNIKA (ID_CATAL, SPR_TEHNIKA_ID, TCOUNT) values (?, ?, 4)"_s,
                     {card, expired});
    });
    SectionGridPage *grid = gridPage(form.pages(), Page::Machinery, 0);
    QAbstractItemModel *model = grid->grid()->model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 0).data(DatasetTableModel::ValueRole).toInt(), expired);
    QCOMPARE(model->index(0, 0).data().toString(), QString());
    QCOMPARE(model->index(0, 1).data().toString(), u"4"_s);
    auto *combo = qobject_cast<QComboBox *>(openEditor(grid->grid(), 0, 0));
    QVERIFY(combo);
    QCOMPARE(combo->findData(expired), -1);
    QCOMPARE(combo->currentIndex(), -1);
    emit grid->grid()->itemDelegate()->closeEditor(combo);
    QVERIFY(!form.fdm().section(u"TTeh"_s).isEditing());
}

// A refused save shows the rule's message and leaves the row in editing with
// the typed count in its edit.
void TestInventoryPages::greenhouseRefusalKeepsTheInput()
{
    TForm1 &form = start();
    form.pages().showPage(Page::Buildings);
    GreenhousesPage *page = greenhouses(form.pages());
    QVERIFY(page);
    Dataset &rows = form.fdm().section(u"TTepl"_s);
    QTest::mouseClick(page->actions()->add(), Qt::LeftButton);
    auto *flowers = qobject_cast<QLineEdit *>(page->field(u"CVETOV"_s));
    QVERIFY(flowers);
    typeInto(flowers, u"1"_s);
    QTest::mouseClick(page->actions()->save(), Qt::LeftButton);
    QCOMPARE(m_port->texts(), QStringList{u"Заполнено количество теплиц, но не заполнена вместимость (площадь)"_s});
    QVERIFY(rows.isEditing());
    QCOMPARE(Dataset::displayText(rows.value(u"CVETOV"_s)), u"1.00"_s);
    QCOMPARE(flowers->text(), u"1.00"_s); // as the count is shown, with its places
    QVERIFY(page->actions()->save()->isEnabled());

    m_port->clearRecord();
    typeInto(page->field(u"CVETOV_V"_s), u"25"_s);
    QTest::mouseClick(page->actions()->save(), Qt::LeftButton);
    QCOMPARE(m_port->texts(), QStringList());
    QVERIFY(!rows.isEditing());
    const QString stored = u"select CVETOV, CVETOV_V, ID_CATAL from TEPLITSY where ID = %1"_s.arg(
        rows.value(u"ID"_s).toInt());
    TFDM::compsql(form.fdm().WorkQuery, stored);
    Dataset &q = form.fdm().WorkQuery;
    QCOMPARE(Dataset::displayText(q.valueAt(0, u"CVETOV"_s)), u"1.00"_s);
    QCOMPARE(q.valueAt(0, u"CVETOV_V"_s).toInt(), 25);
    QCOMPARE(q.valueAt(0, u"ID_CATAL"_s).toInt(), m_card);
}

// Counts take digits (and Backspace); other keys vanish without a word; nine
// digits at most.
void TestInventoryPages::greenhouseCountsTakeDigitsOnly()
{
    TForm1 &form = start();
    GreenhousesPage *page = greenhouses(form.pages());
    QTest::mouseClick(page->actions()->add(), Qt::LeftButton);
    for (const QString &column : {u"OVOSHEY"_s, u"PROCHEE"_s, u"OVOSHEY_V"_s, u"PROCHEE_V"_s}) {
        auto *edit = qobject_cast<QLineEdit *>(page->field(column));
        typeInto(edit, u"1а2,b.3-4 5"_s);
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeInto(edit, u"67890123"_s);
        QCOMPARE(edit->text(), u"123467890"_s);
    }
    QCOMPARE(m_port->texts(), QStringList());
}

void TestInventoryPages::mushroomsInTheFarmBookOnly()
{
    TForm1 &form = start();
    GreenhousesPage *page = greenhouses(form.pages());
    auto mushrooms = [page] {
        QStringList shown;
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (!label->isHidden())
                shown << label->text();
        }
        return shown.contains(u"Грибов"_s) && !page->field(u"GRIBOV"_s)->isHidden()
               && !page->field(u"GRIBOV_V"_s)->isHidden();
    };
    QVERIFY(!mushrooms());
    form.actions().AKfh->trigger();
    QVERIFY(mushrooms());
    form.actions().AKpu->trigger();
    QVERIFY(!mushrooms());
}

// The livestock building's form: kind from the list, counts typed, saved by
// the page's button; kind 78 keeps no places.
void TestInventoryPages::livestockBuildingSavedThroughTheForm()
{
    TForm1 &form = start();
    auto *page = qobject_cast<SectionFormPage *>(form.pages().buildingsTabs()->widget(1));
    QVERIFY(page);
    QVERIFY(!page->findChild<QTableView *>());
    Dataset &rows = form.fdm().section(u"TPostrZhiv"_s);
    QTest::mouseClick(page->actions()->add(), Qt::LeftButton);
    auto *kind = qobject_cast<QComboBox *>(page->field(u"SPR_POSTR_ZHIV_ID"_s));
    QVERIFY(kind);
    const int mixed = kind->findData(78);
    QVERIFY(mixed >= 0);
    kind->setCurrentIndex(mixed);
    emit kind->activated(mixed);
    typeInto(page->field(u"PCOUNT"_s), u"3"_s);
    typeInto(page->field(u"CHISLO_SKM"_s), u"40"_s);
    QTest::mouseClick(page->actions()->save(), Qt::LeftButton);
    QCOMPARE(m_port->texts(), QStringList());
    TFDM::compsql(form.fdm().WorkQuery,
                  u"select SPR_POSTR_ZHIV_ID, PCOUNT, CHISLO_SKM from POSTR_ZHIV where ID = %1"_s.arg(
                      rows.value(u"ID"_s).toInt()));
    Dataset &q = form.fdm().WorkQuery;
    QCOMPARE(q.valueAt(0, u"SPR_POSTR_ZHIV_ID"_s).toInt(), 78);
    QCOMPARE(q.valueAt(0, u"PCOUNT"_s).toInt(), 3);
    QVERIFY(!q.valueAt(0, u"CHISLO_SKM"_s).isValid());
    QCOMPARE(qobject_cast<QLineEdit *>(page->field(u"CHISLO_SKM"_s))->text(), QString());
}

// Two rows of additional information: the arrows move between them and the
// place shows which one is shown.
void TestInventoryPages::additionalInformationMovesBetweenRows()
{
    TForm1 &form = start();
    auto *page = qobject_cast<SectionFormPage *>(form.pages().page(Page::Additional));
    QVERIFY(page);
    Dataset &rows = form.fdm().section(u"tDopol"_s);
    const int before = rows.recordCount();
    auto *field1 = qobject_cast<QLineEdit *>(page->field(u"FIELD1"_s));
    QCOMPARE(field1->maxLength(), 500);
    for (const QString &text : {u"Первая"_s, u"Вторая"_s}) {
        QTest::mouseClick(page->actions()->add(), Qt::LeftButton);
        typeInto(field1, text);
        QTest::mouseClick(page->actions()->save(), Qt::LeftButton);
    }
    QCOMPARE(m_port->texts(), QStringList());
    QCOMPARE(rows.recordCount(), before + 2);
    auto *place = page->findChild<QLabel *>(u"place"_s);
    QCOMPARE(place->text(), u"%1 / %1"_s.arg(before + 2));
    QVERIFY(!page->next()->isEnabled());
    QTest::mouseClick(page->previous(), Qt::LeftButton);
    QCOMPARE(field1->text(), u"Первая"_s);
    QCOMPARE(place->text(), u"%1 / %2"_s.arg(before + 1).arg(before + 2));
    QVERIFY(page->next()->isEnabled());
    QTest::mouseClick(page->next(), Qt::LeftButton);
    QCOMPARE(field1->text(), u"Вторая"_s);
}

// Leaving the machinery sub-page with a row typed but not saved asks whether
// to save it; Yes saves and moves on.
void TestInventoryPages::leavingUnsavedMachineryAsks()
{
    TForm1 &form = start();
    auto *tabs = qobject_cast<QTabWidget *>(form.pages().page(Page::Machinery));
    QVERIFY(tabs);
    form.pages().showPage(Page::Machinery);
    tabs->setCurrentIndex(0);
    SectionGridPage *grid = gridPage(form.pages(), Page::Machinery, 0);
    Dataset &rows = form.fdm().section(u"TTeh"_s);
    const int before = rows.recordCount();
    QTest::mouseClick(grid->actions()->add(), Qt::LeftButton);
    chooseInCell(grid->grid(), rows.recNo(), 0, 0);
    typeIntoCell(grid->grid(), rows.recNo(), 1, u"2"_s);
    QVERIFY(rows.isEditing());

    m_port->answer(PromptPort::Button::Yes);
    clickTab(tabs, 1);
    QCOMPARE(m_port->texts(), QStringList{u"Данные по с/х технике не сохранены. Сохранить?"_s});
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(!rows.isEditing());
    QCOMPARE(rows.recordCount(), before + 1);
    QCOMPARE(firstValue(form.fdm(), u"select TCOUNT from TEHNIKA where ID = %1"_s.arg(rows.value(u"ID"_s).toInt()))
                 .toInt(),
             2);
}

// In a July period trade premises are shown but not edited: the grid offers
// no cell, the bar neither adding nor deleting, and an edit ends in a21.
void TestInventoryPages::tradePremisesReadOnlyInJuly()
{
    TForm1 &form = start(1, [this](int card) {
        TestSql::run(m_tdb->db(),
                     u"insert into KPU_VTT (ID_KPU_CATAL, SVTT_ID, KOL, TORG_SQ)"
                     " values (?, (select first 1 ID from KPU_SPR_SVTT order by ID), 1, 10)"_s,
                     {card});
    });
    Dataset &rows = form.fdm().section(u"TVTT"_s);
    QVERIFY(rows.isActive());
    QVERIFY(rows.isReadOnly());
    SectionGridPage *grid = gridPage(form.pages(), Page::Trade);
    QAbstractItemModel *model = grid->grid()->model();
    QVERIFY(rows.recordCount() >= 1);
    QCOMPARE(model->rowCount(), rows.recordCount());
    QVERIFY(!grid->actions()->add()->isEnabled());
    QVERIFY(!grid->actions()->remove()->isEnabled());
    const QModelIndex count = model->index(0, 1);
    QVERIFY(!(model->flags(count) & Qt::ItemIsEditable));
    QVERIFY(!model->setData(count, u"7"_s));
    QCOMPARE(m_port->texts(), QStringList{catalog(u"a21"_s)});
    QVERIFY(!rows.isEditing());
}

// A change of period to a July one (and back) settles the bar at once,
// though the rows were read before the section became read-only.
void TestInventoryPages::tradeBarFollowsThePeriodHalf()
{
    TForm1 &form = start(0);
    QPushButton *add = gridPage(form.pages(), Page::Trade)->actions()->add();
    QVERIFY(add->isEnabled());
    form.context().PeriodHalf = u"2"_s;
    form.disableFLK();
    QVERIFY(!add->isEnabled());
    form.context().PeriodHalf = u"1"_s;
    form.disableFLK();
    QVERIFY(add->isEnabled());
}

QTEST_MAIN(TestInventoryPages)
#include "tst_inventorypages.moc"
