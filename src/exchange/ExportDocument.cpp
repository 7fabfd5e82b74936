/*
 * Builds the export XML as a byte stream. write emits the header, then one element per section in
 * table order, whose rows come from a client cursor over the snapshot. Everything passes through
 * one Output buffer that hands pieces of up to a megabyte to the sink. Values are formatted by
 * hand: integers and scaled decimals with to_chars, engine day numbers as dd-MM-yyyy, times of day
 * as hh:mm:ss, and text escaped. A NULL gives an empty element. The last piece is flushed only
 * once every section is written.
 */
#include "exchange/ExportDocument.h"

#include "db/ClientCursor.h"
#include "db/DbSession.h"

#include <QByteArray>

#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>

using namespace Qt::StringLiterals;

namespace ExportDocument {

namespace {

// This order is the order in the document and the index that section() and beforeSection use; the
// card flag selects the query with the KATO join.
constexpr Section sections[SectionCount] = {
    {"CATAL_KFH", "ar_kfh_CATAL", true},
    {"SOSTAV", "ar_kfh_sostav", false},
    {"MONEY", "ar_kfh_money", false},
    {"POSTR_TEH", "ar_kfh_postr_teh", false},
    {"POSTR_OIL", "ar_kfh_postr_oil", false},
    {"CATAL", "ar_kpu_CATAL", true},
    {"SRN", "ar_kpu_srn", false},
    {"SRN2", "ar_kpu_srn2", false},
    {"RZHF", "ar_kpu_rzhf", false},
    {"DOPOL", "ar_kpu_dopol", false},
    {"VTT", "ar_kpu_vtt", false},
    {"ZAKUP", "ar_kpu_zakup", false},
    {"OBOR", "ar_obor", false},
    {"POSTR_RAST", "ar_postr_rast", false},
    {"POSTR_ZHIV", "ar_postr_zhiv", false},
    {"TEHNIKA", "ar_tehnika", false},
    {"TEPLITSY", "ar_teplitsy", false},
    {"ZEM", "ar_zem", false},
    {"ZHIV", "ar_zhiv", false},
};

// The document in pieces of about a megabyte: the sink (compression and
// encryption) works best on large pieces, and memory stays flat. Written
// byte by byte into a plain buffer: a large okrug's document has about a
// hundred million values.
class Output
{
public:
    // The buffer of Capacity bytes is allocated once and reused after each flush.
    explicit Output(const ByteSink &sink) : m_sink(sink), m_data(new char[Capacity]) {}

    // Room for n more bytes at the returned place; say how many were used with commit().
    char *room(size_t n)
    {
        // Callers ask for at most 32 bytes, so after a flush the room always fits.
        if (n > Capacity - m_size)
            flush();
        return m_data.get() + m_size;
    }
    // end must lie inside the span room returned; the new size is taken from that pointer.
    void commit(const char *end) { m_size = size_t(end - m_data.get()); }

    void raw(std::string_view text)
    {
        // A text longer than the whole buffer is sent straight to the sink after a flush, so byte
        // order is kept.
        if (text.size() > Capacity - m_size) {
            flush();
            if (text.size() > Capacity) {
                m_sink(text.data(), qsizetype(text.size()));
                return;
            }
        }
        std::memcpy(m_data.get() + m_size, text.data(), text.size());
        m_size += text.size();
    }

    // Markup characters as XML 1.0 wants them in content.
    void escaped(std::string_view text)
    {
        // Each markup character is replaced and the rest searched again: "a<b" gives "a", "&lt;",
        // "b".
        for (size_t at = text.find_first_of("&<>"); at != std::string_view::npos; at = text.find_first_of("&<>")) {
            raw(text.substr(0, at));
            raw(text[at] == '&' ? "&amp;" : text[at] == '<' ? "&lt;" : "&gt;");
            text.remove_prefix(at + 1);
        }
        raw(text);
    }

    void escaped(const QString &text)
    {
        // Escaped after encoding: the markup characters are ASCII and never occur inside a
        // multi-byte UTF-8 sequence.
        const QByteArray bytes = text.toUtf8();
        escaped(std::string_view(bytes.constData(), size_t(bytes.size())));
    }
    void line(std::string_view text)
    {
        raw(text);
        raw("\r\n");
    }

