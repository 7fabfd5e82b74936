// The household and farm registers written as .xlsx and read back by an
// independent reader (openpyxl).

#include "app/services/LanguageManager.h"
#include "reports/RegisterExport.h"
#include "reports/XlsxSheet.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"
#include "support/WorkbookReader.h"

#include <QDir>
#include <QtTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// An expected cell: text, number, or (invalid) a blank bordered cell.
using Row = QVariantList;

// Turns a 0-based column index into its sheet letters, so 0 gives "A" and 26 gives "AA", as
// XlsxSheet names them.
QString column(int index)
{
    return XlsxSheet::columnName(index);
}

} // namespace

// Tests RegisterExport::write directly against a fresh TestDatabase per case. init empties the
// card, member, housing and farm tables and adds one KATO entry. Each case inserts its own rows,
// exports one book and inspects the workbook as readWorkbook returns it.
class TestRegisterExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void householdRows();
    void totalsOverDataRows();
    void longIdentifiersStayWhole_data();
    void longIdentifiersStayWhole();
    void emptyRegisterHasHeadingsOnly();
    void kazakhTextsAndHeadings();
    void farmRegister();
    void missingHeadingsFileIsNamed();
    void columnNames_data();
    void columnNames();

private:
    int card(const QString &ls, int deleted = 0); // the new card's ID
    void member(int card, int porNom, const QVariant &fam, const QVariant &im, const QVariant &ot,
                const QVariant &iin = {});
    // The workbook of `book`, read back; `rows` is the count write() returned.
    SheetContents exportBook(Book book, int *rows = nullptr);
    // The sheet row (1-based) whose column C holds `id`; 0 when none.
    static int rowOf(const SheetContents &sheet, int id);
    static void compareRow(const SheetContents &sheet, int row, const Row &expected);

    std::unique_ptr<TestDatabase> m_db;
    // Passed to every write call. init takes the active language, kazakhTextsAndHeadings rereads
    // it and missingHeadingsFileIsNamed overrides headingsFile.
    RegisterExport::Language m_language;
};

void TestRegisterExport::init()
{
    m_db = std::make_unique<TestDatabase>();
    QVERIFY2(m_db->isOpen(), qPrintable(m_db->errorString()));
    // write reads the headings templates from the program folder, so both languages' files are
    // copied there.
    QVERIFY(QDir(m_db->exeDir()).mkdir(u"Templates"_s));
    for (const QString &file : {u"Report_rus.txt"_s, u"Report_kaz.txt"_s})
        QVERIFY(QFile::copy(QStringLiteral(RUVO_APP_DIR "/Templates/") + file, m_db->exeDir() + u"Templates/"_s + file));
    // The template's demo okrug is replaced by the rows of each case.
    for (const QString &table : {u"KPU_SRN"_s, u"KPU_RZHF"_s, u"KPU_CATAL"_s, u"KFH_CATAL"_s})
        TestSql::run(m_db->db(), u"delete from "_s + table);
    // KATO entry 70001 is the one every inserted card and farm points at; its code and name fill
    // columns A and B of each data row.
    TestSql::run(m_db->db(), u"insert into KNIGA_KATO (ID, KATO, NAME) values (70001, '195230100', 'Ақсу')"_s);
    m_language = RegisterExport::Language::current(m_db->exeDir());
}

void TestRegisterExport::cleanup()
{
    // The language manager is process-wide, so the Kazakh case would otherwise leave later cases
    // in Kazakh.
    LanguageManager::GetInstance().setActive(LanguageManager::Russian);
    m_db.reset();
}

int TestRegisterExport::card(const QString &ls, int deleted)
{
    // Every card gets the same address and phone in KATO 70001; LSKN is "К-" followed by ls, and
    // the returning clause gives the new ID.
    return TestSql::scalar(m_db->db(),
                           u"insert into KPU_CATAL (LS, LSKN, STREET, HOUSE, FLAT, PHONE, KATO_ID, IS_DELETED) "
                           "values (?, ?, 'Абая', '12', '3', '87771234567', 70001, ?) returning ID"_s,
                           {ls, u"К-"_s + ls, deleted})
        .toInt();
}

