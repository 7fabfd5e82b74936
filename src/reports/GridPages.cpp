#include "reports/GridPages.h"

#include "reports/BodyTable.h"
#include "reports/ReportText.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

using namespace Qt::StringLiterals;

namespace {

// Where the rich-text engine puts the rules of collapsed cell borders, across
// and along the rows alike: the rule before a cell (above it, left of it)
// starts a border and a half before the cell's padding; the rule after it
// half a border short of the end of its padding.
double ruleBefore(double contentStart, double padding, double border)
{
    return contentStart - padding - 1.5 * border;
}

double ruleAfter(double contentEnd, double padding, double border)
{
    return contentEnd + padding - 0.5 * border;
}

// The columns and rules of the table's body rows, as the engine laid out a
// frame's rows.
struct Columns
{
    QList<double> contentLeft;
    QList<double> contentWidth;
    double padding = 0;
    double border = 0;
};

// How the body cells set their text: the table's font (not bold) and the
// document's wrapping.
struct CellStyle
{
    QFont font;
    QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
};

// The frame's table when it has `rows` body rows of `cells` single cells.
const QTextTable *frameTable(const QTextDocument &doc, int rows, qsizetype cells)
{
    const QTextTable *table = ReportText::headerTable(doc);
    const int header = table ? table->format().headerRowCount() : 0;
    if (!table || table->columns() != cells || table->rows() != header + rows)
        return nullptr;
    for (int row = header; row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column || cell.columnSpan() != 1 || cell.rowSpan() != 1)
                return nullptr;
        }
    return table;
}

// `html` laid out by the engine: a part of the body with `rows` rows of the
// table. `columns`, when given, receives the geometry of the rows' cells.
std::optional<GridPages::Frame> frameOf(const QString &html, double width, int rows, qsizetype cells,
                                        Columns *columns)
{
    std::shared_ptr<QTextDocument> doc = ReportText::document(html, width);
    const QTextTable *table = frameTable(*doc, rows, cells);
    if (!table)
        return std::nullopt;
    const QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const int firstRow = table->rows() - rows;
    const int lastRow = table->rows() - 1;
    const QTextTableCellFormat format = table->cellAt(firstRow, 0).format().toTableCellFormat();
    const double padding = format.topPadding();
    const double border = format.topBorder();
    double top = 1e9;
    double bottom = 0;
    for (int column = 0; column < table->columns(); ++column) {
        const QRectF first = layout->blockBoundingRect(table->cellAt(firstRow, column).firstCursorPosition().block());
        top = qMin(top, first.top());
        bottom = qMax(bottom, layout->blockBoundingRect(table->cellAt(lastRow, column).lastCursorPosition().block()).bottom());
        if (columns) {
            columns->contentLeft << first.left();
            columns->contentWidth << first.width();
        }
    }
    if (columns) {
        columns->padding = padding;
        columns->border = border;
    }
    return GridPages::Frame{doc, ruleBefore(top, padding, border), ruleAfter(bottom, padding, border)};
}

// The style of the body cells, from a document of the table with its header
// and one row.
std::optional<CellStyle> cellStyle(const QString &html, double width, qsizetype cells)
{
    const std::unique_ptr<QTextDocument> doc = ReportText::document(html, width);
    const QTextTable *table = frameTable(*doc, 1, cells);
    if (!table)
        return std::nullopt;
    const QTextBlock block = table->cellAt(table->rows() - 1, 0).firstCursorPosition().block();
    return CellStyle{block.charFormat().font().resolve(doc->defaultFont()), doc->defaultTextOption().wrapMode()};
}

