/*
 * Checks the farm card's save rules and what happens after a save, using the demo okrug's farm
 * list TKFHCatal in the data module. init() installs the save rules on the data module, context
 * and prompt port, then opens the book with its sections closed. Each case appends a record, sets
 * its fields and posts it through guarded(), which reports success and sends any refusal text to
 * the port. A refused post must leave the record in insert state with the input kept. A saved card
 * must be stored with the context's settlement and, if marked deleted, today's date. After a save,
 * the list is reread onto the new card, cardShown fires once, the section parameter is set and the
 * save is logged.
 */
#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/services/WorkContext.h"
#include "app/services/LogManager.h"
#include "books/farm/FarmCard.h"
#include "books/farm/FarmCardSave.h"
#include "db/TFDM.h"
#include "support/HouseholdBookFixture.h"
#include "support/TestSql.h"

#include <QDate>
#include <QtTest>

using namespace Qt::StringLiterals;

// The farm card's save rules over the demo okrug, driven through the data
// module's farm list.
class TestFarmCard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveRules_data();
    void saveRules();
    void afterSaveTheListStandsOnTheCard();

private:
    std::unique_ptr<HouseholdBookFixture> m_book;
};

void TestFarmCard::init()
{
    m_book = std::make_unique<HouseholdBookFixture>();
    QVERIFY2(m_book->isReady(), qPrintable(m_book->errorString()));
    // The save rules are installed before the book is opened, so every post in the tests goes
    // through them.
    installFarmCardSave(m_book->fdm(), m_book->context(), m_book->port());
    m_book->open(HouseholdBookFixture::Sections::Closed);
}

void TestFarmCard::cleanup()
{
    m_book.reset();
}

// An empty refusal means the post must succeed. The rows show that filling both BIN and IIN is
// refused before any length is checked, that IIN must have 12 characters, and that BIN must have
// 12 or 16.
void TestFarmCard::saveRules_data()
{
    QTest::addColumn<QString>("bin");
    QTest::addColumn<QString>("iin");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("refusal"); // empty: saved

    const QString twelve = u"123456789012"_s;
    QTest::newRow("neither BIN nor IIN") << QString() << QString() << 0 << catalog(u"a70"_s);
    QTest::newRow("both, lengths not looked at") << u"1"_s << u"2"_s << 0
                                                 << u"Должно быть заполнено только одно поле: или ИИН или БИН!"_s;
    QTest::newRow("IIN of 11") << QString() << u"12345678901"_s << 0 << u"ИИН должен быть 12!"_s;
    QTest::newRow("IIN of 12") << QString() << twelve << 0 << QString();
    QTest::newRow("BIN of 14") << u"12345678901234"_s << QString() << 0 << u"БИН должен быть 12 или 16 знаков!"_s;
    QTest::newRow("BIN of 12") << twelve << QString() << 0 << QString();
    QTest::newRow("BIN of 16") << u"1234567890123456"_s << QString() << 0 << QString();
    QTest::newRow("marked deleted") << QString() << twelve << 1 << QString();
}

void TestFarmCard::saveRules()
{
    QFETCH(QString, bin);
    QFETCH(QString, iin);
    QFETCH(int, deleted);
    QFETCH(QString, refusal);

    Dataset &farms = m_book->fdm().TKFHCatal;
    const int before = farms.recordCount();
    farms.append();
    farms.setValue(u"BIN"_s, bin);
    farms.setValue(u"IIN"_s, iin);
    farms.setValue(u"IS_DELETED"_s, deleted);
    // guarded runs the post and returns whether it completed; the refusal text is then read from
    // the port.
    const bool saved = guarded(m_book->port(), [&] { farms.post(); });
    QCOMPARE(saved, refusal.isEmpty());
    if (!saved) {
        QCOMPARE(m_book->port().texts(), QStringList{refusal});
        // A refused card stays in Insert with its values, so the operator can correct it and post
        // again.
        QCOMPARE(farms.state(), DatasetState::Insert);
        QCOMPARE(farms.value(u"IIN"_s).toString(), iin); // the input kept
        return;
    }
    QVERIFY(m_book->port().messages().isEmpty());
    const int id = farms.value(u"ID"_s).toInt();
    // The row is read back by its new ID straight from the database, not through the dataset.
    QSqlQuery stored = TestSql::run(m_book->db(), u"select KATO_ID, DATE_DELETED from KFH_CATAL where ID = ?"_s, {id});
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toInt(), m_book->context().SettlementId);
    QCOMPARE(stored.value(1).toDate(), deleted ? QDate::currentDate() : QDate());
    stored = QSqlQuery();
    farms.refresh();
    QCOMPARE(farms.recordCount(), before + 1); // in the list of its settlement
}

// The list is reread in its order (by name) and stands on the saved card,
// whose sections are then reopened; the log has the save.
void TestFarmCard::afterSaveTheListStandsOnTheCard()
{
    FarmCard farm(m_book->fdm());
    farm.install();
    farm.setBookOpen(true);
    QSignalSpy shown(&farm, &FarmCard::cardShown);
    QStringList log;
    QTemporaryDir logs;
    TLogManager &logManager = TLogManager::GetInstance();
    // The singleton's log file is moved into a temporary directory and its lines are collected in
    // log. The scope guard clears both, so no later log call writes to the removed directory or to
    // the destroyed list.
    logManager.FileName = logs.filePath(u"log.txt"_s);
    logManager.LogEvent = true;
    logManager.OnLogEvent = [&log](const QString &line, TLogMsgType) { log << line; };
    auto stopListening = qScopeGuard([&logManager] {
        logManager.OnLogEvent = {};
        logManager.FileName.clear();
    });

    Dataset &farms = m_book->fdm().TKFHCatal;
    // The card is appended at the end, but its name sorts first, so finding it at record 0 after
    // the save shows the list was reread in name order.
    farms.last();
    farms.append();
    farms.setValue(u"FIO"_s, u"ААААА ПЕРВЫЙ"_s); // sorts before the demo's heads
    farms.setValue(u"IIN"_s, u"123456789012"_s);
    // Cleared just before the post, so only the cardShown emitted by the save is counted.
    shown.clear();
    QVERIFY(guarded(m_book->port(), [&] { farms.post(); }));
    const QVariant id = TestSql::scalar(m_book->db(), u"select max(ID) from KFH_CATAL"_s);
    QCOMPARE(farms.value(u"ID"_s), id);
    QCOMPARE(farms.recNo(), 0);
    QCOMPARE(farms.value(u"FIO"_s).toString(), u"ААААА ПЕРВЫЙ"_s);
    QCOMPARE(shown.count(), 1);
    // The TZEM section's IDKPU parameter now carries the new card's ID.
    QCOMPARE(m_book->fdm().section(u"TZEM"_s).param(u"IDKPU"_s), id);
    QVERIFY(!log.filter(u"Сохранение данных по КФХ"_s).isEmpty());
}

QTEST_MAIN(TestFarmCard)
#include "tst_farmcard.moc"
