/*
 * Tests the household extract end to end. HouseholdExtract::read gathers a card's data into named
 * connections. ExtractCommand::make numbers each extract per year in EXTRACT_REGISTER, hands the
 * document to an output callback and logs a line. The admin command-line tool does the same
 * against a database file, and the main window's AExtract action previews it. Each test builds a
 * database through book() or TestDatabase, copies the extract layouts beside it and adds one
 * household with addHousehold. Because the log manager and language manager are singletons,
 * cleanup resets the log callback, log file, active language and captured lines after every test.
 */
#include "support/HouseholdBookFixture.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestProcess.h"
#include "support/TestSql.h"

#include "app/mainwindow/TForm1.h"
#include "app/services/LanguageManager.h"
#include "app/services/LogManager.h"
#include "db/Dataset.h"
#include "db/TFDM.h"
#include "books/sections/LandPeriodSettings.h"
#include "reports/ExtractCommand.h"
#include "reports/HouseholdExtract.h"
#include "reports/ReportValues.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QSqlError>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSql::run;
using TestSql::scalar;

namespace {

// The fixed "now" of most extracts: it numbers them in 2026 and, in March, selects the land
// captions of the January half.
const QDateTime March2026(QDate(2026, 3, 20), QTime(10, 30));

void copyLayouts(const QString &exeDir)
{
    // Both layout files are copied into the executable directory, where ExtractCommand is given
    // its directory.
    for (const QString &file : {u"Extract.rav"_s, u"Extract_kaz.rav"_s})
        QVERIFY(QFile::copy(QStringLiteral(RUVO_LAYOUT_DIR) + u'/' + file, exeDir + file));
}

// A household of four members of whom two are present, with its dwelling,
// land and livestock; returns its card ID.
qint64 addHousehold(const QSqlDatabase &db, const QString &ls)
{
    // The card gets the smallest KNIGA_KATO ID whose KATO does not end in 000; "returning ID"
    // yields the new card's ID.
    const qint64 card = scalar(db, u"insert into KPU_CATAL (LS, STREET, HOUSE, FLAT, KATO_ID)"
                                   " values (?, 'АБАЯ', '12', '3', (select min(ID) from KNIGA_KATO"
                                   " where KATO not like '%000')) returning ID"_s,
                               {ls})
                            .toLongLong();
    const QString member = u"insert into KPU_SRN (ID_KPU_CATAL, POR_NOM, FAM, IM, OT, IIN, SROGD_ID, DATE_R,"
                           " DATE_SM, DATE_OUT, IS_TEMP_OUT) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    const QVariant none;
    // Member 1 has relation 1 and no dates, so it is present.
    run(db, member, {card, 1, u"СЕРИКОВ"_s, u"АСАН"_s, u"БЕКОВИЧ"_s, u"800101300123"_s, 1, QDate(1980, 1, 1), none, none, 0});
    // Member 2 has a DATE_SM.
    run(db, member, {card, 2, u"СЕРИКОВА"_s, u"АЙГУЛЬ"_s, none, u"820202400456"_s, 2, QDate(1982, 2, 2), QDate(2025, 5, 1), none, 0});
    // Member 3 has a DATE_OUT.
    run(db, member, {card, 3, u"СЕРИКОВ"_s, u"ЕРЛАН"_s, none, u"050505500789"_s, 3, QDate(2005, 5, 5), none, QDate(2024, 9, 1), 0});
    // Member 4 has IS_TEMP_OUT set. With members 2 and 3, the tests expect it absent from the
    // extract; only members 1 and 5 remain.
    run(db, member, {card, 4, u"ОМАРОВ"_s, u"БОЛАТ"_s, none, u"990909300111"_s, 11, QDate(1999, 9, 9), none, none, 1});
    run(db, member, {card, 5, u"СЕРИКОВА"_s, u"ДАНА"_s, u"АСАНОВНА"_s, u"100310600222"_s, 3, QDate(2010, 3, 10), none, none, 0});
    // Electricity and bath are set and gas is not, so the amenities connection lists two captions.
    run(db, u"insert into KPU_RZHF (ID_KPU_CATAL, IKD, SPVOB_ID, IS_RETIRED, FULL_SQ, LIVING_SQ, KOL_KOMNAT,"
            " BL_EL, BL_VANNA, BL_GAZ_PRIR) values (?, 1234567890, 1, 0, 72.35, 40, 3, 1, 1, 0)"_s,
        {card});
    // POSTROYKI is 0, so only the total and arable rows appear in the land connection. Each row's
    // second column is the OUTSIDE value: 500 and 100 for arable land.
    run(db, u"insert into ZEM (ID_CATAL, VSEGO, VSEGO_2, PASHNYA, PASHNYA_2, POSTROYKI) values (?, 1500, 100, 500, 100, 0)"_s,
        {card});
    // Sheep are 0, so only the two cattle rows appear.
    run(db, u"insert into ZHIV (ID_CATAL, SKOT_MOL_VSEGO, KOROVY_MOL, OVCY_VSEGO) values (?, 2, 2, 0)"_s, {card});
    return card;
}

QStringList column(const QList<QVariantMap> &rows, const QString &name)
{
    QStringList values;
    for (const QVariantMap &row : rows)
        values << row.value(name).toString();
    return values;
}

QString pdfText(const QString &pdf)
{
    // "-layout" keeps columns apart, and "-" sends the text to standard output; a nonzero exit
    // gives an empty string, so every contains check fails.
    const ProcessResult r = runProcess(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    return r.exitCode == 0 ? QString::fromUtf8(r.out) : QString();
}

} // namespace

class TestHouseholdExtract : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void dataOfTheCard();
    void numbersRunOnPerYearAndAFailureKeepsNone();
    void remarks_data();
    void remarks();
    void pdfInBothLanguages_data();
    void pdfInBothLanguages();
    void commandLine();
    void commandOnTheMainWindow();
    void unsavedInputIsAskedAboutFirst();

private:
    // A member function because the log callback it installs captures this to fill m_logged.
    std::unique_ptr<HouseholdBookFixture> book();
    std::optional<ExtractCommand::Made> make(HouseholdBookFixture &b, qint64 card, const QDateTime &now,
                                             bool kazakh = false,
                                             const std::function<void(const ReportDocument &)> &output = {});
    QStringList m_logged;
};

