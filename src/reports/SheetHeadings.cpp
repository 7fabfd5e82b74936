/*
 * Parses the headings file line by line into column widths, row heights and cell blocks, then
 * replays them onto an XlsxSheet. cellAt, columnAt and rangeAt turn spreadsheet references into
 * 0-based positions, and read gives up on the first line it cannot use. write keeps the
 * constant-memory order: for each row its height, then its cells by column, then the merges that
 * end on it.
 */
#include "reports/SheetHeadings.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// "AB12" into row 11, column 27; nothing for a malformed reference.
std::optional<std::pair<int, int>> cellAt(const QString &reference)
{
    static const QRegularExpression pattern(u"^([A-Z]{1,3})([1-9][0-9]{0,6})$"_s);
    const QRegularExpressionMatch m = pattern.match(reference);
    if (!m.hasMatch())
        return std::nullopt;
    int column = 0;
    // The letters form a base-26 numeral whose digits run 1 to 26 with no zero, hence the +1 per
    // letter and the -1 at the end.
    for (const QChar c : m.captured(1))
        column = column * 26 + (c.unicode() - u'A' + 1);
    return std::pair{m.captured(2).toInt() - 1, column - 1};
}

std::optional<int> columnAt(const QString &name)
{
    // Appending row 1 reuses the cell parser for a bare column, so "AB" gives 27 and anything
    // other than one to three capital letters gives nothing.
    const auto cell = cellAt(name + u'1');
    return cell ? std::optional<int>(cell->second) : std::nullopt;
}

// "A:C" or "A" (columns) / "A1:B7" or "A1" (cells) into their first and last.
template <typename Parse>
auto rangeAt(const QString &text, Parse parse)
{
    const QStringList ends = text.split(u':');
    using End = decltype(parse(text));
    // More than one colon returns a pair of empty ends, which every caller rejects; with no colon
    // front and back are the same text, so "D" spans D to D.
    if (ends.size() > 2)
        return std::pair<End, End>{};
    const End first = parse(ends.front());
    const End last = parse(ends.back());
    return std::pair{first, last};
}

} // namespace

SheetHeadings SheetHeadings::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(tr("Не найден файл шаблона заголовков %1. Восстановите его в папке программы и "
                                    "повторите экспорт.")
                                     .arg(path)
                                     .toStdString());
    SheetHeadings headings;
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        // Trimmed, so indentation and line ends do not count; lineNumber still counts blank and
        // comment lines, so it matches the line in the file.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype bar = line.indexOf(u" | "_s);
        // Only the part before " | " is split into words, so the cell text may hold any spaces;
        // width and height lines must have no text part.
        const QStringList words = (bar < 0 ? line : line.left(bar)).split(u' ', Qt::SkipEmptyParts);
        bool ok = words.size() >= 2;
        if (ok && words[0] == u"width" && words.size() == 3 && bar < 0) {
            const auto [first, last] = rangeAt(words[1], columnAt);
            const double width = words[2].toDouble(&ok);
            ok = ok && first && last && *first <= *last && width >= 0;
            if (ok)
                headings.m_widths.append({*first, *last, width});
        } else if (ok && words[0] == u"height" && words.size() == 3 && bar < 0) {
            bool rowOk = false;
            // Rows in the file count from 1; "0" becomes -1 and is rejected.
            const int row = words[1].toInt(&rowOk) - 1;
            const double height = words[2].toDouble(&ok);
            ok = ok && rowOk && row >= 0 && height >= 0;
            if (ok)
                headings.m_heights.append({row, height});
        } else if (ok && words[0] == u"cell" && bar >= 0) {
            const auto [first, last] = rangeAt(words[1], cellAt);
            ok = first && last && first->first <= last->first && first->second <= last->second;
            Block block{};
            for (const QString &word : words.mid(2)) {
                if (word == u"bold")
                    block.style.bold = true;
                else if (word == u"wrap")
                    block.style.wrap = true;
                else if (word == u"border")
                    block.style.border = true;
                else if (word == u"center")
                    block.style.center = true;
                else
                    ok = false;
            }
            if (ok) {
                block.firstRow = first->first;
                block.firstColumn = first->second;
                block.lastRow = last->first;
                block.lastColumn = last->second;
                // bar + 3 skips the separator; the text comes from the trimmed line, so its
                // trailing spaces are gone, and a literal backslash-n becomes a line break.
                block.text = line.mid(bar + 3).replace(u"\\n"_s, u"\n"_s);
                headings.m_blocks.append(block);
            }
        } else {
            ok = false;
        }
        if (!ok)
            throw std::runtime_error(tr("Строка %1 файла шаблона заголовков %2 не понятна: «%3».")
                                         .arg(lineNumber)
                                         .arg(path, line)
                                         .toStdString());
    }
    return headings;
}

void SheetHeadings::write(XlsxSheet &sheet) const
{
    for (const Width &w : m_widths)
        sheet.setColumnWidth(w.firstColumn, w.lastColumn, w.width);
    int lastRow = -1;
    for (const Block &b : m_blocks)
        lastRow = std::max(lastRow, b.lastRow);
    for (const auto &[row, height] : m_heights)
        lastRow = std::max(lastRow, row);

    // Cell by cell in row order, as a constant-memory sheet needs them; a
    // merged block is recorded on its last row, while that row is still open.
    for (int row = 0; row <= lastRow; ++row) {
        // The height is set before the row's cells, while this row is the one being written.
        for (const auto &[heightRow, height] : m_heights)
            if (heightRow == row)
                sheet.setRowHeight(row, height);
        QList<std::pair<int, const Block *>> cells;
        for (const Block &b : m_blocks)
            if (b.firstRow <= row && row <= b.lastRow)
                for (int column = b.firstColumn; column <= b.lastColumn; ++column)
                    cells.append({column, &b});
        // Cells go out left to right; where blocks overlap in a column, the stable sort keeps them
        // in file order and each is written.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[column, b] : cells) {
            // Only a block's top-left cell carries the text; the rest get blanks in the block's
            // style, so its borders show across the whole range.
            if (row == b->firstRow && column == b->firstColumn)
                sheet.writeText(row, column, b->text, b->style);
            else
                sheet.writeBlank(row, column, b->style);
        }
        // A block spanning more than one cell is merged on its last row, after all its cells are
        // written; a single-cell block is never merged.
        for (const Block &b : m_blocks)
            if (b.lastRow == row && (b.firstRow != b.lastRow || b.firstColumn != b.lastColumn))
                sheet.merge(b.firstRow, b.firstColumn, b.lastRow, b.lastColumn, b.text, b.style);
    }
}
