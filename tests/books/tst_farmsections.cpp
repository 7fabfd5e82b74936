/*
 * Checks the save rules of the farm's own sections. Each data row names a dataset and its table,
 * the field values to type in order, the refusal text expected (empty when the row must save) and
 * the values expected in the database. init builds a fresh fixture and installs the default
 * section links with a book selector that yields Book::Farm. It then installs the farm-section
 * save rules and only after that opens the book. saveRules counts the current farm's rows around a
 * guarded post and compares the port's messages. typedLengths checks the length limit applied to a
 * single setValue.
 */
#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "books/SectionLink.h"
#include "books/farm/FarmSectionsSave.h"
#include "db/DecimalValue.h"
#include "db/TFDM.h"
#include "support/HouseholdBookFixture.h"
#include "support/TestSql.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace TestSql;

using Values = QList<QStringList>;     // {field, value} in the order typed
using Stored = QMap<QString, QString>; // field -> value as stored

// The save rules of the farm's own sections over the demo okrug, driven
// through the data module's datasets as their pages drive them.
class TestFarmSections : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveRules_data();
    void saveRules();
    void typedLengths_data();
    void typedLengths();

private:
    QVariant currentFarm();

    // Built anew in init and dropped in cleanup, so every test function starts from a freshly
    // opened book.
    std::unique_ptr<HouseholdBookFixture> m_book;
};

void TestFarmSections::init()
{
    m_book = std::make_unique<HouseholdBookFixture>();
    QVERIFY2(m_book->isReady(), qPrintable(m_book->errorString()));
    // The selector lambda always answers Book::Farm, so the links are set up for the farm book
    // whatever else is open.
    SectionLink::installDefaults(m_book->fdm(), m_book->port(), [] { return Book::Farm; });
    installFarmSectionsSave(m_book->fdm(), m_book->port());
    m_book->open();
}

void TestFarmSections::cleanup()
{
    m_book.reset();
}

// Gives the ID at the farm catalog's current row, which every count in saveRules is keyed on. An
// empty catalog aborts the whole run with qFatal rather than failing one test, since no row could
// be linked.
QVariant TestFarmSections::currentFarm()
{
    Dataset &farms = m_book->fdm().TKFHCatal;
    if (farms.isEmpty())
        qFatal("the demo settlement has no farm");
    return farms.value(u"ID"_s);
}

void TestFarmSections::saveRules_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("table");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("refusal"); // empty: the row is saved
    QTest::addColumn<Stored>("stored");

    // Exact texts the port must show. The two other refusals come from the catalog, so those rows
    // follow the catalog's wording.
    const QString women = u"«из них женщин» меньше или равно «Занято в с/х производстве членов крестьянского или "
                          "фермерского хозяйства»"_s;
    const QString hired = u"«Занято в с/х производстве членов крестьянского или фермерского хозяйства» ≥ "
                          "«Привлечено наемных работников»"_s;
    const QString a115 = catalog(u"a115"_s);
    const QString a116 = catalog(u"a116"_s);

    // Every composition row targets the TSostav dataset over KFH_SOSTAV. Its stored map lists only
    // the fields worth checking in the saved row.
    auto composition = [&](const char *name, const Values &values, const QString &refusal, const Stored &stored) {
        QTest::newRow(name) << u"TSostav"_s << u"KFH_SOSTAV"_s << values << refusal << stored;
    };
    composition("5 in all, 6 women", {{u"VSEGO"_s, u"5"_s}, {u"ZHEN"_s, u"6"_s}}, women, {});
    composition("5 in all, 5 women", {{u"VSEGO"_s, u"5"_s}, {u"ZHEN"_s, u"5"_s}}, {},
                {{u"VSEGO"_s, u"5"_s}, {u"ZHEN"_s, u"5"_s}});
    composition("3 in all, 4 hired", {{u"VSEGO"_s, u"3"_s}, {u"NAIM"_s, u"4"_s}}, hired, {});
    // Both rules are broken here (4 women and 4 hired against 3 in all), yet only the women text
    // is expected. The women rule is therefore checked first, and the save stops at it.
    composition("women before hired", {{u"VSEGO"_s, u"3"_s}, {u"ZHEN"_s, u"4"_s}, {u"NAIM"_s, u"4"_s}}, women, {});
    // With VSEGO never typed, a single hired worker is still refused with the hired text.
    composition("hired without members", {{u"NAIM"_s, u"1"_s}}, hired, {});
    // A row that touches neither rule saves with no message.
    composition("processing only", {{u"PERERAB"_s, u"2"_s}}, {}, {{u"PERERAB"_s, u"2"_s}});

    auto premises = [&](const char *name, const Values &values, const QString &refusal, const Stored &stored) {
        // Each premises row starts with SPR_POSTR_TEH_ID set to 1, so a kind is always typed
        // before the row's own values.
        QTest::newRow(name) << u"TPostrTeh"_s << u"KFH_POSTR_TEH"_s
                            << (Values{{u"SPR_POSTR_TEH_ID"_s, u"1"_s}} + values) << refusal << stored;
    };
    // Area without units and units with an area of 0 are both refused with a116. One unit with
    // 0.001 m² saves and keeps all three decimal places.
    premises("shed with area and no units", {{u"PLO"_s, u"120"_s}}, a116, {});
    premises("shed with units and area 0", {{u"PCOUNT"_s, u"1"_s}, {u"PLO"_s, u"0"_s}}, a116, {});
    premises("shed of 1 unit, 0.001 m2", {{u"PCOUNT"_s, u"1"_s}, {u"PLO"_s, u"0.001"_s}}, {},
              {{u"PLO"_s, u"0.001"_s}});

    auto tanks = [&](const char *name, const Values &values, const QString &refusal, const Stored &stored) {
        // Tank rows likewise start with SPR_POSTR_OIL_ID set to 1.
        QTest::newRow(name) << u"TPostrOil"_s << u"KFH_POSTR_OIL"_s
                            << (Values{{u"SPR_POSTR_OIL_ID"_s, u"1"_s}} + values) << refusal << stored;
    };
    // A capacity of 0 with units, or a capacity without units, is refused with a115. Two tanks of
    // 10.5 save as typed.
    tanks("2 tanks of 0", {{u"PCOUNT"_s, u"2"_s}, {u"CHISLO_KUBOV"_s, u"0"_s}}, a115, {});
    tanks("tanks without units", {{u"CHISLO_KUBOV"_s, u"3"_s}}, a115, {});
    tanks("2 tanks of 10.5", {{u"PCOUNT"_s, u"2"_s}, {u"CHISLO_KUBOV"_s, u"10.5"_s}}, {},
          {{u"PCOUNT"_s, u"2"_s}, {u"CHISLO_KUBOV"_s, u"10.5"_s}});

    // The money section has no rule beyond its link to the farm: it saves silently, and 1000.125
    // keeps three places.
    QTest::newRow("money values, link only")
        << u"TMoney"_s << u"KFH_MONEY"_s << Values{{u"SUM_ZEM"_s, u"1000.125"_s}} << QString()
        << Stored{{u"SUM_ZEM"_s, u"1000.125"_s}};
}