// Lays out `text` in lines of `width` as a table cell; the height of its lines.
double layOutText(QTextLayout &layout, const QFont &font, QTextOption::WrapMode wrap, bool right, double width)
{
    QTextOption option(right ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(wrap);
    layout.setFont(font);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// The cell as a template writes it.
QString cellHtml(const PlainCell &cell)
{
    QString text = cell.text.toHtmlEscaped();
    text.replace(QChar::LineSeparator, u"<br>"_s).replace(QChar::Nbsp, u"&nbsp;"_s);
    if (cell.bold)
        text = u"<b>"_s + text + u"</b>"_s;
    return (cell.right ? u"<td class=\"num\">"_s : u"<td>"_s) + text + u"</td>"_s;
}

// The width the engine lays a table cell out in to learn its widest line.
constexpr double UnboundedWidth = double(INT_MAX / 256);

// Whether the text after the table shows anything.
bool hasText(const QString &after)
{
    return !after.mid(int(qstrlen("</table>"))).trimmed().isEmpty();
}

// The engine sizes a column that the layout does not fix by the widest text
// of its cells and by their longest word. Two rows holding, for each column,
// the cell of the widest text and the cell of the longest word make it size
// the columns as for all the rows.
QString widthRows(const QList<PlainRow> &rows, const CellStyle &style, const QFont &bold)
{
    const qsizetype cells = rows.first().size();
    QList<const PlainCell *> widest(cells, nullptr);
    QList<const PlainCell *> longestWord(cells, nullptr);
    for (qsizetype column = 0; column < cells; ++column) {
        double most = -1;
        double mostWord = -1;
        QSet<QString> seen[2];
        for (const PlainRow &row : rows) {
            const PlainCell &cell = row[column];
            if (seen[cell.bold].contains(cell.text))
                continue;
            seen[cell.bold].insert(cell.text);
            QTextLayout layout(cell.text);
            layOutText(layout, cell.bold ? bold : style.font, style.wrap, cell.right, UnboundedWidth);
            if (layout.maximumWidth() > most) {
                most = layout.maximumWidth();
                widest[column] = &cell;
            }
            if (layout.minimumWidth() > mostWord) {
                mostWord = layout.minimumWidth();
                longestWord[column] = &cell;
            }
        }
    }
    QString html = u"<tr>"_s;
    for (const PlainCell *cell : widest)
        html += cellHtml(*cell);
    html += u"</tr><tr>"_s;
    for (const PlainCell *cell : longestWord)
        html += cellHtml(*cell);
    return html + u"</tr>"_s;
}

} // namespace

std::unique_ptr<GridPages> GridPages::make(const BodyTable &table, const QSizeF &page)
{
    std::optional<QList<PlainRow>> rows = PlainRows::parse(table.rows);
    if (!rows || rows->isEmpty())
        return nullptr;
    const qsizetype cells = rows->first().size();
    for (const PlainRow &row : std::as_const(*rows))
        if (row.size() != cells)
            return nullptr;
    const QString end = u"</table>"_s;
    const std::optional<CellStyle> style = cellStyle(table.head + table.rows.first() + end, page.width(), cells);
    if (!style)
        return nullptr;

    std::unique_ptr<GridPages> grid(new GridPages);
    grid->m_width = page.width();
    grid->m_font = style->font;
    grid->m_boldFont = style->font;
    grid->m_boldFont.setWeight(QFont::Bold);
    grid->m_wrap = style->wrap;
    const QString sizing = widthRows(*rows, *style, grid->m_boldFont);
    Columns columns;
    std::optional<Frame> first = frameOf(table.before + table.head + sizing + end, page.width(), 2, cells, &columns);
    std::optional<Frame> header = frameOf(table.head + sizing + end, page.width(), 2, cells, nullptr);
    std::optional<Frame> last = frameOf(table.head + sizing + table.rows.last() + table.after, page.width(), 3, cells, nullptr);
    if (!first || !header || !last)
        return nullptr;
    grid->m_first = std::move(*first);
    grid->m_header = std::move(*header);
    grid->m_last = std::move(*last);
    grid->m_hasTail = hasText(table.after);
    grid->m_contentLeft = columns.contentLeft;
    grid->m_contentWidth = columns.contentWidth;
    grid->m_padding = columns.padding;
    grid->m_border = columns.border;
    grid->m_rows = std::move(*rows);
    grid->measureRows();
    if (!grid->paginate(page.height()))
        return nullptr;
    return grid;
}

void GridPages::measureRows()
{
    // Rows of a report repeat their texts (a farm's head on each of its rows,
    // a handful of kinds): each text is laid out once per column and weight.
    const qsizetype cells = m_contentLeft.size();
    QList<QHash<QString, double>> heights(cells * 2);
    m_rowHeights.reserve(m_rows.size());
    for (const PlainRow &row : std::as_const(m_rows)) {
        double content = 0;
        for (qsizetype column = 0; column < cells; ++column) {
            const PlainCell &cell = row[column];
            QHash<QString, double> &known = heights[column * 2 + (cell.bold ? 1 : 0)];
            auto it = known.constFind(cell.text);
            if (it == known.cend()) {
                QTextLayout layout(cell.text);
                it = known.insert(cell.text, layOut(layout, cell, column));
            }
            content = qMax(content, *it);
        }
        m_rowHeights << content + 2 * m_padding + m_border;
    }
}

bool GridPages::paginate(double pageHeight)
{
    Page current;
    double y = m_first.rowTop;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const double height = m_rowHeights[i];
        if (y + height + m_border > pageHeight) {
            if (current.count == 0)
                return false; // a row taller than a page
            m_pages << current;
            current = Page{i, 0, false};
            y = m_header.rowTop;
            if (y + height + m_border > pageHeight)
                return false;
        }
        ++current.count;
        y += height;
    }
    const double tail = m_hasTail ? m_last.document->size().height() - m_last.rowBottom : m_border;
    if (y + tail <= pageHeight) {
        current.tail = true;
        m_pages << current;
        return true;
    }
    m_pages << current;
    if (tail - m_border > pageHeight)
        return false;
    m_pages << Page{m_rows.size(), 0, true};
    return true;
}

