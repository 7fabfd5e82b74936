/*
 * Reads an .xlsx file into a SheetContents by running read_xlsx.py under /usr/bin/python3 and
 * parsing the JSON it prints: a "cells" object keyed by cell name, a "merged" array of ranges and
 * a "max_row" number. A nonzero exit fills only the error field, with the script's stderr.
 */
#include "support/WorkbookReader.h"

#include "support/TestProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

SheetContents readWorkbook(const QString &path)
{
    SheetContents sheet;
    // Debian's interpreter, which has python3-openpyxl (another python3 may come first on PATH).
    const ProcessResult read =
        runProcess(QStringLiteral("/usr/bin/python3"), {QStringLiteral(RUVO_TEST_SUPPORT_DIR "/read_xlsx.py"), path});
    if (read.exitCode != 0) {
        sheet.error = QStringLiteral("read_xlsx.py failed: ") + QString::fromUtf8(read.err);
        return sheet;
    }
    // Output that is not a JSON object gives an empty root, so the sheet comes back with no cells,
    // no merged ranges, maxRow 0 and an empty error.
    const QJsonObject root = QJsonDocument::fromJson(read.out).object();
    const QJsonObject cells = root.value(QStringLiteral("cells")).toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QJsonObject c = it.value().toObject();
        sheet.cells.insert(it.key(), SheetCell{c.value(QStringLiteral("type")).toString(),
                                               c.value(QStringLiteral("value")).toVariant(),
                                               c.value(QStringLiteral("cached")).toVariant(),
                                               c.value(QStringLiteral("border")).toBool()});
    }
    for (const QJsonValue &range : root.value(QStringLiteral("merged")).toArray())
        sheet.merged << range.toString();
    sheet.maxRow = root.value(QStringLiteral("max_row")).toInt();
    return sheet;
}
