#include "reports/ReportDocument.h"

#include "reports/BodyTable.h"
#include "reports/GridPages.h"
#include "reports/ReportText.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentWriter>
#include <QTextTable>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double Gap = 8; // between header, body and footer, in pixels

ReportLayoutError writeFailure(const QString &path)
{
    return ReportLayoutError(QCoreApplication::translate("ReportDocument", "Не удалось записать файл %1. Выберите другую папку или другое имя файла.")
                                 .arg(QDir::toNativeSeparators(path)));
}

// One page of the body laid out by the rich-text engine: page `index` of a
// document laid out in pages of the body's height.
struct BodyPage
{
    std::shared_ptr<const QTextDocument> document;
    int index;
    double height; // of its visible part
};

class DocumentPages : public BodyPages
{
public:
    DocumentPages(QList<BodyPage> pages, double pageHeight) : m_pages(std::move(pages)), m_pageHeight(pageHeight) {}

    int count() const override { return int(m_pages.size()); }

    void draw(QPainter &painter, int index) const override
    {
        const BodyPage &page = m_pages[index];
        const QRectF clip(0, page.index * m_pageHeight, page.document->textWidth(), page.height);
        painter.save();
        painter.translate(0, -clip.top());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        page.document->documentLayout()->draw(&painter, context);
        painter.restore();
    }

private:
    QList<BodyPage> m_pages;
    double m_pageHeight;
};

// The body rows of a table that end on the document's first page, and where
// the page's visible part ends: at the page's foot, or just above the text
// of a row Qt began on the page and carried over to the next (that row goes
// to the next page whole).
struct FirstPage
{
    int rows = 0;
    double bottom = 0;
};

FirstPage firstPage(const QTextDocument &doc, const QTextTable &table, double pageHeight)
{
    const QAbstractTextDocumentLayout *layout = doc.documentLayout();
    FirstPage page{0, pageHeight};
    for (int row = table.format().headerRowCount(); row < table.rows(); ++row) {
        double top = pageHeight;
        bool ends = true;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            top = qMin(top, layout->blockBoundingRect(cell.firstCursorPosition().block()).top() - 1);
            if (cell.row() + cell.rowSpan() - 1 == row
                && layout->blockBoundingRect(cell.lastCursorPosition().block()).bottom() > pageHeight)
                ends = false;
        }
        if (!ends) {
            page.bottom = top;
            return page;
        }
        ++page.rows;
    }
    return page;
}

// Every page of `html` laid out as one document.
QList<BodyPage> wholePages(const QString &html, const QSizeF &page)
{
    std::shared_ptr<QTextDocument> doc = ReportText::document(html, page.width());
    doc->setPageSize(page);
    QList<BodyPage> pages;
    for (int i = 0; i < doc->pageCount(); ++i)
        pages.append({doc, i, page.height()});
    return pages;
}

// The body in pages by the engine. Qt lays out one long table in time that
// grows faster than its rows, so the rows of the body's header table are
// laid out a page at a time when its columns do not depend on their content:
// each page a document of the table's header and the rows that fit on its
// first page, the heading before the table on the first, the text after it
// with the last.
QList<BodyPage> enginePages(const QString &html, const std::optional<BodyTable> &table, const QSizeF &page)
{
    if (!table || table->rows.isEmpty())
        return wholePages(html, page);
    QList<BodyPage> pages;
    qsizetype from = 0;
    qsizetype take = 32;
    while (true) {
        take = qMin(take, table->rows.size() - from);
        std::shared_ptr<QTextDocument> doc = ReportText::document(table->part(from, take), page.width());
        doc->setPageSize(page);
        const QTextTable *rows = ReportText::headerTable(*doc);
        if (!rows || !ReportText::sizedByLayout(*rows))
            return wholePages(html, page);
        const FirstPage first = firstPage(*doc, *rows, page.height());
        const int fit = first.rows;
        if (fit == 0)
            return wholePages(html, page); // a heading or a row that fills a page alone
        const bool last = from + take == table->rows.size();
        if (fit == take && !last) {
            take *= 2;
            continue;
        }
        if (fit == take) { // the last rows, and the text after the table on as many pages as it takes
            for (int i = 0; i < doc->pageCount(); ++i)
                pages.append({doc, i, page.height()});
            return pages;
        }
        pages.append({doc, 0, first.bottom});
        from += fit;
        take = fit + fit / 4 + 2;
    }
}

// The body in pages: a table of plain rows drawn by our own code, anything
// else by the engine.
std::unique_ptr<BodyPages> bodyPages(const QString &html, const QSizeF &page)
{
    const std::optional<BodyTable> table = BodyTable::split(html);
    if (table) {
        if (std::unique_ptr<GridPages> grid = GridPages::make(*table, page))
            return grid;
    }
    return std::make_unique<DocumentPages>(enginePages(html, table, page), page.height());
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
    std::unique_ptr<BodyPages> body;
    int count;
};

Pages layOut(const RenderedReport &report, const QRectF &page)
{
    Pages pages{page.width(), page.height(), 0, 0, 0, {}, 0};
    // Header and footer heights are those of the last page's texts: the
    // widest page number.
    pages.headerHeight = ReportText::document(report.headerFor(999, 999), pages.width)->size().height();
    pages.footerHeight = ReportText::document(report.footerFor(999, 999), pages.width)->size().height();
    pages.bodyHeight = qMax(50.0, pages.height - pages.headerHeight - pages.footerHeight - 2 * Gap);
    pages.body = bodyPages(report.body, QSizeF(pages.width, pages.bodyHeight));
    pages.count = pages.body->count();
    return pages;
}

// Page `index` (from 0) with the painter's origin at the printable area's corner.
void drawPage(QPainter &painter, const RenderedReport &report, const Pages &pages, int index)
{
    ReportText::document(report.headerFor(index + 1, pages.count), pages.width)->drawContents(&painter);

    painter.save();
    painter.translate(0, pages.headerHeight + Gap);
    pages.body->draw(painter, index);
    painter.restore();

    painter.save();
    painter.translate(0, pages.height - pages.footerHeight);
    ReportText::document(report.footerFor(index + 1, pages.count), pages.width)->drawContents(&painter);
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
    const std::unique_ptr<QTextDocument> doc = ReportText::document(m_report.headerFor(1, 1) + m_report.body, 800);
    QTextDocumentWriter writer(path, "odf");
    if (!writer.write(doc.get()))
        throw writeFailure(path);
}
