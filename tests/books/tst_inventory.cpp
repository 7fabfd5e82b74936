/*
 * Tests the save and typing rules of the inventory sections of a household or farm book, using a
 * fixture book whose datasets are driven the same way their pages drive them. Each case picks a
 * card, appends a row to a named dataset, sets values in typed order and posts or sets through
 * guarded. It then compares the texts that reached the port with the expected refusal, and reads
 * row counts and stored columns back with SQL. init installs the section links, the inventory save
 * and the trade-premises handler before the book opens. The save hooks read m_openBook, which
 * currentCard sets.
 */
#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "books/SectionLink.h"
#include "books/household/TradePremises.h"
#include "books/sections/InventorySave.h"
#include "db/DecimalValue.h"
#include "db/TFDM.h"
#include "support/HouseholdBookFixture.h"
#include "support/TestSql.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace TestSql;

using Values = QList<QStringList>;     // {field, value} in the order typed
using Stored = QMap<QString, QString>; // field -> value as stored, "" for NULL

// The save rules of machinery, equipment, both kinds of buildings,
// greenhouses, trade premises, purchase centres and additional information,
// over the demo okrug, driven through the data module's datasets as their
// pages drive them.
class TestInventory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveRules_data();
    void saveRules();
    void tradePremisesTakeTheFlatRule();
    void typedLengths_data();
    void typedLengths();

private:
    // Sets m_openBook first, because the save hooks installed in init read it only when a row is
    // posted. It returns the ID the section rows link to: a new household card, or the current
    // farm row of TKFHCatal.
    QVariant currentCard(Book book);

    // m_trade is built on this fixture's data module and port, so cleanup releases m_trade before
    // m_book.
    std::unique_ptr<HouseholdBookFixture> m_book;
    std::unique_ptr<TradePremises> m_trade;
    // Returned by the getters passed in init. It stays Household until a test calls currentCard
    // with another book.
    Book m_openBook = Book::Household;
};

void TestInventory::init()
{
    m_book = std::make_unique<HouseholdBookFixture>();
    QVERIFY2(m_book->isReady(), qPrintable(m_book->errorString()));
    // Purchase centres and additional information keep the default save, for the book the test opens.
    SectionLink::installDefaults(m_book->fdm(), m_book->port(), [this] { return m_openBook; });
    // The inventory save is given the same book getter as the default links, so both follow the
    // book the test opens.
    installInventorySave(m_book->fdm(), m_book->port(), [this] { return m_openBook; });
    m_trade = std::make_unique<TradePremises>(m_book->fdm(), m_book->port());
    // The handler is installed before m_book->open(), alongside the other hooks.
    m_trade->install();
    m_book->open();
}

void TestInventory::cleanup()
{
    // The trade handler is reset before the fixture that owns the data module and port it was
    // built on.
    m_trade.reset();
    m_book.reset();
}

QVariant TestInventory::currentCard(Book book)
{
    m_openBook = book;
    if (book == Book::Household)
        return m_book->newCurrentCard(u"880002"_s);
    Dataset &farms = m_book->fdm().TKFHCatal;
    if (farms.isEmpty())
        qFatal("the demo settlement has no farm");
    return farms.value(u"ID"_s);
}

