/*
 * Wraps ReportData::rows as a RowSource that turns each fetched row into a column-name map; fdm is
 * held by reference and must outlive the source.
 */
#include "reports/ReportRows.h"

#include "reports/ReportData.h"

RowSource reportRowSource(TFDM &fdm)
{
    return [&fdm](const QString &connection, const QVariantMap &parameters, const QSet<QString> &names) {
        const ReportRows rows = ReportData::rows(fdm, connection, parameters, names);
        QList<QVariantMap> maps;
        maps.reserve(rows.rows.size());
        for (int row = 0; row < rows.rows.size(); ++row)
            maps << rows.rowMap(row);
        return maps;
    };
}
