/*
 * Checks the land section's rules on the demo okrug: totals that follow each typed value at once,
 * and the checks a save runs, with the messages they show. Each test row builds a household book
 * fixture, installs a Land over its data module, port and context, and opens the book; Land learns
 * which book is open through a callback that reads m_openBook. A test appends a fresh land row
 * with startRow, sets fields in the listed order with type, and then either reads the shown totals
 * or posts the row. A failed post must leave the table untouched and the row still in insert with
 * its input. A passed post must add exactly one ZEM row for the card.
 */
#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "books/sections/Land.h"
#include "db/DecimalValue.h"
#include "db/TFDM.h"
#include "support/HouseholdBookFixture.h"
#include "support/TestSql.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace TestSql;

using Steps = QList<QStringList>;  // {field, value} in the order typed
using Stored = QMap<QString, QString>; // field -> value as it must stand

namespace {

// The period half values written to the context's PeriodHalf; several save rules apply only in the
// July half.
const QString January = u"1"_s;
const QString July = u"2"_s;

} // namespace

// The land rules over the demo okrug, driven through the data module's land
// dataset as the land page drives it, in either book.
class TestLand : public QObject
{
    Q_OBJECT

private slots:
    // Each row gets a fresh fixture and Land, so no row sees another row's appended land records
    // or book choice.
    void init();
    void cleanup();

    void liveTotals_data();
    void liveTotals();
    void saveRules_data();
    void saveRules();

private:
    // The land dataset, TZEM, as the land page edits it; every step and check goes through it.
    Dataset &land() { return m_book->fdm().section(u"TZEM"_s); }
    // A new land row of a new household, or of the farm the farm book stands on.
    QVariant startRow(Book book);
    // Sets each {field, value} step in order, so totals recomputed after one step see all the
    // earlier ones.
    void type(const Steps &steps);

    std::unique_ptr<HouseholdBookFixture> m_book;
    std::unique_ptr<Land> m_land;
    // Read by Land through the callback given in init, each time it asks; startRow sets it before
    // appending, so the new row is already judged by the right book.
    Book m_openBook = Book::Household;
};

void TestLand::init()
{
    m_book = std::make_unique<HouseholdBookFixture>();
    QVERIFY2(m_book->isReady(), qPrintable(m_book->errorString()));
    // The lambda captures this rather than the current book, so later changes to m_openBook reach
    // Land.
    m_land = std::make_unique<Land>(m_book->fdm(), m_book->port(), m_book->context(), [this] { return m_openBook; });
    // Land is installed on the data module before the book is opened.
    m_land->install();
    m_book->open();
}

void TestLand::cleanup()
{
    // The Land goes before the fixture whose data module, port and context it was built on.
    m_land.reset();
    m_book.reset();
}

QVariant TestLand::startRow(Book book)
{
    // Set first, so the row appended below already follows the rules of this book.
    m_openBook = book;
    QVariant card;
    if (book == Book::Household) {
        // The household book gets a fresh card, so its land starts with no earlier rows.
        card = m_book->newCurrentCard(u"880001"_s);
    } else {
        // The farm book reuses the farm that the farm book stands on; its existing ZEM rows are
        // why saveRules counts rows before and after.
        Dataset &farms = m_book->fdm().TKFHCatal;
        // Stops the whole run, since no farm-book row could be checked without a farm.
        if (farms.isEmpty())
            qFatal("the demo settlement has no farm");
        card = farms.value(u"ID"_s);
    }
    // The appended row stays in insert until saveRules posts it; liveTotals never posts it.
    land().append();
    return card;
}

void TestLand::type(const Steps &steps)
{
    for (const QStringList &step : steps)
        land().setValue(step.at(0), step.at(1));
}

