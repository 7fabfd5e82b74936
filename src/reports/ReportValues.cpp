/*
 * Formats, totals and divides report values through asDecimal, so that decimals keep exact places:
 * Decimal values pass unchanged, the integer types become whole Decimals, doubles are rounded to
 * the places asked, and anything else is not a number.
 */
#include "reports/ReportValues.h"

#include "db/Decimal.h"

#include <QDate>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

bool isWhole(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

std::optional<Decimal> asDecimal(const QVariant &value, int places)
{
    if (value.typeId() == qMetaTypeId<Decimal>())
        return value.value<Decimal>();
    if (isWhole(value))
        return Decimal::fromInt(value.toLongLong());
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return Decimal::fromDouble(value.toDouble(), places);
    return std::nullopt;
}

// Scales to the pattern's full count of places, then drops trailing zeros down to the required
// ones: with "0.0#" a text "3.50" becomes "3.5" but "3.00" stops at "3.0"; with "0.##" "3.00"
// loses both zeros and then the bare point, giving "3".
QString withPattern(const Decimal &number, const QString &pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView fraction = point < 0 ? QStringView() : QStringView(pattern).mid(point + 1);
    const int required = int(fraction.count(u'0'));
    const int places = required + int(fraction.count(u'#'));
    QString text = number.withScale(places).toString();
    if (places > required) {
        const qsizetype keepUpTo = text.indexOf(u'.') + required; // last index to keep at least
        while (text.size() - 1 > keepUpTo && text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

} // namespace

QString formatReportValue(const QVariant &value, const QString &pattern)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(u"dd.MM.yyyy"_s);
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(u"dd.MM.yyyy"_s);
    // A double carries no scale of its own: six places are more than any column holds.
    if (const std::optional<Decimal> number = asDecimal(value, 6)) {
        if (!pattern.isEmpty())
            return withPattern(*number, pattern);
        // Integers print through QVariant so they never gain a fraction; other numbers use
        // Decimal's short form.
        return isWhole(value) ? value.toString() : number->toShortString();
    }
    return value.toString();
}

bool ColumnTotal::add(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    // The sum stays a qlonglong while every value so far was an integer; the first decimal
    // switches it to Decimal, and later integers are converted too.
    if (isWhole(value) && (!m_sum.isValid() || isWhole(m_sum))) {
        m_sum = m_sum.toLongLong() + value.toLongLong();
        return true;
    }
    const std::optional<Decimal> number = asDecimal(value, 6);
    if (!number)
        return false;
    // m_sum here is always an integer or a Decimal, so asDecimal cannot come back empty.
    const Decimal sum = m_sum.isValid() ? *asDecimal(m_sum, 6) + *number : *number;
    m_sum = QVariant::fromValue(sum);
    return true;
}

QVariant ColumnTotal::value() const
{
    return m_sum.isValid() ? m_sum : QVariant(qlonglong(0));
}

QVariant percentOf(const QVariant &part, const QVariant &whole)
{
    constexpr int Places = 6;
    const std::optional<Decimal> w = asDecimal(whole, Places);
    const std::optional<Decimal> p = part.isNull() ? Decimal() : asDecimal(part, Places);
    if (!w || !p || w->units() == 0)
        return QVariant::fromValue(Decimal::fromUnits(0, Places));
    // Both on one scale, the ratio of their units is the ratio of the values.
    const int scale = std::max(w->scale(), p->scale());
    // Multiplying by 100 and by 10^6 gives the percentage in millionths: units 1 and 3 give
    // 100,000,000 / 3 = 33,333,333, remainder 1, that is 33.333333.
    const __int128 numerator = __int128(p->withScale(scale).units()) * 100 * 1'000'000;
    const __int128 denominator = w->withScale(scale).units();
    __int128 quotient = numerator / denominator;
    const __int128 remainder = numerator % denominator;
    const auto magnitude = [](__int128 v) { return v < 0 ? -v : v; };
    // Division truncates toward zero, so a remainder at least half the divisor moves the quotient
    // one step further from zero: 2 of 3 gives 66,666,666 remainder 2, rounded to 66,666,667.
    if (2 * magnitude(remainder) >= magnitude(denominator))
        quotient += (numerator < 0) == (denominator < 0) ? 1 : -1;
    return QVariant::fromValue(Decimal::fromUnits(qint64(quotient), Places));
}
