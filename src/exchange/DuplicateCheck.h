#pragma once

#include "exchange/ImportBook.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <optional>

// Whether the working database already holds a card matching a source card,
// and the smallest ID of such a card. It asks the database as it is now, so a
// card copied earlier in the same import counts; the source values are bound
// as parameters.
//
// Households match on street, house and flat (NULL as one space) and the
// settlement. A farm with an RNN matches on the RNN alone; one without, on
// its IIN or BIN, its FIO and the settlement.
class DuplicateCheck
{
public:
    DuplicateCheck(const QSqlDatabase &working, ImportBook book); // throws DatabaseError

    std::optional<qint64> match(const SourceCard &card); // throws DatabaseError

private:
    static std::optional<qint64> run(QSqlQuery &query);

    ImportBook m_book;
    QSqlQuery m_address; // households
    QSqlQuery m_rnn;     // farms with an RNN
    QSqlQuery m_person;  // farms without one
};
