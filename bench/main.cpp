// The benchmark of the record work on one synthetic okrug (made by
// ruvo-admin demo; bench/run makes them and calls this once per size).
//
//   ruvo-bench measure --db FILE --work DIR [--label TEXT] [--runs N]
//                      [--switches N] [--saves N] [--startups N] [--isql-runs N]
//   ruvo-bench import --db FILE --work DIR [--runs N]
//
// RUVO_BENCH_STEPS (names separated by spaces or commas: startup kato switch
// flk slice export table register reports farm search saves import) runs
// only those steps of a measure run; unset, every step runs.
//
// copies FILE into DIR as the program's p1.fdb and prints median and spread
// of: the start-up to the first card (a child process each time), the load
// of the book lists of the largest settlement (ChangeKato), the card switch,
// the save of a member row and of a housing row, the FLK, the period slice,
// the book export, the household register in Excel, peak resident memory,
// and the same SQL of each run by the Qt driver alone, by the client library
// alone and by isql-fb (the export: its rows fetched by the client library
// plus its document compressed by zlib alone; the register: its rows fetched
// by the client library and handed to libxlsxwriter alone), the fetch of
// every data connection of the report menu against isql-fb, the PDF of
// the largest report, and the import of the okrug's cards into the database
// of another okrug against the same inserts run by isql-fb (the import
// command runs that alone).

#include "BenchProgram.h"
#include "Figures.h"
#include "ImportBench.h"
#include "RawSql.h"
#include "support/TestServer.h"

#include "app/services/GuardedApplication.h"
#include "app/mainwindow/TForm1.h"
#include "db/Dataset.h"
#include "db/DbSession.h"
#include "db/TFDM.h"
#include "views/SearchDialog.h"
#include "flk/FlkLists.h"
#include "flk/FlkRun.h"
#include "exchange/BookExport.h"
#include "reports/RegisterExport.h"
#include "views/TableViewColumns.h"
#include "views/TableViewModel.h"
#include "views/TableViewQueries.h"
#include "exchange/PeriodSlice.h"
#include "db/ClientCursor.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportCommand.h"
#include "reports/ReportData.h"
#include "reports/ReportRows.h"

#include <xlsxwriter.h>
#include <zlib.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void say(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The one-minute load average of the machine.
QString loadAverage()
{
    QFile f(u"/proc/loadavg"_s);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().split(' ').value(0)) : u"?"_s;
}

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// `times` copies of `statements`, for repeated runs.
QList<QStringList> repeated(const QList<QStringList> &statements, int times)
{
    QList<QStringList> all;
    for (int i = 0; i < times; ++i)
        all << statements;
    return all;
}

// Counts the paint events any widget gets while it lives.
class PaintCounter : public QObject
{
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

constexpr int FlkRuns = 3;
constexpr int ExchangeRuns = 3; // the slice and the export: seconds each at 100,000 households
constexpr int PdfRuns = 3;

// One data connection of the report menu with the parameters an item gives it.
struct ReportConnection
{
    QString name;
    QVariantMap parameters;
    QSet<QString> names; // those the report reads: the columns fetched
    QString sql;        // with the parameters as literals, for isql-fb
    QStringList items;  // the menu items that read it
    int rows = 0;
    double ms = -1;     // our median
};

// One item of the report menu in one book.
struct ReportItem
{
    Book book;
    const ReportCatalogEntry *entry;
    QList<int> connections; // indexes into the connections
};

struct Options
{
    QString db;
    QString work;
    QString label;
    int runs = 10;      // list loads
    int switches = 60;  // cards visited per pass (one recording pass, three timed)
    int saves = 20;     // member rows and housing rows
    int startups = 7;
    int isqlRuns = 3;
    QStringList steps; // RUVO_BENCH_STEPS; empty: every step

    bool wants(const char *step) const { return steps.isEmpty() || steps.contains(QLatin1String(step)); }
};

// The steps of a measure run, as RUVO_BENCH_STEPS names them.
const char *const StepNames[] = {"startup", "kato",     "switch", "flk",  "slice",  "export", "table",
                                 "register", "reports", "farm",   "search", "saves", "import", "server"};

// ------------------------------------------------------------ start-up child

int startupChild(const QString &work, int settlementId, qint64 t0)
{
    BenchPort port;
    QString error;
    auto form = startProgram(port, work, settlementId, &error);
    const qint64 shown = steadyNs();
    if (!form) {
        std::fprintf(stderr, "ruvo-bench: %s\n", qPrintable(error));
        return 1;
    }
    say(u"STARTUP ms=%1 hwm_kb=%2"_s.arg(double(shown - t0) / 1e6, 0, 'f', 3).arg(peakResidentKb()));
    return 0;
}

// ------------------------------------------------------------ measure

class Bench
{
public:
    explicit Bench(const Options &o) : m_o(o) {}
    int run();
    // The program on the okrug's database through a Firebird server of its
    // own on the loopback address: the list load and the card switch.
    int runOnServer();

private:
    bool prepare(); // the work folder with its copy of the okrug, the largest settlement
    QString database() const { return m_o.work + u"/p1.fdb"_s; }
    void startups();
    void inProcess();
    void changeKato(TFDM &fdm, StatementRecorder &recorder);
    void cardSwitch(TFDM &fdm, StatementRecorder &recorder);
    void farmCardSwitch(TForm1 &form);
    void searches(TForm1 &form);
    void flk(TForm1 &form, StatementRecorder &recorder);
    void slice(TForm1 &form);
    void bookExport(TForm1 &form);
    void registerExport(TForm1 &form);
    void tableView(TForm1 &form);
    void reports(TForm1 &form);
    void reportPdf(TForm1 &form, const QList<ReportItem> &items);
    void reportsWithIsql();
    void withoutOurLayer(TFDM &fdm);
    void saves(TFDM &fdm, BenchPort &port);
    void saveRows(TFDM &fdm, BenchPort &port, const QString &what, const QString &section, const QString &field);
    void withIsql();
    void ratio(const QString &what, double ours, double raw);
    // Runs a step that RUVO_BENCH_STEPS asks for; its failure is a line of the report.
    template<typename F>
    void step(const char *name, const QString &what, F measure);

