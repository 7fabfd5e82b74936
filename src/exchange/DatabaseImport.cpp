/*
 * Compares the versions of the two databases, then walks the source's cards book by book in one of
 * two modes. analyse only sorts each card into duplicate or new, under a read scope. run copies
 * each new card through CardCopier inside one Operation that is committed only at the end. Both
 * take the import's operation lock first, and run's lock also locks out edits. For each chosen
 * book a heading goes to the duplicates list, DuplicateCheck tests each source card against the
 * working database, and the per-book counts feed the transferred list and the total.
 */
#include "exchange/DatabaseImport.h"

#include "app/services/Catalog.h"
#include "db/DbSession.h"
#include "db/OperationLock.h"
#include "exchange/CardCopier.h"
#include "exchange/DuplicateCheck.h"
#include "exchange/SourceDatabase.h"

#include <QSqlQuery>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Households come before farms when both are chosen. With neither chosen the list is empty, and
// analyse and run return empty lists with zero cards.
QList<ImportBook> chosenBooks(ImportChoice choice)
{
    QList<ImportBook> books;
    if (choice.households)
        books.append(ImportBook::Households);
    if (choice.farms)
        books.append(ImportBook::Farms);
    return books;
}

// Calls `onCard` for each card of the source's list of `book`.
void forEachCard(const QSqlDatabase &source, ImportBook book, const std::function<void(const SourceCard &)> &onCard)
{
    QSqlQuery q(source);
    // Forward-only, because each card is read once and in order, so earlier rows need not be kept.
    q.setForwardOnly(true);
    if (!q.exec(ImportBooks::cardQuery(book)))
        throw DatabaseError(q.lastError());
    while (q.next())
        onCard(ImportBooks::readCard(book, q));
    // next() also returns false when a fetch fails. Checking lastError tells that apart from the
    // list's end, so a broken read is not taken for a shorter list.
    if (q.lastError().isValid())
        throw DatabaseError(q.lastError());
}

} // namespace

namespace DatabaseImport {

void checkVersions(const QSqlDatabase &working, const QSqlDatabase &source)
{
    const QString ours = databaseVersion(working);
    const QString theirs = databaseVersion(source);
    // A plain string comparison: the import goes on only when both databases report exactly the
    // same version text.
    if (ours != theirs)
        throw ImportError(catalog(u"a89"_s) + u':' + ours + u", "_s + theirs);
}

ImportLists analyse(DbSession &working, const QSqlDatabase &source, ImportChoice choice)
{
    ImportLists lists;
    // Not while another clerk imports: the lists would be out of date at once.
    const OperationLock lock(working, QString::fromLatin1(Operations::DatabaseImport));
    ReadScope reads(working);
    for (const ImportBook book : chosenBooks(choice)) {
        lists.duplicates.append(ImportBooks::headingLine(book));
        DuplicateCheck duplicates(working.database(), book);
        int count = 0;
        forEachCard(source, book, [&](const SourceCard &card) {
            // A duplicate is listed under its matching working ID and never counted, so count
            // holds only the cards an import would bring.
            if (const auto match = duplicates.match(card))
                lists.duplicates.append(ImportBooks::duplicateLine(book, card, *match));
            else
                ++count;
        });
        // A book with no new card adds no ready line, and adds zero to the total.
        if (count > 0)
            lists.transferred.append(ImportBooks::readyLine(book, count));
        lists.cards += count;
    }
    return lists;
}

ImportLists run(DbSession &working, const QSqlDatabase &source, ImportChoice choice)
{
    ImportLists lists;
    const OperationLock lock(working, QString::fromLatin1(Operations::DatabaseImport), OperationLock::LocksOutEdits);
    Operation operation(working);
    for (const ImportBook book : chosenBooks(choice)) {
        lists.duplicates.append(ImportBooks::headingLine(book));
        DuplicateCheck duplicates(working.database(), book);
        CardCopier copier(source, working.database(), book);
        int count = 0;
        forEachCard(source, book, [&](const SourceCard &card) {
            if (const auto match = duplicates.match(card)) {
                lists.duplicates.append(ImportBooks::duplicateLine(book, card, *match));
                // The copier is told of each duplicate by its source ID before the walk moves on,
                // so it hears of every source card either way.
                copier.skip(card.id);
                return;
            }
            // copy returns the card's new ID in the working database, and the line shows
            // old-->new.
            lists.transferred.append(ImportBooks::transferredLine(book, card, copier.copy(card.id)));
            ++count;
        });
        if (count > 0)
            lists.transferred.append(ImportBooks::loadedLine(book, count));
        lists.cards += count;
    }
    // Reached only if every book went through without throwing; any exception leaves before this
    // line, so nothing is committed.
    operation.commit();
    return lists;
}

} // namespace DatabaseImport
