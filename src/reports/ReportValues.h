#pragma once

#include <QString>
#include <QVariant>

// How a report shows one value of a data connection: NULL as nothing,
// whole numbers plain, decimals with the places their column's pattern asks
// for, dates as dd.MM.yyyy. A pattern is the layout's number format: the
// digits after the point are '0' (always shown) then '#' (shown when not
// zero), so "######0.00" gives two places and "0.###" up to three. Without a
// pattern a decimal shows its places with trailing zeros dropped.
QString formatReportValue(const QVariant &value, const QString &pattern = {});

// A running total of one column: whole numbers stay whole, decimals are
// added exactly. A column holding anything else is not numeric.
class ColumnTotal
{
public:
    // False when `value` is not a number (the column gets no total).
    bool add(const QVariant &value);
    QVariant value() const;

private:
    QVariant m_sum;
};

// `part` as a percentage of `whole`, exact to six places (rounded half away
// from zero); 0 when `whole` is empty or 0, an empty `part` counting as 0.
QVariant percentOf(const QVariant &part, const QVariant &whole);
