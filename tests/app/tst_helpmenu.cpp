/*
 * Exercises the Help menu of the main window: the version box's text and timing, the help window,
 * the message shown when the guide is absent, and the guide's source pages. The help window is
 * checked as it browses a copied guide, keeps a history and switches language. Each test gets a
 * fresh TestDatabase and scripted port from init, and start closes the database and opens a shown
 * main window on them. The help tests copy the guide into the program folder first, since the
 * window looks there. The page checks read the source folder directly.
 */
#include "app/mainwindow/HelpWindow.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/VersionBox.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

using namespace Qt::StringLiterals;
using Button = PromptPort::Button;

namespace {

// Build-supplied folder holding the guide's source pages, with one subfolder per language.
const QString HelpSource = QStringLiteral(RUVO_HELP_SOURCE);

// Copies every file below from into to, keeping relative paths and creating folders on the way. It
// stops with false at the first copy that fails, and that includes a target that already exists,
// since QFile::copy does not overwrite.
bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target))
            return false;
    }
    return true;
}

QString readText(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty string, which then fails the title check in
    // guidePages.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList pagesOf(const QString &language)
{
    // The list is sorted by name, so the two languages' lists compare equal only when they hold
    // the same file names.
    return QDir(HelpSource + u'/' + language).entryList({u"*.html"_s}, QDir::Files, QDir::Name);
}

} // namespace

class TestHelpMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void versionBoxShowsTheMomentItOpens();
    void versionText_data();
    void versionText();

    void helpOpensTheGuideBesideTheMainWindow();
    void helpFollowsTheInterfaceLanguage();
    void missingGuideIsExplained();

    void guidePages_data();
    void guidePages();

private:
    std::unique_ptr<TForm1> start();

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
};

void TestHelpMenu::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
}

void TestHelpMenu::cleanup()
{
    m_port.reset();
    m_tdb.reset();
}

std::unique_ptr<TForm1> TestHelpMenu::start()
{
    // The test's own connection is closed before the main window starts from the test program
    // folder, with the scripted port and the name operator.
    m_tdb->close();
    auto form = startMainWindow(*m_port, m_tdb->exeDir(), 0, 0, u"operator"_s);
    form->show();
    return form;
}

// "Версия" tells the moment the box opens, in the program's plain box.
void TestHelpMenu::versionBoxShowsTheMomentItOpens()
{
    auto form = start();
    QAction *version = form->actions().AVersion;
    QVERIFY(version->isEnabled());
    // Moved back by 999 ms because the text carries only whole seconds. A box opened at
    // 14:07:09.600 reads 14:07:09, which lies before the exact start but not before the start
    // minus 999 ms.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-999);
    version->trigger();
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(m_port->messages().size(), 1);
    const PromptPort::Message shown = m_port->lastMessage();
    QCOMPARE(shown.title, PromptPort::programTitle());
    QCOMPARE(shown.icon, PromptPort::Icon::None);
    QCOMPARE(shown.buttons, PromptPort::Buttons(Button::Ok));
    // The version number is matched literally; only the date and time are captured for the range
    // check.
    const QRegularExpression pattern(u"^Версия: 3\\.21 от (\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d)$"_s);
    const QRegularExpressionMatch match = pattern.match(shown.text);
    QVERIFY2(match.hasMatch(), qPrintable(shown.text));
    const QDateTime moment = QDateTime::fromString(match.captured(1), u"dd.MM.yyyy HH:mm:ss"_s);
    QVERIFY(moment.isValid());
    QVERIFY2(moment >= before && moment <= after,
             qPrintable(match.captured(1) + u" not within "_s + before.toString() + u" – "_s + after.toString()));
}

void TestHelpMenu::versionText_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("text");
    // Fixed moments pin the format: day, month and time parts are zero-padded, giving 05.03 and
    // 14:07:09.
    QTest::newRow("afternoon") << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)) << u"Версия: 3.21 от 05.03.2024 14:07:09"_s;
    // Midnight keeps its time: the box always says the moment.
    QTest::newRow("midnight") << QDateTime(QDate(2025, 12, 31), QTime(0, 0)) << u"Версия: 3.21 от 31.12.2025 00:00:00"_s;
}