void TestFarmSections::saveRules()
{
    QFETCH(QString, dataset);
    QFETCH(QString, table);
    QFETCH(Values, values);
    QFETCH(QString, refusal);
    QFETCH(Stored, stored);

    const QVariant farm = currentFarm();
    Dataset &rows = m_book->fdm().section(dataset);
    // The table name is spliced in with arg and the farm ID is bound, so only rows linked to the
    // current farm are counted.
    const QString count = u"select count(*) from %1 where ID_CATAL = ?"_s.arg(table);
    const int before = scalar(m_book->db(), count, {farm}).toInt();
    rows.append();
    for (const QStringList &v : values)
        rows.setValue(v.at(0), v.at(1));

    // guarded reports whether the post went through. A refusal appears as false together with the
    // texts the port collected meanwhile.
    const bool saved = guarded(m_book->port(), [&] { rows.post(); });
    // A refusal must show exactly one message, and a save must show none.
    QCOMPARE(m_book->port().texts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    QCOMPARE(saved, refusal.isEmpty());
    const int after = scalar(m_book->db(), count, {farm}).toInt();
    if (!saved) {
        QCOMPARE(after, before);
        QCOMPARE(rows.state(), DatasetState::Insert); // the input stays
        return;
    }
    // A successful save adds exactly one row for this farm.
    QCOMPARE(after, before + 1);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // Ordering by ID descending puts the newest row for the farm first, so scalar reads the
        // row just saved. Values are compared as text, e.g. "10.5" and "0.001".
        const QVariant value = scalar(
            m_book->db(), u"select %1 from %2 where ID_CATAL = ? order by ID desc"_s.arg(it.key(), table), {farm});
        QCOMPARE(value.toString(), it.value());
    }
}

void TestFarmSections::typedLengths_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");

    // Counts take nine digits (123456789) but not ten, whether the ten-digit value is 1234567890
    // or 1000000000.
    QTest::newRow("shed units of nine") << u"TPostrTeh"_s << u"PCOUNT"_s << u"123456789"_s << true;
    QTest::newRow("shed units of ten") << u"TPostrTeh"_s << u"PCOUNT"_s << u"1234567890"_s << false;
    QTest::newRow("tank units of ten") << u"TPostrOil"_s << u"PCOUNT"_s << u"1000000000"_s << false;
    // Capacity 12345.678 has nine digits and is taken; 123456.789 has ten and is refused. Digits
    // on both sides of the point count toward the limit.
    QTest::newRow("tank capacity of nine") << u"TPostrOil"_s << u"CHISLO_KUBOV"_s << u"12345.678"_s << true;
    QTest::newRow("tank capacity of ten") << u"TPostrOil"_s << u"CHISLO_KUBOV"_s << u"123456.789"_s << false;
}

// A count or size typed too long is refused with a52; the field keeps its value.
void TestFarmSections::typedLengths()
{
    QFETCH(QString, dataset);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, taken);

    // Called only for its qFatal check that the settlement has a farm; the ID itself is not needed
    // here.
    currentFarm();
    Dataset &rows = m_book->fdm().section(dataset);
    rows.append();
    // Seeds 7 so that a refused text can be told apart from a value that was actually taken.
    rows.setValue(field, 7);
    QCOMPARE(guarded(m_book->port(), [&] { rows.setValue(field, text); }), taken);
    if (taken) {
        // An accepted text reads back unchanged through toShortString, e.g. "12345.678".
        QCOMPARE(decimalValue(rows, field).toShortString(), text);
        return;
    }
    QCOMPARE(m_book->port().texts(), QStringList{catalog(u"a52"_s)});
    QCOMPARE(decimalValue(rows, field).toShortString(), u"7"_s);
}

QTEST_MAIN(TestFarmSections)
#include "tst_farmsections.moc"
