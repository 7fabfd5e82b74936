/*
 * Times the program's database import against the same rows inserted by isql-fb. First a copy of
 * the source okrug is emptied of the cards of both books. For each run, a fresh copy of that empty
 * file receives our import, timed. The first imported target is then read back, card by card, into
 * literal insert statements. A second fresh copy, with its card ID triggers made inactive, runs
 * that script through isql-fb. The report gets both series, their median ratio and a note. The
 * shared `books` list fixes which tables take part.
 */
#include "ImportBench.h"

#include "Figures.h"
#include "RawSql.h"

#include "db/Connection.h"
#include "db/DbSession.h"
#include "db/SchemaAdditions.h"
#include "exchange/DatabaseImport.h"
#include "exchange/SourceDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The two books whose cards are removed, imported and read back; the card table is the first table
// of each.
const QList<ImportBook> books{ImportBook::Households, ImportBook::Farms};

// Turns a failed statement into a DatabaseError exception carrying the query's last error.
void check(bool ok, const QSqlQuery &q)
{
    if (!ok)
        throw DatabaseError(q.lastError());
}

// The tables of both books, sections before their cards.
QStringList bookTables()
{
    QStringList tables;
    for (const ImportBook book : books) {
        // mid(1) skips the card table. A section table shared by both books is listed once.
        for (const ImportTable &t : ImportBooks::tables(book).mid(1))
            if (!tables.contains(t.name))
                tables.append(t.name);
    }
    // Card tables come last, so every section row is deleted before the card it links to.
    for (const ImportBook book : books)
        tables.append(ImportBooks::tables(book).first().name);
    return tables;
}

// Opens `path` under the connection name `name`, or throws with the error text. The caller closes
// that name once its handles are gone.
QSqlDatabase openFile(const QString &name, const QString &path)
{
    QString error;
    QSqlDatabase db = Connection::open(name, path, &error);
    if (!db.isOpen())
        throw DatabaseError(error);
    return db;
}

// A database of another okrug: the source with no card in either book, with
// the objects the program adds when it opens a database (the import runs in
// the program, so its target always has them).
void emptyBooks(const QString &path)
{
    {
        QSqlDatabase db = openFile(u"bench-empty"_s, path);
        // The empty copy gets the same objects the program adds on open, so the target of every
        // run matches what the import sees in the program.
        SchemaAdditions::ensure(db);
        // All the deletes are committed together.
        db.transaction();
        for (const QString &table : bookTables()) {
            QSqlQuery q(db);
            check(q.exec(u"delete from "_s + table), q);
        }
        db.commit();
        for (const QString &table : bookTables()) { // the garbage goes now, not in the measured runs
            QSqlQuery q(db);
            // A full count reads every row of each table once after the commit.
            check(q.exec(u"select count(*) from "_s + table), q);
            q.next();
        }
    }
    Connection::close(u"bench-empty"_s);
}

double ourImport(const QString &source, const QString &target, int *cards)
{
    double ms = 0;
    {
        // The returned handle is dropped; the connection stays registered under the name, and
        // DbSession takes it up by that name.
        openFile(u"bench-target"_s, target);
        DbSession session(u"bench-target"_s);
        // Timing starts after the target is open: it covers opening the source, the version check
        // and the whole import run.
        QElapsedTimer timer;
        timer.start();
        SourceDatabase from;
        from.open(source);
        DatabaseImport::checkVersions(session.database(), from.database());
        *cards = DatabaseImport::run(session, from.database(), {}).cards;
        ms = double(timer.nsecsElapsed()) / 1e6;
    }
    Connection::close(u"bench-target"_s);
    return ms;
}

// One table of the script: its rows and, read once (the driver's record()
// asks the system tables), the names of their columns.
struct ScriptTable
{
    ImportTable table;
    // Shared so that every copy of this struct, including the one inside `parts`, advances the
    // same forward-only query.
    std::shared_ptr<QSqlQuery> rows;
    QStringList names;
    // Column indexes of the link to the card and of ID, -1 when the table has no such column.
    int link = -1;
    int id = -1;
    // True while the query stands on a valid row not yet written.
    bool more = false;

    // One insert of the current row. With `withId` false the ID column is left out, so the target
    // supplies section IDs. Cards keep theirs.
    QString insert(bool withId) const
    {
        QStringList columns;
        QStringList values;
        for (int i = 0; i < names.size(); ++i) {
            if (i == id && !withId)
                continue;
            columns << names[i];
            values << sqlLiteral(rows->value(i));
        }
        return u"insert into %1 (%2) values (%3)"_s.arg(table.name, columns.join(u','), values.join(u','));
    }
};

