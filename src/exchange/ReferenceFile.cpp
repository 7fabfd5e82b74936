/*
 * Turns a reference-book file into data lines tagged with their table and decides, before any
 * import, whether the file may be used at all. read loads the bytes and hands them to parse, which
 * drops a leading UTF-8 BOM, splits the bytes into raw lines and decodes and trims each one. The
 * whole file is refused at the first line that does not decode or holds binary data; tag lines
 * switch the current table, and every other non-blank line is kept as a Line. check then refuses a
 * file with no sectioned lines, a faulty KATO line or no KATO section. A refusal is stored as text
 * ending with the unchanged() sentence rather than thrown, so callers test isRefused.
 */
#include "exchange/ReferenceFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// fields() always returns exactly this many entries.
constexpr int FieldCount = 6;
constexpr qsizetype FieldWindow = 1000;
constexpr qsizetype KatoCodeLength = 10; // KNIGA_KATO.KATO
constexpr qsizetype KatoNameLength = 100; // KNIGA_KATO.NAME

// Space and every code point below it count, so tabs and CR at line ends are trimmed too.
bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}

// Only code points up to U+0020 are stripped from either end, so "\t<KATO> \r" becomes "<KATO>",
// non-ASCII spaces stay, and an all-blank line becomes empty.
QString trimmedLine(const QString &line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlankOrControl(line[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(line[end - 1]))
        --end;
    return line.mid(begin, end - begin);
}

// A tab inside a line is allowed; any other C0 control character marks the file as binary.
bool hasControlCharacter(const QString &line)
{
    for (const QChar c : line) {
        if (c.unicode() < 0x20 && c != u'\t')
            return true;
    }
    return false;
}

// The raw lines of the file: CR, LF and CR LF all end a line.
QList<QByteArray> rawLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines << bytes.mid(start, i - start);
        // A CR directly followed by LF ends one line only, so "a\r\nb" gives two lines and
        // "a\n\nb" gives three with an empty middle one; a final terminator adds no empty line and
        // empty input gives none.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

// Keeps at most 60 characters of a line quoted in a message and marks the cut with an ellipsis.
QString shortened(const QString &text)
{
    constexpr qsizetype shown = 60;
    return text.size() <= shown ? text : text.left(shown) + u'…';
}

// Appended to every refusal, with a leading space to separate it from the reason.
QString unchanged()
{
    return u' ' + ReferenceFile::tr("Справочники не изменены.");
}

} // namespace

const QList<ReferenceTable> &ReferenceTable::all()
{
    using L = Layout;
    // Built once on first call; byTag hands out pointers into this list, so they stay valid for
    // the program's life and can be compared by address.
    static const QList<ReferenceTable> tables = {
        {"<PZ>", "KPU_SPR_PZ", L::Plain},
        {"<SOOO>", "KPU_SPR_SOOO", L::Plain},
        {"<KN>", "KPU_SPR_KN", L::Nationality},
        {"<HW>", "KPU_SPR_HW", L::Plain},
        {"<SID>", "KPU_SPR_SID", L::Plain},
        {"<SPVOB>", "KPU_SPR_SPVOB", L::Dated},
        {"<SROGD>", "KPU_SPR_SROGD", L::Plain},
        {"<SUODH>", "KPU_SPR_SUODH", L::Plain},
        {"<SVTT>", "KPU_SPR_SVTT", L::Plain},
        {"<VSZHP>", "KPU_SPR_VSZHP", L::Plain},
        {"<OBOR>", "SPR_OBOR", L::Dated},
        {"<POSTRRAST>", "SPR_POSTR_RAST", L::Plain},
        {"<POSTRZHIV>", "SPR_POSTR_ZHIV", L::Plain},
        {"<TEHNIKA>", "SPR_TEHNIKA", L::Plain},
        {"<OIL>", "KFH_SPR_POSTR_OIL", L::Dated},
        {"<TEH>", "KFH_SPR_POSTR_TEH", L::Dated},
        {"<KATO>", "KNIGA_KATO", L::Kato},
        {"<ITEM_KEYS>", "SPR_ITEM_KEYS", L::ItemKeys},
    };
    return tables;
}

const ReferenceTable *ReferenceTable::byTag(const QString &tag)
{
    for (const ReferenceTable &table : all()) {
        // The whole trimmed line must equal the tag exactly and case-sensitively, so "<kato>" or
        // "<KATO>;" is read as a data line.
        if (tag == QLatin1StringView(table.tag))
            return &table;
    }
    return nullptr;
}

