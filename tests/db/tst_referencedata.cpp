/*
 * Checks the reference books a freshly made test database comes with by querying them through
 * TestSql::column and comparing the results as lists of strings. One TestDatabase is opened for
 * the whole case, and nothing is written, so no transaction is taken. Data-driven rows name a
 * book, an ID or a code, and each query is assembled from them with arg, so book names end up as
 * bare table names in the SQL. The checks pin row counts, exact IDs with their Russian names, the
 * nationality list's order and hidden code, and the validity filter that lists apply.
 */
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QSqlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;
using TestSql::column;

// The reference books a new database comes with: every book filled, the
// identifiers that the FLK checks, the reports and the forms name, and the
// validity intervals that lists filter by.
namespace {

// Each entry is used as a bare table name in SQL, so every book listed here must have ID, CODE,
// NAME_RUS and NAME_KAZ columns.
const QStringList Books = {
    u"KPU_SPR_SROGD"_s, u"KPU_SPR_SPP"_s,    u"KPU_SPR_KN"_s,     u"KPU_SPR_SUODH"_s,   u"KPU_SPR_SOOO"_s,
    u"KPU_SPR_PZ"_s,    u"KPU_SPR_SID"_s,    u"KPU_SPR_SOSTBR"_s, u"KPU_SPR_SPVOB"_s,   u"KPU_SPR_VSZHP"_s,
    u"KPU_SPR_HW"_s,    u"KPU_SPR_HS"_s,     u"KPU_SPR_HR"_s,     u"KPU_SPR_SVTT"_s,    u"SPR_TEHNIKA"_s,
    u"SPR_OBOR"_s,      u"SPR_POSTR_RAST"_s, u"SPR_POSTR_ZHIV"_s, u"KFH_SPR_POSTR_TEH"_s, u"KFH_SPR_POSTR_OIL"_s,
    u"KFH_SPR_OKED"_s,
};

// The filter of the lists that offer valid rows only.
const QString ValidNow = u" where (coalesce(e.date_end, current_timestamp) >= current_timestamp"
                         " and coalesce(e.date_begin, current_timestamp) <= current_timestamp)"_s;

} // namespace

// There is no per-function init or cleanup: every slot reads the one database opened in
// initTestCase.
class TestReferenceData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyBookIsFilled_data();
    void everyBookIsFilled();
    void fixedIdentifiers_data();
    void fixedIdentifiers();
    void populationReportNationalities_data();
    void populationReportNationalities();
    void nationalityListHidesCodeZero();
    void validListsDropWithdrawnRows_data();
    void validListsDropWithdrawnRows();
    void onlyFiveCharacterActivitiesCanBeChosen();

private:
    TestDatabase *m_tdb = nullptr;
};

void TestReferenceData::initTestCase()
{
    // The whole case stops at once when the test database could not be made, and the database's
    // own error text is reported.
    m_tdb = new TestDatabase;
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
}

void TestReferenceData::cleanupTestCase()
{
    delete m_tdb;
}

void TestReferenceData::everyBookIsFilled_data()
{
    QTest::addColumn<QString>("book");
    // Each row is tagged with the book's name, so a failure names the table.
    for (const QString &b : Books)
        QTest::newRow(qPrintable(b)) << b;
}

// Both languages have a name for every row, and the Kazakh one is not the
// Russian one copied.
void TestReferenceData::everyBookIsFilled()
{
    QFETCH(QString, book);
    const QSqlDatabase db = m_tdb->db();
    // At least two rows are required, so a book holding a single placeholder row fails.
    QVERIFY(column(db, u"select ID from "_s + book).size() >= 2);
    // Any row whose code or either name is null, empty or only blanks is listed; coalesce turns
    // null into '' so that trim treats null and blank alike.
    QCOMPARE(column(db, u"select ID from %1 where coalesce(trim(CODE), '') = '' or coalesce(trim(NAME_RUS), '') = '' "
                        "or coalesce(trim(NAME_KAZ), '') = ''"_s.arg(book)),
             QStringList());
    const int rows = column(db, u"select ID from "_s + book).size();
    // Names equal in both languages are tolerated only below half the rows: with 10 rows, 4 copies
    // pass (8 < 10) but 5 fail (10 < 10 is false).
    const int copied = column(db, u"select ID from %1 where NAME_KAZ = NAME_RUS"_s.arg(book)).size();
    QVERIFY2(copied * 2 < rows, qPrintable(u"%1 of %2 Kazakh names are the Russian ones"_s.arg(copied).arg(rows)));
}