void TestInventory::saveRules_data()
{
    // A row names the dataset, its table, and the column that links rows to the card. It also
    // gives the typed values, the exact refusal text and the stored columns to check.
    QTest::addColumn<Book>("book");
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("link");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("refusal"); // empty: the row is saved
    QTest::addColumn<Stored>("stored");

    const Book household = Book::Household;
    const Book farm = Book::Farm;
    // The refusal texts are compared verbatim with the port's texts, so each must match the raised
    // message character for character, including the double space here.
    const QString machineryCount = u"Сельскохозяйственная техника по видам  должно быть заполнено кол-во!"_s;
    const QString placesBothWays = u"если заполнено количество, то должно быть заполнено число скотомест и наоборот "
                                   "(кроме помещений для нескольких видов скота и прочих видов скота)."_s;
    const QString mixedNeedsCount = u"если выбрано помещение, то должны быть заполнены: количество и число скотомест "
                                    "(помещения для нескольких видов скота и прочих видов скота проверяется только "
                                    "количество)"_s;
    const QString zeroBuildings = u"Не допускается ввод цифры 0 в количество построек."_s;
    const QString capacityWithoutCount = u"Заполнено вместимость (площадь) теплиц, но не указано количество!"_s;
    const QString countWithoutCapacity = u"Заполнено количество теплиц, но не заполнена вместимость (площадь)"_s;
    const QString zeroGreenhouses = u"Не допускается ввод цифры 0 в количество теплиц."_s;
    const QString halfCrop = u"Имеется кол-во/вместимость, но не заполнено вместимость/кол-во!"_s;
    const QString noCrop = u"Укажите кол-во и вместимость!"_s;

    auto machinery = [&](const char *name, Book book, const Values &values, const QString &refusal, const Stored &stored) {
        // Every machinery row first selects kind 1, so only the count decides the outcome.
        QTest::newRow(name) << book << u"TTeh"_s << u"TEHNIKA"_s << u"ID_CATAL"_s
                            << (Values{{u"SPR_TEHNIKA_ID"_s, u"1"_s}} + values) << refusal << stored;
    };
    machinery("machinery without a count", household, {}, machineryCount, {});
    // A count of 0 draws the same message as a missing count.
    machinery("machinery count 0", household, {{u"TCOUNT"_s, u"0"_s}}, machineryCount, {});
    machinery("machinery count 1", household, {{u"TCOUNT"_s, u"1"_s}}, {}, {{u"TCOUNT"_s, u"1"_s}});
    machinery("machinery count of nine digits, farm", farm, {{u"TCOUNT"_s, u"999999999"_s}}, {},
              {{u"TCOUNT"_s, u"999999999"_s}});

    auto equipment = [&](const char *name, const Values &values, const QString &refusal, const Stored &stored) {
        QTest::newRow(name) << household << u"TObor"_s << u"OBOR"_s << u"ID_CATAL"_s
                            << (Values{{u"SPR_OBOR_ID"_s, u"1"_s}} + values) << refusal << stored;
    };
    // catalog() turns the key into the text the port is expected to receive.
    equipment("equipment count 0", {{u"OCOUNT"_s, u"0"_s}}, catalog(u"a114"_s), {});
    equipment("equipment count 2", {{u"OCOUNT"_s, u"2"_s}}, {}, {{u"OCOUNT"_s, u"2"_s}});

    auto livestockBuilding = [&](const char *name, const char *kind, const Values &values, const QString &refusal,
                                 const Stored &stored) {
        // The livestock kind is passed as text because the data rows give it as a C string.
        QTest::newRow(name) << household << u"TPostrZhiv"_s << u"POSTR_ZHIV"_s << u"ID_CATAL"_s
                            << (Values{{u"SPR_POSTR_ZHIV_ID"_s, QString::fromLatin1(kind)}} + values) << refusal
                            << stored;
    };
    livestockBuilding("barn with count and no places", "70", {{u"PCOUNT"_s, u"3"_s}}, placesBothWays, {});
    livestockBuilding("barn with places and no count", "70", {{u"CHISLO_SKM"_s, u"40"_s}}, placesBothWays, {});
    livestockBuilding("barn with count and places", "70", {{u"PCOUNT"_s, u"3"_s}, {u"CHISLO_SKM"_s, u"40"_s}}, {},
                      {{u"PCOUNT"_s, u"3"_s}, {u"CHISLO_SKM"_s, u"40"_s}});
    livestockBuilding("barn count 0", "70", {{u"PCOUNT"_s, u"0"_s}, {u"CHISLO_SKM"_s, u"40"_s}}, zeroBuildings, {});
    // For kind 78 the typed places are dropped: "" in the stored map stands for NULL, so
    // CHISLO_SKM must be empty after saving.
    livestockBuilding("mixed premises keep no places", "78", {{u"PCOUNT"_s, u"3"_s}, {u"CHISLO_SKM"_s, u"40"_s}}, {},
                      {{u"PCOUNT"_s, u"3"_s}, {u"CHISLO_SKM"_s, u""_s}});
    // For kind 79 the check demands only a count, so places without a count are refused with the
    // mixed-premises message.
    livestockBuilding("other premises without a count", "79", {{u"CHISLO_SKM"_s, u"40"_s}}, mixedNeedsCount, {});
    livestockBuilding("mixed premises count 0", "78", {{u"PCOUNT"_s, u"0"_s}}, zeroBuildings, {});

    auto greenhouses = [&](const char *name, Book book, const Values &values, const QString &refusal,
                           const Stored &stored) {
        // Greenhouse rows have no kind field, so the values are used exactly as given.
        QTest::newRow(name) << book << u"TTepl"_s << u"TEPLITSY"_s << u"ID_CATAL"_s << values << refusal << stored;
    };
    greenhouses("flowers without capacity", household, {{u"CVETOV"_s, u"1"_s}}, countWithoutCapacity, {});
    greenhouses("capacity without count", household, {{u"OVOSHEY_V"_s, u"10"_s}}, capacityWithoutCount, {});
    // This row has both a count without capacity (OVOSHEY) and a capacity without count
    // (CVETOV_V). Since saveRules expects a single text, the capacity message must be the only one
    // raised.
    greenhouses("capacity without count comes first", household,
                {{u"OVOSHEY"_s, u"1"_s}, {u"CVETOV_V"_s, u"10"_s}}, capacityWithoutCount, {});
    greenhouses("vegetables 0", household, {{u"OVOSHEY"_s, u"0"_s}, {u"OVOSHEY_V"_s, u"10"_s}}, zeroGreenhouses, {});
    greenhouses("other 0", household, {{u"PROCHEE"_s, u"0"_s}, {u"PROCHEE_V"_s, u"10"_s}}, zeroGreenhouses, {});
    greenhouses("mushrooms 0, farm", farm, {{u"GRIBOV"_s, u"0"_s}, {u"GRIBOV_V"_s, u"10"_s}}, zeroGreenhouses, {});
    // A capacity of 0 counts as filled and is stored, unlike a count of 0.
    greenhouses("capacity 0 counts as filled", household, {{u"CVETOV"_s, u"2"_s}, {u"CVETOV_V"_s, u"0"_s}}, {},
                {{u"CVETOV"_s, u"2"_s}, {u"CVETOV_V"_s, u"0"_s}});
    greenhouses("every purpose", farm,
                {{u"OVOSHEY"_s, u"1.5"_s}, {u"OVOSHEY_V"_s, u"100"_s}, {u"CVETOV"_s, u"2"_s}, {u"CVETOV_V"_s, u"20"_s},
                 {u"PROCHEE"_s, u"3"_s}, {u"PROCHEE_V"_s, u"32767"_s}, {u"GRIBOV"_s, u"4"_s}, {u"GRIBOV_V"_s, u"40"_s}},
                {}, {{u"OVOSHEY"_s, u"1.5"_s}, {u"PROCHEE_V"_s, u"32767"_s}, {u"GRIBOV_V"_s, u"40"_s}});

    auto cropBuilding = [&](const char *name, const Values &values, const QString &refusal, const Stored &stored) {
        QTest::newRow(name) << household << u"tPostrRast"_s << u"POSTR_RAST"_s << u"ID_CATAL"_s
                            << (Values{{u"SPR_POSTR_RAST_ID"_s, u"1"_s}} + values) << refusal << stored;
    };
    // Capacity 0 is accepted with a positive count, while count 0 is refused even when a capacity
    // is given.
    cropBuilding("store with count 2 and capacity 0", {{u"PCOUNT"_s, u"2"_s}, {u"VMEST"_s, u"0"_s}}, {},
                 {{u"PCOUNT"_s, u"2"_s}, {u"VMEST"_s, u"0"_s}});
    cropBuilding("store count 0 with capacity 5", {{u"PCOUNT"_s, u"0"_s}, {u"VMEST"_s, u"5"_s}}, zeroBuildings, {});
    cropBuilding("store with a count only", {{u"PCOUNT"_s, u"2"_s}}, halfCrop, {});
    cropBuilding("store with a capacity only", {{u"VMEST"_s, u"2.5"_s}}, halfCrop, {});
    cropBuilding("store with neither", {}, noCrop, {});

    auto trade = [&](const char *name, const Values &values, const QString &refusal, const Stored &stored) {
        // Trade rows link to the card through ID_KPU_CATAL, not ID_CATAL.
        QTest::newRow(name) << household << u"TVTT"_s << u"KPU_VTT"_s << u"ID_KPU_CATAL"_s
                            << (Values{{u"SVTT_ID"_s, u"1"_s}} + values) << refusal << stored;
    };
    // An area of 0 and a missing area draw the same refusal, while 0.01 is accepted.
    trade("shop count 1, area 0", {{u"KOL"_s, u"1"_s}, {u"TORG_SQ"_s, u"0"_s}}, catalog(u"a67"_s), {});
    trade("shop count 1, no area", {{u"KOL"_s, u"1"_s}}, catalog(u"a67"_s), {});
    trade("shop count 1, area 0.01", {{u"KOL"_s, u"1"_s}, {u"TORG_SQ"_s, u"0.01"_s}}, {}, {{u"TORG_SQ"_s, u"0.01"_s}});
    // An area without a count is saved, and KOL stays NULL.
    trade("shop area without count", {{u"TORG_SQ"_s, u"12"_s}}, {}, {{u"KOL"_s, u""_s}});

    // The quotes and apostrophe in the name must come back unchanged from the table.
    QTest::newRow("purchase centre, farm")
        << farm << u"TZakup"_s << u"KPU_ZAKUP"_s << u"ID_KPU_CATAL"_s
        << Values{{u"NAME"_s, u"ТОО «Астық» O'Neil"_s}, {u"ZERNO"_s, u"1.25"_s}} << QString()
        << Stored{{u"NAME"_s, u"ТОО «Астық» O'Neil"_s}, {u"ZERNO"_s, u"1.25"_s}};
    QTest::newRow("additional information, household")
        << household << u"tDopol"_s << u"KPU_DOPOL"_s << u"ID_KPU_CATAL"_s << Values{{u"FIELD1"_s, u"заметка"_s}}
        << QString() << Stored{{u"FIELD1"_s, u"заметка"_s}};
}

