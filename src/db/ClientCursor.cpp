/*
 * Reads through the Firebird client API on the handle of a connection the Qt driver has opened. A
 * ClientSnapshot takes the database handle from an open QSqlDatabase and starts its own read-only
 * concurrency transaction. Each ClientCursor keeps a reference to that snapshot's handles, so the
 * snapshot must outlive its cursors. The cursor constructor prepares, describes, lays out one
 * buffer for all columns and executes; next() then refills that buffer row by row, and the
 * accessors read values out of it by the engine's type codes. Every engine failure becomes a
 * DatabaseError through raiseClientError.
 */
#include "db/ClientCursor.h"

#include "db/ClientStatus.h"
#include "db/DbSession.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

#include <ibase.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

// Joins every message fb_interpret can read from the status vector, separated by spaces, and
// throws them with the SQLCODE as text; never returns.
[[noreturn]] void raiseClientError(const ISC_STATUS *status)
{
    QString text;
    char line[512];
    const ISC_STATUS *next = status;
    // fb_interpret moves next past each message it formats and returns 0 when none is left.
    while (fb_interpret(line, sizeof line, &next))
        text += (text.isEmpty() ? u""_s : u" "_s) + QString::fromUtf8(line);
    throw DatabaseError(text, QString::number(isc_sqlcode(status)));
}

// True as soon as any isc_arg_gds cluster carries one of the four conflict codes; a vector holding
// only other errors gives false.
bool isLockConflict(const ISC_STATUS *status)
{
    // Clusters of (kind, value); a string argument is one value, a counted
    // string two.
    for (const ISC_STATUS *p = status; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        if (kind == isc_arg_gds
            && (*p == isc_lock_conflict || *p == isc_update_conflict || *p == isc_deadlock
                || *p == isc_unique_key_violation))
            return true;
        // The kind is already stepped past, so this skips its value: one word, or two for a
        // counted string.
        p += kind == isc_arg_cstring ? 2 : 1;
    }
    return false;
}

struct ClientSnapshot::Handles
{
    // Taken from the Qt driver's connection; the snapshot only uses it and never detaches it.
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
};

// Accepted only if the driver's QVariant holds an isc_db_handle; a missing driver or any other
// handle type throws before a transaction starts.
ClientSnapshot::ClientSnapshot(QSqlDatabase db)
    : d(std::make_unique<Handles>())
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (handle.metaType() != QMetaType::fromType<isc_db_handle>())
        throw DatabaseError(u"the connection is not open"_s);
    d->database = *static_cast<const isc_db_handle *>(handle.constData());
    // Read-only, concurrency (one stable view for the whole transaction) and wait (a lock blocks
    // rather than failing at once).
    static const char parameters[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
    ISC_STATUS_ARRAY status;
    if (isc_start_transaction(status, &d->transaction, 1, &d->database, short(sizeof parameters), parameters))
        raiseClientError(status);
}

ClientSnapshot::~ClientSnapshot()
{
    ISC_STATUS_ARRAY status;
    if (d->transaction)
        isc_commit_transaction(status, &d->transaction); // read only: nothing to keep or undo
}

struct ClientCursor::Statement
{
    ClientSnapshot::Handles &handles;
    isc_stmt_handle statement = 0;
    // Owns the raw memory sqlda points into; replacing it leaves any earlier sqlda pointer
    // dangling.
    std::unique_ptr<char[]> descriptor;
    XSQLDA *sqlda = nullptr;
    std::vector<qint64> storage; // every column on an 8-byte boundary
    std::vector<short> nulls;
    // True while rows may remain: false for statements that return no columns and after the last
    // fetch.
    bool open = false;

    explicit Statement(ClientSnapshot::Handles &h) : handles(h) {}
    const XSQLVAR &var(int column) const { return sqlda->sqlvar[column]; }
};