    Options m_o;
    Report m_report;
    Settlement m_settlement;
    QList<int> m_rows; // the cards the switches visit
    QStringList m_katoSql;
    QList<QStringList> m_switchSql;
    QStringList m_flkSql;
    double m_flkMs = -1;
    QStringList m_sliceSql;
    double m_sliceMs = -1;
    double m_katoMs = -1;   // our medians, for the ratios
    double m_switchMs = -1;
    qint64 m_startupHwmKb = -1;
    QList<ReportConnection> m_reportConnections;
};

bool Bench::prepare()
{
    QDir(m_o.work).removeRecursively();
    if (!QDir().mkpath(m_o.work + u"/isql"_s) || !QFile::copy(m_o.db, database())) {
        std::fprintf(stderr, "ruvo-bench: cannot copy %s into %s\n", qPrintable(m_o.db), qPrintable(m_o.work));
        return 1;
    }
    // The program folder holds the report layouts as an installed one does.
    const QDir layouts(QStringLiteral(RUVO_APP_DIR));
    for (const QString &file : layouts.entryList({u"*.rav"_s}, QDir::Files))
        QFile::copy(layouts.filePath(file), m_o.work + u'/' + file);
    QString error;
    m_settlement = largestSettlement(database(), &error);
    if (m_settlement.id == 0) {
        std::fprintf(stderr, "ruvo-bench: %s\n", qPrintable(error));
        return false;
    }
    say(u"== %1: %2 (%3 MB), largest settlement \"%4\" with %5 households"_s.arg(
        m_o.label, QFileInfo(m_o.db).fileName(), QString::number(QFileInfo(m_o.db).size() / 1048576),
        m_settlement.name, QString::number(m_settlement.households)));
    say(u"   %1 cores (%2), %3, load average %4"_s.arg(QThread::idealThreadCount())
            .arg(QSysInfo::prettyProductName(), QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm"_s),
                 loadAverage()));
    return true;
}

int Bench::runOnServer()
{
    if (!prepare())
        return 1;
    // Nothing else opens the file while the server holds it.
    const TestServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr, "ruvo-bench: no Firebird server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QFile ini(m_o.work + u"/ruvo.ini"_s);
    if (!ini.open(QIODevice::WriteOnly)
        || ini.write(u"[DATABASE]\nserver=%1\nuser=%2\npassword=%3\n"_s
                         .arg(server.location(database()), TestServer::user(), TestServer::password())
                         .toUtf8())
               < 0) {
        std::fprintf(stderr, "ruvo-bench: cannot write %s\n", qPrintable(ini.fileName()));
        return 1;
    }
    ini.close();

    BenchPort port;
    QString error;
    std::unique_ptr<TForm1> form = startProgram(port, m_o.work, m_settlement.id, &error);
    if (!form) {
        m_report.addFailure(u"program start on the server"_s, error);
    } else {
        StatementRecorder recorder(form->fdm());
        try {
            changeKato(form->fdm(), recorder);
            cardSwitch(form->fdm(), recorder);
        } catch (const std::exception &e) {
            m_report.addFailure(u"card switch on the server"_s, QString::fromUtf8(e.what()));
        }
        form.reset();
    }
    say(m_report.text());
    return 0;
}

int Bench::run()
{
    if (!prepare())
        return 1;
    if (m_o.wants("startup"))
        startups();
    inProcess();
    withIsql();
    if (m_o.wants("import"))
        measureDatabaseImport(m_o.db, m_o.work + u"/import"_s, ExchangeRuns, m_report);

    if (m_startupHwmKb > 0) {
        m_report.addValue(u"peak resident memory (program)"_s, double(m_startupHwmKb) / 1024, u"MB"_s,
                          u"VmHWM of the start-up, largest settlement shown"_s);
    }
    say(m_report.text());
    say(u"   load average %1 at the end (other work on the machine spreads the figures)"_s.arg(loadAverage()));
    return 0;
}

void Bench::startups()
{
    QList<double> ms;
    for (int i = 0; i < m_o.startups; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        const qint64 t0 = steadyNs();
        child.start(QCoreApplication::applicationFilePath(),
                    {u"startup-child"_s, u"--work"_s, m_o.work, u"--settlement"_s, QString::number(m_settlement.id),
                     u"--t0"_s, QString::number(t0)});
        if (!child.waitForFinished(300000) || child.exitCode() != 0) {
            m_report.addFailure(u"start-up to the first card"_s,
                                QString::fromUtf8(child.readAllStandardError()).trimmed().left(300));
            return;
        }
        for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n')) {
            if (!line.startsWith(u"STARTUP "_s))
                continue;
            for (const QString &pair : line.mid(8).split(u' ')) {
                if (pair.startsWith(u"ms="_s))
                    ms << pair.mid(3).toDouble();
                else if (pair.startsWith(u"hwm_kb="_s))
                    m_startupHwmKb = qMax(m_startupHwmKb, pair.mid(7).toLongLong());
            }
        }
    }
    m_report.add(u"start-up to the first card"_s, ms, u"ms"_s);
    m_report.addNote(u"a new process each time, login and period dialogs answered, largest settlement chosen"_s);
}

