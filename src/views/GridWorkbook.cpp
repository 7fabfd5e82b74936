/*
 * Exports a table-view grid to an .xlsx file through a constant-memory XlsxSheet, writing the bold
 * title row first and each record's row after it in order, as that mode requires.
 */
#include "views/GridWorkbook.h"

#include "app/services/FileReplacement.h"
#include "db/Decimal.h"
#include "reports/XlsxSheet.h"
#include "views/TableViewModel.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

namespace {

// More digits than a spreadsheet keeps exactly.
bool tooLongForNumber(qlonglong value)
{
    // The limit is 15 digits, so 1,000,000,000,000,000 goes out as text.
    return value > 999'999'999'999'999LL || value < -999'999'999'999'999LL;
}

void writeSheet(const TableViewModel &model, const QString &path, const QString &shownPath)
{
    XlsxSheet sheet(path, true);
    const XlsxSheet::Style heading{.bold = true};
    for (int c = 0; c < model.columnCount(); ++c)
        sheet.writeText(0, c, model.columns()[c].title, heading);
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            const QVariant value = model.value(r, c);
            // Null cells get no write at all, so they stay empty in the sheet.
            if (!value.isValid() || value.isNull())
                continue;
            // Only LongLong among the integer types is written as a number; any other type goes
            // out as the grid's display text.
            if (value.typeId() == QMetaType::LongLong && !tooLongForNumber(value.toLongLong()))
                sheet.writeNumber(r + 1, c, double(value.toLongLong()));
            else if (value.typeId() == qMetaTypeId<Decimal>())
                sheet.writeNumber(r + 1, c, value.value<Decimal>().toDouble());
            else if (value.typeId() == QMetaType::Double)
                sheet.writeNumber(r + 1, c, value.toDouble());
            else
                sheet.writeText(r + 1, c, TableViewModel::displayText(value));
        }
    }
    if (const QString error = sheet.close(); !error.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("GridWorkbook", "Не удалось записать файл %1 (%2). Выберите другую папку или другое имя файла.")
                .arg(QDir::toNativeSeparators(shownPath), error)
                .toStdString());
}

} // namespace

void GridWorkbook::write(const TableViewModel &model, const QString &path)
{
    // The sheet is built at whatever path writeReplacing passes as `part`, while the error message
    // names the path the user chose.
    writeReplacing(path, [&](const QString &part) { writeSheet(model, part, path); });
}
