/*
 * Keeps a select's whole result in memory with a current row, a state and, when a StatementSet is
 * given, editing that writes back through insert, modify, delete and refresh statements. Private
 * holds the rows, the name-to-position index and the editing snapshot. Private::execute runs every
 * statement: it binds named values positionally, reads the rows, lets the query go, and rereads
 * NUMERIC columns the driver could not give exactly. Every move first passes checkBrowseMode,
 * which runs the input writers and posts or cancels a pending edit, then runs the after-scroll
 * handler. post and remove run inside one Operation and put the row back on failure unless the
 * generation counter shows the rows were replaced meanwhile.
 */
#include "db/Dataset.h"

#include "db/DatasetSql.h"
#include "db/DbSession.h"
#include "db/FieldValues.h"
#include "db/OperationLock.h"

#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

using namespace DatasetSql;
using FieldValues::isDecimal;

// Builds the error position() throws; the field name is reported as the caller wrote it, not
// upper-cased.
DatasetError fieldNotFound(const QString &dataset, const QString &field)
{
    return DatasetError(QStringLiteral("%1: field '%2' not found").arg(dataset, field).toStdString());
}

} // namespace

// m_key keeps the pointer as given, so the key must outlive the error; the callers shown pass
// string literals such as "a52".
FieldValueError::FieldValueError(const char *key, const QString &detail)
    : DatasetError(detail.toStdString())
    , m_key(key)
{
}

// ==================================================================== Private

struct Dataset::Private
{
    // q is the back-pointer used to emit the dataset's signals and to read its name and values.
    Private(Dataset *owner, DbSession &s) : q(owner), session(s) {}

    Dataset *q;
    DbSession &session;

    QString selectSql;
    // setParam and param upper-case the name and drop a leading ':', so ":id" and "ID" are the
    // same entry.
    QHash<QString, QVariant> params; // names upper case
    // nullopt makes the dataset read-only; isReadOnly only tests has_value.
    std::optional<StatementSet> statements;

    // Set true only by open() after a successful select; clear() sets it false again.
    bool active = false;
    DatasetState state = DatasetState::Inactive;

    QList<FieldInfo> dataFields; // the select's columns, in order
    struct Calculated
    {
        FieldInfo info;
        CalcFunction function;
    };
    QList<Calculated> calculated;
    // Keys are upper case; setValue compares them with the trimmed length of a QString value.
    QHash<QString, int> typedTextLimits; // field -> characters
    // Example: columns ID, NAME and calculated TOTAL give ID 0, NAME 1, TOTAL 2.
    QHash<QString, int> index; // name -> position in fields(), calculated ones after the columns

    // Each row holds one value per entry of dataFields; calculated values are never stored.
    QList<QList<QVariant>> rows;
    // -1 exactly when rows is empty.
    int current = -1;
    // bof() and eof() also report true for an empty row list, whatever these flags say.
    bool bof = true;
    bool eof = true;

    QList<QVariant> original; // the current row as read, while it is edited
    bool modified = false;    // a value was set since editing began
    // The row that was current at append(); cancelling the new row returns there, bounded to the
    // rows left.
    int rowBeforeInsert = -1;
    // Bumped by load, clear, append, remove and the cancel of a new row.
    quint64 generation = 0; // counts rereads, so a post can tell its row was replaced
    // Raised and lowered by AfterScrollHold; while above zero runAfterScroll does nothing.
    int scrollHolds = 0;

    struct InputWriter
    {
        // Turns null when the owner is destroyed; such a writer is skipped and pruned at the next
        // addInputWriter.
        QPointer<QObject> owner;
        std::function<void()> write;
    };
    QList<InputWriter> inputWriters;

    // ------------------------------------------------------------ helpers

    void rebuildIndex()
    {
        // With duplicate column names ("select id, sum(a), sum(b)") the first position wins; the
        // others stay reachable only through valueAt(row, column).
        index.clear();
        for (int i = 0; i < dataFields.size(); ++i) {
            if (!index.contains(dataFields[i].name))
                index.insert(dataFields[i].name, i);
        }
        // insert overwrites, so a calculated field named like a column hides that column from name
        // lookups.
        for (int i = 0; i < calculated.size(); ++i)
            index.insert(calculated[i].info.name, dataFields.size() + i);
    }

