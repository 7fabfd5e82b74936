// "Экспорт в Excel" from the main window, and ruvo-admin xlsx: the same
// registers on a demo okrug, read back by openpyxl.

#include "app/mainwindow/TForm1.h"
#include "app/services/Catalog.h"
#include "app/services/DesktopOpener.h"
#include "app/services/LogManager.h"
#include "support/LogCapture.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestProcess.h"
#include "support/WorkbookReader.h"

#include <QAction>
#include <QDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// Qt Test case for the register export, run two ways. The first way triggers the AXLS action of a
// started main window. The second runs `ruvo-admin xlsx` as a separate process. Each window case
// gets its own program folder copied from one demo database. Each case then checks the port's
// recorded prompts, progress texts, log lines, the paths handed to the desktop opener and the
// folder listing.
class TestRegisterCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void confirmNoDoesNothing();
    void cancelledSaveWritesNothing();
    void writesOpensAndLogs_data();
    void writesOpensAndLogs();
    void failuresGoToTheErrorHandler_data();
    void failuresGoToTheErrorHandler();
    void commandLine_data();
    void commandLine();

private:
    // The program folder: a demo okrug of 10 households and 3 farms, with or
    // without the headings templates.
    void startProgram(bool templates = true);
    QStringList filesIn(const QString &dir) const;

    QTemporaryDir m_demo; // made once, copied for every case
    // Replaced by every startProgram call and dropped in cleanup, so no case sees another case's
    // written files.
    std::unique_ptr<QTemporaryDir> m_exeDir;
    // Records each message, file request and progress text of the command, and supplies the
    // answers queued by answer and chooseSaveFile.
    ScriptedPromptPort m_port;
    std::unique_ptr<TForm1> m_form;
    // Filled through captureLog from the moment the program has started; cleanup detaches the log
    // handler that appends here.
    QStringList m_logged;
    // Each path the command hands to DesktopOpener, collected instead of being opened on the
    // desktop.
    QStringList m_opened;
};

// Runs once before all cases: ruvo-admin must exit 0 for both create-db and demo, otherwise every
// later case would start from a broken database.
void TestRegisterCommand::initTestCase()
{
    const QString db = m_demo.filePath(u"p1.fdb"_s);
    QCOMPARE(runAdmin({u"create-db"_s, db}).exitCode, 0);
    QCOMPARE(runAdmin({u"demo"_s, db, u"--households"_s, u"10"_s, u"--farms"_s, u"3"_s, u"--clean"_s}).exitCode, 0);
}

// Before each case, the collected lists and the port record are emptied. The opener is replaced by
// a lambda that records the path and returns true, so a successful export looks opened without
// starting any application.
void TestRegisterCommand::init()
{
    m_logged.clear();
    m_opened.clear();
    m_port.clearRecord();
    DesktopOpener::replace([this](const QString &path) {
        m_opened << path;
        return true;
    });
}

// The log callback is emptied first because it appends to this object's m_logged. The opener gets
// an empty function, and the window is destroyed before the temporary folder it was started in.
void TestRegisterCommand::cleanup()
{
    TLogManager::GetInstance().OnLogEvent = {};
    DesktopOpener::replace({});
    m_form.reset();
    m_exeDir.reset();
}

void TestRegisterCommand::startProgram(bool templates)
{
    // The trailing slash matters: file names are appended directly, as in exeDir + "p1.fdb".
    m_exeDir = std::make_unique<QTemporaryDir>();
    const QString exeDir = m_exeDir->path() + u'/';
    QVERIFY(QFile::copy(m_demo.filePath(u"p1.fdb"_s), exeDir + u"p1.fdb"_s));
    // Without templates only the database is copied, which leads the export to its missing
    // headings template error.
    if (templates) {
        QVERIFY(QDir(exeDir).mkdir(u"Templates"_s));
        QVERIFY(QFile::copy(QStringLiteral(RUVO_APP_DIR "/Templates/Report_rus.txt"),
                            exeDir + u"Templates/Report_rus.txt"_s));
    }
    // "clerk" is the user name that ends the export log line checked in writesOpensAndLogs.
    m_form = startMainWindow(m_port, exeDir, 29, 0, u"clerk"_s);
    captureLog(m_logged);
    // The record is cleared after startup so the checks see only what the export command itself
    // asks.
    m_port.clearRecord();
}

