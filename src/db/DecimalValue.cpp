/*
 * Turns a field value into a Decimal: a held Decimal is returned as it is, any other value is read
 * as a whole number with no places.
 */
#include "db/DecimalValue.h"

Decimal decimalValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>();
    return Decimal::fromInt(value.toLongLong());
}

Decimal decimalValue(const Dataset &row, const QString &field)
{
    return decimalValue(row.value(field));
}
