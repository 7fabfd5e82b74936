/*
 * Converts between the SQL, column descriptions and values a dataset uses and what the Qt Firebird
 * driver accepts. toPositional turns ":NAME" parameters into "?" marks and records their names and
 * offsets; withExactDecimals later swaps the mark of each Decimal value for a cast of its text,
 * which toDriver supplies as the bound value. describeColumns builds FieldInfo from the engine's
 * own statement description when it can, otherwise from the driver's record. fromDriver uses that
 * FieldInfo to convert read values, and a NUMERIC too large for a double stays inexact (isInexact)
 * so exactDecimalsSql can read it again as text. currentRowSql and writtenFields derive a select
 * and a field list from modify and delete statements.
 */
#include "db/DatasetSql.h"

#include "db/FieldValues.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTime>

#include <ibase.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace DatasetSql {

namespace {

// Characters are counted from bytes by the character set id, and any other id counts one byte per
// character. Example: a UTF8 VARCHAR(10) reports sqllen 40, giving length 40 / 4 = 10.
int bytesPerCharacter(int charsetId)
{
    switch (charsetId) {
    case 3: // UNICODE_FSS
        return 3;
    case 4: // UTF8
        return 4;
    default:
        return 1;
    }
}

// Asks the engine to describe the prepared statement's columns. The driver's
// own record() looks up every NUMERIC column in the system tables with a
// query of its own (about 0.4 ms each, 120 ms for the land section); the
// description it already has says the same in microseconds.
std::optional<QList<FieldInfo>> describeWithEngine(const QSqlQuery &q)
{
    const QSqlResult *result = q.result();
    if (!result)
        return std::nullopt;
    // Only a native Firebird statement handle can be described; any other handle type returns
    // nullopt, and describeColumns falls back to the driver's record.
    const QVariant handle = result->handle();
    if (handle.metaType() != QMetaType::fromType<isc_stmt_handle>())
        return std::nullopt;
    isc_stmt_handle statement = *static_cast<const isc_stmt_handle *>(handle.constData());
    if (!statement)
        return std::nullopt;

    ISC_STATUS_ARRAY status;
    // Room for the widest table (ZEM has over 300 columns) at the first
    // call: a call that finds too little room costs as much as one that fits.
    short capacity = 512;
    std::unique_ptr<char[]> buffer;
    XSQLDA *sqlda = nullptr;
    for (;;) {
        // XSQLDA_LENGTH(n) sizes the header plus n column entries, so the buffer is allocated
        // again on each pass.
        buffer.reset(new char[XSQLDA_LENGTH(capacity)]);
        sqlda = reinterpret_cast<XSQLDA *>(buffer.get());
        sqlda->version = SQLDA_VERSION1;
        sqlda->sqln = capacity;
        // A nonzero status means the describe failed; nullopt sends the caller to the general
        // path.
        if (isc_dsql_describe(status, &statement, SQL_DIALECT_V6, sqlda))
            return std::nullopt;
        // sqld is the statement's real column count; when it exceeds sqln the entries were not
        // filled, so the loop retries with room for exactly sqld columns.
        if (sqlda->sqld <= sqlda->sqln)
            break;
        capacity = sqlda->sqld;
    }

    QList<FieldInfo> fields;
    fields.reserve(sqlda->sqld);
    for (int i = 0; i < sqlda->sqld; ++i) {
        const XSQLVAR &v = sqlda->sqlvar[i];
        FieldInfo f;
        // The label is trimmed and upper-cased so that lookups by field name ignore case and
        // padding.
        f.name = QString::fromUtf8(v.aliasname, v.aliasname_length).trimmed().toUpper();
        // A negative sqlscale marks a NUMERIC or DECIMAL kept as a scaled integer. Example:
        // NUMERIC(15,2) arrives as SQL_INT64 with sqlscale -2 and becomes a Decimal with scale 2.
        const bool scaled = v.sqlscale < 0;
        // The low bit of sqltype only says whether the column accepts NULL; masking it leaves the
        // base type.
        switch (v.sqltype & ~1) {
        case SQL_SHORT:
        case SQL_LONG:
            f.type = scaled ? QMetaType::fromType<Decimal>() : QMetaType::fromType<int>();
            f.bytes = v.sqllen;
            break;
        case SQL_INT64:
            f.type = scaled ? QMetaType::fromType<Decimal>() : QMetaType::fromType<qlonglong>();
            f.bytes = v.sqllen;
            break;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            f.type = QMetaType::fromType<double>();
            break;
        case SQL_TEXT:
        case SQL_VARYING:
            f.type = QMetaType::fromType<QString>();
            // For text columns the low byte of sqlsubtype is the character set id.
            f.length = v.sqllen / bytesPerCharacter(v.sqlsubtype & 0xff);
            break;
        case SQL_TYPE_DATE:
            f.type = QMetaType::fromType<QDate>();
            break;
        case SQL_TIMESTAMP:
            f.type = QMetaType::fromType<QDateTime>();
            break;
        case SQL_TYPE_TIME:
            f.type = QMetaType::fromType<QTime>();
            break;
        case SQL_BLOB:
            // BLOB subtype 1 holds text; every other subtype is kept as bytes.
            f.type = v.sqlsubtype == 1 ? QMetaType::fromType<QString>() : QMetaType::fromType<QByteArray>();
            break;
#ifdef SQL_BOOLEAN
        case SQL_BOOLEAN:
            f.type = QMetaType::fromType<bool>();
            break;
#endif
        default:
            break; // values pass through as the driver gives them
        }
        if (scaled)
            f.scale = -v.sqlscale;
        fields.append(f);
    }
    return fields;
}

} // namespace

