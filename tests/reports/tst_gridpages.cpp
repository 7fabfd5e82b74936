/*
 * Checks a hand-written table renderer against Qt's rich-text engine. PlainRows::parse accepts a
 * list of rows only when every row is made of simple cells. BodyTable::split cuts report HTML into
 * the text around a table and its rows. GridPages::make either lays those rows out on pages of a
 * given size or returns null, which leaves the table to the engine. Pages are rendered into white
 * RGB32 images and compared pixel by pixel, so the renderer's output must match
 * ReportText::document exactly. Head and row build a four-column fixture whose last two columns
 * are numbers.
 */
#include "reports/BodyTable.h"
#include "reports/GridPages.h"
#include "reports/PlainRows.h"
#include "reports/ReportText.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

// Lets PlainRow be a column of parse_data.
Q_DECLARE_METATYPE(PlainRow)

namespace {

// Two header rows. The second gives each column a percentage width, which fixes the column widths
// regardless of content.
const QString Head = u"<table width=\"100%\" cellspacing=\"0\" style=\"font-size:8pt\"><thead>"
                     "<tr><th>Глава хозяйства</th><th>Вид постройки</th><th>Количество</th><th>Вместимость</th></tr>"
                     "<tr><th width=\"25%\">1</th><th width=\"45%\">2</th><th width=\"15%\">3</th><th width=\"15%\">4</th></tr>"
                     "</thead>\n"_s;

QString row(const QString &a, const QString &b, const QString &c, const QString &d)
{
    // The third and fourth cells carry class="num", which parse reads as right-aligned.
    return u"<tr><td>%1</td><td>%2</td><td class=\"num\">%3</td><td class=\"num\">%4</td></tr>\n"_s.arg(a, b, c, d);
}

// A page of `size` drawn by `draw`, on white.
template<typename Draw>
QImage picture(const QSize &size, Draw draw)
{
    // White RGB32 lets the ink checks compare against qRgb(255, 255, 255); both renderings use the
    // same hints, so antialiased edges match.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    draw(painter);
    return image;
}

// How many pixels differ.
int differences(const QImage &a, const QImage &b)
{
    // Callers pass two images of one size; b is read at every pixel of a.
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
    return count;
}

// The first and the last row of pixels of the image that are not all white; -1 for none.
int firstInkedRow(const QImage &image)
{
    // Scans from the top; the first pixel that is not pure white ends the search.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return y;
    return -1;
}

int lastInkedRow(const QImage &image)
{
    // Same scan from the bottom row upwards.
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return y;
    return -1;
}

} // namespace

class TestGridPages : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void looksAsTheEngineDrawsIt_data();
    void looksAsTheEngineDrawsIt();
    void textAfterTheTableOnAPageOfItsOwn();
    void leftToTheEngine_data();
    void leftToTheEngine();
};

void TestGridPages::parse_data()
{
    // Each row names one table row: whether parse accepts the whole list and, if it does, the
    // cells expected for that row as text, bold and right-aligned.
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<PlainRow>("cells");

    // A cell with class="num" gets right = true; other cells are left-aligned.
    QTest::newRow("text and numbers") << u"<tr><td>Село</td><td class=\"num\">12</td></tr>\n"_s << true
                                      << PlainRow{{u"Село"_s, false, false}, {u"12"_s, false, true}};
    // Tag names are matched regardless of case, and the class value may be quoted with single
    // quotes; empty cells give empty text.
    QTest::newRow("empty cell") << u"<TR><TD></TD><td class='num'></td></tr>"_s << true
                                << PlainRow{{QString(), false, false}, {QString(), false, true}};
    // A cell entirely in bold gets bold = true. " <b>1.5</b> " gives "1.5 ": the leading space is
    // dropped and the trailing one kept as a single space.
    QTest::newRow("bold total") << u"<tr><td><b>Итого</b></td><td class=\"num\"> <b>1.5</b> </td></tr>"_s << true
                                << PlainRow{{u"Итого"_s, true, false}, {u"1.5 "_s, true, true}};
    // The named entities shown, &nbsp; as QChar::Nbsp, and both decimal and hexadecimal numeric
    // references are decoded.
    QTest::newRow("entities") << u"<tr><td>&amp;&lt;&gt;&quot;&#39;&apos;&nbsp;&#1040;&#x41;</td></tr>"_s << true
                              << PlainRow{{u"&<>\"''"_s + QChar::Nbsp + u"АA"_s, false, false}};
    // Runs of whitespace collapse to one space, with leading whitespace dropped and one trailing
    // space kept.
    QTest::newRow("whitespace") << u"<tr>\n <td>\n  два   слова\t </td>\n</tr>\n"_s << true
                                << PlainRow{{u"два слова "_s, false, false}};
    // Both <br> and <br/> become QChar::LineSeparator inside the cell text.
    QTest::newRow("new line") << u"<tr><td>R1<br>R2<br/>R3</td></tr>"_s << true
                              << PlainRow{{u"R1"_s + QChar::LineSeparator + u"R2"_s + QChar::LineSeparator + u"R3"_s, false, false}};
    // From here on, each row is refused. Refused cases are bold covering only part of a cell, more
    // than one bold run, unclosed bold, any class other than lowercase "num", style, width or
    // colspan on a cell, header cells, attributes on the row, other tags or entities, text between
    // cells, rows without cells and unclosed rows.
    QTest::newRow("part bold") << u"<tr><td><b>Итого</b> по округу</td></tr>"_s << false << PlainRow();
    QTest::newRow("two bold runs") << u"<tr><td><b>a</b><b>b</b></td></tr>"_s << false << PlainRow();
    QTest::newRow("unclosed bold") << u"<tr><td><b>a</td></tr>"_s << false << PlainRow();
    QTest::newRow("another class") << u"<tr><td class=\"NUM\">1</td></tr>"_s << false << PlainRow();
    QTest::newRow("styled cell") << u"<tr><td style=\"color:red\">a</td></tr>"_s << false << PlainRow();
    QTest::newRow("cell width") << u"<tr><td width=\"10%\">a</td></tr>"_s << false << PlainRow();
    QTest::newRow("spanning cell") << u"<tr><td colspan=\"2\">a</td></tr>"_s << false << PlainRow();
    QTest::newRow("heading cell") << u"<tr><th>a</th></tr>"_s << false << PlainRow();
    QTest::newRow("row class") << u"<tr class=\"x\"><td>a</td></tr>"_s << false << PlainRow();
    QTest::newRow("other tag") << u"<tr><td><i>a</i></td></tr>"_s << false << PlainRow();
    QTest::newRow("other entity") << u"<tr><td>a&middot;b</td></tr>"_s << false << PlainRow();
    QTest::newRow("text between cells") << u"<tr><td>a</td>b<td>c</td></tr>"_s << false << PlainRow();
    QTest::newRow("no cells") << u"<tr></tr>"_s << false << PlainRow();
    QTest::newRow("unclosed row") << u"<tr><td>a</td>"_s << false << PlainRow();
}

