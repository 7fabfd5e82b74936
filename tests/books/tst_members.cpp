/*
 * Tests the member and temporary-resident rules of the household book at three levels.
 * MemberValidation is called directly, with a value lookup and a fixed clock. The Members rules
 * are installed on the TSRN and TSRN2 datasets and driven by append, setValue and post. The
 * MembersPage widgets are checked over the same data. init builds a HouseholdBookFixture, gives
 * Members a clock fixed at Now, installs the rules and only then opens the book; cleanup resets
 * them in reverse. Dataset tests start from newHousehold, whose members are inserted straight into
 * KPU_SRN and read back through runAfterScroll. The fixture's port records every message and holds
 * the answer to a Yes/No question, queued before the post that asks it.
 */
#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/services/InputFilters.h"
#include "app/services/WorkContext.h"
#include "books/SectionLink.h"
#include "books/household/HouseholdCard.h"
#include "flk/MemberValidation.h"
#include "books/household/Members.h"
#include "books/household/MembersPage.h"
#include "db/TFDM.h"
#include "support/HouseholdBookFixture.h"
#include "support/TestSql.h"

#include "db/DateEdit.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <ctime>

using namespace Qt::StringLiterals;
using namespace TestSql;
using Button = PromptPort::Button;

namespace {

// The moment every age is counted from.
const QDateTime Now(QDate(2024, 6, 1), QTime(0, 0));

// Message texts are compared exactly against what the port records, line breaks included.
const QString Required = u"Не заполнены обязательные поля (Порядковый номер,\r\n"
                         "фамилия, имя, дата рождения,отношение к первому члену ДХ, пол, национальность,\r\n"
                         "образование, источники средств к существованию,ИИН)"_s;
const QString BadIin = u"Ошибка не понятные буквы, иероглифы и т.д., дубли по коду ИИН не допускаются."_s;
const QString FutureBirth = u"Год рождения не должен превышать текущего года и месяца!"_s;
const QString MinorHead =
    u"Несовершеннолетний член домашнего хозяйства не может быть главой домашнего хозяйства!"_s;
const QString NoArrival =
    u"Человек временно проживает в данном населенном пункте, заполните поле «дата прибытия»!"_s;
// The question asked when a death date or a departure is set; the answer queued on the port
// decides what the post does with the member.
const QString Leaving = u"Если ставится «дата смерти» или выбыл,\rто этот член д/х должен автоматически удалиться.\r"
                        "Вы желаете удалить? После «Выберите главу ДХ и заполните \r«Отношение к главе домашнего "
                        "хозяйства» всех членов домашнего хозяйства"_s;

// 16 years of 365.25 days before Now, to the day.
const QDate SixteenYearsAgo = Now.date().addDays(-5844);

// A member who passes every rule: an adult employee living on wages.
QVariantHash validMember()
{
    // SROGD_ID 1 would make this member the head, as the minor-head rows show, so 2 keeps that
    // rule out. PZ_ID 1 (employee) with SID_ID 1 (wages) passes the livelihood rule, and the IIN
    // has 12 digits and is not forbidden.
    return {
        {u"POR_NOM"_s, 2},
        {u"FAM"_s, u"ИВАНОВА"_s},
        {u"IM"_s, u"МАРИЯ"_s},
        {u"DATE_R"_s, QDate(1980, 5, 10)},
        {u"SROGD_ID"_s, 2},
        {u"POL_SPP_ID"_s, 2},
        {u"KN_ID"_s, 1},
        {u"SID_ID"_s, 1},
        {u"IIN"_s, u"800510400123"_s},
        {u"SUODH_ID"_s, 4},
        {u"PZ_ID"_s, 1},
    };
}

} // namespace

// The rules of the members and temporary residents over the demo okrug,
// driven through the data module's datasets as the members page drives them.
class TestMembers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void forbiddenIins();
    void validation_data();
    void validation();
    void ageIsCountedOnTheCalendar_data();
    void ageIsCountedOnTheCalendar();

    void firstMemberIsStoredWithoutChecks();
    void secondMemberWithoutIinIsRefused();
    void minorHeadIsRefusedByTheClock();
    void deathDateAnsweredYesDeletesThatMemberOnly();
    void deathDateAnsweredNoKeepsEditing();
    void newMemberWithDepartureIsDiscarded();
    void employeeLivesOnWages_data();
    void employeeLivesOnWages();
    void temporaryResident_data();
    void temporaryResident();
    void memberOfAnUnsavedCardIsRefused();
    void flatRuleFollowsTheHouseType_data();
    void flatRuleFollowsTheHouseType();
    void pageShowsAndEditsTheMembers();
    void wheelOverAnUnfocusedListScrollsTheForm();
    void datesTypedOnThePage_data();
    void datesTypedOnThePage();
    void calendarPicksTheDate();

private:
    Dataset &list() { return m_book->list(); }
    // Permanent members, stored in KPU_SRN.
    Dataset &members() { return m_book->fdm().section(u"TSRN"_s); }
    // Temporary residents, stored in KPU_SRN2.
    Dataset &residents() { return m_book->fdm().section(u"TSRN2"_s); }
    QSqlDatabase db() { return m_book->db(); }
    // A new household card, current in the list, with `stored` members.
    int newHousehold(const QString &ls, int stored);
    // Counts stored rows only, so input that has not been posted never shows here.
    int memberCount(int card)
    {
        return scalar(db(), u"select count(*) from KPU_SRN where ID_KPU_CATAL = ?"_s, {card}).toInt();
    }
    // Values are set in QHash order, not the order written, each on the row that is current in
    // `row`.
    void fill(Dataset &row, const QVariantHash &values);
    // A new current household whose one member (stored without checks, as a
    // first member is) passes every rule, with `changes` applied; its ID.
    int householdWithValidMember(const QString &ls, const QVariantHash &changes = {});

    std::unique_ptr<HouseholdBookFixture> m_book;
    std::unique_ptr<Members> m_members;
};

