/*
 * Drives the main window's "Поиск" dialog for the household and farm books, on a fresh test
 * database for each test function. init seeds households A to D, their members, house codes and
 * three farms through the fixture's connection. start then closes that connection and opens the
 * main window on settlement m_s1, so every test calls start before it searches. search runs a
 * script inside the modal dialog and returns the result held by the open book's search object.
 * found reads one field from every row of the dialog's query, so results are compared as lists in
 * query order.
 */
#include "app/mainwindow/PageGuards.h"
#include "app/mainwindow/TForm1.h"
#include "app/services/LanguageManager.h"
#include "db/TFDM.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"
#include "views/SearchDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using TestSql::run;
using TestSql::scalar;

namespace {

// Types text as the user does, one character at a time (Cyrillic too).
void type(QLineEdit *edit, const QString &text)
{
    // Focus comes first, so the dialog sees this edit as the one being typed into. Each character
    // goes as its own key click with Key_unknown and the character as text, so letters with no Qt
    // key code, such as Cyrillic, still arrive.
    edit->setFocus();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::KeyAction::Click, edit, Qt::Key_unknown, c, Qt::NoModifier);
}

// init checks that this KATO id is absent from kniga_kato. Household C is placed in it, so C
// belongs to no known settlement.
const QString OrphanKato = u"999999"_s;

} // namespace

// "Поиск" of both books on the demo okrug with cards of our own: the
// criteria and what each finds, the choice of a card in another settlement
// with input left unsaved, an orphan card and the farm search.
class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void criteriaFindTheirCards_data();
    void criteriaFindTheirCards();
    void noCriteriaListEveryCardOfTheOkrug_data();
    void noCriteriaListEveryCardOfTheOkrug();
    void namesEnteredLaterAreFound_data();
    void namesEnteredLaterAreFound();
    void nothingFoundSaysSo();
    void digitsOnlyFieldsDropLetters();
    void openingAsksAboutUnsavedInput_data();
    void openingAsksAboutUnsavedInput();
    void orphanHouseholdMovesIntoTheOpenSettlement();
    void farmSearchMatchesBeginnings();
    void farmOfAnotherSettlementSwitchesIt();
    void farmWithoutSettlementIsNotOpened();

private:
    // Closes the fixture's connection and opens the main window on m_s1. Seeding through m_tdb
    // must happen before this call; later writes go through db().
    void start();
    // Inserts one kpu_catal row with flat '1' and returns the id given back by "returning id".
    qint64 household(const QString &ls, const QString &street, const QString &house, int katoId);
    // Runs "Поиск" in the open book: `script` drives the dialog; the exec's result.
    int search(const std::function<void(SearchDialog &)> &script);
    // Returns the single entry "<closed>" when the query is not active, so a closed query never
    // compares equal to an empty result.
    static QStringList found(SearchDialog &dialog, const QString &field);
    // The main window's own connection, used for checks and writes after start.
    QSqlDatabase db() const { return m_form->fdm().session().database(); }

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
    std::unique_ptr<TForm1> m_form;
    // Ids of the first two settlement rows in id order; two are needed so a card can lie outside
    // the open settlement m_s1.
    int m_s1 = 0, m_s2 = 0;
    QString m_s2Name;
    // Keys A to D are households and F1 to F3 are farms. A criterion value written as "<B>" names
    // one of these keys.
    QHash<QString, qint64> m_ids;
};

