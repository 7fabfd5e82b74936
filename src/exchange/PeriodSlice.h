#pragma once

#include "db/TFDM.h"

#include <QDate>
#include <QList>

#include <optional>

// The slice of one period: SAVE_KPU copies the books into the archive tables
// under the period's ID and gives the period a new active header; four archive
// tables it leaves alone are then replaced by statements of their own. All of
// it is one operation: a failure anywhere rolls everything back, so the
// period's previous slice stays as it was.
class PeriodSlice
{
public:
    struct Header
    {
        QDate actualDate;
        int version = 0;
    };

    // The period's active header, if it has one.
    static std::optional<Header> activeHeader(TFDM &fdm, int periodId);

    // Takes the slice and commits it; DatabaseError when anything fails.
    static void take(TFDM &fdm, int periodId);

    // The replacement of ar_kfh_catal, ar_zem, ar_teplitsy and ar_zhiv, each a
    // delete and an insert, with the period ID written into the text.
    static QList<SqlStatement> archiveStatements(int periodId);
};
