/*
 * Keeps exact decimals as a 64-bit unit count with a scale of 0 to 18 places. Values enter through
 * fromUnits, fromDouble (via the shortest decimal text of the double) or parse, and every result
 * passes through fromUnits, which checks the scale. Arithmetic and comparison first lift both
 * operands to the larger scale in 128-bit integers, so the intermediate products cannot overflow,
 * and narrow() stops the program if a result leaves 64 bits. Rescaling rounds half away from zero,
 * or half to even in withScaleHalfEven, and converters registered at startup let QVariant turn a
 * held Decimal into text or a double.
 */
#include "db/Decimal.h"

#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int MaxScale = 18;

// Pow10[n] is 10^n for each allowed scale; 10^18 is the largest power of ten a signed 64-bit
// integer holds, which bounds MaxScale.
constexpr qint64 Pow10[MaxScale + 1] = {
    1LL,
    10LL,
    100LL,
    1000LL,
    10000LL,
    100000LL,
    1000000LL,
    10000000LL,
    100000000LL,
    1000000000LL,
    10000000000LL,
    100000000000LL,
    1000000000000LL,
    10000000000000LL,
    100000000000000LL,
    1000000000000000LL,
    10000000000000000LL,
    100000000000000000LL,
    1000000000000000000LL,
};

void checkScale(int scale)
{
    // qFatal ends the program: a scale outside the range is a programming error, and the Pow10
    // lookups below rely on scales already checked.
    if (scale < 0 || scale > MaxScale)
        qFatal("Decimal: scale %d is outside 0..%d", scale, MaxScale);
}

// No form value comes near the limits, so leaving them is a programming error:
// stopping beats carrying a wrapped-around number into the register.
qint64 narrow(__int128 value)
{
    if (value > std::numeric_limits<qint64>::max() || value < std::numeric_limits<qint64>::min())
        qFatal("Decimal: value out of the 64-bit range");
    return static_cast<qint64>(value);
}

__int128 unitsAt(const Decimal &d, int scale)
{
    // Precondition: scale >= d.scale(), so the index stays within 0..18; each caller passes the
    // larger of two scales or one it has checked is not below m_scale. Example: 1.5 (15, scale 1)
    // at scale 3 gives 15 * 100 = 1500.
    return static_cast<__int128>(d.units()) * Pow10[scale - d.scale()];
}

// Divides by 10^places, rounding half away from zero.
__int128 dropPlaces(__int128 units, int places)
{
    if (places == 0)
        return units;
    const qint64 divisor = Pow10[places];
    __int128 quotient = units / divisor;
    const __int128 remainder = units % divisor;
    // Example: 12345 with one place dropped gives quotient 1234 and remainder 5; since 5 * 2 >= 10
    // it becomes 1235. For -12345 the division truncates to -1234 with remainder -5, and the
    // magnitude test moves it to -1235, away from zero.
    if ((remainder < 0 ? -remainder : remainder) * 2 >= divisor)
        quotient += units < 0 ? -1 : 1;
    return quotient;
}

// Digits of a plain number: sign, whole part and fraction, no exponent.
struct DecimalText
{
    bool negative = false;
    // whole and fraction hold ASCII digits only; sign and point are taken out before they are
    // filled.
    QByteArray whole;
    QByteArray fraction;
};

// Units of `text` at `scale` when its fraction has at most `scale` digits;
// nullopt when it is too long or the value leaves the 64-bit range.
std::optional<qint64> unitsOf(const DecimalText &text, int scale)
{
    // Too many fraction digits are refused rather than rounded: "1.234" at scale 2 gives nullopt.
    if (text.fraction.size() > scale)
        return std::nullopt;
    __int128 units = 0;
    for (char c : text.whole) {
        units = units * 10 + (c - '0');
        // Stopping once the whole part passes 2^64 keeps the 128-bit value from overflowing on the
        // whole parts of up to 309 digits that fixed notation gives for a large double; the exact
        // 64-bit test comes after the sign.
        if (units > (static_cast<__int128>(1) << 64))
            return std::nullopt;
    }
    // Pads the fraction with zeros to exactly `scale` digits: whole "12", fraction "5" and scale 4
    // give 125000.
    for (int i = 0; i < scale; ++i)
        units = units * 10 + (i < text.fraction.size() ? text.fraction.at(i) - '0' : 0);
    if (text.negative)
        units = -units;
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return static_cast<qint64>(units);
}

