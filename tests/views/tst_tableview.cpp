/*
 * Checks the main window's table windows (the register, household members and value history)
 * through a TFTS dialog that ScriptedPromptPort runs in place of a modal exec. start opens the
 * window and captures log lines into m_logged, and openPage switches book, page and tab. run
 * installs an exec handler that reads every row, records what was shown into a Seen, optionally
 * runs extra steps and accepts. Expected counts come from SQL on the window's own connection, so
 * the grid is compared with the data as it stands after each test's updates.
 */
#include "app/mainwindow/BookPages.h"
#include "app/mainwindow/TForm1.h"
#include "app/services/LogManager.h"
#include "books/sections/Livestock.h"
#include "db/TFDM.h"
#include "exchange/PeriodSlice.h"
#include "support/LogCapture.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestProcess.h"
#include "support/TestSql.h"
#include "views/TFTS.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using TestSql::scalar;

namespace {

// What the window held when it came up, every row read.
struct Seen
{
    QString title;
    QString key;
    // Stays -1 until the exec handler fills it, so a dialog that never opened shows up as a
    // mismatch.
    int rows = -1;
    QStringList titles;
    QStringList firstRow;
    QString status;
};

// Header texts of every column, in model order.
QStringList titlesOf(TableViewModel &model)
{
    QStringList titles;
    for (int c = 0; c < model.columnCount(); ++c)
        titles << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return titles;
}

QStringList rowOf(TableViewModel &model, int row)
{
    QStringList texts;
    for (int c = 0; c < model.columnCount(); ++c)
        texts << model.data(model.index(row, c), Qt::DisplayRole).toString();
    return texts;
}

// Returns the first column whose field name matches. An unknown field yields a marker text that
// fails any comparison with real data.
QString column(TableViewModel &model, int row, const QString &field)
{
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.columns()[c].field == field)
            return model.data(model.index(row, c), Qt::DisplayRole).toString();
    return u"<no column %1>"_s.arg(field);
}

} // namespace

// "Реестр записей", "Реестр членов домохозяйства" and "История значений":
// the section of the open page over the whole database or across the slices,
// on the demo okrug of the template database.
class TestTableView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registerOfThePage_data();
    void registerOfThePage();
    void membersOfTheOpenHousehold();
    void greenhousesOfEachBook();
    void rowsAreReadAsTheGridScrolls();
    void livestockUnitsAsTheSectionComputesThem();
    void historyOverTwoSlices();
    void historyWithoutSliceOrCardIsEmpty();
    void exportWritesTheGridAsShown();
    void cancelledExportWritesNothing();

private:
    void start();
    void openPage(Book book, BookPages::Page page, int subPage = -1);
    // Triggers `action`, notes what the window shows, closes it.
    Seen run(QAction *action, const std::function<void(TFTS &)> &also = {});
    QSqlDatabase db() const { return m_form->fdm().session().database(); }

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
    std::unique_ptr<TForm1> m_form;
    // Log lines captured from start on.
    QStringList m_logged;
};

void TestTableView::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
}

void TestTableView::cleanup()
{
    // Clears the log hook that captureLog set in start.
    TLogManager::GetInstance().OnLogEvent = {};
    m_form.reset();
    m_port.reset();
    m_tdb.reset();
}

void TestTableView::start()
{
    m_tdb->close();
    m_form = startMainWindow(*m_port, m_tdb->exeDir(), 3, 0, u"ivanov"_s);
    m_port->clearRecord();
    m_logged.clear();
    captureLog(m_logged);
}

void TestTableView::openPage(Book book, BookPages::Page page, int subPage)
{
    // Switches to the farm book only when it is not already open.
    if (book == Book::Farm && m_form->openBook() != Book::Farm)
        m_form->IsKFHClick();
    BookPages &pages = m_form->pages();
    pages.showPage(page);
    // Pages with tabs take a sub-page index, and the page widget is then cast to QTabWidget.
    if (subPage >= 0)
        static_cast<QTabWidget *>(pages.page(page))->setCurrentIndex(subPage);
}