void Bench::inProcess()
{
    BenchPort port;
    QString error;
    std::unique_ptr<TForm1> form = startProgram(port, m_o.work, m_settlement.id, &error);
    if (!form) {
        m_report.addFailure(u"program start in the benchmark"_s, error);
        return;
    }
    TFDM &fdm = form->fdm();
    port.clearRecord(); // the boxes of the start-up (the login's notice) are not ours to count
    {
        StatementRecorder recorder(fdm);
        step("kato", u"ChangeKato"_s, [&] { changeKato(fdm, recorder); });
        step("switch", u"card switch"_s, [&] { cardSwitch(fdm, recorder); });
        step("flk", u"FLK"_s, [&] { flk(*form, recorder); });
    }
    step("slice", u"slice"_s, [&] { slice(*form); });
    step("export", u"export"_s, [&] { bookExport(*form); });
    step("table", u"table view"_s, [&] { tableView(*form); });
    step("register", u"household register"_s, [&] { registerExport(*form); });
    step("reports", u"reports"_s, [&] { reports(*form); });
    withoutOurLayer(fdm);
    step("farm", u"farm card switch"_s, [&] { farmCardSwitch(*form); });
    step("search", u"search"_s, [&] { searches(*form); });
    if (!port.messages().isEmpty()) {
        m_report.addNote(u"boxes shown during the list loads and card switches: %1, e.g. \"%2\""_s
                             .arg(port.messages().size())
                             .arg(port.messages().first().text.section(u'\n', 0, 0)));
    }
    if (m_o.wants("saves"))
        saves(fdm, port);
    m_report.addValue(u"peak resident memory (benchmark)"_s, double(peakResidentKb()) / 1024, u"MB"_s,
                      u"VmHWM of this process after all of the above"_s);
    form.reset(); // closes the database, so isql-fb may open it
}

void Bench::changeKato(TFDM &fdm, StatementRecorder &recorder)
{
    recorder.start();
    fdm.ChangeKato(m_settlement.id); // also the first, untimed run
    m_katoSql = recorder.stop();
    QCoreApplication::processEvents();
    QList<double> ms;
    const qint64 written = bytesWritten();
    for (int i = 0; i < m_o.runs; ++i) {
        QElapsedTimer t;
        t.start();
        fdm.ChangeKato(m_settlement.id);
        ms << msSince(t);
        QCoreApplication::processEvents();
    }
    m_report.add(u"ChangeKato, largest settlement"_s, ms, u"ms"_s);
    m_report.addNote(u"%1 households, %2 statements (both lists and the first card), %3 kB written each"_s
                         .arg(fdm.TKPUCatal.recordCount())
                         .arg(m_katoSql.size())
                         .arg((bytesWritten() - written) / 1024 / m_o.runs));
    m_katoMs = summarize(ms).median;
}

void Bench::cardSwitch(TFDM &fdm, StatementRecorder &recorder)
{
    Dataset &list = fdm.TKPUCatal;
    const int count = list.recordCount();
    m_rows.clear();
    for (int k = 0; k < m_o.switches && count > 0; ++k)
        m_rows << int((qint64(k) * count) / m_o.switches + (k % 2 ? 1 : 0)) % count;

    // The first pass writes the statements down and warms the caches.
    for (int row : m_rows) {
        recorder.start();
        list.moveTo(row);
        m_switchSql << recorder.stop();
        QCoreApplication::processEvents();
    }
    // What the user waits for: the switch and the repaint of what it changed
    // (the posted updates are painted when the events are processed).
    PaintCounter paints;
    QList<double> ms, handling;
    qint64 written = 0;
    for (int pass = 0; pass < 3; ++pass) {
        for (int row : m_rows) {
            const qint64 before = bytesWritten();
            QElapsedTimer t;
            t.start();
            list.moveTo(row);
            handling << msSince(t);
            QCoreApplication::processEvents();
            ms << msSince(t);
            written += bytesWritten() - before;
        }
    }
    m_report.add(u"card switch up to the repaint"_s, ms, u"ms"_s);
    m_report.addNote(u"%1 cards, 3 passes; %2 statements, %3 kB written and %4 widgets painted a switch"_s
                         .arg(m_rows.size())
                         .arg(m_switchSql.isEmpty() ? 0 : m_switchSql.first().size())
                         .arg(written / 1024 / qMax(1, int(ms.size())))
                         .arg(paints.count() / qMax(1, int(ms.size()))));
    m_report.add(u"  of it before the repaint"_s, handling, u"ms"_s);
    m_switchMs = summarize(ms).median;
}

// The 90 checks as "Проверка ФЛК" runs them, without the windows: the first
// run writes the statements down, the others are timed.
void Bench::flk(TForm1 &form, StatementRecorder &recorder)
{
    FlkLists lists;
    recorder.start();
    runFlk(form.fdm(), form.context(), lists);
    m_flkSql = recorder.stop();
    QList<double> ms;
    for (int i = 0; i < FlkRuns; ++i) {
        QElapsedTimer t;
        t.start();
        runFlk(form.fdm(), form.context(), lists);
        ms << msSince(t);
    }
    m_report.add(u"FLK, 90 checks"_s, ms, u"ms"_s);
    m_report.addNote(u"period %1; %2 statements, %3 mandatory and %4 warning lines"_s.arg(form.context().PeriodIndex)
                         .arg(m_flkSql.size())
                         .arg(lists.mandatory.size())
                         .arg(lists.warnings.size()));
    m_flkMs = summarize(ms).median;
}

// "Создание среза" without its dialogs and the dated copy: the one operation
// of SAVE_KPU and the eight statements, committed.
void Bench::slice(TForm1 &form)
{
    const int period = form.context().PeriodIndex;
    m_sliceSql = QStringList{u"execute procedure SAVE_KPU(%1)"_s.arg(period)};
    for (const SqlStatement &statement : PeriodSlice::archiveStatements(period))
        m_sliceSql << statement.sql;
    QList<double> ms;
    for (int i = 0; i < ExchangeRuns; ++i) {
        QElapsedTimer t;
        t.start();
        PeriodSlice::take(form.fdm(), period);
        ms << msSince(t);
    }
    m_report.add(u"slice"_s, ms, u"ms"_s);
    m_report.addNote(u"period %1: SAVE_KPU and the four archive tables of its own, one committed operation"_s
                         .arg(period));
    m_sliceMs = summarize(ms).median;
}