QStringList TestRegisterCommand::filesIn(const QString &dir) const
{
    // Hidden files count too and the names are sorted, so two listings compare equal only when the
    // command left no file of any kind.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void TestRegisterCommand::confirmNoDoesNothing()
{
    startProgram();
    // A "No" to the confirmation must end the command before any save dialog, progress window or
    // log line.
    m_port.answer(PromptPort::Button::No);
    QAction *command = m_form->actions().AXLS;
    QVERIFY(command->isEnabled());
    command->trigger();
    QCOMPARE(m_port.texts(), QStringList{u"Вы действительно хотите экспортировать данные?"_s});
    QCOMPARE(m_port.lastMessage().buttons, PromptPort::Buttons(PromptPort::Button::Yes | PromptPort::Button::No));
    QVERIFY(m_port.fileRequests().isEmpty());
    QVERIFY(m_port.progressTexts().isEmpty());
    QCOMPARE(m_logged, QStringList());
}

void TestRegisterCommand::cancelledSaveWritesNothing()
{
    startProgram();
    const QStringList before = filesIn(m_exeDir->path());
    m_port.answer(PromptPort::Button::Yes);
    // An empty chosen path is what the command gets when the save dialog is cancelled.
    m_port.chooseSaveFile({});
    m_form->actions().AXLS->trigger();

    QCOMPARE(m_port.fileRequests().size(), 1);
    const ScriptedPromptPort::FileRequest request = m_port.fileRequests().first();
    QVERIFY(request.save);
    QCOMPARE(request.caption, u"Сохранить реестр"_s);
    // The suggested path is the program folder, "Реестр хозяйств " and today's date as dd.MM.yyyy,
    // e.g. ".../Реестр хозяйств 05.03.2014.xlsx".
    QCOMPARE(request.dir, m_exeDir->path() + u"/Реестр хозяйств "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s)
                              + u".xlsx"_s);
    QCOMPARE(request.filter, u"Книги Excel (*.xlsx)"_s);
    QCOMPARE(request.defaultSuffix, u"xlsx"_s);
    QCOMPARE(filesIn(m_exeDir->path()), before);
    QVERIFY(m_port.progressTexts().isEmpty());
    QCOMPARE(m_logged, QStringList());
    QCOMPARE(m_opened, QStringList());
}

void TestRegisterCommand::writesOpensAndLogs_data()
{
    QTest::addColumn<bool>("farm");
    QTest::newRow("household book") << false;
    QTest::newRow("farm book") << true;
}

void TestRegisterCommand::writesOpensAndLogs()
{
    QFETCH(bool, farm);
    startProgram();
    // IsKFHClick switches the window to the farm book, whose workbook has the FIO heading at G4
    // instead of the household headings.
    if (farm)
        m_form->IsKFHClick();
    QTemporaryDir out;
    const QString path = out.filePath(u"реестр.xlsx"_s);
    m_port.answer(PromptPort::Button::Yes);
    m_port.chooseSaveFile(path);
    m_form->actions().AXLS->trigger();

    QCOMPARE(m_port.texts(), QStringList{u"Вы действительно хотите экспортировать данные?"_s});
    QCOMPARE(m_port.progressTexts(), QStringList{catalog(u"splash"_s)});
    // The progress window shown while writing must be closed again once the export has finished.
    QCOMPARE(m_port.openProgressWindows(), 0);
    QCOMPARE(m_logged, QStringList{u"[Info] Пользователь экспортировал данные в Excel ! clerk"_s});
    QCOMPARE(m_opened, QStringList{path});
    QCOMPARE(filesIn(out.path()), QStringList{u"реестр.xlsx"_s});
    const SheetContents sheet = readWorkbook(path);
    QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
    if (farm) {
        QCOMPARE(sheet.cell(u"G4"_s).value.toString(), u"FIO"_s);
        QCOMPARE(sheet.maxRow, 10); // the three farms from row 8
    } else {
        QCOMPARE(sheet.cell(u"A2"_s).value.toString(), u"Код КАТО"_s);
        // The household sheet ends in a totals row: its AU cell sums from row 8 to the row above.
        // For example, maxRow 18 gives =SUM(AU8:AU17).
        QVERIFY(sheet.maxRow > 8);
        const QString last = QString::number(sheet.maxRow - 1);
        QCOMPARE(sheet.cell(u"AU"_s + QString::number(sheet.maxRow)).value.toString(),
                 u"=SUM(AU8:AU"_s + last + u')');
    }
}

