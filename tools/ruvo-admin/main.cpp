// Headless work on p1.fdb for scripts, tests and benchmarks. Every command
// calls the same core functions as the program.

#include "app/services/Catalog.h"
#include "app/services/LanguageManager.h"
#include "app/services/LogManager.h"
#include "app/services/PeriodList.h"
#include "app/services/QtPromptPort.h"
#include "app/services/WorkContext.h"
#include "db/Connection.h"
#include "db/DatabaseCreator.h"
#include "db/OperationLock.h"
#include "db/TFDM.h"
#include "exchange/BookExport.h"
#include "demo/DemoOkrug.h"
#include "exchange/DatabaseCopy.h"
#include "exchange/DatabaseImport.h"
#include "exchange/SourceDatabase.h"
#include "exchange/PeriodSlice.h"
#include "exchange/ReferenceImport.h"
#include "flk/FlkLists.h"
#include "flk/FlkResultFile.h"
#include "flk/FlkRun.h"
#include "reports/ExtractCommand.h"
#include "reports/ReportCommand.h"
#include "reports/RegisterExport.h"
#include "reports/ReportRows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

namespace {

// Exit codes that main and the commands other than the batch ones return. Any command also returns
// 2 through wrongArguments, so for every command 2 covers a malformed command line.
enum ExitCode { Done = 0, Failed = 1, WrongArguments = 2 };

// The general help. It goes to standard output for "ruvo-admin --help" and for "create-db --help".
// wrongArguments appends it to standard error when a command passes no help of its own.
const char usageText[] =
    "Usage:\n"
    "  ruvo-admin create-db PATH\n"
    "      Create a new database file at PATH with the current schema (3.21).\n"
    "      An existing PATH is never overwritten.\n"
    "  ruvo-admin demo PATH [--households N] [--farms M] [--seed S] [--clean]\n"
    "      Fill the new database at PATH with reference books, a demo okrug and\n"
    "      synthetic households and farms. See ruvo-admin demo --help.\n"
    "  ruvo-admin flk DB --period INDEX [--out FILE]\n"
    "      Run the FLK checks on DB and write the result file. See\n"
    "      ruvo-admin flk --help.\n"
    "  ruvo-admin slice DB --period INDEX\n"
    "      Take the slice of a period and keep the dated copy of DB. See\n"
    "      ruvo-admin slice --help.\n"
    "  ruvo-admin export DB --period INDEX --out FILE\n"
    "      Run the FLK checks, then write the period's slice as the encrypted\n"
    "      book file FILE. See ruvo-admin export --help.\n"
    "  ruvo-admin report DB --period INDEX --book household|farm --item TEXT --pdf FILE\n"
    "      Write the report of an \"Отчеты\" menu item as PDF. See\n"
    "      ruvo-admin report --help.\n"
    "  ruvo-admin extract DB --card ID [--lang ru|kk] --pdf FILE\n"
    "      Write the extract from the book of a household card as PDF, with\n"
    "      the next register number. See ruvo-admin extract --help.\n"
    "  ruvo-admin xlsx DB --book household|farm [--lang ru|kk] --out FILE\n"
    "      Write the household or farm register as an .xlsx workbook. See\n"
    "      ruvo-admin xlsx --help.\n"
    "  ruvo-admin import-spr DB FILE [--dry-run]\n"
    "      Load the reference-book file FILE into DB, as the program's \"Импорт\n"
    "      справочников\" loads it. See ruvo-admin import-spr --help.\n"
    "  ruvo-admin import-db DB SOURCE [--households] [--farms] [--dry-run]\n"
    "      Bring the household and farm cards of the database SOURCE into DB,\n"
    "      skipping those DB holds already. See ruvo-admin import-db --help.\n"
    "  ruvo-admin --help\n"
    "\n"
    "DB is a database file, or one on a Firebird server: HOST:PATH,\n"
    "HOST/PORT:PATH or HOST:ALIAS. For a server, --user NAME and --password WORD\n"
    "give the login (by default the ISC_USER and ISC_PASSWORD variables).\n"
    "\n"
    "Exit codes: 0 done, 1 failed, 2 wrong arguments (flk, slice: see their help).\n";

// The help of the demo command, printed by demo for a help argument and appended by wrongArguments
// to its messages.
const char demoUsageText[] =
    "Usage: ruvo-admin demo PATH [--households N] [--farms M] [--seed S] [--clean]\n"
    "\n"
    "Fills the database at PATH (made by ruvo-admin create-db) with reference\n"
    "books, a demo okrug, N households and M farms.\n"
    "  --households N   households to make, 0..1000000 (default 300)\n"
    "  --farms M        farms to make, 0..1000000 (default 30)\n"
    "  --seed S         random seed, 0..4294967295 (default 1); the same seed\n"
    "                   gives the same okrug\n"
    "  --clean          leave out the deliberate faults that a demo okrug\n"
    "                   otherwise has for the FLK and the save rules to find\n"
    "\n"
    "Login to the demo database: any login of three or more characters with\n"
    "the password Demo2024!\n";
// Compiling fails if DemoOkrug::Password and the password written in demoUsageText differ, so the
// two cannot silently part.
static_assert(std::string_view(DemoOkrug::Password) == "Demo2024!",
              "the demo help names the demo password");

// The ranges written here and in readBatchArgs's "--period" message are literal text. They are not
// computed from PeriodList::Count, so they change only by hand together with it.
const char flkUsageText[] =
    "Usage: ruvo-admin flk DB --period INDEX [--out FILE]\n"
    "\n"
    "Runs the 90 FLK checks on the database DB for the period whose PERIODS ID\n"
    "is INDEX (0 = January 2012, odd = July) and writes the result file, as\n"
    "the program's \"Сохранить результат\" writes it, to FILE or to standard output.\n"
    "  --period INDEX   0..29\n"
    "  --out FILE       the file to write; nothing is written when the run fails\n"
    "\n"
    "Exit codes: 0 no mandatory finding, 1 mandatory findings, 2 error or wrong\n"
    "arguments (the message goes to standard error).\n";

// Help of the slice command. The exit codes it lists match slice: 0 even when the dated copy could
// not be made.
const char sliceUsageText[] =
    "Usage: ruvo-admin slice DB --period INDEX\n"
    "\n"
    "Takes the slice of the period whose PERIODS ID is INDEX (0 = January 2012,\n"
    "odd = July) in the database DB, as the program's \"Создание среза\" takes it,\n"
    "then keeps the dated copy archive/P1_dd.MM.yyyy.FDB in the folder of DB (at\n"
    "most one a day: an existing copy is kept).\n"
    "  --period INDEX   0..29\n"
    "\n"
    "Prints the outcome and the copy's path. Exit codes: 0 the slice was taken\n"
    "(whether or not a copy was made), 2 error or wrong arguments (the message\n"
    "goes to standard error; a failed slice leaves the previous one as it was).\n";
// Help of the export command. Exit code 1 is returned only for mandatory FLK findings; a period
// without a slice gives 2.
const char exportUsageText[] =
    "Usage: ruvo-admin export DB --period INDEX --out FILE\n"
    "\n"
    "Runs the 90 FLK checks on the database DB for the period INDEX (0 = January\n"
    "2012, odd = July); without a mandatory finding, writes the active slice of\n"
    "that period as the program's \"Экспорт\" writes it: the encrypted archive FILE\n"
    "(replaced when it exists), whose one entry keeps the proposed name\n"
    "(dd-mm-yyyyvN.qzd2) and whose header names FILE by its absolute path.\n"
    "  --period INDEX   0..29; the period must have a slice (ruvo-admin slice)\n"
    "  --out FILE       the archive to write\n"
    "\n"
    "Exit codes: 0 exported, 1 mandatory FLK findings (nothing written), 2 error\n"
    "or wrong arguments (the message goes to standard error).\n";

// Help of the report command. The --item text is matched by ReportCatalogEntry::find, not by the
// interface language chosen with --lang.
const char reportUsageText[] =
    "Usage: ruvo-admin report DB --period INDEX --book household|farm --item TEXT\n"
    "                         [--lang ru|kk] --pdf FILE\n"
    "\n"
    "Writes the report that the menu item TEXT of \"Отчеты\" previews in the program,\n"
    "over the database DB, as the PDF file FILE (replaced when it exists). The\n"
    "layouts (KPUrep1.rav, KFHrep1.rav, REPS.rav, with _kaz for Kazakh) are read\n"
    "from the folder of ruvo-admin, which is the program's folder.\n"
    "  --period INDEX   0..29 (0 = January 2012, odd = July): the period in the heading\n"
    "  --book B         household or farm: the book open in the main window\n"
    "  --item TEXT      the Russian menu text, e.g. \"Сельхозугодья (7р)\" or\n"
    "                   \"национальный состав (чел.)\"\n"
    "  --lang L         ru (default) or kk: the interface language\n"
    "  --pdf FILE       the PDF file to write\n"
    "\n"
    "Exit codes: 0 written, 2 error or wrong arguments (the message goes to\n"
    "standard error).\n";

// Help of the extract command. Giving --period is treated as a wrong argument, as extract checks
// a.period.
const char extractUsageText[] =
    "Usage: ruvo-admin extract DB --card ID [--lang ru|kk] --pdf FILE\n"
    "\n"
    "Writes the extract from the household book of the card ID in DB as the PDF\n"
    "file FILE, as \"Выписка из книги\" makes it in the program: the year's next\n"
    "register number is taken and kept in DB, and the line of the event log is\n"
    "written to logs/ beside DB. A number is kept only when FILE was written.\n"
    "The layouts (Extract.rav, Extract_kaz.rav) are read from the folder of\n"
    "ruvo-admin, which is the program's folder.\n"
    "  --card ID        the ID of the household card\n"
    "  --lang L         ru (default) or kk: the language of the extract\n"
    "  --pdf FILE       the PDF file to write\n"
    "\n"
    "Exit codes: 0 written, 1 refused (DB has no household card ID), 2 error or\n"
    "wrong arguments (the message goes to standard error).\n";

// Help of the import-db command. The three options without a value are the flags that importDb
// hands to readBatchArgs.
const char importDbUsageText[] =
    "Usage: ruvo-admin import-db DB SOURCE [--households] [--farms] [--dry-run]\n"
    "\n"
    "Brings the household and farm cards of the database SOURCE, with all their\n"
    "sections, into the database DB, as \"Импорт данных\" does: cards DB already\n"
    "holds (same address, RNN, or IIN/BIN and name) are listed, not copied. Each\n"
    "copied row gets a new ID in DB. All of it is one transaction: on an error\n"
    "nothing is kept. SOURCE is read from a private copy and never changed.\n"
    "Prints the lists \"Дублирующие записи\" and \"Перенесенные записи\".\n"
    "\n"
    "  --households   only the household book (default: both books)\n"
    "  --farms        only the farm book\n"
    "  --dry-run      only the analysis: what would be skipped and how many\n"
    "                 cards would come; DB is not changed\n"
    "\n"
    "Exit codes: 0 done, 1 refused (SOURCE is no database of the household\n"
    "books, or of another version), 2 error (nothing imported) or wrong arguments.\n";

// Help of the xlsx command. It, like extract, import-spr and import-db, refuses --period.
const char xlsxUsageText[] =
    "Usage: ruvo-admin xlsx DB --book household|farm [--lang ru|kk] --out FILE\n"
    "\n"
    "Writes the register of a book of the database DB as the program's \"Экспорт в\n"
    "Excel\" writes it: the workbook FILE (replaced only once it is written whole).\n"
    "The household register's headings are read from Templates/Report_rus.txt\n"
    "(Report_kaz.txt for Kazakh) in the folder of ruvo-admin, the program's folder.\n"
    "  --book B         household or farm\n"
    "  --lang L         ru (default) or kk: the interface language (Yes/No texts,\n"
    "                   reference names, headings)\n"
    "  --out FILE       the workbook to write\n"
    "\n"
    "Prints the number of rows written. Exit codes: 0 written, 2 error or wrong\n"
    "arguments (the message goes to standard error; nothing is written).\n";

// Help of the import-spr command. --dry-run may stand anywhere, as importSpr removes it before the
// other arguments are read.
const char importSprUsageText[] =
    "Usage: ruvo-admin import-spr DB FILE [--dry-run]\n"
    "\n"
    "Loads the reference-book file FILE (*.spr) into the database DB as the\n"
    "program's \"Импорт справочников\" loads it: the KATO classifier replaced, the\n"
    "other reference books updated or extended by ID, SPR_ITEM_KEYS stored and\n"
    "the household and farm cards moved to their new KATO IDs, all in one\n"
    "transaction. The whole file is checked first: a file without a usable <KATO>\n"
    "section is refused and nothing changes.\n"
    "  --dry-run   run the import and roll it back: prints what it would do\n"
    "\n"
    "Prints per table the entries, updated and new, the cards moved and every\n"
    "line left out (\"Ошибка: строка N: ...\"). Exit codes: 0 done, 1 refused (the\n"
    "file; the reason goes to standard error), 2 error or wrong arguments\n"
    "(nothing is changed).\n";

// Writes one line to `to`. Text that already ends in a newline gets no second one, so callers can
// pass either kind.
void print(FILE *to, const QString &text)
{
    // The text is converted to the local 8-bit encoding of the console, not written as UTF-8.
    std::fputs(text.toLocal8Bit().constData(), to);
    if (!text.endsWith(u'\n'))
        std::fputc('\n', to);
}

// Always returns WrongArguments (2). The reason line, an empty line and then the usage text go to
// standard error. The empty line appears because print ends the reason with a newline and one more
// follows.
int wrongArguments(const QString &why, const char *usage = usageText)
{
    print(stderr, QStringLiteral("ruvo-admin: ") + why);
    std::fputs("\n", stderr);
    std::fputs(usage, stderr);
    return WrongArguments;
}

// Compared against a whole argument, so "--help" counts wherever it stands among a command's
// arguments. The exception is where an earlier option takes it as its value, e.g. "demo
// --households --help" reads "--help" as the count and fails as a wrong number.
bool isHelp(const QString &arg)
{
    return arg == u"--help" || arg == u"-h" || arg == u"help";
}

// create-db accepts exactly one argument. A lone help argument prints the general usage, as
// create-db has no help of its own.
int createDb(const QStringList &args)
{
    if (args.size() == 1 && isHelp(args[0])) {
        std::fputs(usageText, stdout);
        return Done;
    }
    if (args.size() != 1)
        return wrongArguments(QStringLiteral("create-db takes exactly one PATH."));
    const QString path = args[0];
    // QFileInfo::exists follows a symbolic link and is false for a dangling one. The isSymLink
    // test also refuses such a link, so nothing is created at the place it points to.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        print(stderr, QStringLiteral("ruvo-admin: %1 already exists; nothing was changed.")
                          .arg(QFileInfo(path).absoluteFilePath()));
        return Failed;
    }
    DatabaseCreator creator;
    // The creator reports failure by returning false; its errorString is printed and the command
    // returns Failed.
    if (!creator.create(path)) {
        print(stderr, QStringLiteral("ruvo-admin: ") + creator.errorString());
        return Failed;
    }
    print(stdout, QStringLiteral("Created %1").arg(QFileInfo(path).absoluteFilePath()));
    return Done;
}