namespace {

// Deflate at level 9 as the archive makes it (raw stream, 32 KB window), of
// the file at `path` read in pieces; milliseconds and the compressed size.
double deflateFile(const QString &path, qint64 *compressed)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return -1;
    QByteArray piece(1 << 20, Qt::Uninitialized);
    QByteArray out(1 << 18, Qt::Uninitialized);
    *compressed = 0;
    QElapsedTimer t;
    t.start();
    for (;;) {
        const qint64 n = in.read(piece.data(), piece.size());
        const int flush = n <= 0 ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = reinterpret_cast<Bytef *>(piece.data());
        z.avail_in = uInt(qMax<qint64>(n, 0));
        int r = Z_OK;
        do {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            r = deflate(&z, flush);
            *compressed += out.size() - z.avail_out;
        } while (z.avail_out == 0);
        if (flush == Z_FINISH && r == Z_STREAM_END)
            break;
    }
    const double ms = msSince(t);
    deflateEnd(&z);
    return ms;
}

} // namespace

// "Экспорт" without its dialogs and the FLK: the document of the period's
// slice streamed into the encrypted archive. Against it: the same nineteen
// statements fetched by the client library alone plus the same document
// compressed by zlib alone.
void Bench::bookExport(TForm1 &form)
{
    const QSqlDatabase db = form.fdm().session().database();
    const int period = form.context().PeriodIndex;
    const std::optional<BookExport::Slice> slice = BookExport::activeSlice(db, period);
    if (!slice) {
        m_report.addFailure(u"export"_s, u"period %1 has no slice"_s.arg(period));
        return;
    }
    ExportHeader header;
    header.periodId = slice->periodId;
    header.version = slice->version;
    header.periodDate = slice->periodDate;
    header.archivePath = m_o.work + u"/export.qzd2"_s;
    header.exportDate = QDate::currentDate();
    const qint64 peakBefore = peakResidentKb();
    QList<double> ms;
    for (int i = 0; i < ExchangeRuns; ++i) {
        QElapsedTimer t;
        t.start();
        BookExport::writeArchive(db, header);
        ms << msSince(t);
    }
    const qint64 peakAfter = peakResidentKb();
    m_report.add(u"export"_s, ms, u"ms"_s);

    // The plain document once, for zlib alone; it is the benchmark's own
    // synthetic data and is removed at once.
    const QString plain = m_o.work + u"/export.xml"_s;
    qint64 documentBytes = 0;
    {
        QFile out(plain);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_report.addFailure(u"export"_s, u"cannot write "_s + plain);
            return;
        }
        ClientSnapshot snapshot(db);
        ExportDocument::write(snapshot, header, [&out, &documentBytes](const char *data, qsizetype size) {
            out.write(data, size);
            documentBytes += size;
        });
    }
    QStringList statements;
    for (int i = 0; i < ExportDocument::SectionCount; ++i)
        statements << ExportDocument::sectionSql(ExportDocument::section(i), period);
    QList<double> raw, fetchMs, deflateMs;
    qint64 compressed = 0;
    for (int i = 0; i < ExchangeRuns; ++i) {
        QString error;
        const double fetch = runWithClientLibrary(db, statements, &error);
        const double zip = deflateFile(plain, &compressed);
        if (fetch < 0 || zip < 0) {
            m_report.addFailure(u"export, raw work"_s, error.isEmpty() ? u"zlib failed"_s : error);
            QFile::remove(plain);
            return;
        }
        fetchMs << fetch;
        deflateMs << zip;
        raw << fetch + zip;
    }
    QFile::remove(plain);
    m_report.add(u"export rows, client library alone"_s, fetchMs, u"ms"_s);
    m_report.add(u"export document, zlib level 9 alone"_s, deflateMs, u"ms"_s);
    ratio(u"export / (rows + zlib)"_s, summarize(ms).median, summarize(raw).median);
    m_report.addNote(u"document %1 MB, archive %2 MB; peak resident memory %3 MB before the exports, %4 MB after"_s
                         .arg(documentBytes / 1048576)
                         .arg(QFileInfo(header.archivePath).size() / 1048576)
                         .arg(peakBefore / 1024)
                         .arg(peakAfter / 1024));
}

// "Реестр записей" of the members page: the whole okrug's members. The grid
// opens with its first rows; then every row is read as scrolling to the end
// reads it (into the disk spool). Against it: the same statement fetched by
// the client library alone.
void Bench::tableView(TForm1 &form)
{
    const QSqlDatabase db = form.fdm().session().database();
    const QString sql = tableViewSql(u"SRN"_s, Book::Household, TableMode::Register);
    const QList<GridColumn> columns = tableViewColumns(u"SRN"_s, Book::Household);
    const qint64 peakBefore = peakResidentKb();
    QList<double> open, all;
    int rows = 0;
    for (int i = 0; i < ExchangeRuns; ++i) {
        TableViewModel model;
        QElapsedTimer t;
        t.start();
        model.open(db, sql, {}, columns);
        open << msSince(t);
        model.fetchAll();
        // What the grid shows of the last row, read back from the spool.
        for (int c = 0; c < model.columnCount(); ++c)
            model.data(model.index(model.rowCount() - 1, c), Qt::DisplayRole);
        all << msSince(t);
        rows = model.rowCount();
    }
    const qint64 peakAfter = peakResidentKb();
    QList<double> raw;
    for (int i = 0; i < ExchangeRuns; ++i) {
        QElapsedTimer t;
        t.start();
        ClientSnapshot snapshot(db);
        ClientCursor cursor(snapshot, sql);
        qint64 bytes = 0;
        while (cursor.next())
            for (int c = 0; c < cursor.columnCount(); ++c)
                if (!cursor.isNull(c) && cursor.kind(c) == ClientCursor::Kind::Text)
                    bytes += qint64(cursor.text(c).size());
        raw << msSince(t);
    }
    m_report.add(u"members register opens (first rows)"_s, open, u"ms"_s);
    m_report.add(u"members register, every row read"_s, all, u"ms"_s);
    m_report.add(u"members register rows, client library alone"_s, raw, u"ms"_s);
    ratio(u"members register / client library"_s, summarize(all).median, summarize(raw).median);
    m_report.addNote(u"members register: %1 rows; peak resident memory %2 MB before, %3 MB after"_s.arg(rows)
                         .arg(peakBefore / 1024)
                         .arg(peakAfter / 1024));
}

