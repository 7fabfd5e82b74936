#include "reports/ReportText.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const char *const BaseStyle = "table { border-collapse: collapse; } "
                              "td, th { border: 1px solid black; padding: 2px; } "
                              "td.num, th.num { text-align: right; }";

// Qt's rich text drops the style sheet's cell border from a cell that has a
// style attribute of its own (a heading set in a smaller font): such a cell
// gets the border in front of its own declarations, which may still remove it.
QString withCellBorders(const QString &html)
{
    static const QRegularExpression styledCell(u"(<t[dh]\\b[^>]*\\sstyle\\s*=\\s*\")"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    QString result = html;
    return result.replace(styledCell, u"\\1border: 1px solid black; padding: 2px; "_s);
}

} // namespace

namespace ReportText {

std::unique_ptr<QTextDocument> document(const QString &html, double width)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultStyleSheet(QString::fromLatin1(BaseStyle));
    QFont font = doc->defaultFont();
    font.setPointSizeF(9);
    doc->setDefaultFont(font);
    doc->setDocumentMargin(0);
    doc->setHtml(withCellBorders(html));
    doc->setTextWidth(width);
    return doc;
}

const QTextTable *headerTable(const QTextDocument &doc)
{
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<const QTextTable *>(frame);
        if (table && table->format().headerRowCount() > 0)
            return table;
    }
    return nullptr;
}

bool sizedByLayout(const QTextTable &table)
{
    const QTextTableFormat format = table.format();
    const QList<QTextLength> columns = format.columnWidthConstraints();
    return format.width().type() != QTextLength::VariableLength && columns.size() == table.columns()
           && std::none_of(columns.cbegin(), columns.cend(),
                           [](const QTextLength &c) { return c.type() == QTextLength::VariableLength; });
}

} // namespace ReportText