void TestInventory::saveRules()
{
    QFETCH(Book, book);
    QFETCH(QString, dataset);
    QFETCH(QString, table);
    QFETCH(QString, link);
    QFETCH(Values, values);
    QFETCH(QString, refusal);
    QFETCH(Stored, stored);

    const QVariant card = currentCard(book);
    Dataset &rows = m_book->fdm().section(dataset);
    // Table and link come from the data row, while the card is bound as a parameter.
    const QString count = u"select count(*) from %1 where %2 = ?"_s.arg(table, link);
    const int before = scalar(m_book->db(), count, {card}).toInt();
    rows.append();
    for (const QStringList &v : values)
        rows.setValue(v.at(0), v.at(1));

    // The test expects guarded to return false exactly when a refusal text reaches the port.
    const bool saved = guarded(m_book->port(), [&] { rows.post(); });
    QCOMPARE(m_book->port().texts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    QCOMPARE(saved, refusal.isEmpty());
    const int after = scalar(m_book->db(), count, {card}).toInt();
    if (!saved) {
        QCOMPARE(after, before);
        // After a refusal the row stays in Insert, with every typed field still filled.
        QCOMPARE(rows.state(), DatasetState::Insert); // the input stays
        for (const QStringList &v : values)
            QVERIFY2(!rows.isNull(v.at(0)), qPrintable(v.at(0)));
        return;
    }
    QCOMPARE(after, before + 1);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // Ordering by ID descending puts the highest ID first, which the test takes to be the row
        // just posted, since the card may already have rows.
        const QVariant value =
            scalar(m_book->db(), u"select %1 from %2 where %3 = ? order by ID desc"_s.arg(it.key(), table, link), {card});
        // A NULL is read as a null QString, which compares equal to the "" used for NULL in
        // Stored.
        QCOMPARE(value.isNull() ? QString() : value.toString(), it.value());
    }
}