// "Экспорт в Excel" of the household register without its dialogs. Against
// it: the same query fetched by the client library, each value handed to
// libxlsxwriter as it comes (texts as stored, numbers as numbers, Yes/No
// flags as two fixed texts), with the same border on every cell.
void Bench::registerExport(TForm1 &form)
{
    const QSqlDatabase db = form.fdm().session().database();
    RegisterExport::Language language = RegisterExport::Language::current(form.context().ExeDir);
    language.headingsFile = QCoreApplication::applicationDirPath() + u"/../app/Templates/Report_rus.txt"_s;
    const QString path = m_o.work + u"/register.xlsx"_s;
    const qint64 peakBefore = peakResidentKb();
    QList<double> ms;
    int rows = 0;
    for (int i = 0; i < ExchangeRuns; ++i) {
        QElapsedTimer t;
        t.start();
        rows = RegisterExport::write(db, Book::Household, language, path);
        ms << msSince(t);
    }
    const qint64 peakAfter = peakResidentKb();
    const qint64 bytes = QFileInfo(path).size();
    QFile::remove(path);

    const QString sql = RegisterExport::householdQuery(false);
    const QString plain = m_o.work + u"/register-plain.xlsx"_s;
    QList<double> raw;
    for (int i = 0; i < ExchangeRuns; ++i) {
        QElapsedTimer t;
        t.start();
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        lxw_workbook *book = workbook_new_opt(QFile::encodeName(plain).constData(), &options);
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        lxw_format *border = workbook_add_format(book);
        format_set_border(border, LXW_BORDER_THIN);
        ClientSnapshot snapshot(db);
        ClientCursor cursor(snapshot, sql);
        std::string text;
        lxw_row_t row = 7;
        while (cursor.next()) {
            for (int c = 0; c < cursor.columnCount(); ++c) {
                if (cursor.isNull(c)) {
                    worksheet_write_blank(sheet, row, lxw_col_t(c), border);
                } else if (cursor.kind(c) == ClientCursor::Kind::Text) {
                    text.assign(cursor.text(c));
                    worksheet_write_string(sheet, row, lxw_col_t(c), text.c_str(), border);
                } else if (cursor.kind(c) == ClientCursor::Kind::Date || cursor.kind(c) == ClientCursor::Kind::Timestamp) {
                    worksheet_write_number(sheet, row, lxw_col_t(c), cursor.dateDays(c), border);
                } else {
                    worksheet_write_number(sheet, row, lxw_col_t(c), double(cursor.integer(c)), border);
                }
            }
            ++row;
        }
        workbook_close(book);
        raw << msSince(t);
    }
    QFile::remove(plain);
    m_report.add(u"household register"_s, ms, u"ms"_s);
    m_report.add(u"register rows and cells, client library and libxlsxwriter alone"_s, raw, u"ms"_s);
    ratio(u"household register / (rows + cells)"_s, summarize(ms).median, summarize(raw).median);
    m_report.addNote(u"household register: %1 rows, %2 MB; peak resident memory %3 MB before, %4 MB after"_s
                         .arg(rows)
                         .arg(double(bytes) / 1048576, 0, 'f', 1)
                         .arg(peakBefore / 1024)
                         .arg(peakAfter / 1024));
}

// Every item of "Отчеты" in both books, as the menu runs it for the current
// period: the distinct data connections (a connection whose statement and
// parameter values two items share is fetched once), each fetched as the
// renderer gets its rows (ReportData's dataset over the columns the item's
// layout reads, every row read and turned into column maps); then the PDF of
// the largest report.
void Bench::reports(TForm1 &form)
{
    TFDM &fdm = form.fdm();
    const WorkContext &context = form.context();
    QList<ReportItem> items;
    QHash<QString, int> known; // statement with literals -> index
    for (const Book book : {Book::Household, Book::Farm}) {
        for (const QList<ReportCatalogEntry> *list :
             {&ReportCatalogEntry::bookReports(), &ReportCatalogEntry::otherReports()}) {
            for (const ReportCatalogEntry &entry : *list) {
                const QString file = reportLayoutFileName(entry.family, book, false);
                const ReportLayout layout = ReportLayout::load(context.ExeDir + file);
                const ReportDefinition *definition = layout.find(entry.report);
                if (!definition) {
                    m_report.addFailure(u"reports"_s, u"%1 has no report %2"_s.arg(file, entry.report));
                    continue;
                }
                ReportItem item{book, &entry, {}};
                const QVariantMap parameters = ReportCommand::parameters(entry, context);
                const QSet<QString> names = definition->names();
                const QString menuText = book == Book::Farm && !entry.farmMenuText.isEmpty() ? entry.farmMenuText
                                                                                             : entry.menuText;
                for (const QString &name : definition->connections) {
                    Dataset query(fdm.session(), name);
                    ReportData::prepare(fdm, query, name, parameters, names);
                    const QString sql = withLiterals(query);
                    auto found = known.constFind(sql);
                    if (found == known.cend()) {
                        found = known.insert(sql, int(m_reportConnections.size()));
                        m_reportConnections << ReportConnection{name, parameters, names, sql, {}, 0, -1};
                    }
                    ReportConnection &connection = m_reportConnections[*found];
                    if (!connection.items.contains(menuText.trimmed()))
                        connection.items << menuText.trimmed();
                    item.connections << *found;
                }
                items << item;
            }
        }
    }
    // A report reads its connections in one read transaction: its start and
    // commit are measured once, apart, and the fetches are timed inside one.
    QList<double> transactionMs;
    for (int i = 0; i < m_o.runs; ++i) {
        QElapsedTimer t;
        t.start();
        ReadScope empty(fdm.session());
        transactionMs << msSince(t);
    }
    const RowSource source = reportRowSource(fdm);
    double total = 0;
    {
        ReadScope reads(fdm.session());
        for (ReportConnection &connection : m_reportConnections) {
            connection.rows = int(source(connection.name, connection.parameters, connection.names).size()); // warms the caches
            QList<double> ms;
            for (int i = 0; i < m_o.runs; ++i) {
                QElapsedTimer t;
                t.start();
                const QList<QVariantMap> rows = source(connection.name, connection.parameters, connection.names);
                ms << msSince(t);
            }
            connection.ms = summarize(ms).median;
            total += connection.ms;
        }
    }
    m_report.addNote(u"report menu: %1 items of both books, %2 distinct data connections, period %3"_s
                         .arg(items.size())
                         .arg(m_reportConnections.size())
                         .arg(context.PeriodIndex));
    m_report.addValue(u"report connections, all fetched once"_s, total, u"ms"_s,
                      u"sum of the medians of %1 runs each"_s.arg(m_o.runs));
    m_report.add(u"read transaction of a report"_s, transactionMs, u"ms"_s);
    reportPdf(form, items);
}