void TestRegisterExport::member(int card, int porNom, const QVariant &fam, const QVariant &im, const QVariant &ot,
                                const QVariant &iin)
{
    TestSql::run(m_db->db(), u"insert into KPU_SRN (ID_KPU_CATAL, POR_NOM, FAM, IM, OT, IIN) values (?, ?, ?, ?, ?, ?)"_s,
                 {card, porNom, fam, im, ot, iin});
}

SheetContents TestRegisterExport::exportBook(Book book, int *rows)
{
    // On an exception, only the error text is returned, which each case checks first, so a failing
    // write shows its message rather than a missing file.
    const QString path = m_db->exeDir() + u"register.xlsx"_s;
    try {
        const int written = RegisterExport::write(m_db->db(), book, m_language, path);
        if (rows)
            *rows = written;
    } catch (const std::exception &e) {
        SheetContents failed;
        failed.error = QString::fromUtf8(e.what());
        return failed;
    }
    return readWorkbook(path);
}

int TestRegisterExport::rowOf(const SheetContents &sheet, int id)
{
    // Data starts at row 8, below the seven heading rows; column C holds the card ID as a number.
    for (int row = 8; row <= sheet.maxRow; ++row)
        if (sheet.cell(u"C"_s + QString::number(row)).value == QVariant(id))
            return row;
    return 0;
}

// One expected entry per column from A. Every cell must have a border. An invalid entry requires
// an empty cell, a string an "s" cell with equal text, and anything else an "n" cell with equal
// numeric value.
void TestRegisterExport::compareRow(const SheetContents &sheet, int row, const Row &expected)
{
    for (int c = 0; c < expected.size(); ++c) {
        const QString name = column(c) + QString::number(row);
        const SheetCell cell = sheet.cell(name);
        const QVariant &want = expected[c];
        QVERIFY2(cell.border, qPrintable(name + u" has no border"_s));
        if (!want.isValid()) {
            QVERIFY2(cell.value.isNull(), qPrintable(name + u" holds "_s + cell.value.toString()));
        } else if (want.typeId() == QMetaType::QString) {
            QVERIFY2(cell.type == u"s", qPrintable(name + u" is of type "_s + cell.type));
            QCOMPARE(cell.value.toString(), want.toString());
        } else {
            QVERIFY2(cell.type == u"n", qPrintable(name + u" is of type "_s + cell.type));
            QCOMPARE(cell.value.toDouble(), want.toDouble());
        }
    }
}

