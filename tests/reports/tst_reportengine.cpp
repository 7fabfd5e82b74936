/*
 * Tests the report engine from layout text to printed pages. ReportLayout::parse turns .rav text
 * into named report definitions. ReportRenderer::render fills a definition's body, header and
 * footer from a row source that it calls once per connection with the names the report reads.
 * ReportCommand finds the layout file and report for a catalog entry and shows a preview or writes
 * a PDF through the port. ReportDocument pages the result, repeating table headers. The PDF cases
 * read their output back with pdftotext and pdfinfo, so those tools must be installed.
 */
#include "support/ScriptedPromptPort.h"

#include "app/services/AppException.h"
#include "db/Decimal.h"
#include "reports/BodyTable.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportCommand.h"
#include "reports/ReportDocument.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRenderer.h"
#include "reports/ReportValues.h"

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// Two settlements of rep1 and the okrug heading, as the data module gives them.
QList<QVariantMap> fixtureRows(const QString &connection, const QVariantMap &, const QSet<QString> &)
{
    // Answers by connection name. repKatoR gives the okrug heading row. rep1 gives two
    // settlements, where fromUnits(125050, 4) is 12.5050, and the second row has a NULL percentage
    // and date. Any other connection gets no rows.
    if (connection == "repKatoR"_L1)
        return {{{u"NAMESO"_s, u"Акмолинский с.о."_s}, {u"NAMERA"_s, u"Целиноградский район"_s}}};
    if (connection == "rep1"_L1)
        return {{{u"NAME"_s, u"Село & <Малое>"_s}, {u"COUNT_OF_IKD"_s, 12},
                 {u"SUM_OF_VSEGO"_s, QVariant::fromValue(Decimal::fromUnits(125050, 4))},
                 {u"PROC"_s, QVariant::fromValue(Decimal::fromUnits(333333, 4))},
                 {u"DATE_IN"_s, QDate(2012, 7, 1)}},
                {{u"NAME"_s, u"Озерное"_s}, {u"COUNT_OF_IKD"_s, 30},
                 {u"SUM_OF_VSEGO"_s, QVariant::fromValue(Decimal::fromUnits(74950, 4))},
                 {u"PROC"_s, QVariant()}, {u"DATE_IN"_s, QVariant()}}};
    return {};
}