std::unique_ptr<HouseholdBookFixture> TestHouseholdExtract::book()
{
    auto b = std::make_unique<HouseholdBookFixture>();
    // Without a ready fixture nothing can run, so the whole test run stops.
    if (!b->isReady())
        qFatal("%s", qPrintable(b->errorString()));
    copyLayouts(b->database().exeDir());
    TLogManager &log = TLogManager::GetInstance();
    log.FileName = b->database().exeDir() + u"extract.log"_s;
    log.LogEvent = true;
    // Keeps the text after the first "]: ", so "[Info]: Выписка ..." is stored as "Выписка ...".
    log.OnLogEvent = [this](const QString &line, TLogMsgType) { m_logged << line.section(u"]: "_s, 1); };
    return b;
}

std::optional<ExtractCommand::Made> TestHouseholdExtract::make(HouseholdBookFixture &b, qint64 card,
                                                               const QDateTime &now, bool kazakh,
                                                               const std::function<void(const ReportDocument &)> &output)
{
    return ExtractCommand(b.fdm().session(), b.database().exeDir(), kazakh, u"clerk"_s).make(card, now, output);
}

void TestHouseholdExtract::cleanup()
{
    TLogManager::GetInstance().OnLogEvent = {};
    TLogManager::GetInstance().FileName.clear();
    // Tests that switch to Kazakh must not leave it active for the next test.
    LanguageManager::GetInstance().setActive(LanguageManager::Russian);
    m_logged.clear();
}

