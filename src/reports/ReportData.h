#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class Dataset;
class TFDM;

// The rows of one report data connection, columns in the statement's order
// under the names the layouts read.
//
// Values are typed: whole numbers int or qlonglong, NUMERIC columns Decimal
// with the column's places, dates QDate, texts QString; NULL is an invalid
// QVariant.
struct ReportRows
{
    QStringList columns;
    QList<QVariantList> rows;

    int columnIndex(const QString &column) const; // -1 when there is no such column
    QVariant value(int row, const QString &column) const;
    QVariantMap rowMap(int row) const; // column name -> value
};

// How the report engine reads a data connection by name:
//
//     ReportRows r = ReportData::rows(dm, "repPZ", {{"pzId1", 1}, {"pzId2", 6}});
//
// Parameters (names compared without regard to case):
// - repPZ: pzId1, pzId2 (the employment statuses from..to, inclusive);
// - repPol: vyear (the period's year) and polug ("1" January, "2" July), the
//   report parameters of the same names; the ages count against 1 January or
//   1 July of that year;
// - every other connection needs none and ignores what it is given.
//
// repPZ carries three more columns after its own: CalcWomen and CalcMen
// (PROC_ZH and PROC_M to two places, ties to the even digit) and
// CalcTotalProc (their sum), all Decimal with two places.
//
// With `names`, only the connection's columns among them are read (in the
// statement's order; the farm rows have hundreds of columns and a layout
// prints a few dozen); repPZ always reads PROC_ZH and PROC_M for its three.
//
// The statement reads through the data module's session, so it sees every
// posted edit. DatabaseError on a server error; std::invalid_argument for an
// unknown connection or a missing parameter.
namespace ReportData {

QStringList connectionNames();

ReportRows rows(TFDM &dm, const QString &connection, const QVariantMap &params = {},
                const std::optional<QSet<QString>> &names = std::nullopt);

// The select and bound parameters rows() gives `query` for the connection,
// without opening it (the benchmark runs the same statement elsewhere).
void prepare(TFDM &dm, Dataset &query, const QString &connection, const QVariantMap &params,
             const std::optional<QSet<QString>> &names = std::nullopt);

} // namespace ReportData