void TestGridPages::parse()
{
    QFETCH(QString, html);
    QFETCH(bool, plain);
    QFETCH(PlainRow, cells);

    // The first row is always plain, so a refusal comes from the tested row; a single refused row
    // empties the whole optional.
    const std::optional<QList<PlainRow>> rows = PlainRows::parse({u"<tr><td>первая</td></tr>"_s, html});
    QCOMPARE(rows.has_value(), plain);
    if (!rows)
        return;
    // One parsed row per input row, the tested one second.
    QCOMPARE(rows->size(), 2);
    const PlainRow &row = rows->at(1);
    QCOMPARE(row.size(), cells.size());
    for (qsizetype i = 0; i < cells.size(); ++i) {
        QCOMPARE(row[i].text, cells[i].text);
        QCOMPARE(row[i].bold, cells[i].bold);
        QCOMPARE(row[i].right, cells[i].right);
    }
}

void TestGridPages::looksAsTheEngineDrawsIt_data()
{
    QTest::addColumn<QString>("head");

    // Percentage widths in the header fix the columns.
    QTest::newRow("columns fixed by the layout") << Head;
    // The widest text of the first column is in one row, its longest word in
    // another, and the bold total is the widest number.
    QTest::newRow("columns sized by their content")
        << u"<table width=\"100%\" cellspacing=\"0\" style=\"font-size:6pt\"><thead>"
           "<tr><th rowspan=\"2\" width=\"10%\">Глава</th><th colspan=\"3\">Площадь, га</th></tr>"
           "<tr><th>вид</th><th>всего</th><th>в аренде</th></tr></thead>\n"_s;
}

// The rows drawn by our own code are the rows the rich-text engine draws
// for the same table: rules, wrapped and bold text, numbers to the right,
// empty cells, the text before and after the table, the columns' widths.
void TestGridPages::looksAsTheEngineDrawsIt()
{
    // Each header is followed by the same rows, so the engine and the grid draw identical content.
    QFETCH(QString, head);

    // The rows cover entities, spaces inside a cell, empty cells, a line break, a word longer than
    // its column, a wrapping name and a bold total row, with paragraphs before and after the
    // table.
    const QString html = u"<p align=\"center\"><b>Сведения о постройках</b></p><p>Район: Кокжарский</p>"_s + head
                         + row(u"АБДРАХМАНОВ АЗАМАТ"_s, u"Зерносушилки"_s, u"3"_s, u"180"_s)
                         + row(u"ОЧЕНЬ ДЛИННОЕ ИМЯ ГЛАВЫ ХОЗЯЙСТВА, КОТОРОЕ НЕ ВМЕЩАЕТСЯ В ОДНУ СТРОКУ СТОЛБЦА"_s,
                               u"Склады &amp; навесы &lt;прочие&gt;"_s, u"12"_s, u"1.5"_s)
                         + row(QString(), u"  пробелы   внутри  "_s, QString(), u"7 "_s)
                         + row(u"Строка<br>вторая"_s, u"ОченьДлинноеСловоБезПробеловОченьДлинноеСловоБезПробелов"_s,
                               u"1"_s, u"123456.25"_s)
                         + u"<tr><td><b>Итого по округу</b></td><td></td><td class=\"num\"><b>1616</b></td>"
                           "<td class=\"num\"><b>123645.25</b></td></tr>\n"_s
                         + u"</table>\n<p>Аким сельского округа ____________ Иванов</p>"_s;
    // At 900 by 400 the whole report fits on one page, so page 0 is compared with the engine's
    // full drawing.
    const QSize size(900, 400);
    const QImage engine = picture(size, [&](QPainter &painter) {
        // The reference is the engine laying out the full HTML at the page width.
        ReportText::document(html, size.width())->drawContents(&painter);
    });
    const std::optional<BodyTable> table = BodyTable::split(html);
    QVERIFY(table);
    const std::unique_ptr<GridPages> grid = GridPages::make(*table, size);
    QVERIFY(grid);
    QCOMPARE(grid->count(), 1);
    const QImage ours = picture(size, [&](QPainter &painter) { grid->draw(painter, 0); });
    // Not a single pixel may differ.
    QCOMPARE(differences(engine, ours), 0);
}

