#pragma once

#include "reports/XlsxSheet.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The headings above a register's data, read from a text file in Templates/
// that a district's IT person can edit without rebuilding the program. The
// file is UTF-8, one instruction a line; blank lines and lines starting with
// "#" are skipped:
//
//     width A:C 12          columns A to C (or one column, "width D 30") 12 characters wide
//     height 1 45           row 1 45 points high
//     cell A1:A7 bold wrap border center | Text
//                           one cell (A1) or a merged block (A1:A7) with its
//                           text after " | "; "\n" in the text breaks the line
//
// The style words after the range are optional: bold, wrap, border, center.
class SheetHeadings
{
    Q_DECLARE_TR_FUNCTIONS(SheetHeadings)

public:
    // Throws std::runtime_error naming the file and, for a wrong line, the line.
    static SheetHeadings read(const QString &path);

    // Writes the rows in order, each merged block with its last row.
    void write(XlsxSheet &sheet) const;

private:
    struct Block
    {
        int firstRow, firstColumn, lastRow, lastColumn;
        QString text;
        XlsxSheet::Style style;
    };
    struct Width
    {
        int firstColumn, lastColumn;
        double width;
    };
    QList<Block> m_blocks;
    QList<Width> m_widths;
    QList<std::pair<int, double>> m_heights;
};
