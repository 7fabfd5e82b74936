/*
 * Tests FlkCheckCommand with its checks replaced by a Runner, a callable that fills FlkLists and
 * calls beforeCheck before each check, so no database is involved. The command runs with a
 * WatchingPort, a TFFLK result window and a shown main window. The tests then check the progress
 * texts, which progress text was on screen at each check, the result window's two views, the log
 * line and the messages. A completed run is tried with three sets of findings; a throwing run is
 * tried after an earlier run has filled the result window.
 */
#include "app/services/LogManager.h"
#include "app/services/ProgressWindow.h"
#include "flk/FlkCheckCommand.h"
#include "flk/FlkLists.h"
#include "flk/TFFLK.h"
#include "support/LogCapture.h"
#include "support/ScriptedPromptPort.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Check number -> (in the mandatory list, its line).
using Findings = QMap<int, QPair<bool, QString>>;

// Notes how many progress windows were open when a box came up.
class WatchingPort : public ScriptedPromptPort
{
public:
    // Notes the count before answering, so a box that comes up over a still-open progress window
    // shows in progressOpenAtBox.
    Button ask(const Message &message) override
    {
        progressOpenAtBox << openProgressWindows();
        return ScriptedPromptPort::ask(message);
    }
    QList<int> progressOpenAtBox;
};

// The progress window on screen now, if any.
QString shownProgressText()
{
    // Returns the text of the first visible ProgressWindow among the top-level widgets, or
    // "(none)" when none is visible.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *progress = qobject_cast<ProgressWindow *>(w); progress && progress->isVisible())
            return progress->text();
    }
    return u"(none)"_s;
}

// Runs every check; check n adds what `findings` holds for it.
FlkCheckCommand::Runner runnerFinding(Findings findings, QStringList *seen)
{
    return [findings, seen](FlkLists &lists, const std::function<void(int)> &beforeCheck) {
        lists.clear();
        for (int check = 1; check <= FlkCheckCommand::CheckCount; ++check) {
            // The text is sampled after beforeCheck, so it shows what the command put up for this
            // check.
            beforeCheck(check);
            *seen << shownProgressText();
            if (findings.contains(check)) {
                const auto &[mandatory, line] = findings.value(check);
                (mandatory ? lists.mandatory : lists.warnings) << line << QString();
            }
        }
    };
}

// Fixed at 90 entries, so the comparison with seen also requires CheckCount to be 90.
QStringList expectedProgress()
{
    QStringList texts;
    for (int check = 1; check <= 90; ++check)
        texts << u"Проверка %1 из 90"_s.arg(check);
    return texts;
}

} // namespace

// "Проверка ФЛК" with the checks given as a runner: progress, result window,
// log line, and a run that fails.
class TestFlkCheckCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void completedRun_data();
    void completedRun();
    void failedRun();

private:
    QTemporaryDir m_logDir;
    QStringList m_logged;
    std::unique_ptr<QMainWindow> m_main;
};

void TestFlkCheckCommand::init()
{
    m_logged.clear();
    TLogManager &log = TLogManager::GetInstance();
    // The log goes to a file in the temporary folder, and LogEvent turns event logging on.
    log.FileName = m_logDir.filePath(u"log.log"_s);
    log.LogEvent = true;
    captureLog(m_logged);
    // A shown main window of fixed size parents the result window and is handed to the command.
    m_main = std::make_unique<QMainWindow>();
    m_main->resize(1000, 700);
    m_main->show();
}

void TestFlkCheckCommand::cleanup()
{
    // Unhooks the capture so later log writes no longer touch m_logged.
    TLogManager::GetInstance().OnLogEvent = {};
    m_main.reset();
}

