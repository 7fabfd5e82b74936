/*
 * Tests the import of reference books from a sectioned text file. ReferenceFile::parse either
 * refuses the whole file or splits its bytes into numbered lines, each tied to a section's table
 * and cut into six fields. ReferenceImport::run stores those lines through a DbSession in Preview
 * or Commit mode and returns an Outcome with per-table counts, moved cards and line errors. QtTest
 * calls init before each test and cleanup after it, so each test works on a fresh TestDatabase,
 * and state() snapshots show whether anything changed. The command tests drive the main window
 * through ScriptedPromptPort, and the admin tests run ruvo-admin import-spr through runAdmin and
 * check exit codes, output and the database over a separate "check" connection.
 */
#include "app/mainwindow/TFproper.h"
#include "app/mainwindow/TForm1.h"
#include "app/services/Catalog.h"
#include "app/services/LogManager.h"
#include "db/Connection.h"
#include "db/DbSession.h"
#include "db/TFDM.h"
#include "exchange/ReferenceFile.h"
#include "exchange/ReferenceImport.h"
#include "support/LogCapture.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestProcess.h"
#include "support/TestSql.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using TestSql::column;
using TestSql::scalar;

namespace {

// Each refusal text expected in the data tables ends with this sentence, so rows append it instead
// of spelling it out.
const QString Unchanged = u" Справочники не изменены."_s;

// Everything the import may change, as text: classifier, the books it fills,
// the re-keying table and the cards' settlements.
const QString StateSql = u"select ID || '|' || KATO || '|' || NAME from KNIGA_KATO "
                         "union all select 'PZ ' || ID || '|' || coalesce(CODE, '<null>') || '|' || NAME_RUS || '|' "
                         "|| NAME_KAZ from KPU_SPR_PZ "
                         "union all select 'SPVOB ' || ID || '|' || CODE || '|' || NAME_RUS || '|' "
                         "|| coalesce(DATE_BEGIN, '<null>') || '|' || coalesce(DATE_END, '<null>') from KPU_SPR_SPVOB "
                         "union all select 'KN ' || ID || '|' || NAME_RUS || '|' || coalesce(ORDERBY, '<null>') "
                         "from KPU_SPR_KN "
                         "union all select 'KEYS ' || ID || '|' || OLD_ITEM_ID || '|' || NEW_ITEM_ID || '|' || KEY_ID "
                         "from SPR_ITEM_KEYS "
                         "union all select 'KPU ' || ID || '|' || KATO_ID from KPU_CATAL "
                         "union all select 'KFH ' || ID || '|' || coalesce(KATO_ID, '<null>') from KFH_CATAL"_s;

} // namespace

// The reference-book import: the file read and checked whole, the storing by
// ID with bound values, the re-keying of the cards, all of it in one
// transaction, the command in the main window and ruvo-admin import-spr.
class TestReferenceImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldsOfALine_data();
    void fieldsOfALine();
    void linesTagsAndTrimming();
    void unusableFileIsRefused_data();
    void unusableFileIsRefused();

    void linesAreStoredByIdWithTheirValuesAsTheyStand();
    void sameFileTwiceLeavesTheSameContent();
    void cardsFollowTheLastRowOfTheirOldId();
    void previewCountsAndChangesNothing();
    void failureHalfWayLeavesEverythingAsItWas();

    void commandImportsListsErrorsOnceAndEndsTheProgram();
    void commandRefusesAFileAndTheProgramGoesOn_data();
    void commandRefusesAFileAndTheProgramGoesOn();
    void commandFailureGoesToTheErrorHandler();
    void commandStoppedBeforeTheImportChangesNothing_data();
    void commandStoppedBeforeTheImportChangesNothing();
    void settingsDialogImportButtonStartsTheImport();

    void adminImportSpr();
    void killedImportLeavesEverythingAsItWas();

private:
    // Writes bytes under name in the test database's exe directory and returns the full path. A
    // failed or short write stops the whole run through qFatal, not just the current test.
    QString write(const QString &name, const QByteArray &bytes) const;
    // A file whose values are read from the database copy: a household's and
    // a farm's settlement (moved by the file's SPR_ITEM_KEYS) and a
    // KPU_SPR_SPVOB entry that gets updated.
    QByteArray sampleFile() const;
    // Looked up by connection name on each call. Once startForm or a test closes m_tdb, the
    // command tests read through the form's own session instead.
    QSqlDatabase db() const { return QSqlDatabase::database(m_tdb->connectionName()); }
    // One string per row of StateSql. Tests compare two snapshots taken by this same query, so
    // equal lists mean no table the import touches was changed.
    QStringList state() const { return column(db(), StateSql); }
    std::unique_ptr<TForm1> startForm();

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
    // Log lines collected through captureLog, which only startForm installs; cleanup removes the
    // handler.
    QStringList m_logged;
    // Settlement IDs picked by init from existing cards. sampleFile's ITEM_KEYS rows name them as
    // old IDs, so the import moves these cards.
    int m_householdKato = 0;
    int m_farmKato = 0;
    // An existing KPU_SPR_SPVOB row that sampleFile updates with empty date fields.
    int m_spvob = 0;
};

