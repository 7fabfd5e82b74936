/*
 * Keeps one fixed table of the reference books and builds each book's select statement from its
 * entry, while byTable finds an entry in that same table by its name. The interface language lives
 * in a single process-wide flag: setKazakhNames changes it, and displayColumn reads it afresh at
 * every call.
 */
#include "db/ReferenceLists.h"

using namespace Qt::StringLiterals;

namespace ReferenceLists {

const QList<ReferenceListInfo> &all()
{
    using R = ReferenceListInfo;
    // A function-local static, built at the first call and kept until the program ends, so the
    // pointers byTable hands out stay valid for as long as the program runs.
    static const QList<ReferenceListInfo> lists = {
        {u"KPU_SPR_SROGD"_s, R::CodeAndName, false, false, u"e.ID"_s},
        {u"KPU_SPR_SPP"_s, R::CodeAndName, false, false, u"e.ID"_s},
        {u"KPU_SPR_KN"_s, R::CodeAndName, false, true, u"e.ORDERBY"_s},
        {u"KPU_SPR_SUODH"_s, R::CodeAndName, false, false, u"e.ID"_s},
        {u"KPU_SPR_SOOO"_s, R::CodeAndName, false, false, u"e.ID"_s},
        {u"KPU_SPR_PZ"_s, R::CodeAndName, false, false, u"e.ID"_s},
        {u"KPU_SPR_SID"_s, R::CodeAndName, false, false, u"e.ID"_s},
        {u"KPU_SPR_SOSTBR"_s, R::WholeTable, false, false, u"e.ID"_s},
        {u"KPU_SPR_SPVOB"_s, R::NamesOnly, true, false, u"e.CODE"_s},
        {u"KPU_SPR_VSZHP"_s, R::NamesOnly, false, false, u"e.ID desc"_s},
        {u"KPU_SPR_HW"_s, R::WholeTable, false, false, u"e.ID"_s},
        {u"KPU_SPR_HS"_s, R::NamesOnly, true, false, u"e.ID"_s},
        {u"KPU_SPR_HR"_s, R::NamesOnly, true, false, u"e.ID"_s},
        {u"KPU_SPR_SVTT"_s, R::CodeAndName, false, false, u"e.ID"_s},
        {u"SPR_TEHNIKA"_s, R::NamesOnly, true, false, u"e.ID"_s},
        {u"SPR_OBOR"_s, R::WholeTable, true, false, u"e.ID"_s},
        {u"SPR_POSTR_RAST"_s, R::NamesOnly, true, false, u"e.ID"_s},
        {u"SPR_POSTR_ZHIV"_s, R::NamesOnly, true, false, u"e.ID"_s},
        {u"KFH_SPR_POSTR_TEH"_s, R::NamesOnly, true, false, u"e.ID"_s},
        {u"KFH_SPR_POSTR_OIL"_s, R::NamesOnly, true, false, u"e.ID"_s},
        {u"KFH_SPR_OKED"_s, R::CodeAndName, false, false, u"e.ID"_s},
    };
    return lists;
}

const ReferenceListInfo *byTable(const QString &table)
{
    // A linear search with an exact, case-sensitive comparison; the first matching entry wins, and
    // nullptr comes back when no entry carries that table name.
    for (const ReferenceListInfo &l : all()) {
        if (l.table == table)
            return &l;
    }
    return nullptr;
}

QString selectSql(const ReferenceListInfo &list)
{
    QString sql;
    switch (list.columns) {
    case ReferenceListInfo::CodeAndName:
        // The name columns keep their usual aliases but carry the code and the name joined by a
        // space, so code "01" with name "Wheat" reads "01 Wheat"; in SQL, a NULL code or name
        // makes the joined value NULL.
        sql = u"select e.ID, e.CODE, e.code||' '||e.name_rus as NAME_RUS, e.code||' '||e.name_kaz as NAME_KAZ"_s;
        break;
    case ReferenceListInfo::NamesOnly:
        sql = u"select e.ID, e.NAME_RUS, e.NAME_KAZ"_s;
        break;
    case ReferenceListInfo::WholeTable:
        sql = u"select e.*"_s;
        break;
    }
    sql += u"\n  from "_s + list.table + u" e"_s;
    // Because of the else, a list marked both validOnly and hideCode000 would get only the
    // validity filter.
    if (list.validOnly) {
        // One moment for the whole statement: each 'now' would read the clock
        // on its own, and bounds read a tick apart drop every open-ended row.
        sql += u"\n where (coalesce(e.date_end, current_timestamp) >= current_timestamp"_s
               u"\n        and coalesce(e.date_begin, current_timestamp) <= current_timestamp)"_s;
    } else if (list.hideCode000) {
        // A NULL code is no "000": such rows stay in the list.
        sql += u"\n where coalesce(e.code, '') <> '000'"_s;
    }
    // The order is appended exactly as given, so it may also carry a direction, such as "e.ID
    // desc".
    sql += u"\n order by "_s + list.orderBy;
    return sql;
}

namespace {
// Starts out false, so the Russian names are shown until setKazakhNames is called.
bool kazakhNames = false;
}

QString displayColumn()
{
    return kazakhNames ? u"NAME_KAZ"_s : u"NAME_RUS"_s;
}

void setKazakhNames(bool kazakh)
{
    kazakhNames = kazakh;
}

} // namespace ReferenceLists