    int position(const QString &field) const
    {
        // Lookups are case-insensitive because every index key is upper case.
        const auto it = index.constFind(field.toUpper());
        if (it == index.constEnd())
            throw fieldNotFound(q->name(), field);
        return *it;
    }

    void checkActive() const
    {
        if (!active) {
            throw DatasetError(
                QStringLiteral("Cannot perform this operation on a closed dataset (%1)").arg(q->name()).toStdString());
        }
    }

    void setState(DatasetState s)
    {
        // Emits stateChanged only on an actual change.
        if (state == s)
            return;
        state = s;
        emit q->stateChanged(s);
    }

    bool editing() const { return state == DatasetState::Edit || state == DatasetState::Insert; }

    void writePendingInput()
    {
        const QList<InputWriter> writers = inputWriters; // a writer may add or drop others
        for (const InputWriter &w : writers) {
            // A writer that throws stops the loop and the post or move that called it.
            if (w.owner)
                w.write();
        }
    }

    // Leaves editing before a move: posts what was typed, drops an untouched row.
    void checkBrowseMode()
    {
        checkActive();
        // Writers run before the editing check so that typed text reaches setValue and sets
        // modified before the post-or-cancel choice.
        writePendingInput();
        if (!editing())
            return;
        if (modified)
            q->post();
        else
            cancelEditing(false);
    }

    void cancelEditing(bool scroll)
    {
        // Example: five rows, current 2, append makes row 5 current; cancelling removes row 5 and
        // returns to row 2.
        if (state == DatasetState::Insert) {
            const int row = current;
            rows.removeAt(row);
            // The bump tells a post or remove in progress that its saved row no longer lines up.
            ++generation;
            original.clear();
            modified = false;
            current = rows.isEmpty() ? -1 : qBound(0, rowBeforeInsert, int(rows.size()) - 1);
            bof = eof = rows.isEmpty();
            setState(DatasetState::Browse);
            emit q->rowRemoved(row);
            emit q->currentRowChanged(current);
            if (scroll)
                q->runAfterScroll();
        } else if (state == DatasetState::Edit) {
            // Restores the values as read; the row stays in place.
            rows[current] = original;
            original.clear();
            modified = false;
            setState(DatasetState::Browse);
            emit q->rowChanged(current);
        }
    }

    // Places the current row after a move and runs the after-scroll handler.
    void moveTo(int row, bool atBof, bool atEof)
    {
        const int before = current;
        // Clamps: with five rows, row 7 becomes 4 and row -1 becomes 0.
        current = rows.isEmpty() ? -1 : qBound(0, row, int(rows.size()) - 1);
        bof = atBof || rows.isEmpty();
        eof = atEof || rows.isEmpty();
        // currentRowChanged only when the position changed, but the after-scroll handler runs on
        // every move.
        if (current != before)
            emit q->currentRowChanged(current);
        q->runAfterScroll();
    }

    // The value a statement's ":NAME" stands for.
    QVariant statementValue(const QString &name) const
    {
        // A field of the current row comes first, then ":OLD_X" as oldValue("X"), then the dataset
        // parameters.
        if (index.contains(name))
            return q->valueAt(current, name);
        if (name.startsWith(u"OLD_"_s) && index.contains(name.mid(4)))
            return q->oldValue(name.mid(4));
        if (params.contains(name))
            return params.value(name);
        throw DatasetError(
            QStringLiteral("%1: no field or parameter :%2 for a statement").arg(q->name(), name).toStdString());
    }

    struct Result
    {
        QList<FieldInfo> columns;
        QList<QList<QVariant>> rows;
    };

