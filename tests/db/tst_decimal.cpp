/*
 * Exercises Decimal, a fixed-point number stored as a 64-bit count of units together with a scale,
 * where the value is units × 10^-scale. The tests cover parsing text, converting from doubles,
 * rescaling with two rounding rules, exact arithmetic, comparison across scales, formatting
 * without an exponent, and use inside QVariant. The QTest::toString specialisation makes a failed
 * comparison print both the value and the scale.
 */
#include "db/Decimal.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace QTest {
// QTest calls this to build failure messages and releases the result with delete[], which is why
// the text is copied with qstrdup.
template<>
char *toString(const Decimal &d)
{
    return qstrdup(qPrintable(u"%1 (scale %2)"_s.arg(d.toString()).arg(d.scale())));
}
} // namespace QTest

class TestDecimal : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void fromDouble_data();
    void fromDouble();
    void withScaleRoundsHalfAwayFromZero_data();
    void withScaleRoundsHalfAwayFromZero();
    void withScaleHalfEvenRoundsTiesToEven_data();
    void withScaleHalfEvenRoundsTiesToEven();
    void tenthsAddUpExactly();
    void comparesAcrossScales_data();
    void comparesAcrossScales();
    void textNeverUsesAnExponent_data();
    void textNeverUsesAnExponent();
    void travelsInAVariant();
};

// The units column gives the expected count at the requested scale, so 3.5 at scale 4 gives 35000
// and 12 at scale 2 gives 1200. Text with more places than the scale is rejected, not rounded. A
// comma or a point may separate the places, one sign is allowed only at the start, and outer
// blanks are trimmed.
void TestDecimal::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qlonglong>("units");

    QTest::newRow("whole") << u"12"_s << 2 << true << 1200LL;
    QTest::newRow("comma") << u"0,5"_s << 1 << true << 5LL;
    QTest::newRow("point") << u"-1.25"_s << 2 << true << -125LL;
    QTest::newRow("fewer places") << u"3.5"_s << 4 << true << 35000LL;
    QTest::newRow("blanks trimmed") << u" 7 "_s << 0 << true << 7LL;
    QTest::newRow("plus sign") << u"+4,25"_s << 2 << true << 425LL;
    QTest::newRow("no whole part") << u",75"_s << 2 << true << 75LL;
    QTest::newRow("negative zero") << u"-0.00"_s << 2 << true << 0LL;
    QTest::newRow("area of land") << u"1234567.8912"_s << 4 << true << 12345678912LL;
    // At scale 4 this is 999999999999999 units, fifteen digits.
    QTest::newRow("fifteen digits") << u"99999999999.9999"_s << 4 << true << 999999999999999LL;
    QTest::newRow("exponent") << u"1e3"_s << 0 << false << 0LL;
    QTest::newRow("too many places") << u"1.255"_s << 2 << false << 0LL;
    QTest::newRow("places on a whole field") << u"1.5"_s << 0 << false << 0LL;
    QTest::newRow("empty") << u""_s << 2 << false << 0LL;
    QTest::newRow("blank") << u"   "_s << 2 << false << 0LL;
    QTest::newRow("sign alone") << u"-"_s << 2 << false << 0LL;
    QTest::newRow("point alone") << u"."_s << 2 << false << 0LL;
    QTest::newRow("sign in the middle") << u"1-2"_s << 2 << false << 0LL;
    QTest::newRow("two separators") << u"1.2,5"_s << 2 << false << 0LL;
    QTest::newRow("inner blank") << u"1 000"_s << 2 << false << 0LL;
    QTest::newRow("letters") << u"abc"_s << 2 << false << 0LL;
    // At scale 2 this would need 9223372036854775808 units, one more than the largest qint64, so
    // parsing must fail.
    QTest::newRow("beyond 64 bits") << u"92233720368547758.08"_s << 2 << false << 0LL;
}

void TestDecimal::parse()
{
    QFETCH(QString, text);
    QFETCH(int, scale);
    QFETCH(bool, valid);
    QFETCH(qlonglong, units);

    // parse reports failure by returning an empty optional, so the units and scale are checked
    // only for valid rows.
    const std::optional<Decimal> d = Decimal::parse(text, scale);
    QCOMPARE(d.has_value(), valid);
    if (valid) {
        QCOMPARE(d->units(), units);
        QCOMPARE(d->scale(), scale);
    }
}