void TestMembers::init()
{
    m_book = std::make_unique<HouseholdBookFixture>();
    QVERIFY2(m_book->isReady(), qPrintable(m_book->errorString()));
    m_members = std::make_unique<Members>(m_book->fdm(), m_book->port());
    // Every age the rules count is taken against the fixed Now, so the results do not depend on
    // the day the tests run.
    m_members->setClock([] { return Now; });
    m_members->install();
    m_book->open();
}

void TestMembers::cleanup()
{
    m_members.reset();
    m_book.reset();
}

int TestMembers::newHousehold(const QString &ls, int stored)
{
    // The card is made with FLAT 5, which flatRuleFollowsTheHouseType checks is kept in the table.
    const int id = m_book->newCurrentCard(ls, {.flat = u"5"_s});
    for (int n = 1; n <= stored; ++n) {
        // Member n gets order number n, surname ЧЛЕН plus n, an IIN ending in n and relation code
        // n, so member 1 has relation 1, the head's code.
        run(db(),
            u"insert into KPU_SRN (ID_KPU_CATAL, POR_NOM, FAM, IM, IIN, SROGD_ID) values (?, ?, ?, 'ТЕСТ', ?, ?)"_s,
            {id, n, u"ЧЛЕН%1"_s.arg(n), u"80051040012%1"_s.arg(n), n});
    }
    list().runAfterScroll(); // the sections of the card, as a move to it reads them
    return id;
}

void TestMembers::fill(Dataset &row, const QVariantHash &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row.setValue(it.key(), it.value());
}

int TestMembers::householdWithValidMember(const QString &ls, const QVariantHash &changes)
{
    // No member is stored, so the one appended here is the first and is stored without checks.
    newHousehold(ls, 0);
    members().append();
    QVariantHash values = validMember();
    // QVariantHash::insert of a hash overwrites the keys present in `changes` and keeps the rest
    // of validMember.
    values.insert(changes);
    fill(members(), values);
    members().post();
    // The value is read back from the current row after the post, and later SQL checks select the
    // member by this ID.
    return members().value(u"ID"_s).toInt();
}

void TestMembers::forbiddenIins()
{
    // There are 20 entries. The first ForbiddenOnSave of them are refused when a member is saved;
    // the later ones only by the batch check, as the validation rows for 000011111111 and
    // 000000123456 show.
    const QStringList &all = MemberValidation::forbiddenIins();
    QCOMPARE(all.size(), 20);
    QCOMPARE(all.first(), u"000000000000"_s);
    QCOMPARE(all.at(MemberValidation::ForbiddenOnSave - 1), u"999999999999"_s);
    QCOMPARE(all.at(MemberValidation::ForbiddenOnSave), u"000011111111"_s);
    QCOMPARE(all.last(), u"000000123456"_s);
    // 123456789123 is among the entries refused on save; 000006666666 is not.
    QVERIFY(MemberValidation::isForbiddenOnSave(u"123456789123"_s));
    QVERIFY(!MemberValidation::isForbiddenOnSave(u"000006666666"_s));
}

