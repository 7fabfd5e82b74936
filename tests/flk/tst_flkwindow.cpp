/*
 * Tests the findings window TFFLK: its labels and read-only lists, how showLists fills and shows
 * it, where it opens, how Close only hides it, how its lists resize, and how Save writes a text
 * file through a ScriptedPromptPort. Each test builds its own window as a child of a fresh main
 * window. init shows that main window at a fixed geometry, points the log manager at a file in a
 * temporary directory and captures logged lines into m_logged, so a test can compare exactly what
 * was logged. cleanup clears the log callback and destroys the main window after each test.
 */
#include "app/services/LogManager.h"
#include "flk/FlkLists.h"
#include "flk/FlkResultFile.h"
#include "flk/TFFLK.h"
#include "support/LogCapture.h"
#include "support/ScriptedPromptPort.h"

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// Lets FlkLists travel through QTest::addColumn and QFETCH in the data-driven save test.
Q_DECLARE_METATYPE(FlkLists)

namespace {

// The mandatory list holds four entries with empty strings between and after the texts.
// showsTheListsOfARun expects them joined by line feeds, so "a", "", "b", "" become "a\n\nb\n".
// The warning entry carries a CR that the view shows as a line break.
const FlkLists Findings{
    {u"Отсутствуют данные по жилищу. (ID): 12; 57; "_s, QString(), u"Жилище. Обязательные поля. (ID): 3; "_s,
     QString()},
    {u"Список членов ДХ в возрасте от 16 до 17 !\rСписок: 8, 1; "_s, QString()}};

// Centred up to the width of a window frame, which is known only once shown.
bool isCentredOn(const QWidget &window, const QWidget &owner)
{
    // A tolerance of 4 pixels in Manhattan distance absorbs frame widths that differ by a pixel or
    // two.
    return (window.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 4;
}

// Builds the failure text for QVERIFY2 so a centring failure prints both centres.
QString placement(const QWidget &window, const QWidget &owner)
{
    const QPoint a = window.frameGeometry().center();
    const QPoint b = owner.frameGeometry().center();
    return u"window centre %1,%2, main window centre %3,%4"_s.arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
}

} // namespace

// "Результат проверки ФЛК": its content, how it shows a run, and the saved file.
class TestFlkWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void content();
    void showsTheListsOfARun();
    void opensCentredAndCloseOnlyHides();
    void listsGrowWithTheWindow();
    void saveWritesLogsAndReports_data();
    void saveWritesLogsAndReports();
    void cancelledSaveDoesNothing();
    void failedWriteGoesToTheErrorHandler();

private:
    // Created once for the whole test object, so every test logs into a file inside the same
    // temporary directory.
    QTemporaryDir m_logDir;
    // Filled by captureLog with each logged line; cleared in init so each test sees only its own
    // lines.
    QStringList m_logged;
    // Recreated by init for every test, so each window under test has a new owner.
    std::unique_ptr<QMainWindow> m_main;
};

void TestFlkWindow::init()
{
    m_logged.clear();
    TLogManager &log = TLogManager::GetInstance();
    log.FileName = m_logDir.filePath(u"log.log"_s);
    // Without LogEvent set, no lines would reach m_logged and the log comparisons would be empty.
    log.LogEvent = true;
    captureLog(m_logged);
    m_main = std::make_unique<QMainWindow>();
    // A fixed position and size give the centring checks a known owner centre.
    m_main->setGeometry(100, 80, 1100, 700);
    // Shown so its frame geometry is real before a child window is centred on it.
    m_main->show();
}

void TestFlkWindow::cleanup()
{
    // Cleared first, so nothing is logged into m_logged while the main window is torn down.
    TLogManager::GetInstance().OnLogEvent = {};
    m_main.reset();
}