// The result is compared as text, which also shows that fromDouble pads to the requested scale, as
// in 0.0 giving 0.00.
void TestDecimal::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("text");

    // Values as the driver hands NUMERIC columns over (units * 10^-scale).
    QTest::newRow("NUMERIC(18,4) area") << 1234567.8912 << 4 << u"1234567.8912"_s;
    QTest::newRow("NUMERIC(18,4) small") << 0.0001 << 4 << u"0.0001"_s;
    QTest::newRow("NUMERIC(18,1) tenth read as 3*0.1") << 0.30000000000000004 << 1 << u"0.3"_s;
    QTest::newRow("NUMERIC(18,2) 15 digits") << 9999999999999.99 << 2 << u"9999999999999.99"_s;
    QTest::newRow("NUMERIC(18,4) negative") << -1234567.8912 << 4 << u"-1234567.8912"_s;
    // Rounding to fewer places, half away from zero, by the decimal the double stands for.
    QTest::newRow("0.285 to 2 places") << 0.285 << 2 << u"0.29"_s;
    QTest::newRow("-0.285 to 2 places") << -0.285 << 2 << u"-0.29"_s;
    // As doubles, 1.005 and 2.675 lie just below the written ties, yet the expected texts round
    // them up. Rounding therefore starts from the decimal the double was written as, not from its
    // binary value.
    QTest::newRow("1.005 to 2 places") << 1.005 << 2 << u"1.01"_s;
    QTest::newRow("2.675 to 2 places") << 2.675 << 2 << u"2.68"_s;
    QTest::newRow("below half") << 1.234 << 2 << u"1.23"_s;
    QTest::newRow("half to whole") << 2.5 << 0 << u"3"_s;
    QTest::newRow("negative half to whole") << -2.5 << 0 << u"-3"_s;
    // 9.9999 at three places rounds to 10.000, so the carry runs through every nine and adds a
    // digit to the whole part.
    QTest::newRow("carry through nines") << 9.9999 << 3 << u"10.000"_s;
    QTest::newRow("zero") << 0.0 << 2 << u"0.00"_s;
    // A negative value that rounds to zero is shown without a minus sign.
    QTest::newRow("negative tiny to zero") << -0.001 << 2 << u"0.00"_s;
}

void TestDecimal::fromDouble()
{
    QFETCH(double, value);
    QFETCH(int, scale);
    QFETCH(QString, text);

    const Decimal d = Decimal::fromDouble(value, scale);
    QCOMPARE(d.scale(), scale);
    QCOMPARE(d.toString(), text);
}

// Each value is parsed at scale 4 and then rescaled. Ties round away from zero for both signs, and
// raising the scale pads with zeros.
void TestDecimal::withScaleRoundsHalfAwayFromZero_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("text");

    QTest::newRow("drop to half up") << u"1.2350"_s << 2 << u"1.24"_s;
    QTest::newRow("drop negative half") << u"-1.2350"_s << 2 << u"-1.24"_s;
    QTest::newRow("drop below half") << u"1.2349"_s << 2 << u"1.23"_s;
    QTest::newRow("widen") << u"1.5"_s << 3 << u"1.500"_s;
    QTest::newRow("to whole") << u"0.5"_s << 0 << u"1"_s;
}

void TestDecimal::withScaleRoundsHalfAwayFromZero()
{
    QFETCH(QString, value);
    QFETCH(int, scale);
    QFETCH(QString, text);

    const Decimal d = *Decimal::parse(value, 4);
    QCOMPARE(d.withScale(scale).toString(), text);
}

void TestDecimal::withScaleHalfEvenRoundsTiesToEven_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("text");

    QTest::newRow("tie to even below") << u"12.3450"_s << 2 << u"12.34"_s;
    QTest::newRow("tie to even above") << u"12.3550"_s << 2 << u"12.36"_s;
    QTest::newRow("negative tie") << u"-12.3450"_s << 2 << u"-12.34"_s;
    QTest::newRow("negative tie up") << u"-0.0150"_s << 2 << u"-0.02"_s;
    QTest::newRow("above the tie") << u"12.3451"_s << 2 << u"12.35"_s;
    QTest::newRow("below the tie") << u"12.3549"_s << 2 << u"12.35"_s;
    QTest::newRow("tie carries") << u"99.9950"_s << 2 << u"100.00"_s;
    QTest::newRow("to whole") << u"2.5"_s << 0 << u"2"_s;
    QTest::newRow("widen") << u"1.5"_s << 3 << u"1.500"_s;
}

void TestDecimal::withScaleHalfEvenRoundsTiesToEven()
{
    QFETCH(QString, value);
    QFETCH(int, scale);
    QFETCH(QString, text);

    const Decimal d = *Decimal::parse(value, 4);
    QCOMPARE(d.withScaleHalfEven(scale).toString(), text);
}

// The sums are exact, unlike double arithmetic, where 0.1 + 0.2 differs from 0.3. The default
// Decimal() compares equal to a zero result at scale 1.
void TestDecimal::tenthsAddUpExactly()
{
    const Decimal a = *Decimal::parse(u"0.1", 1);
    const Decimal b = *Decimal::parse(u"0.2", 1);
    const Decimal c = *Decimal::parse(u"0.3", 1);
    QCOMPARE(a + b, c);
    QVERIFY(!(a + b < c) && !(a + b > c));
    QCOMPARE(c - b - a, Decimal());
    QCOMPARE((-a).toString(), u"-0.1"_s);

    // A total read from the database against its parts, as a land rule sees them.
    const Decimal total = Decimal::fromDouble(0.30000000000000004, 4);
    const Decimal parts = Decimal::fromDouble(0.1, 4) + Decimal::fromDouble(0.2, 4);
    QVERIFY(!(total < parts));
    QCOMPARE(total, parts);
}

