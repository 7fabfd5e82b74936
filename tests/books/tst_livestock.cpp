/*
 * Checks the livestock rules installed on the TZHIV dataset with no page on screen. Before each
 * test, init makes a fresh fixture, installs Livestock over its data module and port with a
 * callback that returns the open book, and opens the book. Tests start a row on a new household
 * card, set group columns and then total columns through apply, and post through guarded. Results
 * are read from the dataset, the prompt port's messages and the stored ZHIV table. The data
 * functions pair each input with the prompts it must raise, the totals it must produce and whether
 * the row is stored.
 */
#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "books/SectionRegistry.h"
#include "books/sections/Livestock.h"
#include "db/Dataset.h"
#include "db/TFDM.h"
#include "support/HouseholdBookFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestSql.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace TestSql;
using Values = QVariantMap; // column -> value

namespace {

void apply(Dataset &row, const Values &values)
{
    // Sets each column in the map's order. QVariantMap sorts by key, so within one map the columns
    // are set alphabetically, not in the order written.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row.setValue(it.key(), it.value());
}

// Builds the refusal text for a total that is below the sum of its groups; for example,
// atLeast(Pigs) is the refusal for SVINJI.
QString atLeast(const QString &caption)
{
    return u"Должно быть больше или равно «"_s + caption + u"»"_s;
}

// Kind captions as they appear inside the refusal and warning texts below.
const QString DairyCattle = u"Скот крупный рогатый молочного стада, живой"_s;
const QString OtherCattle = u"Скот крупный рогатый прочий и буйволы, живые"_s;
const QString DairyMeatCattle = u"Скот крупный рогатый молочно-мясного стада, живые"_s;
const QString Sheep = u"Овцы живые, голов"_s;
const QString Goats = u"Козы живые, голов"_s;
const QString Horses = u"Лошади животные семейства лошадиных  прочие, живые"_s;
const QString Camels = u"Верблюды и верблюдовые живые"_s;
const QString Pigs = u"Свиньи, живые"_s;
const QString FurAnimals = u"Звери пушные клеточного разведения"_s;
const QString PoultryRefusal = u"Должно быть равно «Домашняя птица живая, голов»"_s;
// Start of the warning that lists kinds with a total but no groups. Each kind then follows as
// «caption» with CRLF.
const QString WarningHeading = u"Предупреждение!\r\nВозможно не заполнены данные по видам скота:\r\n\r\n"_s;

} // namespace

// The livestock rules over the demo okrug, driven through the data module's
// livestock dataset as its page drives it.
class TestLivestock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveRules_data();
    void saveRules();
    void totalsFollowTheirGroups_data();
    void totalsFollowTheirGroups();
    void conventionalHeads_data();
    void conventionalHeads();
    void savedRowBelongsToTheOpenBooksCard_data();
    void savedRowBelongsToTheOpenBooksCard();

private:
    // Looks up the livestock dataset in the fixture's data module by its section name.
    Dataset &livestock() { return m_book->fdm().section(u"TZHIV"_s); }
    QSqlDatabase db() { return m_book->db(); }
    int newRow();

    std::unique_ptr<HouseholdBookFixture> m_book;
    std::unique_ptr<Livestock> m_livestock;
    // Read through the callback at post time. savedRowBelongsToTheOpenBooksCard changes it.
    Book m_openBook = Book::Household;
};

void TestLivestock::init()
{
    // Reset before each test, because the same test object runs every slot and one test switches
    // the book.
    m_openBook = Book::Household;
    m_book = std::make_unique<HouseholdBookFixture>();
    QVERIFY2(m_book->isReady(), qPrintable(m_book->errorString()));
    // The lambda reads m_openBook when called, so a change made before post decides which book's
    // card the row gets.
    m_livestock = std::make_unique<Livestock>(m_book->fdm(), m_book->port(), [this] { return m_openBook; });
    m_livestock->install();
    m_book->open();
}

void TestLivestock::cleanup()
{
    // The rules are destroyed before the fixture they were built over.
    m_livestock.reset();
    m_book.reset();
}

