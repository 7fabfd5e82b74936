/*
 * Converts a value given by code or typed by the user into the type of a field, and turns stored
 * values back into display text. convert() chooses by the field: exact decimals, whole numbers,
 * text, dates, timestamps and doubles each have a helper, NULL or invalid input gives NULL, and
 * each converting helper turns blank text into NULL too. Unreadable input throws DatasetError
 * ("'x' is not a valid ..."), while a readable value too large for its column throws
 * FieldValueError with a key and a "does not fit" message. displayText() writes decimals with all
 * their places, dates as dd.MM.yyyy and doubles with a point whatever the locale.
 */
#include "db/FieldValues.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace FieldValues {

namespace {

DatasetError notValid(const QVariant &value, const char *what)
{
    return DatasetError(QStringLiteral("'%1' is not a valid %2").arg(value.toString(), QLatin1String(what))
                            .toStdString());
}

// Bool is left out here; each helper takes it separately as 0 or 1.
bool isIntegral(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloating(const QVariant &v)
{
    return v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float;
}

// Text without a digit is an empty entry of a masked date edit ("  .  .    ").
bool hasDigit(const QString &s)
{
    for (QChar c : s) {
        if (c.isDigit())
            return true;
    }
    return false;
}

// Counts are typed into SMALLINT and INTEGER columns, and a typed count has
// at most nine characters.
constexpr int CountCharacters = 9;

// Only Int columns count as counts for the nine-character limit; LongLong columns are not limited
// by length.
bool isCount(const FieldInfo &f)
{
    return f.type.id() == QMetaType::Int;
}

FieldValueError doesNotFit(const char *key, const QVariant &value, const FieldInfo &f)
{
    return FieldValueError(key, QStringLiteral("'%1' does not fit field %2").arg(value.toString(), f.name));
}

// The range of a whole number stored in `bytes` (SMALLINT, INTEGER, BIGINT).
bool fitsStorage(qlonglong n, int bytes)
{
    // A width of 8, or any other, sets no limit beyond the 64 bits the number already has.
    switch (bytes) {
    case 2:
        return n >= std::numeric_limits<qint16>::min() && n <= std::numeric_limits<qint16>::max();
    case 4:
        return n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max();
    default:
        return true;
    }
}

int storageBytes(const FieldInfo &f)
{
    // Without a width from the column, Int is taken as 4 bytes and anything else as 8.
    if (f.bytes > 0)
        return f.bytes;
    return f.type.id() == QMetaType::Int ? 4 : 8;
}

QVariant toDecimal(const QVariant &value, const FieldInfo &f)
{
    std::optional<Decimal> d;
    if (value.metaType() == QMetaType::fromType<Decimal>()) {
        // A Decimal is rescaled to the column's places, half away from zero; tryWithScale gives
        // nullopt instead of stopping when the result leaves 64 bits.
        d = value.value<Decimal>().tryWithScale(f.scale);
    } else if (value.metaType().id() == QMetaType::Bool) {
        d = Decimal::fromInt(value.toBool() ? 1 : 0).withScale(f.scale);
    } else if (isIntegral(value)) {
        d = Decimal::fromInt(value.toLongLong()).tryWithScale(f.scale);
    } else if (isFloating(value)) {
        const double x = value.toDouble();
        if (!std::isfinite(x))
            throw notValid(value, "floating point value");
        // 9.2e18 lies just under the 64-bit limit of about 9.22e18 units, so fromDouble(), which
        // stops the program on overflow, is called only when the result fits; larger values leave
        // d empty and end as "does not fit".
        if (std::fabs(x) * std::pow(10.0, f.scale) < 9.2e18)
            d = Decimal::fromDouble(x, f.scale);
    } else {
        const QString text = value.toString();
        if (text.trimmed().isEmpty())
            return {};
        // parse() refuses more places than the column has, so "1.234" for two places is not valid
        // rather than rounded.
        d = Decimal::parse(text, f.scale);
        if (!d)
            throw notValid(value, "floating point value");
    }
    // The units, not the value, are checked against the storage width: with two places in 2 bytes,
    // 400.00 is 40000 units and does not fit.
    if (!d || !fitsStorage(d->units(), storageBytes(f)))
        throw doesNotFit("a19", value, f);
    return QVariant::fromValue(*d);
}

bool isWholeNumberText(const QString &text)
{
    static const QRegularExpression whole(u"^[+-]?[0-9]+$"_s);
    return whole.match(text).hasMatch();
}

QVariant toInteger(const QVariant &value, const FieldInfo &f)
{
    qlonglong n = 0;
    bool ok = true;   // a whole number
    bool fits = true; // within 64 bits
    QString shown;    // the number as given, to count its characters
    if (value.metaType() == QMetaType::fromType<Decimal>()) {
        const Decimal d = value.value<Decimal>();
        // A Decimal is whole only if rounding it to no places leaves it unchanged: 12.00 passes,
        // while 12.5 rounds to 13, differs and is refused.
        const Decimal whole = d.withScale(0);
        ok = whole == d;
        n = whole.units();
    } else if (value.metaType().id() == QMetaType::Bool) {
        n = value.toBool() ? 1 : 0;
    } else if (isIntegral(value)) {
        // toLongLong fails only for an unsigned value above the signed 64-bit range, a number too
        // large rather than an invalid one.
        n = value.toLongLong(&ok);
        fits = ok;
        ok = true;
    } else if (isFloating(value)) {
        const double x = value.toDouble();
        // 3.0 is whole; 3.5, infinity and NaN are not. Values beyond 9.2e18 are never cast, since
        // that cast would be undefined.
        ok = std::isfinite(x) && std::trunc(x) == x;
        fits = std::fabs(x) < 9.2e18;
        n = ok && fits ? static_cast<qlonglong>(x) : 0;
    } else {
        shown = value.toString().trimmed();
        if (shown.isEmpty())
            return {};
        // The length check comes before parsing, so a long count does not fit even when it is a
        // valid number.
        if (isCount(f) && shown.size() > CountCharacters)
            throw doesNotFit("a52", value, f);
        n = shown.toLongLong(&ok);
        // "99999999999999999999" fails toLongLong but is all digits, so it is too large rather
        // than invalid; "12a" stays invalid.
        if (!ok && isWholeNumberText(shown)) { // digits beyond 64 bits
            ok = true;
            fits = false;
        }
    }
    if (!ok)
        throw notValid(value, "integer value");
    if (!fits || !fitsStorage(n, storageBytes(f))) {
        if (shown.isEmpty())
            shown = fits ? QString::number(n) : value.toString();
        // The first key goes to a count whose text is longer than nine characters, the second to
        // every other value that does not fit; without typed text the number's own text is
        // measured.
        throw doesNotFit(isCount(f) && shown.size() > CountCharacters ? "a52" : "a19", value, f);
    }
    return f.type.id() == QMetaType::LongLong ? QVariant(n) : QVariant(int(n));
}

// Characters as the database counts them: a pair of UTF-16 surrogates is one.
qsizetype characterCount(const QString &text)
{
    qsizetype n = 0;
    for (QChar c : text) {
        // Counting everything but low surrogates makes a character outside the Basic Multilingual
        // Plane count once.
        if (!c.isLowSurrogate())
            ++n;
    }
    return n;
}

QVariant toText(const QVariant &value, const FieldInfo &f)
{
    // A date sent to a text column is stored as dd.MM.yyyy.
    const QString text = value.metaType().id() == QMetaType::QDate ? value.toDate().toString(u"dd.MM.yyyy"_s)
                                                                  : value.toString();
    if (text.isEmpty()) // an empty text is NULL, as the database and the checks treat it
        return {};
    if (f.length > 0 && characterCount(text) > f.length)
        throw doesNotFit("a19", value, f);
    return text;
}

QVariant toDate(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().isValid() ? value : QVariant();
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().isValid() ? QVariant(value.toDateTime().date()) : QVariant();
    const QString text = value.toString().trimmed();
    if (!hasDigit(text))
        return {};
    // The padded form is tried first, then single-digit day and month, then ISO; text none of them
    // reads is refused.
    for (const QString &format : {u"dd.MM.yyyy"_s, u"d.M.yyyy"_s}) {
        const QDate d = QDate::fromString(text, format);
        if (d.isValid())
            return d;
    }
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return iso;
    throw notValid(value, "date");
}

QVariant toDateTime(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().isValid() ? value : QVariant();
    // A date becomes a timestamp at the start of that day.
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().isValid() ? QVariant(value.toDate().startOfDay()) : QVariant();
    const QString text = value.toString().trimmed();
    if (!hasDigit(text))
        return {};
    // Formats go from most to least precise, so typed seconds are kept.
    for (const QString &format : {u"dd.MM.yyyy HH:mm:ss"_s, u"dd.MM.yyyy HH:mm"_s, u"dd.MM.yyyy"_s}) {
        const QDateTime d = QDateTime::fromString(text, format);
        if (d.isValid())
            return d;
    }
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return iso;
    throw notValid(value, "date and time");
}

} // namespace

bool isDecimal(const FieldInfo &field)
{
    // Decimal is a registered custom type, so convert() tests it before switching on the built-in
    // type ids.
    return field.type == QMetaType::fromType<Decimal>();
}

// A value given by code or typed by the user, in the field's own type.
QVariant convert(const QVariant &value, const FieldInfo &f)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (isDecimal(f))
        return toDecimal(value, f);
    switch (f.type.id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return toInteger(value, f);
    case QMetaType::QString:
        return toText(value, f);
    case QMetaType::QDate:
        return toDate(value);
    case QMetaType::QDateTime:
        return toDateTime(value);
    case QMetaType::Double: {
        if (value.metaType() == QMetaType::fromType<Decimal>())
            return value.value<Decimal>().toDouble();
        if (isIntegral(value) || isFloating(value))
            return value.toDouble();
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return {};
        bool ok = false;
        const double x = QString(text).replace(u',', u'.').toDouble(&ok);
        if (!ok)
            throw notValid(value, "floating point value");
        return x;
    }
    default:
        // Other field types take the value unchanged.
        return value;
    }
}

QString displayText(const QVariant &value)
{
    if (!value.isValid())
        return {};
    // A Decimal prints with all the places of its scale: "12.50", not "12.5".
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().toString();
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(u"dd.MM.yyyy"_s);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(u"dd.MM.yyyy HH:mm:ss"_s);
    case QMetaType::QTime:
        return value.toTime().toString(u"HH:mm:ss"_s);
    case QMetaType::Double:
        // The C locale with shortest digits gives 0.1 as "0.1", with a point whatever the user's
        // locale.
        return QLocale::c().toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

} // namespace FieldValues