void TestMembers::validation_data()
{
    QTest::addColumn<QVariantHash>("changes"); // on top of validMember(); an invalid value empties the field
    QTest::addColumn<QString>("message");      // empty: the member passes

    auto row = [](const char *name, const QVariantHash &changes, const QString &message) {
        QTest::newRow(name) << changes << message;
    };
    // A default QVariant stands for an empty field.
    const QVariant none;
    row("valid member", {}, {});
    row("no order number", {{u"POR_NOM"_s, none}}, Required);
    // Only one of surname and first name is needed; a row with both empty fails the required
    // check.
    row("surname empty, first name given", {{u"FAM"_s, none}}, {});
    row("first name empty, surname given", {{u"IM"_s, none}}, {});
    row("surname and first name empty", {{u"FAM"_s, none}, {u"IM"_s, none}}, Required);
    row("no birth date", {{u"DATE_R"_s, none}}, Required);
    row("no relation", {{u"SROGD_ID"_s, none}}, Required);
    row("no sex", {{u"POL_SPP_ID"_s, none}}, Required);
    row("no nationality", {{u"KN_ID"_s, none}}, Required);
    row("no source of livelihood", {{u"SID_ID"_s, none}}, Required);
    row("no IIN", {{u"IIN"_s, none}}, Required);
    // An empty string counts as a missing IIN, the same as no value at all.
    row("empty IIN text", {{u"IIN"_s, QString()}}, Required);
    row("no education: not required", {{u"SUODH_ID"_s, none}}, {});
    // Eleven digits fail with the catalog's iin12 text, not with the required message.
    row("IIN of 11 digits", {{u"IIN"_s, u"80051040012"_s}}, catalog(u"iin12"_s));
    row("IIN of 13 characters", {{u"IIN"_s, u"8005104001234"_s}}, {});
    row("IIN with a letter", {{u"IIN"_s, u"80051040012A"_s}}, {});
    row("IIN 000000000000", {{u"IIN"_s, u"000000000000"_s}}, BadIin);
    row("IIN 123456789123", {{u"IIN"_s, u"123456789123"_s}}, BadIin);
    row("IIN 999999999999", {{u"IIN"_s, u"999999999999"_s}}, BadIin);
    row("IIN 000011111111: batch check only", {{u"IIN"_s, u"000011111111"_s}}, {});
    row("IIN 000000123456: batch check only", {{u"IIN"_s, u"000000123456"_s}}, {});
    row("born tomorrow", {{u"DATE_R"_s, Now.date().addDays(1)}}, FutureBirth);
    // A birth on Now's own date is no future birth; only a later day is.
    row("born today", {{u"DATE_R"_s, Now.date()}, {u"SROGD_ID"_s, 3}}, {});
    // SixteenYearsAgo is 16 × 365.25 = 5844 days back, so a head born that day is exactly 16, and
    // one born a day later is refused with MinorHead.
    row("head exactly 16", {{u"DATE_R"_s, SixteenYearsAgo}, {u"SROGD_ID"_s, 1}}, {});
    row("head a day short of 16", {{u"DATE_R"_s, SixteenYearsAgo.addDays(1)}, {u"SROGD_ID"_s, 1}}, MinorHead);
    // The age limit binds only the head; any other relation may be younger.
    row("not head, a day short of 16", {{u"DATE_R"_s, SixteenYearsAgo.addDays(1)}}, {});
    row("temporary without arrival", {{u"IS_TEMP"_s, 1}}, NoArrival);
    row("temporary with arrival", {{u"IS_TEMP"_s, 1}, {u"DATE_IN"_s, QDate(2023, 3, 1)}}, {});
    // An employee (PZ_ID 1) on SID_ID 5 gets a108; employments 2, 3 and 5 on wages (SID_ID 1) get
    // a109.
    row("employee on pension", {{u"SID_ID"_s, 5}}, catalog(u"a108"_s));
    row("employer on wages", {{u"PZ_ID"_s, 2}}, catalog(u"a109"_s));
    row("entrepreneur on wages", {{u"PZ_ID"_s, 3}}, catalog(u"a109"_s));
    row("farm member on wages", {{u"PZ_ID"_s, 5}}, catalog(u"a109"_s));
    row("employer on business income", {{u"PZ_ID"_s, 2}, {u"SID_ID"_s, 2}}, {});
    // A household plot worker (PZ_ID 4) on wages gets a110, but passes with SID_ID 3.
    row("household plot worker on wages", {{u"PZ_ID"_s, 4}}, catalog(u"a110"_s));
    row("household plot worker on its income", {{u"PZ_ID"_s, 4}, {u"SID_ID"_s, 3}}, {});
    // Employment 6 has no rule against wages.
    row("unpaid family worker on wages", {{u"PZ_ID"_s, 6}}, {});
    // The education code decides whether the livelihood rule runs: SUODH_ID 2 or none skips it,
    // while 3 and 9 apply it and refuse SID_ID 4 with a108.
    row("education 2: no livelihood rule", {{u"SUODH_ID"_s, 2}, {u"SID_ID"_s, 4}}, {});
    row("education 3", {{u"SUODH_ID"_s, 3}, {u"SID_ID"_s, 4}}, catalog(u"a108"_s));
    row("education 9", {{u"SUODH_ID"_s, 9}, {u"SID_ID"_s, 4}}, catalog(u"a108"_s));
    row("no education: no livelihood rule", {{u"SUODH_ID"_s, none}, {u"SID_ID"_s, 4}}, {});
    row("no employment: no livelihood rule", {{u"PZ_ID"_s, none}, {u"SID_ID"_s, 4}}, {});
    // For an employee, SID_ID 4 passes at 14 but is refused at 15 years and a day.
    row("employee of 14", {{u"DATE_R"_s, Now.date().addYears(-14)}, {u"SID_ID"_s, 4}}, {});
    row("employee of 15", {{u"DATE_R"_s, Now.date().addYears(-15).addDays(-1)}, {u"SID_ID"_s, 4}},
        catalog(u"a108"_s));
    // Several rules fail: the first one in order speaks.
    row("required before IIN length", {{u"POR_NOM"_s, none}, {u"IIN"_s, u"123"_s}}, Required);
    // These rows fix the order among rules that fail together: required fields before IIN length,
    // IIN length and forbidden IIN before future birth, minor head before arrival, arrival before
    // livelihood.
    row("IIN length before birth date", {{u"IIN"_s, u"123"_s}, {u"DATE_R"_s, Now.date().addDays(1)}},
        catalog(u"iin12"_s));
    row("forbidden IIN before birth date",
        {{u"IIN"_s, u"999999999999"_s}, {u"DATE_R"_s, Now.date().addDays(1)}}, BadIin);
    row("minor head before arrival",
        {{u"DATE_R"_s, SixteenYearsAgo.addDays(1)}, {u"SROGD_ID"_s, 1}, {u"IS_TEMP"_s, 1}}, MinorHead);
    row("arrival before livelihood", {{u"IS_TEMP"_s, 1}, {u"SID_ID"_s, 5}}, NoArrival);
}

