/*
 * Builds every page of both books once, in the constructor, and afterwards only changes which of
 * them sit in the tab row. Each page is entered in three hashes keyed by `Page`: its own widget,
 * the widget its tab holds (a scroll area around a form), and a remembered enabled flag.
 * `showBook` removes and reinserts tabs so the row holds the book's pages in enum order, restoring
 * each page's enabled flag, then picks a page to stay on. Captions are rebuilt per book by
 * `setCaptions` and fitted to the row's width after every resize. `tableViewKey` maps the selected
 * page and sub-page to a key.
 */
#include "app/mainwindow/BookPages.h"

#include "app/mainwindow/SectionGridColumns.h"
#include "app/services/Catalog.h"
#include "app/mainwindow/TabCaptions.h"
#include "app/services/UiTexts.h"
#include "books/farm/FarmCardPage.h"
#include "books/forms/SectionGridPage.h"
#include "books/household/HouseholdCardPage.h"
#include "books/household/HousingPage.h"
#include "books/household/MembersPage.h"
#include "books/sections/InventoryForms.h"
#include "books/sections/LandPage.h"
#include "books/sections/LivestockPage.h"
#include "db/TFDM.h"

#include <QScrollArea>
#include <QTabBar>

using namespace Qt::StringLiterals;

BookPages::BookPages(TFDM &fdm, ::HouseholdCard &household, ::FarmCard &farm, PromptPort &port, QWidget *parent)
    : QTabWidget(parent)
    , m_fdm(fdm)
    , m_port(port)
{
    // The caption bar is installed before any page is added, so every tab is created on it.
    setTabBar(new CaptionTabBar(this));
    addPage(HouseholdCard, new HouseholdCardPage(fdm, household, port, this));
    addPage(FarmCard, new FarmCardPage(fdm, farm, port, this));
    addPage(Members, new MembersPage(fdm, port, this));
    addPage(FarmComposition, sectionGrid(fdm.section(u"TSostav"_s)));
    addPage(Housing, new HousingPage(fdm, port, this));
    addPage(FarmMoney, sectionGrid(fdm.section(u"TMoney"_s)));
    addPage(Land, new LandPage(fdm, port, this));
    addPage(Livestock, new LivestockPage(fdm, port, this));
    // The sub-tab captions are given to the texts object as source text; QT_TR_NOOP only marks
    // them for translation.
    auto *texts = new UiTexts(this, "BookPages");
    auto *machinery = new QTabWidget(this);
    machinery->addTab(sectionGrid(fdm.section(u"TTeh"_s)), QString());
    machinery->addTab(sectionGrid(fdm.section(u"TObor"_s)), QString());
    texts->tab(machinery, machinery->widget(0), QT_TR_NOOP("Сельскохозяйственная техника по видам"));
    texts->tab(machinery, machinery->widget(1), QT_TR_NOOP("Оборудование для переработки"));
    addPage(Machinery, machinery);
    m_buildings = new QTabWidget(this);
    m_buildings->addTab(sectionGrid(fdm.section(u"tPostrRast"_s)), QString());
    m_buildings->addTab(livestockBuildingsPage(fdm, port, this), QString());
    m_buildings->addTab(sectionGrid(fdm.section(u"TPostrOil"_s)), QString());
    m_greenhouses = new GreenhousesPage(fdm, port, this);
    m_buildings->addTab(m_greenhouses, QString());
    m_buildings->addTab(sectionGrid(fdm.section(u"TPostrTeh"_s)), QString());
    // The five captions follow the order of the addTab calls above; the loop indexes this array by
    // tab position, so a new buildings sub-tab needs its caption here at the same place.
    const char *const buildings[] = {QT_TR_NOOP("Постр.для хранения с/х продукции"),
                                     QT_TR_NOOP("Постр.для содер. с/х жив-х"), QT_TR_NOOP("Емкости для нефтепрод-в"),
                                     QT_TR_NOOP("Теплицы"), QT_TR_NOOP("Пом-я для с/х техники")};
    for (int i = 0; i < m_buildings->count(); ++i)
        texts->tab(m_buildings, m_buildings->widget(i), buildings[i]);
    // Positions 2 and 4 are the oil-tank and machinery-shed grids added above; they are kept so
    // `showBook` can hide those sub-tabs.
    m_oilTanks = m_buildings->widget(2);
    m_machinerySheds = m_buildings->widget(4);
    addPage(Buildings, m_buildings);
    addPage(Trade, sectionGrid(fdm.section(u"TVTT"_s)));
    addPage(Purchase, sectionGrid(fdm.section(u"TZakup"_s)));
    addPage(Additional, additionalInformationPage(fdm, port, this));
    tabBar()->setElideMode(Qt::ElideNone); // captions are broken into lines, never cut
    texts->bind([this] { setCaptions(); });
}