// A trade-premises save in a one-flat house sets the card's flat to "0", as
// a member's save does.
void TestInventory::tradePremisesTakeTheFlatRule()
{
    const QVariant card = currentCard(Book::Household);
    Dataset &housing = m_book->fdm().section(u"TRZHF"_s);
    // The housing row is written straight to the table, giving the card exactly one flat.
    run(m_book->db(), u"insert into KPU_RZHF (ID_KPU_CATAL, SPVOB_ID, IS_RETIRED) values (?, 1, 0)"_s, {card});
    housing.close();
    // Reopening reloads the housing dataset so that it sees the row inserted by SQL.
    housing.open();
    QSignalSpy locked(m_trade.get(), &TradePremises::flatEditLocked);
    Dataset &trade = m_book->fdm().section(u"TVTT"_s);
    trade.append();
    trade.setValue(u"KOL"_s, 2);
    trade.setValue(u"TORG_SQ"_s, u"15.5"_s);
    QVERIFY(guarded(m_book->port(), [&] { trade.post(); }));
    // The lock signal must fire once for the single trade save.
    QCOMPARE(locked.count(), 1);
    QCOMPARE(m_book->fdm().TKPUCatal.value(u"FLAT"_s).toString(), u"0"_s);
    // The card stays in edit, so FLAT = "0" is set but not posted by the trade save.
    QVERIFY(m_book->fdm().TKPUCatal.isEditing());
}