Seen TestTableView::run(QAction *action, const std::function<void(TFTS &)> &also)
{
    Seen seen;
    m_port->onExec([&seen, &also](QDialog &dialog) {
        auto &ts = dynamic_cast<TFTS &>(dialog);
        // fetchAll comes first, so rowCount is the full count and not only the first batch.
        ts.model().fetchAll();
        // The first row stays empty when the model has no rows.
        seen = {ts.windowTitle(), ts.key(), ts.model().rowCount(), titlesOf(ts.model()),
                ts.model().rowCount() > 0 ? rowOf(ts.model(), 0) : QStringList(), ts.statusLabel()->text()};
        if (also)
            also(ts);
        return int(QDialog::Accepted);
    });
    // A disabled action would trigger nothing and leave seen at its defaults, so the run stops
    // instead.
    if (!action->isEnabled())
        qFatal("the action is disabled");
    action->trigger();
    return seen;
}

void TestTableView::registerOfThePage_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("subPage");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("countSql");
    QTest::addColumn<QStringList>("firstTitles");

    const int household = int(Book::Household), farm = int(Book::Farm);
    // Cards are left-joined to dwellings, one row per dwelling, with no filter on deleted cards.
    QTest::newRow("household card") << household << int(BookPages::HouseholdCard) << -1 << u"KPU"_s
        << u"select count(*) from KPU_CATAL c left join KPU_RZHF r on c.ID = r.ID_KPU_CATAL"_s
        << QStringList{u"ID"_s, u"LS"_s, u"STREET"_s, u"HOUSE"_s, u"FLAT"_s, u"Телефон"_s};
    QTest::newRow("members") << household << int(BookPages::Members) << -1 << u"SRN"_s
        << u"select count(*) from KPU_SRN s join KPU_CATAL c on c.ID = s.ID_KPU_CATAL"_s
        << QStringList{u"ID"_s, u"Хозяйство"_s, u"Порядковый номер"_s, u"Фамилия"_s};
    QTest::newRow("housing") << household << int(BookPages::Housing) << -1 << u"RZHF"_s
        << u"select count(*) from KPU_RZHF r join KPU_CATAL c on c.ID = r.ID_KPU_CATAL"_s
        << QStringList{u"ID"_s, u"Хозяйство"_s, u"Вид жилого дома"_s, u"Ситуация дома"_s};
    QTest::newRow("household land") << household << int(BookPages::Land) << -1 << u"ZEM"_s
        << u"select count(*) from ZEM t join KPU_CATAL c on c.ID = t.ID_CATAL"_s
        << QStringList{u"ID"_s, u"Хозяйство"_s, u"Всего земли"_s, u"/вне округа"_s, u"Под постройками"_s};
    QTest::newRow("farm land") << farm << int(BookPages::Land) << -1 << u"ZEM"_s
        << u"select count(*) from ZEM t join KFH_CATAL c on c.ID = t.ID_CATAL"_s
        << QStringList{u"ID"_s, u"Хозяйство"_s, u"Всего земли"_s};
    QTest::newRow("livestock") << household << int(BookPages::Livestock) << -1 << u"ZHIV"_s
        << u"select count(*) from ZHIV t join KPU_CATAL c on c.ID = t.ID_CATAL"_s
        << QStringList{u"ID"_s, u"Хозяйство"_s, u"Скот крупный рогатый молочного стада, живой"_s};
    // Counted as distinct over the shown columns, so identical building rows collapse into one.
    QTest::newRow("livestock buildings") << household << int(BookPages::Buildings) << 1 << u"POSTR_ZHIV"_s
        << u"select count(*) from (select distinct c.ID, s.NAME_RUS, t.PCOUNT, t.CHISLO_SKM, c.STREET, c.HOUSE, c.FLAT "
           "from POSTR_ZHIV t join KPU_CATAL c on c.ID = t.ID_CATAL join SPR_POSTR_ZHIV s on s.ID = t.SPR_POSTR_ZHIV_ID)"_s
        << QStringList{u"ID"_s, u"Хозяйство"_s, u"Вид постройки"_s, u"Количество"_s, u"Число скотомест"_s};
    QTest::newRow("farm card") << farm << int(BookPages::FarmCard) << -1 << u"KFH"_s
        << u"select count(*) from KFH_CATAL"_s
        << QStringList{u"ID"_s, u"ФИО"_s, u"Пол"_s, u"Год образования хоз-ва"_s};
    QTest::newRow("farm livestock") << farm << int(BookPages::Livestock) << -1 << u"ZHIV"_s
        << u"select count(*) from ZHIV t join KFH_CATAL c on c.ID = t.ID_CATAL"_s
        << QStringList{u"ID"_s, u"Хозяйство"_s, u"Скот крупный рогатый молочного стада, живой"_s};
    QTest::newRow("oil tanks") << farm << int(BookPages::Buildings) << 2 << u"POSTR_OIL"_s
        << u"select count(*) from KFH_POSTR_OIL t join KFH_CATAL c on c.ID = t.ID_CATAL"_s
        << QStringList{u"ID"_s, u"Хозяйство"_s, u"Вид резервуара"_s, u"Количество"_s, u"Объем, куб.м."_s};
    QTest::newRow("machinery sheds") << farm << int(BookPages::Buildings) << 4 << u"POSTR_TEH"_s
        << u"select count(*) from KFH_POSTR_TEH t join KFH_CATAL c on c.ID = t.ID_CATAL"_s
        << QStringList{u"ID"_s, u"Хозяйство"_s, u"Вид помещения"_s, u"Количество"_s, u"Площадь, кв.м."_s};
}