// Copies the text one character at a time, and quoted literals, quoted names and both comment
// styles are copied whole so that a colon inside them never becomes a parameter.
PositionalSql toPositional(const QString &sql)
{
    PositionalSql out;
    out.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') { // literal or quoted name, doubled quote inside
            // A doubled quote such as 'it''s' still comes out whole: this run ends at the first
            // quote of the pair and the next pass opens a new run at the second. An unclosed quote
            // copies the rest of the text.
            const qsizetype end = sql.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            out.sql += QStringView(sql).mid(i, stop - i);
            i = stop - 1;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            // The comment stops before the newline, which the next pass copies as ordinary text.
            const qsizetype end = sql.indexOf(u'\n', i);
            const qsizetype stop = end < 0 ? n : end;
            out.sql += QStringView(sql).mid(i, stop - i);
            i = stop - 1;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(u"*/"_s, i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            out.sql += QStringView(sql).mid(i, stop - i);
            i = stop - 1;
        } else if (c == u':' && i + 1 < n && (sql.at(i + 1).isLetter() || sql.at(i + 1) == u'_')) {
            qsizetype end = i + 1;
            while (end < n && isNameChar(sql.at(end)))
                ++end;
            out.names.append(sql.mid(i + 1, end - i - 1).toUpper());
            // Offsets point into the rewritten text. Example: "where ID = :id and X = :Id" becomes
            // "where ID = ? and X = ?", with names [ID, ID] and marks [11, 21].
            out.marks.append(out.sql.size());
            out.sql += u'?';
            i = end - 1;
        } else {
            out.sql += c;
        }
    }
    return out;
}

QList<FieldInfo> describeColumns(const QSqlQuery &q, bool firebird)
{
    if (firebird) {
        // An engine description that fails or is unavailable falls through to the driver's record.
        if (std::optional<QList<FieldInfo>> fields = describeWithEngine(q))
            return *fields;
    }
    // The slow but general way: NUMERIC arrives as double with its scale as precision.
    QList<FieldInfo> fields;
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        FieldInfo f;
        f.name = field.name().toUpper();
        f.type = field.metaType();
        const int sqlType = field.typeID() & ~1;
        // A double from a column whose base type is not a floating type is a NUMERIC; its width is
        // unknown here, so 8 bytes is assumed.
        if (f.type.id() == QMetaType::Double && sqlType != SQL_DOUBLE && sqlType != SQL_FLOAT
            && sqlType != SQL_D_FLOAT) {
            f.type = QMetaType::fromType<Decimal>();
            f.scale = field.precision();
            f.bytes = 8;
        } else if (f.type.id() == QMetaType::QString) {
            f.length = field.length() / 4; // the connection's character set is UTF8
        } else if (f.type.id() == QMetaType::Int || f.type.id() == QMetaType::LongLong) {
            // Example: SQL_SHORT gives 2, any other Int 4 and LongLong 8.
            f.bytes = sqlType == SQL_SHORT ? 2 : f.type.id() == QMetaType::Int ? 4 : 8;
        }
        fields.append(f);
    }
    return fields;
}