void TestRegisterExport::householdRows()
{
    const QSqlDatabase db = m_db->db();
    // A house of three flats (SPVOB 7), under repair, retired, state-owned,
    // with electricity, a bath and bottled gas.
    const int housed = card(u"0001"_s);
    member(housed, 1, u"Иванов"_s, u"Иван"_s, {}, u"850101300123"_s);
    member(housed, 2, u"Иванова"_s, u"Мария"_s, u"Петровна"_s);
    TestSql::run(db, u"insert into KPU_RZHF (ID_KPU_CATAL, IKD, AR, SPVOB_ID, HS_ID, DATE_RETIRE, RETIRED_ID, "
                     "VSZHP_ID, BL_EL, BL_VANNA, BL_GAZ_PRIV, BL_VODOPR, KOL_KOMNAT, FULL_SQ, LIVING_SQ, DATE_ENTER, HW_ID) "
                     "values (?, 195230100012345, '0201', 7, 590, ?, 2, 19142, 1, 1, 1, 0, 3, 54.30, 40.10, ?, 1)"_s,
                 {housed, QDate(2014, 3, 5), QDateTime(QDate(1998, 6, 1), QTime())});
    // No housing record.
    const int unhoused = card(u"0002"_s);
    member(unhoused, 1, u"Петрова"_s, u"Анна"_s, u"Сергеевна"_s);
    // No member numbered 1, and a deleted card: neither is listed.
    const int headless = card(u"0003"_s);
    member(headless, 2, u"Сидоров"_s, {}, {});
    const int deleted = card(u"0004"_s, 1);
    member(deleted, 1, u"Удалённый"_s, {}, {});

    int rows = 0;
    const SheetContents sheet = exportBook(Book::Household, &rows);
    QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
    // Only cards not deleted and with a member numbered 1 are listed: 2 of the 4 inserted.
    QCOMPARE(rows, 2);
    QCOMPARE(sheet.maxRow, 10); // two data rows and the totals
    QCOMPARE(rowOf(sheet, headless), 0);
    QCOMPARE(rowOf(sheet, deleted), 0);

    const QString yes = u"Да"_s, no = u"Нет"_s;
    const QVariant blank;
    // IKD has 15 digits and so stays a number. The head is member 1, with no patronymic. "2" is
    // the count of members as text, against "1" for the one-member card below.
    Row housedRow{u"195230100"_s, u"Ақсу"_s, housed, 195230100012345.0, u"0001"_s, u"Абая"_s, u"12"_s, u"0201"_s, u"3"_s,
               u"87771234567"_s,
               no, no, yes, no, no, no,  // house type: SPVOB 6, 4, 7, 8, 9, 10
               no, no, yes, no,          // situation: 580, 560, 590, 18120912
               u"05.03.2014"_s, u"Стихийное бедствие (пожар, наводнение)"_s,
               no, yes,                  // ownership: private 19145, state 19142
               u"Иванов Иван"_s, u"850101300123"_s, u"2"_s};
    for (int flag = 0; flag < 18; ++flag) // electricity first, the bath tenth, bottled gas seventeenth
        housedRow << (flag == 0 || flag == 9 || flag == 16 ? yes : no);
    // Rooms, full and living area as numbers, then LSKN, the entry date as dd.MM.yyyy and the wall
    // material of HW_ID 1.
    housedRow << 3 << 54.3 << 40.1 << u"К-0001"_s << u"01.06.1998"_s << u"Кирпич"_s;
    QCOMPARE(housedRow.size(), 51);
    compareRow(sheet, rowOf(sheet, housed), housedRow);

    // Without a housing record, IKD and the three counts come out 0, the codes and dates blank,
    // and every yes-no column "Нет".
    Row unhousedRow{u"195230100"_s, u"Ақсу"_s, unhoused, 0, u"0002"_s, u"Абая"_s, u"12"_s, blank, u"3"_s, u"87771234567"_s};
    for (int i = 0; i < 10; ++i)
        unhousedRow << no;
    unhousedRow << blank << blank << no << no << u"Петрова Анна Сергеевна"_s << blank << u"1"_s;
    for (int flag = 0; flag < 18; ++flag)
        unhousedRow << no;
    unhousedRow << 0 << 0 << 0 << u"К-0002"_s << blank << blank;
    QCOMPARE(unhousedRow.size(), 51);
    compareRow(sheet, rowOf(sheet, unhoused), unhousedRow);
    // AZ would be a 52nd cell; the row ends at AY.
    QVERIFY(!sheet.cells.contains(u"AZ8"_s));
}

void TestRegisterExport::totalsOverDataRows()
{
    // Cards 0001 to 0010, each with full area i*10+0.1 and living area i*5+0.2, except the fifth,
    // whose living area is NULL.
    for (int i = 1; i <= 10; ++i) {
        const int id = card(QString::number(i).rightJustified(4, u'0'));
        member(id, 1, u"Хозяин"_s, {}, {});
        TestSql::run(m_db->db(), u"insert into KPU_RZHF (ID_KPU_CATAL, FULL_SQ, LIVING_SQ) values (?, ?, ?)"_s,
                     {id, i * 10 + 0.1, i == 5 ? QVariant() : QVariant(i * 5 + 0.2)});
    }
    const SheetContents sheet = exportBook(Book::Household);
    QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
    // Ten data rows, 8 to 17, and the totals on row 18.
    QCOMPARE(sheet.maxRow, 18);
    const SheetCell full = sheet.cell(u"AU18"_s);
    QCOMPARE(full.type, u"f"_s);
    QCOMPARE(full.value.toString(), u"=SUM(AU8:AU17)"_s);
    // The workbook caches the formula's result: 10 × 0.1 + 10 × (1+…+10) = 1 + 550 = 551.
    QCOMPARE(full.cached.toDouble(), 551.0);
    QVERIFY(full.border);
    const SheetCell living = sheet.cell(u"AV18"_s);
    QCOMPARE(living.value.toString(), u"=SUM(AV8:AV17)"_s);
    // 5 × 55 + 10 × 0.2 = 277, less the fifth's 25.2, gives 251.8.
    QCOMPARE(living.cached.toDouble(), 251.8); // the NULL of the fifth counts 0
    QStringList inTotalsRow;
    // Collects the keys of row 18. "118" is excluded because a key such as A118 also ends in "18".
    for (auto it = sheet.cells.begin(); it != sheet.cells.end(); ++it)
        if (it.key().endsWith(u"18"_s) && !it.key().endsWith(u"118"_s))
            inTotalsRow << it.key();
    inTotalsRow.sort();
    QCOMPARE(inTotalsRow, (QStringList{u"AU18"_s, u"AV18"_s}));
}