// Each row lists the values typed and the totals that must show at once, before any save; an empty
// string means the field must stay null.
void TestLand::liveTotals_data()
{
    QTest::addColumn<Book>("book");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<Stored>("shown");

    const Book household = Book::Household;
    // ARBUZ 5 + DYNI_BAX 3 gives DYNI 8, which passes up into OVOSHI and POSEV; column 2's DYNI_2
    // stays null.
    QTest::newRow("melons set DYNI, OVOSHI and POSEV")
        << household << Steps{{u"ARBUZ"_s, u"5"_s}, {u"DYNI_BAX"_s, u"3"_s}}
        << Stored{{u"DYNI"_s, u"8"_s}, {u"OVOSHI"_s, u"8"_s}, {u"POSEV"_s, u"8"_s}, {u"DYNI_2"_s, QString()}};
    QTest::newRow("column 2 melons")
        << household << Steps{{u"ARBUZ_2"_s, u"5"_s}, {u"DYNI_BAX_2"_s, u"3"_s}}
        << Stored{{u"DYNI_2"_s, u"8"_s}, {u"OVOSHI_2"_s, u"8"_s}, {u"POSEV_2"_s, u"8"_s}, {u"DYNI"_s, QString()}};
    // 0.1 + 0.2 must show as exactly 0.3.
    QTest::newRow("0.1 + 0.2")
        << household << Steps{{u"PASHNYA"_s, u"0.1"_s}, {u"SADY"_s, u"0.2"_s}}
        << Stored{{u"KFH_SHU"_s, u"0.3"_s}, {u"VSEGO"_s, u"0.3"_s}};
    // Column 2 as a worked case: KFH_SHU2 = PASHNYA_2 1.5 + SENOKOS_2 2 = 3.5, VSEGO_2 adds
    // ZEM_OTHER_2 1 to reach 4.5, and column 1's KFH_SHU stays null.
    QTest::newRow("KFH_SHU2 of column 2")
        << household << Steps{{u"PASHNYA_2"_s, u"1.5"_s}, {u"SENOKOS_2"_s, u"2"_s}, {u"ZEM_OTHER_2"_s, u"1"_s}}
        << Stored{{u"KFH_SHU2"_s, u"3.5"_s}, {u"VSEGO_2"_s, u"4.5"_s}, {u"KFH_SHU"_s, QString()}};
    // Household: KFH_SHU is PASHNYA alone, 10, with VZYATO 5 and SDANO 3 left out.
    QTest::newRow("household land leaves leases out")
        << household << Steps{{u"PASHNYA"_s, u"10"_s}, {u"VZYATO"_s, u"5"_s}, {u"SDANO"_s, u"3"_s}}
        << Stored{{u"KFH_SHU"_s, u"10"_s}, {u"VSEGO"_s, u"10"_s}};
    // Farm: the same input gives 10 + 5 - 3 = 12.
    QTest::newRow("farm land counts leases")
        << Book::Farm << Steps{{u"PASHNYA"_s, u"10"_s}, {u"VZYATO"_s, u"5"_s}, {u"SDANO"_s, u"3"_s}}
        << Stored{{u"KFH_SHU"_s, u"12"_s}, {u"VSEGO"_s, u"12"_s}};
    QTest::newRow("farm POSTROYKI_2 sets VSEGO_2")
        << Book::Farm << Steps{{u"POSTROYKI_2"_s, u"2"_s}} << Stored{{u"VSEGO_2"_s, u"2"_s}};
    // PSHENICA's 7 reaches neither ZERNO nor POSEV, which both show 3.
    QTest::newRow("kept grain sets ZERNO off without being summed")
        << household << Steps{{u"PSH_TOZ"_s, u"2"_s}, {u"PSHENICA"_s, u"7"_s}, {u"FASOL_SV"_s, u"1"_s}}
        << Stored{{u"BOBY_ZELENYE"_s, u"1"_s}, {u"ZERNO"_s, u"3"_s}, {u"POSEV"_s, u"3"_s}};
    // YAR_CEV = ODNOLET 1 + MNLET 2 = 3; SUDAN_TR 9 is not added in.
    QTest::newRow("grasses through YAR_CEV and SOLOMA")
        << household << Steps{{u"ODNOLET"_s, u"1"_s}, {u"MNLET"_s, u"2"_s}, {u"SUDAN_TR"_s, u"9"_s}}
        << Stored{{u"YAR_CEV"_s, u"3"_s}, {u"SOLOMA"_s, u"3"_s}, {u"POSEV"_s, u"3"_s}};
    // BOYAR and IRGA sit under PLODY_SEM, so MNOGOLETNIE is 10 and not 20.
    QTest::newRow("PLODY_SEM counts once, not its parts")
        << household << Steps{{u"PLODY_SEM"_s, u"10"_s}, {u"BOYAR"_s, u"6"_s}, {u"IRGA"_s, u"4"_s}}
        << Stored{{u"MNOGOLETNIE"_s, u"10"_s}};
    // MNOGOLETNIE = MALINA 1 + OREKHI 2 = 3; perennials leave POSEV null.
    QTest::newRow("berries under perennials")
        << household << Steps{{u"MALINA"_s, u"1"_s}, {u"OREKHI"_s, u"2"_s}}
        << Stored{{u"YAGODY_PROCH"_s, u"1"_s}, {u"MNOGOLETNIE"_s, u"3"_s}, {u"POSEV"_s, QString()}};
    // SEMENA_MASL = RAPS_OZ 0.25 + BOBY_SOYA 0.5 = 0.75; SEMENA_RAPS 4 is not added in.
    QTest::newRow("oil seeds")
        << household << Steps{{u"RAPS_OZ"_s, u"0.25"_s}, {u"SEMENA_RAPS"_s, u"4"_s}, {u"BOBY_SOYA"_s, u"0.5"_s}}
        << Stored{{u"SEMENA_MASL"_s, u"0.75"_s}, {u"POSEV"_s, u"0.75"_s}};
}

