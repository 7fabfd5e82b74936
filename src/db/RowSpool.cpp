/*
 * Encodes each appended row into a pending buffer: for every column, a flag byte, then a
 * fixed-size or length-prefixed payload chosen by the column's kind. The buffer goes to a
 * temporary file once it reaches a megabyte, or before any read. m_offsets keeps where each row
 * starts and where the last one ends, so any range of rows maps to a byte range. value decodes
 * whole 512-row blocks on demand and keeps the eight most recently used, so moving among nearby
 * rows reads nothing from the file.
 */
#include "db/RowSpool.h"

#include "db/Decimal.h"

#include <QDateTime>
#include <QDir>

#include <cstring>
#include <stdexcept>

namespace {

// Writes the value's raw bytes in host order; take reads them back in exactly the same layout.
template <typename T>
void put(QByteArray &out, T value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// Uses memcpy because the bytes in the buffer have no alignment; the read pointer then moves past
// the value.
template <typename T>
T take(const char *&in)
{
    T value;
    std::memcpy(&value, in, sizeof value);
    in += sizeof value;
    return value;
}

// Counts days from the epoch written here, so 0 gives that epoch day itself and 1 gives the day
// after it.
QDate dateOf(qint32 days)
{
    return QDate(1858, 11, 17).addDays(days);
}

// Truncates ten-thousandths of a second to milliseconds: 123456789 becomes 12345678 ms, which is
// 03:25:45.678.
QTime timeOf(quint32 tenThousandths)
{
    return QTime::fromMSecsSinceStartOfDay(int(tenThousandths / 10));
}

} // namespace

// Fixes the column layout for good; every later append must come from a cursor with these same
// columns. Only Scaled columns keep a real scale, and every other column stores 0.
RowSpool::RowSpool(const ClientCursor &cursor)
    : m_file(QDir::tempPath() + QStringLiteral("/ruvo-rows-XXXXXX"))
{
    for (int i = 0; i < cursor.columnCount(); ++i) {
        m_kinds.push_back(cursor.kind(i));
        m_scales.push_back(cursor.kind(i) == ClientCursor::Kind::Scaled ? cursor.scale(i) : 0);
    }
    if (!m_file.open())
        throw std::runtime_error("cannot create a temporary file: " + m_file.errorString().toStdString());
}

void RowSpool::append(const ClientCursor &cursor)
{
    using Kind = ClientCursor::Kind;
    for (int i = 0; i < int(m_kinds.size()); ++i) {
        // A column of kind Other is stored as NULL: only its flag byte is written, and it reads
        // back as an invalid QVariant.
        const bool null = cursor.isNull(i) || m_kinds[size_t(i)] == Kind::Other;
        m_pending.append(char(null ? 0 : 1));
        if (null)
            continue;
        switch (m_kinds[size_t(i)]) {
        case Kind::Integer:
        case Kind::Scaled:
            // A Scaled column stores its unscaled integer, and the scale is applied again only
            // when the value is read.
            put<qint64>(m_pending, cursor.integer(i));
            break;
        case Kind::Float:
            put<double>(m_pending, cursor.floating(i));
            break;
        case Kind::Date:
            put<qint32>(m_pending, cursor.dateDays(i));
            break;
        case Kind::Time:
            put<quint32>(m_pending, cursor.timeOfDay(i));
            break;
        case Kind::Timestamp:
            put<qint32>(m_pending, cursor.dateDays(i));
            put<quint32>(m_pending, cursor.timeOfDay(i));
            break;
        case Kind::Text: {
            // The text is written as a 4-byte length followed by the cursor's bytes, which are
            // later decoded as UTF-8.
            const std::string_view text = cursor.text(i);
            put<quint32>(m_pending, quint32(text.size()));
            m_pending.append(text.data(), qsizetype(text.size()));
            break;
        }
        case Kind::Other:
            break;
        }
    }
    // This row's end, counting bytes already in the file plus bytes still pending, is also the
    // next row's start. For example, two non-NULL integer columns take 18 bytes per row, giving
    // offsets 0, 18, 36.
    m_offsets.push_back(m_written + m_pending.size());
    if (m_pending.size() >= FlushBytes)
        flush();
}

// Declared const because reads must flush too; the members it changes are declared mutable for
// that reason.
void RowSpool::flush() const
{
    if (m_pending.isEmpty())
        return;
    // Seeks first, because block reads move the file position away from the end of the written
    // data.
    m_file.seek(m_written);
    if (m_file.write(m_pending) != m_pending.size())
        throw std::runtime_error("cannot write a temporary file: " + m_file.errorString().toStdString());
    m_written += m_pending.size();
    m_pending.clear();
}

QVariant RowSpool::value(qsizetype row, int column) const
{
    // With no range check, row 1000 falls in block 1, whose first row is 512, so the value sits at
    // (488 × columns + column).
    const Block &b = block(row / BlockRows);
    return b.values[size_t((row - b.first) * qsizetype(m_kinds.size()) + column)];
}

const RowSpool::Block &RowSpool::block(qsizetype index) const
{
    const qsizetype first = index * BlockRows;
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        // A block read while rows were still arriving may have grown since.
        const qsizetype rows = std::min(BlockRows, size() - it->first);
        if (it->first == first && qsizetype(it->values.size()) == rows * qsizetype(m_kinds.size())) {
            // Splicing moves the hit to the front without copying it, which keeps the list in
            // most-recently-used order.
            m_cache.splice(m_cache.begin(), m_cache, it);
            return m_cache.front();
        }
        if (it->first == first) {
            m_cache.erase(it);
            break;
        }
    }

