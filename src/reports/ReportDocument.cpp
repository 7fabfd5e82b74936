#include "reports/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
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

// The body cut into pages of one printable area, below the header and above
// the footer.
struct Pages
{
    double width;
    double height;
    double headerHeight;
    double footerHeight;
    double bodyHeight;
    std::unique_ptr<QTextDocument> body;
    int count;
};

Pages layOut(const RenderedReport &report, const QRectF &page)
{
    Pages pages{page.width(), page.height(), 0, 0, 0, nullptr, 0};
    // Header and footer heights are those of the last page's texts: the
    // widest page number.
    pages.headerHeight = documentOf(report.headerFor(999, 999), pages.width)->size().height();
    pages.footerHeight = documentOf(report.footerFor(999, 999), pages.width)->size().height();
    pages.bodyHeight = qMax(50.0, pages.height - pages.headerHeight - pages.footerHeight - 2 * Gap);
    pages.body = documentOf(report.body, pages.width);
    pages.body->setPageSize(QSizeF(pages.width, pages.bodyHeight));
    pages.count = pages.body->pageCount();
    return pages;
}

// Page `index` (from 0) with the painter's origin at the printable area's corner.
void drawPage(QPainter &painter, const RenderedReport &report, const Pages &pages, int index)
{
    documentOf(report.headerFor(index + 1, pages.count), pages.width)->drawContents(&painter);

    painter.save();
    painter.translate(0, pages.headerHeight + Gap);
    const QRectF clip(0, index * pages.bodyHeight, pages.width, pages.bodyHeight);
    painter.translate(0, -clip.top());
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    pages.body->documentLayout()->draw(&painter, context);
    painter.restore();

    painter.save();
    painter.translate(0, pages.height - pages.footerHeight);
    documentOf(report.footerFor(index + 1, pages.count), pages.width)->drawContents(&painter);
    painter.restore();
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
    const Pages pages = layOut(m_report, printer.pageLayout().paintRectPixels(printer.resolution()));
    QPainter painter(&printer);
    for (int i = 0; i < pages.count; ++i) {
        if (i > 0)
            printer.newPage();
        drawPage(painter, m_report, pages, i);
    }
}

QImage ReportDocument::pageImage(int index) const
{
    QPrinter printer(QPrinter::ScreenResolution);
    setUp(printer);
    const QPageLayout layout = printer.pageLayout();
    const int resolution = printer.resolution();
    const QRect area = layout.paintRectPixels(resolution);
    const Pages pages = layOut(m_report, area);
    if (index < 0 || index >= pages.count)
        return {};
    QImage image(layout.fullRectPixels(resolution).size(), QImage::Format_RGB32);
    const int dotsPerMeter = qRound(resolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(area.topLeft());
    drawPage(painter, m_report, pages, index);
    return image;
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