// Shared by render, pdf and preview. The section line names the report, key = value lines run up
// to ---, and the body follows. {{#rep1}}…{{/rep1}} repeats per row, rep1_total is the summed row,
// and format.PROC shows PROC with two places.
const char *const Layout = R"(# test layout
[report Report1]
title = Население
connections = repKatoR, rep1
format.PROC = ######0.00
header = {{title}} {{vpolu}} {{vyear}} г.
---
{{#repKatoR}}<p>{{NAMESO}}, {{NAMERA}}</p>{{/repKatoR}}
<table><thead><tr><th>Поселение</th><th>Дворов</th></tr></thead>
{{#rep1}}<tr><td>{{NAME}}</td><td class="num">{{COUNT_OF_IKD}}</td><td>{{SUM_OF_VSEGO}}</td><td>{{PROC}}</td><td>[{{DATE_IN}}]</td></tr>
{{/rep1}}{{#rep1_total}}<tr><td>Итого</td><td class="num">{{COUNT_OF_IKD}}</td><td>{{SUM_OF_VSEGO}}</td></tr>{{/rep1_total}}</table>
)";

// A July 2012 period in the second half-year; ExeDir is the folder where the command looks for
// .rav files.
WorkContext julyContext(const QString &exeDir)
{
    WorkContext context;
    context.ExeDir = exeDir;
    context.PeriodIndex = 1;
    context.PeriodName = u"Июль 2012"_s;
    context.PeriodYear = u"2012"_s;
    context.PeriodHalf = u"2"_s;
    return context;
}

// A failing QVERIFY returns only from this helper; the calling test carries on and then fails on
// the missing file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestReportEngine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseErrors_data();
    void parseErrors();
    void render();
    void shares();
    void sourcesHearTheNamesTheReportReads();
    void formats_data();
    void formats();
    void fileNames_data();
    void fileNames();
    void parameters_data();
    void parameters();
    void shippedLayouts_data();
    void shippedLayouts();
    void missingLayout();
    void missingReport();
    void pdf();
    void pageImages();
    void bodyTableSplit_data();
    void bodyTableSplit();
    void longTablesBreakBetweenRows_data();
    void longTablesBreakBetweenRows();
    void preview();
};

void TestReportEngine::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("connections");
    QTest::addColumn<QString>("body");

    // A # line before the first section is skipped, and connections are split at commas with the
    // spaces dropped.
    QTest::newRow("one report") << u"# comment\n[report Report2]\ntitle = Сельхозугодья\nconnections = rep1, repKatoR\n---\n<p>x = 1</p>\n"_s
                                << QStringList{u"Report2"_s} << u"Сельхозугодья"_s
                                << QStringList{u"rep1"_s, u"repKatoR"_s} << u"<p>x = 1</p>\n"_s;
    // CRLF is read as LF, and after --- a # line belongs to the body. Report A, which lists no
    // connections, comes first, so find must search by name.
    QTest::newRow("two reports, CRLF") << u"[report A]\r\ntitle = a\r\n---\r\nbody A\r\n[report Report2]\r\ntitle = b\r\n---\r\n# not a comment\r\n"_s
                                       << QStringList{u"A"_s, u"Report2"_s} << u"b"_s << QStringList{}
                                       << u"# not a comment\n"_s;
    // Without --- the body is empty.
    QTest::newRow("no body") << u"[report Report2]\ntitle=T\n"_s << QStringList{u"Report2"_s} << u"T"_s
                             << QStringList{} << QString();
}

void TestReportEngine::parse()
{
    QFETCH(QString, text);
    const ReportLayout layout = ReportLayout::parse(text, u"x.rav"_s);
    QFETCH(QStringList, names);
    QCOMPARE(layout.names(), names);
    const ReportDefinition *report = layout.find(u"Report2"_s);
    QVERIFY(report);
    QFETCH(QString, title);
    QCOMPARE(report->title, title);
    QFETCH(QStringList, connections);
    QCOMPARE(report->connections, connections);
    QFETCH(QString, body);
    QCOMPARE(report->body, body);
    QCOMPARE(layout.find(u"Report9"_s), nullptr);
}

void TestReportEngine::parseErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Each error names the file and the 1-based line of the offending text.
    const QString prefix = u"Файл макета отчета /d/x.rav испорчен (строка "_s;
    const QString suffix = u". Исправьте файл или восстановите его из дистрибутива программы."_s;
    QTest::newRow("text before a section") << u"title = x\n"_s << prefix + u"1): текст до первого раздела [report ...]"_s + suffix;
    QTest::newRow("unknown key") << u"[report A]\ncolour = red\n"_s << prefix + u"2): неизвестный ключ «colour»"_s + suffix;
    QTest::newRow("no equals sign") << u"[report A]\n<p>body</p>\n"_s << prefix + u"2): ожидается «ключ = значение» или «---»"_s + suffix;
    QTest::newRow("margins") << u"[report A]\nmargins = 1 2 3\n"_s << prefix + u"2): поля задаются четырьмя числами в миллиметрах"_s + suffix;
    // A share must be PART / WHOLE; a product is refused.
    QTest::newRow("share") << u"[report A]\nshare.P = CHEL_KAZ * CHEL\n"_s << prefix + u"2): доля задается как «ЧАСТЬ / ЦЕЛОЕ»"_s + suffix;
    // The repeated definition is reported at its own section line, 3.
    QTest::newRow("twice") << u"[report A]\n---\n[report A]\n"_s << prefix + u"3): отчет A описан дважды"_s + suffix;
}

void TestReportEngine::parseErrors()
{
    QFETCH(QString, text);
    try {
        ReportLayout::parse(text, u"/d/x.rav"_s);
        QFAIL("parsed");
    } catch (const ReportLayoutError &e) {
        QFETCH(QString, message);
        QCOMPARE(QString::fromStdString(e.what()), message);
    }
}

void TestReportEngine::render()
{
    const ReportLayout layout = ReportLayout::parse(QString::fromUtf8(Layout), u"t.rav"_s);
    const RenderedReport report = ReportRenderer::render(
        *layout.find(u"Report1"_s), {{u"vpolu"_s, u"на 1 июля"_s}, {u"vyear"_s, u"2012"_s}}, fixtureRows);
    // Text is HTML-escaped, decimals are trimmed (12.5050 shows as 12.505) and PROC follows its
    // format (33.3333 gives 33.33). Dates show as dd.MM.yyyy and NULL as empty. The total row sums
    // columns: 12 + 30 = 42 and 12.505 + 7.495 = 20.
    QCOMPARE(report.body,
             u"<p>Акмолинский с.о., Целиноградский район</p>\n"
             "<table><thead><tr><th>Поселение</th><th>Дворов</th></tr></thead>\n"
             "<tr><td>Село &amp; &lt;Малое&gt;</td><td class=\"num\">12</td><td>12.505</td><td>33.33</td><td>[01.07.2012]</td></tr>\n"
             "<tr><td>Озерное</td><td class=\"num\">30</td><td>7.495</td><td></td><td>[]</td></tr>\n"
             "<tr><td>Итого</td><td class=\"num\">42</td><td>20</td></tr></table>\n"_s);
    // The layout has no footer line, so the page footer is the built-in "Страница N из M".
    QCOMPARE(report.headerFor(2, 5), u"Население на 1 июля 2012 г."_s);
    QCOMPARE(report.footerFor(2, 5), u"Страница 2 из 5"_s);
}

// A share column is the row's part over its whole; the total row divides the
// totals (2 of 16), never adding up the rows' percentages.
void TestReportEngine::shares()
{
    const ReportLayout layout = ReportLayout::parse(
        u"[report R]\nconnections = repSrnChel\nshare.P_KAZ = CHEL_KAZ / CHEL\nformat.P_KAZ = ######0.00\n---\n"
        "{{#repSrnChel}}{{NAME}}:{{P_KAZ}};{{/repSrnChel}}{{#repSrnChel_total}}={{CHEL_KAZ}}/{{CHEL}}:{{P_KAZ}}{{/repSrnChel_total}}"_s,
        u"t.rav"_s);
    // Worked values: 1/3 gives 33.33, while 0/0, a NULL part and a NULL whole each give 0.00. The
    // totals are parts 1+0+0+1+0 = 2 over wholes 3+0+5+8 = 16, so 12.50, not an average of the
    // rows.
    const auto rows = [](const QString &, const QVariantMap &, const QSet<QString> &) {
        const auto row = [](const QString &name, const QVariant &part, const QVariant &whole) {
            return QVariantMap{{u"NAME"_s, name}, {u"CHEL_KAZ"_s, part}, {u"CHEL"_s, whole}};
        };
        return QList<QVariantMap>{row(u"a"_s, 1, 3), row(u"b"_s, 0, 0), row(u"c"_s, QVariant(), 5),
                                  row(u"d"_s, 1, 8), row(u"e"_s, 0, QVariant())};
    };
    const RenderedReport report = ReportRenderer::render(*layout.find(u"R"_s), {}, rows);
    QCOMPARE(report.body, u"a:33.33;b:0.00;c:0.00;d:12.50;e:0.00;=2/16:12.50\n"_s);
}

// A source may leave out the columns no template, format or share names.
void TestReportEngine::sourcesHearTheNamesTheReportReads()
{
    const ReportLayout layout = ReportLayout::parse(
        u"[report R]\nconnections = repKatoR, rep1\nheader = {{title}} {{#repKatoR}}{{ NAMESO }}{{/repKatoR}}\n"
        "footer = {{page}}/{{pages}}\nformat.PROC = ######0.00\nshare.P_KAZ = CHEL_KAZ / CHEL\n---\n"
        "{{#rep1}}{{NAME}}{{{RAW}}}{{&AMP}}{{^EMPTY}}-{{/EMPTY}}{{repKatoR.NAMERA}}{{/rep1}}"
        "{{#rep1_total}}{{COUNT_OF_IKD}}{{/rep1_total}}"_s,
        u"t.rav"_s);
    // names() gathers every name read anywhere: trimmed placeholders, triple and & forms, sections
    // and inverted sections, a dotted name and its last part, title, page, pages, format keys, and
    // both the share key and its two operands.
    const QSet<QString> expected{u"title"_s, u"repKatoR"_s, u"NAMESO"_s, u"page"_s, u"pages"_s, u"PROC"_s,
                                 u"P_KAZ"_s, u"CHEL_KAZ"_s, u"CHEL"_s, u"rep1"_s, u"NAME"_s, u"RAW"_s, u"AMP"_s,
                                 u"EMPTY"_s, u"repKatoR.NAMERA"_s, u"NAMERA"_s, u"rep1_total"_s, u"COUNT_OF_IKD"_s};
    QCOMPARE(layout.find(u"R"_s)->names(), expected);
    QStringList asked;
    // The source is asked for each connection in the listed order, each time with that full set of
    // names.
    ReportRenderer::render(*layout.find(u"R"_s), {}, [&](const QString &connection, const QVariantMap &,
                                                         const QSet<QString> &names) {
        if (names == expected)
            asked << connection;
        return QList<QVariantMap>{};
    });
    QCOMPARE(asked, (QStringList{u"repKatoR"_s, u"rep1"_s}));
}

void TestReportEngine::formats_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("shown");
    // NULL shows as empty whatever the pattern.
    QTest::newRow("null") << QVariant() << u"######0.00"_s << QString();
    QTest::newRow("integer") << QVariant(1234567) << QString() << u"1234567"_s;
    QTest::newRow("integer as percentage") << QVariant(5) << u"######0.00"_s << u"5.00"_s;
    QTest::newRow("decimal trimmed") << QVariant::fromValue(Decimal::fromUnits(15000, 4)) << QString() << u"1.5"_s;
    // 66.665 at two places rounds to 66.67.
    QTest::newRow("percentage rounds") << QVariant::fromValue(Decimal::fromUnits(66665, 3)) << u"######0.00"_s << u"66.67"_s;
    QTest::newRow("optional places") << QVariant::fromValue(Decimal::fromUnits(12500, 4)) << u"0.0##"_s << u"1.25"_s;
    QTest::newRow("optional places all zero") << QVariant::fromValue(Decimal::fromUnits(20000, 4)) << u"0.##"_s << u"2"_s;
    // The double sum 0.1 + 0.2 is shown as 0.3, not with its binary tail.
    QTest::newRow("double") << QVariant(0.1 + 0.2) << QString() << u"0.3"_s;
    QTest::newRow("date") << QVariant(QDate(2015, 1, 9)) << QString() << u"09.01.2015"_s;
    QTest::newRow("text") << QVariant(u"Село"_s) << QString() << u"Село"_s;
}

void TestReportEngine::formats()
{
    QFETCH(QVariant, value);
    QFETCH(QString, pattern);
    QFETCH(QString, shown);
    QCOMPARE(formatReportValue(value, pattern), shown);
}

void TestReportEngine::fileNames_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("book");
    QTest::addColumn<bool>("kazakh");
    QTest::addColumn<QString>("name");
    // Book reports read KPUrep1 or KFHrep1 by the open book, other reports read REPS whatever the
    // book, and Kazakh adds "_kaz".
    QTest::newRow("household ru") << int(ReportFamily::Book) << int(Book::Household) << false << u"KPUrep1.rav"_s;
    QTest::newRow("household kk") << int(ReportFamily::Book) << int(Book::Household) << true << u"KPUrep1_kaz.rav"_s;
    QTest::newRow("farm ru") << int(ReportFamily::Book) << int(Book::Farm) << false << u"KFHrep1.rav"_s;
    QTest::newRow("farm kk") << int(ReportFamily::Book) << int(Book::Farm) << true << u"KFHrep1_kaz.rav"_s;
    QTest::newRow("other ru, farm open") << int(ReportFamily::Other) << int(Book::Farm) << false << u"REPS.rav"_s;
    QTest::newRow("other kk") << int(ReportFamily::Other) << int(Book::Household) << true << u"REPS_kaz.rav"_s;
}

