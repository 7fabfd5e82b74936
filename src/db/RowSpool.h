#pragma once

#include "db/ClientCursor.h"

#include <QList>
#include <QTemporaryFile>
#include <QVariant>

#include <list>
#include <vector>

// The rows a cursor has delivered, kept on disk so that a whole-okrug result
// (hundreds of thousands of rows) can be browsed back and forth while the
// program holds only an index of 8 bytes per row and a few recently read
// blocks. Values keep the cursor's kinds: whole numbers as qlonglong, scaled
// columns as Decimal, dates as QDate, times as QTime, timestamps as
// QDateTime, texts as QString, NULL as an invalid QVariant.
class RowSpool
{
public:
    // The columns of `cursor`, as its rows will be appended.
    explicit RowSpool(const ClientCursor &cursor);

    // Appends the cursor's current row. Throws std::runtime_error when the
    // temporary file cannot be written.
    void append(const ClientCursor &cursor);
    qsizetype size() const { return qsizetype(m_offsets.size()) - 1; }

    QVariant value(qsizetype row, int column) const;

private:
    struct Block
    {
        qsizetype first = 0;
        std::vector<QVariant> values; // rows x columns
    };
    static constexpr qsizetype BlockRows = 512;
    static constexpr size_t CachedBlocks = 8;
    static constexpr qsizetype FlushBytes = 1 << 20;

    const Block &block(qsizetype index) const;
    void flush() const;

    std::vector<ClientCursor::Kind> m_kinds;
    std::vector<int> m_scales;
    mutable QTemporaryFile m_file;
    mutable QByteArray m_pending;  // appended bytes not yet written to the file
    mutable qint64 m_written = 0;  // bytes in the file
    std::vector<qint64> m_offsets{0}; // start of each row, then the end of the last
    mutable std::list<Block> m_cache; // most recently used first
};