void TestSearch::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
    const QSqlDatabase tdb = m_tdb->db();
    // Settlements are the kniga_kato rows whose first six KATO characters match kniga_property,
    // leaving out rows whose characters 7 to 9 are 000.
    const QStringList settlements = TestSql::column(
        tdb, u"select k.id from kniga_kato k join kniga_property kp"
             " on substring(k.kato from 1 for 6) = substring(kp.kato from 1 for 6)"
             " where substring(k.kato from 7 for 3) <> '000' order by k.id"_s);
    QVERIFY(settlements.size() >= 2);
    m_s1 = settlements[0].toInt();
    m_s2 = settlements[1].toInt();
    m_s2Name = scalar(tdb, u"select name from kniga_kato where id = ?"_s, {m_s2}).toString();
    // The orphan code must be free, or household C would belong to a real settlement.
    QVERIFY(scalar(tdb, u"select count(*) from kniga_kato where id = ?"_s, {OrphanKato}).toInt() == 0);

    // A and B share a street in different settlements. C's house number is SQL-like text, which
    // checks that values are matched as text.
    m_ids[u"A"_s] = household(u"ЖЖ101"_s, u"ЯБЛОНЕВАЯ ПРОБА"_s, u"7"_s, m_s1);
    m_ids[u"B"_s] = household(u"ЖЖ102"_s, u"ЯБЛОНЕВАЯ ПРОБА"_s, u"17"_s, m_s2);
    m_ids[u"C"_s] = household(u"ЖЖ103"_s, u"ПРОБНАЯ"_s, u"1'); --"_s, OrphanKato.toInt());
    // A's surname holds an apostrophe. B's surname contains КОННОР, so both match a part of it,
    // and both IINs share the prefix 0000000007.
    run(tdb, u"insert into kpu_srn (id_kpu_catal, fam, im, iin) values (?, ?, ?, ?)"_s,
        {m_ids[u"A"_s], u"О'КОННОР"_s, u"ШОНЕЙ"_s, u"000000000077"_s});
    run(tdb, u"insert into kpu_srn (id_kpu_catal, fam, im, iin) values (?, ?, ?, ?)"_s,
        {m_ids[u"B"_s], u"КОННОРОВА"_s, u"ЖАНАР"_s, u"000000000078"_s});
    // A gets one dwelling and D gets two, so D joins to two kpu_rzhf rows and shows twice in the
    // results.
    run(tdb, u"insert into kpu_rzhf (id_kpu_catal, ikd) values (?, ?)"_s, {m_ids[u"A"_s], 777000111});
    m_ids[u"D"_s] = household(u"ЖД1"_s, u"ДВОРОВАЯ"_s, u"3"_s, m_s1); // two dwellings
    run(tdb, u"insert into kpu_rzhf (id_kpu_catal, ikd) values (?, ?)"_s, {m_ids[u"D"_s], 555000111});
    run(tdb, u"insert into kpu_rzhf (id_kpu_catal, ikd) values (?, ?)"_s, {m_ids[u"D"_s], 555000222});

    // "returning id" hands back each farm's id, which addFarm stores under its key.
    const QString farm = u"insert into kfh_catal (fio, name, iin, bin, rnn, n_lskn, address_prim, kato_id)"
                         " values (?, ?, ?, ?, ?, ?, ?, ?) returning id"_s;
    auto addFarm = [&](const QString &key, const QVariantList &values) {
        QSqlQuery q = run(tdb, farm, values);
        q.next();
        m_ids[key] = q.value(0).toLongLong();
    };
    // F1 and F2 swap the word order of fio, name and address, so beginning matches tell them
    // apart. F3 has a NULL kato_id and so no settlement.
    addFarm(u"F1"_s, {u"ЯБЛОКОВ ДАНИЯР"_s, u"ЯБЛОЧНЫЙ САД"_s, u"770101300123"_s, u"ББ1234"_s, u"РН7001"_s,
                      u"КК-7"_s, u"СЕЛО ПРОБНОЕ"_s, m_s1});
    addFarm(u"F2"_s, {u"ДАНИЯР ЯБЛОКОВ"_s, u"САД ЯБЛОЧНЫЙ"_s, u"770101300124"_s, u"ББ1235"_s, u"РН7002"_s,
                      u"КК-77"_s, u"ПРОБНОЕ СЕЛО"_s, m_s2});
    addFarm(u"F3"_s, {u"ЯБЛОКОВА ЖАННА"_s, u"ЯБЛОКО"_s, u"770101300125"_s, u"ББ1236"_s, u"РН7003"_s,
                      u"КК-8"_s, u"СЕЛО ПРОБНОЕ"_s, QVariant()});
}

qint64 TestSearch::household(const QString &ls, const QString &street, const QString &house, int katoId)
{
    QSqlQuery q = run(m_tdb->db(),
                      u"insert into kpu_catal (ls, street, house, flat, kato_id) values (?, ?, ?, '1', ?) returning id"_s,
                      {ls, street, house, katoId});
    // Step onto the single returned row before reading the id.
    q.next();
    return q.value(0).toLongLong();
}

void TestSearch::cleanup()
{
    // The window goes first, before the port and the database it uses.
    m_form.reset();
    m_port.reset();
    m_tdb.reset();
}

