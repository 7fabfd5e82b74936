/*
 * Finds and reassigns household or farm cards whose kato_id has no row in kniga_kato. missing
 * counts the distinct orphaned ids, missingCardsSql gives a query for the cards of one of them,
 * and moveCards and moveFarm rewrite kato_id under the KatoUpdate operation lock, inside an
 * Operation that commits only after the update succeeds.
 */
#include "views/KatoRepair.h"

#include "db/DbSession.h"
#include "db/OperationLock.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

QString table(Book book)
{
    return book == Book::Household ? u"kpu_catal"_s : u"kfh_catal"_s;
}

QSqlQuery run(DbSession &session, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(session.database());
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw DatabaseError(query.lastError());
    return query;
}

} // namespace

KatoRepair::Missing KatoRepair::missing(DbSession &session, Book book)
{
    ReadScope reads(session);
    // Grouping by kato_id yields one row per distinct orphaned id; with no order by, which one
    // becomes firstId is up to the database.
    QSqlQuery query = run(session,
                          u"select kato_id from "_s + table(book)
                              + u" where kato_id not in (select id from kniga_kato) group by kato_id"_s,
                          {});
    Missing result;
    while (query.next()) {
        if (result.count == 0)
            result.firstId = query.value(0).toString();
        ++result.count;
    }
    return result;
}

QString KatoRepair::missingCardsSql(Book book)
{
    // The :kato placeholder is left for the caller to bind.
    return u"select * from "_s + table(book)
           + u"\nwhere kato_id not in (select id from kniga_kato) and kato_id =:kato"_s;
}

int KatoRepair::moveCards(DbSession &session, Book book, const QString &missingId, const QVariant &settlementId)
{
    bool numeric = false;
    const qlonglong from = missingId.toLongLong(&numeric);
    // A non-numeric id or an empty settlement moves nothing and returns 0 before any lock is
    // taken.
    if (!numeric || !settlementId.isValid() || settlementId.isNull())
        return 0;
    const OperationLock lock(session, QString::fromLatin1(Operations::KatoUpdate));
    // The lock is taken first, then edits are checked; if run throws, commit is never reached.
    OperationLock::checkEditsAllowed(session);
    Operation operation(session);
    QSqlQuery query = run(session, u"update "_s + table(book) + u" set kato_id = ? where kato_id = ?"_s,
                          {settlementId, from});
    const int moved = query.numRowsAffected();
    operation.commit();
    return moved;
}

void KatoRepair::moveFarm(DbSession &session, qint64 farmId, qint64 settlementId)
{
    const OperationLock lock(session, QString::fromLatin1(Operations::KatoUpdate));
    OperationLock::checkEditsAllowed(session);
    Operation operation(session);
    run(session, u"update kfh_catal set kato_id = ? where id = ?"_s, {settlementId, farmId});
    operation.commit();
}
