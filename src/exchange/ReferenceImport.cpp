/*
 * Carries out the reference-book import as one Operation under a lock that locks out edits. run
 * records the IDs in KNIGA_KATO, empties it, then stores each file line through store, which
 * counts the rows with the line's ID and updates or inserts using the columns columnsOf picks for
 * the table's layout. A LineProblem or DatabaseError thrown for one line is caught inside the loop
 * and becomes an entry in Outcome::errors, while per-table counts are gathered for the lines that
 * were stored. After all lines, the household and farm cards are re-keyed through SPR_ITEM_KEYS,
 * and op.commit is called only in Commit mode. summary renders an Outcome as text for the user.
 */
#include "exchange/ReferenceImport.h"

#include "db/DbSession.h"
#include "db/OperationLock.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

using Layout = ReferenceTable::Layout;

// Values are bound positionally in list order; a failed prepare or exec throws DatabaseError with
// the query's last error, and the query is returned so callers can read rows or numRowsAffected.
QSqlQuery exec(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant &v : values)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok)
        throw DatabaseError(q.lastError());
    return q;
}

// A line the import leaves out, with the reason shown to the user.
struct LineProblem
{
    QString reason;
};

// column appears only in the message; the LineProblem is caught per line in run, so only that line
// is skipped.
int wholeNumber(const QString &field, const char *column)
{
    if (const auto value = ReferenceFile::integer(field))
        return *value;
    throw LineProblem{ReferenceImport::tr("%1 «%2» не является целым числом").arg(QLatin1StringView(column), field)};
}

// Never a null string: an empty field is stored as empty text, not NULL.
QVariant text(const QString &field)
{
    // fields() pads missing fields with null QStrings, which would bind as NULL; this turns them
    // into empty text.
    return field.isNull() ? u""_s : field;
}

struct Column
{
    const char *name;
    QVariant value;
    // False keeps the column out of the insert, so it is written only when the row already exists.
    bool onInsert = true;
    // The server converts the text as it would a literal ("01.01.2012").
    const char *placeholder = "?";
};

// ID is not among these columns; store reads it from field 1, or field 3 for KATO, and binds it
// separately.
QList<Column> columnsOf(const ReferenceTable &table, const QStringList &f)
{
    switch (table.layout) {
    case Layout::Kato:
        return {{"KATO", text(f[0])}, {"NAME", text(f[1])}};
    case Layout::ItemKeys:
        return {{"OLD_ITEM_ID", wholeNumber(f[1], "OLD_ITEM_ID")},
                {"NEW_ITEM_ID", wholeNumber(f[2], "NEW_ITEM_ID")},
                {"KEY_ID", wholeNumber(f[3], "KEY_ID")}};
    case Layout::Nationality:
        return {{"CODE", text(f[3])}, {"NAME_RUS", text(f[1])}, {"NAME_KAZ", text(f[2])},
                {"ORDERBY", wholeNumber(f[4], "ORDERBY")}};
    case Layout::Dated:
        // Dates are set by an update only; an empty field clears them.
        return {{"CODE", text(f[3])}, {"NAME_RUS", text(f[1])}, {"NAME_KAZ", text(f[2])},
                {"DATE_BEGIN", f[4].isEmpty() ? QVariant() : QVariant(f[4]), false, "cast(? as varchar(40))"},
                {"DATE_END", f[5].isEmpty() ? QVariant() : QVariant(f[5]), false, "cast(? as varchar(40))"}};
    case Layout::Plain:
        break;
    }
    // Plain breaks out of the switch and uses the three name columns shared with the other
    // layouts.
    return {{"CODE", text(f[3])}, {"NAME_RUS", text(f[1])}, {"NAME_KAZ", text(f[2])}};
}

// Stores one data line by its ID; true when the ID was there already.
bool store(const QSqlDatabase &db, const ReferenceFile::Line &line)
{
    // line.table must not be null; run throws a LineProblem before calling store for lines without
    // a section.
    const ReferenceTable &table = *line.table;
    const QString name = QLatin1StringView(table.name);
    // ID and column values are both converted before any statement runs, so a bad number skips the
    // line without writing anything.
    const int id = wholeNumber(line.fields[table.layout == Layout::Kato ? 2 : 0], "ID");
    const QList<Column> columns = columnsOf(table, line.fields);

    // The table name comes from the fixed ReferenceTable list, never from the file; only the ID is
    // bound.
    QSqlQuery count = exec(db, u"select count(id) from "_s + name + u" where id = ?"_s, {id});
    count.next();
    const int rows = count.value(0).toInt();
    QStringList names;
    QStringList placeholders;
    QVariantList values;
    // Any count other than 0 or 1 runs neither statement.
    if (rows == 1) {
        for (const Column &c : columns) {
            names << QLatin1StringView(c.name) + u" = "_s + QLatin1StringView(c.placeholder);
            values << c.value;
        }
        // The ID is bound last to match the trailing "where id = ?", as in "update KPU_SPR_PZ set
        // CODE = ?, NAME_RUS = ?, NAME_KAZ = ? where id = ?".
        values << id;
        exec(db, u"update "_s + name + u" set "_s + names.join(u", "_s) + u" where id = ?"_s, values);
    } else if (rows == 0) {
        names << u"ID"_s;
        placeholders << u"?"_s;
        values << id;
        for (const Column &c : columns) {
            if (!c.onInsert)
                continue;
            names << QLatin1StringView(c.name);
            placeholders << QLatin1StringView(c.placeholder);
            values << c.value;
        }
        // For a Dated table this gives "insert into SPR_OBOR (ID, CODE, NAME_RUS, NAME_KAZ) values
        // (?, ?, ?, ?)".
        exec(db, u"insert into "_s + name + u" ("_s + names.join(u", "_s) + u") values ("_s
                     + placeholders.join(u", "_s) + u')',
             values);
    }
    return rows == 1;
}