void TestSearch::start()
{
    // The fixture's connection is closed before the window opens its own.
    m_tdb->close();
    m_form = startMainWindow(*m_port, m_tdb->exeDir(), 3, m_s1, u"ivanov"_s);
    // Forget the prompts raised while the window started, so each test sees only its own.
    m_port->clearRecord();
}

int TestSearch::search(const std::function<void(SearchDialog &)> &script)
{
    // The handler runs the script while the dialog is exec'd and returns Rejected. A dialog that
    // accepted itself inside the script shows that through the form's search result read below.
    m_port->onExec([&script](QDialog &dialog) {
        script(dynamic_cast<SearchDialog &>(dialog));
        return int(QDialog::Rejected);
    });
    // Counting execs proves the action showed a dialog; otherwise the script would never run and
    // the checks inside it would pass unseen. qFatal stops the whole run.
    const int before = m_port->execCount();
    m_form->actions().AFind->trigger();
    if (m_port->execCount() != before + 1)
        qFatal("\"Поиск\" showed no dialog");
    // This is the result stored by the open book's search object, not the handler's return value.
    return m_form->search(m_form->openBook()).result();
}

QStringList TestSearch::found(SearchDialog &dialog, const QString &field)
{
    QStringList values;
    Dataset &query = dialog.query();
    if (!query.isActive())
        return {u"<closed>"_s};
    // Rows come in query order with duplicates kept, so a card with two dwellings appears twice.
    for (int row = 0; row < query.recordCount(); ++row)
        values << query.valueAt(row, field).toString();
    return values;
}

void TestSearch::criteriaFindTheirCards_data()
{
    // Criteria are pairs of edit name and text. A value in angle brackets is replaced by the id
    // stored under that m_ids key.
    QTest::addColumn<QStringList>("criteria"); // field, value, field, value, ...
    QTest::addColumn<bool>("deep");
    QTest::addColumn<QStringList>("accounts");

    // "<B>" becomes B's numeric id, so only ЖЖ102 matches.
    QTest::newRow("card ID") << QStringList{u"ID"_s, u"<B>"_s} << false << QStringList{u"ЖЖ102"_s};
    // Street matches anywhere inside the stored value: the middle part БЛОНЕВАЯ ПРО finds both
    // cards.
    QTest::newRow("street anywhere") << QStringList{u"STREET"_s, u"БЛОНЕВАЯ ПРО"_s} << false
                                     << QStringList{u"ЖЖ101"_s, u"ЖЖ102"_s};
    // House matches whole: "7" finds A's 7 but not B's 17.
    QTest::newRow("house whole") << QStringList{u"STREET"_s, u"ЯБЛОНЕВАЯ"_s, u"HOUSE"_s, u"7"_s} << false
                                 << QStringList{u"ЖЖ101"_s};
    QTest::newRow("account part") << QStringList{u"LS"_s, u"Ж10"_s} << false
                                  << QStringList{u"ЖЖ101"_s, u"ЖЖ102"_s};
    // Deep search drops the settlement limit and adds orphan C.
    QTest::newRow("deep search takes orphans") << QStringList{u"LS"_s, u"Ж10"_s} << true
                                               << QStringList{u"ЖЖ101"_s, u"ЖЖ102"_s, u"ЖЖ103"_s};
    QTest::newRow("house code") << QStringList{u"IKD"_s, u"777000111"_s} << false << QStringList{u"ЖЖ101"_s};
    QTest::newRow("house code of one of two dwellings") << QStringList{u"IKD"_s, u"555000222"_s} << false
                                                        << QStringList{u"ЖД1"_s};
    // D joins its two dwellings, giving one row for each.
    QTest::newRow("a card with two dwellings comes twice") << QStringList{u"STREET"_s, u"ДВОРОВАЯ"_s} << false
                                                           << QStringList{u"ЖД1"_s, u"ЖД1"_s};
    QTest::newRow("surname with apostrophe") << QStringList{u"FAM"_s, u"О'КОН"_s} << false
                                             << QStringList{u"ЖЖ101"_s};
    QTest::newRow("surname part") << QStringList{u"FAM"_s, u"КОННОР"_s, u"LS"_s, u"ЖЖ"_s} << false
                                  << QStringList{u"ЖЖ101"_s, u"ЖЖ102"_s};
    QTest::newRow("first name") << QStringList{u"IM"_s, u"ШОНЕ"_s} << false << QStringList{u"ЖЖ101"_s};
    QTest::newRow("member IIN part") << QStringList{u"IIN"_s, u"0000000007"_s} << false
                                     << QStringList{u"ЖЖ101"_s, u"ЖЖ102"_s};
    QTest::newRow("surname and first name of one card") << QStringList{u"FAM"_s, u"КОННОР"_s, u"IM"_s, u"ЖАНАР"_s}
                                                        << false << QStringList{u"ЖЖ102"_s};
    // Deep search is needed here, since C lies in the orphan settlement.
    QTest::newRow("quote and comment taken literally") << QStringList{u"HOUSE"_s, u"1'); --"_s} << true
                                                       << QStringList{u"ЖЖ103"_s};
    // An injection-style text matches no street and returns no rows.
    QTest::newRow("statement text finds nothing") << QStringList{u"STREET"_s, u"' OR '1'='1"_s} << true
                                                  << QStringList{};
    // The _ and % typed by the user still act as LIKE wildcards: Ж_10% matches ЖЖ101 and ЖЖ102.
    QTest::newRow("like wildcards stay wildcards") << QStringList{u"LS"_s, u"Ж_10%"_s} << false
                                                   << QStringList{u"ЖЖ101"_s, u"ЖЖ102"_s};
    // Blanks are trimmed before matching, so HOUSE "17" then leaves out A's 7.
    QTest::newRow("blanks around a value") << QStringList{u"STREET"_s, u" ЯБЛОНЕВАЯ "_s, u"HOUSE"_s, u"  17 "_s} << false
                                           << QStringList{u"ЖЖ102"_s};
}

