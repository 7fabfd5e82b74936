#include "db/DecimalValue.h"

Decimal decimalValue(const Dataset &row, const QString &field)
{
    const QVariant value = row.value(field);
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>();
    return Decimal::fromInt(value.toLongLong());
}
