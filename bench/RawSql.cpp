/*
 * Replays recorded SQL without the program's data layer, in three ways: through a plain QSqlQuery,
 * through the Firebird client API on the same connection, and through an isql-fb child process.
 * StatementRecorder wraps each dataset's beforeOpen hook. While recording, it collects each select
 * with withLiterals, which writes the current parameter values into the SQL via sqlLiteral. Those
 * lists then feed the three runners, which each return milliseconds or -1 with *error set.
 * runWithIsql subtracts the time of a connect-only run and divides by the number of groups.
 */
#include "RawSql.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/DatasetSql.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <ibase.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// Text doubles its quotes: O'Neil becomes 'O''Neil'. A null or invalid value becomes NULL.
QString sqlLiteral(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return u"NULL"_s;
    // The listed numeric types are written with QVariant's own text form, unquoted.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
        return value.toString();
    case QMetaType::QDate:
        return u"DATE '"_s + value.toDate().toString(u"yyyy-MM-dd"_s) + u'\'';
    case QMetaType::QDateTime:
        return u"TIMESTAMP '"_s + value.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s) + u'\'';
    default:
        // Decimal is a type of the program; it is written in its own text form, unquoted.
        if (value.metaType() == QMetaType::fromType<Decimal>())
            return value.value<Decimal>().toString();
        return u'\'' + value.toString().replace(u"'"_s, u"''"_s) + u'\'';
    }
}

namespace {

// Sorts a copy. For {4, 1, 3, 2} the sorted list is 1, 2, 3, 4, and the even count gives (2 + 3) /
// 2 = 2.5. An empty list gives 0.
double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Milliseconds of one isql-fb run of `script`, or -1 with *error set.
double isqlRun(const QString &isql, const QString &database, const QString &script, QString *error)
{
    // Output goes to the null device, so the time includes the row printing but not its capture.
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    // -q quiet, -b stop at the first error, -ch the connection character set, -i the script file.
    // The database path comes last.
    p.start(isql, {u"-q"_s, u"-b"_s, u"-ch"_s, u"UTF8"_s, u"-user"_s, QString::fromLatin1(Connection::UserName),
                   u"-password"_s, QString::fromLatin1(Connection::Password), u"-i"_s, script, database});
    // Waits up to ten minutes. A run that has not finished is killed and reaped before returning.
    if (!p.waitForFinished(600000)) {
        *error = u"isql-fb did not finish: "_s + p.errorString();
        p.kill();
        p.waitForFinished();
        return -1;
    }
    // Measured from process start, so the time includes start-up and connect; runWithIsql
    // subtracts these.
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    // Any text on standard error counts as failure even with exit code 0. Only its first 400
    // characters go into the message.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !err.isEmpty()) {
        *error = u"isql-fb failed (exit %1): %2"_s.arg(p.exitCode()).arg(err.left(400));
        return -1;
    }
    return ms;
}

// fb_interpret advances `next` through the status vector and returns 0 at its end. The messages
// are joined with " - ".
QString engineText(const ISC_STATUS *status)
{
    QString text;
    char line[512];
    const ISC_STATUS *next = status;
    while (fb_interpret(line, sizeof line, &next))
        text += (text.isEmpty() ? u""_s : u" - "_s) + QString::fromLocal8Bit(line);
    return text;
}

