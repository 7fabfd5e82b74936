/*
 * Qt Test suite that drives the main window's report menu. Before each test, init creates a fresh
 * test database and writes generated layout files, with Russian and _kaz variants, into its
 * program folder, along with a copied kaz.lng. The window then starts over that folder with a
 * scripted prompt port, which records message texts and dialog runs. menuItems triggers one menu
 * action per data row and compares the preview dialog's title and the parameters passed to the row
 * query. Other tests check what happens when a report or layout is missing, and check a PDF built
 * by an external admin tool and read back with pdftotext.
 */
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestProcess.h"
#include "support/TestDatabase.h"

#include "app/mainwindow/TForm1.h"
#include "app/services/Catalog.h"
#include "app/services/LanguageManager.h"
#include "reports/ReportCatalog.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Layouts whose every report names its own file and report in its title,
// so the preview's title tells which layout the menu item loaded.
void writeLayouts(const QString &exeDir)
{
    // Six layouts come out of three names times two suffixes, and each holds the five reports
    // below, titled for example "KFHrep1_kaz Report3".
    for (const QString &file : {u"KPUrep1"_s, u"KFHrep1"_s, u"REPS"_s})
        for (const QString &suffix : {QString(), u"_kaz"_s}) {
            QFile layout(exeDir + file + suffix + u".rav"_s);
            QVERIFY(layout.open(QIODevice::WriteOnly));
            // Only these five report names are written, so a report such as Report12 cannot be
            // found in any layout.
            for (const QString &report : {u"Report1"_s, u"Report2"_s, u"Report3"_s, u"Rep31"_s, u"Report5"_s})
                layout.write((u"[report "_s + report + u"]\ntitle = "_s + file + suffix + u" "_s + report
                              + u"\nconnections = repKatoR\n---\n<p>{{reprt}}</p>\n"_s).toUtf8());
        }
}

} // namespace

class TestReportMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuItems_data();
    void menuItems();
    void reportMissingFromOtherLayoutEndsSilently();
    void commandLinePdfHoldsTheFigures();

private:
    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
};

// QtTest calls init before every test function and every data row, so each row gets its own
// database and layout files.
void TestReportMenu::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
    writeLayouts(m_tdb->exeDir());
    QVERIFY(QFile::copy(QStringLiteral(RUVO_KAZ_LNG), m_tdb->exeDir() + u"kaz.lng"_s));
}

void TestReportMenu::cleanup()
{
    // The port is released before the database it was used alongside.
    m_port.reset();
    m_tdb.reset();
}

void TestReportMenu::menuItems_data()
{
    QTest::addColumn<bool>("farm");
    QTest::addColumn<bool>("kazakh");
    QTest::addColumn<int>("item"); // 0..3 the book reports, 10 + n the n-th other report
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("parameters");

    // Expected parameters are in ascending key order because menuItems builds its record by
    // iterating a QVariantMap, which is sorted by key.
    QTest::newRow("land, household") << false << false << 0 << u"KPUrep1 Report2"_s
                                     << QStringList{u"reprt=Июль 2012"_s, u"vyear=2012"_s};
    QTest::newRow("land, farm") << true << false << 0 << u"KFHrep1 Report2"_s
                                << QStringList{u"reprt=Июль 2012"_s, u"vyear=2012"_s};
    // The %1 and %2 placeholders are filled in by menuItems once the Kazakh language is active,
    // since their text depends on the interface language.
    QTest::newRow("livestock, farm, Kazakh") << true << true << 1 << u"KFHrep1_kaz Report3"_s
                                             << QStringList{u"polug=2"_s, u"reprt=%1 2012"_s, u"vyear=2012"_s};
    QTest::newRow("buildings, household, Kazakh") << false << true << 2 << u"KPUrep1_kaz Rep31"_s
                                                  << QStringList{u"reprt=%1 2012"_s};
    QTest::newRow("water, household") << false << false << 3 << u"KPUrep1 Report1"_s
                                      << QStringList{u"reprt=Июль 2012"_s};
    QTest::newRow("nationality, farm open") << true << false << 10 << u"REPS Report1"_s
                                            << QStringList{u"reprt=Июль 2012"_s, u"vpolu=на 1 июля"_s, u"vyear=2012"_s};
    QTest::newRow("employment-1, Kazakh") << false << true << 13 << u"REPS_kaz Report5"_s
                                          << QStringList{u"pzId1=1"_s, u"pzId2=6"_s, u"reprt=%1 2012"_s,
                                                         u"vpolu=%2"_s, u"vyear=2012"_s};
}

