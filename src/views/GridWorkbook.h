#pragma once

#include <QString>

class TableViewModel;

// A table-view grid as a workbook: one heading row of the column titles,
// then one row per record in the grid's order. Numbers stay numbers, except
// identifiers longer than 15 digits, which a spreadsheet would round and so
// are written as text; dates read dd.MM.yyyy.
namespace GridWorkbook {
// Throws std::runtime_error when the file cannot be written; nothing is
// left under `path` then, and an older file of that name stays as it was.
void write(const TableViewModel &model, const QString &path);
}