// The register lists the section's rows of the whole database, deleted
// cards included, each as "текущий"; the log line follows the window.
void TestTableView::registerOfThePage()
{
    QFETCH(int, book);
    QFETCH(int, page);
    QFETCH(int, subPage);
    start();
    // One card is marked deleted, and the register must still count it.
    TestSql::run(db(), u"update KPU_CATAL set IS_DELETED = 1 where ID = (select min(ID) from KPU_CATAL)"_s);
    openPage(Book(book), BookPages::Page(page), subPage);
    const Seen seen = run(m_form->actions().ATableSt);

    QCOMPARE(seen.title, u"Табличное представление"_s);
    QTEST(seen.key, "key");
    QFETCH(QString, countSql);
    const int expected = scalar(db(), countSql).toInt();
    QVERIFY2(expected > 0, "the demo okrug fills every section listed here");
    QCOMPARE(seen.rows, expected);
    QFETCH(QStringList, firstTitles);
    QCOMPARE(seen.titles.mid(0, firstTitles.size()), firstTitles);
    // The period column is PERIO in the card register and Период elsewhere; the first row's value
    // is текущий.
    QCOMPARE(seen.firstRow.at(seen.titles.indexOf(seen.key == "KPU"_L1 ? u"PERIO"_s : u"Период"_s)), u"текущий"_s);
    QCOMPARE(seen.status, u"Запись 1 из %1"_s.arg(expected));
    // Opening the register writes exactly one info log line.
    QCOMPARE(m_logged, QStringList{u"[Info] Пользователь экспортировал данные реестра в Эксель ! ivanov"_s});
    // After the accept, the window's model holds no rows.
    QCOMPARE(m_form->ts().model().rowCount(), 0); // closed with the window
}