// Runs before every test function: a fresh database copy, a fresh scripted port, and the three IDs
// the sample file is built around.
void TestReferenceImport::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
    // m_householdKato is the smallest settlement ID any household card has. m_farmKato is the
    // smallest one a farm card has that differs from it, so the two groups of cards are re-keyed
    // to different targets (9002 and 9001).
    m_householdKato = scalar(db(), u"select min(KATO_ID) from KPU_CATAL"_s).toInt();
    m_farmKato = scalar(db(), u"select min(KATO_ID) from KFH_CATAL where KATO_ID <> ?"_s, {m_householdKato}).toInt();
    m_spvob = scalar(db(), u"select min(ID) from KPU_SPR_SPVOB"_s).toInt();
    // An empty table makes the min() result null, toInt gives 0, and the test stops here instead
    // of building a file with ID 0.
    QVERIFY(m_householdKato > 0 && m_farmKato > 0 && m_spvob > 0);
    // Gives the row dates so that the sample's update, whose date fields are empty, visibly turns
    // them into NULL.
    TestSql::run(db(), u"update KPU_SPR_SPVOB set DATE_BEGIN = '01.01.2015', DATE_END = '31.12.2030' where ID = ?"_s,
                 {m_spvob});
}

void TestReferenceImport::cleanup()
{
    // The log handler is cleared first so later log events no longer append to m_logged. The port
    // and the database are then released before the next init creates new ones.
    TLogManager::GetInstance().OnLogEvent = {};
    m_port.reset();
    m_tdb.reset();
}

QString TestReferenceImport::write(const QString &name, const QByteArray &bytes) const
{
    // The name is appended to exeDir() as given, and an existing file of that name is overwritten.
    const QString path = m_tdb->exeDir() + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray TestReferenceImport::sampleFile() const
{
    return (u"<KATO>\n"
            "751234567;Аул Жана;9001;\n"
            "751234568;Село Береке;9002;\n"
            "<PZ>\n"
            "5;Имя;Атау;07\n"
            "6;Д'Артаньян;Атау';0 --;\n"
            "7;x', NAME_KAZ = 'взлом' --;y;1;\n"
            "<SPVOB>\n"_s
            + QString::number(m_spvob)
            + u";Обновлено;Жаңартылды;K1;;;\n"
              "900;Новое;Жаңа;K2;01.01.2020;31.12.2020;\n"
              "<KN>\n"
              "901;Народ;Халық;N1;3;\n"
              "902;Без порядка;Ретсіз;N2;;\n"
              "<ITEM_KEYS>\n"
              "1;"_s
            + QString::number(m_householdKato) + u";9001;0;\n2;"_s + QString::number(m_householdKato)
            + u";9002;0;\n3;"_s + QString::number(m_farmKato) + u";9001;0;\n"_s)
        .toUtf8();
}

std::unique_ptr<TForm1> TestReferenceImport::startForm()
{
    m_tdb->close(); // the program has the database to itself
    auto form = startMainWindow(*m_port, m_tdb->exeDir(), 3, 0, u"ivanov"_s);
    // Forgets prompts recorded while the window started and begins capturing the log, so checks
    // see only what the import command does.
    m_port->clearRecord();
    m_logged.clear();
    captureLog(m_logged);
    return form;
}

void TestReferenceImport::fieldsOfALine_data()
{
    // Each row gives a line and the six fields ReferenceFile::fields must return. Only fields
    // closed by a semicolon count: an unclosed tail and anything past the sixth are dropped,
    // blanks inside are kept, and missing fields come back as null strings.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    const QString x999(999, u'x');
    QTest::newRow("four closed") << u"1;Имя;Атау;КОД;"_s << QStringList{u"1"_s, u"Имя"_s, u"Атау"_s, u"КОД"_s, {}, {}};
    QTest::newRow("last unclosed") << u"1;Имя;Атау;КОД"_s << QStringList{u"1"_s, u"Имя"_s, u"Атау"_s, {}, {}, {}};
    QTest::newRow("kato") << u"751234567;Аул;15;"_s << QStringList{u"751234567"_s, u"Аул"_s, u"15"_s, {}, {}, {}};
    QTest::newRow("six, seventh ignored")
        << u"1;2;3;4;5;6;7;"_s << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
    // QStringList(6) is six default-constructed strings, the same as six {} entries.
    QTest::newRow("empty fields") << u";;"_s << QStringList(6);
    QTest::newRow("no semicolon") << u"abc"_s << QStringList(6);
    QTest::newRow("blanks kept inside") << u" a ; b ;"_s << QStringList{u" a "_s, u" b "_s, {}, {}, {}, {}};
    // A 999-character second field is kept. The next row shows that one of 1000 characters comes
    // back empty, just like an unclosed field.
    QTest::newRow("999 after the semicolon") << u"1;"_s + x999 + u";"_s << QStringList{u"1"_s, x999, {}, {}, {}, {}};
    QTest::newRow("1000 after the semicolon")
        << u"1;"_s + x999 + u"x;"_s << QStringList{u"1"_s, {}, {}, {}, {}, {}};
}

void TestReferenceImport::fieldsOfALine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(ReferenceFile::fields(line), fields);
}