// An option's name and value, given as "--name=value" or "--name value" (the
// latter moves `i` on); false when the value is missing.
bool optionValue(const QStringList &args, qsizetype &i, QString &name, QString &value)
{
    // Only an "=" after the first character splits the argument. "--seed=" gives an empty value,
    // and "--x=a=b" gives name "--x" and value "a=b".
    const QString &arg = args[i];
    if (const qsizetype eq = arg.indexOf(u'='); eq > 0) {
        name = arg.left(eq);
        value = arg.mid(eq + 1);
        return true;
    }
    name = arg;
    // Without "=" the value is the next argument. When there is none, `name` is still set, so the
    // caller's message can name the option.
    if (i + 1 >= args.size())
        return false;
    // Moves `i` onto the value, so the caller's ++i steps past it and the value is never read as
    // an argument of its own.
    value = args[++i];
    return true;
}

// A base-10 integer from 0 to `max`, or nothing. Text that does not parse, a negative number, a
// number above max and one beyond qint64 all give nullopt. With max 1000000, "1000000" passes and
// "1000001" fails.
std::optional<qint64> wholeNumber(const QString &text, qint64 max)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok || v < 0 || v > max)
        return std::nullopt;
    return v;
}

// Arguments are read left to right. The first one without "--" is PATH, a second one is refused,
// and each other option needs a value except --clean. Options not given keep the values
// DemoOptions starts with.
int demo(const QStringList &args)
{
    DemoOptions options;
    QString path;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString arg = args[i];
        if (isHelp(arg)) {
            std::fputs(demoUsageText, stdout);
            return Done;
        }
        // Anything not starting with "--" is taken as the path, including a single-dash word other
        // than "-h".
        if (!arg.startsWith(u"--")) {
            if (!path.isEmpty())
                return wrongArguments(QStringLiteral("demo takes one PATH, got also %1.").arg(arg),
                                      demoUsageText);
            path = arg;
            continue;
        }
        // --clean is the one option without a value; it is tested before optionValue so the
        // argument after it is not swallowed.
        if (arg == u"--clean") {
            options.clean = true;
            continue;
        }
        QString name;
        QString value;
        if (!optionValue(args, i, name, value))
            return wrongArguments(QStringLiteral("%1 needs a value.").arg(name), demoUsageText);
        // Both counts share the range 0..1000000, so the int cast of the checked value cannot
        // overflow.
        if (name == u"--households" || name == u"--farms") {
            const auto v = wholeNumber(value, 1000000);
            if (!v)
                return wrongArguments(QStringLiteral("%1 needs a whole number from 0 to 1000000, got \"%2\".")
                                          .arg(name, value),
                                      demoUsageText);
            (name == u"--households" ? options.households : options.farms) = int(*v);
        } else if (name == u"--seed") {
            // The upper bound is the largest quint32, 4294967295, so the cast to quint32 below
            // keeps every accepted value unchanged.
            const auto v = wholeNumber(value, std::numeric_limits<quint32>::max());
            if (!v)
                return wrongArguments(QStringLiteral("--seed needs a whole number from 0 to 4294967295, got \"%1\".")
                                          .arg(value),
                                      demoUsageText);
            options.seed = quint32(*v);
        } else {
            return wrongArguments(QStringLiteral("unknown option %1.").arg(name), demoUsageText);
        }
    }
    // A run with only options reaches this check after the loop, so a missing PATH is reported
    // once all options were checked.
    if (path.isEmpty())
        return wrongArguments(QStringLiteral("demo needs the PATH of a database."), demoUsageText);
    // The database must already exist as a file; a missing path or a directory is refused with
    // Failed before any connection is made.
    if (!QFileInfo(path).isFile()) {
        print(stderr, QStringLiteral("ruvo-admin: there is no database at %1; make one with "
                                     "ruvo-admin create-db first.")
                          .arg(QFileInfo(path).absoluteFilePath()));
        return Failed;
    }

    // A connection name that no other connection in the process can share, used both to open and
    // to close it.
    const QString name = QStringLiteral("ruvo-admin-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    bool ok = true;
    {
        // The inner block ends the QSqlDatabase handle's life before Connection::close is called
        // with the same name, so no copy of the handle is alive when the named connection is
        // closed.
        QSqlDatabase db = Connection::open(name, QFileInfo(path).absoluteFilePath(), &error);
        if (!db.isOpen()) {
            print(stderr, QStringLiteral("ruvo-admin: ") + error);
            return Failed;
        }
        try {
            // DemoOkrug::fill signals failure by throwing; the open transaction is rolled back and
            // the text is kept for the message printed after the connection is closed.
            DemoOkrug::fill(db, options);
        } catch (const std::exception &e) {
            db.rollback();
            error = QString::fromUtf8(e.what());
            ok = false;
        }
    }
    Connection::close(name);
    if (!ok) {
        print(stderr, QStringLiteral("ruvo-admin: demo failed: ") + error);
        return Failed;
    }
    // The summary echoes the options actually used, defaults included, so a run can be repeated
    // with the same seed.
    print(stdout, QStringLiteral("Filled %1: %2 households, %3 farms, seed %4")
                      .arg(QFileInfo(path).absoluteFilePath())
                      .arg(options.households)
                      .arg(options.farms)
                      .arg(options.seed)
                  + (options.clean ? QStringLiteral(", without deliberate faults") : QString()));
    return Done;
}

