/*
 * Drives the main window against a private test database to check two KATO maintenance paths. The
 * first is the journal opened from the settings dialog, which lists household and farm cards whose
 * settlement the classifier lacks and moves them in bulk. The second is the farm-card action that
 * moves one farm to another settlement. ScriptedPromptPort stands in for every dialog exec and
 * question: handlers set with onExec script the dialogs, answers are queued beforehand, and the
 * messages shown are recorded. init creates the database and the port, each test calls start to
 * open the window and hook the log, and cleanup tears everything down.
 */
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TFproper.h"
#include "app/mainwindow/TFselkato.h"
#include "app/services/LogManager.h"
#include "db/Dataset.h"
#include "db/TFDM.h"
#include "support/LogCapture.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"
#include "views/TfrmChangeKato.h"
#include "views/TfrmKatoUpdater.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using TestSql::scalar;

namespace {

// The tests write these settlement IDs into KATO_ID to make cards point at settlements the
// classifier has no entry for.
constexpr int LostSettlement = 990001;
constexpr int OtherLostSettlement = 990002;

} // namespace

// The journal of cards whose settlement the classifier lacks, and the KATO
// correction of a farm card.
class TestKatoMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void journalMovesTheCardsOfTheMissingSettlement();
    void journalTakesOneMissingIdAtATime();
    void journalWithoutMissingIdsChangesNothing();
    void cancelledSettlementChoiceChangesNothing();
    void farmMovedToAnotherSettlement();
    void declinedOrCancelledCorrectionKeepsTheFarm_data();
    void declinedOrCancelledCorrectionKeepsTheFarm();

private:
    void start();
    QSqlDatabase db() const { return m_form->fdm().session().database(); }
    // Opens the journal from the settings dialog and leaves it to `script`.
    void openJournal(const std::function<void(TfrmKatoUpdater &)> &script);
    // Answers the KATO dialog with the okrug's settlement `id` (none: invalid).
    void chooseSettlement(const QVariant &id);
    QVariant otherSettlement() const;

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
    std::unique_ptr<TForm1> m_form;
    QStringList m_logged;
};

void TestKatoMaintenance::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
}

void TestKatoMaintenance::cleanup()
{
    // The log hook set by start is removed first. Then the form, port and database are freed in
    // the reverse order of their creation, since the form was built on the port and on the
    // database folder.
    TLogManager::GetInstance().OnLogEvent = {};
    m_form.reset();
    m_port.reset();
    m_tdb.reset();
}

void TestKatoMaintenance::start()
{
    // The helper's own connection is closed before startMainWindow opens the database from exeDir
    // itself.
    m_tdb->close();
    m_form = startMainWindow(*m_port, m_tdb->exeDir(), 3, 0, u"ivanov"_s);
    // The prompts and log lines produced during startup are dropped, so each test compares only
    // what its own steps caused.
    m_port->clearRecord();
    m_logged.clear();
    captureLog(m_logged);
}

QVariant TestKatoMaintenance::otherSettlement() const
{
    // Returns the largest KNIGA_KATO ID that starts with the okrug's KATO prefix, excluding the
    // current settlement. The result is null when the okrug has no other settlement.
    return scalar(db(), u"select max(ID) from KNIGA_KATO where ID <> ? and KATO starting with ?"_s,
                  {m_form->context().SettlementId, m_form->context().OkrugKatoPrefix});
}

void TestKatoMaintenance::openJournal(const std::function<void(TfrmKatoUpdater &)> &script)
{
    // Two handlers are nested. The first runs on the settings dialog and installs the second
    // before clicking the journal button, so the journal's exec runs the script. Both return
    // Accepted as the exec result. The trigger below returns only after both handlers have run.
    m_port->onExec([this, script](QDialog &dialog) {
        auto &proper = dynamic_cast<TFproper &>(dialog);
        m_port->onExec([script](QDialog &journal) {
            script(dynamic_cast<TfrmKatoUpdater &>(journal));
            return int(QDialog::Accepted);
        });
        proper.journalButton()->click();
        return int(QDialog::Accepted);
    });
    m_form->actions().ASettings->trigger();
}

