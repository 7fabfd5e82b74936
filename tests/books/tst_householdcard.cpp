/*
 * Checks the household card's rules through the fixture's household list, the way the card page
 * drives it. init opens the book with Sections::Closed and requires at least two cards. Tests
 * queue prompt answers on the port before the call that asks, run append, edit, post or remove
 * under guarded, and then compare the port's messages with KPU_CATAL and the section tables. Some
 * tests also go through the card object's markDeleted and cardShown, or build a HouseholdCardPage
 * over the same data module.
 */
#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/services/WorkContext.h"
#include "books/SectionLink.h"
#include "books/household/HouseholdCard.h"
#include "books/household/HouseholdCardPage.h"
#include "db/TFDM.h"
#include "support/HouseholdBookFixture.h"
#include "support/TestSql.h"

#include <QDate>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace TestSql;
using Button = PromptPort::Button;

// The household card's rules over the demo okrug, driven through the data
// module's household list as the card page drives it.
class TestHouseholdCard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveRules_data();
    void saveRules();
    void savedCardBelongsToTheSettlement();
    void markingDatesTheCardAndRestoringKeepsTheDate();
    void markingAnsweredNoSavesTheCardUnmarked();
    void cardWithMembersIsNotDeleted();
    void deletionTakesTheSectionsAlong();
    void saveReturnsToTheFirstOfEqualAccountNumbers();
    void saveMovesTheListOnceToItsCard();
    void saveRereadsTheListOnlyWhenTheCardMayMove_data();
    void saveRereadsTheListOnlyWhenTheCardMayMove();
    void sectionOfAnUnsavedCardIsRefused();
    void headOfHouseholdIsALivingHead();
    void editsTakeNoMoreThanTheirColumn_data();
    void editsTakeNoMoreThanTheirColumn();

private:
    Dataset &list() { return m_book->list(); }
    QSqlDatabase db() { return m_book->db(); }
    // Delegates to the fixture and yields the new card's ID, which the tests then locate or bind
    // in SQL.
    int newCard(const QString &ls) { return m_book->newCard(ls); }

    std::unique_ptr<HouseholdBookFixture> m_book;
};

void TestHouseholdCard::init()
{
    m_book = std::make_unique<HouseholdBookFixture>();
    QVERIFY2(m_book->isReady(), qPrintable(m_book->errorString()));
    m_book->open(HouseholdBookFixture::Sections::Closed);
    // Several tests move to the last card or need a neighbour to move away to, so a single-card
    // list is not enough.
    QVERIFY(list().recordCount() > 1);
}

void TestHouseholdCard::cleanup()
{
    m_book.reset();
}

void TestHouseholdCard::saveRules_data()
{
    QTest::addColumn<QString>("ar");
    QTest::addColumn<QString>("ap");
    QTest::addColumn<QString>("ls");
    QTest::addColumn<QString>("message"); // empty: the card is saved

    // Expected texts for the address-code rules. Both codes are optional, as the first row saves
    // with only the required fields.
    const QString houseLength = u"Регистрационный код адреса дома (код РКА) должен быть 16 знаков!"_s;
    const QString flatLength = u"Регистрационный код адреса квартиры (код РКА) должен быть 16 знаков!"_s;
    const QString houseStart = u"Регистрационный код адреса дома должен начинаться на 0"_s;
    const QString flatStart = u"Регистрационный код адреса квартиры должен начинаться на 1"_s;
    QTest::newRow("only the required fields") << QString() << QString() << u"880001"_s << QString();
    // House codes: 15 characters are refused for length, and 16 starting with 1 are refused for
    // the first character. 17 characters starting with 0 save without any message.
    QTest::newRow("house code of 15") << u"012345678901234"_s << QString() << u"880002"_s << houseLength;
    QTest::newRow("house code of 16 from 1") << u"1123456789012345"_s << QString() << u"880003"_s << houseStart;
    QTest::newRow("house code of 17 from 0") << u"01234567890123456"_s << QString() << u"880004"_s << QString();
    // Flat codes must start with 1: 16 characters from 1 save, 16 from 0 are refused, and 15 are
    // refused for length.
    QTest::newRow("flat code of 15") << QString() << u"112345678901234"_s << u"880005"_s << flatLength;
    QTest::newRow("flat code of 16 from 1") << QString() << u"1123456789012345"_s << u"880006"_s << QString();
    QTest::newRow("flat code of 16 from 0") << QString() << u"0123456789012345"_s << u"880007"_s << flatStart;
    // A short house code together with an empty account shows only the length message. The code
    // rules therefore run before the a69 account rule.
    QTest::newRow("short house code before empty account") << u"0123"_s << QString() << QString() << houseLength;
    QTest::newRow("no account number") << QString() << QString() << QString() << catalog(u"a69"_s);
}