void TestInventory::typedLengths_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // Unlike saveRules, the refusal here is a catalog key, which typedLengths resolves through
    // catalog().
    QTest::addColumn<QString>("refusal"); // catalog key; empty when taken

    QTest::newRow("machinery count of nine") << u"TTeh"_s << u"TCOUNT"_s << u"123456789"_s << QString();
    QTest::newRow("machinery count of ten") << u"TTeh"_s << u"TCOUNT"_s << u"1234567890"_s << u"a52"_s;
    // Leading zeros count: ten typed characters are refused even though the value is 1.
    QTest::newRow("barn places of ten") << u"TPostrZhiv"_s << u"CHISLO_SKM"_s << u"0000000001"_s << u"a52"_s;
    // The decimal point counts toward the length: "123456.78" (nine characters) is taken and
    // "1234567.89" (ten) is refused.
    QTest::newRow("store capacity of nine") << u"tPostrRast"_s << u"VMEST"_s << u"123456.78"_s << QString();
    QTest::newRow("store capacity of ten") << u"tPostrRast"_s << u"VMEST"_s << u"1234567.89"_s << u"a52"_s;
    QTest::newRow("trading area of ten") << u"TVTT"_s << u"TORG_SQ"_s << u"1234567890"_s << u"a52"_s;
    QTest::newRow("greenhouse count of ten") << u"TTepl"_s << u"OVOSHEY"_s << u"1234567890"_s << u"a52"_s;
    QTest::newRow("greenhouse capacity of ten") << u"TTepl"_s << u"CVETOV_V"_s << u"1234567890"_s << u"a52"_s;
    // Five characters fit the edit, but 32768 exceeds the column, so a different key is expected.
    QTest::newRow("other capacity beyond its column")
        << u"TTepl"_s << u"PROCHEE_V"_s << u"32768"_s << u"a19"_s;
}

// A typed count or size too long for its edit is refused with its message
// and the field keeps its value; nothing is stored altered.
void TestInventory::typedLengths()
{
    QFETCH(QString, dataset);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, refusal);

    currentCard(Book::Household);
    Dataset &rows = m_book->fdm().section(dataset);
    rows.append();
    // A known value is set first so that a refused text can be shown to leave 7 in place.
    rows.setValue(field, 7);
    const bool taken = guarded(m_book->port(), [&] { rows.setValue(field, text); });
    QCOMPARE(taken, refusal.isEmpty());
    if (taken) {
        // Spaces are removed before comparing, so a display that groups digits with spaces still
        // matches the typed text.
        QCOMPARE(Dataset::displayText(rows.value(field)).remove(u' '), text);
        return;
    }
    QCOMPARE(m_book->port().texts(), QStringList{catalog(refusal)});
    // The short form "7" shows the earlier value survived the refused text unaltered.
    QCOMPARE(decimalValue(rows, field).toShortString(), u"7"_s);
}

QTEST_MAIN(TestInventory)
#include "tst_inventory.moc"