namespace {

// The pages of a PDF that QPdfWriter wrote: one "/Type /Page" object each.
int pdfPageCount(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(u"/Type\\s*/Page(?![s\\w])"_s);
    return int(QString::fromLatin1(f.readAll()).count(page));
}

} // namespace

// The report with the most rows, made ready and written as PDF as the
// preview's "PDF…" and `ruvo-admin report --pdf` write it.
void Bench::reportPdf(TForm1 &form, const QList<ReportItem> &items)
{
    const ReportItem *largest = nullptr;
    int largestRows = -1;
    for (const ReportItem &item : items) {
        int rows = 0;
        for (int i : item.connections)
            rows += m_reportConnections[i].rows;
        if (rows > largestRows) {
            largest = &item;
            largestRows = rows;
        }
    }
    if (!largest)
        return;
    BenchPort port;
    const ReportCommand command(port, form.context(), reportRowSource(form.fdm()), largest->book, false,
                                &form.fdm().session());
    const QString path = m_o.work + u"/report.pdf"_s;
    QList<double> ms;
    for (int i = 0; i < PdfRuns; ++i) {
        QFile::remove(path);
        QElapsedTimer t;
        t.start();
        command.writePdf(*largest->entry, path);
        ms << msSince(t);
    }
    const QString menuText = largest->book == Book::Farm && !largest->entry->farmMenuText.isEmpty()
                                 ? largest->entry->farmMenuText
                                 : largest->entry->menuText;
    m_report.add(u"largest report to PDF"_s, ms, u"ms"_s);
    m_report.addNote(u"\"%1\" (%2 book): %3 rows, %4 pages, %5 kB; its rows fetched, rendered, laid out and"
                     " written"_s.arg(menuText.trimmed(),
                                      largest->book == Book::Farm ? u"farm"_s : u"household"_s)
                         .arg(largestRows)
                         .arg(pdfPageCount(path))
                         .arg(QFileInfo(path).size() / 1024));
}

// The statement of each report connection, parameters as literals, run by
// isql-fb; one line a connection: our median, isql-fb's, the ratio.
void Bench::reportsWithIsql()
{
    if (m_reportConnections.isEmpty())
        return;
    double ours = 0;
    double theirs = 0;
    for (const ReportConnection &connection : m_reportConnections) {
        const IsqlResult r = runWithIsql(database(), repeated({QStringList{connection.sql}}, m_o.runs), m_o.isqlRuns,
                                         m_o.work + u"/isql"_s);
        if (!r.error.isEmpty()) {
            m_report.addFailure(connection.name + u" SQL, isql-fb"_s, r.error);
            continue;
        }
        const double isql = summarize(r.perUnitMs).median;
        QString what = connection.name;
        if (connection.name == "repPZ"_L1)
            what += u" %1..%2"_s.arg(connection.parameters.value(u"pzId1"_s).toString(),
                                     connection.parameters.value(u"pzId2"_s).toString());
        m_report.addValue(u"report %1 / isql-fb"_s.arg(what), isql > 0 ? connection.ms / isql : 0, u"x"_s,
                          u"%1 / %2 ms, %3 rows; %4"_s.arg(connection.ms, 0, 'f', 2)
                              .arg(isql, 0, 'f', 2)
                              .arg(connection.rows)
                              .arg(connection.items.size() > 3 ? u"%1 items"_s.arg(connection.items.size())
                                                                : connection.items.join(u", "_s)));
        ours += connection.ms;
        theirs += isql;
    }
    m_report.addValue(u"report connections, isql-fb"_s, theirs, u"ms"_s, u"sum of the medians"_s);
    ratio(u"report connections / isql-fb"_s, ours, theirs);
    m_report.addNote(u"reports: our fetch is ReportData's dataset over the columns the layout reads, every row"
                     " turned into the column maps the renderer reads; isql-fb runs the same statement %1 times in"
                     " one script, %2 scripts"_s
                         .arg(m_o.runs)
                         .arg(m_o.isqlRuns));
}