void TestFlkWindow::content()
{
    ScriptedPromptPort port;
    // Constructed but not shown; only showLists shows it.
    TFFLK window(port, m_main.get());
    QVERIFY(window.isWindow());
    QCOMPARE(window.windowModality(), Qt::NonModal);
    QCOMPARE(window.windowTitle(), u"Результат проверки ФЛК"_s);

    auto *upper = window.findChild<QLabel *>(u"mandatoryLabel"_s);
    auto *lower = window.findChild<QLabel *>(u"warningLabel"_s);
    QCOMPARE(upper->text(), u"ОБЯЗАТЕЛЬНО ДЛЯ ИСПРАВЛЕНИЯ:"_s);
    QVERIFY(upper->font().bold());
    QVERIFY(!upper->font().italic());
    QCOMPARE(lower->text(), u"ПРЕДУПРЕЖДЕНИЕ:"_s);
    QVERIFY(lower->font().bold());
    QVERIFY(lower->font().italic());
    // Both lists must be read-only and always show a vertical scroll bar, even when empty.
    for (QPlainTextEdit *list : {window.mandatoryView(), window.warningView()}) {
        QVERIFY(list->isReadOnly());
        QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    QCOMPARE(window.saveButton()->text(), u"Сохранить результат"_s);
    QCOMPARE(window.closeButton()->text(), u"Закрыть"_s);
    QVERIFY(!window.isVisible()); // shown by a run only
}

void TestFlkWindow::showsTheListsOfARun()
{
    ScriptedPromptPort port;
    TFFLK window(port, m_main.get());
    window.showLists(Findings);
    QVERIFY(window.isVisible());
    QCOMPARE(window.mandatoryView()->toPlainText(),
             u"Отсутствуют данные по жилищу. (ID): 12; 57; \n\nЖилище. Обязательные поля. (ID): 3; \n"_s);
    // "first\rsecond; " plus the trailing empty entry gives three blocks: the text before the CR,
    // the text after it, and an empty last line.
    QCOMPARE(window.warningView()->document()->blockCount(), 3); // the CR shows as a break
    QVERIFY(window.warningView()->toPlainText().startsWith(u"Список членов ДХ в возрасте от 16 до 17 !"_s));
    // lists() returns what was last passed to showLists.
    QCOMPARE(window.lists().mandatory, Findings.mandatory);

    // A later run refills the same open window; the main window stays usable.
    window.showLists({});
    QVERIFY(window.isVisible());
    QCOMPARE(window.mandatoryView()->toPlainText(), QString());
    QCOMPARE(window.warningView()->toPlainText(), QString());
    QVERIFY(window.lists().mandatory.isEmpty());
    // The window is non-modal, so showing it must leave the main window enabled.
    QVERIFY(m_main->isEnabled());
    // Showing or refilling the window reports nothing through the port.
    QCOMPARE(port.messages().size(), 0);
}

void TestFlkWindow::opensCentredAndCloseOnlyHides()
{
    ScriptedPromptPort port;
    TFFLK window(port, m_main.get());
    window.showLists(Findings);
    QVERIFY2(isCentredOn(window, *m_main), qPrintable(placement(window, *m_main)));

    QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    // Hiding does not clear the stored lists; only the next showLists replaces them.
    QCOMPARE(window.lists().mandatory, Findings.mandatory); // kept until the next run

    // With the main window moved, the next show of the hidden window must centre on the new
    // position rather than reuse the old one.
    m_main->move(300, 200);
    window.showLists(Findings);
    QVERIFY2(isCentredOn(window, *m_main), qPrintable(placement(window, *m_main)));

    // An open window is refreshed where the user put it.
    window.move(10, 20);
    window.showLists({});
    // When the window is already visible, showLists keeps its position.
    QCOMPARE(window.pos(), QPoint(10, 20));
}

void TestFlkWindow::listsGrowWithTheWindow()
{
    ScriptedPromptPort port;
    TFFLK window(port, m_main.get());
    window.showLists(Findings);
    window.resize(600, 400);
    // Lets the layout apply the resize before the view sizes are read.
    QCoreApplication::processEvents();
    const QSize upper = window.mandatoryView()->size();
    const QSize lower = window.warningView()->size();
    QVERIFY(upper.height() > lower.height()); // the mandatory list takes the larger part

    window.resize(900, 700);
    QCoreApplication::processEvents();
    // Both views must grow in width and height, so neither has a fixed size.
    QVERIFY(window.mandatoryView()->width() > upper.width());
    QVERIFY(window.mandatoryView()->height() > upper.height());
    QVERIFY(window.warningView()->width() > lower.width());
    QVERIFY(window.warningView()->height() > lower.height());
}

void TestFlkWindow::saveWritesLogsAndReports_data()
{
    QTest::addColumn<FlkLists>("lists");
    // Both rows write a file. The empty lists must still produce exactly what FlkResultFile::bytes
    // gives for them.
    QTest::newRow("findings") << Findings;
    QTest::newRow("both lists empty") << FlkLists{};
}

void TestFlkWindow::saveWritesLogsAndReports()
{
    QFETCH(FlkLists, lists);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"flk.txt"_s);
    ScriptedPromptPort port;
    TFFLK window(port, m_main.get());
    window.showLists(lists);
    // The answer is scripted before the click because the click asks the port for a file name at
    // once.
    port.chooseSaveFile(path);
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);

    // Exactly one save request, with the caption, button label, filter and default suffix checked
    // field by field.
    QCOMPARE(port.fileRequests().size(), 1);
    const ScriptedPromptPort::FileRequest request = port.fileRequests().constFirst();
    QVERIFY(request.save);
    QCOMPARE(request.caption, u"Сохраняем"_s);
    QCOMPARE(request.acceptLabel, u"Сохранить"_s);
    QCOMPARE(request.filter, u"*.txt"_s);
    QCOMPARE(request.defaultSuffix, u"txt"_s);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file format lives in FlkResultFile::bytes; the window must write exactly those bytes.
    QCOMPARE(file.readAll(), FlkResultFile::bytes(lists));
    // One Info line per successful export, and nothing else logged.
    QCOMPARE(m_logged, QStringList{u"[Info] Пользователь экспортировал ФЛК !"_s});
    QCOMPARE(port.texts(), QStringList{u"Данные успешно сохранены!"_s});
    // The success message carries no icon.
    QCOMPARE(port.lastMessage().icon, PromptPort::Icon::None);
}