void TestReportEngine::fileNames()
{
    QFETCH(int, family);
    QFETCH(int, book);
    QFETCH(bool, kazakh);
    QFETCH(QString, name);
    QCOMPARE(reportLayoutFileName(ReportFamily(family), Book(book), kazakh), name);
}

void TestReportEngine::parameters_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("half");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("land, July") << u"Сельхозугодья (7р)"_s << u"Июль 2012"_s << u"2"_s
                                << QVariantMap{{u"reprt"_s, u"Июль 2012"_s}, {u"vyear"_s, u"2012"_s}};
    QTest::newRow("livestock, January") << u"Животноводство (6ж)"_s << u"Январь 2013"_s << u"1"_s
                                        << QVariantMap{{u"reprt"_s, u"Январь 2013"_s}, {u"vyear"_s, u"2013"_s}, {u"polug"_s, u"1"_s}};
    // vpolu follows the half: "1" gives "на 1 января" and "2" gives "на 1 июля"; which keys appear
    // at all depends on the item.
    QTest::newRow("nationality, January") << u"национальный состав (чел.)"_s << u"Январь 2013"_s << u"1"_s
                                          << QVariantMap{{u"reprt"_s, u"Январь 2013"_s}, {u"vyear"_s, u"2013"_s}, {u"vpolu"_s, u"на 1 января"_s}};
    QTest::newRow("employment-2") << u"положение в занятости-2"_s << u"Июль 2013"_s << u"2"_s
                                  << QVariantMap{{u"reprt"_s, u"Июль 2013"_s}, {u"vyear"_s, u"2013"_s}, {u"vpolu"_s, u"на 1 июля"_s},
                                                 {u"pzId1"_s, 7}, {u"pzId2"_s, 8}};
    QTest::newRow("ages, July 2015") << u"Информация по половозрастному составу населения "_s << u"Июль 2015"_s << u"2"_s
                                     << QVariantMap{{u"reprt"_s, u"Июль 2015"_s}, {u"vyear"_s, u"2015"_s}, {u"vpolu"_s, u"на 1 июля"_s},
                                                    {u"polug"_s, u"2"_s}};
    QTest::newRow("ages, January 2015") << u"Информация по половозрастному составу населения "_s << u"Январь 2015"_s << u"1"_s
                                        << QVariantMap{{u"reprt"_s, u"Январь 2015"_s}, {u"vyear"_s, u"2015"_s}, {u"vpolu"_s, u"на 1 января"_s},
                                                       {u"polug"_s, u"1"_s}};
}