// A new household card with a new, empty livestock row in editing.
int TestLivestock::newRow()
{
    // A new household card made current, then append starts an empty row in Insert state.
    const int card = m_book->newCurrentCard(u"880001"_s);
    livestock().append();
    return card;
}

void TestLivestock::saveRules_data()
{
    QTest::addColumn<Values>("groups"); // set first; each sets its kind's total
    QTest::addColumn<Values>("totals"); // then typed over the totals
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("saved");

    // An empty row saves with no prompt.
    QTest::newRow("nothing filled") << Values{} << Values{} << QStringList{} << true;
    // KURY 10 is below KURY_NESUSHKI 11, and the save is refused with the catalog a57 text. With
    // GUSI 2 added, the birds would total 12, so the refusal shows that other birds are not
    // counted.
    QTest::newRow("hens below laying hens")
        << Values{{u"KURY"_s, 10}, {u"GUSI"_s, 2}, {u"KURY_NESUSHKI"_s, 11}} << Values{}
        << QStringList{catalog(u"a57"_s)} << false;
    QTest::newRow("hens equal to laying hens")
        << Values{{u"KURY"_s, 11}, {u"KURY_NESUSHKI"_s, 11}} << Values{} << QStringList{} << true;

    struct KindCase
    {
        // Label used to name the four generated rows.
        const char *tag;
        QString total;
        QStringList groups;
        QString caption;
    };
    const QList<KindCase> kinds = {
        {"dairy cattle", u"SKOT_MOL_VSEGO"_s, {u"KOROVY_MOL"_s, u"BYKI_PROIZV"_s}, DairyCattle},
        {"other cattle", u"SKOT_PROCHIY"_s, {u"KOROVY_PROCH"_s, u"BYKI_PROCH"_s, u"VOLY"_s}, OtherCattle},
        {"dairy and meat cattle", u"SKOT_KR_MO_MYA"_s, {u"KOROVY_MOL_MYASO"_s, u"BYKI_PROIZ_MYAS"_s},
         DairyMeatCattle},
        {"sheep", u"OVCY_VSEGO"_s, {u"OVCEMATKI"_s, u"BARANY"_s}, Sheep},
        {"goats", u"KOZY_VSEGO"_s, {u"KOZOMATKI"_s, u"KOZLY_PROIZV"_s}, Goats},
        {"horses", u"LOSHADI"_s,
         {u"KOBYLY"_s, u"ZHEREBCY"_s, u"OSLY"_s, u"MULY_LOSHADI"_s, u"MERINY"_s}, Horses},
        {"camels", u"VERBLUDY"_s, {u"VERBLYDOMATKI"_s, u"VERBL_PROIZV"_s}, Camels},
        {"pigs", u"SVINJI"_s, {u"SVINOMATKI"_s, u"HRYAKI"_s}, Pigs},
        {"fur animals", u"ZVERI_PROCH_PUSHNYE"_s, {u"LISICY"_s, u"PESCY"_s, u"NORKI"_s}, FurAnimals},
    };
    // Four rows per kind: a total one below the groups' count is refused; equal or above is saved;
    // a total with no groups is saved with a warning naming only that kind.
    for (const KindCase &kind : kinds) {
        // One head in every group: the total must reach their count.
        Values groups;
        for (const QString &group : kind.groups)
            groups.insert(group, 1);
        const int count = int(kind.groups.size());
        // For example, horses have five groups at 1 each, so LOSHADI 4 is refused and LOSHADI 5 or
        // 6 is saved.
        QTest::addRow("%s below its groups", kind.tag)
            << groups << Values{{kind.total, count - 1}} << QStringList{atLeast(kind.caption)} << false;
        QTest::addRow("%s equal to its groups", kind.tag)
            << groups << Values{{kind.total, count}} << QStringList{} << true;
        QTest::addRow("%s above its groups", kind.tag)
            << groups << Values{{kind.total, count + 1}} << QStringList{} << true;
        QTest::addRow("%s without groups", kind.tag)
            << Values{} << Values{{kind.total, 5}} << QStringList{WarningHeading + u"«"_s + kind.caption + u"»\r\n"_s}
            << true;
    }

    // 10 + 1 + 2 + 3 + 4 = 20 birds. PTITSA must equal this exactly, so both 19 and 21 are
    // refused.
    const Values poultry = {{u"KURY"_s, 10}, {u"INDEYKI"_s, 1}, {u"GUSI"_s, 2}, {u"UTKI"_s, 3}, {u"CESARKI"_s, 4}};
    QTest::newRow("poultry equal to its kinds") << poultry << Values{{u"PTITSA"_s, 20}} << QStringList{} << true;
    QTest::newRow("poultry below its kinds")
        << poultry << Values{{u"PTITSA"_s, 19}} << QStringList{PoultryRefusal} << false;
    QTest::newRow("poultry above its kinds")
        << poultry << Values{{u"PTITSA"_s, 21}} << QStringList{PoultryRefusal} << false;
    // PTITSA 0 and ZHIVOTNYE_PROCH 4 with nothing under them raise no warning, unlike the kinds in
    // the loop.
    QTest::newRow("poultry and other animals without kinds are no warning")
        << Values{} << Values{{u"PTITSA"_s, 0}, {u"ZHIVOTNYE_PROCH"_s, 4}} << QStringList{} << true;

    // Both the a57 check and dairy cattle fail, yet only the a57 text shows, so laying hens are
    // checked first.
    QTest::newRow("laying hens before the cattle")
        << Values{{u"KURY"_s, 1}, {u"KURY_NESUSHKI"_s, 2}, {u"KOROVY_MOL"_s, 2}}
        << Values{{u"SKOT_MOL_VSEGO"_s, 1}} << QStringList{catalog(u"a57"_s)} << false;
    // All three totals are below their groups, yet only the dairy cattle refusal shows, so it
    // comes before pigs and poultry.
    QTest::newRow("dairy cattle before pigs and poultry")
        << Values{{u"KOROVY_MOL"_s, 2}, {u"HRYAKI"_s, 2}, {u"KURY"_s, 2}}
        << Values{{u"SVINJI"_s, 1}, {u"SKOT_MOL_VSEGO"_s, 1}, {u"PTITSA"_s, 1}} << QStringList{atLeast(DairyCattle)}
        << false;
    // Pigs, poultry and fur animals all fail. The pigs refusal alone shows, and the alphabetical
    // setting order of the totals has no effect.
    QTest::newRow("pigs before poultry before fur animals")
        << Values{{u"HRYAKI"_s, 2}, {u"KURY"_s, 2}, {u"NORKI"_s, 2}}
        << Values{{u"ZVERI_PROCH_PUSHNYE"_s, 1}, {u"PTITSA"_s, 1}, {u"SVINJI"_s, 1}} << QStringList{atLeast(Pigs)}
        << false;
    // OVCY_VSEGO 5 without groups would warn, but SVINJI 1 below HRYAKI 2 refuses the save, and no
    // warning appears.
    QTest::newRow("a refusal comes before the warning")
        << Values{{u"HRYAKI"_s, 2}} << Values{{u"OVCY_VSEGO"_s, 5}, {u"SVINJI"_s, 1}} << QStringList{atLeast(Pigs)}
        << false;
    // KOROVY_PROCH 0 does not count as a group, so other cattle are still warned about. The lines
    // follow the kinds' order (cattle, horses, fur animals), not the alphabetical order in which
    // the totals were set.
    QTest::newRow("warning lines in their order")
        << Values{{u"KOROVY_PROCH"_s, 0}}
        << Values{{u"ZVERI_PROCH_PUSHNYE"_s, 1}, {u"LOSHADI"_s, 2}, {u"SKOT_PROCHIY"_s, 3}}
        << QStringList{WarningHeading + u"«"_s + OtherCattle + u"»\r\n«"_s + Horses + u"»\r\n«"_s + FurAnimals
                       + u"»\r\n"_s}
        << true;
}