void TestReferenceImport::linesTagsAndTrimming()
{
    const ReferenceFile file = ReferenceFile::parse("\xEF\xBB\xBF"
                                                    "before;\r\n"
                                                    "  <KATO> \t\r\n"
                                                    "\r\n"
                                                    " \t751234567;Аул;15;  \r"
                                                    "<PZ>\n"
                                                    "<pz>\n"
                                                    "5;Имя;Атау;07");
    QVERIFY2(!file.isRefused(), qPrintable(file.refusal()));
    QCOMPARE(file.lines().size(), 4);
    QCOMPARE(file.lines()[0].number, 1);
    // The line before any tag has no table, yet the file is not refused because a tag follows;
    // compare the "no tags" refusal.
    QVERIFY(!file.lines()[0].table);
    QCOMPARE(file.lines()[1].number, 4);
    // Each tag maps to its table description, whose name is the target table: <KATO> to
    // KNIGA_KATO, <PZ> to KPU_SPR_PZ.
    QCOMPARE(QByteArray(file.lines()[1].table->name), "KNIGA_KATO");
    QCOMPARE(file.lines()[1].fields.mid(0, 3), (QStringList{u"751234567"_s, u"Аул"_s, u"15"_s}));
    // Tags are compared exactly: a lower-case one is a data line of the section.
    QCOMPARE(file.lines()[2].number, 6);
    QCOMPARE(file.lines()[2].text, u"<pz>"_s);
    QCOMPARE(QByteArray(file.lines()[2].table->name), "KPU_SPR_PZ");
    QCOMPARE(file.lines()[3].number, 7);
    QCOMPARE(QByteArray(file.lines()[3].table->name), "KPU_SPR_PZ");
    // "07" is not closed by a semicolon, so the fourth field comes back empty.
    QCOMPARE(file.lines()[3].fields.mid(0, 4), (QStringList{u"5"_s, u"Имя"_s, u"Атау"_s, {}}));
}

void TestReferenceImport::unusableFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("binary") << QByteArray("<KATO>\n751234567;Аул;15;\n") + QByteArray("\x00\x01\xFF\xFE garbage", 12)
                            << u"Файл не является файлом справочников: строка 3 содержит двоичные данные или текст "
                               "не в кодировке UTF-8."_s + Unchanged;
    QTest::newRow("not UTF-8") << QByteArray("<KATO>\n751234567;\xC0\xF3\xEB;15;\n")
                               << u"Файл не является файлом справочников: строка 2 содержит двоичные данные или текст "
                                  "не в кодировке UTF-8."_s + Unchanged;
    QTest::newRow("empty") << QByteArray("\n \n") << u"В файле нет ни одной строки справочников."_s + Unchanged;
    QTest::newRow("no tags") << QByteArray("\nHello, world;\n<KATO\n")
                             << u"Файл не является файлом справочников: строка 2 («Hello, world;») не относится ни к "
                                "одному разделу, а заголовков разделов (таких как <KATO>) в файле нет."_s + Unchanged;
    QTest::newRow("no KATO") << QByteArray("<PZ>\n5;Имя;Атау;07;\n<KATO>\n")
                             << u"В файле нет строк раздела <KATO> (классификатора населенных пунктов): загрузка "
                                "оставила бы округ без населенных пунктов."_s + Unchanged;
    // "16" has no closing semicolon, so the third field, the ID, is empty.
    QTest::newRow("KATO ID") << QByteArray("<KATO>\n751234567;Аул;15;\n751234568;Село;16\n")
                             << u"Строка 3 раздела <KATO> («751234568;Село;16») непригодна: ID (третье поле, закрытое "
                                "точкой с запятой) «» не является целым числом."_s + Unchanged;
    QTest::newRow("KATO code") << QByteArray("<KATO>\n;Аул;15;\n")
                               << u"Строка 2 раздела <KATO> («;Аул;15;») непригодна: код КАТО (первое поле) пуст."_s
                                      + Unchanged;
    // The code has 11 digits, one over the limit of 10.
    QTest::newRow("KATO code long") << QByteArray("<KATO>\n75123456789;Аул;15;\n")
                                    << u"Строка 2 раздела <KATO> («75123456789;Аул;15;») непригодна: код КАТО (первое "
                                       "поле) длиннее 10 символов."_s + Unchanged;
    // A name made only of a blank counts as empty.
    QTest::newRow("KATO name") << QByteArray("<KATO>\n751234567; ;15;\n")
                               << u"Строка 2 раздела <KATO> («751234567; ;15;») непригодна: наименование (второе поле) "
                                  "пусто."_s + Unchanged;
}

