#pragma once

#include "reports/BodyPages.h"
#include "reports/PlainRows.h"

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QTextOption>

#include <memory>

struct BodyTable;
class QTextDocument;
class QTextLayout;

// The body of a report whose header table holds rows of plain text cells
// (PlainRows), in pages: the rows are laid out and drawn here, a cell at a
// time, exactly as the rich-text engine would draw them, which takes it many
// times longer for thousands of rows. The engine still lays out the text
// before the table with the header rows, the header rows of the following
// pages and the text after the table: each from a document of that part and
// the table's header with two rows that make it size the columns as for all
// the rows, which also gives the columns, the font and the rules of the rows.
class GridPages : public BodyPages
{
public:
    // nullptr when the body is not such a table, or a row or the text around
    // the table does not fit on a page: the engine then lays out the body.
    static std::unique_ptr<GridPages> make(const BodyTable &table, const QSizeF &page);

    int count() const override;
    void draw(QPainter &painter, int index) const override;

    // A part of the body laid out by the engine with rows of the table.
    struct Frame
    {
        std::shared_ptr<QTextDocument> document;
        double rowTop = 0;    // the rule above its first row
        double rowBottom = 0; // the rule below its last row
    };

private:
    struct Page
    {
        qsizetype first = 0; // row
        qsizetype count = 0;
        bool tail = false;   // the text after the table follows the rows
    };

    GridPages() = default;
    // The height of each row, rule to rule.
    void measureRows();
    // Cuts the rows into pages; false when a row or the text after the
    // table does not fit on one.
    bool paginate(double pageHeight);
    // Lays out the cell's text in its column; its height.
    double layOut(QTextLayout &layout, const PlainCell &cell, qsizetype column) const;
    // The left edge of the rule before `column` (the last rule for the count of columns).
    double ruleX(qsizetype column) const;
    // The page's rows from the rule at `top`; where the rule below the last is.
    double drawRows(QPainter &painter, const Page &page, double top) const;
    // The frame's part from `from` to `to`, moved down by `shift`.
    void drawFrame(QPainter &painter, const Frame &frame, double from, double to, double shift) const;

    QList<PlainRow> m_rows;
    QList<double> m_rowHeights; // rule to rule
    QList<double> m_contentLeft;
    QList<double> m_contentWidth;
    double m_padding = 0;
    double m_border = 0;
    double m_width = 0;
    QFont m_font;
    QFont m_boldFont;
    QTextOption::WrapMode m_wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
    Frame m_first;  // the text before the table and its header
    Frame m_header; // the header alone
    Frame m_last;   // the text after the table
    bool m_hasTail = false;
    QList<Page> m_pages;
};