// The batch commands: 0 done, 1 refused (the FLK found errors), 2 error.
enum BatchExitCode { BatchDone = 0, BatchRefused = 1, BatchError = 2 };

// Unlike wrongArguments, prints only the reason, without a usage text, and returns BatchError (2).
int batchError(const QString &why)
{
    print(stderr, QStringLiteral("ruvo-admin: ") + why);
    return BatchError;
}

// The arguments of a batch command: one DB, --period INDEX and the options
// the command names, each given as "--name value" or "--name=value".
struct BatchArgs
{
    // The first argument without "--"; empty when none was given, which each command then reports
    // as a wrong argument.
    QString db;
    QStringList morePaths; // after DB, for the commands that take more
    QSet<QString> flags;   // the options without a value that were given
    // Set only when --period was given, so commands that must not take a period test it for a
    // value.
    std::optional<int> period;
    // A repeated option keeps its last value, as QHash::insert replaces the earlier one.
    QHash<QString, QString> options;
    // Gives an empty string both for an absent option and for "--name=". Commands that must tell
    // these apart, as for --book and --lang, ask options.contains.
    QString option(const QString &name) const { return options.value(name); }
    // DB with --user and --password (a server's login; without them the
    // client library's ISC_USER and ISC_PASSWORD).
    DatabaseAddress address() const
    {
        // Without --user or --password the login parts are empty strings.
        return {DatabaseLocation::normalized(db), option(QStringLiteral("--user")), option(QStringLiteral("--password"))};
    }
    // A file DB that is not there; a server answers for its own databases.
    bool databaseMissing() const { return !DatabaseLocation::namesServer(db) && !QFileInfo(db).isFile(); }
};

