/*
 * Turns a report data connection name and its parameters into rows for the layouts. The select
 * text comes from ReportQueries, with repPol's built for the requested half-year. When the caller
 * passes the names a layout reads, the select is wrapped in a derived table that keeps only those
 * columns. It then gets its repPZ bounds bound, is opened on a Dataset inside a read scope, and is
 * copied into ReportRows under the layouts' column names. Column lists are found by preparing each
 * statement once and are cached for the whole process, keyed by the statement text.
 */
#include "reports/ReportData.h"

#include "db/ClientCursor.h"
#include "db/Dataset.h"
#include "db/Decimal.h"
#include "db/TFDM.h"
#include "reports/ReportQueries.h"

#include <QHash>
#include <QSqlQuery>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Scans every entry and compares keys without regard to case, so "PolUg" finds "polug". When two
// keys differ only in case, the one first in the map's key order wins. A missing name throws
// std::invalid_argument instead of returning an empty value.
QVariant param(const QVariantMap &params, const QString &name)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    throw std::invalid_argument(
        u"The report data connection needs the parameter %1"_s.arg(name).toStdString());
}

int wholeNumber(const QVariantMap &params, const QString &name)
{
    bool ok = false;
    // The value is read as trimmed text, so both the int 2 and the string " 2 " give 2. Texts like
    // "2.0" or "" leave ok false and throw.
    const int value = param(params, name).toString().trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(
            u"The report parameter %1 is no whole number: %2"_s.arg(name, param(params, name).toString()).toStdString());
    return value;
}

QString statementOf(const QString &connection, const QVariantMap &params)
{
    // Unknown names are rejected before any parameter is read, so a mistyped connection never
    // reports a missing parameter instead.
    if (!ReportQueries::contains(connection))
        throw std::invalid_argument(u"No report data connection %1"_s.arg(connection).toStdString());
    // repPol is the only connection whose text depends on parameters. For example, vyear 2023 with
    // polug 2 gives the statement counted against 1 July 2023.
    if (connection != "repPol"_L1)
        return ReportQueries::sql(connection);
    const int half = wholeNumber(params, u"polug"_s);
    if (half != 1 && half != 2)
        throw std::invalid_argument(u"The report parameter polug is 1 or 2, not %1"_s.arg(half).toStdString());
    return ReportQueries::repPolSql(wholeNumber(params, u"vyear"_s), half);
}

// The columns `sql` returns, as the engine names them. The statements are
// fixed while the program runs, so each is described once.
QStringList statementColumns(TFDM &dm, const QString &sql)
{
    // Keyed by the full statement text. The first call prepares the statement on the server to
    // learn its columns without fetching rows. Later calls with the same text return the stored
    // list without touching the database.
    static QHash<QString, QStringList> known;
    const auto found = known.constFind(sql);
    if (found != known.cend())
        return *found;
    ReadScope scope(dm.session()); // the report's read transaction, when it has one
    QSqlQuery query(dm.session().database());
    // A failed prepare throws before anything is cached, so the next call tries the server again.
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError());
    return *known.insert(sql, ClientCursor::columnNames(query));
}

// `sql` narrowed to the columns whose layout names are among `names`; the
// statement itself when it needs all or none of them (a report may only count
// the rows) or names one column twice, which a derived table refuses.
QString narrowed(TFDM &dm, const QString &connection, const QString &sql, QSet<QString> names)
{
    // addEmploymentShares reads PROC_ZH and PROC_M by name, so they must survive narrowing even
    // when a layout names only the Calc columns. `names` is taken by value, so the caller's set is
    // not changed.
    if (connection == "repPZ"_L1)
        names << u"PROC_ZH"_s << u"PROC_M"_s;
    const QStringList columns = statementColumns(dm, sql);
    QStringList kept;
    for (const QString &column : columns) {
        // A column is matched by its layout name but selected by the statement's name. For
        // example, rep2's KOROVY_MOL matches SUM_OF_KOROVY_MOL and is kept as R."KOROVY_MOL".
        // Doubling any quote keeps a name as one quoted identifier.
        if (names.contains(ReportQueries::layoutColumn(connection, column)))
            kept << u"R.\""_s + QString(column).replace(u'"', u"\"\""_s) + u'"';
    }
    // A repeated column name makes the set smaller than the list. For example, [A, B, A] gives 2
    // against 3.
    const bool unique = QSet<QString>(columns.cbegin(), columns.cend()).size() == columns.size();
    // With 10 columns of which 3 match, the result selects those 3 from the wrapped statement. A
    // match of 0 or of all 10 leaves the text unchanged.
    if (kept.isEmpty() || kept.size() == columns.size() || !unique)
        return sql;
    // The derived table keeps the statement's order: its rows pass through unsorted.
    return u"select "_s + kept.join(u", "_s) + u" from ("_s + sql + u") R"_s;
}

