#pragma once

#include "exchange/ImportBook.h"

#include <QSqlDatabase>
#include <QStringList>

class DbSession;

// The two lists of the import dialog: "Дублирующие записи" and
// "Перенесенные записи" (the cards transferred, and the counts).
struct ImportLists
{
    QStringList duplicates;
    QStringList transferred;
    int cards = 0; // ready to load (analysis), loaded (import)
};

struct ImportChoice
{
    bool households = true;
    bool farms = true;
};

// The import of the cards of another database of the household books.
namespace DatabaseImport {

// ImportError (catalog a89 with both versions) when the two databases carry
// different versions.
void checkVersions(const QSqlDatabase &working, const QSqlDatabase &source);

// What an import would do: the duplicates and how many cards of each book
// it would bring. Changes nothing.
ImportLists analyse(DbSession &working, const QSqlDatabase &source, ImportChoice choice);

// Copies every card that is not a duplicate, with its sections, as one
// operation: it is committed whole, or on any failure (ImportError,
// DatabaseError) rolled back whole, and then nothing it listed stays.
ImportLists run(DbSession &working, const QSqlDatabase &source, ImportChoice choice);

} // namespace DatabaseImport
