// "Экспорт" from the FLK gate to the archive on disk, read back by 7-Zip.

#include "app/mainwindow/TForm1.h"
#include "app/services/Catalog.h"
#include "app/services/LogManager.h"
#include "app/services/WorkContext.h"
#include "db/Connection.h"
#include "db/TFDM.h"
#include "exchange/BookExport.h"
#include "db/OperationLock.h"
#include "exchange/ExportCommand.h"
#include "exchange/TFExpPK.h"
#include "flk/TFFLK.h"
#include "support/LogCapture.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestProcess.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Used both as the PERIODS ID and as EXPORT_ID of the one card expected in the export.
constexpr int Period = 5; // July 2014, sliced twice: version 2 is active

ProcessResult sevenZip(const QStringList &args)
{
    return runProcess(u"7z"_s, args);
}

// 7-Zip takes the password glued to -p; BookExport::Password is read as Latin-1.
QString passwordArg()
{
    return u"-p"_s + QString::fromLatin1(BookExport::Password);
}

// Files under `dir`, relative, sorted.
QStringList filesUnder(const QString &dir)
{
    QStringList files;
    QDir d(dir);
    for (const QFileInfo &f : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Directories are entered but never listed themselves, so an empty folder contributes
        // nothing.
        if (f.isDir()) {
            for (const QString &inner : filesUnder(f.filePath()))
                files << f.fileName() + u'/' + inner;
        } else {
            files << f.fileName();
        }
    }
    return files;
}

} // namespace

class TestExportCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportsTheChosenSlice();
    void flkGate_data();
    void flkGate();
    void refusedWhileAnotherClerkExports();
    void cancelledDialogs_data();
    void cancelledDialogs();
    void emptyPeriodListCannotBeConfirmed();
    void failedArchiveIsReportedAndRemoved();
    void failedDocumentLeavesNoArchive();
    void sliceThenExportFromTheMenu();
    void commandLine();

private:
    // Runs the command with the FLK answering `flk`.
    void run(FlkCheckCommand::Outcome flk = {true, true});

    // Destroyed in reverse order by cleanup.
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<QMainWindow> m_main;
    std::unique_ptr<TFDM> m_fdm;
    std::unique_ptr<TFExpPK> m_dialog;
    WorkContext m_context;
    // A member that lives across tests, which is why init clears its record.
    ScriptedPromptPort m_port;
    QStringList m_logged;
    // Counts calls to the FLK replacement passed to ExportCommand.
    int m_flkRuns = 0;
};

// Period 2 has one active version, and period 5 has version 1 inactive and version 2 active. Card
// 11 belongs to period 5's slice and card 12 to period 2's. The okrug prefix and the AKIM and
// NAME_SO values reappear in the exported header.
void TestExportCommand::init()
{
    m_logged.clear();
    m_flkRuns = 0;
    m_port.clearRecord();
    m_db = std::make_unique<TestDatabase>();
    QVERIFY2(m_db->isOpen(), qPrintable(m_db->errorString()));
    const QSqlDatabase db = m_db->db();
    TestSql::run(db, u"update KNIGA_PROPERTY set AKIM = 'Ахметов', NAME_SO = 'Ақсу'"_s);
    TestSql::run(db, u"insert into KNIGA_KATO (ID, KATO, NAME) values (70001, '195230100', 'Ақсу')"_s);
    TestSql::run(db, u"insert into PERIODS (ID, DATE_PERIOD) values (?, ?)"_s, {Period, QDate(2014, 7, 1)});
    TestSql::run(db, u"insert into PERIODS (ID, DATE_PERIOD) values (2, ?)"_s, {QDate(2013, 1, 1)});
    const QString header = u"insert into EXPORT_PERIOD (PERIOD, VERSION_N, ACTUAL_DATE, ISACTIVE) values (?, ?, ?, ?)"_s;
    TestSql::run(db, header, {2, 1, QDate(2013, 2, 1), 1});
    TestSql::run(db, header, {Period, 1, QDate(2014, 7, 2), 0});
    TestSql::run(db, header, {Period, 2, QDate(2014, 7, 9), 1});
    TestSql::run(db, u"insert into AR_KPU_CATAL (ID, LS, STREET, KATO_ID, EXPORT_ID) values (?, ?, ?, 70001, ?)"_s,
                 {11, u"0001"_s, u"Абая"_s, Period});
    TestSql::run(db, u"insert into AR_KPU_CATAL (ID, LS, STREET, KATO_ID, EXPORT_ID) values (?, ?, ?, 70001, ?)"_s,
                 {12, u"0002"_s, u"Старая"_s, 2});
    // Closed so that the TFDM's own connection is the one the command uses.
    m_db->close();

    TLogManager &log = TLogManager::GetInstance();
    log.FileName = m_db->exeDir() + u"log.log"_s;
    log.LogEvent = true;
    captureLog(m_logged);
    m_context.ExeDir = m_db->exeDir();
    m_context.OkrugKatoPrefix = u"195230"_s;
    m_main = std::make_unique<QMainWindow>();
    m_fdm = std::make_unique<TFDM>(m_context);
    m_fdm->connectDatabase(m_db->path());
    m_fdm->TKnigaProperty.open();
    // Parented to the main window.
    m_dialog = std::make_unique<TFExpPK>(m_main.get());
}

