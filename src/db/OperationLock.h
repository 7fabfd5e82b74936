#pragma once

#include <QString>

#include <memory>
#include <stdexcept>

class DbSession;

// Another connection (a clerk at another PC, or ruvo-admin) holds the
// operation now.
class OperationBusy : public std::runtime_error
{
public:
    explicit OperationBusy(const QString &operation);
    QString operation() const { return m_operation; }

private:
    QString m_operation;
};

// The operations one connection at a time may run.
namespace Operations {
inline constexpr char Slice[] = "SLICE";
inline constexpr char Export[] = "EXPORT";
inline constexpr char ReferenceImport[] = "IMPORT_SPR";
inline constexpr char DatabaseImport[] = "IMPORT_DB";
inline constexpr char KatoUpdate[] = "KATO";
// Held by the slice and the imports for their whole run; every edit takes it
// for a moment, so an edit is refused while one of them runs.
inline constexpr char Books[] = "BOOKS";
} // namespace Operations

// Holds the row of an operation in RUVO_LOCKS (a schema addition) for as
// long as it lives: updated in a transaction of its own on the session's
// connection that never waits, so a second holder is refused at once. The
// engine ends the transaction when a connection dies, so a crashed clerk's
// lock goes with its connection. A session that holds a name already may
// take it again (a command and the function it calls).
//
//     OperationLock lock(fdm.session(), Operations::Slice, OperationLock::LocksOutEdits);
class OperationLock
{
public:
    enum Scope { OperationOnly, LocksOutEdits };

    // Throws OperationBusy when another connection holds the operation (or,
    // with LocksOutEdits, the books), DatabaseError on any other failure.
    OperationLock(DbSession &session, const QString &operation, Scope scope = OperationOnly);
    ~OperationLock();
    OperationLock(const OperationLock &) = delete;
    OperationLock &operator=(const OperationLock &) = delete;

    // For an edit on a server database: throws OperationBusy(Books) while
    // another connection holds the books; takes them for a moment only.
    static void checkEditsAllowed(DbSession &session);

private:
    class Row;
    void release();

    DbSession &m_session;
    QString m_operation;
    std::unique_ptr<Row> m_row;            // none when this session held the name already
    std::unique_ptr<OperationLock> m_books; // LocksOutEdits
};