// CalcWomen, CalcMen and CalcTotalProc of each repPZ row.
void addEmploymentShares(ReportRows &result)
{
    // Both columns are present because the repPZ statement selects them and narrowed() always
    // keeps them.
    const int women = result.columnIndex(u"PROC_ZH"_s);
    const int men = result.columnIndex(u"PROC_M"_s);
    // The three names must stay in the same order as the values appended below: total, men, women.
    result.columns << u"CalcTotalProc"_s << u"CalcMen"_s << u"CalcWomen"_s;
    for (QVariantList &row : result.rows) {
        // Each share is rounded to two places before summing, so the total equals the sum of the
        // two shown figures. For example, 12.3450 gives 12.34, 87.6550 gives 87.66, and
        // CalcTotalProc is 100.00.
        const Decimal w = row[women].value<Decimal>().withScaleHalfEven(2);
        const Decimal m = row[men].value<Decimal>().withScaleHalfEven(2);
        row << QVariant::fromValue(w + m) << QVariant::fromValue(m) << QVariant::fromValue(w);
    }
}

} // namespace

int ReportRows::columnIndex(const QString &column) const
{
    return columns.indexOf(column);
}

QVariant ReportRows::value(int row, const QString &column) const
{
    const int i = columnIndex(column);
    // An unknown column, or a row outside 0..rows.size()-1, gives an invalid QVariant instead of
    // failing.
    return i < 0 || row < 0 || row >= rows.size() ? QVariant() : rows[row][i];
}

QVariantMap ReportRows::rowMap(int row) const
{
    // `row` must be a valid index, because there is no bounds check here. When a column name
    // repeats, the later value overwrites the earlier one in the map.
    QVariantMap map;
    for (int i = 0; i < columns.size(); ++i)
        map.insert(columns[i], rows[row][i]);
    return map;
}

namespace ReportData {

QStringList connectionNames()
{
    // In the order the catalog registered them.
    return ReportQueries::names();
}

void prepare(TFDM &dm, Dataset &query, const QString &connection, const QVariantMap &params,
             const std::optional<QSet<QString>> &names)
{
    const QString sql = statementOf(connection, params);
    // Narrowing happens only when the caller passes names. Without them the full statement runs.
    query.setSelectSql(names ? narrowed(dm, connection, sql, *names) : sql);
    // The repPZ statement filters reference entries with `between :PZID1 and :PZID2`. For example,
    // pzId1 1 and pzId2 6 keep entries 1 to 6 inclusive.
    if (connection == "repPZ"_L1) {
        query.setParam(u"PZID1"_s, wholeNumber(params, u"pzId1"_s));
        query.setParam(u"PZID2"_s, wholeNumber(params, u"pzId2"_s));
    }
}

ReportRows rows(TFDM &dm, const QString &connection, const QVariantMap &params,
                const std::optional<QSet<QString>> &names)
{
    Dataset query(dm.session(), connection);
    prepare(dm, query, connection, params, names);
    {
        ReadScope scope(dm.session());
        query.open();
    }
    ReportRows result;
    const QList<FieldInfo> fields = query.fields();
    for (const FieldInfo &f : fields)
        result.columns.append(ReportQueries::layoutColumn(connection, f.name));
    result.rows.reserve(query.recordCount());
    for (int row = 0; row < query.recordCount(); ++row) {
        QVariantList values;
        values.reserve(fields.size());
        for (int column = 0; column < fields.size(); ++column)
            values.append(query.valueAt(row, column));
        result.rows.append(std::move(values));
    }
    // Added after the copy, so the three computed columns follow the statement's own columns.
    if (connection == "repPZ"_L1)
        addEmploymentShares(result);
    return result;
}

} // namespace ReportData