// Each criterion with its matching, alone or with others; no value reaches
// the statement's text, so quotes and SQL are matched as text.
void TestSearch::criteriaFindTheirCards()
{
    QFETCH(QStringList, criteria);
    QFETCH(bool, deep);
    QFETCH(QStringList, accounts);
    start();
    QStringList shown;
    QString notFound;
    search([&](SearchDialog &dialog) {
        // Walks the pairs two at a time; a trailing field without a value is skipped.
        for (qsizetype i = 0; i + 1 < criteria.size(); i += 2) {
            QString value = criteria[i + 1];
            // Strips the brackets: "<B>" gives the key "B".
            if (value.startsWith(u'<'))
                value = QString::number(m_ids.value(value.mid(1, value.size() - 2)));
            dialog.edit(criteria[i])->setText(value);
        }
        dialog.deepSearch()->setChecked(deep);
        QTest::mouseClick(dialog.findButton(), Qt::LeftButton);
        shown = found(dialog, u"LS"_s);
        // The text is empty while the not-found label is hidden, so it can be compared with an
        // expected empty string.
        notFound = dialog.notFound()->isVisible() ? dialog.notFound()->text() : QString();
    });
    QCOMPARE(shown, accounts);
    // The label shows exactly when nothing matched.
    QCOMPARE(notFound, accounts.isEmpty() ? u"Записи не найдены"_s : QString());
    QVERIFY2(m_port->messages().isEmpty(), qPrintable(m_port->texts().join(u'\n')));
    // A still has one member afterwards, so no criterion text changed any data.
    QCOMPARE(scalar(db(), u"select count(*) from kpu_srn where id_kpu_catal = ?"_s, {m_ids[u"A"_s]}).toInt(), 1);
}

void TestSearch::noCriteriaListEveryCardOfTheOkrug_data()
{
    QTest::addColumn<bool>("deep");
    QTest::addColumn<QString>("countSql");
    // Without deep search the count covers cards whose settlement matches kniga_property on six
    // KATO characters. The left join gives one row per dwelling.
    QTest::newRow("okrug") << false
                           << u"select count(*) from kpu_catal c join kniga_kato k on c.kato_id = k.id"
                              " join kniga_property kp on substring(k.kato from 1 for 6) = substring(kp.kato from 1 for 6)"
                              " left join kpu_rzhf r on r.id_kpu_catal = c.id"_s;
    // Deep search counts every card, one row per dwelling.
    QTest::newRow("deep") << true
                          << u"select count(*) from kpu_catal c left join kpu_rzhf r on r.id_kpu_catal = c.id"_s;
}