// One statement on the client library: prepared with its columns described,
// a buffer of the engine's own layout for each column, every row fetched.
// Returns false with *error set.
bool fetchAll(isc_db_handle &database, isc_tr_handle &transaction, const QString &sql, QString *error)
{
    ISC_STATUS_ARRAY status;
    isc_stmt_handle statement = 0;
    // Turns the current status into *error and drops the statement if one was allocated. An
    // allocation failure leaves `statement` 0, so nothing is freed then.
    auto failed = [&] {
        *error = engineText(status);
        ISC_STATUS_ARRAY ignored;
        if (statement)
            isc_dsql_free_statement(ignored, &statement, DSQL_drop);
        return false;
    };
    if (isc_dsql_allocate_statement(status, &database, &statement))
        return failed();
    short capacity = 512; // the widest section has over 300 columns
    // XSQLDA_LENGTH gives the bytes of a descriptor with `capacity` column slots; the raw buffer
    // is owned by `descriptor`.
    std::unique_ptr<char[]> descriptor(new char[XSQLDA_LENGTH(capacity)]);
    auto *sqlda = reinterpret_cast<XSQLDA *>(descriptor.get());
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = capacity;
    const QByteArray text = sql.toUtf8();
    // Preparing with the descriptor also describes the output columns into it, at most sqln of
    // them.
    if (isc_dsql_prepare(status, &transaction, &statement, 0, text.constData(), SQL_DIALECT_V6, sqlda))
        return failed();
    // sqld is the real column count; when it exceeds the slots, the columns were not all
    // described.
    if (sqlda->sqld > sqlda->sqln) {
        *error = u"more than %1 columns"_s.arg(capacity);
        return failed();
    }
    // Every column on an 8-byte boundary, as the engine writes doubles and
    // 64-bit integers there.
    std::vector<qint64> storage;
    std::vector<qsizetype> offsets;
    qsizetype words = 0;
    // Each column takes sqllen bytes, plus 2 for the length prefix of a VARCHAR, rounded up to
    // whole 8-byte words. A VARCHAR(10) takes 12 bytes, so 2 words; an INTEGER takes 1 word.
    for (int i = 0; i < sqlda->sqld; ++i) {
        const XSQLVAR &v = sqlda->sqlvar[i];
        // Masking the low bit drops the nullable flag from the type code.
        const qsizetype bytes = v.sqllen + ((v.sqltype & ~1) == SQL_VARYING ? 2 : 0);
        offsets.push_back(words);
        words += (bytes + 7) / 8;
    }
    // One extra element keeps both vectors non-empty, and their data() usable, when there are no
    // columns.
    storage.resize(size_t(words) + 1);
    std::vector<short> nulls(size_t(sqlda->sqld) + 1);
    for (int i = 0; i < sqlda->sqld; ++i) {
        // The engine writes each fetched value straight into these buffers and its null flag into
        // `nulls`; nothing is converted.
        sqlda->sqlvar[i].sqldata = reinterpret_cast<char *>(storage.data() + offsets[size_t(i)]);
        sqlda->sqlvar[i].sqlind = &nulls[size_t(i)];
    }
    if (isc_dsql_execute(status, &transaction, &statement, SQL_DIALECT_V6, nullptr))
        return failed();
    // Statements with no output columns are executed but not fetched.
    if (sqlda->sqld > 0) {
        ISC_STATUS fetched = 0;
        // A fetch returns 0 for each row and 100 at the end of the rows; any other value is an
        // error.
        while ((fetched = isc_dsql_fetch(status, &statement, SQL_DIALECT_V6, sqlda)) == 0) {
        }
        if (fetched != 100)
            return failed();
    }
    // DSQL_drop frees the statement handle on the server too.
    if (isc_dsql_free_statement(status, &statement, DSQL_drop))
        return failed();
    return true;
}

// Each statement ends with ";" and a line break; one commit ends the script, so all statements run
// in one transaction. Returns false only when the file cannot be opened.
bool writeScript(const QString &path, const QStringList &statements)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString &s : statements) {
        f.write(s.toUtf8());
        f.write(";\n");
    }
    f.write("commit;\n");
    return true;
}

} // namespace

StatementRecorder::StatementRecorder(QObject &owner)
{
    // findChildren searches the whole tree under `owner`. Datasets created after this constructor
    // are not hooked.
    for (Dataset *ds : owner.findChildren<Dataset *>()) {
        // Keeps the handler that was there, so the destructor can put it back.
        Hooked h{ds, ds->beforeOpen};
        // The previous handler is copied into the wrapper and still runs after each recording.
        // Recording happens before the dataset opens, with its parameters as they stand then.
        ds->beforeOpen = [this, before = h.before](Dataset &d) {
            if (m_recording)
                m_statements << withLiterals(d);
            if (before)
                before(d);
        };
        m_hooked << h;
    }
}

// Restores every hooked dataset, so no wrapper that points to this object outlives it.
StatementRecorder::~StatementRecorder()
{
    for (const Hooked &h : m_hooked) {
        // QPointer becomes null when a dataset is destroyed first, and that one is skipped.
        if (h.dataset)
            h.dataset->beforeOpen = h.before;
    }
}

void StatementRecorder::start()
{
    // Statements left from an earlier recording that was not stopped are dropped.
    m_statements.clear();
    m_recording = true;
}

QStringList StatementRecorder::stop()
{
    m_recording = false;
    // Returns the statements and leaves the list empty in the same step.
    return std::exchange(m_statements, {});
}

// Replaces each positional "?" with its parameter's literal, in order. Question marks inside '...'
// or "..." stay as they are. For "a = ? and b = '?'" with one name X, this gives "a = <X> and b =
// '?'". A doubled quote closes and reopens the quoted part, so it stays inside the quotes.
QString withLiterals(const Dataset &dataset)
{
    const DatasetSql::PositionalSql positional = DatasetSql::toPositional(dataset.selectSql());
    QString out;
    qsizetype next = 0;
    QChar quote;
    for (const QChar c : positional.sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
        } else if (c == u'?' && next < positional.names.size()) {
            out += sqlLiteral(dataset.param(positional.names[next++]));
        } else {
            out += c;
        }
    }
    return out.trimmed();
}