void TestHouseholdCard::saveRules()
{
    QFETCH(QString, ar);
    QFETCH(QString, ap);
    QFETCH(QString, ls);
    QFETCH(QString, message);

    // Counts every card, not just this settlement's, because only the difference is compared.
    const QVariant before = scalar(db(), u"select count(*) from KPU_CATAL"_s);
    list().append();
    list().setValue(u"LS"_s, ls);
    list().setValue(u"STREET"_s, u"УЛ. ТЕСТОВАЯ"_s);
    list().setValue(u"HOUSE"_s, u"7"_s);
    list().setValue(u"AR"_s, ar);
    list().setValue(u"AP"_s, ap);

    const bool saved = guarded(m_book->port(), [&] { list().post(); });
    if (message.isEmpty()) {
        // On an unexpected refusal the failure message prints the texts the port received.
        QVERIFY2(saved, qPrintable(m_book->port().texts().join(u'\n')));
        QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL"_s).toInt(), before.toInt() + 1);
        return;
    }
    QVERIFY(!saved);
    QCOMPARE(m_book->port().texts(), QStringList{message});
    QCOMPARE(list().state(), DatasetState::Insert); // the input stays
    // The refused code is still in the row, so the user can correct it.
    QCOMPARE(list().value(u"AR"_s).toString(), ar);
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL"_s), before);
}

void TestHouseholdCard::savedCardBelongsToTheSettlement()
{
    list().append();
    list().setValue(u"LS"_s, u"880100"_s);
    list().setValue(u"STREET"_s, u"УЛ. ТЕСТОВАЯ"_s);
    list().setValue(u"HOUSE"_s, u"2"_s);
    // A KATO_ID of 1 is typed on purpose; the stored value must still be the context's settlement.
    list().setValue(u"KATO_ID"_s, 1);
    list().post();
    QCOMPARE(scalar(db(), u"select KATO_ID from KPU_CATAL where LS = '880100'"_s).toInt(),
             m_book->context().SettlementId);
    QCOMPARE(list().value(u"LS"_s).toString(), u"880100"_s); // the list stands on it again
}

void TestHouseholdCard::markingDatesTheCardAndRestoringKeepsTheDate()
{
    const int id = newCard(u"880200"_s);
    QVERIFY(list().locate(u"ID"_s, id));
    const QString sqlDate = u"select DATE_DELETED, IS_DELETED from KPU_CATAL where ID = ?"_s;

    // Answers are queued before the call that asks, and the next question takes the queued Yes.
    m_book->port().answer(Button::Yes);
    list().edit();
    list().setValue(u"IS_DELETED"_s, 1);
    m_book->card().markDeleted(true);
    // Marking stamps today's date in DATE_DELETED.
    QCOMPARE(scalar(db(), sqlDate, {id}).toDate(), QDate::currentDate());
    // The confirmation question ends with the card's account number, here 880200.
    QVERIFY(m_book->port().lastMessage().text.endsWith(u"с лицевым счетом № 880200?"_s));

    // An earlier date shows that restoring and marking again keep it.
    run(db(), u"update KPU_CATAL set DATE_DELETED = '2020-05-04' where ID = ?"_s, {id});
    // Rereads the list so the card carries the date written directly in the database.
    list().refresh();
    m_book->port().answer(Button::Yes);
    list().edit();
    list().setValue(u"IS_DELETED"_s, 0);
    m_book->card().markDeleted(false);
    // Restoring asks a question that opens with the stored date in dd.MM.yyyy form, here
    // 04.05.2020.
    QVERIFY(m_book->port().lastMessage().text.startsWith(
        u"Данное домашнее хозяйство удалено, дата удаления 04.05.2020."_s));
    // IS_DELETED and DATE_DELETED are joined into one string. After restoring, the flag is 0 but
    // the date stays.
    QCOMPARE(column(db(), u"select IS_DELETED || ' ' || DATE_DELETED from KPU_CATAL where ID = ?"_s, {id}),
             QStringList{u"0 2020-05-04"_s});

    m_book->port().answer(Button::Yes);
    list().edit();
    list().setValue(u"IS_DELETED"_s, 1);
    m_book->card().markDeleted(true);
    // Marking again keeps the earlier date 2020-05-04 instead of stamping today.
    QCOMPARE(column(db(), u"select IS_DELETED || ' ' || DATE_DELETED from KPU_CATAL where ID = ?"_s, {id}),
             QStringList{u"1 2020-05-04"_s});
}