void TestRegisterCommand::failuresGoToTheErrorHandler_data()
{
    QTest::addColumn<bool>("templates");
    QTest::addColumn<QString>("folder"); // under the program folder
    QTest::addColumn<QString>("message"); // %1: the program folder

    QTest::newRow("no headings template")
        << false << QString()
        << u"Не найден файл шаблона заголовков %1Templates/Report_rus.txt. Восстановите его в папке программы "
           "и повторите экспорт."_s;
    // The folder "gone" does not exist, so the file cannot be created. Only the start of the
    // message is compared, and the text after the colon is left open.
    QTest::newRow("folder gone") << true << u"gone/"_s << u"Не удалось создать файл в папке %1gone: "_s;
}

void TestRegisterCommand::failuresGoToTheErrorHandler()
{
    QFETCH(bool, templates);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    startProgram(templates);
    const QString exeDir = m_exeDir->path() + u'/';
    const QStringList before = filesIn(exeDir);
    m_port.answer(PromptPort::Button::Yes);
    m_port.chooseSaveFile(exeDir + folder + u"реестр.xlsx"_s);
    m_form->actions().AXLS->trigger();

    // Exactly two messages: the confirmation and the critical error that follows it.
    QCOMPARE(m_port.messages().size(), 2);
    const PromptPort::Message error = m_port.lastMessage();
    QCOMPARE(error.icon, PromptPort::Icon::Critical);
    QVERIFY2(error.text.startsWith(message.arg(exeDir)), qPrintable(error.text));
    QCOMPARE(m_port.openProgressWindows(), 0);
    QCOMPARE(m_logged, QStringList());
    QCOMPARE(m_opened, QStringList());
    QCOMPARE(filesIn(exeDir), before);
}

void TestRegisterCommand::commandLine_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("a1"); // the first cell written, "" when nothing is

    QTest::newRow("household") << QStringList{u"--book"_s, u"household"_s} << 0
                               << u"Реестр хозяйств (похозяйственная книга)"_s;
    QTest::newRow("household, Kazakh") << QStringList{u"--book"_s, u"household"_s, u"--lang"_s, u"kk"_s} << 0
                                       << u"Шаруашылықтар тізілімі (шаруашылық кітабы)"_s;
    // The farm register writes nothing to A1, so the expected first cell is empty.
    QTest::newRow("farm") << QStringList{u"--book=farm"_s} << 0 << QString();
    // Usage errors exit with 2, print the usage line to stderr and create no output file.
    QTest::newRow("unknown book") << QStringList{u"--book"_s, u"cattle"_s} << 2 << QString();
    QTest::newRow("unknown language") << QStringList{u"--book"_s, u"farm"_s, u"--lang"_s, u"en"_s} << 2 << QString();
    QTest::newRow("no book") << QStringList{} << 2 << QString();
}

void TestRegisterCommand::commandLine()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, a1);
    QTemporaryDir out;
    const QString path = out.filePath(u"register.xlsx"_s);
    // The call is `xlsx DB`, the case's options, then `--out PATH`; the database is the shared
    // demo one and is never changed here.
    const ProcessResult run = runAdmin(QStringList{u"xlsx"_s, m_demo.filePath(u"p1.fdb"_s)} + options
                                       + QStringList{u"--out"_s, path});
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode != 0) {
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(run.err.contains("Usage: ruvo-admin xlsx DB"));
        return;
    }
    const SheetContents sheet = readWorkbook(path);
    QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
    QCOMPARE(sheet.cell(u"A1"_s).value.toString(), a1);
    // The printed count is data rows only: the seven heading rows are taken off, plus the totals
    // row that only the titled household sheet has. For example, 3 farms give maxRow 10 and 10 − 7
    // = 3 rows.
    const int rows = sheet.maxRow - 7 - (a1.isEmpty() ? 0 : 1);
    QCOMPARE(QString::fromUtf8(run.out).trimmed(),
             u"Wrote %1 rows to %2"_s.arg(rows).arg(QFileInfo(path).absoluteFilePath()));
}

QTEST_MAIN(TestRegisterCommand)
#include "tst_registercommand.moc"