void TestFlkWindow::cancelledSaveDoesNothing()
{
    QTemporaryDir dir;
    ScriptedPromptPort port;
    TFFLK window(port, m_main.get());
    window.showLists(Findings);
    // An empty file name stands for the user cancelling the dialog.
    port.chooseSaveFile(QString());
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    QCOMPARE(port.fileRequests().size(), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    // A cancel writes no file, logs nothing and shows no message.
    QCOMPARE(m_logged, QStringList());
    QCOMPARE(port.texts(), QStringList());
}

void TestFlkWindow::failedWriteGoesToTheErrorHandler()
{
    QTemporaryDir dir;
    // The "gone" subdirectory does not exist, so opening the file for writing fails.
    const QString path = dir.filePath(u"gone/flk.txt"_s);
    ScriptedPromptPort port;
    TFFLK window(port, m_main.get());
    window.showLists(Findings);
    port.chooseSaveFile(path);
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);

    QCOMPARE(port.messages().size(), 1);
    QCOMPARE(port.lastMessage().icon, PromptPort::Icon::Critical);
    // The text starts with the path and ends with advice; the error text between the brackets is
    // not compared.
    QVERIFY2(port.lastMessage().text.startsWith(u"Не удалось сохранить файл %1 ("_s.arg(path)),
             qPrintable(port.lastMessage().text));
    QVERIFY(port.lastMessage().text.endsWith(
        u"). Закройте программу, в которой он открыт, или выберите другую папку."_s));
    QCOMPARE(m_logged, QStringList());
    // A failed write logs nothing and leaves no file behind.
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(TestFlkWindow)
#include "tst_flkwindow.moc"