// The same in the farm book, whose switch reopens thirteen sections; the
// household book is open again afterwards.
void Bench::farmCardSwitch(TForm1 &form)
{
    form.actions().AKfh->trigger();
    QCoreApplication::processEvents();
    Dataset &list = form.fdm().TKFHCatal;
    const int count = list.recordCount();
    QList<int> rows;
    for (int k = 0; k < m_o.switches && count > 1; ++k)
        rows << int((qint64(k) * count) / m_o.switches + (k % 2 ? 1 : 0)) % count;
    for (int row : rows) { // warms the caches
        list.moveTo(row);
        QCoreApplication::processEvents();
    }
    QList<double> ms;
    for (int pass = 0; pass < 3; ++pass) {
        for (int row : rows) {
            QElapsedTimer t;
            t.start();
            list.moveTo(row);
            QCoreApplication::processEvents();
            ms << msSince(t);
        }
    }
    m_report.add(u"farm card switch up to the repaint"_s, ms, u"ms"_s);
    m_report.addNote(u"%1 farms of the settlement, %2 visited, 3 passes"_s.arg(count).arg(rows.size()));
    form.actions().AKpu->trigger();
    QCoreApplication::processEvents();
}

// "Поиск" in the household book over the okrug, by a member's surname and by
// an account number, each of a household in the middle of the okrug, up to
// the results shown.
void Bench::searches(TForm1 &form)
{
    SearchDialog &dialog = form.search(Book::Household);
    Dataset &work = form.fdm().WorkQuery;
    const int middle = m_settlement.households / 2;
    TFDM::compsql(work, u"select first 1 skip %1 s.fam, c.ls from kpu_srn s join kpu_catal c on c.id = s.id_kpu_catal"
                        " where s.fam is not null and c.ls is not null"_s.arg(middle));
    const struct { QString what, field, value; } cases[] = {
        {u"search by surname"_s, u"FAM"_s, work.value(u"FAM"_s).toString()},
        {u"search by account number"_s, u"LS"_s, work.value(u"LS"_s).toString()},
    };
    work.close();
    for (const auto &c : cases) {
        dialog.clearCriteria();
        dialog.edit(c.field)->setText(c.value);
        dialog.find(); // warms the caches
        QList<double> ms;
        for (int i = 0; i < m_o.runs; ++i) {
            QElapsedTimer t;
            t.start();
            dialog.find();
            QCoreApplication::processEvents();
            ms << msSince(t);
        }
        m_report.add(c.what, ms, u"ms"_s);
        m_report.addNote(u"\"%1\" anywhere in the value, whole okrug: %2 rows found"_s.arg(c.value)
                             .arg(dialog.query().recordCount()));
    }
    dialog.clearCriteria();
    dialog.query().close();
}

void Bench::withoutOurLayer(TFDM &fdm)
{
    const QSqlDatabase db = fdm.session().database();
    using Runner = double (*)(QSqlDatabase, const QStringList &, QString *);
    struct Way
    {
        QString by;
        Runner runner;
    };
    const QList<Way> ways = {{u"client library alone"_s, &runWithClientLibrary},
                             {u"Qt driver alone"_s, &runWithDriver}};
    // Unit by unit, each way in turn, so neither gets the warmer caches or
    // the quieter moments of the machine.
    auto measure = [&](const QString &what, const QList<QStringList> &units, double ours) {
        if (units.isEmpty() || units.first().isEmpty()) // a step RUVO_BENCH_STEPS left out
            return;
        QList<QList<double>> ms(ways.size());
        for (const QStringList &statements : units) {
            for (qsizetype w = 0; w < ways.size(); ++w) {
                QString error;
                const double t = ways[w].runner(db, statements, &error);
                if (t < 0) {
                    m_report.addFailure(what + u" SQL, "_s + ways[w].by, error);
                    return;
                }
                ms[w] << t;
            }
        }
        for (qsizetype w = 0; w < ways.size(); ++w) {
            m_report.add(what + u" SQL, "_s + ways[w].by, ms[w], u"ms"_s);
            ratio(what + u" / "_s + ways[w].by, ours, summarize(ms[w]).median);
        }
    };
    measure(u"ChangeKato"_s, repeated({m_katoSql}, m_o.runs), m_katoMs);
    measure(u"card switch"_s, repeated(m_switchSql, 3), m_switchMs);
    measure(u"FLK"_s, repeated({m_flkSql}, FlkRuns), m_flkMs);
    m_report.addNote(u"client library alone: the same statements prepared, executed and every row fetched"
                     " into the engine's buffers, nothing converted; the engine's own time for these rows"_s);
}

void Bench::saves(TFDM &fdm, BenchPort &port)
{
    // Through the data module's datasets, with whatever rules are installed.
    saveRows(fdm, port, u"member row save"_s, u"TSRN"_s, u"FAM"_s);
    saveRows(fdm, port, u"housing row save"_s, u"TRZHF"_s, u"KOL_KOMNAT"_s);
}

// Each sample: on another card, the section's first row put into editing
// with one value set to itself, then post() timed: the rules, the write, the
// reread of the row, the commit and the reread of the section. Saves whose
// rules also saved the household card (whose save may reread the list)
// are shown on a line of their own. A save during which the rules showed a
// box (a question, a refusal) is no plain save: it is counted apart and left
// out of the figures.
void Bench::saveRows(TFDM &fdm, BenchPort &port, const QString &what, const QString &sectionName,
                     const QString &field)
{
    Dataset &list = fdm.TKPUCatal;
    Dataset &section = fdm.section(sectionName);
    QList<double> ms, withCard;
    // The household card's saves, counted through its after-post handler
    // (which rereads the list or not, as the save requires).
    int cardSaves = 0;
    const std::function<void(Dataset &)> cardAfterPost = list.afterPost;
    list.afterPost = [&](Dataset &d) {
        ++cardSaves;
        if (cardAfterPost)
            cardAfterPost(d);
    };
    int apart = 0;
    QString example;
    const int count = list.recordCount();
    for (int k = 0; k < count && ms.size() + withCard.size() < m_o.saves && apart < 3 * m_o.saves; ++k) {
        const int row = int((qint64(k) * 7919 + 13) % count); // cards across the whole list
        const qsizetype shown = port.messages().size();
        try {
            list.moveTo(row);
            QCoreApplication::processEvents();
            if (!section.isActive() || section.isEmpty() || !section.hasField(field))
                continue;
            section.edit();
            section.setValue(field, section.value(field));
            cardSaves = 0;
            QElapsedTimer t;
            t.start();
            section.post();
            const double elapsed = msSince(t);
            if (port.messages().size() == shown) {
                (cardSaves > 0 ? withCard : ms) << elapsed;
            } else {
                ++apart;
                example = port.lastMessage().text;
            }
        } catch (const Abort &) {
            ++apart;
            example = port.messages().size() > shown ? port.lastMessage().text : u"(refused silently)"_s;
            section.cancel();
        } catch (const std::exception &e) {
            ++apart;
            example = QString::fromUtf8(e.what());
            section.cancel();
        }
        QCoreApplication::processEvents();
    }
    list.afterPost = cardAfterPost;
    if (ms.isEmpty() && withCard.isEmpty())
        m_report.addFailure(what, example.isEmpty() ? u"no card with such a row"_s : example);
    if (!ms.isEmpty())
        m_report.add(what, ms, u"ms"_s);
    if (!withCard.isEmpty())
        m_report.add(u"  with the card saved too"_s, withCard, u"ms"_s);
    if (apart > 0) {
        m_report.addNote(u"%1: %2 saves showed a box or were refused, left out; e.g. \"%3\""_s.arg(sectionName)
                             .arg(apart)
                             .arg(example.section(u'\n', 0, 0)));
    }
}