QSet<int> katoIds(const QSqlDatabase &db)
{
    QSet<int> ids;
    QSqlQuery q = exec(db, u"select id from KNIGA_KATO"_s);
    while (q.next())
        ids.insert(q.value(0).toInt());
    return ids;
}

// Every card whose KATO_ID is an OLD_ITEM_ID goes to its NEW_ITEM_ID; where
// several rows name the same old ID, the one with the highest row ID stands.
// The cards' IDs are looked up before any is moved, so a chain of rows moves
// a card by one step only.
int rekey(const QSqlDatabase &db, const QString &cards)
{
    // The same condition is used in the subquery and in the exists test, so only cards with a
    // matching non-null NEW_ITEM_ID are updated and all others keep their KATO_ID; rows 1 (5→7)
    // and 2 (5→9) move a card with KATO_ID 5 to 9.
    const QString keys = u"from SPR_ITEM_KEYS s where s.OLD_ITEM_ID = c.KATO_ID and s.NEW_ITEM_ID is not null"_s;
    QSqlQuery q = exec(db, u"update "_s + cards + u" c set c.KATO_ID = (select first 1 s.NEW_ITEM_ID "_s + keys
                               + u" order by s.ID desc) where exists (select 1 "_s + keys + u')');
    // The number of cards changed, reported as households or farms.
    return q.numRowsAffected();
}

} // namespace

ReferenceImport::Outcome ReferenceImport::run(DbSession &session, const ReferenceFile &file, Mode mode)
{
    Outcome outcome;
    const QSqlDatabase db = session.database();
    QHash<const ReferenceTable *, TableCount> counts;
    // The lock is taken before op is opened, so by C++ destruction order op is destroyed while the
    // lock is still held.
    const OperationLock lock(session, QString::fromLatin1(Operations::ReferenceImport), OperationLock::LocksOutEdits);
    Operation op(session);

    // Read before the delete, so KATO lines can be counted as re-used or new IDs even though each
    // one is inserted afresh.
    const QSet<int> katoBefore = katoIds(db);
    QSet<int> katoInFile;
    // With the classifier emptied, store returns false for the first line with each KATO ID, so
    // its count comes from katoBefore instead.
    exec(db, u"delete from KNIGA_KATO"_s);
    for (const ReferenceFile::Line &line : file.lines()) {
        try {
            if (!line.table)
                throw LineProblem{tr("строка стоит до первого заголовка раздела")};
            const bool existed = store(db, line);
            // The entry is created only after store succeeded, so a table appears in the outcome
            // only if at least one of its lines was stored.
            TableCount &count = counts[line.table];
            count.table = line.table;
            if (line.table->layout == Layout::Kato) {
                const int id = *ReferenceFile::integer(line.fields[2]);
                // A second line with the same KATO ID finds the row just inserted and updates it,
                // so the later line's values stand while the ID is counted once.
                if (!katoInFile.contains(id))
                    ++(katoBefore.contains(id) ? count.updated : count.added);
                katoInFile.insert(id);
            } else {
                ++(existed ? count.updated : count.added);
            }
        } catch (const LineProblem &problem) {
            outcome.errors << tr("строка %1: %2").arg(line.number).arg(problem.reason);
        } catch (const DatabaseError &error) {
            outcome.errors << tr("строка %1: %2").arg(line.number).arg(error.text());
        }
    }
    for (const ReferenceTable &table : ReferenceTable::all()) {
        if (table.layout == Layout::Kato) {
            // The classifier always gets an entry here, even if none of its lines was stored, so
            // its removed count is always reported; before {1,2,3} and a file with {2,3,4} give
            // updated 2, added 1, removed 1.
            TableCount &kato = counts[&table];
            kato.table = &table;
            kato.removed = int((katoBefore - katoInFile).size());
        }
        if (counts.contains(&table))
            outcome.tables << counts.value(&table);
    }
    // Re-keying runs after every line is stored, so it uses the SPR_ITEM_KEYS rows this file has
    // just written.
    outcome.households = rekey(db, u"KPU_CATAL"_s);
    outcome.farms = rekey(db, u"KFH_CATAL"_s);
    if (mode == Mode::Commit)
        op.commit();
    return outcome;
}

// The KATO line also shows the removed count; the error total is added only when some line was
// left out.
QStringList ReferenceImport::summary(const Outcome &outcome)
{
    QStringList lines;
    for (const TableCount &count : outcome.tables) {
        const QString tag = QLatin1StringView(count.table->tag);
        const QString name = QLatin1StringView(count.table->name);
        if (count.table->layout == Layout::Kato) {
            lines << tr("%1 %2, заменяется целиком: населенных пунктов %3, из них с прежним ID %4, новых %5; "
                        "удаляемых %6")
                         .arg(tag, name)
                         .arg(count.entries())
                         .arg(count.updated)
                         .arg(count.added)
                         .arg(count.removed);
        } else {
            lines << tr("%1 %2: записей %3, из них обновляемых %4, новых %5")
                         .arg(tag, name)
                         .arg(count.entries())
                         .arg(count.updated)
                         .arg(count.added);
        }
    }
    lines << tr("Карточек, переносимых на новые ID населенных пунктов: хозяйств %1, КФХ %2")
                 .arg(outcome.households)
                 .arg(outcome.farms);
    if (!outcome.errors.isEmpty())
        lines << tr("Строк с ошибками (не загружаются): %1").arg(outcome.errors.size());
    return lines;
}
