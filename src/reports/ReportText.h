#pragma once

#include <QString>

#include <memory>

class QTextDocument;
class QTextTable;

// The rich-text documents every part of a printed report is laid out in:
// the report's base style (ruled table cells, numbers to the right), a 9 pt
// default font and no document margin.
namespace ReportText {

std::unique_ptr<QTextDocument> document(const QString &html, double width);

// The first table of the document with header rows (<thead>), if any.
const QTextTable *headerTable(const QTextDocument &doc);

// Whether the table's column widths come from the layout alone: then a page
// of its rows gets the same columns as the whole table would. Columns sized
// by their content would differ from page to page.
bool sizedByLayout(const QTextTable &table);

} // namespace ReportText