void TestRegisterExport::longIdentifiersStayWhole_data()
{
    QTest::addColumn<qint64>("ikd");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");

    // A spreadsheet keeps 15 significant digits: a 16-digit code would lose its last one.
    QTest::newRow("15 digits, a number") << Q_INT64_C(999999999999999) << u"n"_s << u"999999999999999"_s;
    QTest::newRow("16 digits, text") << Q_INT64_C(1952301000123457) << u"s"_s << u"1952301000123457"_s;
}

void TestRegisterExport::longIdentifiersStayWhole()
{
    QFETCH(qint64, ikd);
    QFETCH(QString, type);
    QFETCH(QString, text);
    const int id = card(u"0001"_s);
    member(id, 1, u"Хозяин"_s, {}, {});
    TestSql::run(m_db->db(), u"insert into KPU_RZHF (ID_KPU_CATAL, IKD) values (?, ?)"_s, {id, ikd});
    const SheetContents sheet = exportBook(Book::Household);
    QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
    // D is the IKD column of the only data row.
    const SheetCell cell = sheet.cell(u"D8"_s);
    QCOMPARE(cell.type, type);
    // A numeric cell is read back as a 64-bit integer, so its text carries all 15 digits rather
    // than a double's formatting.
    QCOMPARE(type == u"n" ? QString::number(cell.value.toLongLong()) : cell.value.toString(), text);
}

void TestRegisterExport::emptyRegisterHasHeadingsOnly()
{
    int rows = -1;
    const SheetContents sheet = exportBook(Book::Household, &rows);
    QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
    QCOMPARE(rows, 0);
    // No data and no totals row: only the seven heading rows.
    QCOMPARE(sheet.maxRow, 7);
    QCOMPARE(sheet.cell(u"A1"_s).value.toString(), u"Реестр хозяйств (похозяйственная книга)"_s);
    QCOMPARE(sheet.cell(u"A2"_s).value.toString(), u"Код КАТО"_s);
    QCOMPARE(sheet.cell(u"K2"_s).value.toString(), u"Тип жилого дома"_s);
    QCOMPARE(sheet.cell(u"M4"_s).value.toString(), u"Трёхквартирный жилой дом"_s);
    QCOMPARE(sheet.cell(u"AB2"_s).value.toString(), u"Благоустройство жилого дома"_s);
    QCOMPARE(sheet.cell(u"AY2"_s).value.toString(), u"Материал стен"_s);
    // Row 7 numbers the columns; AY, the 51st column, holds 51.
    QCOMPARE(sheet.cell(u"AY7"_s).value.toDouble(), 51.0);
    QVERIFY(sheet.cell(u"A2"_s).border);
    QVERIFY(sheet.cell(u"M4"_s).border);
    QVERIFY(sheet.cell(u"AY7"_s).border);
    // The title spans A1:AY1, grouped headings span two rows, and single headings run down rows 2
    // to 6, as the template merges them.
    for (const QString &range : {u"A1:AY1"_s, u"A2:A6"_s, u"K2:P3"_s, u"M4:M6"_s, u"Q2:T3"_s, u"W2:X3"_s,
                                 u"AB2:AS3"_s, u"AY2:AY6"_s})
        QVERIFY2(sheet.merged.contains(range), qPrintable(range));
}

