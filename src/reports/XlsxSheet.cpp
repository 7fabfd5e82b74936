/*
 * Wraps one libxlsxwriter workbook holding a single worksheet and turns library error codes into
 * text kept in m_error. Every write first checks m_error and is skipped once a failure is
 * recorded, so only the first failure survives until close() reports it. Styles become workbook
 * formats on first use and are reused after that.
 */
#include "reports/XlsxSheet.h"

#include <QFile>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

XlsxSheet::XlsxSheet(const QString &path, bool constantMemory)
{
    lxw_workbook_options options{};
    // Constant memory makes the library flush each row once a later row starts, which fixes the
    // row order callers must follow.
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    const QByteArray name = QFile::encodeName(path);
    m_workbook = workbook_new_opt(name.constData(), &options);
    if (!m_workbook) {
        m_error = u"the workbook could not be started"_s;
        return;
    }
    // A null name takes the library's default sheet name; after a failed start every later write
    // is skipped because m_error is already set.
    m_sheet = workbook_add_worksheet(m_workbook, nullptr);
    if (!m_sheet)
        m_error = u"the worksheet could not be added"_s;
}

XlsxSheet::~XlsxSheet()
{
    if (m_workbook)
        lxw_workbook_free(m_workbook); // abandoned: nothing is written
}

void XlsxSheet::check(int error, const char *what)
{
    // Only the first failure is kept; later codes and successes leave m_error alone.
    if (error != LXW_NO_ERROR && m_error.isEmpty())
        m_error = QString::fromLatin1(what) + u": "_s + QString::fromUtf8(lxw_strerror(lxw_error(error)));
}

lxw_format *XlsxSheet::format(const Style &style)
{
    // The default style needs no format, so the cell is written unformatted.
    if (style == Style{})
        return nullptr;
    // Each distinct style gets one format, created on first use and owned by the workbook; the
    // search is linear over the few styles in use.
    for (const StyledFormat &known : m_formats)
        if (known.style == style)
            return known.format;
    lxw_format *f = workbook_add_format(m_workbook);
    if (style.border)
        format_set_border(f, LXW_BORDER_THIN);
    if (style.bold)
        format_set_bold(f);
    if (style.wrap)
        format_set_text_wrap(f);
    if (style.center) {
        // Two calls because horizontal and vertical alignment are separate settings.
        format_set_align(f, LXW_ALIGN_CENTER);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    }
    m_formats.push_back({style, f});
    return f;
}

void XlsxSheet::writeText(int row, int column, const QString &text, const Style &style)
{
    if (!m_error.isEmpty())
        return;
    const QByteArray utf8 = text.toUtf8();
    check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(), format(style)),
          "text cell");
}

void XlsxSheet::writeNumber(int row, int column, double value, const Style &style)
{
    if (m_error.isEmpty())
        check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value, format(style)), "number cell");
}

void XlsxSheet::writeBlank(int row, int column, const Style &style)
{
    if (m_error.isEmpty())
        check(worksheet_write_blank(m_sheet, lxw_row_t(row), lxw_col_t(column), format(style)), "blank cell");
}

void XlsxSheet::writeFormula(int row, int column, const QString &formula, double value, const Style &style)
{
    if (!m_error.isEmpty())
        return;
    const QByteArray utf8 = formula.toUtf8();
    check(worksheet_write_formula_num(m_sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(), format(style),
                                      value),
          "formula cell");
}

void XlsxSheet::merge(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString &text,
                      const Style &style)
{
    if (!m_error.isEmpty())
        return;
    const QByteArray utf8 = text.toUtf8();
    check(worksheet_merge_range(m_sheet, lxw_row_t(firstRow), lxw_col_t(firstColumn), lxw_row_t(lastRow),
                                lxw_col_t(lastColumn), utf8.constData(), format(style)),
          "merged cells");
}

void XlsxSheet::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    if (m_error.isEmpty())
        check(worksheet_set_column(m_sheet, lxw_col_t(firstColumn), lxw_col_t(lastColumn), width, nullptr),
              "column width");
}

void XlsxSheet::setRowHeight(int row, double height)
{
    if (m_error.isEmpty())
        check(worksheet_set_row(m_sheet, lxw_row_t(row), height, nullptr), "row height");
}

QString XlsxSheet::close()
{
    if (!m_workbook)
        return m_error;
    const lxw_error closed = workbook_close(m_workbook);
    // workbook_close also frees the workbook, so the pointer is cleared; the destructor then frees
    // nothing and a second close returns the same m_error.
    m_workbook = nullptr;
    if (m_error.isEmpty() && closed != LXW_NO_ERROR)
        m_error = u"the workbook could not be written: "_s + QString::fromUtf8(lxw_strerror(closed));
    return m_error;
}

QString XlsxSheet::columnName(int column)
{
    QString name;
    // Bijective base 26: column 27 gives n = 28, so 'B' from (28 - 1) % 26 = 1, then n = 27 / 26 =
    // 1 gives 'A', making "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

QString XlsxSheet::cellName(int row, int column)
{
    return columnName(column) + QString::number(row + 1);
}