// Members present only, in their order; the dwelling; the land and
// livestock rows holding a value, captioned as on the pages.
void TestHouseholdExtract::dataOfTheCard()
{
    auto b = book();
    const qint64 card = addHousehold(b->db(), u"100200"_s);
    const std::optional<HouseholdExtract> e = HouseholdExtract::read(b->fdm().session(), card, false, March2026.date());
    QVERIFY(e);
    QCOMPARE(e->ls, u"100200"_s);
    const QList<QVariantMap> members = e->connections.value(u"members"_s);
    // Only present members, in POR_NOM order: rows 1 and 5.
    QCOMPARE(column(members, u"FIO"_s), (QStringList{u"СЕРИКОВ АСАН БЕКОВИЧ"_s, u"СЕРИКОВА ДАНА АСАНОВНА"_s}));
    QCOMPARE(column(members, u"RELATION"_s), (QStringList{u"Глава домохозяйства"_s, u"Сын (дочь)"_s}));
    QCOMPARE(column(members, u"IIN"_s), (QStringList{u"800101300123"_s, u"100310600222"_s}));
    QCOMPARE(members[1].value(u"DATE_R"_s).toDate(), QDate(2010, 3, 10));
    // NO renumbers the present members 1 and 2 instead of keeping POR_NOM 1 and 5.
    QCOMPARE(column(members, u"NO"_s), (QStringList{u"1"_s, u"2"_s}));

    const QVariantMap housing = e->connections.value(u"housing"_s).value(0);
    QCOMPARE(housing.value(u"SPVOB"_s).toString(), u"Одноквартирный (индивидуальный) жилой дом"_s);
    QCOMPARE(housing.value(u"KOL_KOMNAT"_s).toInt(), 3);
    // Only amenities whose flag is 1 are listed.
    QCOMPARE(column(e->connections.value(u"amenities"_s), u"CAPTION"_s),
             (QStringList{u"электричество"_s, u"стационарная ванна или душ"_s}));

    const QList<QVariantMap> land = e->connections.value(u"land"_s);
    // March: the captions of the January half.
    const QString total = LandPeriodSettings::forPeriod(Book::Household, u"1"_s).totalCaption;
    QCOMPARE(column(land, u"CAPTION"_s), (QStringList{total, u"пашни"_s}));
    // The arable row is a sub-row, indented by 16.
    QCOMPARE(land[1].value(u"INDENT"_s).toInt(), 16);
    QCOMPARE(formatReportValue(land[1].value(u"VALUE"_s)), u"500"_s);
    QCOMPARE(formatReportValue(land[1].value(u"OUTSIDE"_s)), u"100"_s);
    QCOMPARE(column(e->connections.value(u"livestock"_s), u"CAPTION"_s),
             (QStringList{u"Скот крупный рогатый молочного стада, живой"_s, u"коровы молочного стада"_s}));
    // The flat number comes through as a single row of its own.
    QCOMPARE(e->connections.value(u"flat"_s), (QList<QVariantMap>{{{u"FLAT"_s, u"3"_s}}}));
    // The deleted and retired connections exist only when their remarks apply; this card has
    // neither.
    QVERIFY(!e->connections.contains(u"deleted"_s));
    QVERIFY(!e->connections.contains(u"retired"_s));

    // An unknown card ID gives an empty optional.
    QVERIFY(!HouseholdExtract::read(b->fdm().session(), 987654321, false, March2026.date()));
}

