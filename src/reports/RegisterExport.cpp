/*
 * Writes the household or farm register into a single xlsx sheet by streaming one query.
 * writeSheet reads the household headings before it opens the cursor, or writes the farm column
 * names in row 4. RowWriter then classifies every column once by name and writes each record from
 * row 8 on. For households it adds SUM formulas, with cached values, under the number columns.
 * write runs all of this through writeReplacing on the path that function hands over.
 */
#include "reports/RegisterExport.h"

#include "app/services/Catalog.h"
#include "app/services/FileReplacement.h"
#include "app/services/LanguageManager.h"
#include "db/ClientCursor.h"
#include "reports/SheetHeadings.h"
#include "reports/XlsxSheet.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Gives tr() the "RegisterExport" translation context for the messages thrown below.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(RegisterExport)
};

// Zero-based indexes as XlsxSheet takes them; FirstDataRow is also the top of every SUM range.
constexpr int FirstDataRow = 7;   // row 8
constexpr int FarmNamesRow = 3;   // row 4
// writeWhole and writeNumber send a value whose digitCount exceeds this to a text cell instead of
// a number cell.
constexpr int SignificantDigits = 15; // what a spreadsheet keeps of a number

// The Yes/No columns of the household register (their query gives 1 for Yes).
const QSet<QByteArray> &yesNoColumns()
{
    // These are compared as raw bytes with the cursor's column names. They must match the aliases
    // householdQuery builds, e.g. "SPVOB_6" from equals("SPVOB_ID", {6, ...}) after its replace.
    static const QSet<QByteArray> names{
        "SPVOB_6", "SPVOB_4", "SPVOB_7", "SPVOB_8", "SPVOB_9", "SPVOB_10", "HS_580", "HS_560", "HS_590",
        "HS_18120912", "VSZHP_19145", "VSZHP_19142", "BL_EL", "BL_VODOPR", "BL_VODA_OUT_OF_HOUSE",
        "BL_VODA_KOLODETC", "BL_VODA_DELIVERY", "BL_GORVODA", "BL_GORVODA_IND", "BL_KANALI", "BL_KANAL_OTHER",
        "BL_VANNA", "BL_OTOPL_TETS", "BL_OTOPL_HARD", "BL_OTOPL_LIQUID", "BL_OTOPL_GAS", "BL_OTOPL_PROCH",
        "BL_GAZ_PRIR", "BL_GAZ_PRIV", "BL_EL_PLITA"};
    return names;
}

enum class CellKind { Text, Whole, Number, YesNo };

// The kind depends on the column name alone, so any query that yields these names gets the same
// treatment; every other name is Text.
CellKind cellKind(const QByteArray &name)
{
    if (name == "FULL_SQ" || name == "LIVING_SQ")
        return CellKind::Number;
    if (name == "ID" || name == "IKD" || name == "KOL_KOMNAT")
        return CellKind::Whole;
    if (yesNoColumns().contains(name))
        return CellKind::YesNo;
    return CellKind::Text;
}