double runWithDriver(QSqlDatabase db, const QStringList &statements, QString *error)
{
    QElapsedTimer timer;
    timer.start();
    // If no transaction could be started, the statements run without one, and nothing is rolled
    // back or committed.
    const bool together = db.transaction(); // as our layer and isql-fb run them
    for (const QString &sql : statements) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // On failure the open transaction is rolled back, and -1 is returned at once.
        if (!q.exec(sql)) {
            *error = q.lastError().text();
            if (together)
                db.rollback();
            return -1;
        }
        // The engine's own description: the driver's record() would look
        // every NUMERIC column up in the system tables first.
        const int columns = int(DatasetSql::describeColumns(q, true).size());
        // Every value is read so the driver converts each one, as a consumer of the rows would.
        while (q.next()) {
            for (int i = 0; i < columns; ++i)
                (void)q.value(i);
        }
    }
    if (together)
        db.commit();
    // The time covers the transaction's start and commit as well.
    return double(timer.nsecsElapsed()) / 1e6;
}

double runWithClientLibrary(QSqlDatabase db, const QStringList &statements, QString *error)
{
    // The Qt InterBase/Firebird driver exposes its isc_db_handle through handle(). Any other
    // driver fails the type check below.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (handle.metaType() != QMetaType::fromType<isc_db_handle>()) {
        *error = u"the connection gives no handle of the client library"_s;
        return -1;
    }
    isc_db_handle database = *static_cast<const isc_db_handle *>(handle.constData());
    ISC_STATUS_ARRAY status;
    isc_tr_handle transaction = 0;
    QElapsedTimer timer;
    timer.start();
    // One database, with no transaction parameter buffer, so the engine's defaults apply.
    if (isc_start_transaction(status, &transaction, 1, &database, 0, nullptr)) {
        *error = engineText(status);
        return -1;
    }
    for (const QString &sql : statements) {
        // The first failing statement rolls back the whole transaction; fetchAll has already set
        // *error.
        if (!fetchAll(database, transaction, sql, error)) {
            isc_rollback_transaction(status, &transaction);
            return -1;
        }
    }
    if (isc_commit_transaction(status, &transaction)) {
        *error = engineText(status);
        return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

IsqlResult runWithIsql(const QString &database, const QList<QStringList> &groups, int repeats,
                       const QString &scriptFolder)
{
    IsqlResult result;
    // Looked up in PATH; isql-fb is not found when it is not installed.
    const QString isql = QStandardPaths::findExecutable(u"isql-fb"_s);
    if (isql.isEmpty()) {
        result.error = u"isql-fb is not installed (package firebird3.0-utils)"_s;
        return result;
    }
    // All groups go into one script, in one transaction.
    QStringList all;
    for (const QStringList &g : groups)
        all << g;
    const QString script = scriptFolder + u"/statements.sql"_s;
    const QString base = scriptFolder + u"/connect-only.sql"_s;
    // The connect-only script runs one trivial select, so its time is start-up and connect alone.
    if (!writeScript(script, all) || !writeScript(base, {u"select 1 from rdb$database"_s})) {
        result.error = u"cannot write the scripts in "_s + scriptFolder;
        return result;
    }
    // Checked only after the scripts are written, so an empty group list still leaves the files
    // behind.
    if (groups.isEmpty()) {
        result.error = u"nothing was recorded"_s;
        return result;
    }
    QList<double> baseRuns, scriptRuns;
    for (int i = 0; i < repeats; ++i) {
        // Each repeat runs the connect-only script and then the real one, so both see the machine
        // in the same state. A failure stops at once; perUnitMs stays empty and *error is set.
        const double b = isqlRun(isql, database, base, &result.error);
        const double s = b < 0 ? -1 : isqlRun(isql, database, script, &result.error);
        if (b < 0 || s < 0)
            return result;
        baseRuns << b;
        scriptRuns << s;
    }
    // With connect-only runs of 40, 42 and 41 ms, the median is 41. A script of 341 ms with three
    // groups then gives 100 ms per unit. A difference below 0 counts as 0.
    const double connectOnly = median(baseRuns);
    for (double s : scriptRuns)
        result.perUnitMs << std::max(0.0, s - connectOnly) / double(groups.size());
    return result;
}
