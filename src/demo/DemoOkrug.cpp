/*
 * Fills an empty database with a demo okrug and reports every failure by throwing
 * std::runtime_error. fill() checks the options and refuses a database that already holds cards or
 * settings. It then writes the okrug units and settings in one transaction, the households and
 * farms in batches of transactions, and finally the index statistics. Each write goes through
 * inTransaction(), which commits or rolls back as a whole. A failure therefore leaves earlier
 * batches committed and discards only the current one.
 */
#include "demo/DemoOkrug.h"

#include "demo/DemoFarms.h"
#include "demo/DemoHouseholds.h"
#include "demo/DemoPeople.h"
#include "demo/DemoPlaces.h"
#include "demo/DemoRandom.h"
#include "demo/DemoTables.h"

#include "db/IndexStatistics.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace DemoOkrug {

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

// Expects a query that returns a single value, such as COUNT(*). A failed query or an empty result
// throws.
qint64 count(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        fail(u"Cannot read the database: %1"_s.arg(q.lastError().text()));
    return q.value(0).toLongLong();
}

void refuseFilledDatabase(const QSqlDatabase &db)
{
    const qint64 households = count(db, u"SELECT COUNT(*) FROM KPU_CATAL"_s);
    const qint64 farms = count(db, u"SELECT COUNT(*) FROM KFH_CATAL"_s);
    const qint64 okrugs = count(db, u"SELECT COUNT(*) FROM KNIGA_PROPERTY"_s);
    const qint64 units = count(db, u"SELECT COUNT(*) FROM KNIGA_KATO"_s);
    // Collects every kind of existing data, so one message names all of them at once.
    QStringList held;
    if (households > 0)
        held << u"%1 household cards"_s.arg(households);
    if (farms > 0)
        held << u"%1 farm cards"_s.arg(farms);
    if (okrugs > 0)
        held << u"the okrug settings"_s;
    if (units > 0)
        held << u"%1 KATO units"_s.arg(units);
    if (!held.isEmpty()) {
        fail(u"The database already holds data (%1); the demo fills only a new database made by create-db."_s
                 .arg(held.join(u", "_s)));
    }
    // A database missing the row with ID 1 in KPU_SPR_SROGD is refused as lacking its reference
    // books.
    if (count(db, u"SELECT COUNT(*) FROM KPU_SPR_SROGD WHERE ID = 1"_s) == 0)
        fail(u"The database has no reference books; make it with create-db of this version."_s);
}

// Runs `work` in a transaction of its own; the statements of the writer die
// before the commit (an open statement does not survive it).
void inTransaction(QSqlDatabase &db, const std::function<void(DemoWriter &)> &work)
{
    if (!db.transaction())
        fail(u"Cannot start a transaction: %1"_s.arg(db.lastError().text()));
    try {
        {
            DemoWriter writer(db);
            work(writer);
        }
        if (!db.commit())
            fail(u"Cannot commit: %1"_s.arg(db.lastError().text()));
    } catch (...) {
        // Rolls back on any exception, including a failed commit, then rethrows so that fill()
        // stops.
        db.rollback();
        throw;
    }
}

void writeCard(const DemoCard &card, DemoWriter &writer)
{
    // The card goes in first so that its new ID can be written into each section's link column.
    // Each section is a copy made by the loop, so the card's own rows are untouched.
    const int id = writer.insertReturningId(card.card);
    for (DemoRow section : card.sections) {
        section.set(section.table().link(), id);
        writer.insert(section);
    }
}

// The okrug settings, its part of the KATO classifier and the password;
// returns the KNIGA_KATO.ID of each settlement.
QList<int> writeOkrug(QSqlDatabase &db)
{
    QList<int> settlementIds;
    inTransaction(db, [&](DemoWriter &writer) {
        // The region, district and okrug rows are written without keeping their IDs. Only the
        // settlements' IDs are returned, in DemoPlaces order.
        for (const DemoPlaces::Unit &u : {DemoPlaces::region(), DemoPlaces::district(), DemoPlaces::okrug()})
            writer.insert(DemoRow(DemoTables::knigaKato()).set(u"KATO"_s, u.kato).set(u"NAME"_s, u.name));
        for (const DemoPlaces::Unit &u : DemoPlaces::settlements()) {
            settlementIds << writer.insertReturningId(
                DemoRow(DemoTables::knigaKato()).set(u"KATO"_s, u.kato).set(u"NAME"_s, u.name));
        }
        writer.insert(DemoRow(DemoTables::knigaProperty())
                          .set(u"KATO"_s, DemoPlaces::okrug().kato)
                          .set(u"AKIM"_s, DemoPlaces::okrugAkim())
                          .set(u"NAME_SO"_s, DemoPlaces::okrug().name));
        QSqlQuery q(db);
        q.prepare(u"UPDATE VER SET PWD = ?"_s);
        q.addBindValue(QString::fromLatin1(Password));
        if (!q.exec())
            fail(u"Cannot set the password: %1"_s.arg(q.lastError().text()));
    });
    return settlementIds;
}

template<typename Maker>
void writeCards(QSqlDatabase &db, int cards, int perTransaction, Maker &maker)
{
    // Splits the cards into transactions. For example, 4500 cards at 2000 each give the ranges
    // 0-2000, 2000-4000 and 4000-4500. The indexes run on across batches, so maker sees 0 to
    // cards-1 in order.
    for (int from = 0; from < cards; from += perTransaction) {
        const int to = qMin(cards, from + perTransaction);
        inTransaction(db, [&](DemoWriter &writer) {
            for (int i = from; i < to; ++i)
                writeCard(maker.make(i), writer);
        });
    }
}

} // namespace

void fill(QSqlDatabase &db, const DemoOptions &options)
{
    if (options.households < 0 || options.farms < 0 || options.cardsPerTransaction < 1)
        fail(u"The numbers of households and farms must not be negative."_s);
    // Checked before anything is written, so a refused database is left as it was.
    refuseFilledDatabase(db);
    const QList<int> settlementIds = writeOkrug(db);

    // Households and farms draw from streams of their own, so adding
    // households does not reshuffle the farms of a seed.
    DemoIdentity identity;
    DemoRandom householdRandom(options.seed);
    // The farm stream's seed is derived from the same option, so one seed still fixes both
    // streams.
    DemoRandom farmRandom(options.seed ^ 0x9E3779B9u);
    // Both generators share one identity, so its set of issued numbers spans households and farms
    // alike.
    DemoHouseholds households(settlementIds, referenceDate(), identity, householdRandom, options.clean);
    DemoFarms farms(settlementIds, referenceDate(), identity, farmRandom, options.clean);
    // Both generators need the settlement IDs, so writeOkrug() must already have run.
    writeCards(db, options.households, options.cardsPerTransaction, households);
    writeCards(db, options.farms, options.cardsPerTransaction, farms);
    // The indexes were made on empty tables: without this the optimizer
    // plans every list and section read blind.
    inTransaction(db, [&](DemoWriter &) { IndexStatistics::recompute(db); });
}

} // namespace DemoOkrug