// When the rows fill the last page, the text after the table goes on a page
// of its own; the rows' page keeps its closing rule.
void TestGridPages::textAfterTheTableOnAPageOfItsOwn()
{
    const std::optional<BodyTable> table = BodyTable::split(
        Head + row(u"А"_s, u"Б"_s, u"1"_s, u"2"_s) + u"</table><p>Аким сельского округа</p>"_s);
    QVERIFY(table);
    const std::unique_ptr<GridPages> whole = GridPages::make(*table, QSizeF(900, 1000));
    QVERIFY(whole);
    QCOMPARE(whole->count(), 1);
    // The highest page on which the row and the text do not fit together.
    int low = 20;
    int high = 1000;
    // The loop keeps high at a height giving one page and low at one that does not, and stops when
    // they are one pixel apart. Low is then the tallest height at which the text is pushed onto a
    // second page.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        const std::unique_ptr<GridPages> grid = GridPages::make(*table, QSizeF(900, middle));
        (grid && grid->count() == 1 ? high : low) = middle;
    }
    const std::unique_ptr<GridPages> grid = GridPages::make(*table, QSizeF(900, low));
    QVERIFY(grid);
    // At that height the row and the paragraph need two pages.
    QCOMPARE(grid->count(), 2);
    const QSize size(900, low);
    const QImage rows = picture(size, [&](QPainter &painter) { grid->draw(painter, 0); });
    const QImage after = picture(size, [&](QPainter &painter) { grid->draw(painter, 1); });
    // The paragraph drawn alone by the engine is the reference for the second page.
    const QImage akim = picture(size, [&](QPainter &painter) {
        ReportText::document(u"<p>Аким сельского округа</p>"_s, size.width())->drawContents(&painter);
    });
    // The text alone (below its margin), no rule of the table.
    const int top = firstInkedRow(after);
    QVERIFY(top >= 0);
    // Both images are cropped from their own first inked row, so a difference in the top margin
    // does not count; the paragraph itself must match exactly.
    QCOMPARE(differences(after.copy(0, top, size.width(), size.height() - top),
                         akim.copy(0, firstInkedRow(akim), size.width(), size.height() - top)),
             0);
    // The page of the row ends with its bottom rule, across the table.
    const int bottom = lastInkedRow(rows);
    QVERIFY(bottom > 0);
    // Samples every 50 pixels across the bottom inked row; each must be inked, so the closing rule
    // spans the table.
    for (int x = 2; x < size.width() - 2; x += 50)
        QVERIFY2(rows.pixel(x, bottom) != qRgb(255, 255, 255), qPrintable(QString::number(x)));
    // A page lower than the header and one row: nothing to lay out by rows.
    QVERIFY(!GridPages::make(*table, QSizeF(900, 20)));
}

void TestGridPages::leftToTheEngine_data()
{
    QTest::addColumn<QString>("html");

    // Refused cases are a cell with a style, rows of unequal length, rows with fewer cells than
    // the header's columns, and a row of 60 lines that cannot fit on a 400-pixel page.
    QTest::newRow("a styled row") << Head + u"<tr><td style=\"font-size:20pt\">А</td><td></td><td></td><td></td></tr></table>"_s;
    QTest::newRow("rows of different lengths") << Head + row(u"А"_s, u"Б"_s, u"1"_s, u"2"_s) + u"<tr><td>А</td></tr></table>"_s;
    QTest::newRow("fewer cells than columns") << Head + u"<tr><td>А</td><td>Б</td></tr></table>"_s;
    QTest::newRow("a row taller than the page")
        << Head + row(QStringList(60, u"строка"_s).join(u"<br>"_s), u"Б"_s, u"1"_s, u"2"_s) + u"</table>"_s;
}

// Tables our code would not draw as the engine does are left to it.
void TestGridPages::leftToTheEngine()
{
    QFETCH(QString, html);
    const std::optional<BodyTable> table = BodyTable::split(html);
    QVERIFY(table);
    // Split still succeeds, but make returns null, so the engine draws these tables.
    QVERIFY(!GridPages::make(*table, QSizeF(900, 400)));
}

QTEST_MAIN(TestGridPages)
#include "tst_gridpages.moc"