void TestMembers::ageIsCountedOnTheCalendar_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("age");

    const struct
    {
        const char *name;
        QDate birth, today;
        QTime time;
        int age;
    } borders[] = {
        // Summer time began in between (Berlin, 25.03.2029): the clock's hour is no year's hour.
        {"16 at half past midnight", QDate(2013, 3, 28), QDate(2029, 3, 28), QTime(0, 30), 16},
        {"16 minus half an hour", QDate(2013, 3, 28), QDate(2029, 3, 27), QTime(23, 30), 15},
        // Almaty moved from +6 to +5 on 01.03.2024.
        {"half an hour short of 16", QDate(2008, 3, 2), QDate(2024, 3, 1), QTime(23, 30), 15},
        {"16 at midnight", QDate(2008, 3, 2), QDate(2024, 3, 2), QTime(0, 0), 16},
        // 15 years of 365.25 days are 5478 days and 18 hours.
        {"a minute short of 15", QDate(2009, 1, 1), QDate(2024, 1, 1), QTime(17, 59), 14},
        {"15 at 18:00", QDate(2009, 1, 1), QDate(2024, 1, 1), QTime(18, 0), 15},
    };
    // Every border case is repeated in four zones, so a case whose age differs by zone fails.
    for (const char *zone : {"UTC", "Europe/Berlin", "Asia/Almaty", "America/Sao_Paulo"}) {
        for (const auto &b : borders)
            QTest::addRow("%s, %s", zone, b.name) << QByteArray(zone) << b.birth << b.today << b.time << b.age;
    }
}

// The same date and clock give the same age whatever the zone and its
// changes between the birth and today; the minor-head rule follows.
void TestMembers::ageIsCountedOnTheCalendar()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(QTime, time);
    QFETCH(int, age);

    // The scope guard restores TZ even when a check fails and returns early, so later tests run in
    // the zone they started with.
    const QByteArray previous = qgetenv("TZ");
    const auto restore = qScopeGuard([&] {
        previous.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", previous);
        tzset();
    });
    qputenv("TZ", zone);
    // tzset makes the C runtime re-read TZ at once, before any local time is built.
    tzset();

    // A date with a clock gives local time in the zone just set; isValid confirms the chosen clock
    // exists there.
    const QDateTime now(today, time);
    QVERIFY(now.isValid());
    // From midnight 2009-01-01 to 2024-01-01 there are 5478 calendar days, so 15 years need 18
    // more hours: 17:59 gives 14 and 18:00 gives 15.
    QCOMPARE(MemberValidation::ageInYears(birth, now), age);

    QVariantHash head = validMember();
    head.insert(u"DATE_R"_s, birth);
    head.insert(u"SROGD_ID"_s, 1);
    // firstFailure takes a field lookup and the moment, so the whole rule chain runs here without
    // a dataset; for a head under 16 the first failure is MinorHead.
    QCOMPARE(MemberValidation::firstFailure([&head](const QString &field) { return head.value(field); }, now),
             age < 16 ? MinorHead : QString());
}

void TestMembers::validation()
{
    QFETCH(QVariantHash, changes);
    QFETCH(QString, message);

    // Changes replace the valid values key by key, an invalid QVariant standing for an empty
    // field.
    QVariantHash member = validMember();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        member.insert(it.key(), it.value());
    const auto value = [&member](const QString &field) { return member.value(field); };
    QCOMPARE(MemberValidation::firstFailure(value, Now), message);
}

void TestMembers::firstMemberIsStoredWithoutChecks()
{
    // No stored members: the appended row is the household's first.
    const int card = newHousehold(u"881001"_s, 0);
    QVERIFY(members().isEmpty());
    members().append();
    fill(members(), {{u"FAM"_s, u"ПЕРВЫЙ"_s}, {u"DATE_SM"_s, QDate(2020, 1, 1)}}); // no IIN, a death date
    // The test reads guarded's result as whether the post went through; here it must go through,
    // and the port must have shown nothing.
    QVERIFY(guarded(m_book->port(), [&] { members().post(); }));
    QVERIFY2(m_book->port().messages().isEmpty(), qPrintable(m_book->port().texts().join(u'\n')));
    QCOMPARE(column(db(), u"select FAM || ' ' || DATE_SM from KPU_SRN where ID_KPU_CATAL = ?"_s, {card}),
             QStringList{u"ПЕРВЫЙ 2020-01-01"_s});
    QCOMPARE(members().recordCount(), 1); // reread
}

void TestMembers::secondMemberWithoutIinIsRefused()
{
    // One member is already stored, so the appended one is the second and every rule applies to
    // it.
    const int card = newHousehold(u"881002"_s, 1);
    QCOMPARE(members().recordCount(), 1);
    members().append();
    QVariantHash member = validMember();
    member.remove(u"IIN"_s);
    fill(members(), member);
    // Without an IIN the post is refused with the Required text.
    QVERIFY(!guarded(m_book->port(), [&] { members().post(); }));
    QCOMPARE(m_book->port().texts(), QStringList{Required});
    QCOMPARE(members().state(), DatasetState::Insert); // the input stays
    QCOMPARE(members().value(u"FAM"_s).toString(), u"ИВАНОВА"_s);
    // Nothing reaches KPU_SRN while the post is refused.
    QCOMPARE(memberCount(card), 1);

    // Mended, it is stored and tied to the household.
    members().setValue(u"IIN"_s, u"800510400123"_s);
    // The same row in Insert, with the IIN set, now posts, and the count goes from 1 to 2.
    QVERIFY(guarded(m_book->port(), [&] { members().post(); }));
    QCOMPARE(memberCount(card), 2);
}