// Empty criteria list every card, by settlement and then address; the
// status shows the current row of every row found.
void TestSearch::noCriteriaListEveryCardOfTheOkrug()
{
    QFETCH(bool, deep);
    QFETCH(QString, countSql);
    start();
    // Counted through the window's connection after start, so it sees the data the dialog sees.
    const int expected = scalar(db(), countSql).toInt();
    int rows = -1;
    QString counter;
    QStringList settlements;
    search([&](SearchDialog &dialog) {
        dialog.deepSearch()->setChecked(deep);
        dialog.findButton()->click();
        rows = dialog.query().recordCount();
        // Row index 2 is the third row, so the counter reads "3 из N".
        dialog.grid()->selectRow(2);
        counter = dialog.counter()->text();
        settlements = found(dialog, u"KATO_ID"_s);
    });
    // More than three rows are needed, so that row 2 exists and the order check means something.
    QVERIFY(expected > 3);
    QCOMPARE(rows, expected);
    QCOMPARE(counter, u"3 из %1"_s.arg(expected));
    QStringList sorted = settlements;
    // A stable sort by numeric settlement id gives back the same list only if the results already
    // come ordered by settlement.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QCOMPARE(settlements, sorted);
    QCOMPARE(settlements.contains(OrphanKato), deep);
}

// A search without a card says so; the results stay when the dialog comes
// again, and "Очистить" empties the criteria only.
void TestSearch::namesEnteredLaterAreFound_data()
{
    // Each row gives the edit name, the text typed and the sorted accounts expected.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("accounts");
    // ТРИГГЕРОВ and НОВЫЙ are inserted on D after start and found by their beginnings; D comes
    // twice.
    QTest::newRow("new surname") << u"FAM"_s << u"ТРИГГЕР"_s << QStringList{u"ЖД1"_s, u"ЖД1"_s};
    QTest::newRow("new first name") << u"IM"_s << u"НОВЫ"_s << QStringList{u"ЖД1"_s, u"ЖД1"_s};
    // A's surname becomes ОКОНЬКОВ and matches ОКОНЬК; the old О'КОН then matches nobody.
    QTest::newRow("changed surname") << u"FAM"_s << u"ОКОНЬК"_s << QStringList{u"ЖЖ101"_s};
    QTest::newRow("surname no member has any more") << u"FAM"_s << u"О'КОН"_s << QStringList{};
    // КОННОРОВ hits B's original member and D's new КОННОРОВА.
    QTest::newRow("old and new bearers of a name") << u"FAM"_s << u"КОННОРОВ"_s
                                                   << QStringList{u"ЖД1"_s, u"ЖД1"_s, u"ЖЖ102"_s};
    // "X" and "X " are one name to "=" but not to a wildcard at the end.
    QTest::newRow("trailing blank kept apart") << u"FAM"_s << u"ВСКИЙ_"_s << QStringList{u"ЖЖ102"_s};
    // Plain ВСКИЙ matches D's ЛЕВСКИЙ, twice, and B's name with its trailing blank. ВСКИЙ_ needs
    // one more character, which only B's blank supplies.
    QTest::newRow("name without trailing blank") << u"FAM"_s << u"ВСКИЙ"_s
                                                 << QStringList{u"ЖД1"_s, u"ЖД1"_s, u"ЖЖ102"_s};
}

// Members written after the program opened the database (a save, an import)
// are found by their names as they stand now. ЖД1 has two dwellings, so it
// comes twice.
void TestSearch::namesEnteredLaterAreFound()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QStringList, accounts);
    start();
    // Members are written through the window's connection after it opened.
    const QString member = u"insert into kpu_srn (id_kpu_catal, fam, im) values (?, ?, ?)"_s;
    run(db(), member, {m_ids[u"D"_s], u"ТРИГГЕРОВ"_s, u"НОВЫЙ"_s});
    run(db(), member, {m_ids[u"D"_s], u"КОННОРОВА"_s, u"ЖАНАР"_s});
    run(db(), member, {m_ids[u"D"_s], u"ЛЕВСКИЙ"_s, QVariant()});
    run(db(), member, {m_ids[u"B"_s], u"ЛЕВСКИЙ "_s, QVariant()});
    run(db(), u"update kpu_srn set fam = 'ОКОНЬКОВ' where id_kpu_catal = ?"_s, {m_ids[u"A"_s]});
    QStringList shown;
    search([&](SearchDialog &dialog) {
        dialog.edit(field)->setText(value);
        dialog.findButton()->click();
        shown = found(dialog, u"LS"_s);
    });
    // Sorted, so the comparison ignores result order.
    shown.sort();
    QCOMPARE(shown, accounts);
}

