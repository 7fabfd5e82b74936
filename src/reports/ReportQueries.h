#pragma once

#include <QString>
#include <QStringList>

// The statements behind the report data connections: one select per
// connection name, read by the layouts column by column under the names given
// here. Every statement finds the okrug itself (through the settings row), so
// no value of the user enters its text; the only parameters are the named
// ":PZID1"/":PZID2" of repPZ.
namespace ReportQueries {

// Every connection name, household book first, then farm book, then the
// okrug heading, population and housing connections.
QStringList names();

bool contains(const QString &name);

// The select of a connection; empty for an unknown name. repPol's text here
// carries the reference date of January 2012: use repPolSql() for a period.
QString sql(const QString &name);

// The name under which the layouts read a column the statement of `name`
// returns as `column` (the engine limits names to 31 characters).
QString layoutColumn(const QString &name, const QString &column);

// repPol counted against 1 January (half 1) or 1 July (half 2) of `year`.
QString repPolSql(int year, int half);

} // namespace ReportQueries