void TestHouseholdCard::markingAnsweredNoSavesTheCardUnmarked()
{
    const int id = newCard(u"880300"_s);
    QVERIFY(list().locate(u"ID"_s, id));
    m_book->port().answer(Button::No);
    list().edit();
    list().setValue(u"IS_DELETED"_s, 1);
    m_book->card().markDeleted(true);
    // Answering No still leaves the list in Browse, with the flag 0 and no deletion date in the
    // database.
    QCOMPARE(list().state(), DatasetState::Browse);
    QCOMPARE(scalar(db(), u"select IS_DELETED from KPU_CATAL where ID = ?"_s, {id}).toInt(), 0);
    QVERIFY(scalar(db(), u"select DATE_DELETED from KPU_CATAL where ID = ?"_s, {id}).isNull());
}

void TestHouseholdCard::cardWithMembersIsNotDeleted()
{
    // Picks the settlement's first card that has both members (KPU_SRN) and land rows (ZEM).
    const QVariant id = scalar(db(), u"select first 1 c.ID from KPU_CATAL c where c.KATO_ID = ? and exists"
                                     " (select 1 from KPU_SRN s where s.ID_KPU_CATAL = c.ID)"
                                     " and exists (select 1 from ZEM z where z.ID_CATAL = c.ID)"_s,
                               {m_book->context().SettlementId});
    QVERIFY(list().locate(u"ID"_s, id));
    const QVariant land = scalar(db(), u"select count(*) from ZEM where ID_CATAL = ?"_s, {id});

    m_book->port().answer(Button::No); // not confirmed: nothing at all
    QVERIFY(!guarded(m_book->port(), [&] { list().remove(); }));
    // Not confirming shows only the question, with no refusal after it.
    QCOMPARE(m_book->port().messages().size(), 1);

    m_book->port().answer(Button::Yes);
    // Confirming reaches the members check, which refuses with a20. The card and all its land rows
    // stay.
    QVERIFY(!guarded(m_book->port(), [&] { list().remove(); }));
    QCOMPARE(m_book->port().lastMessage().text, catalog(u"a20"_s));
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where ID = ?"_s, {id}).toInt(), 1);
    QCOMPARE(scalar(db(), u"select count(*) from ZEM where ID_CATAL = ?"_s, {id}), land);
}

void TestHouseholdCard::deletionTakesTheSectionsAlong()
{
    // Picks a card with land and housing rows. Its members are then deleted directly, because
    // members block removal, as the previous test shows.
    const QVariant id = scalar(db(), u"select first 1 c.ID from KPU_CATAL c where c.KATO_ID = ?"
                                     " and exists (select 1 from ZEM z where z.ID_CATAL = c.ID)"
                                     " and exists (select 1 from KPU_RZHF r where r.ID_KPU_CATAL = c.ID)"_s,
                               {m_book->context().SettlementId});
    run(db(), u"delete from KPU_SRN where ID_KPU_CATAL = ?"_s, {id});
    // Reread after the direct delete so the list and its sections match the database before
    // removing.
    list().refresh();
    QVERIFY(list().locate(u"ID"_s, id));

    m_book->port().answer(Button::Yes);
    list().remove();
    // The last message is the confirm_del question that was answered Yes.
    QCOMPARE(m_book->port().lastMessage().text, catalog(u"confirm_del"_s));
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where ID = ?"_s, {id}).toInt(), 0);
    // Every section serving the household book must have lost every row linked through its link
    // column.
    for (const SectionInfo &section : SectionRegistry::all()) {
        if (!section.servesBook(Book::Household))
            continue;
        QCOMPARE(scalar(db(), u"select count(*) from %1 where %2 = ?"_s.arg(section.table, section.linkColumn), {id})
                     .toInt(),
                 0);
    }
}