void TestReferenceImport::unusableFileIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QCOMPARE(ReferenceFile::parse(bytes).refusal(), refusal);
}

void TestReferenceImport::linesAreStoredByIdWithTheirValuesAsTheyStand()
{
    // The session opens on the test's own connection name, so the checks below through db() see
    // the committed result.
    DbSession session(m_tdb->connectionName());
    const ReferenceImport::Outcome outcome =
        ReferenceImport::run(session, ReferenceFile::parse(sampleFile()), ReferenceImport::Mode::Commit);
    QCOMPARE(outcome.errors, QStringList{u"строка 13: ORDERBY «» не является целым числом"_s});
    // KNIGA_KATO afterwards holds exactly the file's two rows, because the section replaces the
    // table.
    QCOMPARE(column(db(), u"select ID || '|' || KATO || '|' || NAME from KNIGA_KATO order by ID"_s),
             (QStringList{u"9001|751234567|Аул Жана"_s, u"9002|751234568|Село Береке"_s}));
    QCOMPARE(column(db(), u"select ID || '|' || coalesce(CODE, '<null>') || '|' || NAME_RUS || '|' || NAME_KAZ "
                          "from KPU_SPR_PZ where ID in (5, 6, 7) order by ID"_s),
             (QStringList{u"5||Имя|Атау"_s, u"6|0 --|Д'Артаньян|Атау'"_s, u"7|1|x', NAME_KAZ = 'взлом' --|y"_s}));
    // Row 7's name carries text shaped like SQL, and no row got NAME_KAZ 'взлом'. The name was
    // stored as plain text.
    QCOMPARE(scalar(db(), u"select count(*) from KPU_SPR_PZ where NAME_KAZ = 'взлом'"_s).toInt(), 0);
    // The update of m_spvob leaves both dates NULL, so the dates init set are gone. The new row
    // 900 has NULL dates too, although its line gives dates.
    QCOMPARE(column(db(), u"select CODE || '|' || NAME_RUS || '|' || NAME_KAZ || '|' || coalesce(DATE_BEGIN, '<null>') "
                          "|| '|' || coalesce(DATE_END, '<null>') from KPU_SPR_SPVOB where ID in (?, 900) order by ID"_s,
                    {m_spvob}),
             (QStringList{u"K1|Обновлено|Жаңартылды|<null>|<null>"_s, u"K2|Новое|Жаңа|<null>|<null>"_s}));
    // Only 901 is present: 902's line error kept it out.
    QCOMPARE(column(db(), u"select CODE || '|' || NAME_RUS || '|' || NAME_KAZ || '|' || ORDERBY from KPU_SPR_KN "
                          "where ID in (901, 902)"_s),
             QStringList{u"N1|Народ|Халық|3"_s});
    QCOMPARE(column(db(), u"select ID || '|' || OLD_ITEM_ID || '|' || NEW_ITEM_ID || '|' || KEY_ID from SPR_ITEM_KEYS "
                          "order by ID"_s),
             (QStringList{u"1|%1|9001|0"_s.arg(m_householdKato), u"2|%1|9002|0"_s.arg(m_householdKato),
                          u"3|%1|9001|0"_s.arg(m_farmKato)}));

    // Dates of an update are taken as the server takes a literal.
    const QByteArray dated = "<KATO>\n751234567;Аул Жана;9001;\n<SPVOB>\n900;Новое;Жаңа;K2;01.01.2020;31.12.2020;\n";
    // <KATO> is included only because a file without it is refused. Row 900 now exists, so this
    // run updates it and stores its dates.
    QVERIFY(ReferenceImport::run(session, ReferenceFile::parse(dated), ReferenceImport::Mode::Commit).errors.isEmpty());
    QCOMPARE(scalar(db(), u"select DATE_BEGIN || '|' || DATE_END from KPU_SPR_SPVOB where ID = 900"_s).toString(),
             u"2020-01-01 00:00:00.0000|2020-12-31 00:00:00.0000"_s);
}

void TestReferenceImport::sameFileTwiceLeavesTheSameContent()
{
    DbSession session(m_tdb->connectionName());
    // Parsed once and run twice, so both runs see the same lines.
    const ReferenceFile file = ReferenceFile::parse(sampleFile());
    const ReferenceImport::Outcome first = ReferenceImport::run(session, file, ReferenceImport::Mode::Commit);
    QStringList after = state();
    const ReferenceImport::Outcome second = ReferenceImport::run(session, file, ReferenceImport::Mode::Commit);
    // The one difference: a new dated entry gets its dates from the second
    // import, since an insert sets no dates.
    const qsizetype dated = after.indexOf(u"SPVOB 900|K2|Новое|<null>|<null>"_s);
    QVERIFY(dated >= 0);
    after[dated] = u"SPVOB 900|K2|Новое|2020-01-01 00:00:00.0000|2020-12-31 00:00:00.0000"_s;
    QCOMPARE(state(), after);
    QCOMPARE(second.errors, first.errors);
    // On the second run every ID is already present, so each table reports zero additions and at
    // least one update.
    for (const ReferenceImport::TableCount &count : second.tables) {
        QCOMPARE(count.added, 0);
        QVERIFY(count.updated > 0);
    }
}

