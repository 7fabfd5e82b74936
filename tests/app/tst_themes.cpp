/*
 * Checks the main window's colour schemes: picking a scheme action ticks it alone, repaints the
 * page tabs in the scheme's header colours, and gives the tool bar and the section pages its
 * header font colour. It also checks that every start begins on the standard scheme and that a
 * choice leaves the ini file untouched. Each test function gets a fresh TestDatabase and
 * ScriptedPromptPort from init(). start() then closes the test connection and opens a sized,
 * exposed main window on the database's executable directory. Tab colours are read by grabbing the
 * tab bar to an image and sampling pixels inside known tab rectangles.
 */
#include "app/mainwindow/BookPages.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/Themes.h"
#include "app/services/IniSettings.h"
#include "books/household/MembersPage.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using Page = BookPages::Page;

namespace {

// Returns the bytes "(none)" when the file cannot be opened, so a missing ini still compares equal
// before and after and prints something readable in a failure message.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Alpha is ignored and each channel may differ by at most tolerance: #7ba2e7 against #8aa0d0
// differs by 15, 2 and 23, so it passes at 48 but fails at 16.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor &c)
{
    return c.name();
}

// Gives null when the action has no widget on the bar or that widget is not a QToolButton; the
// callers QVERIFY the result.
QToolButton *toolButton(QToolBar *bar, QAction *action)
{
    return qobject_cast<QToolButton *>(bar->widgetForAction(action));
}

} // namespace

class TestThemes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosingATheme_data();
    void choosingATheme();
    void standardAtStartAndNotStored();

private:
    std::unique_ptr<TForm1> start();

    // Recreated for each test function; start() closes its connection before the main window opens
    // on the same directory.
    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
};

// If the database fails to open, QVERIFY2 fails init and Qt does not run that test function.
void TestThemes::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
}

// The port is released before the database, the reverse of the order init() made them in.
void TestThemes::cleanup()
{
    m_port.reset();
    m_tdb.reset();
}

// The fixed 1366x768 size gives the same tab layout on every run. The window is waited on until
// exposed so that grab() paints real pixels, but a failure here only warns.
std::unique_ptr<TForm1> TestThemes::start()
{
    m_tdb->close();
    auto form = startMainWindow(*m_port, m_tdb->exeDir(), 0, 0, u"operator"_s);
    form->resize(1366, 768);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("the main window was not exposed");
    return form;
}

// item indexes the form's theme actions; headerFrom is the flat colour of the active tab and the
// top of the others, headerTo the colour an inactive tab runs down to, headerFont the text colour.
void TestThemes::choosingATheme_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QColor>("headerFrom");
    QTest::addColumn<QColor>("headerTo");
    QTest::addColumn<QColor>("headerFont");
    QTest::newRow("Standart") << 0 << QColor(u"#f0f0f0"_s) << QColor(u"#000000"_s) << QColor(u"#000000"_s);
    QTest::newRow("XPBlue") << 1 << QColor(u"#d6e4fb"_s) << QColor(u"#7ba2e7"_s) << QColor(u"#0a246a"_s);
    QTest::newRow("XPOlive") << 2 << QColor(u"#f1f4e3"_s) << QColor(u"#b5c48f"_s) << QColor(u"#3f4c22"_s);
    QTest::newRow("XPSilver") << 3 << QColor(u"#f3f3f7"_s) << QColor(u"#b8b8c8"_s) << QColor(u"#3c3c52"_s);
}