void TestLand::liveTotals()
{
    QFETCH(Book, book);
    QFETCH(Steps, steps);
    QFETCH(Stored, shown);

    startRow(book);
    type(steps);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        const QVariant value = land().value(it.key());
        // A null field compares as an empty string; any other value is compared in the Decimal
        // short form used in the data.
        QCOMPARE(value.isValid() ? value.value<Decimal>().toShortString() : QString(), it.value());
    }
    // Live totals must never raise a message.
    QVERIFY(m_book->port().messages().isEmpty());
}

// Each row gives the book, the period half, the values typed, the messages a post must show,
// whether the row is stored, and some stored values to check.
void TestLand::saveRules_data()
{
    QTest::addColumn<Book>("book");
    QTest::addColumn<QString>("half");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("shown"); // every message, in order
    QTest::addColumn<bool>("saved");
    QTest::addColumn<Stored>("stored");

    const Book household = Book::Household;
    const Book farm = Book::Farm;
    // The catalog text that every column-2-above-column-1 row in this table expects.
    const QString a63 = catalog(u"a63"_s);
    const QString cabbage = u"\"Капуста\" должно быть больше или равно \"Капуста кочанная\""_s;
    const QString sudan = u"\"Культуры кормовые зерновые \" должно быть больше или равно \"Суданская трава \""_s;
    const QString lucerne = u"\"Продукция из многолетних трав, выращенных на пашне\" должно быть больше или равно "
                            "\"Семена люцерны\""_s;
    const QString sloe = u"\"Сливы \" должно быть больше или равно \"Терн\""_s;
    const QString pomes = u"\"Плоды семечковые и косточковые прочие\" должно быть больше или равно суммы "
                          "\"Боярышник,Шиповник,Ирга\""_s;
    const QString arableHousehold = u"\"пашня\" + \"пашня, взятая у других\" <  Посевная площадь всего, в кв. м."_s;
    const QString arableFarm = u"\"пашня\" <  Посевная площадь всего, в га."_s;
    const QString orchardNotice = u"Многолетние насаждения» включают в себя культуры многолетние, возможно вы забыли "
                                  "заполнить «культуры многолетние» ?"_s;
    const QString orchard = u"Многолетние насаждения не могут быть меньше Культур многолетних.Должно быть: "
                            "многолетние насаждения ≥ Культур многолетних."_s;
    const QString negative = u"Показатели не могут быть отрицательными числами!"_s;

    QTest::newRow("empty row") << household << January << Steps{} << QStringList{} << true << Stored{};
    QTest::newRow("PASHNYA 100 of 100")
        << household << January << Steps{{u"PASHNYA"_s, u"100"_s}, {u"PASHNYA_2"_s, u"100"_s}} << QStringList{}
        << true << Stored{{u"KFH_SHU2"_s, u"100"_s}, {u"VSEGO"_s, u"100"_s}};
    // Column 2 may equal column 1 (100 of 100) but not exceed it (101).
    QTest::newRow("PASHNYA_2 101 of 100")
        << household << January << Steps{{u"PASHNYA"_s, u"100"_s}, {u"PASHNYA_2"_s, u"101"_s}} << QStringList{a63}
        << false << Stored{};
    // 1.0001 against 1 must be refused, so the comparison keeps four decimal places.
    QTest::newRow("VZYATO_SENOKOS_2 above")
        << household << January
        << Steps{{u"VZYATO"_s, u"5"_s}, {u"VZYATO_2"_s, u"5"_s}, {u"VZYATO_SENOKOS"_s, u"1"_s},
                 {u"VZYATO_SENOKOS_2"_s, u"1.0001"_s}}
        << QStringList{a63} << false << Stored{};
    QTest::newRow("farm SDANO_2 above SDANO")
        << farm << January << Steps{{u"PASHNYA"_s, u"9"_s}, {u"SDANO"_s, u"1"_s}, {u"SDANO_2"_s, u"2"_s}}
        << QStringList{a63} << false << Stored{};
    // Household book: SDANO_2 is saved while SDANO is empty, so that column rule applies to farms
    // only.
    QTest::newRow("household SDANO_2 not looked at")
        << household << January << Steps{{u"SDANO_2"_s, u"2"_s}} << QStringList{} << true
        << Stored{{u"SDANO_2"_s, u"2"_s}};
    QTest::newRow("hidden PSHENICA_2 above PSHENICA")
        << household << January << Steps{{u"PSHENICA_2"_s, u"1"_s}} << QStringList{a63} << false << Stored{};
    QTest::newRow("DYNI_2 above DYNI")
        << household << January << Steps{{u"ARBUZ"_s, u"1"_s}, {u"DYNI_BAX_2"_s, u"2"_s}} << QStringList{a63}
        << false << Stored{};
    QTest::newRow("RIS_2 above RIS")
        << household << January << Steps{{u"RIS_2"_s, u"0.5"_s}} << QStringList{a63} << false << Stored{};
    QTest::newRow("KAPUSTA_K above KAPUSTA")
        << household << January << Steps{{u"KAPUSTA"_s, u"2"_s}, {u"KAPUSTA_K"_s, u"3"_s}} << QStringList{cabbage}
        << false << Stored{};
    QTest::newRow("KAPUSTA_K equal")
        << household << January << Steps{{u"KAPUSTA"_s, u"3"_s}, {u"KAPUSTA_K"_s, u"3"_s}} << QStringList{} << true
        << Stored{{u"KAPUSTA_K"_s, u"3"_s}, {u"OVOSHI"_s, u"3"_s}};
    QTest::newRow("SUDAN_TR_2 above KORM_ZERNO_2")
        << household << January
        << Steps{{u"KORM_ZERNO"_s, u"5"_s}, {u"KORM_ZERNO_2"_s, u"1"_s}, {u"SUDAN_TR"_s, u"5"_s},
                 {u"SUDAN_TR_2"_s, u"2"_s}}
        << QStringList{sudan} << false << Stored{};
    QTest::newRow("SEMENA_LUCERNY above MNLET")
        << household << January << Steps{{u"MNLET"_s, u"1"_s}, {u"SEMENA_LUCERNY"_s, u"1.1"_s}}
        << QStringList{lucerne} << false << Stored{};
    QTest::newRow("TERN_BAX_2 above SLIVA_2")
        << household << January
        << Steps{{u"SLIVA"_s, u"5"_s}, {u"SLIVA_2"_s, u"1"_s}, {u"TERN_BAX"_s, u"1"_s}, {u"TERN_BAX_2"_s, u"2"_s}}
        << QStringList{sloe} << false << Stored{};
    QTest::newRow("BOYAR 6 + IRGA 5 above PLODY_SEM 10")
        << household << January << Steps{{u"PLODY_SEM"_s, u"10"_s}, {u"BOYAR"_s, u"6"_s}, {u"IRGA"_s, u"5"_s}}
        << QStringList{pomes} << false << Stored{};
    QTest::newRow("BOYAR 6 + IRGA 4 of PLODY_SEM 10")
        << household << January << Steps{{u"PLODY_SEM"_s, u"10"_s}, {u"BOYAR"_s, u"6"_s}, {u"IRGA"_s, u"4"_s}}
        << QStringList{} << true << Stored{{u"MNOGOLETNIE"_s, u"10"_s}, {u"IRGA"_s, u"4"_s}};
    QTest::newRow("BOYAR 0.1 + SHIPOVNIK 0.2 of PLODY_SEM 0.3")
        << household << January
        << Steps{{u"PLODY_SEM"_s, u"0.3"_s}, {u"BOYAR"_s, u"0.1"_s}, {u"SHIPOVNIK"_s, u"0.2"_s}} << QStringList{}
        << true << Stored{{u"MNOGOLETNIE"_s, u"0.3"_s}};
    QTest::newRow("TABAK_2 above TABAK")
        << household << January << Steps{{u"TABAK_2"_s, u"1"_s}} << QStringList{a63} << false << Stored{};
    // Only the first broken rule's message shows. GRIBY_2's column check comes before the cabbage
    // rule, so a63 shows here; OREKHI_2's comes after it, so the next row shows the cabbage
    // message.
    QTest::newRow("columns before parts")
        << household << January
        << Steps{{u"KAPUSTA"_s, u"2"_s}, {u"KAPUSTA_K"_s, u"3"_s}, {u"GRIBY_2"_s, u"1"_s}} << QStringList{a63}
        << false << Stored{};
    QTest::newRow("parts before the later columns")
        << household << January
        << Steps{{u"KAPUSTA"_s, u"2"_s}, {u"KAPUSTA_K"_s, u"3"_s}, {u"OREKHI_2"_s, u"1"_s}} << QStringList{cabbage}
        << false << Stored{};
    QTest::newRow("VSEGO not the sum of its parts")
        << household << January << Steps{{u"POSTROYKI"_s, u"3"_s}, {u"VSEGO_2"_s, u"1"_s}}
        << QStringList{catalog(u"flkVsegoZem"_s)} << false << Stored{};
    QTest::newRow("VSEGO 0.3 of 0.1 + 0.2")
        << household << January << Steps{{u"POSTROYKI"_s, u"0.1"_s}, {u"ZEM_OTHER"_s, u"0.2"_s}} << QStringList{}
        << true << Stored{{u"VSEGO"_s, u"0.3"_s}};
    QTest::newRow("VZYATO below what was taken")
        << household << January
        << Steps{{u"VZYATO"_s, u"5"_s}, {u"VZYATO_PASHNYA"_s, u"3"_s}, {u"VZYATO_SENOKOS"_s, u"3"_s}}
        << QStringList{catalog(u"flkVzyatoZem"_s)} << false << Stored{};
    QTest::newRow("VZYATO 0.3 of 0.1 + 0.2")
        << household << January
        << Steps{{u"VZYATO"_s, u"0.3"_s}, {u"VZYATO_PASHNYA"_s, u"0.1"_s}, {u"VZYATO_PASTBISHA"_s, u"0.2"_s}}
        << QStringList{} << true << Stored{{u"VZYATO"_s, u"0.3"_s}};
    // Farm book: VZYATO 5 with VZYATO_PASHNYA 6 still saves, and KFH_SHU shows 5.
    QTest::newRow("farm VZYATO not compared with its kinds")
        << farm << January << Steps{{u"VZYATO"_s, u"5"_s}, {u"VZYATO_PASHNYA"_s, u"6"_s}} << QStringList{} << true
        << Stored{{u"KFH_SHU"_s, u"5"_s}};
    const Steps sownOverArable = {{u"PASHNYA"_s, u"4"_s}, {u"PSH_TOZ"_s, u"5"_s}};
    // PSH_TOZ 5 over PASHNYA 4 is allowed in January and refused in July, with a different text
    // for each book.
    QTest::newRow("January: sown area above arable land saves")
        << household << January << sownOverArable << QStringList{} << true << Stored{{u"POSEV"_s, u"5"_s}};
    QTest::newRow("July: sown area above arable land")
        << household << July << sownOverArable << QStringList{arableHousehold} << false << Stored{};
    QTest::newRow("July, farm: sown area above arable land")
        << farm << July << sownOverArable << QStringList{arableFarm} << false << Stored{};
    // Household July: arable 3 plus taken arable 2 gives 5, enough for 5 sown. The farm row below
    // counts only PASHNYA 3 and refuses.
    QTest::newRow("July: sown area of arable and taken arable land")
        << household << July
        << Steps{{u"PASHNYA"_s, u"3"_s}, {u"VZYATO"_s, u"2"_s}, {u"VZYATO_PASHNYA"_s, u"2"_s},
                 {u"PSH_TOZ"_s, u"5"_s}}
        << QStringList{} << true << Stored{{u"POSEV"_s, u"5"_s}, {u"ZERNO"_s, u"5"_s}};
    QTest::newRow("July, farm: taken arable land not counted")
        << farm << July
        << Steps{{u"PASHNYA"_s, u"3"_s}, {u"VZYATO_PASHNYA"_s, u"2"_s}, {u"PSH_TOZ"_s, u"5"_s}}
        << QStringList{arableFarm} << false << Stored{};
    // A typed POSEV of 4, below its 5 of components, is refused in July; in January it is
    // recomputed to 5 and saved.
    QTest::newRow("July: POSEV below its components")
        << household << July << Steps{{u"PASHNYA"_s, u"10"_s}, {u"PSH_TOZ"_s, u"5"_s}, {u"POSEV"_s, u"4"_s}}
        << QStringList{catalog(u"flkZemPosev"_s)} << false << Stored{};
    QTest::newRow("January: POSEV below its components is computed again")
        << household << January << Steps{{u"PASHNYA"_s, u"10"_s}, {u"PSH_TOZ"_s, u"5"_s}, {u"POSEV"_s, u"4"_s}}
        << QStringList{} << true << Stored{{u"POSEV"_s, u"5"_s}};
    // A notice, not a refusal: the row still saves and the notice is still listed.
    QTest::newRow("July: orchard without perennial crops")
        << household << July << Steps{{u"SADY"_s, u"50"_s}} << QStringList{orchardNotice} << true
        << Stored{{u"SADY"_s, u"50"_s}};
    QTest::newRow("July: column 2 orchard without perennial crops")
        << household << July
        << Steps{{u"SADY"_s, u"50"_s}, {u"SADY_2"_s, u"5"_s}, {u"VINOGRAD"_s, u"10"_s}}
        << QStringList{orchardNotice} << true << Stored{{u"MNOGOLETNIE"_s, u"10"_s}};
    QTest::newRow("July, farm: no notice")
        << farm << July << Steps{{u"SADY"_s, u"50"_s}} << QStringList{} << true << Stored{{u"SADY"_s, u"50"_s}};
    QTest::newRow("July: perennial crops 60 above orchard 50")
        << household << July << Steps{{u"SADY"_s, u"50"_s}, {u"VINOGRAD"_s, u"60"_s}} << QStringList{orchard}
        << false << Stored{};
    QTest::newRow("July: perennial crops 50 of orchard 50")
        << household << July << Steps{{u"SADY"_s, u"50"_s}, {u"VINOGRAD"_s, u"50"_s}} << QStringList{} << true
        << Stored{{u"MNOGOLETNIE"_s, u"50"_s}};
    const Steps column2Orchard = {{u"SADY"_s, u"10"_s},     {u"VINOGRAD"_s, u"10"_s}, {u"VINOGRAD_2"_s, u"5"_s},
                                  {u"SADY_2"_s, u"1"_s}};
    QTest::newRow("July: column 2 crops above orchard")
        << household << July << column2Orchard << QStringList{orchard} << false << Stored{};
    QTest::newRow("July, farm: column 2 crops not compared")
        << farm << July << column2Orchard << QStringList{} << true << Stored{{u"MNOGOLETNIE_2"_s, u"5"_s}};
    QTest::newRow("January: perennial crops above orchard")
        << household << January << Steps{{u"SADY"_s, u"50"_s}, {u"VINOGRAD"_s, u"60"_s}} << QStringList{} << true
        << Stored{{u"MNOGOLETNIE"_s, u"60"_s}};
    // Farm land 2 + 1 - 4 = -1 is refused as negative; in the next row 3 + 1 - 4 = 0 is stored.
    QTest::newRow("farm: more leased out than held")
        << farm << January << Steps{{u"PASHNYA"_s, u"2"_s}, {u"VZYATO"_s, u"1"_s}, {u"SDANO"_s, u"4"_s}}
        << QStringList{negative} << false << Stored{};
    QTest::newRow("farm: all leased out")
        << farm << January << Steps{{u"PASHNYA"_s, u"3"_s}, {u"VZYATO"_s, u"1"_s}, {u"SDANO"_s, u"4"_s}}
        << QStringList{} << true << Stored{{u"KFH_SHU"_s, u"0"_s}};
    QTest::newRow("farm: POSTROYKI_2 2 of 2")
        << farm << January << Steps{{u"POSTROYKI"_s, u"2"_s}, {u"POSTROYKI_2"_s, u"2"_s}} << QStringList{} << true
        << Stored{{u"VSEGO_2"_s, u"2"_s}};
    // DYNI typed as 1 after ARBUZ 5 is recomputed on save, so 5 reaches OVOSHI and POSEV.
    QTest::newRow("stale DYNI computed again before OVOSHI")
        << household << January << Steps{{u"ARBUZ"_s, u"5"_s}, {u"DYNI"_s, u"1"_s}} << QStringList{} << true
        << Stored{{u"DYNI"_s, u"5"_s}, {u"OVOSHI"_s, u"5"_s}, {u"POSEV"_s, u"5"_s}};
}

