#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One cell of a plain table row: its text as the page shows it (HTML
// whitespace collapsed, entities decoded, a <br> as a line separator).
struct PlainCell
{
    QString text;
    bool bold = false;
    bool right = false; // class="num"
};

using PlainRow = QList<PlainCell>;

// The rows of a table body when every one is plain text in cells, as the
// report templates write them: <tr> without attributes, <td> cells without
// attributes but class="num", in them text with the entities that Mustache
// writes, <br> for a new line and <b> around the whole text of a cell.
// nullopt when a row holds anything else (a style, a span, another tag):
// such a table is left to the rich-text engine.
namespace PlainRows {
std::optional<QList<PlainRow>> parse(const QStringList &rows);
}
