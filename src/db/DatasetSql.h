#pragma once

#include "db/Dataset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

// How a dataset talks to the driver: its named parameters, the columns of a
// statement and values in both directions.
namespace DatasetSql {

// The driver's own named-placeholder emulation does not know Firebird's
// comments and quoted names, so ":NAME" is turned into "?" here, with the
// names in order of appearance (a name may appear several times).
struct PositionalSql
{
    QString sql;
    QStringList names;        // upper case
    QList<qsizetype> marks;   // where each "?" stands in sql
};
PositionalSql toPositional(const QString &sql);

// The driver binds NUMERIC parameters through a double, which alters values
// of more than 15 digits: the statement text for these values, in which every
// Decimal goes as its exact text cast back to a number, the text otherwise
// as it was.
QString withExactDecimals(const PositionalSql &positional, const QVariantList &values);

// Names and types of the columns of a prepared or executed statement.
QList<FieldInfo> describeColumns(const QSqlQuery &query, bool firebird);

// A value read from the driver, in the field's type. NUMERIC comes as a
// double; one too large to tell its exact value stays a double, to be read
// again with exactDecimalsSql (isInexact tells such a value).
QVariant fromDriver(const QVariant &value, const FieldInfo &field);
bool isInexact(const QVariant &value, const FieldInfo &field);
// A select of the columns listed as exact text, over the rows of `sql` in
// their order.
QString exactDecimalsSql(const QString &sql, const QList<FieldInfo> &columns, const QList<int> &inexact);
// A value ready to bind (Decimal goes as its text, see withExactDecimals).
QVariant toDriver(const QVariant &value);

// The row a modify ("update T set ... where COND") or a delete ("delete from
// T where COND") addresses, as stored now: "select * from T where COND";
// empty for any other statement.
QString currentRowSql(const QString &statement);

// The fields a modify writes: its ":NAME" values, without the ":OLD_" ones.
QStringList writtenFields(const QString &modifySql);

} // namespace DatasetSql