void TestTableView::membersOfTheOpenHousehold()
{
    start();
    // The id of the card open in the household list.
    const qint64 card = m_form->fdm().TKPUCatal.value(u"ID"_s).toLongLong();
    const Seen own = run(m_form->actions().ATableStDH);
    QCOMPARE(own.key, u"KPUONE"_s);
    QCOMPARE(own.rows, scalar(db(), u"select count(*) from KPU_SRN where ID_KPU_CATAL = ?"_s, {card}).toInt());
    const QString iin = scalar(db(), u"select IIN from KPU_SRN where ID_KPU_CATAL = ? and POR_NOM = 1"_s, {card})
                            .toString();
    QVERIFY(!iin.isEmpty());
    // The first member's IIN appears in the first row of the household's own list.
    QVERIFY2(own.firstRow.contains(iin), qPrintable(own.firstRow.join(u'|')));
    QCOMPARE(m_logged, QStringList()); // no log line for the household's own members

    openPage(Book::Household, BookPages::Members);
    const Seen all = run(m_form->actions().ATableSt);
    QVERIFY(all.rows > own.rows);
    bool framed = false;
    // In the full member register the IIN comes framed in bars, |IIN|. The loop stops at the first
    // framed match.
    m_port->onExec([&](QDialog &dialog) {
        auto &ts = dynamic_cast<TFTS &>(dialog);
        ts.model().fetchAll();
        for (int r = 0; r < ts.model().rowCount() && !framed; ++r)
            framed = column(ts.model(), r, u"IIN"_s) == u'|' + iin + u'|';
        return int(QDialog::Accepted);
    });
    m_form->actions().ATableSt->trigger();
    QVERIFY(framed);
}

// The household book shows no mushroom columns and leaves out households
// whose house left the register; the farm book shows them.
void TestTableView::greenhousesOfEachBook()
{
    start();
    // A card that has greenhouses and dwellings; its dwellings are then retired.
    const QString retired = scalar(db(), u"select min(r.ID_KPU_CATAL) from KPU_RZHF r "
                                         "where exists (select 1 from TEPLITSY t where t.ID_CATAL = r.ID_KPU_CATAL)"_s)
                                .toString();
    QVERIFY(!retired.isEmpty());
    TestSql::run(db(), u"update KPU_RZHF set IS_RETIRED = 1 where ID_KPU_CATAL = ?"_s, {retired});
    openPage(Book::Household, BookPages::Buildings, 3);
    const Seen household = run(m_form->actions().ATableSt);
    QCOMPARE(household.key, u"TEPLITSY"_s);
    QCOMPARE(household.titles, (QStringList{u"ID"_s, u"ФИО главы хозяйства"_s, u"ИИН"_s, u"КАТО"_s, u"Адрес"_s,
                                            u"Овощей количество"_s, u"площадь, кв.м."_s, u"Цветов количество"_s,
                                            u"площадь, кв.м."_s, u"Период"_s, u"Дата среза"_s}));
    // The expected rows are greenhouses of cards that have a member with SROGD_ID 1 and a dwelling
    // that is neither retired nor of the HS_ID the query leaves out.
    QCOMPARE(household.rows,
             scalar(db(), u"select count(*) from TEPLITSY t join KPU_CATAL c on c.ID = t.ID_CATAL "
                          "join KPU_SRN s on s.ID_KPU_CATAL = c.ID and s.SROGD_ID = 1 "
                          "join KPU_RZHF r on r.ID_KPU_CATAL = c.ID "
                          "where coalesce(r.IS_RETIRED, 0) = 0 and coalesce(r.HS_ID, 0) <> 18120912"_s)
                 .toInt());

    openPage(Book::Farm, BookPages::Buildings, 3);
    const Seen farm = run(m_form->actions().ATableSt);
    // The farm book's greenhouse register has the Грибов column that the household one lacks.
    QVERIFY(farm.titles.contains(u"Грибов"_s));
    QCOMPARE(farm.rows, scalar(db(), u"select count(*) from TEPLITSY t join KFH_CATAL c on c.ID = t.ID_CATAL"_s).toInt());
}

