#pragma once

#include "books/SectionRegistry.h"
#include "db/Decimal.h"

#include <QString>
#include <QStringList>

class Dataset;

// The group totals of the land section (ZEM) and what sets them off. Every
// area comes in two columns: column 1 the whole area, column 2 the part of it
// outside the okrug, named with the suffix "_2" (KFH_SHU's is KFH_SHU2).
// Totals and fields are named by their column 1 names.
namespace LandTotals {

enum class Column { Whole = 1, Outside = 2 };

// The name of `field` in `column`.
QString name(const QString &field, Column column);
// Splits a column's field name into its column 1 name and its column.
QString baseName(const QString &field, Column *column);

// The sum the total stands for in `column`, empty values counting as 0:
// the group totals sum their components; KFH_SHU and VSEGO follow the
// book's land formulas.
Decimal computed(const Dataset &row, const QString &total, Column column, Book book);

// The totals a change of `field` recomputes at once, in the same column.
QStringList totalsSetOffBy(const QString &field, Book book);

// Sets `total` in `column` to computed(); the field change it makes sets off
// the total above it.
void recompute(Dataset &row, const QString &total, Column column, Book book);

// Sum of the fields in `column`.
Decimal sum(const Dataset &row, const QStringList &fields, Column column);

} // namespace LandTotals