void TestHelpMenu::versionText()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, text);
    QCOMPARE(VersionBox::text(moment), text);
}

// "Справка" shows the guide's contents in a window of its own, owned by the
// main window; back, forward and home move through what was read.
void TestHelpMenu::helpOpensTheGuideBesideTheMainWindow()
{
    // The guide is copied under the program folder, where the help window looks for
    // help/ru/index.html.
    QVERIFY(copyTree(HelpSource, m_tdb->exeDir() + u"help"_s));
    auto form = start();
    QAction *help = form->actions().AHelp;
    QVERIFY(help->isEnabled());
    help->trigger();

    HelpWindow &window = form->help();
    QVERIFY(m_port->messages().isEmpty());
    QVERIFY(window.isVisible());
    QVERIFY(window.isWindow());
    QCOMPARE(window.parentWidget(), form.get());
    QTextBrowser *browser = window.browser();
    const QString home = m_tdb->exeDir() + u"help/ru/index.html"_s;
    QCOMPARE(browser->source(), QUrl::fromLocalFile(home));
    QCOMPARE(window.windowTitle(), u"Справка — Содержание"_s);
    // Back starts disabled because the contents are the first page of the history.
    QVERIFY(!window.backAction()->isEnabled());

    // The second link of the contents, reached and followed with the keyboard.
    browser->setFocus();
    // The first Tab focuses the first link of the contents and the second Tab the next one; Return
    // follows the focused link.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(browser->source().toLocalFile(), m_tdb->exeDir() + u"help/ru/login.html"_s);
    QCOMPARE(window.windowTitle(), u"Справка — Первый запуск и вход в систему"_s);
    QVERIFY(browser->toPlainText().contains(u"Система заблокированна на 5 минут."_s));
    // Following a link adds to the history, so back becomes available, and forward does too once
    // back is used.
    QVERIFY(window.backAction()->isEnabled());
    window.backAction()->trigger();
    QCOMPARE(browser->source(), QUrl::fromLocalFile(home));
    QVERIFY(window.forwardAction()->isEnabled());
    window.forwardAction()->trigger();
    QCOMPARE(browser->source().toLocalFile(), m_tdb->exeDir() + u"help/ru/login.html"_s);
    window.homeAction()->trigger();
    QCOMPARE(browser->source(), QUrl::fromLocalFile(home));

    // Asked again, it comes back at the contents.
    browser->setSource(QUrl::fromLocalFile(m_tdb->exeDir() + u"help/ru/log.html"_s));
    // Hiding the window and asking for help again must land on the contents with a fresh history,
    // not on log.html where reading stopped.
    window.hide();
    help->trigger();
    QVERIFY(window.isVisible());
    QCOMPARE(browser->source(), QUrl::fromLocalFile(home));
    QVERIFY(!window.backAction()->isEnabled());
}