void TestExportCommand::cleanup()
{
    // Drops the callback into m_logged. The dialog is reset before the main window because it is
    // the window's child, and the window deleting it would destroy it a second time.
    TLogManager::GetInstance().OnLogEvent = {};
    m_dialog.reset();
    m_fdm.reset();
    m_main.reset();
    m_db.reset();
}

void TestExportCommand::run(FlkCheckCommand::Outcome flk)
{
    // A fresh command for each call. The FLK is replaced by a lambda that counts its runs and
    // returns the given outcome; the default {true, true} means the check completed with no
    // mandatory findings.
    ExportCommand(m_port, *m_main, *m_fdm, m_context, *m_dialog, [this, flk] {
        ++m_flkRuns;
        return flk;
    }).AExportExecute();
}

void TestExportCommand::exportsTheChosenSlice()
{
    QStringList shownPeriods;
    // Records column 0 and column 2 of every row. It rejects if the headers differ, so a wrong
    // grid shows up as no export, and otherwise selects row 1, which is period 5, version 2.
    m_port.onExec([&](QDialog &d) {
        auto &dialog = static_cast<TFExpPK &>(d);
        QAbstractItemModel *model = dialog.grid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            shownPeriods << model->index(row, 0).data().toString() + u'/' + model->index(row, 2).data().toString();
        QStringList titles;
        for (int c = 0; c < model->columnCount(); ++c)
            titles << model->headerData(c, Qt::Horizontal).toString();
        if (titles != QStringList{u"ID"_s, u"Период"_s, u"Версия"_s, u"Дата актуализации"_s})
            return int(QDialog::Rejected);
        dialog.grid()->selectRow(1);
        return int(QDialog::Accepted);
    });
    QTemporaryDir out;
    // A name other than the suggested one; the entry inside the archive keeps the suggested name,
    // as the listing below shows.
    const QString chosen = out.filePath(u"book.qzd2"_s); // renamed by the user
    m_port.chooseSaveFile(chosen);
    run();

    QCOMPARE(m_flkRuns, 1);
    QCOMPARE(shownPeriods, (QStringList{u"2/1"_s, u"5/2"_s}));
    QCOMPARE(m_port.fileRequests().size(), 1);
    const auto request = m_port.fileRequests().first();
    QCOMPARE(request.caption, u"Сохраняем книгу"_s);
    // The suggestion is exeDir plus the period date as dd-MM-yyyy, "v", and the version.
    QCOMPARE(request.dir, m_db->exeDir() + u"01-07-2014v2.qzd2"_s);
    QCOMPARE(request.filter, u"Книги (*.qzd2)"_s);
    QCOMPARE(request.defaultSuffix, u"qzd2"_s);
    QCOMPARE(m_port.texts(), QStringList{catalog(u"done_srez"_s)});
    QCOMPARE(m_logged, (QStringList{u"[Info] All files were added and extracted successfully."_s,
                                    u"[Info] Экспорт среза успешно завершен"_s}));
    QCOMPARE(m_port.progressTexts().first(), catalog(u"splash"_s));
    QCOMPARE(m_port.openProgressWindows(), 0);

    // Only the archive is written, nowhere else a plain document.
    QCOMPARE(filesUnder(out.path()), QStringList{u"book.qzd2"_s});
    // No copy of the book is left in exeDir either.
    QVERIFY(!filesUnder(m_db->exeDir()).join(u' ').contains(u".qzd2"_s));
    const ProcessResult list = sevenZip({u"l"_s, u"-slt"_s, passwordArg(), chosen});
    QCOMPARE(list.exitCode, 0);
    QVERIFY2(list.out.contains("Path = 01-07-2014v2.qzd2\n"), list.out.constData());
    const ProcessResult doc = sevenZip({u"x"_s, u"-so"_s, passwordArg(), chosen});
    QCOMPARE(doc.exitCode, 0);
    // The document uses CRLF line ends. FILENAME holds the chosen path, and DATE_EXPORT holds
    // today's date.
    QVERIFY(doc.out.contains("<PERIOD> <ID>5</ID> <VERSION>2</VERSION> <NAME>01-07-2014</NAME></PERIOD>\r\n"));
    QVERIFY(doc.out.contains("<FILENAME>" + chosen.toUtf8() + "</FILENAME>\r\n"));
    QVERIFY(doc.out.contains(u"<KATO_SO_NAME>Ақсу</KATO_SO_NAME>\r\n<KATO_SO>195230</KATO_SO>\r\n"
                             "<SO_AKIM>Ахметов</SO_AKIM>\r\n"_s.toUtf8()));
    QVERIFY(doc.out.contains("<DATE_EXPORT>" + QDate::currentDate().toString(u"dd-MM-yyyy"_s).toUtf8()));
    QVERIFY(doc.out.contains("<LS>0001</LS>"));
    QVERIFY(!doc.out.contains("<LS>0002</LS>")); // another period's slice
    // Testing with a wrong password must fail, which shows the archive is encrypted.
    QVERIFY(sevenZip({u"t"_s, u"-pwrong"_s, chosen}).exitCode != 0);
}