// A whole section opens with its first rows; the rest arrive as the grid
// scrolls, and rows read from the disk spool read back as the database has them.
void TestTableView::rowsAreReadAsTheGridScrolls()
{
    start();
    // Two passes multiply the members by four, with POR_NOM shifted by 50 on each pass.
    for (int copy = 0; copy < 2; ++copy) // more members than a few reads bring
        TestSql::run(db(), u"insert into KPU_SRN (ID_KPU_CATAL, POR_NOM, FAM, IM, DATE_R) "
                           "select ID_KPU_CATAL, POR_NOM + 50, FAM, IM, DATE_R from KPU_SRN"_s);
    const int total = scalar(db(), u"select count(*) from KPU_SRN"_s).toInt();
    QVERIFY2(total > 600, "the demo okrug has enough members to need several reads");
    TFTS &ts = m_form->ts();
    int firstRead = -1;
    bool moreToRead = false;
    int afterLast = -1;
    int currentAfterLast = -1;
    QString statusAfterLast;
    int currentAfterFirst = -1;
    QList<QStringList> samples; // POR_NOM, FAM, DATE_R of rows across the spool's blocks
    // Sample rows on either side of 511 and 512, in the middle and at the end.
    const QList<int> rows{0, 511, 512, total / 2, total - 1};
    m_port->onExec([&](QDialog &) {
        firstRead = ts.model().rowCount();
        moreToRead = ts.model().canFetchMore({});
        // Last reads every row and moves the current row to the end.
        ts.lastAction()->trigger(); // the navigator's last row reads everything
        afterLast = ts.model().rowCount();
        currentAfterLast = ts.grid()->currentIndex().row();
        statusAfterLast = ts.statusLabel()->text();
        for (int row : rows)
            samples << QStringList{column(ts.model(), row, u"POR_NOM"_s), column(ts.model(), row, u"FAM"_s),
                                   column(ts.model(), row, u"DATE_R"_s)};
        ts.firstAction()->trigger();
        currentAfterFirst = ts.grid()->currentIndex().row();
        return int(QDialog::Accepted);
    });
    openPage(Book::Household, BookPages::Members);
    m_form->actions().ATableSt->trigger();
    // The first read brings 256 rows and reports more to fetch.
    QCOMPARE(firstRead, 256);
    QVERIFY(moreToRead);
    QCOMPARE(afterLast, total);
    QCOMPARE(currentAfterLast, total - 1);
    QCOMPARE(statusAfterLast, u"Запись %1 из %1"_s.arg(total));
    QCOMPARE(currentAfterFirst, 0);
    QCOMPARE(m_port->texts(), QStringList());
    // Rows read back from the disk spool hold what the database holds.
    for (const QStringList &sample : samples) {
        // DATE_R is shown as dd.MM.yyyy. An empty or unparsable date maps to NULL, which "is not
        // distinct from" matches.
        const QDate born = QDate::fromString(sample[2], u"dd.MM.yyyy"_s);
        const int stored = scalar(db(), u"select count(*) from KPU_SRN where POR_NOM = ? and FAM = ? "
                                        "and DATE_R is not distinct from ?"_s,
                                  {sample[0].toInt(), sample[1], born.isValid() ? QVariant(born) : QVariant()})
                               .toInt();
        QVERIFY2(stored >= 1, qPrintable(sample.join(u' ')));
    }
}

