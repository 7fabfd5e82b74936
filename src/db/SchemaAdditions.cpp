#include "db/SchemaAdditions.h"

#include "db/DbSession.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

enum class Kind { Table, Index, Trigger };

struct Addition
{
    Kind kind;
    QString name;
    // Run in one transaction; the first statement creates the object.
    QStringList statements;
};

// In creation order: an object may need the ones before it.
const QList<Addition> &additions()
{
    static const QList<Addition> list{
        // The distinct surnames and first names of the members. A search
        // matches a fragment anywhere in a name, which no index serves; the
        // names are a few thousand where the members are hundreds of
        // thousands, so the search matches the names and reaches the members
        // through the index on the name. The table only grows: a name no
        // member has any more matches nothing. It has no unique key, so two
        // clerks adding the same new name never block each other; a name
        // may then stand twice, which the search's "distinct" absorbs.
        {Kind::Table, u"SRN_NAMES"_s,
         {u"create table SRN_NAMES (FIELD varchar(3) not null, NAME varchar(100) not null)"_s}},
        {Kind::Index, u"IX_SRN_NAMES"_s, {u"create index IX_SRN_NAMES on SRN_NAMES (FIELD, NAME)"_s}},
        {Kind::Index, u"IX_KPU_SRN_FAM"_s, {u"create index IX_KPU_SRN_FAM on KPU_SRN (FAM)"_s}},
        {Kind::Index, u"IX_KPU_SRN_IM"_s, {u"create index IX_KPU_SRN_IM on KPU_SRN (IM)"_s}},
        {Kind::Trigger, u"KPU_SRN_NAMES_AIU"_s,
         {u"create trigger KPU_SRN_NAMES_AIU for KPU_SRN active after insert or update position 10 as\n"
          "begin\n"
          "  if (new.FAM is not null and (inserting or new.FAM is distinct from old.FAM)"
          " and not exists (select 1 from SRN_NAMES where FIELD = 'FAM' and NAME = new.FAM"
          " and char_length(NAME) = char_length(new.FAM))) then\n"
          "    insert into SRN_NAMES (FIELD, NAME) values ('FAM', new.FAM);\n"
          "  if (new.IM is not null and (inserting or new.IM is distinct from old.IM)"
          " and not exists (select 1 from SRN_NAMES where FIELD = 'IM' and NAME = new.IM"
          " and char_length(NAME) = char_length(new.IM))) then\n"
          "    insert into SRN_NAMES (FIELD, NAME) values ('IM', new.IM);\n"
          "end"_s,
          // The names of the members already there, in the same transaction
          // as the trigger, so none is missed however the opening ends.
          // Grouping by the length too keeps "X" and "X " apart, which
          // "=" takes for one name and "like" does not.
          u"insert into SRN_NAMES (FIELD, NAME)"
          " select 'FAM', FAM from KPU_SRN where FAM is not null group by FAM, char_length(FAM)"_s,
          u"insert into SRN_NAMES (FIELD, NAME)"
          " select 'IM', IM from KPU_SRN where IM is not null group by IM, char_length(IM)"_s}},
        // The office's register of household extracts: numbers run on per
        // year, and the key refuses a number given twice.
        {Kind::Table, u"EXTRACT_REGISTER"_s,
         {u"create table EXTRACT_REGISTER (YEAR_NO smallint not null, NUM integer not null,"
          " CARD_ID integer not null, LS varchar(25), MADE_AT timestamp not null, USER_LOGIN varchar(100),"
          " constraint PK_EXTRACT_REGISTER primary key (YEAR_NO, NUM))"_s}},
        // One row per operation that one clerk at a time may run; a clerk
        // running it holds the row (OperationLock).
        {Kind::Table, u"RUVO_LOCKS"_s, {u"create table RUVO_LOCKS (NAME varchar(31) not null primary key)"_s}},
    };
    return list;
}

QString existsSql(Kind kind)
{
    switch (kind) {
    case Kind::Table:
        return u"select 1 from RDB$RELATIONS where RDB$RELATION_NAME = ?"_s;
    case Kind::Index:
        return u"select 1 from RDB$INDICES where RDB$INDEX_NAME = ?"_s;
    case Kind::Trigger:
        return u"select 1 from RDB$TRIGGERS where RDB$TRIGGER_NAME = ?"_s;
    }
    return {};
}

bool exists(const QSqlDatabase &db, const Addition &addition)
{
    QSqlQuery query(db);
    query.prepare(existsSql(addition.kind));
    query.addBindValue(addition.name);
    if (!query.exec())
        throw DatabaseError(query.lastError());
    return query.next();
}

void create(QSqlDatabase db, const Addition &addition)
{
    if (!db.transaction())
        throw DatabaseError(db.lastError());
    for (const QString &statement : addition.statements) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            const QSqlError error = query.lastError();
            query.finish();
            db.rollback();
            // Another program on the same database may have just made it.
            if (exists(db, addition))
                return;
            throw DatabaseError(error);
        }
    }
    if (!db.commit())
        throw DatabaseError(db.lastError());
}

} // namespace

namespace SchemaAdditions {

void ensure(const QSqlDatabase &db)
{
    // Nothing is written into a file that is not a database of the books:
    // the reading that follows says what is wrong with it.
    if (!exists(db, {Kind::Table, u"KPU_SRN"_s, {}}))
        return;
    for (const Addition &addition : additions()) {
        if (!exists(db, addition))
            create(db, addition);
    }
}

} // namespace SchemaAdditions