void TestSearch::nothingFoundSaysSo()
{
    start();
    search([&](SearchDialog &dialog) {
        dialog.edit(u"LS"_s)->setText(u"НЕТ ТАКОГО"_s);
        dialog.findButton()->click();
        // An empty result shows the label and the counter 0 of 0.
        QVERIFY(dialog.notFound()->isVisible());
        QCOMPARE(dialog.counter()->text(), u"0 из 0"_s);
        // Open with no rows keeps the dialog shown and leaves the settlement unchanged.
        dialog.openButton()->click(); // nothing to open
        QVERIFY(dialog.isVisible());
    });
    QCOMPARE(m_form->context().SettlementId, m_s1);
    search([&](SearchDialog &dialog) {
        // The second exec keeps the criteria of the first but hides the label again.
        QVERIFY(!dialog.notFound()->isVisible()); // hidden when the dialog opens
        QCOMPARE(dialog.edit(u"LS"_s)->text(), u"НЕТ ТАКОГО"_s);
        dialog.edit(u"LS"_s)->setText(u"ЖЖ101"_s);
        dialog.findButton()->click();
        QCOMPARE(found(dialog, u"LS"_s), QStringList{u"ЖЖ101"_s});
        // Clear empties the edits and leaves the found rows in place.
        dialog.clearButton()->click();
        QCOMPARE(dialog.edit(u"LS"_s)->text(), QString());
        QCOMPARE(found(dialog, u"LS"_s), QStringList{u"ЖЖ101"_s});
    });
    QVERIFY(m_port->messages().isEmpty());
}

// The household ID, house code and IIN keep digits only; the farm ID keeps
// what is typed, and a farm ID that is no number finds nothing.
void TestSearch::digitsOnlyFieldsDropLetters()
{
    start();
    search([&](SearchDialog &dialog) {
        // Each of these edits drops the letters а and b, so 1а2b3 becomes 123.
        for (const QString &field : {u"ID"_s, u"IKD"_s, u"IIN"_s}) {
            type(dialog.edit(field), u"1а2b3"_s);
            QCOMPARE(dialog.edit(field)->text(), u"123"_s);
        }
        // Other edits upper-case what is typed.
        type(dialog.edit(u"STREET"_s), u"абв"_s);
        QCOMPARE(dialog.edit(u"STREET"_s)->text(), u"АБВ"_s);
        dialog.clearButton()->click();
        // After clearing, focus returns to the ID edit.
        QCOMPARE(dialog.focusWidget(), dialog.edit(u"ID"_s));
    });
    // In the farm book the ID edit keeps letters.
    m_form->IsKFHClick();
    search([&](SearchDialog &dialog) {
        type(dialog.edit(u"ID"_s), u"12а"_s);
        QCOMPARE(dialog.edit(u"ID"_s)->text(), u"12а"_s);
        dialog.findButton()->click();
        // 12а is no number, so the search finds nothing and raises no message.
        QVERIFY(dialog.notFound()->isVisible());
    });
    QVERIFY(m_port->messages().isEmpty());
}

void TestSearch::openingAsksAboutUnsavedInput_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("storedPhone");
    // answer is the scripted reply to the unsaved-input question, moved says whether the window
    // follows card B, and storedPhone is what A's PHONE holds afterwards.
    QTest::newRow("yes saves") << int(PromptPort::Button::Yes) << true << u"555"_s;
    QTest::newRow("no drops the input") << int(PromptPort::Button::No) << true << QString();
    QTest::newRow("cancel changes nothing") << int(PromptPort::Button::Cancel) << false << QString();
}

