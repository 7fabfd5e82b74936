#include "exchange/BookExport.h"

#include "db/ClientCursor.h"
#include "db/DbSession.h"
#include "exchange/ZipAesWriter.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace BookExport {

std::optional<Slice> activeSlice(QSqlDatabase db, int periodId)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(u"select p.id, p.date_period, e.version_n from export_period e, periods p"
                   " where isactive = 1 and p.id = e.period and e.period = ?"_s))
        throw DatabaseError(q.lastError());
    q.addBindValue(periodId);
    if (!q.exec())
        throw DatabaseError(q.lastError());
    if (!q.next())
        return std::nullopt;
    return Slice{q.value(0).toInt(), q.value(2).toInt(), q.value(1).toDate()};
}

void writeArchive(QSqlDatabase db, const ExportHeader &header, const std::function<void(int)> &beforeSection)
{
    const QString entry = ExportDocument::proposedFileName(header.periodDate, header.version);
    ZipAesWriter archive(header.archivePath, entry.toLatin1(), QByteArray(Password));
    ClientSnapshot snapshot(db);
    ExportDocument::write(
        snapshot, header, [&archive](const char *data, qsizetype size) { archive.write(data, size); },
        beforeSection);
    archive.finish();
}

} // namespace BookExport