void TestLivestock::saveRules()
{
    QFETCH(Values, groups);
    QFETCH(Values, totals);
    QFETCH(QStringList, shown);
    QFETCH(bool, saved);

    const int card = newRow();
    // Groups first, then totals, so the typed totals replace what the groups computed.
    apply(livestock(), groups);
    apply(livestock(), totals);

    // guarded must return true exactly when the row was saved. A refusal shows up only as text in
    // the port.
    QCOMPARE(guarded(m_book->port(), [&] { livestock().post(); }), saved);
    QCOMPARE(m_book->port().texts(), shown);
    // Warning texts must carry the warning icon, and all other prompts no icon.
    for (const PromptPort::Message &message : m_book->port().messages()) {
        const bool warning = message.text.startsWith(WarningHeading);
        QCOMPARE(message.icon, warning ? PromptPort::Icon::Warning : PromptPort::Icon::None);
    }
    // Zero or one stored row for the card, matching saved.
    const int stored = scalar(db(), u"select count(*) from ZHIV where ID_CATAL = ?"_s, {card}).toInt();
    QCOMPARE(stored, saved ? 1 : 0);
    if (!saved) {
        // The row stays in editing with every value as typed.
        QCOMPARE(livestock().state(), DatasetState::Insert);
        // Each typed total is still the value that was set, not a recomputed one.
        for (auto it = totals.cbegin(); it != totals.cend(); ++it)
            QCOMPARE(livestock().value(it.key()), it.value());
        return;
    }
    QCOMPARE(livestock().state(), DatasetState::Browse);
    // Stored as they stood: nothing is recomputed at saving.
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        // The column name is spliced into the query, because a bound parameter cannot name a
        // column.
        QCOMPARE(scalar(db(), u"select %1 from ZHIV where ID_CATAL = ?"_s.arg(it.key()), {card}), it.value());
    }
}