// Two extracts in a row take 1 and 2 of the year, a new year starts at 1; an
// extract whose output fails keeps no number and writes no log line.
void TestHouseholdExtract::numbersRunOnPerYearAndAFailureKeepsNone()
{
    auto b = book();
    const qint64 card = addHousehold(b->db(), u"300400"_s);
    // The first two extracts of 2026 take 1 and 2.
    QCOMPARE(make(*b, card, March2026)->number, 1);
    QCOMPARE(make(*b, card, March2026.addDays(1))->number, 2);
    // A date in 2027 starts that year's numbering at 1.
    QCOMPARE(make(*b, card, QDateTime(QDate(2027, 1, 5), QTime(9, 0)))->number, 1);
    // The exception from the output callback propagates out of make, and the number it would have
    // taken is not kept.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             make(*b, card, March2026, false, [](const ReportDocument &) {
                                 throw std::runtime_error("disk full");
                             }));
    // The next 2026 extract takes 3, the number the failed one did not keep.
    QCOMPARE(make(*b, card, March2026)->number, 3);
    QCOMPARE(TestSql::column(b->db(), u"select YEAR_NO || '/' || NUM || ' ' || CARD_ID || ' ' || LS || ' ' || USER_LOGIN"
                                      " from EXTRACT_REGISTER order by YEAR_NO, NUM"_s),
             (QStringList{u"2026/1 %1 300400 clerk"_s.arg(card), u"2026/2 %1 300400 clerk"_s.arg(card),
                          u"2026/3 %1 300400 clerk"_s.arg(card), u"2027/1 %1 300400 clerk"_s.arg(card)}));
    const QString line = u"Выписка из книги № %1 за %2 год: лицевой счет 300400, карточка %3, пользователь clerk"_s;
    // Log lines follow the order of making, and the failed extract has none.
    QCOMPARE(m_logged, (QStringList{line.arg(1).arg(2026).arg(card), line.arg(2).arg(2026).arg(card),
                                    line.arg(1).arg(2027).arg(card), line.arg(3).arg(2026).arg(card)}));
    QVERIFY(!make(*b, 987654321, March2026));
    // With the Russian layout gone, make throws ReportLayoutError, and neither the register nor
    // the log grows.
    QVERIFY(QFile::remove(b->database().exeDir() + u"Extract.rav"_s));
    QVERIFY_THROWS_EXCEPTION(ReportLayoutError, make(*b, card, March2026));
    QCOMPARE(scalar(b->db(), u"select count(*) from EXTRACT_REGISTER"_s).toInt(), 4);
    QCOMPARE(m_logged.size(), 4);

    // The same key twice is refused by the database itself.
    QSqlQuery twice(b->db());
    QVERIFY(!twice.exec(u"insert into EXTRACT_REGISTER (YEAR_NO, NUM, CARD_ID, MADE_AT) values (2026, 1, 1, current_timestamp)"_s));
    // The test pins the native error code of that refusal.
    QCOMPARE(twice.lastError().nativeErrorCode(), u"-803"_s);
}

void TestHouseholdExtract::remarks_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kazakh");
    QTest::addColumn<QString>("remark");

    // Each row holds an update with one placeholder bound to the card, the language of the extract
    // and the remark expected in its text.
    QTest::newRow("deleted card") << u"update KPU_CATAL set IS_DELETED = 1, DATE_DELETED = '2026-03-01' where ID = ?"_s
                                  << false << u"Отметка: карточка хозяйства удалена из книги 01.03.2026."_s;
    QTest::newRow("deleted card, Kazakh")
        << u"update KPU_CATAL set IS_DELETED = 1, DATE_DELETED = '2026-03-01' where ID = ?"_s << true
        << u"Белгі: шаруашылық карточкасы кітаптан 01.03.2026 жойылған."_s;
    QTest::newRow("dwelling left") << u"update KPU_RZHF set IS_RETIRED = 1, DATE_RETIRE = '2026-02-15' where ID_KPU_CATAL = ?"_s
                                   << false << u"Отметка: жилой дом хозяйства выбыл из учета 15.02.2026."_s;
    // Only this HS_ID value is exercised for the abandoned remark.
    QTest::newRow("abandoned") << u"update KPU_RZHF set HS_ID = 18120912 where ID_KPU_CATAL = ?"_s << false
                               << u"Отметка: жилой дом хозяйства пустующий или бесхозный."_s;
    // Setting DATE_OUT on every member leaves nobody present.
    QTest::newRow("no member present") << u"update KPU_SRN set DATE_OUT = '2026-01-10' where ID_KPU_CATAL = ?"_s
                                       << false << u"В хозяйстве нет проживающих членов."_s;
    QTest::newRow("no member present, Kazakh")
        << u"update KPU_SRN set DATE_OUT = '2026-01-10' where ID_KPU_CATAL = ?"_s << true
        << u"Шаруашылықта тұратын мүшелер жоқ."_s;
}