void TestHouseholdCard::saveReturnsToTheFirstOfEqualAccountNumbers()
{
    m_book->context().SortOrder = 1; // by account number, so equal numbers stand together
    // ChangeKato is called with the current settlement after the order changes and before the two
    // cards are made.
    m_book->fdm().ChangeKato(m_book->context().SettlementId);
    const int first = newCard(u"880400"_s);
    const int second = newCard(u"880400"_s);
    QVERIFY(first != second);
    QVERIFY(list().locate(u"ID"_s, second));
    list().edit();
    list().setValue(u"FLAT"_s, u"9"_s);
    list().post();
    // Scans from the top for the first row with account 880400. The saved second card must come
    // back on that row, not on its own.
    int firstInList = 0;
    while (list().valueAt(firstInList, u"LS"_s).toString() != u"880400"_s)
        ++firstInList;
    QCOMPARE(list().recNo(), firstInList);
}

void TestHouseholdCard::saveMovesTheListOnceToItsCard()
{
    // Moves to the last card in the list.
    QVERIFY(list().locate(u"ID"_s, list().valueAt(list().recordCount() - 1, u"ID"_s)));
    const QString ls = list().value(u"LS"_s).toString();
    // currentRowChanged counts the list's row moves; cardShown counts how often the card was
    // shown.
    QSignalSpy moves(&list(), &Dataset::currentRowChanged);
    int shown = 0;
    connect(&m_book->card(), &HouseholdCard::cardShown, this, [&] { ++shown; });
    list().edit();
    list().setValue(u"STREET"_s, u"ЯЯЯ"_s); // a new place in the list (still the last): the list is reread
    list().post();
    QCOMPARE(list().value(u"LS"_s).toString(), ls);
    // Closed, opened on its first card, then straight to the saved one: no
    // walk through the list, whose every step would show a card.
    QCOMPARE(moves.count(), 3);
    // The final move lands on the row the list now stands on.
    QCOMPARE(moves.last().first().toInt(), list().recNo());
    QCOMPARE(shown, 1);
}

void TestHouseholdCard::saveRereadsTheListOnlyWhenTheCardMayMove_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("resets"); // of the list view: a reread closes and opens the list
    QTest::newRow("phone, place kept") << u"PHONE"_s << u"87001234567"_s << 0;
    // A null value tells the test to retype the field's current value, so nothing actually
    // changes.
    QTest::newRow("flat of a one-flat house, unchanged") << u"FLAT"_s << QString() << 0;
    QTest::newRow("street") << u"STREET"_s << u"AAA"_s << 2;
    QTest::newRow("flat") << u"FLAT"_s << u"999"_s << 2;
    QTest::newRow("account number") << u"LS"_s << u"100000001"_s << 2;
}

// Whether reread or kept, the list holds what the database gives for it: the
// settlement's cards in the list's order, the saved one with the date of
// actuality the database gave it.
void TestHouseholdCard::saveRereadsTheListOnlyWhenTheCardMayMove()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, resets);
    QVERIFY(list().locate(u"ID"_s, list().valueAt(list().recordCount() - 1, u"ID"_s)));
    const int id = list().value(u"ID"_s).toInt();
    // QString() from the data row is null, which tests as "keep what is there"; an empty string
    // would not.
    if (value.isNull())
        value = list().value(field).toString();
    // Each reread closes and opens the list, giving two resets; a kept place gives none.
    QSignalSpy reset(&list(), &Dataset::reset);
    int shown = 0;
    connect(&m_book->card(), &HouseholdCard::cardShown, this, [&] { ++shown; });

    list().edit();
    list().setValue(field, value);
    list().post();

    QCOMPARE(reset.count(), resets);
    // In both cases the card is shown exactly once.
    QCOMPARE(shown, 1);
    QCOMPARE(list().value(u"ID"_s).toInt(), id);
    QCOMPARE(list().value(field).toString(), value);
    QStringList listed;
    for (int row = 0; row < list().recordCount(); ++row)
        listed << list().valueAt(row, u"ID"_s).toString();
    // The list's own select is run with :KID replaced by a positional parameter bound to the
    // settlement. Its IDs must match the list row for row and in the same order.
    QCOMPARE(listed, column(db(), QString(list().selectSql()).replace(u":KID"_s, u"?"_s),
                            {m_book->context().SettlementId}));
    // DATE_ACTUAL is filled by the database, and the list must carry the value the database gave
    // rather than a client-side one.
    QCOMPARE(list().value(u"DATE_ACTUAL"_s).toDateTime(),
             scalar(db(), u"select DATE_ACTUAL from KPU_CATAL where ID = ?"_s, {id}).toDateTime());
}

