#pragma once

#include <QList>
#include <QString>

class QSqlQuery;

// What the database import needs to know of each book: the card query of the
// source, the tables copied per card in their order and the lines of the
// dialog's two lists.
enum class ImportBook { Households, Farms };

struct ImportTable
{
    QString name;
    QString link; // the column holding the card's ID; "ID" for the card table
};

// A card as the source lists it, NULL read as one space.
struct SourceCard
{
    qint64 id = 0;
    qint64 katoId = 0;
    QString settlement;
    QString street, house, flat; // households
    QString bin, iin, fio, rnn;  // farms
};

namespace ImportBooks {

// The source's cards in order of settlement, then card ID; cards of a
// settlement missing from the source's classifier are left out.
QString cardQuery(ImportBook book);
SourceCard readCard(ImportBook book, const QSqlQuery &query);

// The card table first, then its sections in the order they are copied.
QList<ImportTable> tables(ImportBook book);

QString headingLine(ImportBook book);
QString duplicateLine(ImportBook book, const SourceCard &card, qint64 matchingId);
QString transferredLine(ImportBook book, const SourceCard &card, qint64 newId);
QString readyLine(ImportBook book, int count);
QString loadedLine(ImportBook book, int count);

} // namespace ImportBooks