// The extract is made all the same, with the remark in its text; a lived-in
// household with members has none of them.
void TestHouseholdExtract::remarks()
{
    QFETCH(QString, change);
    QFETCH(bool, kazakh);
    QFETCH(QString, remark);
    auto b = book();
    const qint64 card = addHousehold(b->db(), u"500600"_s);
    // Converts the report's HTML body to plain text so remarks are searched without markup.
    const auto plain = [](const ExtractCommand::Made &made) {
        QTextDocument text;
        text.setHtml(made.document.report().body);
        return text.toPlainText();
    };
    // Before the change the remark is absent, so a remark printed unconditionally would fail here.
    QVERIFY(!plain(*make(*b, card, March2026, kazakh)).contains(remark));
    run(b->db(), change, {card});
    const QString body = plain(*make(*b, card, March2026, kazakh));
    QVERIFY2(body.contains(remark), qPrintable(body));
}

void TestHouseholdExtract::pdfInBothLanguages_data()
{
    QTest::addColumn<bool>("kazakh");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Russian") << false
                             << QStringList{u"ВЫПИСКА № 1"_s, u"№ 1 за 2026 год"_s, u"700800"_s, u"СЕРИКОВ АСАН БЕКОВИЧ"_s,
                                            u"Глава домохозяйства"_s, u"800101300123"_s, u"20.03.2026"_s,
                                            u"Адрес: АБАЯ, дом 12, кв. 3"_s, u"пашни"_s, u"М.П."_s};
    QTest::newRow("Kazakh") << true
                            << QStringList{u"ҮЗІНДІ КӨШІРМЕ № 1"_s, u"2026 жылғы № 1"_s, u"700800"_s,
                                           u"СЕРИКОВ АСАН БЕКОВИЧ"_s, u"Үй шаруашылығының"_s, u"басшысы"_s,
                                           u"800101300123"_s, u"Мекенжайы: АБАЯ, 12 үй, 3 пәтер"_s, u"М.О."_s};
}

// The PDF the clerk saves, read back as text.
void TestHouseholdExtract::pdfInBothLanguages()
{
    QFETCH(bool, kazakh);
    QFETCH(QStringList, expected);
    auto b = book();
    if (kazakh) {
        // The language file must be registered before Kazakh can be activated.
        LanguageManager::GetInstance().registerFile(QStringLiteral(RUVO_KAZ_LNG));
        LanguageManager::GetInstance().setActive(LanguageManager::Kazakh);
        // The expected arable caption is whatever translation the file supplies; the next check
        // proves a translation was loaded.
        expected << QCoreApplication::translate("LandPage", "пашни");
        QVERIFY(expected.last() != u"пашни"_s);
    }
    const qint64 card = addHousehold(b->db(), u"700800"_s);
    const QString pdf = b->database().exeDir() + u"extract.pdf"_s;
    // The output callback writes the PDF, and make must return a value for the extract to count as
    // made.
    QVERIFY(make(*b, card, March2026, kazakh, [&](const ReportDocument &d) { d.writePdf(pdf); }));
    // simplified collapses the wide spacing that -layout produces, so phrases match across
    // columns.
    const QString text = pdfText(pdf).simplified();
    for (const QString &shown : expected)
        QVERIFY2(text.contains(shown), qPrintable(shown + u" missing from: "_s + text));
    QVERIFY(!text.contains(u"СЕРИКОВА АЙГУЛЬ"_s)); // died
    QVERIFY(!text.contains(u"ОМАРОВ"_s));          // a temporary resident who left
}