void TestMembers::minorHeadIsRefusedByTheClock()
{
    const int card = newHousehold(u"881003"_s, 1);
    members().append();
    fill(members(), validMember());
    // The second fill makes the row the head and moves the birth to one day after SixteenYearsAgo,
    // just short of 16 against the fixed clock.
    fill(members(), {{u"SROGD_ID"_s, 1}, {u"DATE_R"_s, SixteenYearsAgo.addDays(1)}});
    QVERIFY(!guarded(m_book->port(), [&] { members().post(); }));
    QCOMPARE(m_book->port().texts(), QStringList{MinorHead});

    // Moving the birth back one day, to exactly 16, lets the same row post.
    members().setValue(u"DATE_R"_s, SixteenYearsAgo);
    QVERIFY(guarded(m_book->port(), [&] { members().post(); }));
    QCOMPARE(memberCount(card), 2);
}

void TestMembers::deathDateAnsweredYesDeletesThatMemberOnly()
{
    const int card = newHousehold(u"881004"_s, 2);
    // Member IDs in ID order, read as strings; the first one gets the death date.
    const QStringList before = column(db(), u"select ID from KPU_SRN where ID_KPU_CATAL = ? order by ID"_s, {card});
    QCOMPARE(before.size(), 2);
    QVERIFY(members().locate(u"ID"_s, before.first()));
    members().edit();
    members().setValue(u"DATE_SM"_s, QDate(2024, 2, 3));
    // The answer is queued on the port before the post that asks the question.
    m_book->port().answer(Button::Yes);
    // guarded's result is not checked; the outcome is read from the table and the dataset instead.
    guarded(m_book->port(), [&] { members().post(); });

    QCOMPARE(m_book->port().texts(), QStringList{Leaving});
    // The question offers exactly Yes and No.
    QCOMPARE(m_book->port().lastMessage().buttons, PromptPort::Buttons(Button::Yes | Button::No));
    // Only the edited member is deleted from KPU_SRN; the other stays and becomes the dataset's
    // current row.
    QCOMPARE(column(db(), u"select ID from KPU_SRN where ID_KPU_CATAL = ?"_s, {card}), QStringList{before.last()});
    QCOMPARE(members().state(), DatasetState::Browse);
    QCOMPARE(members().recordCount(), 1);
    QCOMPARE(members().value(u"ID"_s).toString(), before.last());
}

void TestMembers::deathDateAnsweredNoKeepsEditing()
{
    const int card = newHousehold(u"881005"_s, 2);
    // The first member gets a death date; answering No refuses the post.
    members().first();
    members().edit();
    members().setValue(u"DATE_SM"_s, QDate(2024, 2, 3));
    m_book->port().answer(Button::No);
    QVERIFY(!guarded(m_book->port(), [&] { members().post(); }));

    QCOMPARE(m_book->port().texts(), QStringList{Leaving});
    // The row stays in Edit with the death date kept as input, while KPU_SRN stores no death date
    // at all.
    QCOMPARE(members().state(), DatasetState::Edit);
    QCOMPARE(members().value(u"DATE_SM"_s).toDate(), QDate(2024, 2, 3));
    QCOMPARE(memberCount(card), 2);
    QCOMPARE(scalar(db(), u"select count(*) from KPU_SRN where ID_KPU_CATAL = ? and DATE_SM is not null"_s, {card})
                 .toInt(),
             0);
}

void TestMembers::newMemberWithDepartureIsDiscarded()
{
    const int card = newHousehold(u"881006"_s, 2);
    members().append();
    fill(members(), validMember());
    // A departure date on a new member asks the same question; Yes throws the input away instead
    // of storing it.
    members().setValue(u"DATE_OUT"_s, QDate(2024, 5, 1));
    m_book->port().answer(Button::Yes);
    guarded(m_book->port(), [&] { members().post(); });

    QCOMPARE(m_book->port().texts(), QStringList{Leaving});
    QCOMPARE(members().state(), DatasetState::Browse);
    // Only the two stored members remain, in both the dataset and the table.
    QCOMPARE(members().recordCount(), 2);
    QCOMPARE(column(db(), u"select FAM from KPU_SRN where ID_KPU_CATAL = ? order by ID"_s, {card}),
             (QStringList{u"ЧЛЕН1"_s, u"ЧЛЕН2"_s}));
}

void TestMembers::employeeLivesOnWages_data()
{
    QTest::addColumn<int>("employment");
    QTest::addColumn<int>("source"); // after the change, the source having been 5
    QTest::newRow("employee") << 1 << 1;
    QTest::newRow("employer") << 2 << 5;
    QTest::newRow("unemployed") << 7 << 5;
}

void TestMembers::employeeLivesOnWages()
{
    QFETCH(int, employment);
    QFETCH(int, source);
    newHousehold(u"881007"_s, 1);
    members().edit();
    // The source is set to 5 first, so only a change made by the rules can turn it into 1.
    members().setValue(u"SID_ID"_s, 5);
    // Employee (1) switches the source to wages (1); employer (2) and unemployed (7) leave it at
    // 5.
    members().setValue(u"PZ_ID"_s, employment);
    QCOMPARE(members().value(u"SID_ID"_s).toInt(), source);
}