void Bench::withIsql()
{
    auto measure = [&](const QString &what, const QList<QStringList> &units, double ours) {
        if (units.isEmpty() || units.first().isEmpty())
            return;
        const IsqlResult r = runWithIsql(database(), units, m_o.isqlRuns, m_o.work + u"/isql"_s);
        if (!r.error.isEmpty()) {
            m_report.addFailure(what + u" SQL, isql-fb"_s, r.error);
            return;
        }
        m_report.add(what + u" SQL, isql-fb"_s, r.perUnitMs, u"ms"_s);
        ratio(what + u" / isql-fb"_s, ours, summarize(r.perUnitMs).median);
    };
    measure(u"ChangeKato"_s, repeated({m_katoSql}, m_o.runs), m_katoMs);
    measure(u"card switch"_s, repeated(m_switchSql, 3), m_switchMs);
    measure(u"slice"_s, repeated({m_sliceSql}, ExchangeRuns), m_sliceMs);
    m_report.addNote(u"isql-fb: the recorded statements with their parameters as literals, one transaction,"
                     " rows printed to /dev/null; its time less that of a run that only connects"_s);
    reportsWithIsql();
}

template<typename F>
void Bench::step(const char *name, const QString &what, F measure)
{
    if (!m_o.wants(name))
        return;
    try {
        measure();
    } catch (const std::exception &e) {
        m_report.addFailure(what, QString::fromUtf8(e.what()));
    }
}

void Bench::ratio(const QString &what, double ours, double raw)
{
    if (ours > 0 && raw > 0)
        m_report.addValue(what, ours / raw, u"x"_s, u"ratio of the medians"_s);
}

int usage()
{
    std::fputs("Usage: ruvo-bench measure --db FILE --work DIR [--label TEXT] [--runs N] [--switches N]\n"
               "                  [--saves N] [--startups N] [--isql-runs N]\n"
               "       ruvo-bench import --db FILE --work DIR [--runs N]\n"
               "          only the import of FILE's cards into another okrug's database\n"
               "       ruvo-bench server --db FILE --work DIR [--label TEXT] [--switches N]\n"
               "          the list load and the card switch through a Firebird server on 127.0.0.1\n"
               "The okrugs are made and the sizes chosen by bench/run.\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform says this of every window it shows.
    static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains(u"propagateSizeHints"_s))
            standard(type, context, text);
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    app.setErrorHandler([](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception &ex) {
            std::fprintf(stderr, "ruvo-bench: error in an event handler: %s\n", ex.what());
        } catch (...) {
        }
    });

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    QHash<QString, QString> values;
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        if (!args[i].startsWith(u"--"_s))
            return usage();
        values.insert(args[i].mid(2), args[i + 1]);
    }
    if (args.size() % 2)
        return usage();

    if (command == u"startup-child"_s)
        return startupChild(values.value(u"work"_s), values.value(u"settlement"_s).toInt(),
                            values.value(u"t0"_s).toLongLong());
    if ((command != u"measure"_s && command != u"import"_s && command != u"server"_s) || !values.contains(u"db"_s)
        || !values.contains(u"work"_s))
        return usage();
    if (command == u"import"_s) {
        Report report;
        measureDatabaseImport(values.value(u"db"_s), QFileInfo(values.value(u"work"_s)).absoluteFilePath(),
                              qMax(1, values.value(u"runs"_s, u"3"_s).toInt()), report);
        say(report.text());
        return 0;
    }

    Options o;
    o.db = values.value(u"db"_s);
    o.work = QFileInfo(values.value(u"work"_s)).absoluteFilePath();
    o.label = values.value(u"label"_s, QFileInfo(o.db).completeBaseName());
    auto number = [&](const char *name, int &to) {
        if (values.contains(QLatin1String(name)))
            to = qMax(1, values.value(QLatin1String(name)).toInt());
    };
    number("runs", o.runs);
    number("switches", o.switches);
    number("saves", o.saves);
    number("startups", o.startups);
    number("isql-runs", o.isqlRuns);
    o.steps = qEnvironmentVariable("RUVO_BENCH_STEPS").split(QRegularExpression(u"[\\s,]+"_s), Qt::SkipEmptyParts);
    for (const QString &step : o.steps) {
        if (std::find(std::begin(StepNames), std::end(StepNames), step.toStdString()) == std::end(StepNames)) {
            std::fprintf(stderr, "ruvo-bench: no step %s in RUVO_BENCH_STEPS\n", qPrintable(step));
            return usage();
        }
    }
    return command == u"server"_s ? Bench(o).runOnServer() : Bench(o).run();
}
