/*
 * Parses hand-edited layout text into named report definitions and tells what each report reads.
 * parse() walks the text line by line. A section line opens a new report, "key = value" lines go
 * through setKey, and a "---" line switches to collecting raw body lines until the next section
 * line. Every problem becomes a ReportLayoutError from malformed(), carrying the file and a
 * 1-based line. load() reads the file as UTF-8 and tells a missing file from an unreadable one.
 * names() gives the set the data layer uses to skip unread columns.
 */
#include "reports/ReportLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

ReportLayoutError malformed(const QString &origin, int line, const QString &what)
{
    // `line` is 1-based, because callers pass their loop index plus one.
    return ReportLayoutError(ReportLayout::tr("Файл макета отчета %1 испорчен (строка %2): %3. Исправьте файл или "
                                "восстановите его из дистрибутива программы.")
                                 .arg(QDir::toNativeSeparators(origin))
                                 .arg(line)
                                 .arg(what));
}

// A repeated key overwrites the earlier value for the title, orientation, margins, header and
// footer, and a repeated connections line replaces the whole list. format keys replace per column,
// while share keys append, so a repeated share key yields two entries.
void setKey(ReportDefinition &report, const QString &key, const QString &value, const QString &origin,
            int line)
{
    if (key == "title"_L1) {
        report.title = value;
    } else if (key == "orientation"_L1) {
        if (value == "landscape"_L1)
            report.orientation = QPageLayout::Landscape;
        else if (value == "portrait"_L1)
            report.orientation = QPageLayout::Portrait;
        else
            throw malformed(origin, line, ReportLayout::tr("ориентация должна быть landscape или portrait"));
    } else if (key == "margins"_L1) {
        // Runs of whitespace separate the numbers. A part that is not a number, or is negative,
        // stops the loop, so mm ends up shorter than parts and the count check fails. For example,
        // "10 -5 10 10" fails, and so does "10 10 10 10 10".
        const QStringList parts = value.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
        QList<double> mm;
        for (const QString &part : parts) {
            bool ok = false;
            const double v = part.toDouble(&ok);
            if (!ok || v < 0)
                break;
            mm << v;
        }
        if (mm.size() != 4 || parts.size() != 4)
            throw malformed(origin, line, ReportLayout::tr("поля задаются четырьмя числами в миллиметрах"));
        report.marginsMm = QMarginsF(mm[0], mm[1], mm[2], mm[3]);
    } else if (key == "header"_L1) {
        report.header = value;
    } else if (key == "footer"_L1) {
        report.footer = value;
    } else if (key == "connections"_L1) {
        report.connections.clear();
        // Blank items are dropped and names are trimmed. For example, "rep1, ,rep2 " gives [rep1,
        // rep2].
        for (const QString &name : value.split(u',', Qt::SkipEmptyParts))
            if (!name.trimmed().isEmpty())
                report.connections << name.trimmed();
    } else if (key.startsWith("format."_L1) && key.size() > 7) {
        report.formats.insert(key.mid(7), value);
    } else if (key.startsWith("share."_L1) && key.size() > 6) {
        // Exactly two word tokens around one slash, with optional spaces. For example, "share.PROC
        // = CHEL_ZH / CHEL" gives column PROC, part CHEL_ZH and whole CHEL. Expressions such as "A
        // + B / C" are rejected.
        static const QRegularExpression ratio(u"^(\\w+)\\s*/\\s*(\\w+)$"_s);
        const auto m = ratio.match(value);
        if (!m.hasMatch())
            throw malformed(origin, line, ReportLayout::tr("доля задается как «ЧАСТЬ / ЦЕЛОЕ»"));
        report.shares.append({key.mid(6), m.captured(1), m.captured(2)});
    } else {
        throw malformed(origin, line, ReportLayout::tr("неизвестный ключ «%1»").arg(key));
    }
}

} // namespace