void TestReportEngine::parameters()
{
    QFETCH(QString, period);
    WorkContext context;
    context.PeriodName = period;
    // The year is the period name's last four characters, so "Июль 2012" gives "2012".
    context.PeriodYear = period.right(4);
    QFETCH(QString, half);
    context.PeriodHalf = half;
    QFETCH(QString, item);
    const ReportCatalogEntry *entry = ReportCatalogEntry::find(item);
    QVERIFY(entry);
    QFETCH(QVariantMap, expected);
    QCOMPARE(ReportCommand::parameters(*entry, context), expected);
}

void TestReportEngine::shippedLayouts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("item");
    // One row per language, book and catalog entry of both lists, so each menu item is checked in
    // every layout file it may be read from.
    for (const bool kazakh : {false, true})
        for (const Book book : {Book::Household, Book::Farm})
            for (const QList<ReportCatalogEntry> *entries : {&ReportCatalogEntry::bookReports(), &ReportCatalogEntry::otherReports()})
                for (const ReportCatalogEntry &entry : *entries) {
                    const QString file = reportLayoutFileName(entry.family, book, kazakh);
                    QTest::addRow("%s %s", qPrintable(file), qPrintable(entry.menuText)) << file << entry.menuText;
                }
}

// Every menu item finds its report in the layouts beside the program, and
// the report reads the okrug heading and renders without a template error.
void TestReportEngine::shippedLayouts()
{
    QFETCH(QString, file);
    QFETCH(QString, item);
    // Loaded from the layouts shipped with the program, not from a temporary folder.
    const ReportLayout layout = ReportLayout::load(QStringLiteral(RUVO_APP_DIR "/") + file);
    const ReportCatalogEntry *entry = ReportCatalogEntry::find(item);
    const ReportDefinition *report = layout.find(entry->report);
    QVERIFY(report);
    QVERIFY(report->connections.contains(u"repKatoR"_s));
    QStringList asked;
    // Each connection must be asked exactly once and in the layout's order, and the body must
    // contain the okrug heading that fixtureRows gives.
    const RenderedReport rendered = ReportRenderer::render(*report, {}, [&](const QString &connection, const QVariantMap &, const QSet<QString> &) {
        asked << connection;
        return fixtureRows(connection, {}, {});
    });
    QCOMPARE(asked, report->connections);
    QVERIFY(rendered.body.contains(u"Акмолинский с.о."_s));
}

