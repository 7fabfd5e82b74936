/*
 * Checks the farm card page over the demo okrug. init() builds the book fixture, installs the save
 * rules and a FarmCard, and opens the KFH_SPR_OKED reference. It then builds the page over the
 * data module, card and port, opens the book, moves to the first farm and shows the page. Tests
 * type into the page's edits and read the values back from the farm dataset. They also tick the
 * deletion box and compare the stored row. The OkedSelector part fills the activity list in both
 * languages, adds secondary codes, handles keys on the secondary edit and sets the main code.
 * Messages and questions are read from, and answered through, the fixture's scripted port.
 */
#include "app/services/Catalog.h"
#include "books/farm/FarmCard.h"
#include "books/farm/FarmCardPage.h"
#include "books/farm/FarmCardSave.h"
#include "books/farm/OkedSelector.h"
#include "db/ReferenceLists.h"
#include "db/TFDM.h"
#include "support/HouseholdBookFixture.h"
#include "support/TestSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

// The farm card page over the demo okrug: its fields, its marking and its
// activities, driven through the page's widgets.
class TestFarmCardPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingFollowsTheFieldRules_data();
    void typingFollowsTheFieldRules();
    void markingDatesTheCardAndRestoringKeepsTheDate();
    void activitiesInBothLanguages();
    void choosingActivities_data();
    void choosingActivities();
    void secondaryActivitiesEmptyOnlyOnRequest_data();
    void secondaryActivitiesEmptyOnlyOnRequest();
    void mainActivityNeedsAFiveCharacterCode();

private:
    // Short accessors for the farm list and the page's activity selector.
    Dataset &farms() { return m_book->fdm().TKFHCatal; }
    OkedSelector &activities() { return m_page->activities(); }

    std::unique_ptr<HouseholdBookFixture> m_book;
    std::unique_ptr<FarmCard> m_card;
    std::unique_ptr<FarmCardPage> m_page;
};

void TestFarmCardPage::init()
{
    m_book = std::make_unique<HouseholdBookFixture>();
    QVERIFY2(m_book->isReady(), qPrintable(m_book->errorString()));
    installFarmCardSave(m_book->fdm(), m_book->context(), m_book->port());
    m_card = std::make_unique<FarmCard>(m_book->fdm());
    m_card->install();
    m_card->setBookOpen(true);
    // The activity reference is opened before the page is built over the data module.
    m_book->fdm().reference(u"KFH_SPR_OKED"_s).open();
    m_page = std::make_unique<FarmCardPage>(m_book->fdm(), *m_card, m_book->port());
    m_book->open();
    farms().first();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestFarmCardPage::cleanup()
{
    // The Kazakh switch is set through a static call, so it is reset first; otherwise later tests
    // would see Kazakh names.
    ReferenceLists::setKazakhNames(false);
    m_page.reset();
    m_card.reset();
    m_book.reset();
}

// BIN keeps only digits, up to sixteen; IIN drops its spaces. The name and the address are
// upper-cased, and the address loses its & but keeps the spaces around it, hence two spaces.
void TestFarmCardPage::typingFollowsTheFieldRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("BIN keeps digits") << u"BIN"_s << u"12a34-56"_s << u"123456"_s;
    QTest::newRow("BIN takes sixteen") << u"BIN"_s << u"12345678901234567890"_s << u"1234567890123456"_s;
    QTest::newRow("IIN keeps digits") << u"IIN"_s << u"9001 0130 0123"_s << u"900101300123"_s;
    QTest::newRow("head's name upper-cased") << u"FIO"_s << u"ivanov ivan"_s << u"IVANOV IVAN"_s;
    QTest::newRow("address upper-cased, no &") << u"ADDRESS_PRIM"_s << u"ul. abaya & 5"_s << u"UL. ABAYA  5"_s;
}

void TestFarmCardPage::typingFollowsTheFieldRules()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    QLineEdit *edit = m_page->edit(field);
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Tab takes focus out of the edit; the check then reads the value from the farm dataset, which
    // must be in edit state.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(farms().isEditing());
    QCOMPARE(farms().value(field).toString(), stored);
}

// Ticking "Карточка удалена" and saving dates the card; clearing the tick
// and saving restores it with the date kept. No question is asked.
void TestFarmCardPage::markingDatesTheCardAndRestoringKeepsTheDate()
{
    // The ID is compared after the post to show the same card is still current.
    const QVariant id = farms().value(u"ID"_s);
    QTest::mouseClick(m_page->deletedBox(), Qt::LeftButton);
    farms().post();
    QVERIFY(m_book->port().messages().isEmpty());
    QCOMPARE(farms().value(u"ID"_s), id);
    QVERIFY(m_page->deletedBox()->isChecked());
    const QString today = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    QVERIFY(m_page->deletionDate()->isVisibleTo(m_page.get()));
    QCOMPARE(m_page->deletionDate()->text(), today);

    QTest::mouseClick(m_page->deletedBox(), Qt::LeftButton);
    farms().post();
    QVERIFY(!m_page->deletionDate()->isVisibleTo(m_page.get()));
    // The database row shows the card restored, with IS_DELETED 0, while DATE_DELETED keeps
    // today's date.
    QSqlQuery stored =
        TestSql::run(m_book->db(), u"select IS_DELETED, DATE_DELETED from KFH_CATAL where ID = ?"_s, {id});
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toInt(), 0);
    QCOMPARE(stored.value(1).toDate(), QDate::currentDate());
}