// Computes 10^n by repeated multiplication; n of zero or below gives 1, e.g. scale 2 gives 100.
qint64 powerOfTen(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Counts the digits of the absolute value without the sign: -12345 gives 5.
int digitCount(qint64 value)
{
    return int(QString::number(value < 0 ? -value : value).size());
}

// The exact decimal text of a scaled integer ("12.50").
QString scaledText(qint64 units, int scale)
{
    // Example: units -1250, scale 2: "1250" is already scale+1 long, the point goes before the
    // last two digits ("12.50"), and the sign gives "-12.50". Units 5, scale 2 pads to "005" and
    // gives "0.05".
    if (scale <= 0)
        return QString::number(units);
    QString digits = QString::number(units < 0 ? -units : units).rightJustified(scale + 1, u'0');
    digits.insert(digits.size() - scale, u'.');
    return units < 0 ? u'-' + digits : digits;
}

QString dateText(const ClientCursor &cursor, int column)
{
    // dateDays is taken as a day offset from this base date.
    static const QDate base(1858, 11, 17);
    const QDate date = base.addDays(cursor.dateDays(column));
    // A timestamp with a nonzero time of day gets " HH:mm:ss"; the raw time value divided by ten
    // is passed as milliseconds. A timestamp at exactly zero shows the date only.
    if (cursor.kind(column) == ClientCursor::Kind::Timestamp && cursor.timeOfDay(column) != 0)
        return date.toString(u"dd.MM.yyyy"_s) + u' '
               + QTime::fromMSecsSinceStartOfDay(int(cursor.timeOfDay(column) / 10)).toString(u"HH:mm:ss"_s);
    return date.toString(u"dd.MM.yyyy"_s);
}

// One streamed result written row by row into the sheet.
class RowWriter
{
public:
    // Each column is classified once here. Every Number column gets a Total in column order, so
    // writeNumber can find its Total by column index.
    RowWriter(XlsxSheet &sheet, const ClientCursor &cursor, const RegisterExport::Language &language)
        : m_sheet(sheet)
        , m_cursor(cursor)
        , m_language(language)
    {
        for (int c = 0; c < cursor.columnCount(); ++c) {
            m_kinds.append(cellKind(cursor.columnName(c)));
            if (m_kinds.back() == CellKind::Number)
                m_totals.append(Total{c});
        }
    }

    // Writes one cursor record into sheet row `row`. For YesNo columns, a null or any value other
    // than 1 gives language.no.
    void write(int row)
    {
        for (int c = 0; c < m_kinds.size(); ++c) {
            switch (m_kinds[c]) {
            case CellKind::Text:
                writeText(row, c);
                break;
            case CellKind::Whole:
                writeWhole(row, c);
                break;
            case CellKind::Number:
                writeNumber(row, c);
                break;
            case CellKind::YesNo:
                m_sheet.writeText(row, c, !m_cursor.isNull(c) && m_cursor.integer(c) == 1 ? m_language.yes
                                                                                          : m_language.no,
                                  Bordered);
                break;
            }
        }
    }

    // Below the last data row: the sums of the number columns over rows 8 to
    // `lastRow`, with their values for readers that do not recalculate.
    void writeTotals(int lastRow)
    {
        // Example: with data in indexes 7 to 19, the formula spans those two cells of the column.
        // The cached value is units/10^scale plus floating, e.g. 1250 at scale 2 gives 12.5.
        for (const Total &t : m_totals) {
            const QString formula = u"=SUM("_s + XlsxSheet::cellName(FirstDataRow, t.column) + u':'
                                    + XlsxSheet::cellName(lastRow, t.column) + u')';
            m_sheet.writeFormula(lastRow + 1, t.column, formula,
                                 double(t.units) / double(powerOfTen(t.scale)) + t.floating, Bordered);
        }
    }

    // The single style used for every cell here; writeSheet also uses it for the farm column
    // names.
    static constexpr XlsxSheet::Style Bordered{true, false, false, false};

private:
    // units sums the Integer and Scaled values, floating sums the Float values; writeTotals adds
    // the two.
    struct Total
    {
        int column;
        qint64 units = 0; // in the column's scale
        int scale = 0;
        double floating = 0;
    };

    // A null becomes a blank bordered cell. The Time and Other kinds become a bordered cell with
    // empty text.
    void writeText(int row, int c)
    {
        if (m_cursor.isNull(c)) {
            m_sheet.writeBlank(row, c, Bordered);
            return;
        }
        QString text;
        switch (m_cursor.kind(c)) {
        case ClientCursor::Kind::Text:
            text = QString::fromUtf8(m_cursor.text(c));
            break;
        case ClientCursor::Kind::Integer:
            text = QString::number(m_cursor.integer(c));
            break;
        case ClientCursor::Kind::Scaled:
            text = scaledText(m_cursor.integer(c), m_cursor.scale(c));
            break;
        case ClientCursor::Kind::Float:
            text = QString::number(m_cursor.floating(c));
            break;
        case ClientCursor::Kind::Date:
        case ClientCursor::Kind::Timestamp:
            text = dateText(m_cursor, c);
            break;
        case ClientCursor::Kind::Time:
        case ClientCursor::Kind::Other:
            break;
        }
        m_sheet.writeText(row, c, text, Bordered);
    }

    // A whole number; one of more digits than a spreadsheet keeps goes as
    // its text, so that no digit is lost.
    void writeWhole(int row, int c)
    {
        // A null whole number is written as 0, not left blank.
        if (m_cursor.isNull(c)) {
            m_sheet.writeNumber(row, c, 0, Bordered);
            return;
        }
        // value stays empty for a Scaled value with a fraction, text that is not an optional minus
        // followed by digits, or any other kind; the throw below then stops the export.
        std::optional<qint64> value;
        QString digits;
        switch (m_cursor.kind(c)) {
        case ClientCursor::Kind::Integer:
            value = m_cursor.integer(c);
            break;
        case ClientCursor::Kind::Scaled:
            // Only exact values pass: 1200 at scale 2 gives 12, while 1250 at scale 2 leaves value
            // empty.
            if (m_cursor.integer(c) % powerOfTen(m_cursor.scale(c)) == 0)
                value = m_cursor.integer(c) / powerOfTen(m_cursor.scale(c));
            break;
        case ClientCursor::Kind::Text: {
            digits = QString::fromUtf8(m_cursor.text(c)).trimmed();
            static const QRegularExpression whole(u"^-?[0-9]+$"_s);
            if (whole.match(digits).hasMatch()) {
                const QString bare = digits.mid(digits.startsWith(u'-') ? 1 : 0);
                // Long digit strings are written as text before toLongLong runs, so a string too
                // long for qint64 never reaches it.
                if (bare.size() > SignificantDigits) {
                    m_sheet.writeText(row, c, digits, Bordered);
                    return;
                }
                value = digits.toLongLong();
            }
            break;
        }
        default:
            break;
        }
        // The message quotes the trimmed text, or for non-text kinds the scaled text of the raw
        // integer, together with the column name.
        if (!value)
            throw std::runtime_error(
                Texts::tr("Значение «%1» столбца %2 не является целым числом; выгрузка в Excel невозможна.")
                    .arg(digits.isEmpty() ? scaledText(m_cursor.integer(c), m_cursor.scale(c)) : digits,
                         QString::fromLatin1(m_cursor.columnName(c)))
                    .toStdString());
        // An integer kind with more than SignificantDigits digits also goes as text.
        if (digitCount(*value) > SignificantDigits)
            m_sheet.writeText(row, c, QString::number(*value), Bordered);
        else
            m_sheet.writeNumber(row, c, double(*value), Bordered);
    }

    void writeNumber(int row, int c)
    {
        // The search always finds a Total, because the constructor made one for every Number
        // column.
        Total &total = *std::find_if(m_totals.begin(), m_totals.end(), [c](const Total &t) { return t.column == c; });
        // A null is written as 0 and adds nothing to the total.
        if (m_cursor.isNull(c)) {
            m_sheet.writeNumber(row, c, 0, Bordered);
            return;
        }
        switch (m_cursor.kind(c)) {
        case ClientCursor::Kind::Integer:
        case ClientCursor::Kind::Scaled: {
            const qint64 units = m_cursor.integer(c);
            const int scale = m_cursor.kind(c) == ClientCursor::Kind::Scaled ? m_cursor.scale(c) : 0;
            if (digitCount(units) > SignificantDigits) {
                m_sheet.writeText(row, c, scaledText(units, scale), Bordered); // not summed, as in the sheet
                return;
            }
            // An Integer column counts at scale 0. Example: 1250 at scale 2 adds 1250 units and
            // shows 12.5.
            total.scale = scale;
            total.units += units;
            m_sheet.writeNumber(row, c, double(units) / double(powerOfTen(scale)), Bordered);
            return;
        }
        case ClientCursor::Kind::Float:
            total.floating += m_cursor.floating(c);
            m_sheet.writeNumber(row, c, m_cursor.floating(c), Bordered);
            return;
        // Any other kind is written as text and left out of the total.
        default:
            writeText(row, c);
        }
    }

    XlsxSheet &m_sheet;
    const ClientCursor &m_cursor;
    const RegisterExport::Language &m_language;
    QList<CellKind> m_kinds;
    QList<Total> m_totals;
};

// Writes the workbook and returns the number of data rows.
int writeSheet(const QSqlDatabase &db, Book book, const RegisterExport::Language &language, const QString &path)
{
    // The headings first: a missing template is found before any reading.
    std::optional<SheetHeadings> headings;
    // Farm books have no headings file; their row 4 is filled from the cursor's column names
    // below.
    if (book == Book::Household)
        headings = SheetHeadings::read(language.headingsFile);

    // The cursor reads inside this snapshot, which is opened only after the headings are read.
    ClientSnapshot snapshot(db);
    ClientCursor cursor(snapshot, book == Book::Household ? RegisterExport::householdQuery(language.kazakhNames)
                                                          : RegisterExport::farmQuery());
    XlsxSheet sheet(path, true);
    if (headings) {
        headings->write(sheet);
    } else {
        for (int c = 0; c < cursor.columnCount(); ++c)
            sheet.writeText(FarmNamesRow, c, QString::fromLatin1(cursor.columnName(c)), RowWriter::Bordered);
    }
    RowWriter rows(sheet, cursor, language);
    int row = FirstDataRow;
    // row advances once per record, so row - FirstDataRow is the number of records written.
    while (cursor.next())
        rows.write(row++);
    const int count = row - FirstDataRow;
    // Only households get totals, and only when there is at least one data row; row - 1 is the
    // last data row.
    if (book == Book::Household && count > 0)
        rows.writeTotals(row - 1);
    // close reports failure as text; a non-empty text throws with the native form of the path.
    if (const QString error = sheet.close(); !error.isEmpty())
        throw std::runtime_error(
            Texts::tr("Не удалось записать файл %1: %2. Проверьте, что в выбранной папке можно сохранять файлы и на "
                      "диске достаточно места, и повторите экспорт.").arg(QDir::toNativeSeparators(path), error).toStdString());
    return count;
}

} // namespace