// ruvo-admin takes a number, writes the PDF and the log line beside the
// database; an unknown card is refused with nothing kept.
void TestHouseholdExtract::commandLine()
{
    qint64 card = 0;
    QString exeDir;
    auto tdb = std::make_unique<TestDatabase>();
    QVERIFY(tdb->isOpen());
    card = addHousehold(tdb->db(), u"900100"_s);
    exeDir = tdb->exeDir();
    // Closed so the separate process can open the database file.
    tdb->close();
    // The tool's path comes from the environment.
    const QString admin = qEnvironmentVariable("RUVO_ADMIN");
    const QString pdf = exeDir + u"cli.pdf"_s;
    const QStringList args{u"extract"_s, tdb->path(), u"--card"_s, QString::number(card), u"--pdf"_s, pdf};
    // The first run makes extract number 1 in Russian.
    ProcessResult r = runProcess(admin, args);
    QCOMPARE(r.exitCode, 0);
    QVERIFY(pdfText(pdf).contains(u"ВЫПИСКА № 1"_s));
    // The same arguments with "--lang kk" make number 2, overwriting the same PDF.
    r = runProcess(admin, args + QStringList{u"--lang"_s, u"kk"_s});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(pdfText(pdf).contains(u"ҮЗІНДІ КӨШІРМЕ № 2"_s));
    // An unknown card exits with code 1 and writes no PDF.
    r = runProcess(admin, {u"extract"_s, tdb->path(), u"--card"_s, u"987654321"_s, u"--pdf"_s, exeDir + u"none.pdf"_s});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(!QFile::exists(exeDir + u"none.pdf"_s));

    // The tool logs under today's date, not March2026, so the log file name and the year come from
    // the current date.
    QFile log(TLogManager::LogFileName(exeDir, QDate::currentDate()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    // The log is UTF-16, so the byte count is halved to get the character count; lines end with CR
    // LF.
    const QString lines = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    const int year = QDate::currentDate().year();
    // Only the second run's line is checked, with the tool's own user name.
    QVERIFY2(lines.contains(u"[Info]: Выписка из книги № 2 за %1 год: лицевой счет 900100, карточка %2, пользователь ruvo-admin\r\n"_s
                                .arg(year)
                                .arg(card)),
             qPrintable(lines));
}

// "Выписка из книги" in "Отчеты" and the card's context menu: on in the
// household book with a card, off in the farm book; it previews the open
// card's extract, numbered in the register.
void TestHouseholdExtract::commandOnTheMainWindow()
{
    TestDatabase tdb;
    QVERIFY(tdb.isOpen());
    copyLayouts(tdb.exeDir());
    // The Kazakh language file is copied beside the database so the window can switch to it later.
    QVERIFY(QFile::copy(QStringLiteral(RUVO_KAZ_LNG), tdb.exeDir() + u"kaz.lng"_s));
    // Closed before the main window opens the same database.
    tdb.close();
    ScriptedPromptPort port;
    auto form = startMainWindow(port, tdb.exeDir(), 1, 0, u"clerk"_s);
    QAction *extract = form->actions().AExtract;
    QCOMPARE(extract->text(), u"Выписка из книги"_s);
    QMenu *reports = nullptr;
    // The Reports menu is found by its title text.
    for (QAction *menu : form->menuBar()->actions())
        if (menu->text() == u"Отчеты"_s)
            reports = menu->menu();
    QVERIFY(reports && reports->actions().contains(extract));
    auto *list = form->findChild<QTableView *>(u"cardList"_s);
    QVERIFY(list);
    QVERIFY(list->actions().contains(extract));
    QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(extract->isEnabled());
    form->IsKFHClick();
    // The farm book disables the action, and switching back to the household book enables it
    // again.
    QVERIFY(!extract->isEnabled());
    form->IsKPUClick();
    QVERIFY(extract->isEnabled());

    // The card open in the window is the one whose extract is expected in the register.
    const qint64 card = form->fdm().TKPUCatal.value(u"ID"_s).toLongLong();
    const QString ls = form->fdm().TKPUCatal.value(u"LS"_s).toString();
    QString title;
    // The preview dialog is intercepted and rejected, so nothing is printed; its title is kept for
    // the check.
    port.onExec([&](QDialog &dialog) {
        title = dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    extract->trigger();
    // No message box was shown on the way to the preview.
    QCOMPARE(port.texts(), QStringList());
    QCOMPARE(port.execCount(), 1);
    QCOMPARE(title, u"Выписка из похозяйственной книги"_s);
    const QSqlDatabase db = form->fdm().session().database();
    QCOMPARE(TestSql::column(db, u"select NUM || ' ' || CARD_ID || ' ' || LS || ' ' || USER_LOGIN from EXTRACT_REGISTER"_s),
             QStringList{u"1 %1 %2 clerk"_s.arg(card).arg(ls)});
    form->fdm().TKPUCatal.append();
    QVERIFY(!extract->isEnabled()); // a card not yet saved has no extract
    form->fdm().TKPUCatal.cancel();
    QVERIFY(extract->isEnabled());

    // In Kazakh: the Kazakh layout, and the number runs on.
    form->switchLanguage(LanguageManager::Kazakh);
    // Processing events lets the language change reach the window's actions and the layout choice.
    QCoreApplication::processEvents(); // the language change reaches the window
    QVERIFY(LanguageManager::GetInstance().isKazakh());
    QCOMPARE(extract->text(), u"Кітаптан үзінді көшірме"_s);
    port.onExec([&](QDialog &dialog) {
        title = dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    extract->trigger();
    QCOMPARE(port.execCount(), 2);
    QCOMPARE(title, u"Шаруашылық кітабынан үзінді көшірме"_s);
    // Number 2 follows the Russian extract's number 1.
    QCOMPARE(scalar(db, u"select max(NUM) from EXTRACT_REGISTER"_s).toInt(), 2);
    // Switches the window back to Russian.
    form->switchLanguage(LanguageManager::Russian);
    QCoreApplication::processEvents();
}

// Unsaved input on the card is offered for saving first; Cancel leaves the
// extract unmade.
void TestHouseholdExtract::unsavedInputIsAskedAboutFirst()
{
    TestDatabase tdb;
    QVERIFY(tdb.isOpen());
    copyLayouts(tdb.exeDir());
    tdb.close();
    ScriptedPromptPort port;
    auto form = startMainWindow(port, tdb.exeDir(), 1);
    Dataset &cards = form->fdm().TKPUCatal;
    // Puts the card into editing with a changed phone number, so the extract first asks about
    // saving.
    cards.edit();
    cards.setValue(u"PHONE"_s, u"87001234567"_s);
    // The scripted answer to that question is Cancel.
    port.answer(PromptPort::Button::Cancel);
    form->actions().AExtract->trigger();
    // Cancel stops before any preview dialog is run.
    QCOMPARE(port.execCount(), 0);
    QCOMPARE(port.texts().size(), 1);
    // The card stays in editing, with its input neither saved nor discarded.
    QVERIFY(cards.isEditing());
    // Nothing was numbered, because the extract was never made.
    QCOMPARE(scalar(form->fdm().session().database(), u"select count(*) from EXTRACT_REGISTER"_s).toInt(), 0);
}

QTEST_MAIN(TestHouseholdExtract)
#include "tst_householdextract.moc"
