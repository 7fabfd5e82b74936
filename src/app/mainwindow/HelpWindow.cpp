/*
 * Shows the HTML guide in a top-level window: a QTextBrowser under a tool bar of back, forward and
 * home actions. showGuide checks that the home page exists and reports a missing file through the
 * prompt port; otherwise it loads the page, clears the history and brings the window forward.
 * m_shownHome holds the home page of the guide on show. The home action returns to it, and after a
 * LanguageChange followLanguage uses its folder to carry the current page into the new language's
 * guide.
 */
#include "app/mainwindow/HelpWindow.h"

#include "app/services/PromptPort.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

// Qt::Window makes this a separate top-level window even though it has an owner.
HelpWindow::HelpWindow(PromptPort &port, const QString &exeDir, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_port(port)
    , m_exeDir(exeDir)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    auto *tools = new QToolBar(this);
    m_back = tools->addAction(QString(), m_browser, &QTextBrowser::backward);
    m_forward = tools->addAction(QString(), m_browser, &QTextBrowser::forward);
    m_home = tools->addAction(QString(), this, [this] { m_browser->setSource(QUrl::fromLocalFile(m_shownHome)); });
    // Both start disabled; the browser's history signals enable them once there is somewhere to
    // go.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
    m_browser->setOpenExternalLinks(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_browser, 1);
    resize(900, 640);
    // Sets the still empty action texts and the title, so it must run after the actions exist.
    retranslate();
}

// The relative path is translated, so it changes with the interface language; m_exeDir is joined
// with no separator added, so it must end with one.
QString HelpWindow::homePage() const
{
    //: The guide's first page, relative to the program folder; the Kazakh
    //: guide is "help/kk/index.html".
    return m_exeDir + tr("help/ru/index.html");
}

void HelpWindow::showGuide()
{
    const QString home = homePage();
    if (!QFileInfo::exists(home)) {
        m_port.error(tr("Не найден файл справки %1. Переустановите программу или обратитесь к администратору.")
                         .arg(QDir::toNativeSeparators(home)));
        return;
    }
    m_shownHome = home;
    m_browser->setSource(QUrl::fromLocalFile(home));
    m_browser->clearHistory();
    show();
    raise();
    activateWindow();
}

void HelpWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        followLanguage();
    }
    QWidget::changeEvent(event);
}

void HelpWindow::retranslate()
{
    m_back->setText(tr("Назад"));
    m_forward->setText(tr("Вперед"));
    m_home->setText(tr("Содержание"));
    updateTitle();
}

void HelpWindow::updateTitle()
{
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Справка") : tr("Справка") + QStringLiteral(" — ") + title);
}

void HelpWindow::followLanguage()
{
    const QString home = homePage();
    if (m_shownHome.isEmpty() || home == m_shownHome || !QFileInfo::exists(home))
        return;
    // Example: with shown home help/ru/index.html and current page help/ru/land.html, page is
    // land.html; the browser moves to help/kk/land.html if that file exists, else to the new home.
    const QString page = QDir(QFileInfo(m_shownHome).path()).relativeFilePath(m_browser->source().toLocalFile());
    const QString translated = QFileInfo(home).path() + QLatin1Char('/') + page;
    m_shownHome = home;
    m_browser->setSource(QUrl::fromLocalFile(QFileInfo::exists(translated) ? translated : home));
    m_browser->clearHistory();
}