// "Открыть" on a card of another settlement with the open card edited: the
// question of the card first; then the settlement, caption, lists and
// settings file follow the card found.
void TestSearch::openingAsksAboutUnsavedInput()
{
    QFETCH(int, answer);
    QFETCH(bool, moved);
    QFETCH(QString, storedPhone);
    start();
    Dataset &list = m_form->fdm().TKPUCatal;
    // A is located and put into edit with a changed phone, which leaves unsaved input.
    QVERIFY(list.locate(u"ID"_s, m_ids[u"A"_s]));
    list.edit();
    list.setValue(u"PHONE"_s, u"555"_s);
    const QString caption = m_form->windowTitle();
    const QString ini = m_tdb->exeDir() + u"ruvo.ini"_s;
    // The file is removed first, so its presence afterwards shows the move wrote it.
    QFile::remove(ini);
    m_port->answer(PromptPort::Button(answer));
    bool open = false;
    const int result = search([&](SearchDialog &dialog) {
        dialog.edit(u"LS"_s)->setText(u"ЖЖ102"_s);
        dialog.findButton()->click();
        // Click, then double-click, the cell in column 1 of row 0; the double-click opens the
        // card.
        dialog.grid()->selectRow(0);
        const QPoint cell = dialog.grid()->visualRect(dialog.grid()->model()->index(0, 1)).center();
        QTest::mouseClick(dialog.grid()->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(dialog.grid()->viewport(), Qt::LeftButton, {}, cell);
        open = dialog.isVisible();
    });
    // Exactly one question is asked, the one keyed a36, whatever the answer.
    QCOMPARE(m_port->texts(), QStringList{PageGuards::questionText(u"a36"_s)});
    QCOMPARE(scalar(db(), u"select phone from kpu_catal where id = ?"_s, {m_ids[u"A"_s]}).toString(), storedPhone);
    // Cancel keeps the dialog open and the exec rejected; Yes and No accept it.
    QCOMPARE(open, !moved);
    QCOMPARE(result, moved ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(m_form->context().SettlementId, moved ? m_s2 : m_s1);
    QCOMPARE(list.value(u"ID"_s).toLongLong(), m_ids[moved ? u"B"_s : u"A"_s]);
    // After Cancel, A is still in edit, so the input is not lost.
    QCOMPARE(list.isEditing(), !moved);
    QCOMPARE(m_form->windowTitle(), moved ? TForm1::captionFor(Book::Household, m_form->context().PeriodName, m_s2Name)
                                          : caption);
    QCOMPARE(QFile::exists(ini), moved); // the settings file is written for the new settlement
}

// A deep-search card whose settlement the classifier lacks moves into the
// open settlement and is shown there.
void TestSearch::orphanHouseholdMovesIntoTheOpenSettlement()
{
    start();
    // Deep search finds C in the orphan settlement, and Open accepts it.
    const int result = search([&](SearchDialog &dialog) {
        dialog.edit(u"LS"_s)->setText(u"ЖЖ103"_s);
        dialog.deepSearch()->setChecked(true);
        dialog.findButton()->click();
        dialog.openButton()->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // C's kato_id is rewritten to the open settlement.
    QCOMPARE(scalar(db(), u"select kato_id from kpu_catal where id = ?"_s, {m_ids[u"C"_s]}).toInt(), m_s1);
    QCOMPARE(m_form->context().SettlementId, m_s1);
    QCOMPARE(m_form->fdm().TKPUCatal.value(u"LS"_s).toString(), u"ЖЖ103"_s);
    QVERIFY(m_port->messages().isEmpty());
}

// Farm criteria match the beginning of a value; the result columns in order.
void TestSearch::farmSearchMatchesBeginnings()
{
    start();
    m_form->IsKFHClick();
    search([&](SearchDialog &dialog) {
        // Only the visible columns are compared, in model order.
        QCOMPARE(dialog.windowTitle(), u"Поиск"_s);
        QStringList titles;
        for (int c = 0; c < dialog.grid()->model()->columnCount(); ++c)
            if (!dialog.grid()->isColumnHidden(c))
                titles << dialog.grid()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{u"ФИО"_s, u"РНН"_s, u"БИН"_s, u"ИИН"_s, u"Наименование"_s,
                                      u"Адрес головного хоз-ва"_s, u"Адрес филиала"_s, u"Адрес главы хоз-ва"_s,
                                      u"№ по зем.кадастр.книге"_s}));
        // ЯБЛОКОВ without deep search finds only F1, since F2's fio begins with ДАНИЯР and F3 has
        // no settlement. 77010130012 begins all three IINs, and deep search adds F3.
        const struct { QString field, value; bool deep; QStringList fios; } cases[] = {
            {u"FIO"_s, u"ЯБЛОКОВ"_s, false, {u"ЯБЛОКОВ ДАНИЯР"_s}},
            {u"FIO"_s, u"ЯБЛОКОВ"_s, true, {u"ЯБЛОКОВ ДАНИЯР"_s, u"ЯБЛОКОВА ЖАННА"_s}},
            {u"NAME"_s, u"ЯБЛОЧ"_s, false, {u"ЯБЛОКОВ ДАНИЯР"_s}},
            {u"ADDRESS_PRIM"_s, u"ПРОБНОЕ"_s, false, {u"ДАНИЯР ЯБЛОКОВ"_s}},
            {u"N_LSKN"_s, u"КК-7"_s, false, {u"ЯБЛОКОВ ДАНИЯР"_s}},
            {u"RNN"_s, u"РН7002"_s, false, {u"ДАНИЯР ЯБЛОКОВ"_s}},
            {u"IIN"_s, u"77010130012"_s, true, {u"ЯБЛОКОВ ДАНИЯР"_s, u"ДАНИЯР ЯБЛОКОВ"_s, u"ЯБЛОКОВА ЖАННА"_s}},
            {u"BIN"_s, u"ББ1235"_s, false, {u"ДАНИЯР ЯБЛОКОВ"_s}},
            {u"ID"_s, QString::number(m_ids[u"F2"_s]), false, {u"ДАНИЯР ЯБЛОКОВ"_s}},
        };
        for (const auto &c : cases) {
            // Each case clears the criteria first, so values never combine across cases.
            dialog.clearButton()->click();
            dialog.edit(c.field)->setText(c.value);
            dialog.deepSearch()->setChecked(c.deep);
            dialog.findButton()->click();
            QStringList fios = found(dialog, u"FIO"_s);
            if (c.deep) // the orphan farm (no settlement) comes first or last as the server orders NULL
                std::sort(fios.begin(), fios.end());
            QStringList expected = c.fios;
            if (c.deep)
                std::sort(expected.begin(), expected.end());
            QVERIFY2(fios == expected, qPrintable(c.field + u": "_s + fios.join(u", "_s)));
        }
    });
    QVERIFY(m_port->messages().isEmpty());
}

// A farm of another settlement: the settlement, the caption and the farm
// list follow it.
void TestSearch::farmOfAnotherSettlementSwitchesIt()
{
    start();
    m_form->IsKFHClick();
    // РН7002 is F2's, in settlement m_s2.
    const int result = search([&](SearchDialog &dialog) {
        dialog.edit(u"RNN"_s)->setText(u"РН7002"_s);
        dialog.findButton()->click();
        dialog.openButton()->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_form->context().SettlementId, m_s2);
    QCOMPARE(m_form->fdm().TKFHCatal.value(u"ID"_s).toLongLong(), m_ids[u"F2"_s]);
    QCOMPARE(m_form->windowTitle(), TForm1::captionFor(Book::Farm, m_form->context().PeriodName, m_s2Name));
}

// A farm without a settlement cannot be placed in any: "Открыть" does
// nothing, without an error.
void TestSearch::farmWithoutSettlementIsNotOpened()
{
    start();
    m_form->IsKFHClick();
    // This is the farm shown before the search, which must still be shown afterwards.
    const qint64 current = m_form->fdm().TKFHCatal.value(u"ID"_s).toLongLong();
    const int result = search([&](SearchDialog &dialog) {
        dialog.edit(u"RNN"_s)->setText(u"РН7003"_s);
        // F3 has no settlement, so only deep search lists it.
        dialog.deepSearch()->setChecked(true);
        dialog.findButton()->click();
        QCOMPARE(found(dialog, u"FIO"_s), QStringList{u"ЯБЛОКОВА ЖАННА"_s});
        dialog.openButton()->click();
        // Open leaves the dialog shown, so the exec ends rejected.
        QVERIFY(dialog.isVisible());
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(m_form->context().SettlementId, m_s1);
    QCOMPARE(m_form->fdm().TKFHCatal.value(u"ID"_s).toLongLong(), current);
    QVERIFY(m_port->messages().isEmpty());
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