// The inserts the import made in `target`, card by card: each card with the
// ID it got, then its sections with their link to it.
QStringList insertScript(const QString &target)
{
    QStringList script;
    {
        const QSqlDatabase db = openFile(u"bench-script"_s, target);
        for (const ImportBook book : books) {
            const QList<ImportTable> tables = ImportBooks::tables(book);
            const QString cardTable = tables.first().name;
            QList<ScriptTable> parts;
            for (const ImportTable &t : tables) {
                ScriptTable part{t, std::make_shared<QSqlQuery>(db)};
                part.rows->setForwardOnly(true);
                // Cards are read by ID. Sections are joined to their cards and ordered by card
                // link and then by ID, so both cursors run in the same card order.
                check(part.rows->exec(t.name == cardTable
                                          ? u"select * from %1 order by ID"_s.arg(t.name)
                                          : u"select t.* from %1 t join %2 c on c.ID = t.%3 order by t.%3, t.ID"_s
                                                .arg(t.name, cardTable, t.link)),
                      *part.rows);
                const QSqlRecord record = part.rows->record();
                for (int i = 0; i < record.count(); ++i)
                    part.names << record.fieldName(i);
                // indexOf gives -1 when the column is missing, which is the default value these
                // fields hold.
                part.link = int(part.names.indexOf(t.link));
                part.id = int(part.names.indexOf(u"ID"_s));
                part.more = part.rows->next();
                parts << part;
            }
            // A merge of sorted streams: after each card, every section gives the rows whose link
            // equals that card's ID. For cards 5 and 7 and section links 5, 5, 7, this yields card
            // 5, two rows, card 7, one row.
            while (parts[0].more) {
                const qint64 card = parts[0].rows->value(parts[0].id).toLongLong();
                script << parts[0].insert(true);
                for (int i = 1; i < parts.size(); ++i) {
                    ScriptTable &p = parts[i];
                    // Because of the inner join, every section row links to a listed card, so this
                    // loop never stalls behind a card that was skipped.
                    while (p.more && p.rows->value(p.link).toLongLong() == card) {
                        script << p.insert(false);
                        p.more = p.rows->next();
                    }
                }
                parts[0].more = parts[0].rows->next();
            }
        }
    }
    Connection::close(u"bench-script"_s);
    return script;
}

// isql-fb's copy gives each card the ID written in the script, as the
// import's own card got it.
void keepGivenCardIds(const QString &path)
{
    {
        const QSqlDatabase db = openFile(u"bench-isql"_s, path);
        // The before-insert triggers of both card tables are switched off in the copy that isql-fb
        // fills.
        for (const QString &trigger : {u"KPU_CATAL_BI"_s, u"KFH_CATAL_BI"_s}) {
            QSqlQuery q(db);
            check(q.exec(u"alter trigger %1 inactive"_s.arg(trigger)), q);
        }
    }
    Connection::close(u"bench-isql"_s);
}

} // namespace

void measureDatabaseImport(const QString &sourceDb, const QString &work, int runs, Report &report)
{
    // The work folder is rebuilt from nothing on every call.
    QDir(work).removeRecursively();
    const QString empty = work + u"/other-okrug.fdb"_s;
    const QString target = work + u"/target.fdb"_s;
    // The isql subfolder holds the scripts that runWithIsql writes.
    if (!QDir().mkpath(work + u"/isql"_s) || !QFile::copy(sourceDb, empty)) {
        report.addFailure(u"database import"_s, u"cannot copy the okrug into "_s + work);
        return;
    }
    try {
        emptyBooks(empty);
        QList<double> ours;
        QList<double> theirs;
        int cards = 0;
        QStringList script;
        for (int i = 0; i < runs; ++i) {
            // Every run starts from the same empty file, so no run sees the cards of the one
            // before.
            QFile::remove(target);
            QFile::copy(empty, target);
            ours << ourImport(sourceDb, target, &cards);
            // Only the first run's target is read back: the script carries the card IDs that run
            // gave.
            if (script.isEmpty())
                script = insertScript(target);
            // The isql-fb side gets its own fresh empty copy, not the imported one.
            QFile::remove(target);
            QFile::copy(empty, target);
            keepGivenCardIds(target);
            // One group and one repeat, so perUnitMs holds one value: the script's time less a
            // connect-only run.
            const IsqlResult r = runWithIsql(target, {script}, 1, work + u"/isql"_s);
            if (!r.error.isEmpty()) {
                report.addFailure(u"database import inserts, isql-fb"_s, r.error);
                return;
            }
            theirs << r.perUnitMs;
        }
        report.add(u"database import, %1 cards"_s.arg(cards), ours, u"ms"_s);
        report.add(u"database import inserts (%1), isql-fb"_s.arg(script.size()), theirs, u"ms"_s);
        // A median of zero, for example when isql-fb's time did not exceed its connect-only run,
        // leaves the ratio out.
        const double a = summarize(ours).median;
        const double b = summarize(theirs).median;
        if (a > 0 && b > 0)
            report.addValue(u"database import / isql-fb"_s, a / b, u"x"_s, u"ratio of the medians"_s);
        report.addNote(u"database import: ours from the choice of the file (its private copy, the version check, "
                       "the duplicate query of every card, the inserts, the commit); isql-fb: the same rows as "
                       "literal inserts in one script and one transaction, cards with the IDs ours gave them"_s);
    } catch (const std::exception &e) {
        // Any std::exception from the steps, including the DatabaseError thrown by check and
        // openFile, ends the measurement with one failure line.
        report.addFailure(u"database import"_s, QString::fromUtf8(e.what()));
    }
    // Reached after the try block completes or its handler runs, so the two database copies are
    // removed in both cases.
    QFile::remove(target);
    QFile::remove(empty);
}
