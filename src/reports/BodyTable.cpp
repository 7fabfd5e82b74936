/*
 * Cuts a rendered HTML body around its first table that has a <thead>, using plain text search,
 * and rebuilds any run of that table's rows with the header repeated, so a long table can be split
 * across pages.
 */
#include "reports/BodyTable.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

std::optional<BodyTable> BodyTable::split(const QString &html)
{
    const qsizetype thead = html.indexOf("<thead"_L1, 0, Qt::CaseInsensitive);
    if (thead < 0)
        return std::nullopt;
    // The opening <table> is the last one before <thead>. The check below refuses the split if
    // another <table> lies between it and </thead>.
    const qsizetype open = html.lastIndexOf("<table"_L1, thead, Qt::CaseInsensitive);
    const qsizetype headEnd = html.indexOf("</thead>"_L1, thead, Qt::CaseInsensitive);
    if (open < 0 || headEnd < 0)
        return std::nullopt;
    // 8 is the length of "</thead>", so the rows start right after the header closes.
    const qsizetype rowsFrom = headEnd + 8;
    const qsizetype close = html.indexOf("</table>"_L1, rowsFrom, Qt::CaseInsensitive);
    if (close < 0)
        return std::nullopt;
    const QString rows = html.mid(rowsFrom, close - rowsFrom);
    static const QRegularExpression table(u"<table\\b"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sections(u"<(table|tbody|tfoot)\\b"_s, QRegularExpression::CaseInsensitiveOption);
    if (html.mid(open + 1, headEnd - open).contains(table) || rows.contains(sections))
        return std::nullopt;

    BodyTable result;
    result.before = html.left(open);
    result.after = html.mid(close);
    static const QRegularExpression row(u"<tr\\b"_s, QRegularExpression::CaseInsensitiveOption);
    QList<qsizetype> starts;
    for (auto it = row.globalMatch(rows); it.hasNext();)
        starts << it.next().capturedStart();
    // Anything between </thead> and the first <tr> stays with the header, so every part repeats
    // it. With no rows at all, the whole stretch goes there.
    result.head = html.mid(open, rowsFrom - open) + rows.left(starts.isEmpty() ? rows.size() : starts.first());
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : rows.size();
        result.rows << rows.mid(starts[i], end - starts[i]);
    }
    return result;
}

QString BodyTable::part(qsizetype from, qsizetype count) const
{
    // A part that reaches the last row closes with the original tail; any other part gets a bare
    // </table>. For example, with 10 rows, part(6, 4) ends with after and part(0, 6) ends with
    // </table>.
    const bool last = from + count >= rows.size();
    QString html = from == 0 ? before : QString();
    html += head;
    for (qsizetype i = from; i < from + count && i < rows.size(); ++i)
        html += rows[i];
    html += last ? after : u"</table>"_s;
    return html;
}
