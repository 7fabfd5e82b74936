#include "exchange/BookExport.h"

#include "db/ClientCursor.h"
#include "db/DbSession.h"
#include "exchange/ZipAesWriter.h"

#include <QSqlQuery>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace BookExport {

std::optional<Slice> activeSlice(QSqlDatabase db, int periodId)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(u"select p.id, p.date_period, e.version_n from export_period e, periods p"
                   " where isactive = 1 and p.id = e.period and e.period = ?"_s))
        throw DatabaseError(q.lastError());
    q.addBindValue(periodId);
    if (!q.exec())
        throw DatabaseError(q.lastError());
    if (!q.next())
        return std::nullopt;
    return Slice{q.value(0).toInt(), q.value(2).toInt(), q.value(1).toDate()};
}

namespace {

// Compression and encryption take about as long as fetching and writing the
// document: they run on a thread of their own, fed with the document in
// pieces, so the two halves overlap. A few pieces wait at most, so memory
// stays flat. The archive is touched by the worker only until finish().
class ArchiveFeeder
{
public:
    explicit ArchiveFeeder(ZipAesWriter &archive)
        : m_archive(archive)
        , m_worker([this] { work(); })
    {
    }

    ~ArchiveFeeder() { stop(); }

    // Throws what the archive threw, if it failed meanwhile.
    void push(const char *data, qsizetype size)
    {
        QByteArray piece(data, size);
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [this] { return m_pieces.size() < MaxWaiting || m_error; });
        if (m_error)
            std::rethrow_exception(m_error);
        m_pieces.push_back(std::move(piece));
        m_ready.notify_one();
    }

    // Waits until every piece is in the archive; throws what the archive threw.
    void finish()
    {
        stop();
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    static constexpr size_t MaxWaiting = 4;

    void work()
    {
        for (;;) {
            QByteArray piece;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [this] { return !m_pieces.empty() || m_closed; });
                if (m_pieces.empty())
                    return;
                piece = std::move(m_pieces.front());
                m_pieces.pop_front();
                m_room.notify_one();
            }
            try {
                m_archive.write(piece.constData(), piece.size());
            } catch (...) {
                std::lock_guard lock(m_mutex);
                m_error = std::current_exception();
                m_pieces.clear();
                m_room.notify_one();
                return;
            }
        }
    }

    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_closed = true;
            m_ready.notify_one();
        }
        if (m_worker.joinable())
            m_worker.join();
    }

    ZipAesWriter &m_archive;
    std::mutex m_mutex;
    std::condition_variable m_ready; // a piece is waiting, or the document is complete
    std::condition_variable m_room;  // a piece was taken, or the archive failed
    std::deque<QByteArray> m_pieces;
    bool m_closed = false;
    std::exception_ptr m_error;
    std::thread m_worker; // last: starts once everything above is ready
};

} // namespace

void writeArchive(QSqlDatabase db, const ExportHeader &header, const std::function<void(int)> &beforeSection)
{
    const QString entry = ExportDocument::proposedFileName(header.periodDate, header.version);
    ZipAesWriter archive(header.archivePath, entry.toLatin1(), QByteArray(Password));
    ClientSnapshot snapshot(db);
    {
        ArchiveFeeder feeder(archive);
        ExportDocument::write(
            snapshot, header, [&feeder](const char *data, qsizetype size) { feeder.push(data, size); },
            beforeSection);
        feeder.finish();
    }
    archive.finish();
}

} // namespace BookExport