// Reads `args` into `out`. Returns the exit code when the command ends here
// (its help was asked for, or the arguments are wrong), nothing to go on.
std::optional<int> readBatchArgs(const QStringList &args, const char *command, const char *usage,
                                 const QStringList &options, BatchArgs &out, const QStringList &flags = {},
                                 int paths = 1)
{
    // Help anywhere in the list ends the command with BatchDone before any later argument is
    // checked. An unknown option earlier in the list ends it with a wrong-arguments code first.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString arg = args[i];
        if (isHelp(arg)) {
            std::fputs(usage, stdout);
            return BatchDone;
        }
        // Flags are checked before the "--" test and take no value. A flag not listed for the
        // command falls through to optionValue and would take the next argument as its value.
        if (flags.contains(arg)) {
            out.flags.insert(arg);
            continue;
        }
        if (!arg.startsWith(u"--")) {
            // With paths = 2, "DB SOURCE" sets db to DB and appends SOURCE, since 0 + 1 < 2. A
            // third positional fails the test (1 + 1 < 2 is false) and is reported as a second DB.
            // With the default paths = 1 any second positional is refused.
            if (!out.db.isEmpty() && out.morePaths.size() + 1 < paths) {
                out.morePaths.append(arg);
                continue;
            }
            if (!out.db.isEmpty())
                return wrongArguments(QStringLiteral("%1 takes one DB, got also %2.").arg(QLatin1String(command), arg),
                                      usage);
            out.db = arg;
            continue;
        }
        QString name;
        QString value;
        if (!optionValue(args, i, name, value))
            return wrongArguments(QStringLiteral("%1 needs a value.").arg(name), usage);
        if (name == u"--period") {
            // The upper bound is the last period index, PeriodList::Count - 1.
            const auto v = wholeNumber(value, PeriodList::Count - 1);
            if (!v)
                return wrongArguments(QStringLiteral("--period needs a whole number from 0 to 29, got \"%1\".")
                                          .arg(value),
                                      usage);
            out.period = int(*v);
        } else if (options.contains(name) || name == u"--user" || name == u"--password") {
            out.options.insert(name, value);
        } else {
            return wrongArguments(QStringLiteral("unknown option %1.").arg(name), usage);
        }
    }
    // No value means the caller goes on. Each caller tests the optional itself in its if-statement
    // and returns the held code when there is one.
    return std::nullopt;
}