void TestExportCommand::flkGate_data()
{
    QTest::addColumn<bool>("completed");
    QTest::addColumn<bool>("mandatoryEmpty");
    // Each outcome stops the command before any dialog, file request, message or log line.
    QTest::newRow("mandatory findings") << true << false;
    QTest::newRow("run failed") << false << false;
}

void TestExportCommand::flkGate()
{
    QFETCH(bool, completed);
    QFETCH(bool, mandatoryEmpty);
    run({completed, mandatoryEmpty});
    QCOMPARE(m_flkRuns, 1);
    QCOMPARE(m_port.execCount(), 0);
    QVERIFY(m_port.fileRequests().isEmpty());
    QVERIFY(m_port.messages().isEmpty());
    QVERIFY(m_logged.isEmpty());
}

void TestExportCommand::refusedWhileAnotherClerkExports()
{
    // A second TFDM on the same file holds the Export operation lock during run, so the FLK never
    // runs.
    WorkContext other = m_context;
    TFDM clerk(other);
    clerk.connectDatabase(m_db->path());
    {
        const OperationLock exporting(clerk.session(), QString::fromLatin1(Operations::Export));
        run();
    }
    QCOMPARE(m_flkRuns, 0);
    QCOMPARE(m_port.execCount(), 0);
    QCOMPARE(m_port.texts(),
             QStringList{u"«Экспорт» сейчас выполняет другой пользователь. Повторите, когда он закончит."_s});
    QVERIFY(m_logged.isEmpty());
}

void TestExportCommand::cancelledDialogs_data()
{
    QTest::addColumn<bool>("confirmPeriod");
    QTest::newRow("period dialog cancelled") << false;
    QTest::newRow("save dialog cancelled") << true;
}

void TestExportCommand::cancelledDialogs()
{
    QFETCH(bool, confirmPeriod);
    // When the period is accepted, an empty save path stands for a cancelled save dialog; both
    // cases end without a message, log line or progress window.
    m_port.onExec([confirmPeriod](QDialog &) { return int(confirmPeriod ? QDialog::Accepted : QDialog::Rejected); });
    if (confirmPeriod)
        m_port.chooseSaveFile(QString());
    run();
    QCOMPARE(m_port.fileRequests().size(), confirmPeriod ? 1 : 0);
    QVERIFY(m_port.messages().isEmpty());
    QVERIFY(m_logged.isEmpty());
    QCOMPARE(m_port.progressTexts().size(), 0);
}