void TestMembers::temporaryResident_data()
{
    QTest::addColumn<QVariantHash>("values");
    QTest::addColumn<QString>("message"); // empty: stored

    // A resident needs surname, first name, birth date and sex; no IIN is required.
    const QVariantHash complete = {{u"FAM"_s, u"ВРЕМЕННЫЙ"_s},
                                   {u"IM"_s, u"ГОСТЬ"_s},
                                   {u"DATE_R"_s, QDate(1990, 1, 2)},
                                   {u"POL_SPP_ID"_s, 1}};
    QTest::newRow("without IIN") << complete << QString();
    // Each row drops one required field and expects the catalog's a68 text.
    for (const QString &field : {u"FAM"_s, u"IM"_s, u"DATE_R"_s, u"POL_SPP_ID"_s}) {
        QVariantHash values = complete;
        values.remove(field);
        QTest::addRow("without %s", qPrintable(field)) << values << catalog(u"a68"_s);
    }
}

void TestMembers::temporaryResident()
{
    QFETCH(QVariantHash, values);
    QFETCH(QString, message);
    const int card = newHousehold(u"881008"_s, 1);
    const QString count = u"select count(*) from KPU_SRN2 where ID_KPU_CATAL = ?"_s;

    residents().append();
    fill(residents(), values);
    // On refusal, guarded must report failure, the input must stay in Insert and KPU_SRN2 must
    // stay empty for the card.
    const bool saved = guarded(m_book->port(), [&] { residents().post(); });
    if (message.isEmpty()) {
        QVERIFY2(saved, qPrintable(m_book->port().texts().join(u'\n')));
        QCOMPARE(scalar(db(), count, {card}).toInt(), 1);
        QCOMPARE(residents().recordCount(), 1);
        return;
    }
    QVERIFY(!saved);
    QCOMPARE(m_book->port().texts(), QStringList{message});
    QCOMPARE(residents().state(), DatasetState::Insert);
    QCOMPARE(scalar(db(), count, {card}).toInt(), 0);
}

void TestMembers::memberOfAnUnsavedCardIsRefused()
{
    newHousehold(u"881009"_s, 1);
    list().append(); // a new card, never saved: its sections are empty
    QVERIFY(members().isEmpty());
    members().append();
    fill(members(), validMember());
    QVERIFY(!guarded(m_book->port(), [&] { members().post(); }));
    // The post is refused with the catalog's a51 text.
    QCOMPARE(m_book->port().texts(), QStringList{catalog(u"a51"_s)});
    QCOMPARE(members().state(), DatasetState::Browse); // the input is gone
    QCOMPARE(members().recordCount(), 0);
}

void TestMembers::flatRuleFollowsTheHouseType_data()
{
    QTest::addColumn<int>("houseType");
    QTest::addColumn<bool>("applies");
    QTest::newRow("one-flat house") << 1 << true;
    QTest::newRow("two-flat house") << 4 << false;
}

void TestMembers::flatRuleFollowsTheHouseType()
{
    QFETCH(int, houseType);
    QFETCH(bool, applies);
    const int card = newHousehold(u"881010"_s, 1);
    // The house type is written straight into KPU_RZHF, and the card's sections are read again so
    // the rules see it.
    run(db(), u"insert into KPU_RZHF (ID_KPU_CATAL, SPVOB_ID) values (?, ?)"_s, {card, houseType});
    list().runAfterScroll();
    // Counts the flatEditLocked signals from the installed Members.
    QSignalSpy locked(m_members.get(), &Members::flatEditLocked);

    members().append();
    fill(members(), validMember());
    QVERIFY(guarded(m_book->port(), [&] { members().post(); }));
    QCOMPARE(memberCount(card), 2);
    // For house type 1, posting a member emits flatEditLocked once and sets FLAT to 0 in the card,
    // which is left in Edit; the stored FLAT stays 5. For type 4 nothing changes.
    QCOMPARE(locked.count(), applies ? 1 : 0);
    // The card waits in editing for the user to save it.
    QCOMPARE(list().state(), applies ? DatasetState::Edit : DatasetState::Browse);
    QCOMPARE(list().value(u"FLAT"_s).toString(), applies ? u"0"_s : u"5"_s);
    QCOMPARE(scalar(db(), u"select FLAT from KPU_CATAL where ID = ?"_s, {card}).toString(), u"5"_s);
}