void TestReportEngine::missingLayout()
{
    QTemporaryDir dir;
    const WorkContext context = julyContext(dir.path() + u'/');
    ScriptedPromptPort port;
    // Farm book and true give the expected file name KFHrep1_kaz.rav, which this empty folder
    // lacks.
    ReportCommand command(port, context, fixtureRows, Book::Farm, true);
    // guarded is false when the command stopped on an error shown through the port.
    QVERIFY(!guarded(port, [&] { command.preview(*ReportCatalogEntry::find(u"Сельхозугодья (6р)"_s), nullptr); }));
    QCOMPARE(port.texts(), QStringList{u"Не найден файл макета отчета "_s + dir.path() + u"/KFHrep1_kaz.rav"_s
                                       + u". Скопируйте его в папку программы из дистрибутива."_s});
    // No preview dialog was executed.
    QCOMPARE(port.execCount(), 0);
}

void TestReportEngine::missingReport()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(u"REPS.rav"_s), "[report Report7]\n---\n");
    writeFile(dir.filePath(u"KPUrep1.rav"_s), "[report Report7]\n---\n");
    const WorkContext context = julyContext(dir.path() + u'/');
    ScriptedPromptPort port;
    ReportCommand command(port, context, fixtureRows, Book::Household, false);
    // A REPS layout without the report: the command ends without a word.
    QVERIFY(guarded(port, [&] { command.preview(*ReportCatalogEntry::find(u"уровень образования"_s), nullptr); }));
    QCOMPARE(port.texts(), QStringList());
    // A book layout without it is broken.
    QVERIFY(!guarded(port, [&] { command.preview(*ReportCatalogEntry::find(u"Водоемы (7ж)"_s), nullptr); }));
    // For the book layout the missing report is named (Report1) along with the file, and the
    // command stops with an error.
    QCOMPARE(port.texts(), QStringList{u"В файле макета "_s + dir.path() + u"/KPUrep1.rav нет отчета Report1. "
                                       "Восстановите файл из дистрибутива программы."_s});
    QCOMPARE(port.execCount(), 0);
}