void TestLivestock::totalsFollowTheirGroups_data()
{
    QTest::addColumn<Values>("before");  // set in this order: first the groups,
    QTest::addColumn<Values>("typed");   // then totals typed over
    QTest::addColumn<QString>("changed"); // then this column
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Values>("expected");

    // KURY 10 + GUSI 2 gives PTITSA 12.
    QTest::newRow("hens and geese make the poultry")
        << Values{{u"KURY"_s, 10}} << Values{} << u"GUSI"_s << QVariant(2) << Values{{u"PTITSA"_s, 12}};
    // Laying hens are not added, so PTITSA stays at 10.
    QTest::newRow("laying hens are not summed")
        << Values{{u"KURY"_s, 10}} << Values{} << u"KURY_NESUSHKI"_s << QVariant(4) << Values{{u"PTITSA"_s, 10}};
    // The typed 3 is replaced by 2 + 2 = 4 when a group changes.
    QTest::newRow("a group sets a typed total back")
        << Values{{u"KOROVY_MOL"_s, 2}, {u"BYKI_PROIZV"_s, 2}} << Values{{u"SKOT_MOL_VSEGO"_s, 3}}
        << u"BYKI_PROIZV"_s << QVariant(2) << Values{{u"SKOT_MOL_VSEGO"_s, 4}};
    // An empty QVariant clears MERINY, leaving LOSHADI at 4 from KOBYLY alone.
    QTest::newRow("a cleared group counts as 0")
        << Values{{u"KOBYLY"_s, 4}, {u"MERINY"_s, 3}} << Values{} << u"MERINY"_s << QVariant()
        << Values{{u"LOSHADI"_s, 4}};
    // NETELI is not part of the sum, yet changing it recomputes SKOT_MOL_VSEGO from KOROVY_MOL,
    // replacing the typed 9 with 2. The rows down to the goats follow the same pattern for their
    // kinds.
    QTest::newRow("a kept dairy column recomputes from the groups")
        << Values{{u"KOROVY_MOL"_s, 2}} << Values{{u"SKOT_MOL_VSEGO"_s, 9}} << u"NETELI"_s << QVariant(1)
        << Values{{u"SKOT_MOL_VSEGO"_s, 2}};
    QTest::newRow("buffaloes recompute the other cattle")
        << Values{{u"VOLY"_s, 3}} << Values{{u"SKOT_PROCHIY"_s, 9}} << u"BUYVOLY"_s << QVariant(5)
        << Values{{u"SKOT_PROCHIY"_s, 3}};
    QTest::newRow("lambs recompute the sheep")
        << Values{{u"BARANY"_s, 1}} << Values{{u"OVCY_VSEGO"_s, 9}} << u"YAGNYATA_DO6M"_s << QVariant(5)
        << Values{{u"OVCY_VSEGO"_s, 1}};
    // OVCY_KARAKUL triggers no recompute, so the typed 9 stays.
    QTest::newRow("karakul sheep change nothing")
        << Values{{u"BARANY"_s, 1}} << Values{{u"OVCY_VSEGO"_s, 9}} << u"OVCY_KARAKUL"_s << QVariant(5)
        << Values{{u"OVCY_VSEGO"_s, 9}};
    QTest::newRow("young camels recompute the camels")
        << Values{{u"VERBL_PROIZV"_s, 2}} << Values{{u"VERBLUDY"_s, 9}} << u"VERBL_MOLODNYAK"_s << QVariant(5)
        << Values{{u"VERBLUDY"_s, 2}};
    QTest::newRow("piglets recompute the pigs")
        << Values{{u"SVINOMATKI"_s, 2}} << Values{{u"SVINJI"_s, 9}} << u"POROSYATA_DO2"_s << QVariant(5)
        << Values{{u"SVINJI"_s, 2}};
    QTest::newRow("foals recompute the horses")
        << Values{{u"OSLY"_s, 2}} << Values{{u"LOSHADI"_s, 9}} << u"ZHEREB_DO1"_s << QVariant(5)
        << Values{{u"LOSHADI"_s, 2}};
    QTest::newRow("kids recompute the goats")
        << Values{{u"KOZOMATKI"_s, 2}} << Values{{u"KOZY_VSEGO"_s, 9}} << u"KOZLIKI_DO1"_s << QVariant(5)
        << Values{{u"KOZY_VSEGO"_s, 2}};
    QTest::newRow("doe rabbits change nothing")
        << Values{{u"KROLIKI"_s, 2}} << Values{{u"ZHIVOTNYE_PROCH"_s, 9}} << u"KROLIKOMATKI"_s << QVariant(5)
        << Values{{u"ZHIVOTNYE_PROCH"_s, 9}};
    // PCHELOSEMYI 20 + OLENI 3 gives ZHIVOTNYE_PROCH 23.
    QTest::newRow("bees and deer make the other animals")
        << Values{{u"PCHELOSEMYI"_s, 20}} << Values{} << u"OLENI"_s << QVariant(3)
        << Values{{u"ZHIVOTNYE_PROCH"_s, 23}};
    QTest::newRow("mink make the fur animals")
        << Values{{u"LISICY"_s, 1}, {u"PESCY"_s, 2}} << Values{} << u"NORKI"_s << QVariant(3)
        << Values{{u"ZVERI_PROCH_PUSHNYE"_s, 6}};
    QTest::newRow("dairy and meat bulls")
        << Values{{u"KOROVY_MOL_MYASO"_s, 4}} << Values{} << u"BYKI_PROIZ_MYAS"_s << QVariant(1)
        << Values{{u"SKOT_KR_MO_MYA"_s, 5}};
    // Only the changed group's total moves: OVCY_VSEGO keeps the typed 7 and PTITSA keeps 3 from
    // KURY.
    QTest::newRow("a group leaves the other totals alone")
        << Values{{u"KURY"_s, 3}} << Values{{u"OVCY_VSEGO"_s, 7}} << u"KOROVY_PROCH"_s << QVariant(2)
        << Values{{u"SKOT_PROCHIY"_s, 2}, {u"OVCY_VSEGO"_s, 7}, {u"PTITSA"_s, 3}};
}