// Exit code 0 means no mandatory finding, 1 mandatory findings and 2 any error or wrong argument.
int flk(const QStringList &args)
{
    BatchArgs a;
    if (const auto end = readBatchArgs(args, "flk", flkUsageText, {QStringLiteral("--out")}, a))
        return *end;
    const QString &path = a.db;
    const std::optional<int> &period = a.period;
    const QString out = a.option(QStringLiteral("--out"));
    // --out is optional here; without it the result goes to standard output.
    if (path.isEmpty() || !period)
        return wrongArguments(QStringLiteral("flk needs a DB and --period."), flkUsageText);
    if (a.databaseMissing())
        return batchError(QStringLiteral("there is no database at %1.").arg(QFileInfo(path).absoluteFilePath()));

    WorkContext context;
    context.PeriodIndex = *period;
    // Odd indexes are July periods and get half "2", even ones half "1"; period 5 gives "2",
    // period 4 gives "1".
    context.PeriodHalf = *period % 2 ? QStringLiteral("2") : QStringLiteral("1");
    FlkLists lists;
    // Building the TFDM, connecting and running the checks all sit in the try, so a failure in any
    // of them becomes exit code 2.
    try {
        TFDM fdm(context);
        fdm.connectDatabase(a.address());
        runFlk(fdm, context, lists);
        // Without --out the bytes go to standard output through fwrite, not print, so they reach
        // the output unchanged: no conversion to the local encoding and no added newline. The
        // flush puts them out before the exit code is returned.
        if (out.isEmpty()) {
            const QByteArray bytes = FlkResultFile::bytes(lists);
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
            std::fflush(stdout);
        } else {
            FlkResultFile::write(out, lists);
        }
    } catch (const std::exception &e) {
        return batchError(QStringLiteral("flk failed: ") + QString::fromUtf8(e.what()));
    }
    // Only the mandatory list decides the exit code; findings in the other lists still leave it at
    // 0.
    return lists.mandatory.isEmpty() ? BatchDone : BatchRefused;
}

// The FLK checks run first on the same connection. The archive is written only when they find
// nothing mandatory.
int exportBook(const QStringList &args)
{
    BatchArgs a;
    if (const auto end = readBatchArgs(args, "export", exportUsageText, {QStringLiteral("--out")}, a))
        return *end;
    const QString &path = a.db;
    const std::optional<int> &period = a.period;
    const QString out = a.option(QStringLiteral("--out"));
    // All three are required here, unlike flk where --out may be left out.
    if (path.isEmpty() || !period || out.isEmpty())
        return wrongArguments(QStringLiteral("export needs a DB, --period and --out."), exportUsageText);
    if (a.databaseMissing())
        return batchError(QStringLiteral("there is no database at %1.").arg(QFileInfo(path).absoluteFilePath()));

    WorkContext context;
    context.PeriodIndex = *period;
    context.PeriodHalf = *period % 2 ? QStringLiteral("2") : QStringLiteral("1");
    try {
        TFDM fdm(context);
        fdm.connectDatabase(a.address());
        FlkLists lists;
        runFlk(fdm, context, lists);
        if (!lists.mandatory.isEmpty()) {
            print(stderr, QStringLiteral("ruvo-admin: the FLK checks found errors that must be corrected; nothing "
                                         "was exported (ruvo-admin flk lists them)."));
            return BatchRefused;
        }
        // The lock object lives to the end of the try block, so it stays held across reading the
        // slice and writing the archive, and also when an exception leaves the block.
        const OperationLock lock(fdm.session(), QString::fromLatin1(Operations::Export));
        const QSqlDatabase db = fdm.session().database();
        // A period without an active slice is an error (2), not a refusal, with a hint to run the
        // slice command first.
        const std::optional<BookExport::Slice> slice = BookExport::activeSlice(db, *period);
        if (!slice)
            return batchError(QStringLiteral("period %1 has no slice; take one first (ruvo-admin slice).").arg(*period));
        // The book properties are opened only here, after the checks, to fill the okrug fields of
        // the header.
        fdm.TKnigaProperty.open();
        ExportHeader header;
        header.periodId = slice->periodId;
        header.version = slice->version;
        header.periodDate = slice->periodDate;
        // The header names the archive by its absolute path, so a relative --out is resolved
        // against the working directory.
        header.archivePath = QFileInfo(out).absoluteFilePath();
        header.okrugName = fdm.TKnigaProperty.value(QStringLiteral("NAME_SO")).toString();
        header.akim = fdm.TKnigaProperty.value(QStringLiteral("AKIM")).toString();
        // Only the first six characters of the okrug's KATO code go into the header.
        header.okrugKatoPrefix = fdm.TKnigaProperty.value(QStringLiteral("KATO")).toString().left(6);
        header.exportDate = QDate::currentDate();
        BookExport::writeArchive(db, header);
        print(stdout, QStringLiteral("Exported period %1, version %2, to %3 (entry %4)")
                          .arg(slice->periodId)
                          .arg(slice->version)
                          .arg(header.archivePath, ExportDocument::proposedFileName(slice->periodDate, slice->version)));
    } catch (const std::exception &e) {
        return batchError(QStringLiteral("export failed: ") + QString::fromUtf8(e.what()));
    }
    return BatchDone;
}

// Beside a database file; for a server database the program's own folder,
// as the program keeps it.
QString archiveFolder(const QString &db)
{
    // For "/data/p1.fdb" the folder is "/data/archive". For a database named by a server address
    // it is "archive" in the folder of ruvo-admin.
    const QString folder = DatabaseLocation::namesServer(db) ? QCoreApplication::applicationDirPath()
                                                             : QFileInfo(db).absolutePath();
    return folder + QStringLiteral("/archive");
}

// Returns Done (0) once the slice is taken, whether or not the dated copy could be made; only a
// failed slice or connection gives 2.
int slice(const QStringList &args)
{
    BatchArgs a;
    if (const auto end = readBatchArgs(args, "slice", sliceUsageText, {}, a))
        return *end;
    const QString &path = a.db;
    const std::optional<int> &period = a.period;
    if (path.isEmpty() || !period)
        return wrongArguments(QStringLiteral("slice needs a DB and --period."), sliceUsageText);
    const QFileInfo db(path);
    if (a.databaseMissing())
        return batchError(QStringLiteral("there is no database at %1.").arg(db.absoluteFilePath()));

    // Only the period index is set; unlike flk and report, no PeriodHalf or name is filled in for
    // the slice.
    WorkContext context;
    context.PeriodIndex = *period;
    try {
        TFDM fdm(context);
        fdm.connectDatabase(a.address());
        // The copy is attempted only after PeriodSlice::take returned, so a slice that throws
        // leaves no new dated copy.
        PeriodSlice::take(fdm, *period);
        print(stdout, catalog(QStringLiteral("a3")));
        // The copy is dated today. A failed copy is printed to standard error but does not change
        // the exit code.
        const DatabaseCopy::Outcome copy =
            DatabaseCopy::make(fdm.session(), archiveFolder(a.db), QDate::currentDate());
        print(stdout, DatabaseCopy::logLine(copy.copied));
        if (copy.copied)
            print(stdout, copy.target);
        else
            print(stderr, QStringLiteral("ruvo-admin: no copy: ") + copy.failure);
    } catch (const std::exception &e) {
        return batchError(QStringLiteral("slice failed: ") + QString::fromUtf8(e.what()));
    }
    return Done;
}