namespace RegisterExport {

// yes, no and kazakhNames come from catalog messages, while the headings file follows
// LanguageManager's isKazakh.
Language Language::current(const QString &exeDir)
{
    Language language;
    language.yes = catalog(u"Yes"_s);
    language.no = catalog(u"No"_s);
    language.kazakhNames = catalog(u"lng"_s) == u"kaz";
    language.headingsFile = exeDir + u"Templates/"_s
                            + (LanguageManager::GetInstance().isKazakh() ? u"Report_kaz.txt"_s : u"Report_rus.txt"_s);
    return language;
}

// Each flag becomes a 0/1 column, with null counted as 0. equals makes one 0/1 column per code,
// named column_code, and the replace then shortens "SPVOB_ID_6" to "SPVOB_6".
QString householdQuery(bool kazakhNames)
{
    static const char *const flags[] = {
        "BL_EL",         "BL_VODOPR",      "BL_VODA_OUT_OF_HOUSE", "BL_VODA_KOLODETC", "BL_VODA_DELIVERY",
        "BL_GORVODA",    "BL_GORVODA_IND", "BL_KANALI",            "BL_KANAL_OTHER",   "BL_VANNA",
        "BL_OTOPL_TETS", "BL_OTOPL_HARD",  "BL_OTOPL_LIQUID",      "BL_OTOPL_GAS",     "BL_OTOPL_PROCH",
        "BL_GAZ_PRIR",   "BL_GAZ_PRIV",    "BL_EL_PLITA"};
    auto equals = [](const char *column, const QList<qint64> &codes) {
        QString s;
        for (qint64 code : codes)
            s += u"case when coalesce(r.%1, 0) = %2 then 1 else 0 end as %1_%2,\n"_s.arg(QLatin1String(column))
                     .arg(code);
        return s;
    };
    QString flagColumns;
    for (const char *flag : flags)
        flagColumns += u"case when r.%1 = 1 then 1 else 0 end as %1,\n"_s.arg(QLatin1String(flag));
    // Chooses which reference-name column feeds RETIRED_NAME and WALL_NAME.
    const QString name = kazakhNames ? u"NAME_KAZ"_s : u"NAME_RUS"_s;
    // Only catalog rows that have a member with POR_NOM 1 and are not deleted are selected; a null
    // POR_NOM counts as 0 and is excluded. MEMBERS counts every member of the household.
    return u"select k.KATO, k.NAME, c.ID, r.IKD, c.LS, c.STREET, c.HOUSE, r.AR as RKA, c.FLAT, c.PHONE,\n"_s
           + equals("SPVOB_ID", {6, 4, 7, 8, 9, 10}).replace(u"SPVOB_ID_"_s, u"SPVOB_"_s)
           + equals("HS_ID", {580, 560, 590, 18120912}).replace(u"HS_ID_"_s, u"HS_"_s)
           + u"r.DATE_RETIRE, hr.%1 as RETIRED_NAME,\n"_s.arg(name)
           + equals("VSZHP_ID", {19145, 19142}).replace(u"VSZHP_ID_"_s, u"VSZHP_"_s)
           + u"s.FAM || coalesce(' ' || s.IM, '') || coalesce(' ' || s.OT, '') as FIO, s.IIN,\n"
             "(select count(*) from KPU_SRN m where m.ID_KPU_CATAL = c.ID) as MEMBERS,\n"_s
           + flagColumns
           + u"r.KOL_KOMNAT, r.FULL_SQ, r.LIVING_SQ, c.LSKN, r.DATE_ENTER, hw.%1 as WALL_NAME\n"
             "from KPU_CATAL c\n"
             "join KPU_SRN s on s.ID_KPU_CATAL = c.ID and coalesce(s.POR_NOM, 0) = 1\n"
             "join KNIGA_KATO k on k.ID = c.KATO_ID\n"
             "left join KPU_RZHF r on r.ID_KPU_CATAL = c.ID\n"
             "left join KPU_SPR_HR hr on hr.ID = r.RETIRED_ID\n"
             "left join KPU_SPR_HW hw on hw.ID = r.HW_ID\n"
             "where coalesce(c.IS_DELETED, 0) = 0"_s.arg(name);
}

// Selects the farms that are not deleted, together with their KATO code and name.
QString farmQuery()
{
    return u"select k.kato, k.name as kato_name, c.bin, c.iin, c.rnn, c.name, c.fio from kfh_catal c, kniga_kato k "
           "where c.kato_id = k.id and coalesce(c.is_deleted, 0) = 0"_s;
}

// writeReplacing hands writeSheet its own path `part`; rows is captured by reference and holds the
// count from writeSheet.
int write(const QSqlDatabase &db, Book book, const Language &language, const QString &path)
{
    int rows = 0;
    writeReplacing(path, [&](const QString &part) { rows = writeSheet(db, book, language, part); });
    return rows;
}

} // namespace RegisterExport