void TestReferenceImport::cardsFollowTheLastRowOfTheirOldId()
{
    // A row already in the table is applied too; a chain moves a card one step.
    TestSql::run(db(), u"insert into SPR_ITEM_KEYS (ID, OLD_ITEM_ID, NEW_ITEM_ID, KEY_ID) values (10, 9001, 9003, 0)"_s);
    // Cards are recorded per settlement before the import so their final settlement can be checked
    // by ID.
    const QStringList households = column(db(), u"select ID from KPU_CATAL where KATO_ID = ? order by ID"_s,
                                          {m_householdKato});
    const QStringList farms = column(db(), u"select ID from KFH_CATAL where KATO_ID = ? order by ID"_s, {m_farmKato});
    const int farmsOfTheHouseholds =
        scalar(db(), u"select count(*) from KFH_CATAL where KATO_ID = ?"_s, {m_householdKato}).toInt();
    const QStringList householdsOfTheFarms = column(db(), u"select ID from KPU_CATAL where KATO_ID = ? order by ID"_s,
                                                    {m_farmKato});
    DbSession session(m_tdb->connectionName());
    const ReferenceImport::Outcome outcome =
        ReferenceImport::run(session, ReferenceFile::parse(sampleFile()), ReferenceImport::Mode::Commit);
    // Outcome counts every card on either old ID. For example, 5 households on m_householdKato and
    // 2 on m_farmKato give 7.
    QCOMPARE(outcome.households, int(households.size() + householdsOfTheFarms.size()));
    QCOMPARE(outcome.farms, int(farms.size()) + farmsOfTheHouseholds);
    // The household ID has two key rows, to 9001 and then to 9002. Its cards end on 9002, the
    // later row.
    QCOMPARE(column(db(), u"select ID from KPU_CATAL where KATO_ID = 9002 order by ID"_s), households);
    QCOMPARE(column(db(), u"select ID from KFH_CATAL where KATO_ID = 9001 order by ID"_s), farms);
    // Cards on the farm ID go to 9001 and stay there, although row 10 maps 9001 on to 9003.
    QCOMPARE(column(db(), u"select ID from KPU_CATAL where KATO_ID = 9001 order by ID"_s), householdsOfTheFarms);
    // No household card is left on either old ID or has reached 9003.
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where KATO_ID in (?, ?, 9003)"_s,
                    {m_householdKato, m_farmKato})
                 .toInt(),
             0);
}

void TestReferenceImport::previewCountsAndChangesNothing()
{
    const QStringList before = state();
    const int settlements = scalar(db(), u"select count(*) from KNIGA_KATO"_s).toInt();
    const int pz = scalar(db(), u"select count(*) from KPU_SPR_PZ where ID in (5, 6, 7)"_s).toInt();
    const int households =
        scalar(db(), u"select count(*) from KPU_CATAL where KATO_ID in (?, ?)"_s, {m_farmKato, m_householdKato}).toInt();
    const int farms =
        scalar(db(), u"select count(*) from KFH_CATAL where KATO_ID in (?, ?)"_s, {m_farmKato, m_householdKato}).toInt();
    DbSession session(m_tdb->connectionName());
    const ReferenceImport::Outcome preview =
        ReferenceImport::run(session, ReferenceFile::parse(sampleFile()), ReferenceImport::Mode::Preview);
    QCOMPARE(state(), before);
    QCOMPARE(ReferenceImport::summary(preview),
             (QStringList{
                 u"<PZ> KPU_SPR_PZ: записей 3, из них обновляемых %1, новых %2"_s.arg(pz).arg(3 - pz),
                 u"<KN> KPU_SPR_KN: записей 1, из них обновляемых 0, новых 1"_s,
                 u"<SPVOB> KPU_SPR_SPVOB: записей 2, из них обновляемых 1, новых 1"_s,
                 u"<KATO> KNIGA_KATO, заменяется целиком: населенных пунктов 2, из них с прежним ID 0, новых 2; "
                 "удаляемых %1"_s.arg(settlements),
                 u"<ITEM_KEYS> SPR_ITEM_KEYS: записей 3, из них обновляемых 0, новых 3"_s,
                 u"Карточек, переносимых на новые ID населенных пунктов: хозяйств %1, КФХ %2"_s.arg(households).arg(farms),
                 u"Строк с ошибками (не загружаются): 1"_s,
             }));
}

void TestReferenceImport::failureHalfWayLeavesEverythingAsItWas()
{
    TestSql::run(db(), u"create exception E_REFUSED 'refused for the test'"_s);
    // Any update of a farm card raises, so the Commit fails at the card re-keying. The books
    // written before it in the same transaction must be undone.
    TestSql::run(db(), u"create trigger T_REFUSE for KFH_CATAL before update as begin exception E_REFUSED; end"_s);
    const QStringList before = state();
    DbSession session(m_tdb->connectionName());
    try {
        ReferenceImport::run(session, ReferenceFile::parse(sampleFile()), ReferenceImport::Mode::Commit);
        // Reached only if run returned without throwing.
        QFAIL("the import went through");
    } catch (const DatabaseError &error) {
        QVERIFY2(error.text().contains(u"refused for the test"_s), qPrintable(error.text()));
    }
    // Every table matches the snapshot, so nothing written before the failure was kept.
    QCOMPARE(state(), before);
}