int GridPages::count() const
{
    return int(m_pages.size());
}

double GridPages::layOut(QTextLayout &layout, const PlainCell &cell, qsizetype column) const
{
    return layOutText(layout, cell.bold ? m_boldFont : m_font, m_wrap, cell.right, m_contentWidth[column]);
}

double GridPages::ruleX(qsizetype column) const
{
    const qsizetype last = m_contentLeft.size() - 1;
    return column <= last ? ruleBefore(m_contentLeft[column], m_padding, m_border)
                          : ruleAfter(m_contentLeft[last] + m_contentWidth[last], m_padding, m_border);
}

double GridPages::drawRows(QPainter &painter, const Page &page, double top) const
{
    const qsizetype columns = m_contentLeft.size();
    const double left = ruleX(0);
    const double width = ruleX(columns) + m_border - left;
    const double textOffset = m_padding + 1.5 * m_border; // from the rule above, as ruleBefore() places it
    painter.save();
    painter.setPen(Qt::black);
    double y = top;
    for (qsizetype i = page.first; i < page.first + page.count; ++i) {
        const double height = m_rowHeights[i];
        painter.fillRect(QRectF(left, y, width, m_border), Qt::black);
        for (qsizetype column = 0; column <= columns; ++column)
            painter.fillRect(QRectF(ruleX(column), y, m_border, height + m_border), Qt::black);
        for (qsizetype column = 0; column < columns; ++column) {
            const PlainCell &cell = m_rows[i][column];
            if (cell.text.isEmpty())
                continue;
            QTextLayout layout(cell.text);
            layOut(layout, cell, column);
            layout.draw(&painter, QPointF(m_contentLeft[column], y + textOffset));
        }
        y += height;
    }
    painter.fillRect(QRectF(left, y, width, m_border), Qt::black);
    painter.restore();
    return y;
}

void GridPages::drawFrame(QPainter &painter, const Frame &frame, double from, double to, double shift) const
{
    painter.save();
    painter.translate(0, shift);
    const QRectF clip(0, from, m_width, to - from);
    painter.setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    frame.document->documentLayout()->draw(&painter, context);
    painter.restore();
}

void GridPages::draw(QPainter &painter, int index) const
{
    const Page &page = m_pages[index];
    const double end = m_last.document->size().height();
    if (page.count == 0) { // the text after the table, alone
        drawFrame(painter, m_last, m_last.rowBottom + m_border, end, -(m_last.rowBottom + m_border));
        return;
    }
    const Frame &top = page.first == 0 ? m_first : m_header;
    drawFrame(painter, top, 0, top.rowTop, 0);
    const double bottom = drawRows(painter, page, top.rowTop);
    if (page.tail && m_hasTail)
        drawFrame(painter, m_last, m_last.rowBottom + m_border, end, bottom - m_last.rowBottom);
}