void TestMembers::pageShowsAndEditsTheMembers()
{
    // The page is shown before the household is made, so it must follow the datasets as they fill.
    MembersPage page(m_book->fdm(), m_book->port());
    page.show();
    newHousehold(u"881011"_s, 2);
    QCOMPARE(page.count(), 2);
    QCOMPARE(page.tabText(0), u"Постоянно проживающие"_s);
    QCOMPARE(page.tabText(1), u"Временно проживающие"_s);

    // The narrow list: order number and name of each member.
    QAbstractItemModel *model = page.memberList()->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(1, 0).data().toString(), u"2"_s);
    QCOMPARE(model->index(1, 1).data().toString(), u"ЧЛЕН2"_s);
    // Selecting a list row moves the dataset's current record: row 1 is recNo 1, the second
    // member.
    page.memberList()->selectRow(1);
    QCOMPARE(members().recNo(), 1);
    QCOMPARE(qobject_cast<QLineEdit *>(page.memberField(u"FAM"_s))->text(), u"ЧЛЕН2"_s);
    // The relation combo shows the stored code through its item data: 2 for the second member.
    QCOMPARE(qobject_cast<QComboBox *>(page.memberField(u"SROGD_ID"_s))->currentData().toInt(), 2);

    // Every shown column of the member table has its widget.
    for (const QString &field : {u"POR_NOM"_s, u"FAM"_s, u"IM"_s, u"OT"_s, u"IIN"_s, u"SROGD_ID"_s, u"POL_SPP_ID"_s,
                                 u"KN_ID"_s, u"DATE_R"_s, u"DATE_SM"_s, u"DATE_IN"_s, u"DATE_OUT"_s, u"SUODH_ID"_s,
                                 u"PZ_ID"_s, u"SID_ID"_s, u"SID2_ID"_s, u"SID3_ID"_s, u"IS_TEMP"_s, u"IS_TEMP_OUT"_s,
                                 u"DATE_ACTUAL"_s})
        QVERIFY2(page.memberField(field), qPrintable(field));
    // The IIN editor carries an InputFilter child that limits it to 12 characters of the IIN key
    // set.
    const auto *iin = page.memberField(u"IIN"_s)->findChild<InputFilter *>();
    QVERIFY(iin);
    QCOMPARE(iin->options().maxLength, 12);
    QCOMPARE(iin->options().keys, InputFilter::Keys::Iin);

    // Choosing "employee" shows wages as the first source at once.
    auto *employment = qobject_cast<QComboBox *>(page.memberField(u"PZ_ID"_s));
    const int employee = employment->findData(1);
    QVERIFY(employee >= 0);
    employment->setCurrentIndex(employee);
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice, so
    // the test emits it to reach the page's handler.
    emit employment->activated(employee);
    // The handler puts the row into Edit and sets the first source to wages, code 1.
    QCOMPARE(members().state(), DatasetState::Edit);
    QCOMPARE(qobject_cast<QComboBox *>(page.memberField(u"SID_ID"_s))->currentData().toInt(), 1);
    // cancel drops the edit, so the checks below see the browsed row.
    members().cancel();

    // Temporary residents are only viewed.
    QVERIFY(page.memberField(u"FAM"_s)->isEnabled());
    // Resident fields are disabled, but their list stays enabled so that residents can still be
    // browsed.
    QVERIFY(!page.residentField(u"FAM"_s)->isEnabled());
    QVERIFY(page.residentList()->isEnabled());
}

// One tick of the mouse wheel as the window system delivers it: handed on to
// the parents while nobody takes it.
void wheelDown(QWidget *widget)
{
    // The tick is aimed at the widget's centre, with an angle delta of -120, one notch downwards.
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent tick(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // Marked spontaneous and passed to notify directly, the event is handled as one from the
    // window system rather than one sent by code.
    QSpontaneKeyEvent::setSpontaneous(&tick);
    qApp->notify(widget, &tick);
}

void TestMembers::wheelOverAnUnfocusedListScrollsTheForm()
{
    m_book->fdm().reference(u"KPU_SPR_SPP"_s).open(); // start-up opens the list of sexes
    MembersPage page(m_book->fdm(), m_book->port());
    page.resize(900, 300); // the form scrolls
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // The member is stored with sex 1, so a wheel step that reached the combo would show 2.
    const int member = householdWithValidMember(u"881021"_s, {{u"POL_SPP_ID"_s, 1}});
    auto *sex = qobject_cast<QComboBox *>(page.memberField(u"POL_SPP_ID"_s));
    QScrollBar *scroll = page.memberPage()->findChild<QScrollArea *>()->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), 0);
    // Focus goes to the surname field, leaving the sex combo unfocused.
    page.memberField(u"FAM"_s)->setFocus();

    wheelDown(sex);
    QVERIFY(!sex->hasFocus());
    QCOMPARE(sex->currentData(), QVariant(1));
    QCOMPARE(members().state(), DatasetState::Browse);
    // The wheel scrolled the form instead: the combo kept 1, the row stayed in Browse, and KPU_SRN
    // still holds 1.
    QVERIFY(scroll->value() > 0);
    QCOMPARE(scalar(db(), u"select POL_SPP_ID from KPU_SRN where ID = ?"_s, {member}), QVariant(1));

    sex->setFocus(); // focused, the list takes the wheel
    wheelDown(sex);
    // Focused, the combo moves to the next item, 2, and the change enters the dataset, putting it
    // into Edit.
    QCOMPARE(sex->currentData(), QVariant(2));
    QCOMPARE(members().state(), DatasetState::Edit);
    QCOMPARE(members().value(u"POL_SPP_ID"_s), QVariant(2));
}

namespace {
// Passed through the test data as int and cast back in the test.
enum class Save { Leave, PageButton, ToolBar };
}