void TestReportEngine::pdf()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(u"REPS.rav"_s), Layout);
    const WorkContext context = julyContext(dir.path() + u'/');
    ScriptedPromptPort port;
    const QString path = dir.filePath(u"out.pdf"_s);
    // Writes the national-composition report from REPS.rav. pdftotext -layout and simplified()
    // then reduce each row to its cells separated by single spaces.
    ReportCommand(port, context, fixtureRows, Book::Household, false)
        .writePdf(*ReportCatalogEntry::find(u"национальный состав (чел.)"_s), path);

    QProcess text;
    text.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    QVERIFY(text.waitForFinished(30000));
    const QString shown = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const QString &expected : {u"Население на 1 июля 2012 г."_s, u"Акмолинский с.о., Целиноградский район"_s,
                                    u"Село & <Малое> 12 12.505 33.33 [01.07.2012]"_s, u"Озерное 30 7.495 []"_s,
                                    u"Итого 42 20"_s, u"Страница 1 из 1"_s})
        QVERIFY2(shown.contains(expected), qPrintable(expected + u" not in: "_s + shown));
}

namespace {

// Whether any pixel of `image` in the rows top..bottom and the columns
// left..right (ends excluded) is not white.
bool inked(const QImage &image, int top, int bottom, int left, int right)
{
    // Compares against pure white, so any anti-aliased grey pixel counts as ink.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

} // namespace

// The pictures of the pages are the pages the printer gets: as many as the
// PDF has, the whole landscape sheet with white margins, the header on top
// and the page number at the foot of each.
void TestReportEngine::pageImages()
{
    const ReportLayout layout = ReportLayout::parse(QString::fromUtf8(Layout), u"test"_s);
    QList<QVariantMap> rows;
    // 120 rows make the table run over several pages. These rows have no SUM, PROC or DATE_IN
    // values, which render empty.
    for (int i = 0; i < 120; ++i)
        rows.append({{u"NAME"_s, u"Село %1"_s.arg(i)}, {u"COUNT_OF_IKD"_s, i}});
    const ReportDocument document(ReportRenderer::render(*layout.find(u"Report1"_s), {}, [&](const QString &connection, const QVariantMap &, const QSet<QString> &) {
        return connection == "rep1"_L1 ? rows : fixtureRows(connection, {}, {});
    }));

    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.pdf"_s);
    document.writePdf(path);
    QProcess info;
    info.start(u"pdfinfo"_s, {path});
    QVERIFY(info.waitForFinished(30000));
    // The page count comes from pdfinfo's "Pages:" line and is the count pageImage must match.
    const QRegularExpressionMatch pagesLine = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(QString::fromUtf8(info.readAllStandardOutput()));
    QVERIFY(pagesLine.hasMatch());
    const int pages = pagesLine.captured(1).toInt();
    QVERIFY(pages > 1);

    // Indices outside 0..pages−1 give a null image.
    QVERIFY(document.pageImage(-1).isNull());
    QVERIFY(document.pageImage(pages).isNull());
    for (int i = 0; i < pages; ++i) {
        const QImage page = document.pageImage(i);
        QVERIFY(!page.isNull());
        QVERIFY(page.width() > page.height());
        // 10 mm in pixels from the image's resolution, less one pixel of rounding slack. For
        // example, at 11811 dots per metre (300 dpi) this gives 118 − 1 = 117.
        const int margin = qRound(page.dotsPerMeterX() * 0.010) - 1; // 10 mm
        QVERIFY(!inked(page, 0, margin, 0, page.width()));
        QVERIFY(!inked(page, page.height() - margin, page.height(), 0, page.width()));
        QVERIFY(!inked(page, 0, page.height(), 0, margin));
        QVERIFY(!inked(page, 0, page.height(), page.width() - margin, page.width()));
        // A 12-pixel band just inside the top margin must hold the header, and one just above the
        // bottom margin must hold the page number.
        QVERIFY2(inked(page, margin, margin + 12, margin, page.width() - margin), "no header");
        QVERIFY2(inked(page, page.height() - margin - 12, page.height() - margin, margin, page.width() - margin),
                 "no page number");
    }
    QVERIFY(document.pageImage(0) != document.pageImage(1));
}

void TestReportEngine::preview()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(u"REPS.rav"_s), Layout);
    const WorkContext context = julyContext(dir.path() + u'/');
    ScriptedPromptPort port;
    const QString pdf = dir.filePath(u"saved.pdf"_s);
    const QString odf = dir.filePath(u"saved.odt"_s);
    // Queued in order: the PDF action takes the first path and the ODF action the second.
    port.chooseSaveFile(pdf);
    port.chooseSaveFile(odf);
    // Called in place of showing the dialog. The inner lambda holds the QVERIFYs because a failing
    // check returns from the function it is in, while this handler must still return an int.
    port.onExec([&](QDialog &dialog) {
        [&] {
            QVERIFY(dialog.windowState() & Qt::WindowMaximized);
            QCOMPARE(dialog.windowTitle(), u"Население"_s);
            auto *view = dialog.findChild<QPrintPreviewWidget *>();
            QVERIFY(view);
            QCOMPARE(view->zoomFactor(), 1.0);
            QCOMPARE(view->orientation(), QPageLayout::Landscape);
            auto *savePdf = dialog.findChild<QAction *>(u"savePdf"_s);
            auto *saveOdf = dialog.findChild<QAction *>(u"saveOdf"_s);
            QVERIFY(savePdf && saveOdf);
            QCOMPARE(savePdf->text(), u"PDF…"_s);
            savePdf->trigger();
            saveOdf->trigger();
        }();
        // Rejected, as if the preview window were closed.
        return int(QDialog::Rejected);
    });
    ReportCommand(port, context, fixtureRows, Book::Household, false)
        .preview(*ReportCatalogEntry::find(u"национальный состав (чел.)"_s), nullptr);
    QCOMPARE(port.execCount(), 1);
    QCOMPARE(port.texts(), QStringList());
    QCOMPARE(port.fileRequests().size(), 2);
    QCOMPARE(port.fileRequests()[0].filter, u"Документ PDF (*.pdf)"_s);
    // The PDF action wrote a non-empty file to the first chosen path.
    QVERIFY(QFileInfo(pdf).size() > 0);
    QFile odt(odf);
    QVERIFY(odt.open(QIODevice::ReadOnly));
    QCOMPARE(odt.read(2), QByteArray("PK")); // an ODF document is a zip package
}

QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"

void TestReportEngine::bodyTableSplit_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("after");

    const QString decoration = u"<table><tr><td>6ж</td></tr></table><p>Округ</p>"_s;
    // Tags match in any case (TABLE, Tr). The table split is the first one with a thead whose rows
    // follow it directly; the decoration table before it has none and goes into before. head ends
    // after the newline that follows thead, each row keeps its newline, and after starts at
    // </table>.
    QTest::newRow("rows of the header table")
        << decoration + u"<TABLE width=\"100%\"><thead><tr><th>A</th></tr></thead>\n<tr><td>1</td></tr>\n<Tr class=\"x\"><td>2</td></tr>\n</table><p>Аким</p>"_s
        << true << decoration << u"<TABLE width=\"100%\"><thead><tr><th>A</th></tr></thead>\n"_s
        << QStringList{u"<tr><td>1</td></tr>\n"_s, u"<Tr class=\"x\"><td>2</td></tr>\n"_s} << u"</table><p>Аким</p>"_s;
    QTest::newRow("no rows") << u"<table><thead><tr><th>A</th></tr></thead></table>"_s << true << QString()
                             << u"<table><thead><tr><th>A</th></tr></thead>"_s << QStringList() << u"</table>"_s;
    // Without any thead table there is nothing to split.
    QTest::newRow("no header rows") << decoration << false << QString() << QString() << QStringList() << QString();
    // Rows inside a tbody, a table nested in a row, or a missing </table> all leave the HTML
    // unsplit.
    QTest::newRow("tbody") << u"<table><thead><tr><th>A</th></tr></thead><tbody><tr><td>1</td></tr></tbody></table>"_s
                           << false << QString() << QString() << QStringList() << QString();
    QTest::newRow("a table in a row")
        << u"<table><thead><tr><th>A</th></tr></thead><tr><td><table><tr><td>1</td></tr></table></td></tr></table>"_s
        << false << QString() << QString() << QStringList() << QString();
    QTest::newRow("unclosed") << u"<table><thead><tr><th>A</th></tr></thead><tr><td>1</td></tr>"_s << false
                              << QString() << QString() << QStringList() << QString();
}