    // Runs `sql` with its named values; reads every row (at most one unless
    // `allRows`) and lets the query go at once: a cursor left open would die
    // at the next commit and could hold an old snapshot.
    Result execute(const QString &sql, const std::function<QVariant(const QString &)> &valueOf, bool allRows) const
    {
        const PositionalSql positional = toPositional(sql);
        QVariantList values;
        values.reserve(positional.names.size());
        for (const QString &name : positional.names)
            values.append(valueOf(name));
        const QSqlDatabase db = session.database();
        QSqlQuery query(db);
        // Forward-only, because every row is read once in order.
        query.setForwardOnly(true);
        if (!query.prepare(withExactDecimals(positional, values)))
            throw DatabaseError(query.lastError());
        for (const QVariant &value : values)
            query.addBindValue(toDriver(value));
        if (!query.exec())
            throw DatabaseError(query.lastError());
        Result result;
        // An insert without "returning", a modify or a delete yields an empty result.
        if (!query.isSelect())
            return result;
        result.columns = describeColumns(query, db.driver() && db.driver()->dbmsType() == QSqlDriver::Interbase);
        const int count = result.columns.size();
        // Positions of columns isInexact flagged in any row, each listed once.
        QList<int> inexact;
        while (query.next()) {
            QList<QVariant> row;
            row.reserve(count);
            for (int i = 0; i < count; ++i) {
                row.append(fromDriver(query.value(i), result.columns[i]));
                if (isInexact(row.last(), result.columns[i]) && !inexact.contains(i))
                    inexact.append(i);
            }
            result.rows.append(std::move(row));
            // With allRows false only the first row is read; the rest of the cursor is dropped.
            if (!allRows)
                break;
        }
        // An error while fetching shows only here, after next() stopped returning rows.
        if (query.lastError().isValid())
            throw DatabaseError(query.lastError());
        // The first cursor is released before readExactly opens its own.
        query.clear();
        if (!inexact.isEmpty())
            readExactly(positional, values, inexact, result);
        return result;
    }

    // Reads the NUMERIC columns the driver's double could not tell again, as
    // text: the same rows in the same order, through the same statement.
    void readExactly(const PositionalSql &positional, const QVariantList &values, const QList<int> &inexact,
                     Result &result) const
    {
        QSqlQuery query(session.database());
        query.setForwardOnly(true);
        if (!query.prepare(exactDecimalsSql(withExactDecimals(positional, values), result.columns, inexact)))
            throw DatabaseError(query.lastError());
        for (const QVariant &value : values)
            query.addBindValue(toDriver(value));
        if (!query.exec())
            throw DatabaseError(query.lastError());
        // Rows pair up by order, so the rereading statement must return them as the first one did;
        // fewer rows throws.
        for (QList<QVariant> &row : result.rows) {
            if (!query.next())
                throw DatasetError(QStringLiteral("%1: the rows changed while being read").arg(q->name()).toStdString());
            // Column i of the rereading statement carries column inexact[i] of the result.
            for (int i = 0; i < inexact.size(); ++i) {
                const FieldInfo &f = result.columns[inexact[i]];
                const std::optional<Decimal> exact = Decimal::parse(query.value(i).toString(), f.scale);
                // Text that does not parse at the column's scale becomes NULL.
                row[inexact[i]] = exact ? QVariant::fromValue(*exact) : QVariant();
            }
        }
    }

    Result select() const
    {
        // An unset parameter is looked up as an invalid QVariant, the dataset's NULL.
        return execute(
            selectSql, [this](const QString &name) { return params.value(name); }, true);
    }

    // Stores returned or reread columns of the same names into the current row.
    void store(const Result &result)
    {
        // A statement that returned no row leaves the current row as it is.
        if (result.rows.isEmpty())
            return;
        const QList<QVariant> &values = result.rows.first();
        QList<QVariant> &row = rows[current];
        for (int i = 0; i < result.columns.size(); ++i) {
            const int pos = index.value(result.columns[i].name, -1);
            // Columns that match no select column by name, or match a calculated field, are
            // ignored.
            if (pos < 0 || pos >= dataFields.size())
                continue;
            row[pos] = asField(values[i], dataFields[pos]);
        }
    }

    // A value read by another statement, in the type of field `f`.
    static QVariant asField(const QVariant &value, const FieldInfo &f)
    {
        // NULL and values already of the field's type are kept; a Decimal with another scale, say
        // 4 places for a 2-place field, goes through convert.
        const bool sameType =
            value.metaType() == f.type && (!isDecimal(f) || value.value<Decimal>().scale() == f.scale);
        return !value.isValid() || sameType ? value : FieldValues::convert(value, f);
    }

