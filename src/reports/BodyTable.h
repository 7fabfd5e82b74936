#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The rendered body of a report around its first table with header rows
// (<thead>), cut so that a page can be made of the header and any run of
// the table's rows: the text before the table, the table's opening tag with
// its header, each row (<tr>...</tr>), and the closing tag with the text
// after it.
struct BodyTable
{
    QString before;
    QString head;
    QStringList rows;
    QString after; // from "</table>" to the end

    // nullopt when the body has no such table, or its rows hold a table or
    // a <tbody>/<tfoot> of their own (the body is then laid out whole).
    static std::optional<BodyTable> split(const QString &html);

    // The table with its header and `count` rows from `from`; the text
    // before the table when `from` is 0, the text after it with the last row.
    QString part(qsizetype from, qsizetype count) const;
};