void TestReferenceImport::commandImportsListsErrorsOnceAndEndsTheProgram()
{
    const QString path = write(u"new.spr"_s, sampleFile());
    auto form = startForm();
    // Two Yes answers: one for the confirm question and one for the question under the preview.
    m_port->answer({PromptPort::Button::Yes, PromptPort::Button::Yes});
    m_port->chooseOpenFile(path);
    QAction *action = form->actions().AImport;
    QVERIFY(action->isEnabled());
    action->trigger();
    // Both answers were used, and exactly one file dialog was asked for, with this caption and
    // filter.
    QCOMPARE(m_port->pendingAnswers(), 0);
    QCOMPARE(m_port->fileRequests().size(), 1);
    QCOMPARE(m_port->fileRequests()[0].caption, u"Импорт справочников"_s);
    QCOMPARE(m_port->fileRequests()[0].filter, u"Справочники (*.spr);;Все файлы (*)"_s);
    const QStringList texts = m_port->texts();
    // The messages in order: the confirm question, the preview with its question, a warning
    // listing the skipped lines, and the success message.
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts[0], u"Вы действительно хотите импортировать справочники?"_s);
    QVERIFY2(texts[1].startsWith(u"Из файла new.spr будет загружено:\n\n<PZ> KPU_SPR_PZ: записей 3"_s),
             qPrintable(texts[1]));
    QVERIFY2(texts[1].endsWith(u"\nСтрок с ошибками (не загружаются): 1\n\n"
                               "Загрузить справочники? После загрузки программа будет закрыта."_s),
             qPrintable(texts[1]));
    QCOMPARE(texts[2], u"Эти строки файла не загружены:\n\nОшибка: строка 13: ORDERBY «» не является целым числом"_s);
    QCOMPARE(m_port->messages()[2].icon, PromptPort::Icon::Warning);
    QCOMPARE(texts[3], u"Справочники загружены!"_s);
    // Each skipped line and the success message go to the log as well as to the screen.
    QCOMPARE(m_logged, (QStringList{u"[Info] error: строка 13: ORDERBY «» не является целым числом"_s,
                                    u"[Info] Справочники загружены!"_s}));
    QCOMPARE(m_port->openProgressWindows(), 0);
    // After a successful import the program ends and drops its database connection.
    QVERIFY(form->isEnding());
    QVERIFY(!form->fdm().isConnected());
    form.reset();

    // A separate connection confirms that the new classifier was committed to the database file.
    QVERIFY(Connection::open(u"check"_s, m_tdb->path()).isOpen());
    QCOMPARE(column(QSqlDatabase::database(u"check"_s), u"select ID from KNIGA_KATO order by ID"_s),
             (QStringList{u"9001"_s, u"9002"_s}));
    Connection::close(u"check"_s);
}

void TestReferenceImport::commandRefusesAFileAndTheProgramGoesOn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");
    QTest::newRow("binary") << QByteArray("\x7F" "ELF\x02\x01\x01\x00\x00", 9)
                            << u"Файл не является файлом справочников: строка 1 содержит двоичные данные или текст "
                               "не в кодировке UTF-8."_s + Unchanged;
    QTest::newRow("no KATO") << QByteArray("<PZ>\n5;Имя;Атау;07;\n")
                             << u"В файле нет строк раздела <KATO> (классификатора населенных пунктов): загрузка "
                                "оставила бы округ без населенных пунктов."_s + Unchanged;
}

// One Yes is enough, because the file is refused right after it is read, before any preview.
void TestReferenceImport::commandRefusesAFileAndTheProgramGoesOn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    const QString path = write(u"wrong.spr"_s, bytes);
    auto form = startForm();
    const QStringList before = column(form->fdm().session().database(), StateSql);
    m_port->answer(PromptPort::Button::Yes);
    m_port->chooseOpenFile(path);
    form->actions().AImport->trigger();
    // catalog("confirm_spr") is the confirm question's text, the same one asked first in every
    // command test.
    QCOMPARE(m_port->texts(), (QStringList{catalog(u"confirm_spr"_s), warning}));
    QCOMPARE(m_port->lastMessage().icon, PromptPort::Icon::Warning);
    // A refusal is shown but not logged, and the program keeps running with its data unchanged.
    QCOMPARE(m_logged, QStringList());
    QVERIFY(!form->isEnding());
    QCOMPARE(column(form->fdm().session().database(), StateSql), before);
}

