/*
 * Copies a book's rows from the source database into the working one, card by card, as a merge
 * over cursors. The constructor opens one forward-only query per table, all sorted in the same
 * card order, and prepares each table's insert. copy() and skip() then consume, from each table in
 * turn, the run of rows whose link equals the given source card ID.
 */
#include "exchange/CardCopier.h"

#include "db/DbSession.h"
#include "exchange/SourceDatabase.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Names are uppercased so that comparing them with the link name and "ID" does not depend on how
// the driver cases field names.
QStringList columnNames(const QSqlRecord &record)
{
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i).toUpper());
    return names;
}

QStringList workingColumns(const QSqlDatabase &working, const QString &table)
{
    QSqlQuery q(working);
    // The false condition returns no rows, yet the record still lists the table's columns.
    if (!q.exec(u"select * from "_s + table + u" where 1=0"_s))
        throw DatabaseError(q.lastError());
    return columnNames(q.record());
}

} // namespace

struct CardCopier::Table
{
    ImportTable table;
    QSqlQuery source;
    QSqlQuery insert;
    int linkColumn = -1;   // in the source rows
    QList<int> bound;      // source column of each insert value; -1: the new card ID
    bool hasRow = false;

    Table(const QSqlDatabase &sourceDb, const QSqlDatabase &workingDb)
        : source(sourceDb)
        , insert(workingDb)
    {
    }

    // next() returns false both at the end of the rows and on failure; only lastError() tells the
    // two apart.
    void advance()
    {
        hasRow = source.next();
        if (!hasRow && source.lastError().isValid())
            throw DatabaseError(source.lastError());
    }
};

CardCopier::CardCopier(const QSqlDatabase &source, const QSqlDatabase &working, ImportBook book)
{
    const QList<ImportTable> tables = ImportBooks::tables(book);
    // copy() relies on the card table being first: the new card ID must exist before any section
    // row binds it.
    const QString cardTable = tables.first().name;
    for (const ImportTable &t : tables) {
        auto table = std::make_shared<Table>(source, working);
        table->table = t;
        const bool isCard = t.name == cardTable;
        // Inner joins leave out sections whose card is missing and cards whose KATO_ID matches no
        // kniga_kato row. Ordering by t.id keeps a card's sections in their source order.
        const QString sql = isCard ? u"select c.* from %1 c join kniga_kato k on k.id=c.kato_id order by k.id, c.id"_s.arg(t.name)
                                   : u"select t.* from %1 t join %2 c on c.id=t.%3 join kniga_kato k on k.id=c.kato_id "
                                     "order by k.id, c.id, t.id"_s.arg(t.name, cardTable, t.link);
        table->source.setForwardOnly(true);
        if (!table->source.exec(sql))
            throw DatabaseError(table->source.lastError());

        const QStringList columns = columnNames(table->source.record());
        const QStringList theirs = workingColumns(working, t.name);
        if (columns != theirs)
            throw ImportError(QCoreApplication::translate("CardCopier",
                                                          "Столбцы таблицы %1 в выбранной базе не совпадают со "
                                                          "столбцами рабочей базы: базы разных версий программы.")
                                  .arg(t.name),
                              u"%1: %2 / %3"_s.arg(t.name, columns.join(u','), theirs.join(u',')));
        // For the card table, the link must name the column holding the card's own source ID,
        // because walk() compares that column with sourceCardId there too.
        table->linkColumn = int(columns.indexOf(t.link));

        QStringList names;
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i] == u"ID"_s)
                continue; // the working database numbers its rows
            names.append(columns[i]);
            // In section tables the link slot gets the new card ID. The card table binds every
            // column except ID as it was read.
            table->bound.append(!isCard && i == table->linkColumn ? -1 : i);
        }
        const QString insert = u"insert into %1 (%2) values (%3)"_s.arg(
                                   t.name, names.join(u','), QStringList(names.size(), u"?"_s).join(u','))
                               + (isCard ? u" returning id"_s : QString());
        if (!table->insert.prepare(insert))
            throw DatabaseError(table->insert.lastError());
        table->advance();
        m_tables.append(table);
    }
}

CardCopier::~CardCopier() = default;

void CardCopier::walk(Table &table, qint64 sourceCardId, const std::function<void()> &onRow)
{
    // For example, with rows linked 5, 5, 7, calling copy(7) first stops at the first row: nothing
    // is consumed, and card 5's rows stay ahead of every later card.
    while (table.hasRow && table.source.value(table.linkColumn).toLongLong() == sourceCardId) {
        if (onRow)
            onRow();
        table.advance();
    }
}

qint64 CardCopier::copy(qint64 sourceCardId)
{
    qint64 newId = 0;
    for (const std::shared_ptr<Table> &t : std::as_const(m_tables)) {
        Table &table = *t;
        walk(table, sourceCardId, [&] {
            for (int i = 0; i < table.bound.size(); ++i) {
                const int column = table.bound[i];
                table.insert.bindValue(i, column < 0 ? QVariant(newId) : table.source.value(column));
            }
            if (!table.insert.exec())
                throw DatabaseError(table.insert.lastError());
            // Only the card insert has "returning id"; its value fills the -1 slots of every later
            // table.
            if (&table == m_tables.first().get()) {
                if (!table.insert.next())
                    throw DatabaseError(table.insert.lastError());
                newId = table.insert.value(0).toLongLong();
            }
        });
    }
    // Zero when the card table had no row for sourceCardId.
    return newId;
}

void CardCopier::skip(qint64 sourceCardId)
{
    for (const std::shared_ptr<Table> &table : std::as_const(m_tables))
        walk(*table, sourceCardId, {});
}
