/*
 * Holds the per-book details of the database import. It supplies the SQL that lists the source's
 * cards, with NULL text read as one space, and the reading of one row of it into a SourceCard. It
 * gives the tables copied per card, each with the column linking it to its card, and the dialog's
 * line texts built from catalog entries and card fields. cardQuery and readCard must agree on
 * column positions. Duplicate and transferred lines share one card description.
 */
#include "exchange/ImportBook.h"

#include "app/services/Catalog.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace ImportBooks {

QString cardQuery(ImportBook book)
{
    // Columns id, kato_id, street, house, flat and settlement name: readCard reads them at 0 to 5.
    if (book == ImportBook::Households)
        return u"select kpu_catal.id, kato_id, coalesce(street,' ') street,coalesce(house,' ') house, "
               "coalesce(flat,' ') flat, kniga_kato.name from kpu_catal, kniga_kato "
               "where kpu_catal.kato_id=kniga_kato.id order by kniga_kato.id,kpu_catal.id"_s;
    // Columns id, kato_id, bin, iin, fio, settlement name and rnn, read at 0 to 6; rnn comes last.
    return u"select kfh_catal.id, kato_id, coalesce(bin,' ') bin,coalesce(iin,' ') iin, coalesce(fio,' ') fio, "
           "kniga_kato.name, coalesce(rnn,' ') rnn from kfh_catal, kniga_kato "
           "where kfh_catal.kato_id=kniga_kato.id order by kniga_kato.id,kfh_catal.id"_s;
}

SourceCard readCard(ImportBook book, const QSqlQuery &q)
{
    SourceCard card;
    // Positions 0 and 1 hold the same columns in both queries.
    card.id = q.value(0).toLongLong();
    card.katoId = q.value(1).toLongLong();
    if (book == ImportBook::Households) {
        card.street = q.value(2).toString();
        card.house = q.value(3).toString();
        card.flat = q.value(4).toString();
        card.settlement = q.value(5).toString();
    } else {
        card.bin = q.value(2).toString();
        card.iin = q.value(3).toString();
        card.fio = q.value(4).toString();
        card.settlement = q.value(5).toString();
        card.rnn = q.value(6).toString();
    }
    return card;
}

QList<ImportTable> tables(ImportBook book)
{
    // Household sections link through ID_KPU_CATAL and the shared sections through ID_CATAL.
    const QString household = u"ID_KPU_CATAL"_s;
    const QString card = u"ID_CATAL"_s;
    const QList<ImportTable> shared{
        {u"OBOR"_s, card},     {u"POSTR_RAST"_s, card}, {u"POSTR_ZHIV"_s, card}, {u"TEHNIKA"_s, card},
        {u"TEPLITSY"_s, card}, {u"ZEM"_s, card},        {u"ZHIV"_s, card},
    };
    if (book == ImportBook::Households)
        return QList<ImportTable>{
                   {u"KPU_CATAL"_s, u"ID"_s},     {u"KPU_SRN"_s, household}, {u"KPU_SRN2"_s, household},
                   {u"KPU_RZHF"_s, household},    {u"KPU_DOPOL"_s, household}, {u"KPU_VTT"_s, household},
                   {u"KPU_ZAKUP"_s, household},
               }
               + shared;
    // A farm's list also carries KPU_DOPOL, KPU_VTT and KPU_ZAKUP, linked through ID_KPU_CATAL.
    return QList<ImportTable>{
               {u"KFH_CATAL"_s, u"ID"_s},     {u"KFH_MONEY"_s, card},      {u"KFH_SOSTAV"_s, card},
               {u"KFH_POSTR_OIL"_s, card},    {u"KFH_POSTR_TEH"_s, card},  {u"KPU_DOPOL"_s, household},
               {u"KPU_VTT"_s, household},     {u"KPU_ZAKUP"_s, household},
           }
           + shared;
}

QString headingLine(ImportBook book)
{
    return catalog(book == ImportBook::Households ? u"a88"_s : u"a87"_s) + u':';
}

namespace {

// The RNN is shown only when withRnn is set, which duplicateLine does and transferredLine does
// not.
QString description(ImportBook book, const SourceCard &c, bool withRnn)
{
    if (book == ImportBook::Households)
        return u" ("_s + c.settlement + u", "_s + c.street + u", "_s + c.house + u", "_s + c.flat + u')';
    return u" ("_s + c.settlement + u", "_s + c.fio + u", IIN "_s + c.iin + u", BIN"_s + c.bin
           + (withRnn ? u", RNN "_s + c.rnn : QString()) + u')';
}

} // namespace

QString duplicateLine(ImportBook book, const SourceCard &card, qint64 matchingId)
{
    // Led by the ID of the matching working card, for example "17 (settlement, street, house,
    // flat)".
    return QString::number(matchingId) + description(book, card, true);
}

QString transferredLine(ImportBook book, const SourceCard &card, qint64 newId)
{
    // Source ID, then new ID: "42-->1050 (...)".
    return QString::number(card.id) + u"-->"_s + QString::number(newId) + description(book, card, false);
}

QString readyLine(ImportBook book, int count)
{
    // The catalog text, a colon and the count, for example "...:12"; loadedLine below follows the
    // same form.
    return catalog(book == ImportBook::Households ? u"a86"_s : u"a85"_s) + u':' + QString::number(count);
}

QString loadedLine(ImportBook book, int count)
{
    return catalog(book == ImportBook::Households ? u"a92"_s : u"a93"_s) + u':' + QString::number(count);
}

} // namespace ImportBooks
