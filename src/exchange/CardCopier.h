#pragma once

#include "exchange/ImportBook.h"

#include <QList>
#include <QSqlDatabase>

#include <functional>
#include <memory>

// Copies the cards of one book, with their sections, from the source
// database into the working one. Each table of the book is read from the
// source once, in the order of the card list (settlement, then card ID), and
// walked alongside it, so a card costs inserts only. Every inserted row gets
// its ID from the working database; section rows get the new card's ID in
// their link column.
//
// Each card of the source's card list, in order, must be passed to either
// copy() or skip().
class CardCopier
{
public:
    // Opens the source tables and prepares the inserts; ImportError when a
    // table's columns differ from the working database's, DatabaseError when
    // a statement fails.
    CardCopier(const QSqlDatabase &source, const QSqlDatabase &working, ImportBook book);
    ~CardCopier();
    CardCopier(const CardCopier &) = delete;
    CardCopier &operator=(const CardCopier &) = delete;

    // Inserts the card and its sections; returns the card's new ID.
    qint64 copy(qint64 sourceCardId);
    // Passes over the card and its sections.
    void skip(qint64 sourceCardId);

private:
    struct Table;
    void walk(Table &table, qint64 sourceCardId, const std::function<void()> &onRow);

    QList<std::shared_ptr<Table>> m_tables; // the card table first
};
