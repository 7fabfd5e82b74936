#include "reports/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocumentWriter>

using namespace Qt::StringLiterals;

namespace {

constexpr double Gap = 8; // between header, body and footer, in pixels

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

std::unique_ptr<QTextDocument> documentOf(const QString &html, double width)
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

ReportLayoutError writeFailure(const QString &path)
{
    return ReportLayoutError(QCoreApplication::translate("ReportDocument", "Не удалось записать файл %1. Выберите другую папку или другое имя файла.")
                                 .arg(QDir::toNativeSeparators(path)));
}

} // namespace

ReportDocument::ReportDocument(RenderedReport report) : m_report(std::move(report)) {}

void ReportDocument::setUp(QPrinter &printer) const
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(m_report.definition.orientation);
    printer.setPageMargins(m_report.definition.marginsMm, QPageLayout::Millimeter);
    printer.setDocName(m_report.definition.title);
}

void ReportDocument::print(QPrinter &printer) const
{
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double width = page.width();
    // Header and footer heights are those of the last page's texts: the
    // widest page number.
    const double headerHeight = documentOf(m_report.headerFor(999, 999), width)->size().height();
    const double footerHeight = documentOf(m_report.footerFor(999, 999), width)->size().height();
    const double bodyHeight = qMax(50.0, page.height() - headerHeight - footerHeight - 2 * Gap);

    const std::unique_ptr<QTextDocument> body = documentOf(m_report.body, width);
    body->setPageSize(QSizeF(width, bodyHeight));
    const int pages = body->pageCount();

    QPainter painter(&printer);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer.newPage();
        documentOf(m_report.headerFor(i + 1, pages), width)->drawContents(&painter);

        painter.save();
        painter.translate(0, headerHeight + Gap);
        const QRectF clip(0, i * bodyHeight, width, bodyHeight);
        painter.translate(0, -clip.top());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        body->documentLayout()->draw(&painter, context);
        painter.restore();

        painter.save();
        painter.translate(0, page.height() - footerHeight);
        documentOf(m_report.footerFor(i + 1, pages), width)->drawContents(&painter);
        painter.restore();
    }
}

void ReportDocument::writePdf(const QString &path) const
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUp(printer);
    print(printer);
    if (printer.printerState() == QPrinter::Error || !QFileInfo(path).isFile())
        throw writeFailure(path);
}

void ReportDocument::writeOdf(const QString &path) const
{
    // The editable copy holds the body: a word processor numbers its own pages.
    const std::unique_ptr<QTextDocument> doc = documentOf(m_report.headerFor(1, 1) + m_report.body, 800);
    QTextDocumentWriter writer(path, "odf");
    if (!writer.write(doc.get()))
        throw writeFailure(path);
}