void TestHouseholdCard::sectionOfAnUnsavedCardIsRefused()
{
    list().append(); // a new card, never saved
    // TZEM is the land section; its parent card was never posted.
    Dataset &land = m_book->fdm().section(u"TZEM"_s);
    land.append();
    land.setValue(u"PASHNYA"_s, 100);
    QVERIFY(!guarded(m_book->port(), [&] { land.post(); }));
    // The land post is refused with a51.
    QCOMPARE(m_book->port().lastMessage().text, catalog(u"a51"_s));
    QCOMPARE(land.state(), DatasetState::Browse); // the input is gone
    QCOMPARE(land.recordCount(), 0);
}

void TestHouseholdCard::headOfHouseholdIsALivingHead()
{
    const int id = newCard(u"880500"_s);
    // This member has DATE_SM set, and the header then shows no head of household.
    run(db(), u"insert into KPU_SRN (ID_KPU_CATAL, FAM, IM, OT, SROGD_ID, DATE_SM) values"
              " (?, 'ИВАНОВ', 'ИВАН', 'ИВАНОВИЧ', 1, '2020-01-01')"_s, {id});
    QVERIFY(list().locate(u"ID"_s, id));
    QCOMPARE(m_book->card().state().headOfHousehold(), u"Нет главы ДХ"_s);

    run(db(), u"insert into KPU_SRN (ID_KPU_CATAL, FAM, IM, OT, SROGD_ID) values"
              " (?, 'ПЕТРОВ', 'ПЁТР', 'ПЕТРОВИЧ', 1)"_s, {id});
    // Reruns the after-scroll work without moving, so the card state is recomputed over the new
    // member.
    list().runAfterScroll();
    // A member without DATE_SM becomes the head, shown as surname, name and patronymic joined by
    // spaces.
    QCOMPARE(m_book->card().state().headOfHousehold(), u"ПЕТРОВ ПЁТР ПЕТРОВИЧ"_s);
}

void TestHouseholdCard::editsTakeNoMoreThanTheirColumn_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // Thirty digits are typed. The account number keeps 25 and the phone keeps 20, while 101
    // Cyrillic letters in the street keep 100.
    const QString digits = u"123456789012345678901234567890"_s;
    QTest::newRow("account number of 25") << u"LS"_s << digits << digits.left(25);
    QTest::newRow("telephone of 20") << u"PHONE"_s << digits << digits.left(20);
    const QString street = QString(u"Ж"_s).repeated(101);
    QTest::newRow("street of 100 letters") << u"STREET"_s << street << street.left(100);
}

// Typing past a text column's length is not possible, so the save stores what
// the edit shows instead of failing on the engine's truncation error.
void TestHouseholdCard::editsTakeNoMoreThanTheirColumn()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    // Makes the new card current, so the page below edits it.
    const int id = m_book->newCurrentCard(u"4401"_s);
    HouseholdCardPage page(m_book->fdm(), m_book->card(), m_book->port());
    QLineEdit *edit = page.edit(field);
    // Selecting all makes the typed characters replace the shown text.
    edit->selectAll();
    for (QChar c : typed) // one by one: keyClicks takes Latin-1 only
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // The edit itself holds no more than the column takes, before anything is saved.
    QCOMPARE(edit->text(), stored);

    QVERIFY(guarded(m_book->port(), [&] { list().post(); }));
    QCOMPARE(m_book->port().texts(), QStringList());
    // The database holds exactly what the edit showed.
    QCOMPARE(scalar(db(), u"select %1 from KPU_CATAL where ID = ?"_s.arg(field), {id}).toString(), stored);
}

QTEST_MAIN(TestHouseholdCard)
#include "tst_householdcard.moc"
