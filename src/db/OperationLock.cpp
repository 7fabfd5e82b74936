#include "db/OperationLock.h"

#include "db/ClientStatus.h"
#include "db/DatabaseLocation.h"
#include "db/DbSession.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QSqlDriver>
#include <QThread>
#include <QVariant>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Two edits may take the books at the same moment; one of them then meets
// the other's lock for a few milliseconds. Only a lock held this long is
// another clerk's operation.
constexpr int PatienceMs = 1000;
constexpr int RetryMs = 20;

// SQLCODE of a table the database lacks: a database no program version with
// the lock table has opened keeps no locks either.
constexpr ISC_LONG TableUnknown = -204;

// The names this process holds, per session (commands hold what the
// functions they call take again).
QHash<QPair<const DbSession *, QString>, int> &held()
{
    static QHash<QPair<const DbSession *, QString>, int> names;
    return names;
}

} // namespace

OperationBusy::OperationBusy(const QString &operation)
    : std::runtime_error(("Operation " + operation + " is held by another connection").toStdString())
    , m_operation(operation)
{
}

// The lock row itself: a write to it in a transaction that never waits.
class OperationLock::Row
{
public:
    Row(const QSqlDatabase &db, const QString &name)
    {
        const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
        if (handle.metaType() != QMetaType::fromType<isc_db_handle>())
            throw DatabaseError(u"the connection is not open"_s);
        m_database = *static_cast<const isc_db_handle *>(handle.constData());
        const QDeadlineTimer patience(PatienceMs);
        ISC_STATUS_ARRAY status;
        while (!take(name, status)) {
            if (isc_sqlcode(status) == TableUnknown)
                return;
            if (!isLockConflict(status))
                raiseClientError(status);
            if (patience.hasExpired())
                throw OperationBusy(name);
            QThread::msleep(RetryMs);
        }
    }
    ~Row()
    {
        ISC_STATUS_ARRAY status;
        // Committed: the row exists from the first use on.
        if (m_transaction && isc_commit_transaction(status, &m_transaction))
            isc_rollback_transaction(status, &m_transaction);
    }

private:
    bool take(const QString &name, ISC_STATUS *status)
    {
        static const char parameters[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                          isc_tpb_rec_version, isc_tpb_nowait};
        if (isc_start_transaction(status, &m_transaction, 1, &m_database, short(sizeof parameters), parameters))
            raiseClientError(status);
        QByteArray value = name.toUtf8();
        XSQLDA input;
        std::memset(&input, 0, sizeof input);
        input.version = SQLDA_VERSION1;
        input.sqln = input.sqld = 1;
        XSQLVAR &var = input.sqlvar[0];
        var.sqltype = SQL_TEXT;
        var.sqllen = ISC_SHORT(value.size());
        var.sqldata = value.data();
        static const char sql[] = "update or insert into RUVO_LOCKS (NAME) values (?) matching (NAME)";
        if (!isc_dsql_execute_immediate(status, &m_database, &m_transaction, 0, sql, SQL_DIALECT_V6, &input))
            return true;
        ISC_STATUS_ARRAY ignored;
        isc_rollback_transaction(ignored, &m_transaction);
        m_transaction = 0;
        return false;
    }

    isc_db_handle m_database = 0;
    isc_tr_handle m_transaction = 0;
};

OperationLock::OperationLock(DbSession &session, const QString &operation, Scope scope)
    : m_session(session)
    , m_operation(operation)
{
    if (held().value({&session, operation}) == 0)
        m_row = std::make_unique<Row>(session.database(), operation);
    ++held()[{&session, operation}];
    if (scope == LocksOutEdits) {
        try {
            m_books = std::make_unique<OperationLock>(session, QString::fromLatin1(Operations::Books));
        } catch (...) {
            release();
            throw;
        }
    }
}

OperationLock::~OperationLock()
{
    m_books.reset();
    release();
}

void OperationLock::release()
{
    const QPair<const DbSession *, QString> key{&m_session, m_operation};
    if (--held()[key] == 0)
        held().remove(key);
    m_row.reset();
}

void OperationLock::checkEditsAllowed(DbSession &session)
{
    // The in-process engine serves one program alone (it holds the file), so
    // only a server has other clerks; the probe is a write transaction of its
    // own, which a save in the one-PC office need not pay for.
    const QSqlDatabase db = session.database();
    const QString books = QString::fromLatin1(Operations::Books);
    if (DatabaseLocation::namesServer(db.databaseName()) && held().value({&session, books}) == 0)
        const Row probe(db, books);
}