void TestKatoMaintenance::chooseSettlement(const QVariant &id)
{
    m_port->onExec([id](QDialog &dialog) {
        auto &selkato = dynamic_cast<TFselkato &>(dialog);
        QComboBox *box = selkato.settlementBox();
        // An invalid id sets index -1, leaving no settlement selected, and the dialog returns
        // Rejected, as a cancelled choice would.
        box->setCurrentIndex(id.isValid() ? box->findData(id) : -1);
        return int(id.isValid() ? QDialog::Accepted : QDialog::Rejected);
    });
}

// Twelve cards whose settlement left the classifier: count 1, a grid of the
// twelve; "Обновить" moves them to the chosen settlement in one go.
void TestKatoMaintenance::journalMovesTheCardsOfTheMissingSettlement()
{
    start();
    // The first twelve household cards now share one missing ID, so the journal's count is 1 while
    // its grid holds 12 rows.
    TestSql::run(db(), u"update KPU_CATAL set KATO_ID = ? where ID in (select first 12 ID from KPU_CATAL order by ID)"_s,
                 {LostSettlement});
    const QVariant target = otherSettlement();
    QString countBefore, countAfter, statusBefore;
    int rowsBefore = -1, rowsAfter = -1;
    QString farmCount;
    openJournal([&](TfrmKatoUpdater &journal) {
        // Everything is read inside the script while the journal is still open. After openJournal
        // returns, only these captured values remain.
        countBefore = journal.countLabel(Book::Household)->text();
        rowsBefore = journal.cards(Book::Household).recordCount();
        statusBefore = journal.statusLabel(Book::Household)->text();
        farmCount = journal.countLabel(Book::Farm)->text();
        // The settlement answer must be queued before the click, because the update button opens
        // the KATO dialog through the port.
        chooseSettlement(target);
        journal.updateButton(Book::Household)->click();
        countAfter = journal.countLabel(Book::Household)->text();
        // After the update the grid may have no open dataset, and an inactive grid is counted as
        // zero rows.
        rowsAfter = journal.cards(Book::Household).isActive() ? journal.cards(Book::Household).recordCount() : 0;
    });
    QCOMPARE(countBefore, u"1"_s);
    QCOMPARE(rowsBefore, 12);
    QCOMPARE(statusBefore, u"Запись 1 из 12"_s);
    QCOMPARE(farmCount, u"0"_s);
    QCOMPARE(countAfter, u"0"_s);
    QCOMPARE(rowsAfter, 0);
    QCOMPARE(m_port->texts(), QStringList{u"Данные успешно обновлены!"_s});
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where KATO_ID = ?"_s, {LostSettlement}).toInt(), 0);
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where ID in (select first 12 ID from KPU_CATAL order by ID) "
                          "and KATO_ID = ?"_s,
                    {target})
                 .toInt(),
             12);
}

