#pragma once

#include "reports/ReportRenderer.h"

#include <QTextDocument>

#include <memory>

class QImage;
class QPainter;
class QPrinter;

// A rendered report laid out for a printer: the body cut into pages (tables
// repeat their <thead> rows on every page, a row is never cut), with the
// page header above and the footer ("Страница N из M") below each.
class ReportDocument
{
public:
    explicit ReportDocument(RenderedReport report);

    // Page size A4, the report's orientation and margins, screen resolution
    // so that the pixel sizes of the template mean the same on paper.
    void setUp(QPrinter &printer) const;
    // Paints every page onto a printer set up by setUp().
    void print(QPrinter &printer) const;
    // Page `index` (from 0) as the preview shows it at 100 %: the whole sheet
    // with its margins, on white; a null image past the last page.
    QImage pageImage(int index) const;
    // Throws ReportLayoutError when the file cannot be written.
    void writePdf(const QString &path) const;
    void writeOdf(const QString &path) const;

    const RenderedReport &report() const { return m_report; }

private:
    RenderedReport m_report;
};