// Prepares with room for 512 columns, describes again only if the statement has more, then sizes
// the row buffer, binds the parameters as 64-bit integers and executes.
ClientCursor::ClientCursor(ClientSnapshot &snapshot, const QString &sql, const QList<qint64> &parameters)
    : d(std::make_unique<Statement>(*snapshot.d))
{
    ISC_STATUS_ARRAY status;
    if (isc_dsql_allocate_statement(status, &d->handles.database, &d->statement))
        raiseClientError(status);
    auto describeRoom = [this](short capacity) {
        d->descriptor.reset(new char[XSQLDA_LENGTH(capacity)]);
        d->sqlda = reinterpret_cast<XSQLDA *>(d->descriptor.get());
        d->sqlda->version = SQLDA_VERSION1;
        d->sqlda->sqln = capacity;
    };
    describeRoom(512); // room for the widest table (ZEM has over 300 columns) at once
    const QByteArray text = sql.toUtf8();
    if (isc_dsql_prepare(status, &d->handles.transaction, &d->statement, 0, text.constData(), SQL_DIALECT_V6,
                         d->sqlda))
        raiseClientError(status);
    // sqld is the real column count; when it exceeds the room given, the first description is
    // incomplete, so an area of exactly sqld slots is made and described again.
    if (d->sqlda->sqld > d->sqlda->sqln) {
        describeRoom(d->sqlda->sqld);
        if (isc_dsql_describe(status, &d->statement, SQL_DIALECT_V6, d->sqlda))
            raiseClientError(status);
    }
    const int columns = d->sqlda->sqld;
    std::vector<size_t> offsets;
    size_t words = 0;
    for (int i = 0; i < columns; ++i) {
        const XSQLVAR &v = d->sqlda->sqlvar[i];
        // A VARCHAR carries a 2-byte length before its data, hence the extra 2; each column is
        // then rounded up to whole 8-byte words, so a SMALLINT takes one word and a VARCHAR with
        // sqllen 20 (22 bytes) takes three.
        const size_t bytes = size_t(v.sqllen) + ((v.sqltype & ~1) == SQL_VARYING ? 2 : 0);
        offsets.push_back(words);
        words += (bytes + 7) / 8;
    }
    // One spare word and one spare indicator keep both vectors non-empty, so data() has storage
    // even for a statement with no columns.
    d->storage.resize(words + 1);
    d->nulls.resize(size_t(columns) + 1);
    for (int i = 0; i < columns; ++i) {
        XSQLVAR &v = d->sqlda->sqlvar[i];
        v.sqldata = reinterpret_cast<char *>(d->storage.data() + offsets[size_t(i)]);
        v.sqlind = &d->nulls[size_t(i)];
        v.sqltype |= 1; // every column may be NULL: the indicator is always filled
    }
    // The marks are described as the engine sees them, then each is handed
    // over as a 64-bit whole number, which the engine converts to the column.
    std::vector<qint64> values(parameters.cbegin(), parameters.cend());
    // Zero indicators mean no parameter is NULL.
    std::vector<short> present(values.size(), 0);
    // At least one slot is allocated, so describe_bind always gets a valid area, even for a
    // statement without marks.
    std::unique_ptr<char[]> inputRoom(new char[XSQLDA_LENGTH(std::max<qsizetype>(1, parameters.size()))]);
    auto *input = reinterpret_cast<XSQLDA *>(inputRoom.get());
    input->version = SQLDA_VERSION1;
    input->sqln = short(std::max<qsizetype>(1, parameters.size()));
    if (isc_dsql_describe_bind(status, &d->statement, SQL_DIALECT_V6, input))
        raiseClientError(status);
    // Checked before the loop below writes input->sqld slots: a statement with more marks than
    // were allocated throws here instead.
    if (input->sqld != parameters.size())
        throw DatabaseError(u"the statement takes %1 parameters, %2 given"_s.arg(input->sqld).arg(parameters.size()));
    for (int i = 0; i < input->sqld; ++i) {
        XSQLVAR &v = input->sqlvar[i];
        // Whatever type the mark is described with, it is replaced by a nullable 64-bit integer at
        // scale 0, leaving the conversion to the engine.
        v.sqltype = SQL_INT64 | 1;
        v.sqlscale = 0;
        v.sqlsubtype = 0;
        v.sqllen = sizeof(qint64);
        v.sqldata = reinterpret_cast<char *>(&values[size_t(i)]);
        v.sqlind = &present[size_t(i)];
    }
    // With no marks, no input area is passed at all.
    if (isc_dsql_execute(status, &d->handles.transaction, &d->statement, SQL_DIALECT_V6,
                         input->sqld > 0 ? input : nullptr))
        raiseClientError(status);
    // Statements that return no columns, such as an update, run here and are never fetched.
    d->open = columns > 0;
}

ClientCursor::~ClientCursor()
{
    ISC_STATUS_ARRAY status;
    // DSQL_drop releases the statement handle itself, not only its open cursor.
    if (d->statement)
        isc_dsql_free_statement(status, &d->statement, DSQL_drop);
}

int ClientCursor::columnCount() const
{
    return d->sqlda->sqld;
}

// Describes a statement the Qt driver has already prepared, growing the area until it holds every
// column: the first pass with 512 slots reports the real count in sqld, and if that was larger a
// second pass with exactly that many slots succeeds.
QStringList ClientCursor::columnNames(const QSqlQuery &prepared)
{
    const QVariant handle = prepared.result() ? prepared.result()->handle() : QVariant();
    if (handle.metaType() != QMetaType::fromType<isc_stmt_handle>())
        throw DatabaseError(u"the statement is not prepared"_s);
    isc_stmt_handle statement = *static_cast<const isc_stmt_handle *>(handle.constData());
    short capacity = 512;
    std::unique_ptr<char[]> room;
    XSQLDA *sqlda = nullptr;
    ISC_STATUS_ARRAY status;
    do {
        room.reset(new char[XSQLDA_LENGTH(capacity)]);
        sqlda = reinterpret_cast<XSQLDA *>(room.get());
        sqlda->version = SQLDA_VERSION1;
        sqlda->sqln = capacity;
        if (isc_dsql_describe(status, &statement, SQL_DIALECT_V6, sqlda))
            raiseClientError(status);
        capacity = sqlda->sqld;
    } while (sqlda->sqld > sqlda->sqln);
    QStringList names;
    for (int i = 0; i < sqlda->sqld; ++i) {
        const XSQLVAR &v = sqlda->sqlvar[i];
        // The alias is taken by its reported length and trimmed of surrounding whitespace.
        names << QString::fromUtf8(QByteArray(v.aliasname, v.aliasname_length).trimmed());
    }
    return names;
}