SectionGridPage *BookPages::sectionGrid(Dataset &dataset)
{
    // The columns are asked for each time the grid needs them, by the section's name, not fixed
    // when the grid is built.
    return new SectionGridPage(
        dataset, [this, name = dataset.name()] { return SectionGridColumns::of(name, m_fdm); }, m_port, this);
}

// Pages must be added in enum order, because `showBook` reinserts tabs at positions counted in
// that order. A new page starts enabled, and its tab starts without a caption until `setCaptions`
// runs.
void BookPages::addPage(Page page, QWidget *widget)
{
    QWidget *tab = widget;
    // Grids and rows of sub-pages scroll by themselves; a form gets a scroll area.
    if (!qobject_cast<QAbstractScrollArea *>(widget) && !qobject_cast<QTabWidget *>(widget)) {
        auto *area = new QScrollArea(this);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setWidget(widget);
        tab = area;
    }
    m_pages.insert(page, widget);
    m_tabs.insert(page, tab);
    m_enabled.insert(page, true);
    addTab(tab, QString());
}

int BookPages::tabIndex(Page page) const
{
    // An unregistered page gives a null widget, and `indexOf` then returns -1, as it does for a
    // page whose tab was removed.
    return indexOf(m_tabs.value(page));
}

bool BookPages::isPageShown(Page page) const
{
    return tabIndex(page) >= 0;
}

bool BookPages::isPageEnabled(Page page) const
{
    // A page that was never added reads as disabled.
    return m_enabled.value(page);
}

void BookPages::setPageEnabled(Page page, bool enabled)
{
    // The flag is kept even while the tab is out of the row, so `showBook` can restore it on
    // reinsertion.
    m_enabled.insert(page, enabled);
    if (isPageShown(page))
        setTabEnabled(tabIndex(page), enabled);
}

BookPages::Page BookPages::currentPage() const
{
    // Looked up in `m_tabs` because the current widget is the tab's holder (possibly a scroll
    // area). With no tab selected the result falls back to `HouseholdCard`.
    return m_tabs.key(currentWidget(), HouseholdCard);
}

QString BookPages::tableViewKey(Book book) const
{
    // Needed because `currentPage` falls back to `HouseholdCard` when nothing is selected, and
    // that page may not be shown.
    if (!isPageShown(currentPage()))
        return {};
    switch (currentPage()) {
    case HouseholdCard:
        // A card page has a key only in its own book.
        return book == Book::Household ? u"KPU"_s : QString();
    case FarmCard:
        return book == Book::Farm ? u"KFH"_s : QString();
    case Members:
        return u"SRN"_s;
    case FarmComposition:
        return u"SOSTAV"_s;
    case Housing:
        return u"RZHF"_s;
    case FarmMoney:
        return u"MONEY"_s;
    case Land:
        return u"ZEM"_s;
    case Livestock:
        return u"ZHIV"_s;
    case Machinery: {
        const auto *tabs = static_cast<const QTabWidget *>(page(Machinery));
        // Sub-tab 1 is the processing equipment; any other index, including -1, gives the
        // machinery key.
        return tabs->currentIndex() == 1 ? u"OBOR"_s : u"TEHNIKA"_s;
    }
    case Buildings: {
        static const QString keys[] = {u"POSTR_RAST"_s, u"POSTR_ZHIV"_s, u"POSTR_OIL"_s, u"TEPLITSY"_s,
                                       u"POSTR_TEH"_s};
        const int index = m_buildings->currentIndex();
        // The keys follow the order of the buildings sub-tabs; -1 (no sub-tab) gives an empty key.
        return index >= 0 && index < 5 ? keys[index] : QString();
    }
    case Trade:
        return u"TT"_s;
    case Purchase:
        return u"ZAKUP"_s;
    case Additional:
        return u"DOP"_s;
    }
    return {};
}

void BookPages::showPage(Page page)
{
    setCurrentWidget(m_tabs.value(page));
}

