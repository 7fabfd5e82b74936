/*
 * Reads a period's active export header and takes the period's slice. take acquires an operation
 * lock that locks out edits, then opens one Operation, runs SAVE_KPU with the period bound as a
 * parameter and then each delete-and-insert pair from archiveStatements in list order, and reaches
 * commit only if none of these calls threw. activeHeader only reads and does not take the lock.
 */
#include "db/OperationLock.h"
#include "exchange/PeriodSlice.h"

using namespace Qt::StringLiterals;

std::optional<PeriodSlice::Header> PeriodSlice::activeHeader(TFDM &fdm, int periodId)
{
    // The period ID is an int rendered as digits, so it goes into the text directly; only rows
    // with isactive = 1 are considered.
    TFDM::compsql(fdm.WorkQuery,
                  u"select * from export_period where isactive = 1 and period = "_s + QString::number(periodId));
    if (fdm.WorkQuery.isEmpty())
        return std::nullopt;
    // If several active rows match, the first one the query yields is used.
    fdm.WorkQuery.first();
    return Header{fdm.WorkQuery.value(u"ACTUAL_DATE"_s).toDate(), fdm.WorkQuery.value(u"VERSION_N"_s).toInt()};
}

void PeriodSlice::take(TFDM &fdm, int periodId)
{
    // Declared before op, so by C++ destruction order the lock is released only after op has been
    // destroyed.
    const OperationLock lock(fdm.session(), QString::fromLatin1(Operations::Slice), OperationLock::LocksOutEdits);
    Operation op(fdm.session());
    fdm.execSql({u"execute procedure SAVE_KPU(?)"_s, {periodId}});
    for (const SqlStatement &statement : archiveStatements(periodId))
        fdm.execSql(statement);
    op.commit();
}

QList<SqlStatement> PeriodSlice::archiveStatements(int periodId)
{
    // Each table's delete comes before its insert, so rerunning a period replaces its rows instead
    // of doubling them; for period 7 the pair is "delete from ar_zem where export_id = 7" then
    // "insert into ar_zem select e.*, 7 from zem e", which needs the archive table to hold the
    // source columns followed by export_id.
    const QString id = QString::number(periodId);
    return {
        {u"delete from ar_kfh_catal  where export_id = "_s + id, {}},
        {u"insert into ar_kfh_catal  select e.*, "_s + id + u" from kfh_catal e"_s, {}},
        {u"delete from ar_zem  where export_id = "_s + id, {}},
        {u"insert into ar_zem  select e.*, "_s + id + u" from zem e"_s, {}},
        {u"delete from ar_teplitsy  where export_id = "_s + id, {}},
        {u"insert into ar_teplitsy  select ID, ID_CATAL, OVOSHEY, CVETOV, GRIBOV, PROCHEE, ACTUAL_DATE, "
         "OVOSHEY_V, CVETOV_V, GRIBOV_V, PROCHEE_V, "_s
             + id + u" from teplitsy "_s,
         {}},
        {u"delete from ar_zhiv  where export_id = "_s + id, {}},
        {u"insert into ar_zhiv  select e.*, "_s + id + u" from zhiv e"_s, {}},
    };
}
