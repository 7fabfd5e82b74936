/*
 * Prepares, once per book, the working-database queries that look for a card like a given source
 * card, then runs one per card with the card's values bound. Households use the address query.
 * Farms use the RNN query when the card has an RNN and the person query otherwise. Each query
 * returns the number of matches and their smallest ID, and is finished after reading so the same
 * prepared statement can be bound again for the next card.
 */
#include "exchange/DuplicateCheck.h"

#include "db/DbSession.h"

using namespace Qt::StringLiterals;

namespace {

void prepare(QSqlQuery &query, const QString &sql)
{
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError());
}

} // namespace

DuplicateCheck::DuplicateCheck(const QSqlDatabase &working, ImportBook book)
    : m_book(book)
    , m_address(working)
    , m_rnn(working)
    , m_person(working)
{
    // Only the chosen book's queries are prepared; match never reaches the others.
    if (book == ImportBook::Households) {
        // The working side coalesces NULL to one space just as the source query does, so a missing
        // flat on both sides compares equal.
        prepare(m_address, u"select count(*), min(id) from kpu_catal where coalesce(street,' ')=? "
                           "and coalesce(house,' ')=? and coalesce(flat,' ')=? and kato_id=?"_s);
        return;
    }
    prepare(m_rnn, u"select count(*), min(id) from kfh_catal where rnn=?"_s);
    // Bound as IIN, BIN, FIO and settlement. A working card with no IIN and BIN 123 gives
    // coalesce(bin,iin)=123, so a source card with BIN 123 matches on the second test.
    prepare(m_person, u"select count(*), min(id) from kfh_catal where (coalesce(iin,bin)=? or coalesce(bin,iin)=?) "
                      "and coalesce(fio,' ')=? and kato_id=?"_s);
}

std::optional<qint64> DuplicateCheck::match(const SourceCard &card)
{
    if (m_book == ImportBook::Households) {
        m_address.addBindValue(card.street);
        m_address.addBindValue(card.house);
        m_address.addBindValue(card.flat);
        m_address.addBindValue(card.katoId);
        return run(m_address);
    }
    // The source query reads a NULL RNN as one space.
    if (card.rnn != u" "_s) {
        m_rnn.addBindValue(card.rnn);
        return run(m_rnn);
    }
    m_person.addBindValue(card.iin);
    m_person.addBindValue(card.bin);
    m_person.addBindValue(card.fio);
    m_person.addBindValue(card.katoId);
    return run(m_person);
}

std::optional<qint64> DuplicateCheck::run(QSqlQuery &query)
{
    if (!query.exec())
        throw DatabaseError(query.lastError());
    // count(*) always yields one row, so no row means the read failed.
    if (!query.next())
        throw DatabaseError(query.lastError());
    // min(id) is NULL when nothing matches; the count alone decides, and id is used only when
    // found.
    const bool found = query.value(0).toLongLong() > 0;
    const qint64 id = query.value(1).toLongLong();
    // Releases the result so the next exec of this prepared query starts clean.
    query.finish();
    if (!found)
        return std::nullopt;
    return id;
}