std::optional<int> ReferenceFile::integer(const QString &field)
{
    bool ok = false;
    // Blanks around the number are allowed, so " 12 " gives 12, while an empty field, "12a" or a
    // value outside the int range gives nullopt.
    const int value = field.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QStringList ReferenceFile::fields(const QString &line)
{
    QStringList result;
    QString rest = line;
    // Example: "1;Name;5;" gives "1", "Name", "5" and three empty fields; "1;Name" gives "1" and
    // five empty fields, because "Name" has no closing semicolon; text after a sixth semicolon is
    // never returned.
    for (int k = 0; k < FieldCount; ++k) {
        const qsizetype semicolon = rest.indexOf(u';');
        if (semicolon < 0)
            break;
        result << rest.left(semicolon);
        rest = rest.mid(semicolon + 1, FieldWindow);
    }
    // Padding entries are default-constructed, null QStrings, not empty ones.
    while (result.size() < FieldCount)
        result << QString();
    return result;
}

ReferenceFile ReferenceFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReferenceFile refused;
        refused.m_refusal = tr("Не удалось прочитать файл %1: %2.").arg(path, file.errorString()) + unchanged();
        return refused;
    }
    return parse(file.readAll());
}

ReferenceFile ReferenceFile::parse(const QByteArray &bytes)
{
    ReferenceFile file;
    QByteArray text = bytes;
    // The BOM is dropped only at the very start of the file.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const ReferenceTable *current = nullptr;
    int number = 0;
    for (const QByteArray &raw : rawLines(text)) {
        ++number;
        // A fresh decoder for each line, so its error flag covers this line only.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString line = trimmedLine(utf8(raw));
        // Trimming takes control characters off the ends; a NUL anywhere is binary all the same.
        if (utf8.hasError() || raw.contains('\0') || hasControlCharacter(line)) {
            file.m_refusal = tr("Файл не является файлом справочников: строка %1 содержит двоичные данные "
                                "или текст не в кодировке UTF-8.")
                                 .arg(number)
                             + unchanged();
            return file;
        }
        // Blank lines are skipped but still counted, so line numbers in messages match the file.
        if (line.isEmpty())
            continue;
        if (const ReferenceTable *table = ReferenceTable::byTag(line)) {
            current = table;
            continue;
        }
        // current is still null for lines before the first tag; such lines are kept here and
        // reported when the import runs.
        file.m_lines << Line{number, current, fields(line), line};
    }
    file.check();
    return file;
}

void ReferenceFile::check()
{
    // Tag lines are not kept: a file with lines but none in a section has no tag.
    const auto inSection = [](const Line &line) { return line.table != nullptr; };
    // When no line has a table, the message depends on whether the file had data lines at all:
    // with some, the first one is quoted.
    if (std::none_of(m_lines.cbegin(), m_lines.cend(), inSection)) {
        m_refusal = m_lines.isEmpty()
                        ? tr("В файле нет ни одной строки справочников.")
                        : tr("Файл не является файлом справочников: строка %1 («%2») не относится ни к одному "
                             "разделу, а заголовков разделов (таких как <KATO>) в файле нет.")
                              .arg(m_lines.first().number)
                              .arg(shortened(m_lines.first().text));
        m_refusal += unchanged();
        return;
    }
    bool anyKato = false;
    // Only KATO lines are checked here and the first faulty one refuses the whole file; bad values
    // in other sections are reported per line during the import.
    for (const Line &line : std::as_const(m_lines)) {
        if (!line.table || line.table->layout != ReferenceTable::Layout::Kato)
            continue;
        anyKato = true;
        if (const QString problem = katoLineProblem(line); !problem.isEmpty()) {
            m_refusal = tr("Строка %1 раздела <KATO> («%2») непригодна: %3.")
                            .arg(line.number)
                            .arg(shortened(line.text), problem)
                        + unchanged();
            return;
        }
    }
    // A file with other sections but no KATO lines is refused as well.
    if (!anyKato)
        m_refusal = tr("В файле нет строк раздела <KATO> (классификатора населенных пунктов): "
                       "загрузка оставила бы округ без населенных пунктов.")
                    + unchanged();
}

QString ReferenceFile::katoLineProblem(const Line &line)
{
    // Emptiness is tested on trimmed fields but lengths on the untrimmed ones;
    // "1234567890;Town;17;" passes, while "1234567890;Town;17" fails because the unclosed third
    // field is empty.
    const QString &code = line.fields[0];
    const QString &name = line.fields[1];
    if (code.trimmed().isEmpty())
        return tr("код КАТО (первое поле) пуст");
    if (code.size() > KatoCodeLength)
        return tr("код КАТО (первое поле) длиннее %1 символов").arg(KatoCodeLength);
    if (name.trimmed().isEmpty())
        return tr("наименование (второе поле) пусто");
    if (name.size() > KatoNameLength)
        return tr("наименование (второе поле) длиннее %1 символов").arg(KatoNameLength);
    if (!integer(line.fields[2]))
        return tr("ID (третье поле, закрытое точкой с запятой) «%1» не является целым числом").arg(line.fields[2]);
    return {};
}
