#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

// The first sheet of an .xlsx workbook as an independent reader
// (python3-openpyxl, through read_xlsx.py) sees it.
struct SheetCell
{
    QString type;    // "s" text, "n" number, "f" formula
    QVariant value;  // the text, the number, or the formula ("=SUM(AU8:AU17)")
    QVariant cached; // a formula's stored value; otherwise the value again
    bool border = false;
};

struct SheetContents
{
    QString error; // empty when the workbook was read
    QHash<QString, SheetCell> cells; // by "A8"; blank cells without a border are absent
    QStringList merged;              // "A2:A6", sorted
    int maxRow = 0;

    SheetCell cell(const QString &name) const { return cells.value(name); }
};

SheetContents readWorkbook(const QString &path);