// Exit code 0 when the PDF was written, 2 for any error or wrong argument; report has no refusal
// code.
int report(const QStringList &args)
{
    BatchArgs a;
    const QStringList options{QStringLiteral("--book"), QStringLiteral("--lang"), QStringLiteral("--item"),
                              QStringLiteral("--pdf")};
    if (const auto end = readBatchArgs(args, "report", reportUsageText, options, a))
        return *end;
    const QString &path = a.db;
    const std::optional<int> &period = a.period;
    const QString item = a.option(QStringLiteral("--item"));
    const QString pdf = a.option(QStringLiteral("--pdf"));
    std::optional<Book> book;
    // An absent --book leaves `book` empty for the check below. A given but unknown value,
    // including an empty "--book=", is reported at once with the value quoted.
    if (const QString value = a.option(QStringLiteral("--book")); value == u"household" || value == u"farm")
        book = value == u"household" ? Book::Household : Book::Farm;
    else if (a.options.contains(QStringLiteral("--book")))
        return wrongArguments(QStringLiteral("--book does not take \"%1\".").arg(value), reportUsageText);
    const QString lang = a.option(QStringLiteral("--lang"));
    // Without --lang the report is Russian; a given value must be exactly "ru" or "kk".
    if (a.options.contains(QStringLiteral("--lang")) && lang != u"ru" && lang != u"kk")
        return wrongArguments(QStringLiteral("--lang does not take \"%1\".").arg(lang), reportUsageText);
    const bool kazakh = lang == u"kk";
    if (path.isEmpty() || !period || !book || item.isEmpty() || pdf.isEmpty())
        return wrongArguments(QStringLiteral("report needs a DB, --period, --book, --item and --pdf."), reportUsageText);
    // The item is looked up before the database is checked, so an unknown menu text is reported
    // without touching DB.
    const ReportCatalogEntry *entry = ReportCatalogEntry::find(item);
    if (!entry)
        return wrongArguments(QStringLiteral("there is no report item \"%1\" in the menu.").arg(item), reportUsageText);
    if (a.databaseMissing())
        return batchError(QStringLiteral("there is no database at %1.").arg(QFileInfo(path).absoluteFilePath()));

    WorkContext context;
    // Layouts and the language file are taken from the folder of the executable, not from the
    // folder of DB.
    context.ExeDir = QCoreApplication::applicationDirPath() + u'/';
    if (kazakh) {
        // The Kazakh language is made active before the TFDM and the report are built, so every
        // text they take from it is already Kazakh.
        LanguageManager::GetInstance().registerFile(context.ExeDir + QStringLiteral("kaz.lng"));
        LanguageManager::GetInstance().setActive(LanguageManager::Kazakh);
    }
    context.PeriodIndex = *period;
    // Name, year and half are all derived from the index through PeriodList, the year from the
    // name.
    context.PeriodName = PeriodList::name(*period);
    context.PeriodYear = PeriodList::yearOf(context.PeriodName);
    context.PeriodHalf = PeriodList::half(*period);
    try {
        TFDM fdm(context);
        fdm.connectDatabase(a.address());
        // The okrug's KATO prefix and name are read from the book properties into the context
        // before the ReportCommand is made from it.
        fdm.TKnigaProperty.open();
        context.OkrugKatoPrefix = fdm.TKnigaProperty.value(QStringLiteral("KATO")).toString().left(6);
        context.OkrugName = fdm.TKnigaProperty.value(QStringLiteral("NAME_SO")).toString();
        QtPromptPort port;
        ReportCommand(port, context, reportRowSource(fdm), *book, kazakh, &fdm.session()).writePdf(*entry, pdf);
        print(stdout, QStringLiteral("Wrote %1").arg(QFileInfo(pdf).absoluteFilePath()));
    } catch (const std::exception &e) {
        return batchError(QStringLiteral("report failed: ") + QString::fromUtf8(e.what()));
    }
    return BatchDone;
}