QString withExactDecimals(const PositionalSql &positional, const QVariantList &values)
{
    QString sql = positional.sql;
    // Marks are replaced from last to first, so a longer replacement never shifts the offsets
    // still to be used. Each replacement keeps exactly one "?", so bound positions still match.
    // Example: a Decimal of scale 2 becomes "cast(cast(? as varchar(40)) as numeric(18,2))".
    for (qsizetype i = positional.marks.size() - 1; i >= 0; --i) {
        if (i < values.size() && values[i].metaType() == QMetaType::fromType<Decimal>()) {
            sql.replace(positional.marks[i], 1,
                        u"cast(cast(? as varchar(40)) as numeric(18,%1))"_s.arg(values[i].value<Decimal>().scale()));
        }
    }
    return sql;
}

bool isInexact(const QVariant &value, const FieldInfo &field)
{
    // True only for a decimal column whose value fromDriver left as a double.
    return FieldValues::isDecimal(field) && value.metaType().id() == QMetaType::Double;
}

QString exactDecimalsSql(const QString &sql, const QList<FieldInfo> &columns, const QList<int> &inexact)
{
    QStringList casts;
    for (int column : inexact) {
        QString name = columns[column].name;
        // Quotes inside a name are doubled so that the name stays one quoted identifier. Example:
        // column SUM in `inexact` gives cast(Q."SUM" as varchar(40)).
        casts << u"cast(Q.\"%1\" as varchar(40))"_s.arg(name.replace(u'"', u"\"\""_s));
    }
    return u"select %1 from (%2) as Q"_s.arg(casts.join(u", "_s), sql);
}

QVariant fromDriver(const QVariant &v, const FieldInfo &f)
{
    if (v.isNull())
        return {};
    if (FieldValues::isDecimal(f)) {
        // A double holds every whole number of units below 2^52 exactly;
        // beyond that it no longer tells which value the column holds.
        const double units = std::fabs(v.toDouble()) * std::pow(10.0, f.scale);
        // The negated comparison also sends NaN down the double path.
        if (!(units < 0x1p52))
            return v.toDouble();
        return QVariant::fromValue(Decimal::fromDouble(v.toDouble(), f.scale));
    }
    // Int, LongLong and QString are converted to the field's type; any other type passes through
    // unchanged.
    switch (f.type.id()) {
    case QMetaType::Int:
        return v.toInt();
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::QString:
        return v.toString();
    default:
        return v;
    }
}

QVariant toDriver(const QVariant &v)
{
    // An invalid or null value binds as NULL.
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().toString(); // see withExactDecimals
    return v;
}

QString currentRowSql(const QString &statement)
{
    // The lazy set list makes the first " where " after "set" end it. Example: "update ZEM set A =
    // :A where ID = :OLD_ID" gives "select * from ZEM where ID = :OLD_ID", whose parameters keep
    // their names.
    static const QRegularExpression addressed(
        u"^\\s*(?:update\\s+(\\S+)\\s+set\\s.*?|delete\\s+from\\s+(\\S+))\\s+where\\s+(.*?)\\s*$"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = addressed.match(statement);
    // A condition containing the word "returning" anywhere is refused, since that clause would
    // otherwise be carried into the select.
    if (!m.hasMatch() || m.captured(3).contains(u"returning"_s, Qt::CaseInsensitive))
        return {};
    const QString table = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    return u"select * from %1 where %2"_s.arg(table, m.captured(3));
}

QStringList writtenFields(const QString &modifySql)
{
    QStringList fields;
    // Each name is kept once, in order of first appearance. Example: "update T set A = :A, B = :B
    // where ID = :OLD_ID and A = :A" gives [A, B].
    for (const QString &name : toPositional(modifySql).names) {
        if (!name.startsWith(u"OLD_"_s) && !fields.contains(name))
            fields.append(name);
    }
    return fields;
}

} // namespace DatasetSql
