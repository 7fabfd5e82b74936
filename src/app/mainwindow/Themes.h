#pragma once

#include <QColor>
#include <QList>
#include <QObject>

class BookPages;
class QAction;
class QMainWindow;

// The colour schemes of "Функции" → "Тема". A scheme gives the page tabs
// their header colours and the tool bar and the section pages their header
// font colour. The scheme is chosen per run: nothing is stored.
//
// The group headers of the expandable groups lie inside the land and
// livestock pages and take the font colour from there, so they set no text
// colour of their own.
class Themes : public QObject
{
    Q_OBJECT

public:
    enum Theme { Standart, XPBlue, XPOlive, XPSilver };
    Q_ENUM(Theme)

    struct Scheme
    {
        QColor headerFrom; // the active tab; where the inactive tabs' gradient starts
        QColor headerTo;   // where the inactive tabs' gradient ends
        QColor headerFont;
    };

    // `items`: the four menu items, in the order of Theme. Applies Standart.
    Themes(QMainWindow &window, BookPages &pages, const QList<QAction *> &items);

    void apply(Theme theme);
    Theme current() const { return m_current; }

    static Scheme scheme(Theme theme);

private:
    QString tabSheet(const Scheme &scheme) const;

    QMainWindow &m_window;
    BookPages &m_pages;
    QList<QAction *> m_items;
    Theme m_current = Standart;
};