// Values compare by amount, not by units: 1.5 at scale 1 has 15 units and 1.5000 at scale 4 has
// 15000, yet they are equal. The last row's whole number would need 9×10^21 units at scale 4, more
// than 64 bits hold.
void TestDecimal::comparesAcrossScales_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<int>("scaleA");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("scaleB");
    QTest::addColumn<int>("order"); // -1 a < b, 0 equal, 1 a > b

    QTest::newRow("1.5 = 1.5000") << u"1.5"_s << 1 << u"1.5000"_s << 4 << 0;
    QTest::newRow("2 = 2.00") << u"2"_s << 0 << u"2.00"_s << 2 << 0;
    QTest::newRow("1.5 < 1.5001") << u"1.5"_s << 1 << u"1.5001"_s << 4 << -1;
    QTest::newRow("-0.1 < 0") << u"-0.1"_s << 1 << u"0"_s << 0 << -1;
    QTest::newRow("10 > 9.9999") << u"10"_s << 0 << u"9.9999"_s << 4 << 1;
    QTest::newRow("big whole vs many places") << u"900000000000000000"_s << 0 << u"1.0000"_s << 4 << 1;
}

void TestDecimal::comparesAcrossScales()
{
    QFETCH(QString, a);
    QFETCH(int, scaleA);
    QFETCH(QString, b);
    QFETCH(int, scaleB);
    QFETCH(int, order);

    const Decimal x = *Decimal::parse(a, scaleA);
    const Decimal y = *Decimal::parse(b, scaleB);
    // All six operators are checked against the one expected order, so they must agree with each
    // other.
    QCOMPARE(x == y, order == 0);
    QCOMPARE(x != y, order != 0);
    QCOMPARE(x < y, order < 0);
    QCOMPARE(x > y, order > 0);
    QCOMPARE(x <= y, order <= 0);
    QCOMPARE(x >= y, order >= 0);
}

// The units column is the stored count, so 1250 at scale 2 is 12.50. toString writes every place
// of the scale, while toShortString drops trailing zeros and a bare point. Even the largest and
// smallest qint64 come out in plain digits.
void TestDecimal::textNeverUsesAnExponent_data()
{
    QTest::addColumn<qlonglong>("units");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortText");

    QTest::newRow("1e15 whole") << 1000000000000000LL << 0 << u"1000000000000000"_s << u"1000000000000000"_s;
    QTest::newRow("1e15 at 2 places")
        << 100000000000000000LL << 2 << u"1000000000000000.00"_s << u"1000000000000000"_s;
    QTest::newRow("1e14 at 4 places")
        << 1000000000000000000LL << 4 << u"100000000000000.0000"_s << u"100000000000000"_s;
    QTest::newRow("largest NUMERIC(18,4)")
        << 9223372036854775807LL << 4 << u"922337203685477.5807"_s << u"922337203685477.5807"_s;
    QTest::newRow("most negative")
        << (-9223372036854775807LL - 1) << 2 << u"-92233720368547758.08"_s << u"-92233720368547758.08"_s;
    QTest::newRow("tiny") << 1LL << 4 << u"0.0001"_s << u"0.0001"_s;
    QTest::newRow("negative tiny") << -1LL << 3 << u"-0.001"_s << u"-0.001"_s;
    QTest::newRow("trailing zeros") << 1250LL << 2 << u"12.50"_s << u"12.5"_s;
    QTest::newRow("whole with places") << 1200LL << 2 << u"12.00"_s << u"12"_s;
    QTest::newRow("zero with places") << 0LL << 4 << u"0.0000"_s << u"0"_s;
}

void TestDecimal::textNeverUsesAnExponent()
{
    QFETCH(qlonglong, units);
    QFETCH(int, scale);
    QFETCH(QString, text);
    QFETCH(QString, shortText);

    const Decimal d = Decimal::fromUnits(units, scale);
    QCOMPARE(d.toString(), text);
    QCOMPARE(d.toShortString(), shortText);
    // Parsing the full text at the same scale must give back an equal Decimal.
    QCOMPARE(Decimal::parse(d.toString(), scale), std::optional<Decimal>(d));
}

// Inside a QVariant, a Decimal converts to its full text and to a double. Its equality and
// ordering follow the amount across scales, so 12.50 equals 12.5.
void TestDecimal::travelsInAVariant()
{
    const Decimal d = *Decimal::parse(u"12.50", 2);
    const QVariant v = QVariant::fromValue(d);
    QCOMPARE(v.toString(), u"12.50"_s);
    QCOMPARE(v.toDouble(), 12.5);
    QCOMPARE(v.value<Decimal>(), d);
    QVERIFY(v == QVariant::fromValue(*Decimal::parse(u"12.5", 1)));
    QVERIFY(v != QVariant::fromValue(*Decimal::parse(u"12.51", 2)));
    QCOMPARE(QVariant::compare(v, QVariant::fromValue(*Decimal::parse(u"13", 0))), QPartialOrdering::Less);
}

QTEST_GUILESS_MAIN(TestDecimal)
#include "tst_decimal.moc"
