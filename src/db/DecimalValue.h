#pragma once

#include "db/Dataset.h"
#include "db/Decimal.h"

#include <QString>
#include <QVariant>

// A numeric field of the current row as an exact decimal, as the record
// rules compare and add it: an empty value counts as 0, a whole-number
// field gives its value with no places.
Decimal decimalValue(const Dataset &row, const QString &field);
// The same for a value already read (a row of a grid or a calculated field).
Decimal decimalValue(const QVariant &value);