void TestReferenceData::fixedIdentifiers_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("nameRus");
    // Each row pins one ID to its Russian name.
    QTest::newRow("head of household") << u"KPU_SPR_SROGD"_s << 1 << u"Глава домохозяйства"_s;
    QTest::newRow("male") << u"KPU_SPR_SPP"_s << 1 << u"Мужской"_s;
    QTest::newRow("female") << u"KPU_SPR_SPP"_s << 2 << u"Женский"_s;
    QTest::newRow("employee") << u"KPU_SPR_PZ"_s << 1 << u"Наемный работник"_s;
    QTest::newRow("outside the labour force") << u"KPU_SPR_PZ"_s << 8 << u"Лицо, не входящее в состав рабочей силы"_s;
    QTest::newRow("wages") << u"KPU_SPR_SID"_s << 1 << u"Заработная плата"_s;
    QTest::newRow("pension") << u"KPU_SPR_SID"_s << 5 << u"Пенсия"_s;
    QTest::newRow("empty or abandoned") << u"KPU_SPR_HS"_s << 18120912 << u"пустующий или бесхозный"_s;
    QTest::newRow("state ownership") << u"KPU_SPR_VSZHP"_s << 19142 << u"Государственная"_s;
    QTest::newRow("private ownership") << u"KPU_SPR_VSZHP"_s << 19145 << u"Частная"_s;
    QTest::newRow("one-flat house")
        << u"KPU_SPR_SPVOB"_s << 1 << u"Одноквартирный (индивидуальный) жилой дом"_s;
    QTest::newRow("two-flat house") << u"KPU_SPR_SPVOB"_s << 4 << u"Двухквартирный жилой дом"_s;
    QTest::newRow("three and more flats") << u"KPU_SPR_SPVOB"_s << 5 << u"Трех и более квартирный жилой дом"_s;
    QTest::newRow("premises for several kinds")
        << u"SPR_POSTR_ZHIV"_s << 78 << u"Помещения для нескольких видов скота"_s;
    QTest::newRow("premises for other kinds") << u"SPR_POSTR_ZHIV"_s << 79 << u"Помещения для прочих видов скота"_s;
    QTest::newRow("grain and seed stores")
        << u"SPR_POSTR_RAST"_s << 1 << u"Зерносеменохранилища (включая зернофуражные)"_s;
    // The lower-case rows are narrower kinds listed beside the broader row they belong to, each
    // under an ID of its own.
    QTest::newRow("grain stores") << u"SPR_POSTR_RAST"_s << 455815 << u"зернохранилища"_s;
    QTest::newRow("seed stores") << u"SPR_POSTR_RAST"_s << 18070143 << u"семенохранилища"_s;
    QTest::newRow("fodder grain stores") << u"SPR_POSTR_RAST"_s << 18070144 << u"зернофуражные хранилища"_s;
    QTest::newRow("vegetable and potato stores") << u"SPR_POSTR_RAST"_s << 2 << u"Овощекартофелехранилища"_s;
    QTest::newRow("vegetable stores") << u"SPR_POSTR_RAST"_s << 18070136 << u"овощехранилища"_s;
    QTest::newRow("potato stores") << u"SPR_POSTR_RAST"_s << 18070137 << u"картофелехранилища"_s;
    QTest::newRow("fruit stores")
        << u"SPR_POSTR_RAST"_s << 4 << u"Фруктохранилища (включая плодово-ягодные хранилища)"_s;
    QTest::newRow("fruit and berry stores") << u"SPR_POSTR_RAST"_s << 18070140 << u"плодово-ягодные хранилища"_s;
    // IDs 9 and 10 also appear as withdrawn in validListsDropWithdrawnRows, so they must stay in
    // this book even though the valid lists hide them.
    QTest::newRow("vegetable greenhouses") << u"SPR_POSTR_RAST"_s << 9 << u"Теплицы для выращивания овощей"_s;
    QTest::newRow("flower greenhouses") << u"SPR_POSTR_RAST"_s << 10 << u"Теплицы для выращивания цветов"_s;
}

void TestReferenceData::fixedIdentifiers()
{
    QFETCH(QString, book);
    QFETCH(int, id);
    QFETCH(QString, nameRus);
    // Comparing with a one-element list also fails when the ID is absent (empty list) or present
    // twice.
    QCOMPARE(column(m_tdb->db(), u"select NAME_RUS from %1 where ID = %2"_s.arg(book).arg(id)), QStringList{nameRus});
}

void TestReferenceData::populationReportNationalities_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("nameRus");
    // Pairs of ID and Russian name; the name doubles as the row tag.
    const QList<std::pair<int, QString>> table = {
        {39365, u"Казах"_s},   {39361, u"Русский"_s},  {39362, u"Украинец"_s},      {39475, u"Немец"_s},
        {39363, u"Белорус"_s}, {39399, u"Татарин"_s},  {39477, u"Поляк"_s},         {39390, u"Ингуш"_s},
        {39402, u"Чеченец"_s}, {39378, u"Башкир"_s},   {39369, u"Молдаванин"_s},    {39367, u"Азербайджанец"_s},
        {39401, u"Удмурт"_s},  {39472, u"Кореец"_s},   {39396, u"Мариец"_s},        {39397, u"Мордвин"_s},
        {39373, u"Армянин"_s}, {39364, u"Узбек"_s},    {39482, u"Уйгур"_s},         {39371, u"Кыргыз"_s},
        {39372, u"Таджик"_s},  {39474, u"Курд"_s},     {39476, u"Перс"_s},          {39481, u"Турок"_s},
    };
    for (const auto &[id, name] : table)
        QTest::newRow(qPrintable(name)) << id << name;
}