void TestTableView::livestockUnitsAsTheSectionComputesThem()
{
    start();
    const qint64 card = m_form->fdm().TKPUCatal.value(u"ID"_s).toLongLong();
    TestSql::run(db(), u"delete from ZHIV"_s);
    // Other dairy cattle are SKOT_MOL_VSEGO minus KOROVY_MOL, 5 − 3 = 2, and sheep plus goats are
    // 7 + 1 = 8. The NULL SKOT_PROCHIY adds nothing.
    TestSql::run(db(), u"insert into ZHIV (ID_CATAL, SKOT_MOL_VSEGO, KOROVY_MOL, SKOT_PROCHIY, OVCY_VSEGO, "
                       "KOZY_VSEGO, LOSHADI, SVINJI, PTITSA) values (?, 5, 3, NULL, 7, 1, 2, 3, 10)"_s,
                 {card});
    openPage(Book::Household, BookPages::Livestock);
    const Seen seen = run(m_form->actions().ATableSt);
    // Only this card's livestock row remains after the delete, so the register has one row.
    QCOMPARE(seen.rows, 1);
    QCOMPARE(seen.titles.last(), u"Условное поголовье скота и птицы"_s);
    // 3 cows + 2 x 0.6 other dairy cattle + 8 x 0.4 sheep and goats + 2 horses + 3 x 0.3 pigs + 10 x 0.02 poultry
    QCOMPARE(seen.firstRow.last(), u"10.5"_s);
}

// A card sliced in two periods: one row per period on the card page, with
// the period's date and the slice's date; a period whose header is not
// active gives none.
void TestTableView::historyOverTwoSlices()
{
    start();
    TFDM &fdm = m_form->fdm();
    const qint64 card = fdm.TKPUCatal.value(u"ID"_s).toLongLong();
    // Period 2 is sliced, the phone changes, then periods 3 and 1 are sliced. Period 1's header is
    // then made inactive, so only periods 2 and 3 give rows.
    PeriodSlice::take(fdm, 2);
    TestSql::run(db(), u"update KPU_CATAL set PHONE = '777' where ID = ?"_s, {card});
    PeriodSlice::take(fdm, 3);
    PeriodSlice::take(fdm, 1);
    TestSql::run(db(), u"update EXPORT_PERIOD set ISACTIVE = 0 where PERIOD = 1"_s);

    openPage(Book::Household, BookPages::HouseholdCard);
    QStringList periods;
    QStringList phones;
    QStringList sliceDates;
    m_port->onExec([&](QDialog &dialog) {
        auto &ts = dynamic_cast<TFTS &>(dialog);
        for (int r = 0; r < ts.model().rowCount(); ++r) {
            periods << column(ts.model(), r, u"PERIO"_s);
            phones << column(ts.model(), r, u"PHONE"_s);
            sliceDates << column(ts.model(), r, u"PDATE"_s);
        }
        return int(QDialog::Accepted);
    });
    m_form->actions().AHist->trigger();
    periods.sort();
    // Periods are compared with DATE_PERIOD cast to text, after sorting.
    QCOMPARE(periods, (QStringList{scalar(db(), u"select cast(DATE_PERIOD as varchar(20)) from PERIODS where ID = 2"_s).toString(),
                                   scalar(db(), u"select cast(DATE_PERIOD as varchar(20)) from PERIODS where ID = 3"_s).toString()}));
    // The phone changed between the slices shows in at least one row.
    QVERIFY(phones.contains(u"777"_s));
    QCOMPARE(sliceDates.size(), 2);
    // The first slice date is today, in ISO form.
    QCOMPARE(sliceDates.first(), QDate::currentDate().toString(u"yyyy-MM-dd"_s));
    QCOMPARE(m_logged, QStringList()); // the history writes no log line

    // The members page lists every archived member of the card, per period.
    openPage(Book::Household, BookPages::Members);
    const Seen members = run(m_form->actions().AHist);
    QCOMPARE(members.key, u"SRN"_s);
    // Two active slices, so each member of the card appears twice.
    QCOMPARE(members.rows, 2 * scalar(db(), u"select count(*) from KPU_SRN where ID_KPU_CATAL = ?"_s, {card}).toInt());
}