    void flush()
    {
        // Resets the size even when nothing was pending, so the buffer starts empty afterwards.
        if (m_size > 0)
            m_sink(m_data.get(), qsizetype(m_size));
        m_size = 0;
    }

private:
    static constexpr size_t Capacity = 1 << 20;
    const ByteSink &m_sink;
    std::unique_ptr<char[]> m_data;
    size_t m_size = 0;
};

char *putTwo(char *at, int value)
{
    at[0] = char('0' + value / 10);
    at[1] = char('0' + value % 10);
    return at + 2;
}

// Shortest form of digits × 10^-scale: "." as separator, no trailing zeros.
void appendScaled(Output &out, qint64 digits, int scale)
{
    char text[32];
    // Any qint64 fits in 32 characters, since it needs at most 20.
    char *end = std::to_chars(text, text + sizeof text, digits).ptr;
    std::string_view all(text, size_t(end - text));
    // The sign is written apart from the digits, so padding goes between them: -5 at scale 2
    // becomes "005" and then "-0.05".
    const bool negative = digits < 0;
    std::string_view magnitude = negative ? all.substr(1) : all;
    char padded[64];
    if (int(magnitude.size()) <= scale) { // 5 at scale 2 is 0.05
        // Enough zeros to keep one digit before the point: "5" at scale 2 takes two zeros, giving
        // "005".
        const size_t zeros = size_t(scale + 1) - magnitude.size();
        std::memset(padded, '0', zeros);
        std::memcpy(padded + zeros, magnitude.data(), magnitude.size());
        magnitude = std::string_view(padded, zeros + magnitude.size());
    }
    std::string_view whole = magnitude.substr(0, magnitude.size() - size_t(scale));
    std::string_view places = magnitude.substr(magnitude.size() - size_t(scale));
    // Trailing zeros are dropped: 12300 at scale 2 gives "123", and 12350 gives "123.5".
    while (!places.empty() && places.back() == '0')
        places.remove_suffix(1);
    if (negative)
        out.raw("-");
    out.raw(whole);
    if (!places.empty()) {
        out.raw(".");
        out.raw(places);
    }
}

void appendNumber(Output &out, qint64 value)
{
    // 24 bytes hold any qint64 with its sign.
    char *at = out.room(24);
    out.commit(std::to_chars(at, at + 24, value).ptr);
}

void appendFloat(Output &out, double value)
{
    // The fixed form of a large double can run to over 300 digits, hence 400 characters.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    out.raw(std::string_view(text, size_t(result.ptr - text)));
}

void appendDate(Output &out, int engineDays)
{
    const QDate date = QDate::fromJulianDay(qint64(engineDays) + 2400001); // the engine counts from 17.11.1858
    // Day and month always take two digits each; the year is written as its plain number.
    char *at = out.room(32);
    at = putTwo(at, date.day());
    *at++ = '-';
    at = putTwo(at, date.month());
    *at++ = '-';
    out.commit(std::to_chars(at, at + 24, date.year()).ptr);
}

void appendTime(Output &out, quint32 tenThousandths)
{
    // Units are ten-thousandths of a second, and the fraction is dropped: 453000000 gives 45300
    // seconds, that is 12:35:00.
    const quint32 seconds = tenThousandths / 10000;
    char *at = out.room(8);
    at = putTwo(at, int(seconds / 3600));
    *at++ = ':';
    at = putTwo(at, int(seconds / 60 % 60));
    *at++ = ':';
    out.commit(putTwo(at, int(seconds % 60)));
}

void appendValue(Output &out, const ClientCursor &rows, int column, ClientCursor::Kind kind)
{
    // A NULL writes nothing, leaving an empty element such as <FIO></FIO>.
    if (rows.isNull(column))
        return;
    switch (kind) {
    case ClientCursor::Kind::Integer:
        appendNumber(out, rows.integer(column));
        break;
    case ClientCursor::Kind::Scaled:
        appendScaled(out, rows.integer(column), rows.scale(column));
        break;
    case ClientCursor::Kind::Float:
        appendFloat(out, rows.floating(column));
        break;
    case ClientCursor::Kind::Date:
        appendDate(out, rows.dateDays(column));
        break;
    case ClientCursor::Kind::Time:
        appendTime(out, rows.timeOfDay(column));
        break;
    case ClientCursor::Kind::Timestamp:
        appendDate(out, rows.dateDays(column));
        // A timestamp at exactly midnight is written as its date alone.
        if (rows.timeOfDay(column) != 0) {
            out.raw(" ");
            appendTime(out, rows.timeOfDay(column));
        }
        break;
    case ClientCursor::Kind::Text:
        out.escaped(rows.text(column));
        break;
    // Never reached, because writeSection refuses columns of this kind before any row.
    case ClientCursor::Kind::Other:
        break;
    }
}

void writeSection(Output &out, ClientSnapshot &snapshot, const Section &section, int periodId)
{
    ClientCursor rows(snapshot, sectionSql(section, periodId));
    const int columns = rows.columnCount();
    // Each column's start and end tags, made once.
    QList<QByteArray> starts, ends;
    QList<ClientCursor::Kind> kinds;
    for (int c = 0; c < columns; ++c) {
        const QByteArray name = rows.columnName(c);
        starts << '<' + name + '>';
        // The end tag carries the line break, so each value stands on its own line.
        ends << "</" + name + ">\r\n";
        const ClientCursor::Kind kind = rows.kind(c);
        // Checked before the section's opening tag is written, so an unwritable column fails the
        // section before any of its output.
        if (kind == ClientCursor::Kind::Other)
            throw DatabaseError(u"The column %1 of %2 has a type the export cannot write."_s.arg(
                QString::fromUtf8(name), QString::fromLatin1(section.table)));
        kinds << kind;
    }
    out.raw("<");
    out.raw(section.element);
    out.line(">");
    while (rows.next()) {
        out.line("<ROW>");
        for (int c = 0; c < columns; ++c) {
            // The tags built once above are reused for every row.
            out.raw(std::string_view(starts[c].constData(), size_t(starts[c].size())));
            appendValue(out, rows, c, kinds[c]);
            out.raw(std::string_view(ends[c].constData(), size_t(ends[c].size())));
        }
        out.line("</ROW>");
    }
    out.raw("</");
    out.raw(section.element);
    out.line(">");
}

void element(Output &out, std::string_view name, const QString &value)
{
    out.raw("<");
    out.raw(name);
    out.raw(">");
    out.escaped(value);
    out.raw("</");
    out.raw(name);
    out.line(">");
}

} // namespace

const Section &section(int index)
{
    return sections[index];
}

QString sectionSql(const Section &section, int periodId)
{
    const QString id = QString::number(periodId);
    // Card sections join kniga_kato for KATO and KATONAME and leave out deleted cards.
    // sectionSql(CATAL, 5) selects from ar_kpu_CATAL with export_id = 5.
    if (section.card)
        return u"select e.*, k.kato, k.name katoname from "_s + QLatin1StringView(section.table)
               + u" e, kniga_kato k where e.kato_id = k.id and coalesce(is_deleted, 0) = 0 and export_id = "_s + id;
    return u"select e.* from "_s + QLatin1StringView(section.table) + u" e "_s + u"where export_id = "_s + id;
}

QString dateText(const QDate &date)
{
    // A fixed pattern, so the file's dates do not follow the user's locale.
    return date.toString(u"dd-MM-yyyy"_s);
}

QString proposedFileName(const QDate &periodDate, int version)
{
    // A period dated 01.07.2012 at version 3 gives "01-07-2012v3.qzd2".
    return dateText(periodDate) + u'v' + QString::number(version) + u".qzd2"_s;
}

void write(ClientSnapshot &snapshot, const ExportHeader &header, const ByteSink &sink,
           const std::function<void(int)> &beforeSection)
{
    Output out(sink);
    out.line(R"(<?xml version="1.0" encoding="UTF-8"?><ROOT>)");
    out.line("<HEADER>");
    out.raw("<PERIOD> <ID>");
    appendNumber(out, header.periodId);
    out.raw("</ID> <VERSION>");
    appendNumber(out, header.version);
    out.raw("</VERSION> <NAME>");
    out.escaped(dateText(header.periodDate));
    out.line("</NAME></PERIOD>");
    element(out, "FILENAME", header.archivePath);
    out.line("<FILEVERSION>3.21</FILEVERSION>");
    element(out, "KATO_SO_NAME", header.okrugName);
    element(out, "KATO_SO", header.okrugKatoPrefix);
    element(out, "SO_AKIM", header.akim);
    element(out, "DATE_EXPORT", dateText(header.exportDate));
    out.line("</HEADER>");
    out.line("<BODY>");
    for (int i = 0; i < SectionCount; ++i) {
        // The callback is optional; an empty one is skipped.
        if (beforeSection)
            beforeSection(i);
        writeSection(out, snapshot, sections[i], header.periodId);
    }
    out.line("</BODY></ROOT>");
    // Sends the last piece. An exception before this point leaves the buffered remainder unsent.
    out.flush();
}

} // namespace ExportDocument