// Every activity as its code, a blank and its name, in the interface language.
void TestFarmCardPage::activitiesInBothLanguages()
{
    QComboBox *list = activities().activities();
    QVERIFY(!list->isVisibleTo(m_page.get())); // on the page, not shown
    activities().fill();
    // 21 entries and the text at index 3 come from the demo reference; index -1 means nothing is
    // preselected after filling.
    QCOMPARE(list->count(), 21);
    QCOMPARE(list->itemText(3), u"01111 Выращивание зерновых и зернобобовых культур, включая семеноводство"_s);
    QCOMPARE(list->currentIndex(), -1);

    // After switching to Kazakh names, a refill gives the same count and code, with the name in
    // Kazakh.
    ReferenceLists::setKazakhNames(true);
    activities().fill();
    QCOMPARE(list->count(), 21);
    QCOMPARE(list->itemText(3), u"01111 Дәнді және дәнді-бұршақты дақылдарды өсіру, тұқым шаруашылығын қоса алғанда"_s);
}

// before is the stored SEC_OKED, entry the list text chosen, message the expected text and after
// the stored result. Code "0111a" counts as a duplicate of "0111A". The three-character section
// 011 is refused with the oked5 catalog text.
void TestFarmCardPage::choosingActivities_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<QString>("after");

    const QString grain = u"01111 Выращивание зерновых"_s;
    QTest::newRow("first code") << QString() << grain << QString() << u"01111"_s;
    QTest::newRow("second code after a comma") << u"01112"_s << grain << QString() << u"01112, 01111"_s;
    QTest::newRow("code already there") << u"01112, 01111"_s << grain << OkedSelector::duplicateText()
                                        << u"01112, 01111"_s;
    QTest::newRow("letters compared without case") << u"0111A"_s << u"0111a прочее"_s
                                                   << OkedSelector::duplicateText() << u"0111A"_s;
    QTest::newRow("a section, not a five-character code")
        << u"01112"_s << u"011 Выращивание одно- или двухлетних культур"_s << catalog(u"oked5"_s) << u"01112"_s;
}

void TestFarmCardPage::choosingActivities()
{
    QFETCH(QString, before);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(QString, after);

    // The starting value is posted first, so the record is in edit state afterwards only when the
    // choice was accepted.
    farms().edit();
    farms().setValue(u"SEC_OKED"_s, before);
    farms().post();
    activities().choose(entry);
    QCOMPARE(m_book->port().texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(farms().value(u"SEC_OKED"_s).toString(), after);
    QCOMPARE(farms().isEditing(), message.isEmpty());
}

// Backspace and the full stop ask the clear question, where Yes empties the field and No keeps it.
// A digit and Delete are swallowed with no question and no change.
void TestFarmCardPage::secondaryActivitiesEmptyOnlyOnRequest_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("after");

    QTest::newRow("Backspace, Yes") << int(Qt::Key_Backspace) << QString() << true << true << QString();
    QTest::newRow("full stop, No") << int(Qt::Key_Period) << u"."_s << true << false << u"01111, 01112"_s;
    QTest::newRow("a digit is swallowed") << int(Qt::Key_5) << u"5"_s << false << false << u"01111, 01112"_s;
    QTest::newRow("Delete is swallowed") << int(Qt::Key_Delete) << QString() << false << false << u"01111, 01112"_s;
}

void TestFarmCardPage::secondaryActivitiesEmptyOnlyOnRequest()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, asked);
    QFETCH(bool, yes);
    QFETCH(QString, after);

    farms().edit();
    farms().setValue(u"SEC_OKED"_s, u"01111, 01112"_s);
    farms().post();
    // The answer is scripted before the key is sent, because the question is asked while sendEvent
    // runs.
    if (asked)
        m_book->port().answer(yes ? PromptPort::Button::Yes : PromptPort::Button::No);
    QLineEdit *edit = activities().secondary();
    // A single key-press event carries both the key code and its text to the edit.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
    QCOMPARE(m_book->port().texts(), asked ? QStringList{OkedSelector::clearQuestion()} : QStringList());
    QCOMPARE(farms().value(u"SEC_OKED"_s).toString(), after);
    QCOMPARE(edit->text(), after);
    // Only a confirmed clear leaves the record in edit state.
    QCOMPARE(farms().isEditing(), asked && yes);
}

void TestFarmCardPage::mainActivityNeedsAFiveCharacterCode()
{
    farms().edit();
    farms().setValue(u"PRIM_OKED"_s, 4);
    // A five-character code brings no message, and PRIM_OKED still reads 4 afterwards.
    activities().choosePrimary(u"01111 Выращивание зерновых"_s);
    QVERIFY(m_book->port().messages().isEmpty());
    QCOMPARE(farms().value(u"PRIM_OKED"_s).toInt(), 4);
    // The one-letter section code is refused with the oked5 catalog text, and PRIM_OKED is left
    // null.
    activities().choosePrimary(u"A Сельское, лесное и рыбное хозяйство"_s);
    QCOMPARE(m_book->port().texts(), QStringList{catalog(u"oked5"_s)});
    QVERIFY(farms().isNull(u"PRIM_OKED"_s));
}

QTEST_MAIN(TestFarmCardPage)
#include "tst_farmcardpage.moc"