// Two missing IDs among the farms: count 2; one "Обновить" moves the cards of
// the first only, and the second takes its place.
void TestKatoMaintenance::journalTakesOneMissingIdAtATime()
{
    start();
    const QStringList farms = TestSql::column(db(), u"select first 3 ID from KFH_CATAL order by ID"_s);
    QCOMPARE(farms.size(), 3);
    // Three farms are spread over two missing IDs, so the count is 2, not 3. After one update only
    // farms[2] remains, now under the second ID.
    TestSql::run(db(), u"update KFH_CATAL set KATO_ID = ? where ID in (?, ?)"_s, {LostSettlement, farms[0], farms[1]});
    TestSql::run(db(), u"update KFH_CATAL set KATO_ID = ? where ID = ?"_s, {OtherLostSettlement, farms[2]});
    const QVariant target = otherSettlement();
    QString firstId, countBefore, secondId, countAfter;
    QVariant leftFarm;
    openJournal([&](TfrmKatoUpdater &journal) {
        firstId = journal.missingId(Book::Farm);
        countBefore = journal.countLabel(Book::Farm)->text();
        chooseSettlement(target);
        journal.updateButton(Book::Farm)->click();
        secondId = journal.missingId(Book::Farm);
        countAfter = journal.countLabel(Book::Farm)->text();
        leftFarm = journal.cards(Book::Farm).value(u"ID"_s);
    });
    QCOMPARE(countBefore, u"2"_s);
    QCOMPARE(countAfter, u"1"_s);
    QCOMPARE(QStringList({firstId, secondId}),
             (QStringList{QString::number(LostSettlement), QString::number(OtherLostSettlement)}));
    QCOMPARE(leftFarm.toString(), farms[2]);
    // QStringList(2, target) expects both farms of the first missing ID to carry the target.
    QCOMPARE(TestSql::column(db(), u"select KATO_ID from KFH_CATAL where ID in (?, ?)"_s, {farms[0], farms[1]}),
             QStringList(2, target.toString()));
    QCOMPARE(scalar(db(), u"select count(*) from KFH_CATAL where KATO_ID = ?"_s, {LostSettlement}).toInt(), 0);
    QCOMPARE(scalar(db(), u"select count(*) from KFH_CATAL where KATO_ID = ?"_s, {OtherLostSettlement}).toInt(), 1);
}

// Nothing is missing: counts 0, empty grids, and "Обновить" changes nothing.
void TestKatoMaintenance::journalWithoutMissingIdsChangesNothing()
{
    start();
    // Each card becomes "ID:KATO_ID", so a single list compares every card's settlement before and
    // after.
    const QStringList before = TestSql::column(db(), u"select ID || ':' || KATO_ID from KPU_CATAL order by ID"_s);
    QString count;
    bool gridOpen = true;
    openJournal([&](TfrmKatoUpdater &journal) {
        count = journal.countLabel(Book::Household)->text();
        gridOpen = journal.cards(Book::Household).isActive();
        // A settlement is still chosen and the button still clicked, so the check covers a click
        // on an empty journal.
        chooseSettlement(otherSettlement());
        journal.updateButton(Book::Household)->click();
    });
    QCOMPARE(count, u"0"_s);
    QVERIFY(!gridOpen);
    QCOMPARE(m_port->texts(), QStringList());
    QCOMPARE(TestSql::column(db(), u"select ID || ':' || KATO_ID from KPU_CATAL order by ID"_s), before);
}

void TestKatoMaintenance::cancelledSettlementChoiceChangesNothing()
{
    start();
    TestSql::run(db(), u"update KPU_CATAL set KATO_ID = ? where ID = (select min(ID) from KPU_CATAL)"_s,
                 {LostSettlement});
    QString countAfter;
    openJournal([&](TfrmKatoUpdater &journal) {
        // The KATO dialog is cancelled, so the card keeps LostSettlement, the count stays 1 and no
        // message is shown.
        chooseSettlement(QVariant());
        journal.updateButton(Book::Household)->click();
        countAfter = journal.countLabel(Book::Household)->text();
    });
    QCOMPARE(countAfter, u"1"_s);
    QCOMPARE(m_port->texts(), QStringList());
    QCOMPARE(scalar(db(), u"select count(*) from KPU_CATAL where KATO_ID = ?"_s, {LostSettlement}).toInt(), 1);
}

