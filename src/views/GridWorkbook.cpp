#include "views/GridWorkbook.h"

#include "db/Decimal.h"
#include "views/TableViewModel.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>
#include <stdexcept>

namespace {

std::runtime_error notWritten(const QString &path, const QString &reason)
{
    return std::runtime_error(
        QCoreApplication::translate("GridWorkbook", "Не удалось записать файл %1 (%2). Выберите другую папку или другое имя файла.")
            .arg(QDir::toNativeSeparators(path), reason)
            .toStdString());
}

// More digits than a spreadsheet keeps exactly.
bool tooLongForNumber(qlonglong value)
{
    return value > 999'999'999'999'999LL || value < -999'999'999'999'999LL;
}

} // namespace

void GridWorkbook::write(const TableViewModel &model, const QString &path)
{
    // Written beside the target under a temporary name, renamed at the end:
    // a failure never leaves half a workbook under the chosen name.
    QTemporaryFile part(QFileInfo(path).absolutePath() + QStringLiteral("/.ruvo-XXXXXX.xlsx"));
    if (!part.open())
        throw notWritten(path, part.errorString());
    const QByteArray partName = QFile::encodeName(part.fileName());
    part.close();

    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt(partName.constData(), &options);
    if (!book)
        throw notWritten(path, QStringLiteral("workbook"));
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_format *heading = workbook_add_format(book);
    format_set_bold(heading);

    for (int c = 0; c < model.columnCount(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), model.columns()[c].title.toUtf8().constData(), heading);
    for (int r = 0; r < model.rowCount(); ++r) {
        const auto row = lxw_row_t(r + 1);
        for (int c = 0; c < model.columnCount(); ++c) {
            const QVariant value = model.value(r, c);
            const auto col = lxw_col_t(c);
            if (!value.isValid() || value.isNull())
                continue;
            if (value.typeId() == QMetaType::LongLong && !tooLongForNumber(value.toLongLong()))
                worksheet_write_number(sheet, row, col, double(value.toLongLong()), nullptr);
            else if (value.typeId() == qMetaTypeId<Decimal>())
                worksheet_write_number(sheet, row, col, value.value<Decimal>().toDouble(), nullptr);
            else if (value.typeId() == QMetaType::Double)
                worksheet_write_number(sheet, row, col, value.toDouble(), nullptr);
            else
                worksheet_write_string(sheet, row, col, TableViewModel::displayText(value).toUtf8().constData(),
                                       nullptr);
        }
    }
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR) {
        QFile::remove(part.fileName());
        throw notWritten(path, QString::fromUtf8(lxw_strerror(error)));
    }
    if (std::rename(partName.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part.fileName());
        throw notWritten(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    part.setAutoRemove(false);
}
