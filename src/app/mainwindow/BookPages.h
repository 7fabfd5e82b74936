#pragma once

#include "books/SectionRegistry.h"

#include <QHash>
#include <QTabWidget>

class Dataset;
class FarmCard;
class HouseholdCard;
class PromptPort;
class SectionGridPage;
class TFDM;

// The row of pages under the header strip: the card and its sections. Which
// pages a book shows, and their captions, depend on the open book. A section
// kept a row at a time has a form, one kept as a list an editable grid.
//
// The row holds tabs for the shown pages only (a hidden tab upsets the tab
// bar's scrolling), with their long captions broken into lines so that every
// tab stays in view. A form scrolls when the window is too small for it.
class GreenhousesPage;

class BookPages : public QTabWidget
{
    Q_OBJECT

public:
    enum Page {
        HouseholdCard,
        FarmCard,
        Members,
        FarmComposition,
        Housing,
        FarmMoney,
        Land,
        Livestock,
        Machinery,
        Buildings,
        Trade,
        Purchase,
        Additional,
    };

    BookPages(TFDM &fdm, ::HouseholdCard &household, ::FarmCard &farm, PromptPort &port, QWidget *parent = nullptr);

    // Shows the pages of `book`, moves off a page the book does not show and
    // sets the book's captions.
    void showBook(Book book);

    // The page's own widget: its form, grid or row of sub-pages.
    QWidget *page(Page page) const { return m_pages.value(page); }
    bool isPageShown(Page page) const;
    bool isPageEnabled(Page page) const;
    void setPageEnabled(Page page, bool enabled);
    // The page's tab in the row; -1 while the book does not show it.
    int tabIndex(Page page) const;
    void showPage(Page page);
    // The page whose tab is selected.
    Page currentPage() const;
    // The table view's section key of the selected page and sub-page, for
    // the open book; empty for a page that has none.
    QString tableViewKey(Book book) const;
    // The caption as a line of text, before it is broken to fit the row.
    QString caption(Page page) const { return m_captions.value(page); }

    // The sub-pages of the buildings page that only the farm book could show.
    QTabWidget *buildingsTabs() const { return m_buildings; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // A section edited in a grid of its rows.
    SectionGridPage *sectionGrid(Dataset &dataset);
    void addPage(Page page, QWidget *widget);
    void setCaptions();
    void fitCaptions();

    TFDM &m_fdm;
    PromptPort &m_port;
    QHash<Page, QWidget *> m_pages;
    QHash<Page, QWidget *> m_tabs;  // what the tab holds: the page, or a scroll area around its form
    QHash<Page, QString> m_captions;
    QHash<Page, bool> m_enabled;    // also for a page the book does not show
    Book m_book = Book::Farm;
    bool m_purchaseNamedByFarmBook = false; // the farm book has named the purchase-centre page
    QTabWidget *m_buildings = nullptr;
    GreenhousesPage *m_greenhouses = nullptr;
    QWidget *m_oilTanks = nullptr;
    QWidget *m_machinerySheds = nullptr;
};