void TestReferenceImport::commandFailureGoesToTheErrorHandler()
{
    TestSql::run(db(), u"create exception E_REFUSED 'refused for the test'"_s);
    // The trigger raises on any household card update, which the preview already performs.
    TestSql::run(db(), u"create trigger T_REFUSE for KPU_CATAL before update as begin exception E_REFUSED; end"_s);
    const QStringList before = state();
    const QString path = write(u"new.spr"_s, sampleFile());
    auto form = startForm();
    // The preview meets the failure already: nothing is asked further.
    m_port->answer(PromptPort::Button::Yes);
    m_port->chooseOpenFile(path);
    form->actions().AImport->trigger();
    // The confirm question, then the error handler's critical message, whose details carry the
    // database's text.
    QCOMPARE(m_port->messages().size(), 2);
    QCOMPARE(m_port->lastMessage().icon, PromptPort::Icon::Critical);
    QVERIFY2(m_port->lastMessage().details.contains(u"refused for the test"_s), qPrintable(describe(m_port->lastMessage())));
    // The progress window is closed even though the import threw.
    QCOMPARE(m_port->openProgressWindows(), 0);
    QVERIFY(!form->isEnding());
    QCOMPARE(column(form->fdm().session().database(), StateSql), before);
}

void TestReferenceImport::commandStoppedBeforeTheImportChangesNothing_data()
{
    QTest::addColumn<int>("stop"); // 0 the question, 1 the file dialog, 2 a missing file, 3 the preview
    QTest::addColumn<int>("shown"); // messages shown
    QTest::addColumn<QStringList>("logged");
    QTest::newRow("question") << 0 << 1 << QStringList();
    QTest::newRow("file dialog") << 1 << 1 << QStringList();
    QTest::newRow("missing file") << 2 << 2 << QStringList{u"[Info] Файл не найден"_s};
    QTest::newRow("preview") << 3 << 2 << QStringList();
}

void TestReferenceImport::commandStoppedBeforeTheImportChangesNothing()
{
    QFETCH(int, stop);
    QFETCH(int, shown);
    QFETCH(QStringList, logged);
    const QString path = write(u"new.spr"_s, sampleFile());
    auto form = startForm();
    const QStringList before = column(form->fdm().session().database(), StateSql);
    // stop 0 answers No at once. Other cases answer Yes, and stop 3 also queues a No for the
    // preview's question. An empty file name stands for a cancelled dialog, and stop 2 names a
    // file that was never written.
    m_port->answer(stop == 0 ? PromptPort::Button::No : PromptPort::Button::Yes);
    if (stop == 3)
        m_port->answer(PromptPort::Button::No);
    if (stop > 0)
        m_port->chooseOpenFile(stop == 1 ? QString() : stop == 2 ? m_tdb->exeDir() + u"missing.spr"_s : path);
    form->actions().AImport->trigger();
    // Every queued answer and file was used, so the command went as far as the chosen stop and
    // asked nothing more.
    QCOMPARE(m_port->pendingAnswers(), 0);
    QCOMPARE(m_port->pendingFiles(), 0);
    QCOMPARE(m_port->messages().size(), shown);
    if (stop == 2)
        QCOMPARE(m_port->lastMessage().text, u"Файл не найден"_s);
    QCOMPARE(m_logged, logged);
    QCOMPARE(m_port->openProgressWindows(), 0);
    QVERIFY(!form->isEnding());
    QCOMPARE(column(form->fdm().session().database(), StateSql), before);
}