// Exit code 0 when written, 1 when DB has no such household card, and 2 for errors or wrong
// arguments.
int extract(const QStringList &args)
{
    BatchArgs a;
    const QStringList options{QStringLiteral("--card"), QStringLiteral("--lang"), QStringLiteral("--pdf")};
    if (const auto end = readBatchArgs(args, "extract", extractUsageText, options, a))
        return *end;
    const QString pdf = a.option(QStringLiteral("--pdf"));
    const QString lang = a.option(QStringLiteral("--lang"));
    if (a.options.contains(QStringLiteral("--lang")) && lang != u"ru" && lang != u"kk")
        return wrongArguments(QStringLiteral("--lang does not take \"%1\".").arg(lang), extractUsageText);
    bool numeric = false;
    // A missing --card gives an empty string, which fails the numeric test. A negative number
    // passes it and is left for ExtractCommand to look up.
    const qint64 card = a.option(QStringLiteral("--card")).toLongLong(&numeric);
    // --period is refused here: the extract is dated by the current time, not by a period.
    if (a.db.isEmpty() || !numeric || pdf.isEmpty() || a.period)
        return wrongArguments(QStringLiteral("extract needs a DB, --card with a whole number and --pdf."),
                              extractUsageText);
    const QFileInfo db(a.db);
    if (a.databaseMissing())
        return batchError(QStringLiteral("there is no database at %1.").arg(db.absoluteFilePath()));

    const bool kazakh = lang == u"kk";
    const QString exeDir = QCoreApplication::applicationDirPath() + u'/';
    if (kazakh) {
        LanguageManager::GetInstance().registerFile(exeDir + QStringLiteral("kaz.lng"));
        LanguageManager::GetInstance().setActive(LanguageManager::Kazakh);
    }
    // The log of the program that keeps DB (for a server database, our own).
    const QString dbDir = DatabaseLocation::namesServer(a.db) ? exeDir : db.absolutePath() + u'/';
    // The logs folder is made before the log file name is set, so the first log line has a folder
    // to go to.
    QDir(dbDir).mkpath(QStringLiteral("logs"));
    TLogManager::GetInstance().FileName = TLogManager::LogFileName(dbDir, QDate::currentDate());
    try {
        WorkContext context;
        TFDM fdm(context);
        fdm.connectDatabase(a.address());
        // The PDF is written inside make through the callback, so make can keep the register
        // number only after the file was written, as the help describes. nullopt means no
        // household card with this ID.
        const auto made = ExtractCommand(fdm.session(), exeDir, kazakh, QStringLiteral("ruvo-admin"))
                              .make(card, QDateTime::currentDateTime(),
                                    [&pdf](const ReportDocument &document) { document.writePdf(pdf); });
        if (!made) {
            print(stderr, QStringLiteral("ruvo-admin: there is no household card %1 in %2; nothing was written.")
                              .arg(card)
                              .arg(a.address().location));
            return BatchRefused;
        }
        print(stdout, QStringLiteral("Wrote extract No. %1 of %2 (LS %3) to %4")
                          .arg(made->number)
                          .arg(made->year)
                          .arg(made->ls, QFileInfo(pdf).absoluteFilePath()));
    } catch (const std::exception &e) {
        // Any exception from the connection, the number or the PDF ends here with 2.
        return batchError(QStringLiteral("extract failed, no number was taken: ") + QString::fromUtf8(e.what()));
    }
    return BatchDone;
}

// Exit code 0 when the workbook was written, 2 for errors or wrong arguments.
int xlsx(const QStringList &args)
{
    BatchArgs a;
    const QStringList options{QStringLiteral("--book"), QStringLiteral("--lang"), QStringLiteral("--out")};
    if (const auto end = readBatchArgs(args, "xlsx", xlsxUsageText, options, a))
        return *end;
    const QString &path = a.db;
    const QString out = a.option(QStringLiteral("--out"));
    std::optional<Book> book;
    if (const QString value = a.option(QStringLiteral("--book")); value == u"household" || value == u"farm")
        book = value == u"household" ? Book::Household : Book::Farm;
    else if (a.options.contains(QStringLiteral("--book")))
        return wrongArguments(QStringLiteral("--book does not take \"%1\".").arg(value), xlsxUsageText);
    const QString lang = a.option(QStringLiteral("--lang"));
    if (a.options.contains(QStringLiteral("--lang")) && lang != u"ru" && lang != u"kk")
        return wrongArguments(QStringLiteral("--lang does not take \"%1\".").arg(lang), xlsxUsageText);
    // The same presence checks as report, but --period is refused and no --item or --pdf is read.
    if (path.isEmpty() || a.period || !book || out.isEmpty())
        return wrongArguments(QStringLiteral("xlsx needs a DB, --book and --out (and no --period)."), xlsxUsageText);
    if (a.databaseMissing())
        return batchError(QStringLiteral("there is no database at %1.").arg(QFileInfo(path).absoluteFilePath()));

    WorkContext context;
    context.ExeDir = QCoreApplication::applicationDirPath() + u'/';
    // The language is activated before RegisterExport::Language::current reads it below; the other
    // order would give the default language.
    if (lang == u"kk") {
        LanguageManager::GetInstance().registerFile(context.ExeDir + QStringLiteral("kaz.lng"));
        LanguageManager::GetInstance().setActive(LanguageManager::Kazakh);
    }
    try {
        TFDM fdm(context);
        fdm.connectDatabase(a.address());
        // Returns the number of rows written, which is printed as the outcome.
        const int rows = RegisterExport::write(fdm.session().database(), *book,
                                               RegisterExport::Language::current(context.ExeDir), out);
        print(stdout, QStringLiteral("Wrote %1 rows to %2").arg(rows).arg(QFileInfo(out).absoluteFilePath()));
    } catch (const std::exception &e) {
        return batchError(QStringLiteral("xlsx failed: ") + QString::fromUtf8(e.what()));
    }
    return BatchDone;
}

int importSpr(const QStringList &args)
{
    QStringList rest = args;
    // --dry-run is removed first because it is no flag of readBatchArgs for this command; left in,
    // it would be read as an option needing a value.
    const bool dryRun = rest.removeAll(QStringLiteral("--dry-run")) > 0;
    // DB FILE: the file is the second path.
    QString file;
    // FILE is taken only when the first two arguments are both paths. "DB FILE --dry-run" gives
    // FILE, while "--user u DB FILE" leaves FILE empty and is reported as a wrong argument.
    if (rest.size() >= 2 && !rest[0].startsWith(u"--") && !rest[1].startsWith(u"--"))
        file = rest.takeAt(1);
    BatchArgs a;
    if (const auto end = readBatchArgs(rest, "import-spr", importSprUsageText, {}, a))
        return *end;
    if (a.db.isEmpty() || file.isEmpty() || a.period)
        return wrongArguments(QStringLiteral("import-spr needs a DB and a FILE (and no --period)."), importSprUsageText);
    if (a.databaseMissing())
        return batchError(QStringLiteral("there is no database at %1.").arg(QFileInfo(a.db).absoluteFilePath()));
    // The reference file must be a local file; the message is the catalog text "a17" followed by
    // the absolute path.
    if (!QFileInfo(file).isFile())
        return batchError(catalog(QStringLiteral("a17")) + QStringLiteral(": ") + QFileInfo(file).absoluteFilePath());

    // The whole file is read and judged before any connection is made, so a refused file (exit
    // code 1) never touches DB.
    const ReferenceFile spr = ReferenceFile::read(file);
    if (spr.isRefused()) {
        print(stderr, QStringLiteral("ruvo-admin: ") + spr.refusal());
        return BatchRefused;
    }
    WorkContext context;
    try {
        TFDM fdm(context);
        fdm.connectDatabase(a.address());
        // Preview runs the import and rolls it back; Commit keeps it. Both produce the same
        // outcome to print.
        const ReferenceImport::Outcome outcome = ReferenceImport::run(
            fdm.session(), spr, dryRun ? ReferenceImport::Mode::Preview : ReferenceImport::Mode::Commit);
        // The per-table summary comes first, then every left-out line with the "Ошибка: " prefix,
        // then a closing line.
        for (const QString &line : ReferenceImport::summary(outcome))
            print(stdout, line);
        for (const QString &error : outcome.errors)
            print(stdout, QStringLiteral("Ошибка: ") + error);
        // A dry run ends with its own line, since the catalog text "a16" would report a finished
        // import.
        print(stdout, dryRun ? QStringLiteral("Dry run: nothing was changed.") : catalog(QStringLiteral("a16")));
    } catch (const std::exception &e) {
        // Any exception during connection, import or printing ends here with 2.
        return batchError(QStringLiteral("import-spr failed, nothing was changed: ") + QString::fromUtf8(e.what()));
    }
    return BatchDone;
}