void TestExportCommand::emptyPeriodListCannotBeConfirmed()
{
    // With every version inactive the grid is empty. The dialog still reports Accepted, but no
    // file is asked for.
    TestSql::run(m_fdm->session().database(), u"update EXPORT_PERIOD set ISACTIVE = 0"_s);
    bool buttonOn = true;
    m_port.onExec([&buttonOn](QDialog &d) {
        auto &dialog = static_cast<TFExpPK &>(d);
        buttonOn = dialog.exportButton()->isEnabled();
        dialog.accept(); // Enter in the dialog
        return dialog.result();
    });
    run();
    QVERIFY(!buttonOn);
    QVERIFY(m_port.fileRequests().isEmpty());
    QVERIFY(m_port.messages().isEmpty());
}

void TestExportCommand::failedArchiveIsReportedAndRemoved()
{
    QTemporaryDir out;
    // A folder where the archive's name is taken by a folder: the file cannot be made.
    const QString chosen = out.filePath(u"book.qzd2"_s);
    // A folder at the archive's path makes the file impossible to create.
    QVERIFY(QDir().mkpath(chosen));
    m_port.onExec([](QDialog &) { return int(QDialog::Accepted); });
    m_port.chooseSaveFile(chosen);
    run();
    QCOMPARE(m_port.messages().size(), 1);
    const auto box = m_port.lastMessage();
    QCOMPARE(box.icon, PromptPort::Icon::Critical);
    QVERIFY2(box.text.startsWith(u"Файл книг не создан."_s), qPrintable(box.text));
    QVERIFY(!box.details.isEmpty());
    QCOMPARE(m_logged.size(), 1);
    QVERIFY2(m_logged.first().startsWith(u"[Info] error to create qzd file: "_s), qPrintable(m_logged.first()));
    // filesUnder lists files only, so the empty folder gives an empty list.
    QCOMPARE(filesUnder(out.path()), QStringList()); // the folder only, nothing written beside it
    QVERIFY(QFileInfo(chosen).isDir());
    QCOMPARE(m_port.openProgressWindows(), 0);
}

// A database error in the last section, after most of the document has
// gone into the archive: nothing is left at the chosen path.
void TestExportCommand::failedDocumentLeavesNoArchive()
{
    // The added blob column on AR_ZHIV is what makes the last section fail.
    TestSql::run(m_fdm->session().database(), u"alter table AR_ZHIV add NOTE_TEXT blob sub_type text"_s);
    QTemporaryDir out;
    const QString chosen = out.filePath(u"book.qzd2"_s);
    m_port.onExec([](QDialog &) { return int(QDialog::Accepted); });
    m_port.chooseSaveFile(chosen);
    run();
    QCOMPARE(m_port.messages().size(), 1);
    QCOMPARE(m_port.lastMessage().icon, PromptPort::Icon::Critical);
    QVERIFY(!m_port.texts().contains(catalog(u"done_srez"_s)));
    QCOMPARE(m_logged.size(), 1);
    QVERIFY2(m_logged.first().startsWith(u"[Info] error to create qzd file: "_s), qPrintable(m_logged.first()));
    QCOMPARE(filesUnder(out.path()), QStringList());
    QCOMPARE(m_port.openProgressWindows(), 0);
}