// The chosen item is the one ticked; the page tabs are painted in the
// scheme's header colours (the active tab in the first, the others running
// down to the second) and the tool bar and the section pages write in its
// header font colour.
void TestThemes::choosingATheme()
{
    QFETCH(int, item);
    QFETCH(QColor, headerFrom);
    QFETCH(QColor, headerTo);
    QFETCH(QColor, headerFont);
    auto form = start();
    const MainActions &a = form->actions();
    QCOMPARE(a.themes.size(), 4);
    // From another scheme, so that each row shows a change.
    a.themes.at((item + 1) % 4)->trigger();
    QVERIFY(a.themes.at(item)->isEnabled());
    a.themes.at(item)->trigger();
    // Lets the scheme change reach the widgets before palettes and pixels are read.
    QCoreApplication::processEvents();

    // Exactly one action is checked, and it is the one triggered last.
    for (int i = 0; i < a.themes.size(); ++i)
        QCOMPARE(a.themes.at(i)->isChecked(), i == item);

    BookPages &pages = form->pages();
    QTabBar *bar = pages.tabBar();
    QVERIFY(bar->count() > 2);
    // Household card becomes the active tab and Housing a disabled one, while Members stays a
    // plain inactive tab, so all three states are sampled.
    pages.showPage(Page::HouseholdCard);
    pages.setPageEnabled(Page::Housing, false);
    QCoreApplication::processEvents();
    const QImage tabs = bar->grab().toImage();
    const QRect active = bar->tabRect(pages.tabIndex(Page::HouseholdCard));
    const QRect inactive = bar->tabRect(pages.tabIndex(Page::Members));
    const QRect disabled = bar->tabRect(pages.tabIndex(Page::Housing));
    // Points sit 3 pixels inside the tab to miss its border. The inactive tab is read on its
    // bottom row, where the gradient ends, and is only compared loosely with headerTo.
    const QColor activeTop = tabs.pixelColor(active.left() + 3, active.top() + 3);
    const QColor activeBottom = tabs.pixelColor(active.left() + 3, active.bottom() - 3);
    const QColor inactiveTop = tabs.pixelColor(inactive.left() + 3, inactive.top() + 3);
    const QColor inactiveBottom = tabs.pixelColor(inactive.left() + 3, inactive.bottom());
    const QColor disabledTop = tabs.pixelColor(disabled.left() + 3, disabled.top() + 3);
    QVERIFY2(activeTop == headerFrom, qPrintable(describe(activeTop)));
    QVERIFY2(activeBottom == headerFrom, qPrintable(describe(activeBottom)));
    QVERIFY2(inactiveTop == headerFrom, qPrintable(describe(inactiveTop)));
    QVERIFY2(near(inactiveBottom, headerTo, 48), qPrintable(describe(inactiveBottom)));
    QVERIFY2(disabledTop == headerFrom, qPrintable(describe(disabledTop)));

    auto *toolBar = form->findChild<QToolBar *>(u"mainToolBar"_s);
    QVERIFY(toolBar);
    QToolButton *save = toolButton(toolBar, a.APost);
    QVERIFY(save);
    QCOMPARE(save->palette().color(QPalette::ButtonText), headerFont);
    // The caption of the active tab: its strongest ink is the font colour.
    QColor ink = headerFrom;
    // Manhattan distance from the background colour. For XPBlue, black ink against #d6e4fb is
    // 214+228+251 = 693. ink starts at headerFrom, so a caption-less tab leaves it at the
    // background and the check fails.
    const auto distance = [&](QColor c) {
        return qAbs(c.red() - headerFrom.red()) + qAbs(c.green() - headerFrom.green())
               + qAbs(c.blue() - headerFrom.blue());
    };
    // Starts 2 pixels in and stops short of the right and bottom edges, so only the tab's inside
    // is scanned.
    for (int y = active.top() + 2; y < active.bottom() - 1; ++y) {
        for (int x = active.left() + 2; x < active.right() - 1; ++x) {
            if (distance(tabs.pixelColor(x, y)) > distance(ink))
                ink = tabs.pixelColor(x, y);
        }
    }
    QVERIFY2(near(ink, headerFont, 16), qPrintable(describe(ink)));

    // The page must be a MembersPage; its label is the first QLabel found under memberPage().
    auto *members = qobject_cast<MembersPage *>(pages.page(Page::Members));
    QVERIFY(members);
    QLabel *label = members->memberPage()->findChild<QLabel *>();
    QVERIFY(label);
    pages.showPage(Page::Members);
    QCoreApplication::processEvents();
    QCOMPARE(label->palette().color(QPalette::WindowText), headerFont);
    // These pages are only polished, not shown; ensurePolished is enough for their Text colour to
    // be compared.
    for (Page page : {Page::Land, Page::Livestock, Page::Trade, Page::Purchase, Page::Additional, Page::FarmCard}) {
        QWidget *widget = pages.page(page);
        widget->ensurePolished();
        QCOMPARE(widget->palette().color(QPalette::Text), headerFont);
    }
    // The card form belongs to neither list: it keeps the window's colours.
    QWidget *card = pages.page(Page::HouseholdCard);
    QCOMPARE(card->palette().color(QPalette::WindowText), form->palette().color(QPalette::WindowText));
}

// Every run starts with the standard scheme; the choice leaves ruvo.ini as it was.
void TestThemes::standardAtStartAndNotStored()
{
    const QString ini = iniFileName(m_tdb->exeDir());
    {
        auto form = start();
        const MainActions &a = form->actions();
        QVERIFY(a.themes.at(0)->isChecked());
        QCOMPARE(form->themes().current(), Themes::Standart);
        // Read after the window started, so whatever startup wrote is the baseline the scheme
        // change is measured against.
        const QByteArray before = fileBytes(ini);
        a.themes.at(2)->trigger();
        QCOMPARE(form->themes().current(), Themes::XPOlive);
        QCOMPARE(fileBytes(ini), before);
        QVERIFY2(!before.contains("XP") && !before.contains("Olive"), before.constData());
    }
    // A fresh start again ticks the first action, and its active tab shows #f0f0f0, the Standart
    // row's headerFrom.
    auto form = start();
    QVERIFY(form->actions().themes.at(0)->isChecked());
    QVERIFY(!form->actions().themes.at(2)->isChecked());
    const QImage tabs = form->pages().tabBar()->grab().toImage();
    const QRect active = form->pages().tabBar()->tabRect(form->pages().tabBar()->currentIndex());
    QCOMPARE(tabs.pixelColor(active.left() + 3, active.top() + 3), QColor(u"#f0f0f0"_s));
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