void TestLivestock::totalsFollowTheirGroups()
{
    QFETCH(Values, before);
    QFETCH(Values, typed);
    QFETCH(QString, changed);
    QFETCH(QVariant, value);
    QFETCH(Values, expected);

    newRow();
    apply(livestock(), before);
    apply(livestock(), typed);
    // The single change under test. Only the expected columns are compared afterwards.
    livestock().setValue(changed, value);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(livestock().value(it.key()), it.value());
}

void TestLivestock::conventionalHeads_data()
{
    QTest::addColumn<Values>("groups");
    QTest::addColumn<Values>("totals");
    QTest::addColumn<double>("uslov");

    // An empty row has USLOV 0.
    QTest::newRow("empty row") << Values{} << Values{} << 0.0;
    // 2 cows + 0.6 × 3 bulls + 0.4 × 10 sheep + 0.02 × 50 hens.
    QTest::newRow("cows, bulls, sheep and hens")
        << Values{{u"KOROVY_MOL"_s, 2}, {u"BYKI_PROIZV"_s, 3}, {u"OVCEMATKI"_s, 10}, {u"KURY"_s, 50}} << Values{}
        << 8.8;
    // 1 + 0.6 × 2 + 0.4 × 5 + 3 + 1 + 0.3 × 10, from totals typed without groups.
    QTest::newRow("every kind that counts")
        << Values{{u"KOROVY_PROCH"_s, 1}}
        << Values{{u"SKOT_PROCHIY"_s, 3}, {u"KOZY_VSEGO"_s, 5}, {u"LOSHADI"_s, 3}, {u"VERBLUDY"_s, 1},
                  {u"SVINJI"_s, 10}, {u"SKOT_KR_MO_MYA"_s, 100}, {u"ZHIVOTNYE_PROCH"_s, 100}}
        << 11.2;
}