[[maybe_unused]] const bool conversionsRegistered = [] {
    QMetaType::registerConverter<Decimal, QString>(&Decimal::toString);
    QMetaType::registerConverter<Decimal, double>(&Decimal::toDouble);
    return true;
}();

} // namespace

Decimal Decimal::fromUnits(qint64 units, int scale)
{
    checkScale(scale);
    Decimal d;
    d.m_units = units;
    d.m_scale = scale;
    return d;
}

Decimal Decimal::fromDouble(double value, int scale)
{
    checkScale(scale);
    if (!std::isfinite(value))
        qFatal("Decimal: cannot hold a value that is not finite");
    // The shortest text that reads back as the same double is the decimal the
    // value stands for (0.285, not 0.28499999999999998), so rounding that text
    // gives what a person expects; multiplying by 10^scale would not.
    char buffer[400];
    // Fixed notation without a precision gives the shortest digits that read back as the same
    // double; 400 bytes cover the longest fixed form of any finite double, sign included.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    Q_ASSERT(result.ec == std::errc());
    const QByteArray text(buffer, result.ptr - buffer);

    DecimalText parts;
    int pos = 0;
    if (text.startsWith('-')) {
        parts.negative = true;
        pos = 1;
    }
    const int point = text.indexOf('.', pos);
    parts.whole = text.mid(pos, point < 0 ? -1 : point - pos);
    const QByteArray fraction = point < 0 ? QByteArray() : text.mid(point + 1);
    // Example at scale 2: "0.285" splits into whole "0" and fraction "285"; the kept fraction is
    // "28" and the dropped '5' sets roundUp, so the result is 29 units, 0.29. Looking at the first
    // dropped digit is enough for half away from zero.
    parts.fraction = fraction.left(scale);
    const bool roundUp = fraction.size() > scale && fraction.at(scale) >= '5';

    const std::optional<qint64> units = unitsOf(parts, scale);
    if (!units)
        qFatal("Decimal: %s does not fit with %d places", text.constData(), scale);
    __int128 rounded = *units;
    // The carry goes toward the sign, so -0.285 becomes -29 units; narrow() catches a carry that
    // leaves 64 bits.
    if (roundUp)
        rounded += parts.negative ? -1 : 1;
    return fromUnits(narrow(rounded), scale);
}

std::optional<Decimal> Decimal::parse(QStringView text, int scale)
{
    checkScale(scale);
    // Blanks are trimmed and one leading sign is taken; '.' and ',' both count as the point, which
    // may appear once.
    const QStringView s = text.trimmed();
    DecimalText parts;
    int pos = 0;
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
        parts.negative = s.front() == u'-';
        pos = 1;
    }
    bool seenPoint = false;
    for (; pos < s.size(); ++pos) {
        const QChar c = s.at(pos);
        if (c == u'.' || c == u',') {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
        } else if (c >= u'0' && c <= u'9') {
            (seenPoint ? parts.fraction : parts.whole).append(char(c.unicode()));
        } else {
            return std::nullopt;
        }
    }
    // A bare sign or point has no digits and is refused, while "+.5" and "5." are accepted.
    if (parts.whole.isEmpty() && parts.fraction.isEmpty())
        return std::nullopt;
    const std::optional<qint64> units = unitsOf(parts, scale);
    if (!units)
        return std::nullopt;
    return fromUnits(*units, scale);
}