    flush();
    // The last block may be short: with 1000 rows, block 1 covers rows 512 to 999.
    const qsizetype last = std::min(first + BlockRows, size());
    const qint64 start = m_offsets[size_t(first)];
    m_file.seek(start);
    // The read spans from the first row's start to the end of the block's last row; m_offsets
    // holds size() + 1 entries, so m_offsets[last] exists.
    const QByteArray bytes = m_file.read(m_offsets[size_t(last)] - start);
    if (bytes.size() != m_offsets[size_t(last)] - start)
        throw std::runtime_error("cannot read a temporary file: " + m_file.errorString().toStdString());

    using Kind = ClientCursor::Kind;
    Block b;
    b.first = first;
    b.values.reserve(size_t((last - first) * qsizetype(m_kinds.size())));
    const char *in = bytes.constData();
    for (qsizetype r = first; r < last; ++r) {
        for (size_t i = 0; i < m_kinds.size(); ++i) {
            // A zero flag means NULL, and no payload follows it.
            if (*in++ == 0) {
                b.values.emplace_back();
                continue;
            }
            switch (m_kinds[i]) {
            case Kind::Integer:
                b.values.emplace_back(qlonglong(take<qint64>(in)));
                break;
            case Kind::Scaled:
                b.values.push_back(QVariant::fromValue(Decimal::fromUnits(take<qint64>(in), m_scales[i])));
                break;
            case Kind::Float:
                b.values.emplace_back(take<double>(in));
                break;
            case Kind::Date:
                b.values.emplace_back(dateOf(take<qint32>(in)));
                break;
            case Kind::Time:
                b.values.emplace_back(timeOf(take<quint32>(in)));
                break;
            case Kind::Timestamp: {
                const QDate date = dateOf(take<qint32>(in));
                b.values.emplace_back(QDateTime(date, timeOf(take<quint32>(in))));
                break;
            }
            case Kind::Text: {
                const quint32 length = take<quint32>(in);
                // take is not used for the text itself, so the pointer is advanced by hand past
                // the bytes.
                b.values.emplace_back(QString::fromUtf8(in, qsizetype(length)));
                in += length;
                break;
            }
            case Kind::Other:
                b.values.emplace_back();
                break;
            }
        }
    }
    // Beyond eight cached blocks, the least recently used one at the back is dropped; the returned
    // reference lasts until a later call evicts that block.
    m_cache.push_front(std::move(b));
    if (m_cache.size() > CachedBlocks)
        m_cache.pop_back();
    return m_cache.front();
}
