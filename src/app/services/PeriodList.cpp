/*
 * Derives each period's name, half and year from its index or name text alone, with no stored
 * table.
 */
#include "app/services/PeriodList.h"

#include <QCoreApplication>

namespace PeriodList {

QStringList names()
{
    QStringList list;
    for (int i = 0; i < Count; ++i)
        list << name(i);
    return list;
}

QString name(int index)
{
    if (index < 0 || index >= Count)
        return {};
    const QString month = index % 2 == 0 ? QCoreApplication::translate("PeriodList", "Январь")
                                         : QCoreApplication::translate("PeriodList", "Июль");
    // Example: index 5 is odd and 5 / 2 is 2, giving July 2014.
    return month + u' ' + QString::number(2012 + index / 2);
}

QString half(int index)
{
    // No range check here: any even index answers "1" and any other answers "2".
    return index % 2 == 0 ? QStringLiteral("1") : QStringLiteral("2");
}

QString yearOf(const QString &periodName)
{
    return periodName.right(4);
}

} // namespace PeriodList
