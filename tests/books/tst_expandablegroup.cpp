/*
 * Checks ExpandableGroup, which holds a header and a body. Collapsed, its height is pinned to the
 * header's. Expanded, its height is the header times a factor, or header plus body hint when that
 * is larger. The Group fixture builds a window with a caption and an edit in the header and a
 * given number of edits in the body, and shows it. Tests toggle the group directly or by mouse,
 * then read heights, body visibility and the toggled(bool) signal.
 */
#include "books/forms/ExpandableGroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

// The blocks of the land and livestock pages that open on a click.
class TestExpandableGroup : public QObject
{
    Q_OBJECT

private slots:
    void heightFollowsTheFactor_data();
    void heightFollowsTheFactor();
    void clickOnTheHeaderToggles();
    void clickOnAnEditInTheHeaderEdits();
};

namespace {

// The pointers do not own their widgets. The window is 2000 pixels tall so the expanded maximum is
// never limited by it, and the stretch below the group takes the spare height.
struct Group
{
    QWidget window;
    QLabel *caption = nullptr;
    QLineEdit *total = nullptr;
    ExpandableGroup *group = nullptr;

    Group(double factor, int bodyRows)
    {
        auto *header = new QWidget;
        auto *row = new QHBoxLayout(header);
        caption = new QLabel(u"Ягоды и плоды"_qs, header);
        total = new QLineEdit(header);
        row->addWidget(caption, 1);
        row->addWidget(total);
        auto *body = new QWidget;
        auto *rows = new QVBoxLayout(body);
        // Zero margins leave the body's height hint as its edits and their spacing only.
        rows->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < bodyRows; ++i)
            rows->addWidget(new QLineEdit(body));
        auto *layout = new QVBoxLayout(&window);
        group = new ExpandableGroup(header, body, factor, &window);
        layout->addWidget(group);
        layout->addStretch();
        window.resize(400, 2000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

// The third column predicts whether header plus body hint fits in header times factor; twelve
// edits overflow a 2.75 factor.
void TestExpandableGroup::heightFollowsTheFactor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("bodyRows");
    QTest::addColumn<bool>("bodyFitsTheFactor");

    QTest::newRow("grain, body within the factor") << 10.1 << 2 << true;
    QTest::newRow("berries, body within the factor") << 2.75 << 1 << true;
    QTest::newRow("body larger than the factor gives") << 2.75 << 12 << false;
}

// Expanding multiplies the height by the factor, to the nearest pixel;
// collapsing brings it back to the header's. A body the factor cannot hold
// gets its room rather than being cut off.
void TestExpandableGroup::heightFollowsTheFactor()
{
    QFETCH(double, factor);
    QFETCH(int, bodyRows);
    QFETCH(bool, bodyFitsTheFactor);
    Group g(factor, bodyRows);
    const int header = g.group->headerHeight();
    QVERIFY(!g.group->isExpanded());
    QCOMPARE(g.group->minimumHeight(), header);
    QCOMPARE(g.group->maximumHeight(), header);
    QVERIFY(g.group->body()->isHidden());

    g.group->toggle();
    QVERIFY(g.group->isExpanded());
    // Rounded to the nearest pixel: a 30-pixel header with factor 2.75 gives 82.5, which lround
    // makes 83.
    const int byFactor = int(std::lround(header * factor));
    const int needed = header + g.group->body()->sizeHint().height();
    // Ties the row's prediction to the real sizes, so a row cannot pass for the wrong reason if
    // the style changes the header height.
    QCOMPARE(needed <= byFactor, bodyFitsTheFactor);
    QCOMPARE(g.group->maximumHeight(), bodyFitsTheFactor ? byFactor : needed);
    // The height may only reach the maximum after events run; QTRY_COMPARE keeps processing events
    // and retrying until it does or times out.
    QTRY_COMPARE(g.group->height(), g.group->maximumHeight());
    QVERIFY(g.group->body()->isVisible());

    g.group->toggle();
    QVERIFY(!g.group->isExpanded());
    QTRY_COMPARE(g.group->height(), header);
}

void TestExpandableGroup::clickOnTheHeaderToggles()
{
    Group g(3.5, 2);
    QSignalSpy toggled(g.group, &ExpandableGroup::toggled);
    QCOMPARE(g.group->header()->toolTip(), u"Нажмите для раскрытия полного перечня"_qs);
    // A click on the caption, a child of the header, expands the group; a click at (2,2) on the
    // header itself collapses it.
    QTest::mouseClick(g.caption, Qt::LeftButton);
    QVERIFY(g.group->isExpanded());
    QTest::mouseClick(g.group->header(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!g.group->isExpanded());
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
}

void TestExpandableGroup::clickOnAnEditInTheHeaderEdits()
{
    Group g(3.5, 2);
    // A click on an enabled edit in the header goes to the edit and leaves the group collapsed;
    // typed keys reach the edit.
    QTest::mouseClick(g.total, Qt::LeftButton);
    QVERIFY(!g.group->isExpanded());
    QTest::keyClicks(g.total, u"12"_qs);
    QCOMPARE(g.total->text(), u"12"_qs);
    // A total kept by its groups alone: its disabled edit hands the click to the header.
    g.total->setEnabled(false);
    QTest::mouseClick(g.total, Qt::LeftButton);
    QVERIFY(!g.group->isExpanded());
}

QTEST_MAIN(TestExpandableGroup)
#include "tst_expandablegroup.moc"