// The population report counts these 24 IDs one by one; each must be a
// nationality the list offers.
void TestReferenceData::populationReportNationalities()
{
    QFETCH(int, id);
    QFETCH(QString, nameRus);
    // Because of the CODE <> '000' condition, an ID whose row has code 000 yields an empty list
    // and fails, just as it would if the ID were absent.
    QCOMPARE(column(m_tdb->db(), u"select NAME_RUS from KPU_SPR_KN where ID = %1 and CODE <> '000'"_s.arg(id)),
             QStringList{nameRus});
}

void TestReferenceData::nationalityListHidesCodeZero()
{
    const QSqlDatabase db = m_tdb->db();
    const QStringList all = column(db, u"select ID from KPU_SPR_KN"_s);
    const QStringList listed =
        column(db, u"select code||' '||name_rus from KPU_SPR_KN where code <> '000' order by orderby"_s);
    // Exactly one row carries code 000, so the filtered list must be the whole book less one row.
    QCOMPARE(column(db, u"select count(*) from KPU_SPR_KN where CODE = '000'"_s), QStringList{u"1"_s});
    QCOMPARE(listed.size(), all.size() - 1);
    // There are more than the 24 IDs the report counts, so the list also offers nationalities
    // outside them.
    QVERIFY(listed.size() > 24);
    // The order comes from ORDERBY, not from CODE: code 005 comes before 001.
    QCOMPARE(listed.at(0), u"005 Казах"_s);
    QCOMPARE(listed.at(1), u"001 Русский"_s);
    // Each listed line begins with its code, so a 000 row is caught wherever it would sort.
    for (const QString &line : listed)
        QVERIFY2(!line.startsWith(u"000"), qPrintable(line));
}

void TestReferenceData::validListsDropWithdrawnRows_data()
{
    QTest::addColumn<QString>("book");
    // IDs are given as strings because column returns strings and the expected list is built from
    // its result.
    QTest::addColumn<QStringList>("withdrawn");
    QTest::newRow("obsolete house types") << u"KPU_SPR_SPVOB"_s << QStringList{u"2"_s, u"3"_s};
    QTest::newRow("house situation") << u"KPU_SPR_HS"_s << QStringList{u"570"_s};
    QTest::newRow("reason of leaving") << u"KPU_SPR_HR"_s << QStringList{u"6"_s};
    QTest::newRow("machinery") << u"SPR_TEHNIKA"_s << QStringList{u"16"_s};
    QTest::newRow("equipment") << u"SPR_OBOR"_s << QStringList{u"14"_s};
    QTest::newRow("greenhouses among crop stores") << u"SPR_POSTR_RAST"_s << QStringList{u"9"_s, u"10"_s};
    QTest::newRow("livestock buildings") << u"SPR_POSTR_ZHIV"_s << QStringList{u"80"_s};
    QTest::newRow("machinery sheds") << u"KFH_SPR_POSTR_TEH"_s << QStringList{u"6"_s};
    QTest::newRow("oil tanks") << u"KFH_SPR_POSTR_OIL"_s << QStringList{u"5"_s};
}

// A withdrawn row stays in its book (records may still point at it) but a
// list that offers valid rows only leaves it out.
void TestReferenceData::validListsDropWithdrawnRows()
{
    QFETCH(QString, book);
    QFETCH(QStringList, withdrawn);
    const QSqlDatabase db = m_tdb->db();
    // The expected list starts from every ID in the book, in the same ID order the filtered query
    // uses.
    QStringList expected = column(db, u"select ID from %1 order by ID"_s.arg(book));
    for (const QString &id : withdrawn)
        QVERIFY2(expected.removeAll(id) == 1, qPrintable(id));
    // ValidNow keeps a row when its end date is null or not yet passed and its begin date is null
    // or already reached, so a row whose DATE_END lies in the past drops out.
    QCOMPARE(column(db, u"select e.ID from %1 e"_s.arg(book) + ValidNow + u" order by e.ID"_s), expected);
}

// The activity lists take five-character codes only; the section, division
// and group rows above them are there to be refused.
void TestReferenceData::onlyFiveCharacterActivitiesCanBeChosen()
{
    const QSqlDatabase db = m_tdb->db();
    // At least ten codes can be chosen.
    QVERIFY(column(db, u"select ID from KFH_SPR_OKED where char_length(CODE) = 5"_s).size() >= 10);
    // The book also holds rows of other lengths, so the five-character rule really excludes
    // something.
    QVERIFY(!column(db, u"select ID from KFH_SPR_OKED where char_length(CODE) <> 5"_s).isEmpty());
    // SIMILAR TO must match the whole code, and '%[^0-9]%' matches any code containing a non-digit
    // anywhere; no five-character code may contain one.
    QCOMPARE(column(db, u"select ID from KFH_SPR_OKED where char_length(CODE) = 5 and CODE similar to '%[^0-9]%'"_s),
             QStringList());
}

// QTEST_GUILESS_MAIN builds a core application only, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestReferenceData)
#include "tst_referencedata.moc"