// "Сменить като" moves the open farm to another settlement: it leaves the
// settlement's list, and the log names its new settlement.
void TestKatoMaintenance::farmMovedToAnotherSettlement()
{
    start();
    // Switches the window to the farm book. The test then requires ActChangeKato to be visible and
    // TKFHCatal to hold the farm list.
    m_form->IsKFHClick();
    QAction *action = m_form->actions().ActChangeKato;
    QVERIFY(action->isVisible());
    Dataset &farms = m_form->fdm().TKFHCatal;
    QVERIFY(!farms.isEmpty());
    const QVariant farm = farms.value(u"ID"_s);
    const int listed = farms.recordCount();
    const QVariant target = otherSettlement();
    const QString targetName = scalar(db(), u"select NAME from KNIGA_KATO where ID = ?"_s, {target}).toString();
    QString title, preselected;
    int visibleItems = 0;
    // Inside the exec, the handler records the title, the preselected settlement and the visible
    // item count, then picks the target and presses save. The Yes queued next answers the
    // confirmation question that follows.
    m_port->onExec([&](QDialog &dialog) {
        auto &change = dynamic_cast<TfrmChangeKato &>(dialog);
        title = change.windowTitle();
        preselected = change.katoBox()->currentData().toString();
        visibleItems = change.katoBox()->maxVisibleItems();
        change.katoBox()->setCurrentIndex(change.katoBox()->findData(target));
        change.saveButton()->click();
        return int(QDialog::Accepted);
    });
    m_port->answer(PromptPort::Button::Yes);
    action->trigger();

    QCOMPARE(title, u"Корректировка КАТО"_s);
    QCOMPARE(preselected, QString::number(m_form->context().SettlementId));
    QCOMPARE(visibleItems, 9);
    // The first message is the confirmation naming the target, and the last text is the success
    // message.
    QCOMPARE(m_port->messages().first().text, u"Вы действительно хотите изменить на %1?"_s.arg(targetName));
    QCOMPARE(m_port->texts().last(), u"Данные успешно обновлены!"_s);
    QCOMPARE(scalar(db(), u"select KATO_ID from KFH_CATAL where ID = ?"_s, {farm}), target);
    // The moved farm leaves the current settlement's list, so the open dataset shrinks by one and
    // no longer finds it.
    QCOMPARE(farms.recordCount(), listed - 1);
    QVERIFY(!farms.locate(u"ID"_s, farm));
    QVERIFY(m_logged.contains(u"[Info] успешно изменен като "_s + targetName));
}

void TestKatoMaintenance::declinedOrCancelledCorrectionKeepsTheFarm_data()
{
    QTest::addColumn<int>("how"); // 0 "Закрыть", 1 "Нет" to the question, 2 Cancel to the pending edit
    QTest::newRow("Закрыть") << 0;
    QTest::newRow("Нет") << 1;
    QTest::newRow("pending edit, Cancel") << 2;
}

void TestKatoMaintenance::declinedOrCancelledCorrectionKeepsTheFarm()
{
    QFETCH(int, how);
    start();
    m_form->IsKFHClick();
    Dataset &farms = m_form->fdm().TKFHCatal;
    const QVariant farm = farms.value(u"ID"_s);
    const QVariant kato = scalar(db(), u"select KATO_ID from KFH_CATAL where ID = ?"_s, {farm});
    const QVariant target = otherSettlement();
    if (how == 2) {
        // A card edit not yet saved: the question of the edit comes first.
        farms.edit();
        farms.setValue(u"NAME"_s, u"Новое имя"_s);
        m_port->answer(PromptPort::Button::Cancel);
    } else {
        m_port->onExec([how, target](QDialog &dialog) {
            auto &change = dynamic_cast<TfrmChangeKato &>(dialog);
            change.katoBox()->setCurrentIndex(change.katoBox()->findData(target));
            (how == 0 ? change.closeButton() : change.saveButton())->click();
            return int(QDialog::Rejected);
        });
        if (how == 1)
            m_port->answer(PromptPort::Button::No);
    }
    m_form->actions().ActChangeKato->trigger();
    QCOMPARE(m_port->execCount(), how == 2 ? 0 : 1);
    QCOMPARE(scalar(db(), u"select KATO_ID from KFH_CATAL where ID = ?"_s, {farm}), kato);
    QCOMPARE(m_logged, QStringList());
    // No queued answer is left over, so the No or Cancel really answered a question that was
    // asked.
    QCOMPARE(m_port->pendingAnswers(), 0);
    QVERIFY(!m_port->texts().contains(u"Данные успешно обновлены!"_s));
}

QTEST_MAIN(TestKatoMaintenance)
#include "tst_katomaintenance.moc"
