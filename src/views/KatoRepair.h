#pragma once

#include "books/SectionRegistry.h"

#include <QString>
#include <QVariant>

class DbSession;

// Repairs of the tie between cards and the KATO classifier: cards whose
// KATO_ID the classifier lacks, and a farm moved to another settlement.
// Every change is one operation, committed at once.
namespace KatoRepair {

// The first KATO_ID of `book`'s cards that the classifier lacks (empty when
// there is none) and how many distinct such IDs there are.
struct Missing
{
    QString firstId;
    int count = 0;
};
Missing missing(DbSession &session, Book book);

// The journal grid's statement for `book`, with the parameter KATO.
QString missingCardsSql(Book book);

// Moves every card of `book` carrying `missingId` to the settlement
// `settlementId`; nothing happens when either is empty. Returns the number of
// cards moved. Throws DatabaseError (nothing changed then).
int moveCards(DbSession &session, Book book, const QString &missingId, const QVariant &settlementId);

// Moves the farm card `farmId` to the settlement `settlementId`.
void moveFarm(DbSession &session, qint64 farmId, qint64 settlementId);

} // namespace KatoRepair