// Each item previews its report from the layout of the open book and the
// interface language, with the period's parameters.
void TestReportMenu::menuItems()
{
    QFETCH(bool, farm);
    QFETCH(bool, kazakh);
    QFETCH(int, item);
    QFETCH(QString, title);
    QFETCH(QStringList, parameters);
    // The test's own database handle is closed before the window opens the same database.
    m_tdb->close();
    auto form = startMainWindow(*m_port, m_tdb->exeDir(), 1);
    QStringList asked;
    // The replaced row source records each query as "connection: key=value, ...", then returns one
    // row so the preview has data to show.
    form->setReportRows([&](const QString &connection, const QVariantMap &values, const QSet<QString> &) {
        QStringList shown;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            shown << it.key() + u'=' + it.value().toString();
        asked << connection + u": "_s + shown.join(u", "_s);
        return QList<QVariantMap>{{{u"NAMESO"_s, u"Округ"_s}}};
    });
    if (farm)
        form->IsKFHClick();
    if (kazakh) {
        form->switchLanguage(LanguageManager::Kazakh);
        QVERIFY(LanguageManager::GetInstance().isKazakh());
        // Dropping the last five characters strips the " 2012" year from the period name and
        // leaves only the month word used in reprt.
        const QString july = form->context().PeriodName.chopped(5);
        for (QString &p : parameters)
            p = p.replace(u"%1"_s, july).replace(u"%2"_s, catalog(u"polu2"_s));
    }
    const MainActions &a = form->actions();
    const QList<QAction *> bookItems{a.ARepLand, a.ARepLivestock, a.ARepBuildings, a.ARepWater};
    // Items 0 to 3 index the book actions and 10 + n indexes otherReports, so item 13 selects
    // otherReports[3].
    QAction *action = item < 10 ? bookItems[item] : a.otherReports[item - 10];
    QVERIFY(action->isEnabled());

    QString previewTitle;
    // Returning Rejected closes the preview at once, after its title has been captured.
    m_port->onExec([&](QDialog &dialog) {
        previewTitle = dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    action->trigger();
    // No message may appear, and exactly one dialog, the preview, must run.
    QCOMPARE(m_port->texts(), QStringList());
    QCOMPARE(m_port->execCount(), 1);
    QCOMPARE(previewTitle, title);
    QCOMPARE(asked, QStringList{u"repKatoR: "_s + parameters.join(u", "_s)});
    // LanguageManager is a shared instance, so Russian is restored to keep later rows from
    // starting in Kazakh.
    if (kazakh)
        form->switchLanguage(LanguageManager::Russian);
}

void TestReportMenu::reportMissingFromOtherLayoutEndsSilently()
{
    m_tdb->close();
    auto form = startMainWindow(*m_port, m_tdb->exeDir(), 1);
    form->setReportRows([](const QString &, const QVariantMap &, const QSet<QString> &) { return QList<QVariantMap>{}; });
    form->actions().otherReports.last()->trigger(); // Report12 is not in the layout
    // A missing report must end with neither a message nor a dialog.
    QCOMPARE(m_port->texts(), QStringList());
    QCOMPARE(m_port->execCount(), 0);
    // Once the Russian land layout is deleted, the land item must report the missing file by its
    // full path.
    QVERIFY(QFile::remove(m_tdb->exeDir() + u"KPUrep1.rav"_s));
    form->actions().ARepLand->trigger();
    QCOMPARE(m_port->texts(), QStringList{u"Не найден файл макета отчета "_s + m_tdb->exeDir()
                                          + u"KPUrep1.rav. Скопируйте его в папку программы из дистрибутива."_s});
}

// The shipped land form over a demo okrug, through ruvo-admin as a script
// would make it, read back as text: every household of the demo is lived-in
// and counted once in the okrug's total row.
void TestReportMenu::commandLinePdfHoldsTheFigures()
{
    QTemporaryDir work;
    const QString db = work.filePath(u"p1.fdb"_s);
    const QString pdf = work.filePath(u"land.pdf"_s);
    // Returns the exit code, and copies the process's standard output into out when one is given.
    auto run = [](const QString &program, const QStringList &args, QByteArray *out = nullptr) {
        const ProcessResult r = runProcess(program, args);
        if (out)
            *out = r.out;
        return r.exitCode;
    };
    const QString admin = qEnvironmentVariable("RUVO_ADMIN");
    QCOMPARE(run(admin, {u"create-db"_s, db}), 0);
    // The demo is built with 20 households, which is the figure the total row must show.
    QCOMPARE(run(admin, {u"demo"_s, db, u"--households"_s, u"20"_s, u"--farms"_s, u"2"_s, u"--clean"_s}), 0);
    QCOMPARE(run(admin, {u"report"_s, db, u"--period"_s, u"29"_s, u"--book"_s, u"household"_s, u"--item"_s,
                         u"Сельхозугодья (7р)"_s, u"--pdf"_s, pdf}),
             0);
    QByteArray text;
    // -layout keeps the columns on their lines, and "-" sends the text to standard output.
    QCOMPARE(run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}, &text), 0);
    const QString page = QString::fromUtf8(text);
    QVERIFY2(page.contains(u"Июль 2026"_s), qPrintable(page));
    // Takes the rest of the line after the first "Итого по округу"; its first whitespace-separated
    // field is the household count.
    const QString total = page.section(u"Итого по округу"_s, 1).section(u'\n', 0, 0);
    QCOMPARE(total.simplified().section(u' ', 0, 0), u"20"_s);
}

// The include of the .moc file below is needed because the Q_OBJECT class is declared inside this
// .cpp file.
QTEST_MAIN(TestReportMenu)
#include "tst_reportmenu.moc"