QSet<QString> ReportDefinition::names() const
{
    // {{NAME}}, {{{NAME}}}, {{&NAME}}, {{#NAME}}, {{^NAME}}, {{/NAME}}
    static const QRegularExpression tag(u"\\{\\{\\{?\\s*[#^/&]?\\s*([^{}\\s]+)\\s*\\}?\\}\\}"_s);
    QSet<QString> result;
    for (const QString *part : {&header, &footer, &body}) {
        for (auto it = tag.globalMatch(*part); it.hasNext();) {
            // For example, {{a.b}} adds "a.b", "a" and "b". Extra names are harmless, because
            // narrowing keeps only columns the statement actually has.
            const QString name = it.next().captured(1);
            result.insert(name);
            for (const QString &step : name.split(u'.')) // a dotted name reads each of its steps
                result.insert(step);
        }
    }
    // Format and share columns count as read even when no template tag names them, so their data
    // is still fetched.
    for (auto it = formats.constBegin(); it != formats.constEnd(); ++it)
        result.insert(it.key());
    for (const ColumnShare &share : shares)
        result << share.column << share.part << share.whole;
    return result;
}

ReportLayout ReportLayout::parse(const QString &text, const QString &origin)
{
    static const QRegularExpression section(u"^\\[report\\s+([^\\]\\s]+)\\s*\\]\\s*$"_s);
    ReportLayout layout;
    ReportDefinition *current = nullptr;
    bool inBody = false;
    QStringList lines = text.split(u'\n');
    // "a\n" splits into ["a", ""], so dropping the empty tail stops the last body from gaining a
    // blank line. An empty text becomes no lines and gives an empty layout.
    if (lines.last().isEmpty())
        lines.removeLast(); // the line break that ends the file ends its last line
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Section lines are recognized even inside a body, and that is how a body ends. The
        // duplicate check runs before the append, so the first definition stays intact.
        if (const auto m = section.match(line); m.hasMatch()) {
            if (layout.find(m.captured(1)))
                throw malformed(origin, i + 1, ReportLayout::tr("отчет %1 описан дважды").arg(m.captured(1)));
            layout.m_reports.append(ReportDefinition{});
            // `current` always points to the last element, because it is re-taken right after
            // every append. An earlier pointer could go stale when the list grows.
            current = &layout.m_reports.last();
            current->name = m.captured(1);
            inBody = false;
            continue;
        }
        // Body lines are kept verbatim, untrimmed and with '#' lines included. So comments work
        // only before the "---" line.
        if (inBody) {
            current->body += line + u'\n';
            continue;
        }
        const QString trimmed = line.trimmed();
        // Blank and comment lines are skipped before the section check, so a file may begin with
        // comments.
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (!current)
            throw malformed(origin, i + 1, ReportLayout::tr("текст до первого раздела [report ...]"));
        if (trimmed == "---"_L1) {
            inBody = true;
            continue;
        }
        const qsizetype eq = trimmed.indexOf(u'=');
        // -1 means there is no '=', and 0 means an empty key. Only the first '=' splits the line,
        // so "header = a=b" sets the header to "a=b".
        if (eq <= 0)
            throw malformed(origin, i + 1, ReportLayout::tr("ожидается «ключ = значение» или «---»"));
        setKey(*current, trimmed.left(eq).trimmed(), trimmed.mid(eq + 1).trimmed(), origin, i + 1);
    }
    return layout;
}

ReportLayout ReportLayout::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        // The message depends on whether the path exists: an existing but unopenable file asks for
        // access rights, and an absent one asks for a copy.
        throw ReportLayoutError(QFileInfo::exists(path)
                                    ? ReportLayout::tr("Не удалось прочитать файл макета отчета %1. Проверьте права доступа к нему.").arg(shown)
                                    : ReportLayout::tr("Не найден файл макета отчета %1. Скопируйте его в папку программы из дистрибутива.").arg(shown));
    }
    return parse(QString::fromUtf8(file.readAll()), path);
}

const ReportDefinition *ReportLayout::find(const QString &name) const
{
    // A linear search with a case-sensitive exact name. The pointer stays valid while this layout
    // lives and is not changed.
    for (const ReportDefinition &report : m_reports)
        if (report.name == name)
            return &report;
    return nullptr;
}

QStringList ReportLayout::names() const
{
    // In the order the sections appear in the file.
    QStringList result;
    for (const ReportDefinition &report : m_reports)
        result << report.name;
    return result;
}