void TestFlkCheckCommand::completedRun_data()
{
    QTest::addColumn<Findings>("findings");
    QTest::addColumn<QString>("mandatoryText");
    QTest::addColumn<QString>("warningText");
    QTest::addColumn<bool>("mandatoryEmpty");

    QTest::newRow("nothing found") << Findings() << QString() << QString() << true;
    QTest::newRow("warnings only")
        << Findings{{49, {false, u"Предупреждение 49: 7; "_s}}} << QString()
        << u"Предупреждение 49: 7; \n"_s << true;
    // Mandatory findings for checks 8 and 90 with a warning between; mandatoryEmpty turns false
    // once any mandatory line exists.
    QTest::newRow("mandatory and warnings")
        << Findings{{8, {true, u"Отсутствуют данные по жилищу. (ID): 12; 57; "_s}},
                                           {49, {false, u"Предупреждение 49: 7; "_s}},
                                           {90, {true, u"Список (ID) ДХ: 3; "_s}}}
        << u"Отсутствуют данные по жилищу. (ID): 12; 57; \n\nСписок (ID) ДХ: 3; \n"_s
        << u"Предупреждение 49: 7; \n"_s << false;
}

void TestFlkCheckCommand::completedRun()
{
    QFETCH(Findings, findings);
    QFETCH(QString, mandatoryText);
    QFETCH(QString, warningText);
    QFETCH(bool, mandatoryEmpty);

    WatchingPort port;
    TFFLK window(port, m_main.get());
    QStringList seen;
    FlkCheckCommand command(port, *m_main, window, runnerFinding(findings, &seen));
    const FlkCheckCommand::Outcome outcome = command.AFlkExecute(u"ivanov"_s);

    QVERIFY(outcome.completed);
    QCOMPARE(outcome.mandatoryEmpty, mandatoryEmpty);
    // One progress window is opened, with the waiting text; the per-check texts in seen replace it
    // while it is up.
    QCOMPARE(port.progressTexts(), QStringList{u"Идет обработка данных. Подождите, пожалуйста..."_s});
    QCOMPARE(seen, expectedProgress());
    // No progress window is open or visible once the command returns.
    QCOMPARE(port.openProgressWindows(), 0);
    QCOMPARE(shownProgressText(), u"(none)"_s);
    QVERIFY(window.isVisible());
    QCOMPARE(window.mandatoryView()->toPlainText(), mandatoryText);
    QCOMPARE(window.warningView()->toPlainText(), warningText);
    QCOMPARE(m_logged, QStringList{u"[Info] Пользователь проверил данные на ФЛК ! ivanov"_s});
    QCOMPARE(port.texts(), QStringList());
}

void TestFlkCheckCommand::failedRun()
{
    WatchingPort port;
    TFFLK window(port, m_main.get());
    QStringList seen;
    // A completed run first fills the result window, which is then hidden, to see whether the
    // failing run touches it.
    FlkCheckCommand earlier(port, *m_main, window,
                            runnerFinding({{8, {true, u"Отсутствуют данные по жилищу. (ID): 12; "_s}}}, &seen));
    earlier.AFlkExecute(u"ivanov"_s);
    window.hide();
    m_logged.clear();

    // The query of check 33 rejected: the run ends there.
    FlkCheckCommand failing(port, *m_main, window, [&seen](FlkLists &lists, const std::function<void(int)> &beforeCheck) {
        // Checks 1 to 33 run, check 3 adds a mandatory line, then the runner throws.
        lists.clear();
        for (int check = 1; check <= 33; ++check) {
            beforeCheck(check);
            if (check == 3)
                lists.mandatory << u"Отсутствуют данные по домохозяйству. (ID): 5; "_s << QString();
        }
        throw std::runtime_error("conversion error from string \"\"");
    });
    const FlkCheckCommand::Outcome outcome = failing.AFlkExecute(u"ivanov"_s);

    QVERIFY(!outcome.completed);
    QVERIFY(!outcome.mandatoryEmpty); // never taken for a clean run
    QCOMPARE(port.messages().size(), 1);
    QCOMPARE(port.lastMessage().icon, PromptPort::Icon::Critical);
    // The box text is the exception's message as it stands.
    QCOMPARE(port.lastMessage().text, u"conversion error from string \"\""_s);
    QCOMPARE(port.progressOpenAtBox, QList<int>{0}); // closed before the error shows
    QCOMPARE(port.openProgressWindows(), 0);
    QVERIFY(!window.isVisible());
    // The view still holds the earlier run's line, not check 3's.
    QCOMPARE(window.mandatoryView()->toPlainText(), u"Отсутствуют данные по жилищу. (ID): 12; \n"_s);
    QCOMPARE(m_logged, QStringList());
}

QTEST_MAIN(TestFlkCheckCommand)
#include "tst_flkcheckcommand.moc"