void TestReportEngine::bodyTableSplit()
{
    QFETCH(QString, html);
    QFETCH(bool, split);
    QFETCH(QString, before);
    QFETCH(QString, head);
    QFETCH(QStringList, rows);
    QFETCH(QString, after);

    const std::optional<BodyTable> table = BodyTable::split(html);
    QCOMPARE(table.has_value(), split);
    if (!table)
        return;
    QCOMPARE(table->before, before);
    QCOMPARE(table->head, head);
    QCOMPARE(table->rows, rows);
    QCOMPARE(table->after, after);
    // part(0, all) rebuilds the input exactly. A part holding the first row keeps before, and one
    // holding the last keeps after; the others get a bare </table> or start at head.
    QCOMPARE(table->part(0, rows.size()), html);
    if (rows.size() == 2) {
        QCOMPARE(table->part(0, 1), before + head + rows[0] + u"</table>"_s);
        QCOMPARE(table->part(1, 1), head + rows[1] + after);
    }
}

void TestReportEngine::longTablesBreakBetweenRows_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("plain rows") << u"{{NAME}}"_s;
    // The same table with its cells in italics, so rows go through rich-text layout instead of
    // plain text.
    QTest::newRow("styled rows") << u"<i>{{NAME}}</i>"_s; // laid out by the rich-text engine
}

// A table of many pages: each page repeats the header rows under the page
// header and carries its number of the count; every row stands whole on one
// page, once, in order, even a row of several lines at a page's foot.
void TestReportEngine::longTablesBreakBetweenRows()
{
    QFETCH(QString, name);
    const ReportLayout layout = ReportLayout::parse(
        u"[report R]\ntitle = Перечень\nconnections = rep1\nheader = <p>{{title}}</p>\n"
        "footer = <p>Лист {{page}} из {{pages}}</p>\n---\n<p>Заголовок формы</p>"
        "<table width=\"100%\"><thead><tr><th width=\"30%\">Шапка</th><th width=\"70%\">Строки</th></tr></thead>"
        "{{#rep1}}<tr><td>%1</td><td>{{{LINES}}}</td></tr>{{/rep1}}</table><p>Подпись</p>"_s.arg(name),
        u"t.rav"_s);
    // Every seventh row has six lines joined by <br>, so tall rows also land at the foot of pages.
    constexpr int count = 400;
    QList<QVariantMap> rows;
    for (int i = 1; i <= count; ++i) {
        QStringList lines;
        for (int line = 1; line <= (i % 7 == 0 ? 6 : 1); ++line)
            lines << u"R%1L%2"_s.arg(i).arg(line);
        rows.append({{u"NAME"_s, u"N%1"_s.arg(i)}, {u"LINES"_s, lines.join(u"<br>"_s)}});
    }
    const ReportDocument document(ReportRenderer::render(
        *layout.find(u"R"_s), {}, [&](const QString &, const QVariantMap &, const QSet<QString> &) { return rows; }));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"long.pdf"_s);
    document.writePdf(path);

    QList<QStringList> pages; // the words of each page
    // Pages are read one at a time until pdftotext fails on the first page past the end.
    for (int page = 1;; ++page) {
        QProcess text;
        text.start(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), path, u"-"_s});
        QVERIFY(text.waitForFinished(30000));
        if (text.exitCode() != 0)
            break;
        pages << QString::fromUtf8(text.readAllStandardOutput()).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    }
    QVERIFY(pages.size() > 5);
    QStringList names;
    for (int page = 0; page < pages.size(); ++page) {
        const QStringList &words = pages[page];
        QVERIFY2(words.contains(u"Перечень"_s) && words.contains(u"Шапка"_s), qPrintable(words.join(u' ')));
        // The form title before the table appears only on the first page; the page header and
        // table head appear on every page.
        QCOMPARE(words.count(u"Заголовок"_s), page == 0 ? 1 : 0);
        QVERIFY(words.join(u' ').contains(u"Лист %1 из %2"_s.arg(page + 1).arg(pages.size())));
        for (const QString &word : words) {
            static const QRegularExpression line(u"^R(\\d+)L(\\d+)$"_s);
            const auto m = line.match(word);
            // Every name is recorded with its page. A row's second and later lines must be on the
            // same page as its first line, so no row is cut across a page break.
            if (word.startsWith(u'N'))
                names << word + u'@' + QString::number(page);
            else if (m.hasMatch() && m.captured(2) != "1"_L1) // the row's other lines are on its page
                QVERIFY2(words.contains(u"R%1L1"_s.arg(m.captured(1))), qPrintable(word));
        }
    }
    QCOMPARE(pages.last().count(u"Подпись"_s), 1);
    // All 400 names appear once each and in order, so no row is lost, repeated or moved.
    QCOMPARE(names.size(), count);
    for (int i = 1; i <= count; ++i)
        QVERIFY2(names[i - 1].startsWith(u"N%1@"_s.arg(i)), qPrintable(names[i - 1]));
}