    // A modify or a delete must not write over a change another connection
    // made after the row was read: the row as stored now is compared, in the
    // fields the modify writes, with the row as read. This runs in the
    // operation's snapshot, so a change committed after that began makes the
    // write itself fail with an update conflict instead.
    void checkUnchanged(const QString &statement) const
    {
        const QString sql = currentRowSql(statement);
        // A statement for which currentRowSql yields no text skips the check.
        if (sql.isEmpty())
            return;
        // The current row is addressed through statementValue, so ":OLD_ID" gives the ID as read.
        const Result now = execute(sql, [this](const QString &name) { return statementValue(name); }, false);
        const auto changed = [this](const QString &detail) {
            return DatasetError(
                QStringLiteral("Row changed by another user: %1 %2").arg(q->name(), detail).toStdString());
        };
        if (now.rows.isEmpty())
            throw changed(QStringLiteral("is gone"));
        // Fields are compared only when the modify statement writes them, even for a delete;
        // without a modify statement a delete checks only that the row still exists.
        const QStringList written = statements->modifySql.isEmpty() ? QStringList() : writtenFields(statements->modifySql);
        for (int i = 0; i < now.columns.size(); ++i) {
            const QString &name = now.columns[i].name;
            const int pos = index.value(name, -1);
            if (pos < 0 || pos >= dataFields.size() || !written.contains(name))
                continue;
            const QVariant stored = asField(now.rows.first()[i], dataFields[pos]);
            const QVariant seen = q->oldValue(name);
            // Two NULLs count as equal; NULL against a value counts as a change.
            const bool storedNull = stored.isNull(), seenNull = seen.isNull();
            if (storedNull != seenNull || (!storedNull && stored != seen))
                throw changed(name);
        }
    }

    // Replaces columns and rows but leaves current, bof, eof and state to the caller.
    void load(Result &&result)
    {
        dataFields = std::move(result.columns);
        rows = std::move(result.rows);
        rebuildIndex();
        ++generation;
        original.clear();
        modified = false;
    }

    // Neither changes state nor emits; open() and close() do that afterwards.
    void clear()
    {
        rows.clear();
        original.clear();
        modified = false;
        current = -1;
        bof = eof = true;
        active = false;
        ++generation;
    }
};

// ==================================================================== RowView

QVariant RowView::value(const QString &field) const
{
    return m_dataset.valueAt(m_row, field);
}

bool RowView::isNull(const QString &field) const
{
    // An invalid QVariant is the dataset's NULL.
    return !value(field).isValid();
}

// ==================================================================== Dataset

Dataset::Dataset(DbSession &session, const QString &name, QObject *parent)
    : QObject(parent)
    , d(new Private(this, session))
    , m_name(name)
{
    // Registers both types so they can travel in QVariants and queued signals.
    qRegisterMetaType<DatasetState>();
    qRegisterMetaType<Decimal>();
}

Dataset::~Dataset()
{
    // The dataset owns its Private.
    delete d;
}

void Dataset::setSelectSql(const QString &sql)
{
    // Closing first means the rows held never come from a select other than the one set.
    close();
    d->selectSql = sql;
}

QString Dataset::selectSql() const
{
    return d->selectSql;
}

void Dataset::setParam(const QString &name, const QVariant &value)
{
    QString key = name.toUpper();
    if (key.startsWith(u':'))
        key.remove(0, 1);
    d->params.insert(key, value);
}

QVariant Dataset::param(const QString &name) const
{
    QString key = name.toUpper();
    if (key.startsWith(u':'))
        key.remove(0, 1);
    return d->params.value(key);
}

void Dataset::setStatements(const std::optional<StatementSet> &statements)
{
    const bool wasReadOnly = isReadOnly();
    d->statements = statements;
    // Emits only when read-only status flips; exchanging one StatementSet for another emits
    // nothing.
    if (isReadOnly() != wasReadOnly)
        emit readOnlyChanged(isReadOnly());
}