Decimal Decimal::withScale(int scale) const
{
    checkScale(scale);
    // Adding places multiplies exactly and can only fail by leaving 64 bits; dropping places
    // rounds in dropPlaces.
    if (scale >= m_scale)
        return fromUnits(narrow(unitsAt(*this, scale)), scale);
    return fromUnits(narrow(dropPlaces(m_units, m_scale - scale)), scale);
}

std::optional<Decimal> Decimal::tryWithScale(int scale) const
{
    checkScale(scale);
    // The same computation as withScale, but leaving the 64-bit range gives nullopt instead of
    // stopping the program, so a value too large can be refused as input.
    const __int128 units = scale >= m_scale ? unitsAt(*this, scale) : dropPlaces(m_units, m_scale - scale);
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return fromUnits(static_cast<qint64>(units), scale);
}

QString Decimal::toString() const
{
    // Through unsigned magnitude so that the most negative value prints too.
    const quint64 magnitude = m_units < 0 ? 0 - static_cast<quint64>(m_units) : static_cast<quint64>(m_units);
    QString digits = QString::number(magnitude);
    if (m_scale > 0) {
        // Example: units 5 at scale 3 give "5", padded to "0005" so a digit stands before the
        // point, then "0.005".
        if (digits.size() <= m_scale)
            digits.prepend(QString(m_scale - digits.size() + 1, u'0'));
        digits.insert(digits.size() - m_scale, u'.');
    }
    if (m_units < 0)
        digits.prepend(u'-');
    return digits;
}

QString Decimal::toShortString() const
{
    QString s = toString();
    // Scale 0 returns early so the zeros of a whole number such as "100" are not chopped.
    if (m_scale == 0)
        return s;
    // "12.50" loses one zero; "12.00" loses both and then the bare point, leaving "12".
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

double Decimal::toDouble() const
{
    // One correctly rounded division: the nearest double to the decimal value
    // whenever the units fit the 53-bit mantissa.
    return static_cast<double>(m_units) / static_cast<double>(Pow10[m_scale]);
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    // Example: 1.5 + 0.25 aligns to scale 2 as 150 + 25 = 175, that is 1.75 with scale 2.
    const int scale = std::max(a.m_scale, b.m_scale);
    return Decimal::fromUnits(narrow(unitsAt(a, scale) + unitsAt(b, scale)), scale);
}

Decimal operator-(const Decimal &a, const Decimal &b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    return Decimal::fromUnits(narrow(unitsAt(a, scale) - unitsAt(b, scale)), scale);
}

Decimal operator-(const Decimal &a)
{
    return Decimal::fromUnits(narrow(-static_cast<__int128>(a.m_units)), a.m_scale);
}

bool operator==(const Decimal &a, const Decimal &b)
{
    // 128-bit alignment: comparing never overflows, whatever the scales.
    const int scale = std::max(a.m_scale, b.m_scale);
    // So 1.50 (150, scale 2) equals 1.5 (15, scale 1): both become 150.
    return unitsAt(a, scale) == unitsAt(b, scale);
}

bool operator<(const Decimal &a, const Decimal &b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    return unitsAt(a, scale) < unitsAt(b, scale);
}

Decimal Decimal::withScaleHalfEven(int scale) const
{
    // Adding places needs no rounding, so withScale does it.
    if (scale >= m_scale)
        return withScale(scale);
    qint64 divisor = 1;
    for (int i = scale; i < m_scale; ++i)
        divisor *= 10;
    const qint64 away = m_units < 0 ? -1 : 1;
    qint64 quotient = m_units / divisor;
    // Example: 12.345 (12345, scale 3) to two places: divisor 10, quotient 1234, twiceRest 10
    // equals the divisor and 1234 is even, so it stays 12.34; 12.355 gives the odd 1235 and moves
    // to 1236. For -12.355 the rest -5 is made positive by away, and the quotient moves to -1236.
    const qint64 twiceRest = 2 * (m_units % divisor) * away; // of the dropped places, made positive
    if (twiceRest > divisor || (twiceRest == divisor && quotient % 2 != 0))
        quotient += away;
    return fromUnits(quotient, scale);
}