// What a clerk does on a clean okrug: "Создание среза", then "Экспорт" from
// the menu, with the program's own FLK in between.
void TestExportCommand::sliceThenExportFromTheMenu()
{
    m_fdm.reset(); // the program's connection is the window's own
    QTemporaryDir exeDir;
    const QString db = exeDir.filePath(u"p1.fdb"_s);
    // create-db, then demo data, each through the admin process.
    for (const QStringList &args : {QStringList{u"create-db"_s, db},
                                    QStringList{u"demo"_s, db, u"--households"_s, u"20"_s, u"--farms"_s, u"3"_s,
                                                u"--clean"_s}}) {
        QCOMPARE(runAdmin(args).exitCode, 0);
    }
    ScriptedPromptPort port;
    auto form = startMainWindow(port, exeDir.path() + u'/', 29, 0, u"clerk"_s);
    // Answers the slice confirmation; the next onExec replaces it before the export runs.
    port.onExec([](QDialog &) { return int(QDialog::Accepted); }); // "Да"
    form->actions().AArh->trigger();
    port.onExec([](QDialog &) { return int(QDialog::Accepted); }); // the only sliced period
    QTemporaryDir out;
    const QString archive = out.filePath(u"01-07-2026v1.qzd2"_s);
    port.chooseSaveFile(archive);
    QAction *command = form->actions().AExport;
    QVERIFY(command->isEnabled());
    command->trigger();

    QVERIFY2(QFileInfo::exists(archive), qPrintable(port.texts().join(u'\n')));
    QCOMPARE(port.texts().last(), catalog(u"done_srez"_s));
    QVERIFY(form->flk().isVisible());
    QVERIFY(form->flk().lists().mandatory.isEmpty());
    const ProcessResult doc = sevenZip({u"x"_s, u"-so"_s, passwordArg(), archive});
    QCOMPARE(doc.exitCode, 0);
    QVERIFY(doc.out.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>\r\n<HEADER>\r\n"
                               "<PERIOD> <ID>29</ID> <VERSION>1</VERSION> <NAME>01-07-2026</NAME></PERIOD>\r\n"));
    // Counts ROW elements within the first CATAL section, which must match the 20 demo households.
    const QByteArray households = doc.out.mid(doc.out.indexOf("<CATAL>\r\n"));
    QCOMPARE(households.left(households.indexOf("</CATAL>")).count("<ROW>"), 20);
}

// ruvo-admin export: the same FLK gate and the same archive.
void TestExportCommand::commandLine()
{
    QTemporaryDir work;
    const QString db = work.filePath(u"p1.fdb"_s);
    // Runs in the temporary folder so relative --out paths land there; stderr is returned only
    // when asked for.
    auto admin = [&work](const QStringList &args, QByteArray *err = nullptr) {
        const ProcessResult r = runAdmin(args, work.path());
        if (err)
            *err = r.err;
        return r.exitCode;
    };
    QCOMPARE(admin({u"create-db"_s, db}), 0);
    QCOMPARE(admin({u"demo"_s, db, u"--households"_s, u"12"_s, u"--farms"_s, u"2"_s, u"--clean"_s}), 0);
    QByteArray err;
    // Exit code 2 with "has no slice" until the period has been sliced.
    QCOMPARE(admin({u"export"_s, db, u"--period"_s, u"29"_s, u"--out"_s, u"a.qzd2"_s}, &err), 2); // no slice yet
    QVERIFY2(err.contains("has no slice"), err.constData());
    QCOMPARE(admin({u"slice"_s, db, u"--period"_s, u"29"_s}), 0);
    QVERIFY(QDir().mkpath(work.filePath(u"out"_s)));
    QCOMPARE(admin({u"export"_s, db, u"--period"_s, u"29"_s, u"--out"_s, u"out/book.qzd2"_s}), 0);
    const QString archive = work.filePath(u"out/book.qzd2"_s);
    QVERIFY(sevenZip({u"l"_s, u"-slt"_s, passwordArg(), archive}).out.contains("Path = 01-07-2026v1.qzd2\n"));
    const QByteArray doc = sevenZip({u"x"_s, u"-so"_s, passwordArg(), archive}).out;
    // FILENAME holds the absolute path even though --out was relative.
    QVERIFY(doc.contains("<FILENAME>" + QFileInfo(archive).absoluteFilePath().toUtf8() + "</FILENAME>\r\n"));

    // Two households with one account number: a mandatory finding.
    {
        QString error;
        const QSqlDatabase file = Connection::open(u"fault"_s, db, &error);
        QVERIFY2(file.isOpen(), qPrintable(error));
        // Gives the first two cards the same LS, which the export treats as a mandatory finding:
        // exit code 1 and no file.
        TestSql::run(file, u"update KPU_CATAL set LS = '1' where ID in (select first 2 ID from KPU_CATAL)"_s);
    }
    Connection::close(u"fault"_s);
    QCOMPARE(admin({u"export"_s, db, u"--period"_s, u"29"_s, u"--out"_s, u"refused.qzd2"_s}, &err), 1);
    QVERIFY2(err.contains("nothing was exported"), err.constData());
    QVERIFY(!QFileInfo::exists(work.filePath(u"refused.qzd2"_s)));
}

QTEST_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