void TestRegisterExport::kazakhTextsAndHeadings()
{
    LanguageManager &languages = LanguageManager::GetInstance();
    languages.registerFile(QStringLiteral(RUVO_APP_DIR "/kaz.lng"));
    languages.setActive(LanguageManager::Kazakh);
    // Reread after the switch, so headingsFile now names the Kazakh template.
    m_language = RegisterExport::Language::current(m_db->exeDir());
    QCOMPARE(m_language.headingsFile, m_db->exeDir() + u"Templates/Report_kaz.txt"_s);

    const int id = card(u"0001"_s);
    member(id, 1, u"Иванов"_s, {}, {});
    TestSql::run(m_db->db(), u"insert into KPU_RZHF (ID_KPU_CATAL, SPVOB_ID, RETIRED_ID, HW_ID) values (?, 7, 2, 1)"_s,
                 {id});
    const SheetContents sheet = exportBook(Book::Household);
    QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
    QCOMPARE(sheet.cell(u"A1"_s).value.toString(), u"Шаруашылықтар тізілімі (шаруашылық кітабы)"_s);
    // K8 is the SPVOB 6 column, so "no" for a house of type 7, while M8, the SPVOB 7 column, is
    // "yes".
    QCOMPARE(sheet.cell(u"K8"_s).value.toString(), u"Жоқ"_s);
    QCOMPARE(sheet.cell(u"M8"_s).value.toString(), u"Иә"_s);
    QCOMPARE(sheet.cell(u"V8"_s).value.toString(), u"Табиғи апат (өрт, су тасқыны)"_s);
    QCOMPARE(sheet.cell(u"AY8"_s).value.toString(), u"Кірпіш"_s);
}

void TestRegisterExport::farmRegister()
{
    const QSqlDatabase db = m_db->db();
    const QString farm = u"insert into KFH_CATAL (BIN, IIN, RNN, NAME, FIO, KATO_ID, IS_DELETED) "
                         "values (?, ?, ?, ?, ?, 70001, ?)"_s;
    // A 16-digit BIN stays text. The second farm is deleted and must not be listed.
    TestSql::run(db, farm, {u"1234567890123456"_s, {}, u"600100200300"_s, u"КХ «Береке»"_s, u"ОМАРОВ Б."_s, 0});
    TestSql::run(db, farm, {u"1"_s, u"2"_s, u"3"_s, u"Удалено"_s, u"Н"_s, 1});
    int rows = 0;
    const SheetContents sheet = exportBook(Book::Farm, &rows);
    QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
    QCOMPARE(rows, 1);
    QCOMPARE(sheet.maxRow, 8); // no totals row
    const QStringList names{u"KATO"_s, u"KATO_NAME"_s, u"BIN"_s, u"IIN"_s, u"RNN"_s, u"NAME"_s, u"FIO"_s};
    for (int c = 0; c < names.size(); ++c) {
        const SheetCell heading = sheet.cell(column(c) + u"4"_s);
        QCOMPARE(heading.value.toString(), names[c]);
        QVERIFY(heading.border);
    }
    // The farm headings are the field names in A4 to G4 only; rows 5 to 7 stay empty in those
    // columns.
    QVERIFY(!sheet.cells.contains(u"H4"_s));
    for (int row = 5; row <= 7; ++row)
        for (int c = 0; c < 7; ++c)
            QVERIFY(!sheet.cells.contains(column(c) + QString::number(row)));
    // The NULL IIN gives an empty but bordered cell.
    compareRow(sheet, 8, {u"195230100"_s, u"Ақсу"_s, u"1234567890123456"_s, QVariant(), u"600100200300"_s,
                          u"КХ «Береке»"_s, u"ОМАРОВ Б."_s});
}

void TestRegisterExport::missingHeadingsFileIsNamed()
{
    // The file does not exist, and the exception text must name this full path.
    m_language.headingsFile = m_db->exeDir() + u"Templates/Report_none.txt"_s;
    const QString path = m_db->exeDir() + u"register.xlsx"_s;
    try {
        RegisterExport::write(m_db->db(), Book::Household, m_language, path);
        QFAIL("no error");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 u"Не найден файл шаблона заголовков %1. Восстановите его в папке программы и повторите экспорт."_s
                     .arg(m_language.headingsFile));
    }
    QCOMPARE(QDir(m_db->exeDir()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"p1.fdb"_s}); // nothing written, no part left
}

void TestRegisterExport::columnNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << u"A"_s;
    QTest::newRow("last single") << 25 << u"Z"_s;
    QTest::newRow("first double") << 26 << u"AA"_s;
    // Index 46 is AU, the full area column of the household register.
    QTest::newRow("full area") << 46 << u"AU"_s;
    QTest::newRow("after AZ") << 52 << u"BA"_s;
    // 26 one-letter and 26 × 26 two-letter names come first, so index 702 is the first
    // three-letter one.
    QTest::newRow("three letters") << 702 << u"AAA"_s;
}

void TestRegisterExport::columnNames()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(XlsxSheet::columnName(index), name);
}

QTEST_MAIN(TestRegisterExport)
#include "tst_registerexport.moc"