// Both headings are always printed, even when a list is empty, so a script can find them in the
// output.
void printLists(const ImportLists &lists)
{
    print(stdout, QStringLiteral("Дублирующие записи:"));
    for (const QString &line : lists.duplicates)
        print(stdout, line);
    print(stdout, QStringLiteral("Перенесенные записи:"));
    for (const QString &line : lists.transferred)
        print(stdout, line);
}

// Exit code 0 done, 1 when SOURCE cannot be opened or fails the version check, 2 for other errors
// or wrong arguments.
int importDb(const QStringList &args)
{
    BatchArgs a;
    const QStringList flags{QStringLiteral("--households"), QStringLiteral("--farms"), QStringLiteral("--dry-run")};
    // paths = 2 lets the SOURCE positional into morePaths; the three flags take no value.
    if (const auto end = readBatchArgs(args, "import-db", importDbUsageText, {}, a, flags, 2))
        return *end;
    // Exactly one SOURCE is needed; a missing one leaves morePaths empty.
    if (a.db.isEmpty() || a.morePaths.size() != 1 || a.period)
        return wrongArguments(QStringLiteral("import-db needs a DB and a SOURCE (and no --period)."), importDbUsageText);
    const QFileInfo db(a.db);
    const QFileInfo sourceFile(a.morePaths.first());
    if (a.databaseMissing())
        return batchError(QStringLiteral("there is no database at %1.").arg(db.absoluteFilePath()));
    // SOURCE must be a local file; unlike DB it cannot be a server address.
    if (!sourceFile.isFile())
        return batchError(catalog(QStringLiteral("a17")) + QStringLiteral(": ") + sourceFile.absoluteFilePath());
    ImportChoice choice;
    // Only when at least one book flag is given are both fields set from the flags. "--farms"
    // alone gives households false and farms true; neither flag leaves ImportChoice as it starts.
    if (a.flags.contains(QStringLiteral("--households")) || a.flags.contains(QStringLiteral("--farms"))) {
        choice.households = a.flags.contains(QStringLiteral("--households"));
        choice.farms = a.flags.contains(QStringLiteral("--farms"));
    }

    WorkContext context;
    try {
        TFDM fdm(context);
        fdm.connectDatabase(a.address());
        SourceDatabase source;
        // ImportError from opening SOURCE or from the version check is a refusal (1). An
        // ImportError thrown later, from the analysis or the import, reaches the outer handler and
        // gives 2.
        try {
            source.open(sourceFile.absoluteFilePath());
            DatabaseImport::checkVersions(fdm.session().database(), source.database());
        } catch (const ImportError &e) {
            print(stderr, QStringLiteral("ruvo-admin: ") + e.text());
            if (!e.details().isEmpty())
                print(stderr, e.details());
            return BatchRefused;
        }
        // The dry run prints the analysis and returns before the import and before the closing
        // catalog line "a90".
        if (a.flags.contains(QStringLiteral("--dry-run"))) {
            printLists(DatabaseImport::analyse(fdm.session(), source.database(), choice));
            return BatchDone;
        }
        // The lists printed are those the import returns; the closing line follows only after it
        // returned without throwing.
        printLists(DatabaseImport::run(fdm.session(), source.database(), choice));
        print(stdout, catalog(QStringLiteral("a90")));
    } catch (const ImportError &e) {
        return batchError(QStringLiteral("import-db failed, nothing was imported: ") + e.text() + u' ' + e.details());
    } catch (const std::exception &e) {
        return batchError(QStringLiteral("import-db failed, nothing was imported: ") + QString::fromUtf8(e.what()));
    }
    return BatchDone;
}

} // namespace

int main(int argc, char *argv[])
{
    // A report lays out text for the page, which takes the GUI side of Qt;
    // without a display it draws offscreen.
    const bool gui = argc > 1 && (std::string_view(argv[1]) == "report" || std::string_view(argv[1]) == "extract");
    // An offscreen platform is set only when none was chosen, so a QT_QPA_PLATFORM from the
    // environment still wins.
    if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication is built only for report and extract; every other command runs on
    // QCoreApplication, which QApplication derives from, so one pointer type holds either.
    const std::unique_ptr<QCoreApplication> app =
        gui ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // mid(1) drops the program's own path; the rest are the command and its arguments.
    QStringList args = app->arguments().mid(1);
    if (args.isEmpty())
        return wrongArguments(QStringLiteral("no command given."));
    // The command word is taken off, so each command's function sees only its own arguments.
    const QString command = args.takeFirst();
    // Help is recognised only as the first argument here; help after a command goes to that
    // command's own handling.
    if (isHelp(command)) {
        std::fputs(usageText, stdout);
        return Done;
    }
    if (command == u"create-db")
        return createDb(args);
    if (command == u"demo")
        return demo(args);
    if (command == u"flk")
        return flk(args);
    if (command == u"slice")
        return slice(args);
    if (command == u"export")
        return exportBook(args);
    if (command == u"report")
        return report(args);
    if (command == u"extract")
        return extract(args);
    if (command == u"xlsx")
        return xlsx(args);
    if (command == u"import-spr")
        return importSpr(args);
    if (command == u"import-db")
        return importDb(args);
    // An unknown command gets the general usage on standard error and exit code 2.
    return wrongArguments(QStringLiteral("unknown command \"%1\".").arg(command));
}