bool Dataset::isReadOnly() const
{
    return !d->statements.has_value();
}

// ------------------------------------------------------------ opening

void Dataset::open()
{
    ReadScope reads(d->session); // the select and what the handlers read
    if (beforeOpen)
        beforeOpen(*this);
    Private::Result result;
    try {
        // The select runs before anything is cleared, so a failure drops the old rows only through
        // close().
        result = d->select();
    } catch (...) {
        close(); // a server error leaves the dataset closed
        throw;
    }
    // Reopening an open dataset drops its rows and any editing; the views
    // hear of it once, by the reset below.
    d->clear();
    d->load(std::move(result));
    d->active = true;
    // The first row becomes current, with bof set and eof set only when nothing was read.
    d->current = d->rows.isEmpty() ? -1 : 0;
    d->bof = true;
    d->eof = d->rows.isEmpty();
    d->setState(DatasetState::Browse);
    emit reset();
    emit currentRowChanged(d->current);
    // afterOpen runs before the after-scroll handler, which always runs last.
    if (afterOpen)
        afterOpen(*this);
    runAfterScroll();
}

void Dataset::close()
{
    // A closed dataset emits nothing again.
    if (!d->active)
        return;
    d->clear();
    d->setState(DatasetState::Inactive);
    emit reset();
    emit currentRowChanged(-1);
}

bool Dataset::isActive() const
{
    return d->active;
}

void Dataset::refresh()
{
    // A pending edit is posted or cancelled first; a failing post throws before anything is
    // reread, as does a closed dataset.
    d->checkBrowseMode();
    // Matching by ID needs both an ID field and a current row.
    const bool byId = d->index.contains(u"ID"_s) && d->current >= 0;
    const QVariant id = byId ? value(u"ID"_s) : QVariant();
    const int position = d->current;

    d->load(d->select()); // on a server error the old rows stay
    int row = -1;
    if (byId) {
        const int pos = d->index.value(u"ID"_s);
        // Example: current row 3 had ID 42; after the reread ID 42 is row 1, so row 1 becomes
        // current.
        for (int i = 0; i < d->rows.size() && row < 0; ++i) {
            if (d->rows[i][pos] == id)
                row = i;
        }
    }
    if (row < 0)
        row = position;
    d->current = d->rows.isEmpty() ? -1 : qBound(0, row, int(d->rows.size()) - 1);
    // After a refresh neither bof nor eof is set unless the rows are empty, and no after-scroll
    // handler runs.
    d->bof = d->eof = d->rows.isEmpty();
    emit reset();
    emit currentRowChanged(d->current);
}

// ------------------------------------------------------------ navigation

int Dataset::recordCount() const
{
    return d->rows.size();
}

int Dataset::recNo() const
{
    return d->current;
}

bool Dataset::bof() const
{
    return d->bof || d->rows.isEmpty();
}

bool Dataset::eof() const
{
    return d->eof || d->rows.isEmpty();
}

void Dataset::first()
{
    d->checkBrowseMode();
    d->moveTo(0, true, false);
}

void Dataset::prior()
{
    d->checkBrowseMode();
    // At row 0 the row stays and bof is set, so a backward loop ends.
    if (d->current <= 0)
        d->moveTo(d->current, true, false);
    else
        d->moveTo(d->current - 1, false, false);
}

void Dataset::next()
{
    d->checkBrowseMode();
    // On the last row, or with no rows (-1 >= -1), the row stays and eof is set.
    if (d->current >= d->rows.size() - 1)
        d->moveTo(d->current, false, true);
    else
        d->moveTo(d->current + 1, false, false);
}

void Dataset::last()
{
    d->checkBrowseMode();
    // With no rows this asks for -1, which stays -1.
    d->moveTo(d->rows.size() - 1, false, true);
}

void Dataset::moveTo(int row)
{
    d->checkBrowseMode();
    // Clamped like any move; sets neither bof nor eof.
    d->moveTo(row, false, false);
}