void TestTableView::historyWithoutSliceOrCardIsEmpty()
{
    start();
    openPage(Book::Household, BookPages::Land);
    // Without any slice, the land history is empty.
    const Seen unsliced = run(m_form->actions().AHist);
    QCOMPARE(unsliced.key, u"ZEM"_s);
    QCOMPARE(unsliced.rows, 0);

    // A settlement without cards: nothing is open, the grids stay empty.
    TestSql::run(db(), u"delete from KPU_SRN"_s);
    TFDM &fdm = m_form->fdm();
    // Every card moves to another settlement, so the open settlement's list is empty after
    // refresh.
    TestSql::run(db(), u"update KPU_CATAL set KATO_ID = (select max(ID) from KNIGA_KATO where ID <> ?)"_s,
                 {fdm.TKPUCatal.value(u"KATO_ID"_s)});
    fdm.TKPUCatal.refresh();
    QVERIFY(fdm.TKPUCatal.isEmpty());
    // With no open card both windows still open, and both are empty.
    QCOMPARE(run(m_form->actions().AHist).rows, 0);
    QCOMPARE(run(m_form->actions().ATableStDH).rows, 0);
    QCOMPARE(m_port->texts(), QStringList()); // and no error
}

void TestTableView::exportWritesTheGridAsShown()
{
    start();
    openPage(Book::Household, BookPages::Housing);
    const QString path = m_tdb->exeDir() + u"housing.xlsx"_s;
    // The scripted save dialog returns this path.
    m_port->chooseSaveFile(path);
    const Seen seen = run(m_form->actions().ATableSt, [](TFTS &ts) { ts.exportButton()->click(); });
    // Exactly one file request is made, with the xlsx filter and suffix.
    QCOMPARE(m_port->fileRequests().size(), 1);
    QCOMPARE(m_port->fileRequests().first().filter, u"*.xlsx"_s);
    QCOMPARE(m_port->fileRequests().first().defaultSuffix, u"xlsx"_s);
    QCOMPARE(m_port->texts(), QStringList{u"Выгрузка прошла успешно!"_s});
    // The success line is logged before the register line.
    QCOMPARE(m_logged, (QStringList{u"[Info] Выгрузка прошла успешно!"_s,
                                    u"[Info] Пользователь экспортировал данные реестра в Эксель ! ivanov"_s}));

    // Extracts the first sheet from the xlsx archive with 7z, writing it to stdout.
    const ProcessResult sheet = runProcess(u"7z"_s, {u"x"_s, u"-so"_s, path, u"xl/worksheets/sheet1.xml"_s});
    QCOMPARE(sheet.exitCode, 0);
    const QString xml = QString::fromUtf8(sheet.out);
    // One row element per record, plus the header row.
    QCOMPARE(xml.count(u"<row "_s), seen.rows + 1);
    QVERIFY(xml.contains(u"<t>Вид жилого дома</t>"_s));
    QVERIFY(xml.contains(u"<t>текущий</t>"_s));
    // Numbers stay numbers: the first record's card ID in A2.
    QVERIFY2(xml.contains(u"<c r=\"A2\" s=\"0\"><v>%1</v></c>"_s.arg(seen.firstRow.first()))
                 || xml.contains(u"<c r=\"A2\"><v>%1</v></c>"_s.arg(seen.firstRow.first())),
             qPrintable(xml.left(1500)));
    // No hidden temporary file named after the target is left behind.
    QCOMPARE(QDir(m_tdb->exeDir()).entryList({u".housing.xlsx.*"_s}, QDir::Files | QDir::Hidden), QStringList());
}

void TestTableView::cancelledExportWritesNothing()
{
    start();
    openPage(Book::Household, BookPages::Housing);
    // An empty path plays a cancelled save dialog: no message follows, and only the register log
    // line is written.
    m_port->chooseSaveFile(QString());
    run(m_form->actions().ATableSt, [](TFTS &ts) { ts.exportButton()->click(); });
    QCOMPARE(m_port->texts(), QStringList());
    QCOMPARE(m_logged, QStringList{u"[Info] Пользователь экспортировал данные реестра в Эксель ! ivanov"_s});
}

QTEST_MAIN(TestTableView)
#include "tst_tableview.moc"