QByteArray ClientCursor::columnName(int column) const
{
    const XSQLVAR &v = d->var(column);
    return QByteArray(v.aliasname, v.aliasname_length).trimmed();
}

ClientCursor::Kind ClientCursor::kind(int column) const
{
    const XSQLVAR &v = d->var(column);
    // Bit 0 of sqltype only marks nullability, so it is masked off before the type codes are
    // compared.
    switch (v.sqltype & ~1) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // An integer type with a negative scale is an exact numeric stored as unscaled digits; at
        // scale -2 the digits 12345 mean 123.45.
        return v.sqlscale < 0 ? Kind::Scaled : Kind::Integer;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return Kind::Float;
    case SQL_TYPE_DATE:
        return Kind::Date;
    case SQL_TYPE_TIME:
        return Kind::Time;
    case SQL_TIMESTAMP:
        return Kind::Timestamp;
    case SQL_TEXT:
    case SQL_VARYING:
        return Kind::Text;
    default:
        return Kind::Other;
    }
}

int ClientCursor::scale(int column) const
{
    // The engine gives decimal places as a negative scale; this turns -2 into 2.
    return -d->var(column).sqlscale;
}

bool ClientCursor::next()
{
    if (!d->open)
        return false;
    ISC_STATUS_ARRAY status;
    // 100 is the engine's code for no more rows; the cursor then closes itself, so later calls
    // return false without calling the engine.
    const ISC_STATUS fetched = isc_dsql_fetch(status, &d->statement, SQL_DIALECT_V6, d->sqlda);
    if (fetched == 100) {
        d->open = false;
        return false;
    }
    if (fetched)
        raiseClientError(status);
    return true;
}

bool ClientCursor::isNull(int column) const
{
    // Valid for every column, because the constructor flagged all of them nullable and so the
    // indicator is always written.
    return *d->var(column).sqlind < 0;
}

qint64 ClientCursor::integer(int column) const
{
    const XSQLVAR &v = d->var(column);
    switch (v.sqltype & ~1) {
    // Each branch copies exactly the column's own width out of its word of the row buffer.
    case SQL_SHORT: {
        ISC_SHORT x;
        std::memcpy(&x, v.sqldata, sizeof x);
        return x;
    }
    case SQL_LONG: {
        ISC_LONG x;
        std::memcpy(&x, v.sqldata, sizeof x);
        return x;
    }
    // SQL_INT64 and any other type are read as 8 bytes.
    default: {
        ISC_INT64 x;
        std::memcpy(&x, v.sqldata, sizeof x);
        return x;
    }
    }
}

double ClientCursor::floating(int column) const
{
    const XSQLVAR &v = d->var(column);
    // FLOAT is four bytes and widened to double; DOUBLE and D_FLOAT are read as eight.
    if ((v.sqltype & ~1) == SQL_FLOAT) {
        float x;
        std::memcpy(&x, v.sqldata, sizeof x);
        return x;
    }
    double x;
    std::memcpy(&x, v.sqldata, sizeof x);
    return x;
}

int ClientCursor::dateDays(int column) const
{
    const XSQLVAR &v = d->var(column);
    ISC_DATE x; // the first half of a timestamp is its date
    std::memcpy(&x, v.sqldata, sizeof x);
    return x;
}

quint32 ClientCursor::timeOfDay(int column) const
{
    const XSQLVAR &v = d->var(column);
    ISC_TIME x;
    // In a timestamp the time follows the 4-byte date; a TIME column starts at offset 0.
    std::memcpy(&x, v.sqldata + ((v.sqltype & ~1) == SQL_TIMESTAMP ? sizeof(ISC_DATE) : 0), sizeof x);
    return x;
}

// The view points into the row buffer, so it is valid only until the next call to next() or until
// the cursor is destroyed.
std::string_view ClientCursor::text(int column) const
{
    const XSQLVAR &v = d->var(column);
    // A VARCHAR's first two bytes give its length, and only that many bytes after them are
    // returned; a CHAR returns all sqllen bytes, padding included.
    if ((v.sqltype & ~1) == SQL_VARYING) {
        unsigned short length;
        std::memcpy(&length, v.sqldata, sizeof length);
        return {v.sqldata + 2, length};
    }
    return {v.sqldata, size_t(v.sqllen)};
}