// In Kazakh the guide is the Kazakh one; a switch while a page is read
// shows the same page in the new language.
void TestHelpMenu::helpFollowsTheInterfaceLanguage()
{
    QVERIFY(copyTree(HelpSource, m_tdb->exeDir() + u"help"_s));
    auto form = start();
    HelpWindow &window = form->help();
    QTextBrowser *browser = window.browser();
    form->actions().AHelp->trigger();
    // A page other than the contents is opened so the switch can be seen to keep the page and
    // change only the language folder: ru/period.html becomes kk/period.html.
    browser->setSource(QUrl::fromLocalFile(m_tdb->exeDir() + u"help/ru/period.html"_s));

    QTranslator kazakh;
    QVERIFY(kazakh.load(QStringLiteral(RUVO_KAZ_LNG)));
    QCoreApplication::installTranslator(&kazakh);
    // Installing a translator posts a language change; processing events delivers it to the help
    // window before the checks run.
    QCoreApplication::processEvents();
    QCOMPARE(browser->source().toLocalFile(), m_tdb->exeDir() + u"help/kk/period.html"_s);
    QCOMPARE(window.windowTitle(), u"Анықтама — Кезең, елді мекен және округ баптаулары"_s);
    QCOMPARE(window.backAction()->text(), u"Артқа"_s);
    QCOMPARE(window.forwardAction()->text(), u"Алға"_s);
    QCOMPARE(window.homeAction()->text(), u"Мазмұны"_s);
    window.homeAction()->trigger();
    QCOMPARE(browser->source().toLocalFile(), m_tdb->exeDir() + u"help/kk/index.html"_s);
    // The home page reached in Kazakh is what asking for help again shows while Kazakh stays
    // active.
    window.hide();
    form->actions().AHelp->trigger();
    QCOMPARE(browser->source().toLocalFile(), m_tdb->exeDir() + u"help/kk/index.html"_s);

    // Removing the translator returns to Russian at the page then shown, so kk/index.html becomes
    // ru/index.html.
    QCoreApplication::removeTranslator(&kazakh);
    QCoreApplication::processEvents();
    QCOMPARE(browser->source().toLocalFile(), m_tdb->exeDir() + u"help/ru/index.html"_s);
    QCOMPARE(window.homeAction()->text(), u"Содержание"_s);
}

void TestHelpMenu::missingGuideIsExplained()
{
    // Nothing was copied into the program folder, so the contents file is absent and the window
    // must stay hidden.
    auto form = start();
    form->actions().AHelp->trigger();
    QVERIFY(!form->help().isVisible());
    QCOMPARE(m_port->messages().size(), 1);
    const PromptPort::Message shown = m_port->lastMessage();
    QCOMPARE(shown.icon, PromptPort::Icon::Critical);
    // The path in the message uses the platform's native separators.
    QCOMPARE(shown.text, u"Не найден файл справки "_s + QDir::toNativeSeparators(m_tdb->exeDir() + u"help/ru/index.html"_s)
                             + u". Переустановите программу или обратитесь к администратору."_s);
}

void TestHelpMenu::guidePages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << u"ru"_s;
    QTest::newRow("Kazakh") << u"kk"_s;
}

// Both guides have the same pages; every page has a title and a way back to
// the contents, every link and picture is a file of the guide, and the
// contents reach every page.
void TestHelpMenu::guidePages()
{
    QFETCH(QString, language);
    // Each language is compared with the other, so the page sets must match from both sides.
    const QString other = language == u"ru"_s ? u"kk"_s : u"ru"_s;
    const QStringList pages = pagesOf(language);
    QVERIFY(pages.contains(u"index.html"_s));
    QCOMPARE(pages, pagesOf(other));

    // Captures each href or src value up to a quote or a '#'. A fragment is therefore dropped from
    // the path, and a link made only of a fragment does not match at all.
    const QRegularExpression link(u"(?:href|src)=\"([^\"#]+)"_s);
    const QRegularExpression title(u"<title>([^<]+)</title>"_s);
    QSet<QString> reached;
    for (const QString &page : pages) {
        const QString path = HelpSource + u'/' + language + u'/' + page;
        const QString html = readText(path);
        QVERIFY2(title.match(html).hasMatch(), qPrintable(page));
        if (page != u"index.html"_s)
            QVERIFY2(html.contains(u"href=\"index.html\""_s), qPrintable(page));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            // canonicalFilePath resolves the target against the page's folder and is empty when no
            // such file exists.
            const QString file = QFileInfo(QFileInfo(path).dir(), target).canonicalFilePath();
            QVERIFY2(!file.isEmpty(), qPrintable(page + u" links to the missing "_s + target));
            // Only .html targets linked from the contents count as reached; pictures and links
            // between other pages do not.
            if (page == u"index.html"_s && target.endsWith(u".html"_s))
                reached << target;
        }
    }
    // Every page except the contents itself must appear among the contents' links.
    for (const QString &page : pages) {
        if (page != u"index.html"_s)
            QVERIFY2(reached.contains(page), qPrintable(page + u" is not in the contents"_s));
    }
}

QTEST_MAIN(TestHelpMenu)
#include "tst_helpmenu.moc"