void TestLand::saveRules()
{
    QFETCH(Book, book);
    QFETCH(QString, half);
    QFETCH(Steps, steps);
    QFETCH(QStringList, shown);
    QFETCH(bool, saved);
    QFETCH(Stored, stored);

    // Set before the row exists, so the July-only rules apply to this row's post.
    m_book->context().PeriodHalf = half;
    const QVariant card = startRow(book);
    // Counted before typing, so the farm book's earlier ZEM rows do not upset the check.
    const int before = scalar(m_book->db(), u"select count(*) from ZEM where ID_CATAL = ?"_s, {card}).toInt();
    type(steps);

    // guarded runs the post through the fixture's port, and its result is compared with whether
    // the row must be stored.
    QCOMPARE(guarded(m_book->port(), [&] { land().post(); }), saved);
    QCOMPARE(m_book->port().texts(), shown);
    const int after = scalar(m_book->db(), u"select count(*) from ZEM where ID_CATAL = ?"_s, {card}).toInt();
    if (!saved) {
        QCOMPARE(after, before);
        // A refused save keeps the row in insert, and each typed value reads back unchanged.
        QCOMPARE(land().state(), DatasetState::Insert); // the input stays
        for (const QStringList &step : steps)
            QCOMPARE(land().value(step.at(0)).value<Decimal>().toShortString(), step.at(1));
        return;
    }
    QCOMPARE(after, before + 1);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // The highest ID for the card is the row just saved, which matters for the farm that
        // already has rows.
        const QVariant value = scalar(m_book->db(), u"select %1 from ZEM where ID_CATAL = ? order by ID desc"_s.arg(it.key()), {card});
        // Read back as a double and rounded to four places, then compared in short form, for
        // example 0.3 or 0.
        QCOMPARE(Decimal::fromDouble(value.toDouble(), 4).toShortString(), it.value());
    }
}

QTEST_MAIN(TestLand)
#include "tst_land.moc"