// The one place that names the pages: for the open book, in the active language.
void BookPages::setCaptions()
{
    // Section numbers depend on the book: for example, the land page is "3." plus the catalog's
    // household text in the household book, and "1." plus its farm text in the farm book.
    const bool household = m_book == Book::Household;
    m_captions = {
        {HouseholdCard, tr("Карточка")},
        {FarmCard, tr("Карточка")},
        {Members, tr("1.Список членов домох-ва")},
        {FarmComposition, tr("1.Сведения о составе КФХ")},
        {Housing, tr("2.Жилищные условия")},
        {FarmMoney, tr("2.Стоимость осн.фондов")},
        {Land, (household ? u"3."_s : u"1."_s) + catalog(household ? u"zem_kpu"_s : u"zem_kfh"_s)},
        {Livestock, (household ? u"4."_s : u"2."_s) + catalog(household ? u"zhiv_kpu"_s : u"zhiv_kfh"_s)},
        {Machinery, (household ? u"5."_s : u"4."_s) + catalog(u"teh_obor"_s)},
        {Buildings, (household ? u"5."_s : u"3."_s) + catalog(u"postr_all"_s)},
        {Trade, tr("7.Наличие торговых точек")},
        // The household book leaves this caption as the farm book set it.
        {Purchase, m_purchaseNamedByFarmBook ? u"6."_s + catalog(u"a27"_s) : tr("8.Закупочные центры")},
        {Additional, u"7."_s + catalog(u"a28"_s)},
    };
    fitCaptions(); // the tabs shown take the captions
}

void BookPages::fitCaptions()
{
    QStringList captions;
    for (int i = 0; i < count(); ++i)
        captions << m_captions.value(m_tabs.key(widget(i)));
    TabCaptions::fit(tabBar(), captions, width());
}

void BookPages::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    // A new width can change how the captions must be broken into lines.
    fitCaptions();
}

void BookPages::showBook(Book book)
{
    m_book = book;
    const bool household = book == Book::Household;
    // The flag is only ever set, never reset, so once the farm book has been shown the purchase
    // caption keeps its farm wording in both books.
    if (!household)
        m_purchaseNamedByFarmBook = true;
    const QHash<Page, bool> shown = {
        {HouseholdCard, household}, {FarmCard, !household}, {Members, household},
        {FarmComposition, false},   {Housing, household},   {FarmMoney, false},
        {Land, true},               {Livestock, true},      {Machinery, false},
        {Buildings, true},          {Trade, false},         {Purchase, false},
        {Additional, false},
    };
    // A page the book does not show is left for its counterpart.
    static const QHash<Page, Page> counterpart = {
        {FarmCard, HouseholdCard}, {HouseholdCard, FarmCard}, {FarmComposition, Members},
        {Members, FarmComposition}, {FarmMoney, Housing}, {Housing, Land},
    };
    // The target page is chosen before any tab is removed, because removing the selected tab
    // changes the current widget. For example, leaving the household book from Housing: Housing is
    // not shown in the farm book, its counterpart Land is, so Land stays selected. From Members,
    // the counterpart FarmComposition is not shown either, so the target falls back to the farm
    // card.
    const Page currentPage = m_tabs.key(currentWidget(), HouseholdCard);
    Page target = currentPage;
    if (!shown.value(currentPage)) {
        target = counterpart.value(currentPage, household ? HouseholdCard : FarmCard);
        if (!shown.value(target))
            target = household ? HouseholdCard : FarmCard;
    }
    // The tabs of the book, in the order of the pages.
    int position = 0;
    // `position` counts the shown pages passed so far, so a reinserted tab lands at its enum-order
    // place among the tabs already present.
    for (int p = HouseholdCard; p <= Additional; ++p) {
        const Page page = Page(p);
        const int index = tabIndex(page);
        if (!shown.value(page)) {
            if (index >= 0) {
                removeTab(index);
                // `removeTab` does not delete the holder widget, so it is hidden here.
                m_tabs.value(page)->hide();
            }
            continue;
        }
        if (index < 0) {
            insertTab(position, m_tabs.value(page), m_captions.value(page));
            // Restores the enabled state set while the tab was out of the row.
            setTabEnabled(position, m_enabled.value(page));
        }
        ++position;
    }
    showPage(target);
    m_greenhouses->showBook(book);
    // Oil tanks and machinery sheds are never shown as sub-pages.
    m_buildings->setTabVisible(m_buildings->indexOf(m_oilTanks), false);
    m_buildings->setTabVisible(m_buildings->indexOf(m_machinerySheds), false);
    // A hidden sub-tab must not stay selected, so the first one is taken instead.
    if (m_buildings->currentWidget() == m_oilTanks || m_buildings->currentWidget() == m_machinerySheds)
        m_buildings->setCurrentIndex(0);

    // Runs after `m_book` and the purchase flag are set, because the captions depend on both; it
    // also fits them to the new row.
    setCaptions();
}