bool Dataset::locate(const QString &field, const QVariant &value)
{
    d->checkBrowseMode();
    // An unknown field throws here, before any search.
    const FieldInfo info = this->field(field);
    QVariant wanted;
    try {
        // Converting first makes text "5" match an int 5; a calculated field is compared as given.
        wanted = info.calculated ? value : FieldValues::convert(value, info);
    } catch (const DatasetError &) {
        return false; // a value the field cannot hold is in no row
    }
    for (int row = 0; row < d->rows.size(); ++row) {
        // The first matching row from the top wins; with none the current row stays and no
        // after-scroll handler runs.
        if (valueAt(row, info.name) == wanted) {
            d->moveTo(row, false, false);
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------ states

DatasetState Dataset::state() const
{
    return d->state;
}

bool Dataset::isEditing() const
{
    return d->editing();
}

void Dataset::append()
{
    // All refusals come before checkBrowseMode, so a refused append leaves a pending edit as it
    // was.
    d->checkActive();
    if (isReadOnly())
        throw DatasetError("Cannot modify a read-only dataset");
    if (d->statements->insertSql.isEmpty())
        throw DatasetError(QStringLiteral("Cannot modify: %1 has no insert statement").arg(m_name).toStdString());
    d->checkBrowseMode();
    d->rowBeforeInsert = d->current;
    // The new row's values are all invalid, that is NULL.
    d->rows.append(QList<QVariant>(d->dataFields.size()));
    ++d->generation;
    d->current = d->rows.size() - 1;
    d->bof = d->eof = false;
    d->original.clear();
    d->modified = false;
    // Order of signals: rowInserted, then stateChanged, then currentRowChanged.
    emit rowInserted(d->current);
    d->setState(DatasetState::Insert);
    emit currentRowChanged(d->current);
    runAfterScroll();
}

void Dataset::edit()
{
    d->checkActive();
    if (isReadOnly())
        throw DatasetError("Cannot modify a read-only dataset");
    if (d->statements->modifySql.isEmpty())
        throw DatasetError(QStringLiteral("Cannot modify: %1 has no modify statement").arg(m_name).toStdString());
    // Calling edit() while already editing keeps the first snapshot of the row.
    if (d->editing() || d->rows.isEmpty())
        return;
    d->original = d->rows[d->current];
    d->modified = false;
    d->setState(DatasetState::Edit);
}

void Dataset::post()
{
    d->checkActive();
    // Writers run before the state check, so their errors surface even outside editing.
    d->writePendingInput();
    if (!d->editing())
        throw DatasetError("Dataset not in edit or insert mode");

    // Restored when the write or anything after it fails: the row stays in
    // editing with the input as it was handed to the database.
    struct Snapshot
    {
        int row = -1;
        QList<QVariant> values;
        QList<QVariant> original;
        DatasetState state = DatasetState::Edit;
        bool modified = false;
        quint64 generation = 0;
    } snapshot;
    OperationLock::checkEditsAllowed(d->session);
    try {
        Operation operation(d->session);
        // Only Edit compares; a new row has no stored counterpart yet.
        if (d->state == DatasetState::Edit)
            d->checkUnchanged(d->statements->modifySql);
        if (beforePost)
            beforePost(*this);
        if (!d->editing()) { // the rule cancelled the input itself
            operation.commit();
            return;
        }
        // Taken after beforePost, so values set by the rule survive a failed write; before this
        // line snapshot.row is -1 and the catch restores nothing.
        snapshot = {d->current, d->rows[d->current], d->original, d->state, d->modified, d->generation};
        const bool inserting = d->state == DatasetState::Insert;
        const QString sql = inserting ? d->statements->insertSql : d->statements->modifySql;
        auto valueOf = [this](const QString &name) { return d->statementValue(name); };
        d->store(d->execute(sql, valueOf, false)); // "returning" columns
        // The refresh statement is optional; when given it must find the row.
        if (!d->statements->refreshSql.isEmpty()) {
            const Private::Result fresh = d->execute(d->statements->refreshSql, valueOf, false);
            if (fresh.rows.isEmpty()) {
                throw DatasetError(
                    QStringLiteral("Cannot refresh the row of %1: the refresh statement found none").arg(m_name)
                        .toStdString());
            }
            d->store(fresh);
        }
        d->original.clear();
        d->modified = false;
        d->setState(DatasetState::Browse);
        emit rowChanged(d->current);
        if (afterPost)
            afterPost(*this);
        // Commits after afterPost so the handler's own writes belong to the same operation.
        operation.commit();
    } catch (...) {
        // A handler that reread the dataset left rows that are no longer ours to mend.
        if (snapshot.row >= 0 && snapshot.generation == d->generation && d->active) {
            // An unchanged generation proves no reread, remove or cancelled insert happened since
            // the snapshot.
            d->rows[snapshot.row] = snapshot.values;
            d->original = snapshot.original;
            d->modified = snapshot.modified;
            // A handler that moved to another row is moved back to the row being edited.
            if (d->current != snapshot.row) {
                d->current = snapshot.row;
                emit currentRowChanged(d->current);
            }
            d->setState(snapshot.state);
            emit rowChanged(d->current);
        }
        throw;
    }
}

void Dataset::cancel()
{
    // Outside editing nothing happens and no signal is emitted.
    if (!d->editing())
        return;
    d->cancelEditing(true);
}

void Dataset::remove()
{
    d->checkActive();
    if (isReadOnly())
        throw DatasetError("Cannot delete from a read-only dataset");
    if (d->statements->deleteSql.isEmpty())
        throw DatasetError(QStringLiteral("Cannot delete: %1 has no delete statement").arg(m_name).toStdString());
    // No statement runs for the new row; cancelling removes it and runs after-scroll.
    if (d->state == DatasetState::Insert) { // a row never written just goes
        d->cancelEditing(true);
        return;
    }
    // Input is discarded first, so the delete addresses the row as read.
    if (d->state == DatasetState::Edit)
        d->cancelEditing(false);
    if (d->rows.isEmpty())
        throw DatasetError(QStringLiteral("Cannot delete from an empty dataset (%1)").arg(m_name).toStdString());

    const int row = d->current;
    const quint64 generation = d->generation;
    QList<QVariant> removed;
    bool taken = false;
    OperationLock::checkEditsAllowed(d->session);
    try {
        Operation operation(d->session);
        d->checkUnchanged(d->statements->deleteSql);
        if (beforeDelete)
            beforeDelete(*this);
        d->execute(d->statements->deleteSql, [this](const QString &name) { return d->statementValue(name); }, false);
        // The row leaves the list only after the delete statement succeeded.
        removed = d->rows.takeAt(row);
        taken = true;
        ++d->generation;
        // The same position stays current; removing the last of three rows makes row 1 current.
        d->current = d->rows.isEmpty() ? -1 : qMin(row, int(d->rows.size()) - 1);
        d->bof = d->eof = d->rows.isEmpty();
        emit rowRemoved(row);
        emit currentRowChanged(d->current);
        if (afterDelete)
            afterDelete(*this);
        operation.commit();
    } catch (...) {
        // Generation exactly one above the saved value means only this removal touched the rows.
        if (taken && d->generation == generation + 1 && d->active) {
            d->rows.insert(row, removed);
            d->current = row;
            d->bof = d->eof = false;
            emit rowInserted(row);
            emit currentRowChanged(row);
        }
        throw;
    }
    // Outside the try: a throwing after-scroll handler cannot undo the committed delete.
    runAfterScroll();
}

// ------------------------------------------------------------ fields

QList<FieldInfo> Dataset::fields() const
{
    // Columns first, then calculated fields, matching the positions in index.
    QList<FieldInfo> all = d->dataFields;
    for (const Private::Calculated &c : d->calculated)
        all.append(c.info);
    return all;
}

bool Dataset::hasField(const QString &name) const
{
    return d->index.contains(name.toUpper());
}

FieldInfo Dataset::field(const QString &name) const
{
    const int pos = d->position(name);
    // Positions past the columns belong to calculated fields.
    return pos < d->dataFields.size() ? d->dataFields[pos] : d->calculated[pos - d->dataFields.size()].info;
}

QVariant Dataset::value(const QString &field) const
{
    return valueAt(d->current, field);
}

bool Dataset::isNull(const QString &field) const
{
    return !value(field).isValid();
}

QVariant Dataset::oldValue(const QString &field) const
{
    const int pos = d->position(field);
    // Calculated fields and new rows have no value as read.
    if (pos >= d->dataFields.size() || d->state == DatasetState::Insert)
        return {};
    if (d->state == DatasetState::Edit)
        return d->original.value(pos);
    return d->current >= 0 ? d->rows[d->current][pos] : QVariant();
}

void Dataset::setValue(const QString &field, const QVariant &value)
{
    // An unknown field throws before the state is checked.
    const int pos = d->position(field);
    if (!d->editing())
        throw DatasetError("Dataset not in edit or insert mode");
    if (pos >= d->dataFields.size()) {
        throw DatasetError(
            QStringLiteral("Field '%1' cannot be modified").arg(d->calculated[pos - d->dataFields.size()].info.name)
                .toStdString());
    }
    const FieldInfo &info = d->dataFields[pos];
    const auto limit = d->typedTextLimits.constFind(info.name);
    // Only QString values are limited; with a limit of 9, "1234567890" is refused while " 123 "
    // counts as three characters.
    if (limit != d->typedTextLimits.cend() && value.typeId() == QMetaType::QString
        && value.toString().trimmed().size() > *limit)
        throw FieldValueError("a52", QStringLiteral("'%1' does not fit field %2").arg(value.toString(), info.name));
    // convert may throw, leaving the row unchanged and modified as it was.
    d->rows[d->current][pos] = FieldValues::convert(value, info);
    // Set even when the value equals the old one, so the row will be posted.
    d->modified = true;
    // Views hear of the change before onFieldChange runs.
    emit rowChanged(d->current);
    emit valueChanged(info.name);
    if (onFieldChange)
        onFieldChange(*this, info.name);
}

void Dataset::limitTypedText(const QString &field, int characters)
{
    // A later call for the same field replaces the limit.
    d->typedTextLimits.insert(field.toUpper(), characters);
}

QVariant Dataset::valueAt(int row, const QString &field) const
{
    // An unknown field throws even when the row is out of range.
    const int pos = d->position(field);
    if (row < 0 || row >= d->rows.size())
        return {};
    if (pos < d->dataFields.size())
        return d->rows[row][pos];
    // Computed on every read; the function may read other fields of the same row through RowView.
    return d->calculated[pos - d->dataFields.size()].function(RowView(*this, row));
}

int Dataset::columnCount() const
{
    return int(d->dataFields.size());
}

QVariant Dataset::valueAt(int row, int column) const
{
    // Never throws; any out-of-range row or column gives NULL.
    if (row < 0 || row >= d->rows.size() || column < 0 || column >= d->dataFields.size())
        return {};
    return d->rows[row][column];
}

QString Dataset::displayText(const QVariant &value)
{
    return FieldValues::displayText(value);
}

void Dataset::addInputWriter(QObject *owner, std::function<void()> write)
{
    // Dead writers are pruned on each registration; one owner may register several writers.
    d->inputWriters.removeIf([](const Private::InputWriter &w) { return !w.owner; });
    d->inputWriters.append({owner, std::move(write)});
}

void Dataset::addCalculatedField(const QString &name, QMetaType type, CalcFunction function)
{
    FieldInfo info;
    // Upper-cased so lookups match; an existing name is not checked for.
    info.name = name.toUpper();
    info.type = type;
    info.calculated = true;
    d->calculated.append({info, std::move(function)});
    // No signal is emitted; views learn of the new field at the next reset.
    d->rebuildIndex();
}

// ------------------------------------------------------------ after scroll

Dataset::AfterScrollHold::AfterScrollHold(Dataset &dataset)
    : m_dataset(dataset)
{
    // Holds nest: the handler stays held until every hold is gone.
    ++m_dataset.d->scrollHolds;
}

Dataset::AfterScrollHold::~AfterScrollHold()
{
    --m_dataset.d->scrollHolds;
}

void Dataset::runAfterScroll()
{
    // A move made while held is not replayed when the last hold ends.
    if (d->scrollHolds == 0 && afterScroll) {
        ReadScope reads(d->session); // a card switch reopens many datasets
        afterScroll(*this);
    }
}