void TestMembers::datesTypedOnThePage_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QDate>("before");
    QTest::addColumn<QString>("keys"); // empty: the digits deleted
    QTest::addColumn<int>("save");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDate>("stored");

    // The single catalog a19 text expected whenever a typed date is refused.
    const QStringList refused{catalog(u"a19"_s)};
    const auto row = [](const char *name, const QString &field, QDate before, const QString &keys, Save save,
                        const QStringList &messages, const QString &shown, QDate stored) {
        QTest::newRow(name) << field << before << keys << int(save) << messages << shown << stored;
    };
    // Eight digits fill the date mask without separators.
    row("digits alone make the date", u"DATE_IN"_s, {}, u"01012030"_s, Save::ToolBar, {}, u"01.01.2030"_s,
        QDate(2030, 1, 1));
    // 31.12.2050 is accepted, while 1889 and year 0001 are refused.
    row("last year of the rule", u"DATE_IN"_s, {}, u"31122050"_s, Save::PageButton, {}, u"31.12.2050"_s,
        QDate(2050, 12, 31));
    row("no such day, on leaving", u"DATE_IN"_s, {}, u"31022020"_s, Save::Leave, refused, u"31.02.2020"_s, {});
    row("year 1889, on leaving", u"DATE_IN"_s, {}, u"01011889"_s, Save::Leave, refused, u"01.01.1889"_s, {});
    row("year 0001, saved from the tool bar", u"DATE_IN"_s, {}, u"01010001"_s, Save::ToolBar, refused,
        u"01.01.0001"_s, {});
    row("year 0001, saved by the page's button", u"DATE_IN"_s, {}, u"01010001"_s, Save::PageButton, refused,
        u"01.01.0001"_s, {});
    // Half a date shows the unfilled part of the mask as underscores.
    row("half a date, saved from the tool bar", u"DATE_IN"_s, {}, u"0101"_s, Save::ToolBar, refused,
        u"01.01.____"_s, {});
    // Delete on the selected text empties the field: it shows the bare mask and stores no date.
    row("death date cleared", u"DATE_SM"_s, QDate(2020, 1, 1), QString(), Save::ToolBar, {}, u"__.__.____"_s, {});
}

// A date typed on the form: one Russian message when it is no date of the
// rule, whether the field is left or the row saved without leaving it; the
// input stays and the row stays in editing.
void TestMembers::datesTypedOnThePage()
{
    QFETCH(QString, field);
    QFETCH(QDate, before);
    QFETCH(QString, keys);
    QFETCH(int, save);
    QFETCH(QStringList, messages);
    QFETCH(QString, shown);
    QFETCH(QDate, stored);

    MembersPage page(m_book->fdm(), m_book->port());
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // The member is stored with the field already at `before`, so a refused input must leave that
    // value in the table.
    const int member = householdWithValidMember(u"881022"_s, {{field, before}});
    auto *edit = qobject_cast<DateEdit *>(page.memberField(field));
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    if (keys.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, keys);
    // Typing alone puts the row into Edit.
    QCOMPARE(members().state(), DatasetState::Edit);

    switch (Save(save)) {
    case Save::Leave:
        // Clicking the surname moves focus off the date field, which writes the date without
        // posting the row.
        QTest::mouseClick(page.memberField(u"FAM"_s), Qt::LeftButton);
        break;
    case Save::PageButton:
        // Clicking the page's own save button moves focus off the date field before the row is
        // posted, unlike the tool-bar case.
        QTest::mouseClick(page.memberPage()->findChild<QPushButton *>(u"save"_s), Qt::LeftButton);
        break;
    case Save::ToolBar: // a tool button takes no focus: the field is not left
        guarded(m_book->port(), [&] { members().post(); });
        break;
    }
    // Processes events queued by the click or the post before the outcome is read.
    QCoreApplication::processEvents();

    QCOMPARE(m_book->port().texts(), messages);
    QCOMPARE(edit->displayText(), shown);
    const bool refused = !messages.isEmpty();
    // The row leaves editing only when the date was accepted and the row saved; leaving the field
    // alone does not post it.
    QCOMPARE(members().isEditing(), refused || Save(save) == Save::Leave);
    // A refused date keeps focus in its field, with the typed text still shown.
    if (refused)
        QVERIFY(edit->hasFocus());
    else
        QCOMPARE(members().value(field).toDate(), stored);
    // The table keeps `before` when the date is refused; otherwise it holds the new date, or null
    // when the date was cleared.
    QCOMPARE(scalar(db(), u"select %1 from KPU_SRN where ID = ?"_s.arg(field), {member}).toDate(),
             refused ? before : stored);
}

void TestMembers::calendarPicksTheDate()
{
    MembersPage page(m_book->fdm(), m_book->port());
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    const int member = householdWithValidMember(u"881023"_s);
    auto *arrival = qobject_cast<DateEdit *>(page.memberField(u"DATE_IN"_s));
    arrival->setFocus();

    // Triggering the edit's calendar action opens its calendar popup.
    arrival->calendarAction()->trigger();
    QCalendarWidget *calendar = arrival->calendar();
    QVERIFY(calendar && calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate::currentDate()); // nothing typed yet
    calendar->setSelectedDate(QDate(2023, 3, 1));
    // Return on the calendar's day table takes the selected date, closes the popup and writes the
    // date into the edit.
    QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_Return);

    QVERIFY(!calendar->isVisible());
    QCOMPARE(arrival->text(), u"01.03.2023"_s);
    // The picked date puts the row into Edit; posting it stores 2023-03-01 with no message.
    QCOMPARE(members().state(), DatasetState::Edit);
    guarded(m_book->port(), [&] { members().post(); });
    QCOMPARE(m_book->port().texts(), QStringList());
    QCOMPARE(scalar(db(), u"select DATE_IN from KPU_SRN where ID = ?"_s, {member}).toDate(), QDate(2023, 3, 1));
}

QTEST_MAIN(TestMembers)
#include "tst_members.moc"
