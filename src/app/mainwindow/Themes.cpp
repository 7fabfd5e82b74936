#include "app/mainwindow/Themes.h"

#include "app/mainwindow/BookPages.h"
#include "books/household/MembersPage.h"

#include <QAction>
#include <QMainWindow>
#include <QTabBar>
#include <QToolBar>

using namespace Qt::StringLiterals;

Themes::Themes(QMainWindow &window, BookPages &pages, const QList<QAction *> &items)
    : QObject(&window)
    , m_window(window)
    , m_pages(pages)
    , m_items(items)
{
    for (int i = 0; i < m_items.size(); ++i) {
        m_items.at(i)->setEnabled(true);
        connect(m_items.at(i), &QAction::triggered, this, [this, i] { apply(Theme(i)); });
    }
    apply(Standart);
}

Themes::Scheme Themes::scheme(Theme theme)
{
    switch (theme) {
    case XPBlue:
        return {QColor(0xD6, 0xE4, 0xFB), QColor(0x7B, 0xA2, 0xE7), QColor(0x0A, 0x24, 0x6A)};
    case XPOlive:
        return {QColor(0xF1, 0xF4, 0xE3), QColor(0xB5, 0xC4, 0x8F), QColor(0x3F, 0x4C, 0x22)};
    case XPSilver:
        return {QColor(0xF3, 0xF3, 0xF7), QColor(0xB8, 0xB8, 0xC8), QColor(0x3C, 0x3C, 0x52)};
    case Standart:
        break;
    }
    // The standard scheme's gradient always runs down to black.
    return {QColor(0xF0, 0xF0, 0xF0), QColor(Qt::black), QColor(Qt::black)};
}

// The gradient shades the bottom quarter of an inactive tab: the captions
// run to two or three lines and stay on the light colour even where the
// scheme ends in black. Tabs keep the style's own frame and size, which
// make room for every line of a caption.
QString Themes::tabSheet(const Scheme &s) const
{
    const QString from = s.headerFrom.name(), to = s.headerTo.name(), font = s.headerFont.name();
    return uR"(QTabBar::tab { color: %3;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.75 %1, stop:1 %2); }
QTabBar::tab:selected { background: %1; }
QTabBar::tab:disabled { color: #808080;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.75 %1, stop:1 #c0c0c0); })"_s
        .arg(from, to, font);
}

void Themes::apply(Theme theme)
{
    m_current = theme;
    m_items.at(theme)->setChecked(true);
    const Scheme s = scheme(theme);

    const QString tabs = tabSheet(s);
    for (QTabBar *bar : m_pages.findChildren<QTabBar *>())
        bar->setStyleSheet(tabs);

    const QString font = u"* { color: %1; }"_s.arg(s.headerFont.name());
    for (QToolBar *bar : m_window.findChildren<QToolBar *>(Qt::FindDirectChildrenOnly))
        bar->setStyleSheet(font);
    QList<QWidget *> pages;
    for (BookPages::Page page : {BookPages::FarmCard, BookPages::FarmComposition, BookPages::FarmMoney,
                                 BookPages::Trade, BookPages::Purchase, BookPages::Additional,
                                 BookPages::Land, BookPages::Livestock})
        pages << m_pages.page(page);
    if (auto *members = qobject_cast<MembersPage *>(m_pages.page(BookPages::Members)))
        pages << members->memberPage() << members->residentPage();
    for (QWidget *page : pages)
        page->setStyleSheet(font);
}