void TestLivestock::conventionalHeads()
{
    QFETCH(Values, groups);
    QFETCH(Values, totals);
    QFETCH(double, uslov);

    const int card = newRow();
    apply(livestock(), groups);
    apply(livestock(), totals);
    // USLOV is already computed before posting.
    QCOMPARE(livestock().value(u"USLOV"_s).toDouble(), uslov);
    QVERIFY(guarded(m_book->port(), [&] { livestock().post(); }));
    // Moves to the card's stored row, so the value below is read back after the post.
    QVERIFY(livestock().locate(u"ID_CATAL"_s, card));
    QCOMPARE(livestock().value(u"USLOV"_s).toDouble(), uslov);
    // The field must be typed as double, so the exact comparisons above hold.
    QCOMPARE(livestock().field(u"USLOV"_s).type, QMetaType::fromType<double>());
}

void TestLivestock::savedRowBelongsToTheOpenBooksCard_data()
{
    QTest::addColumn<Book>("book");
    QTest::newRow("household book") << Book::Household;
    QTest::newRow("farm book") << Book::Farm;
}

void TestLivestock::savedRowBelongsToTheOpenBooksCard()
{
    QFETCH(Book, book);

    // The household card is created and made current before the book is switched.
    const int household = newRow();
    // The expected owner in the farm case is the current row's ID in the data module's farm
    // dataset.
    Dataset &farms = m_book->fdm().TKFHCatal;
    QVERIFY2(!farms.isEmpty(), "the demo settlement has farms");
    const QVariant expected = book == Book::Household ? QVariant(household) : farms.value(u"ID"_s);
    // Switched after the row is started: the book open at post time decides the owner of the row.
    m_openBook = book;
    livestock().setValue(u"KURY"_s, 7);
    QVERIFY(guarded(m_book->port(), [&] { livestock().post(); }));
    QCOMPARE(m_book->port().texts(), QStringList{});
    // The newest ZHIV row by ID is the one just posted. Its ID_CATAL must be the household card or
    // the current farm's ID.
    QCOMPARE(scalar(db(), u"select ID_CATAL from ZHIV where ID = (select max(ID) from ZHIV)"_s), expected);
}

// QTEST_MAIN creates the application object and runs each private slot, with init and cleanup
// around each one.
QTEST_MAIN(TestLivestock)
#include "tst_livestock.moc"
