#include "db/IndexStatistics.h"

#include "db/DbSession.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace IndexStatistics {

void recompute(const QSqlDatabase &db)
{
    QStringList names;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(u"select trim(i.RDB$INDEX_NAME) from RDB$INDICES i"
                    " join RDB$RELATIONS r on r.RDB$RELATION_NAME = i.RDB$RELATION_NAME"
                    " where coalesce(i.RDB$SYSTEM_FLAG, 0) = 0 and coalesce(r.RDB$SYSTEM_FLAG, 0) = 0"
                    " order by 1"_s))
            throw DatabaseError(q.lastError());
        while (q.next())
            names << q.value(0).toString();
    }
    // A statement names its index as an identifier, which no parameter can
    // stand for: the catalogue's name goes quoted, its quotes doubled.
    for (const QString &name : names) {
        QSqlQuery q(db);
        if (!q.exec(u"SET STATISTICS INDEX \""_s + QString(name).replace(u'"', u"\"\""_s) + u'"'))
            throw DatabaseError(q.lastError());
    }
}

} // namespace IndexStatistics