void TestReferenceImport::settingsDialogImportButtonStartsTheImport()
{
    auto form = startForm();
    bool enabled = false;
    // Replaces the exec of the next dialog. Inside it, the handler records whether the import
    // button is enabled, queues a No, clicks the button, and then closes the settings dialog as
    // rejected.
    m_port->onExec([&](QDialog &dialog) {
        auto &proper = dynamic_cast<TFproper &>(dialog);
        enabled = proper.importButton()->isEnabled();
        m_port->answer(PromptPort::Button::No);
        QTest::mouseClick(proper.importButton(), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    form->actions().ASettings->trigger();
    QVERIFY(enabled);
    // The click reached the import command, which asked its confirm question; the No stopped it
    // before any file dialog.
    QCOMPARE(m_port->texts(), QStringList{u"Вы действительно хотите импортировать справочники?"_s});
    QCOMPARE(m_port->fileRequests().size(), 0);
    QVERIFY(!form->isEnding());
}

void TestReferenceImport::adminImportSpr()
{
    const QString good = write(u"new.spr"_s, sampleFile());
    const QString wrong = write(u"wrong.spr"_s, "<PZ>\n5;Имя;Атау;07;\n");
    const QStringList before = state();
    const int settlements = scalar(db(), u"select count(*) from KNIGA_KATO"_s).toInt();
    // Closed so that the admin process has the database to itself.
    m_tdb->close();

    // A dry run exits 0, prints the same summary the window shows, and changes nothing.
    ProcessResult dry = runAdmin({u"import-spr"_s, m_tdb->path(), good, u"--dry-run"_s});
    QCOMPARE(dry.exitCode, 0);
    const QStringList out = QString::fromUtf8(dry.out).split(u'\n');
    QVERIFY2(out.contains(u"<KATO> KNIGA_KATO, заменяется целиком: населенных пунктов 2, из них с прежним ID 0, новых 2; "
                          "удаляемых %1"_s.arg(settlements)),
             dry.out.constData());
    // The last three parts: the error line, the dry-run notice, and an empty string because the
    // output ends with a newline.
    QCOMPARE(out.mid(out.size() - 3),
             (QStringList{u"Ошибка: строка 13: ORDERBY «» не является целым числом"_s,
                          u"Dry run: nothing was changed."_s, QString()}));

    ProcessResult refused = runAdmin({u"import-spr"_s, m_tdb->path(), wrong});
    // A refused file exits with 1, and stderr starts with the program name and the refusal text.
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(QString::fromUtf8(refused.err).startsWith(u"ruvo-admin: В файле нет строк раздела <KATO>"_s),
             refused.err.constData());

    // Without a file argument the command exits with 2.
    ProcessResult missing = runAdmin({u"import-spr"_s, m_tdb->path()});
    QCOMPARE(missing.exitCode, 2);

    {
        const QSqlDatabase check = Connection::open(u"check"_s, m_tdb->path());
        QVERIFY(check.isOpen());
        // Neither the dry run nor the refused file changed anything. The trigger added next makes
        // the following import fail during its card updates.
        QCOMPARE(column(check, StateSql), before);
        TestSql::run(check, u"create exception E_REFUSED 'refused for the test'"_s);
        TestSql::run(check, u"create trigger T_REFUSE for KPU_CATAL before update as begin exception E_REFUSED; end"_s);
    }
    Connection::close(u"check"_s);
    ProcessResult failed = runAdmin({u"import-spr"_s, m_tdb->path(), good});
    // A database failure also exits with 2, and stderr says nothing was changed, followed by the
    // database's text.
    QCOMPARE(failed.exitCode, 2);
    QVERIFY2(QString::fromUtf8(failed.err).startsWith(u"ruvo-admin: import-spr failed, nothing was changed: "_s),
             failed.err.constData());
    QVERIFY2(failed.err.contains("refused for the test"), failed.err.constData());
    {
        const QSqlDatabase check = Connection::open(u"check"_s, m_tdb->path());
        // The failed run left the tables as they were, and the trigger is dropped so the next run
        // can finish.
        QCOMPARE(column(check, StateSql), before);
        TestSql::run(check, u"drop trigger T_REFUSE"_s);
    }
    Connection::close(u"check"_s);

    // With the trigger gone the same file imports, and the output ends with the success message.
    ProcessResult done = runAdmin({u"import-spr"_s, m_tdb->path(), good});
    QCOMPARE(done.exitCode, 0);
    QVERIFY2(QString::fromUtf8(done.out).endsWith(u"Справочники загружены!\n"_s), done.out.constData());
    QVERIFY(Connection::open(u"check"_s, m_tdb->path()).isOpen());
    QCOMPARE(column(QSqlDatabase::database(u"check"_s), u"select ID from KNIGA_KATO order by ID"_s),
             (QStringList{u"9001"_s, u"9002"_s}));
    Connection::close(u"check"_s);
}

QTEST_MAIN(TestReferenceImport)
#include "tst_referenceimport.moc"

// A power cut in the middle of the import (the process killed while it
// re-keys the cards, its last step, the classifier already replaced in its
// transaction) leaves the database as it was; the import then runs whole.
void TestReferenceImport::killedImportLeavesEverythingAsItWas()
{
    const QString file = write(u"new.spr"_s, sampleFile());
    const QStringList before = state();
    // The trigger keeps the import busy in its household card update. killAdminAfter must find the
    // process still running after 3000 ms and kill it there.
    TestSql::run(db(), busyTrigger(u"T_BUSY"_s, u"KPU_CATAL"_s, u"update"_s));
    m_tdb->close();
    QVERIFY2(killAdminAfter({u"import-spr"_s, m_tdb->path(), file}, 3000), "the import ended before it was killed");
    {
        const QSqlDatabase check = Connection::open(u"check"_s, m_tdb->path());
        QVERIFY(check.isOpen());
        // After the kill every table matches the snapshot, including KNIGA_KATO, which the import
        // had already replaced inside its transaction.
        QCOMPARE(column(check, StateSql), before);
        TestSql::run(check, u"drop trigger T_BUSY"_s);
    }
    Connection::close(u"check"_s);
    // Without the trigger the same file imports in full and exits with 0.
    QCOMPARE(runAdmin({u"import-spr"_s, m_tdb->path(), file}).exitCode, 0);
    {
        const QSqlDatabase check = Connection::open(u"check"_s, m_tdb->path());
        // The two settlements from sampleFile are now the whole classifier.
        QCOMPARE(column(check, u"select NAME from KNIGA_KATO order by ID"_s),
                 (QStringList{u"Аул Жана"_s, u"Село Береке"_s}));
    }
    Connection::close(u"check"_s);
}
