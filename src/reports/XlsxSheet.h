#pragma once

#include <QString>

#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// How a cell looks.
struct XlsxStyle
{
    bool border = false; // a thin continuous line on every side
    bool bold = false;
    bool wrap = false;
    bool center = false; // centred across and down
    friend bool operator==(const XlsxStyle &, const XlsxStyle &) = default;
};

// One worksheet in a new .xlsx workbook, written through libxlsxwriter.
// Rows and columns count from 0. A failed call is remembered, the later ones
// do nothing, and close() gives the first failure's text.
//
// In constant-memory mode every row is written out as soon as a later row is
// begun: write rows in order, and merge a range when its last row is being
// written, after its cells are (the merge is then recorded; its cells in
// rows already written out stay as they were written).
class XlsxSheet
{
public:
    using Style = XlsxStyle;

    XlsxSheet(const QString &path, bool constantMemory);
    ~XlsxSheet(); // without close(), nothing is written
    XlsxSheet(const XlsxSheet &) = delete;
    XlsxSheet &operator=(const XlsxSheet &) = delete;

    void writeText(int row, int column, const QString &text, const Style &style = {});
    void writeNumber(int row, int column, double value, const Style &style = {});
    void writeBlank(int row, int column, const Style &style);
    // The formula (e.g. "=SUM(A8:A17)") with its computed value, which readers
    // that do not recalculate show.
    void writeFormula(int row, int column, const QString &formula, double value, const Style &style = {});
    void merge(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString &text, const Style &style);
    void setColumnWidth(int firstColumn, int lastColumn, double width);
    void setRowHeight(int row, double height);

    // Writes the file; the first failure's text, empty when all went well.
    QString close();

    // "A", "Z", "AA", ... for a column counted from 0.
    static QString columnName(int column);
    // "A8" for row 7, column 0.
    static QString cellName(int row, int column);

private:
    lxw_format *format(const Style &style);
    void check(int error, const char *what);

    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    QString m_error;
    struct StyledFormat
    {
        Style style;
        lxw_format *format;
    };
    std::vector<StyledFormat> m_formats;
};
