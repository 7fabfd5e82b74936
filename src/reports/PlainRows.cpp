/*
 * Turns the HTML strings of a table's body rows into rows of plain cells, or gives nullopt when
 * any row holds markup beyond what a plain cell can carry. parse() runs rowOf() on each row.
 * rowOf() splits a lone <tr> into consecutive <td> cells and marks class num as right-aligned.
 * cellOf() keeps only <br>, as a line separator, and one <b> pair around the whole text. It then
 * collapses whitespace and decodes entities in that order, so a no-break space or '<' that comes
 * from an entity is neither collapsed nor taken for a tag.
 */
#include "reports/PlainRows.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

bool isHtmlSpace(QChar c)
{
    // The HTML whitespace characters; a no-break space and the line separator are not among them,
    // so they survive collapsing.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The text of a cell as the rich-text engine keeps it: each run of
// whitespace as one space, none at the start of the cell.
QString collapsed(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool space = false;
    for (const QChar c : text) {
        if (isHtmlSpace(c)) {
            space = true;
            continue;
        }
        if (space && !result.isEmpty())
            result += u' ';
        space = false;
        result += c;
    }
    // A trailing run becomes one space rather than none: "  a  b  " gives "a b ".
    if (space && !result.isEmpty())
        result += u' ';
    return result;
}

// Entities decoded; nullopt for one the templates never write.
std::optional<QString> decoded(const QString &text)
{
    // An '&' outside a well-formed entity, as in "a & b", matches nothing below and stays as text.
    if (!text.contains(u'&'))
        return text;
    static const QRegularExpression entity(u"&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);"_s);
    QString result;
    qsizetype from = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += QStringView(text).mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString name = m.captured(1);
        if (name.startsWith(u'#')) {
            bool ok = false;
            const uint code = name.startsWith("#x"_L1, Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                              : name.mid(1).toUInt(&ok, 10);
            // Code 0, a code past the last Unicode code point, or digits that overflow the parse
            // make the whole cell not plain.
            if (!ok || code == 0 || code > 0x10FFFF)
                return std::nullopt;
            result += QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        } else if (name == "amp"_L1) {
            result += u'&';
        } else if (name == "lt"_L1) {
            result += u'<';
        } else if (name == "gt"_L1) {
            result += u'>';
        } else if (name == "quot"_L1) {
            result += u'"';
        } else if (name == "apos"_L1) {
            result += u'\'';
        } else if (name == "nbsp"_L1) {
            result += QChar::Nbsp;
        } else {
            // Only the six named entities above are known; any other name rejects the cell.
            return std::nullopt;
        }
    }
    result += QStringView(text).mid(from);
    return result;
}

// The content of one <td>...</td>; nullopt for a tag other than <br> and
// <b> around the whole text.
std::optional<PlainCell> cellOf(const QString &content, bool right)
{
    static const QRegularExpression tag(u"<\\s*(/?)\\s*([a-zA-Z]+)\\s*(/?)\\s*>"_s);
    QString text;
    qsizetype boldFrom = -1;
    qsizetype boldTo = -1;
    qsizetype from = 0;
    for (auto it = tag.globalMatch(content); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += QStringView(content).mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2).toLower();
        // <br> and <br/> become a line separator; </br> falls through to the rejection below.
        if (name == "br"_L1 && !closing) {
            text += QChar::LineSeparator;
        } else if (name == "b"_L1 && m.captured(3).isEmpty() && !closing && boldFrom < 0) {
            boldFrom = text.size();
        } else if (name == "b"_L1 && m.captured(3).isEmpty() && closing && boldFrom >= 0 && boldTo < 0) {
            boldTo = text.size();
        } else {
            return std::nullopt;
        }
    }
    text += QStringView(content).mid(from);
    // A '<' or '>' left in the text is a tag the pattern did not match, such as one with
    // attributes; an unclosed <b> is rejected here too.
    if (text.contains(u'<') || text.contains(u'>') || (boldFrom >= 0) != (boldTo >= 0))
        return std::nullopt;
    if (boldFrom >= 0 && (!text.left(boldFrom).trimmed().isEmpty() || !text.mid(boldTo).trimmed().isEmpty()))
        return std::nullopt; // part of the text bold: not a plain cell
    const std::optional<QString> value = decoded(collapsed(text));
    if (!value)
        return std::nullopt;
    return PlainCell{*value, boldFrom >= 0, right};
}

std::optional<PlainRow> rowOf(const QString &html)
{
    static const QRegularExpression row(u"^\\s*<tr>(.*)</tr>\\s*$"_s, QRegularExpression::CaseInsensitiveOption
                                                                           | QRegularExpression::DotMatchesEverythingOption);
    // \G anchors each cell where the last one ended, so only whitespace may lie between cells. The
    // class value is matched case-sensitively, so class="NUM" stops the scan and the leftover text
    // rejects the row.
    static const QRegularExpression cell(u"\\G\\s*<td(\\s+class\\s*=\\s*(?-i:(\"num\"|'num'|num)))?\\s*>(.*?)</td\\s*>"_s,
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch whole = row.match(html);
    if (!whole.hasMatch())
        return std::nullopt;
    const QString cells = whole.captured(1);
    PlainRow result;
    qsizetype from = 0;
    while (true) {
        const QRegularExpressionMatch m = cell.match(cells, from);
        if (!m.hasMatch())
            break;
        // A class attribute is captured only when its value is num, so its presence alone marks
        // the cell right-aligned.
        const std::optional<PlainCell> value = cellOf(m.captured(3), m.capturedLength(1) > 0);
        if (!value)
            return std::nullopt;
        result << *value;
        from = m.capturedEnd();
    }
    // A row with no cells, or with anything after the last cell, is not plain.
    if (result.isEmpty() || !cells.mid(from).trimmed().isEmpty())
        return std::nullopt;
    return result;
}

} // namespace

namespace PlainRows {

// One row that fails makes the whole result nullopt; an empty list of rows gives an empty list.
std::optional<QList<PlainRow>> parse(const QStringList &rows)
{
    QList<PlainRow> result;
    result.reserve(rows.size());
    for (const QString &html : rows) {
        std::optional<PlainRow> row = rowOf(html);
        if (!row)
            return std::nullopt;
        result << std::move(*row);
    }
    return result;
}

} // namespace PlainRows
