/*
 * Builds the form pages of three inventory sections, each a SectionFormPage bound to its dataset,
 * with captions made by UiTexts in the InventoryForms context. Each page only lays out and binds
 * its widgets; the save rules of these datasets are installed separately by installInventorySave.
 * The greenhouse page is a class because it keeps the mushroom row so that showBook can hide it
 * outside the farm book.
 */
#include "books/sections/InventoryForms.h"

#include "app/services/UiTexts.h"
#include "db/TFDM.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Keys = InputFilter::Keys;

// Nine typed characters, the same limit that installInventorySave puts on the greenhouse counts
// and crop building sizes.
constexpr int TypedCharacters = 9;
// Whole-number filter shared by the count and capacity fields: digits only, at most nine, and the
// Digits key set.
const InputFilter::Options Count{.digitsOnly = true, .maxLength = TypedCharacters, .keys = Keys::Digits};

} // namespace

SectionFormPage *livestockBuildingsPage(TFDM &fdm, PromptPort &port, QWidget *parent)
{
    auto *page = new SectionFormPage(fdm.section(u"TPostrZhiv"_s), port, parent);
    auto *texts = new UiTexts(page, "InventoryForms");
    auto caption = [&](const char *source) { return texts->label(source, page->content()); };
    auto *form = new QFormLayout(page->content());
    form->addRow(caption(QT_TRANSLATE_NOOP("InventoryForms", "Вид постройки")),
                 page->lookup(u"SPR_POSTR_ZHIV_ID"_s, fdm.reference(u"SPR_POSTR_ZHIV"_s)));
    // PCOUNT and CHISLO_SKM are both optional here; which of them must be filled depends on the
    // building kind and is checked on save.
    form->addRow(caption(QT_TRANSLATE_NOOP("InventoryForms", "Количество")), page->text(u"PCOUNT"_s, Count));
    form->addRow(caption(QT_TRANSLATE_NOOP("InventoryForms", "Число скотомест")), page->text(u"CHISLO_SKM"_s, Count));
    form->addRow(caption(QT_TRANSLATE_NOOP("InventoryForms", "Дата актуализации")), page->shown(u"ACTUAL_DATE"_s));
    return page;
}

SectionFormPage *additionalInformationPage(TFDM &fdm, PromptPort &port, QWidget *parent)
{
    auto *page = new SectionFormPage(fdm.section(u"tDopol"_s), port, parent);
    auto *texts = new UiTexts(page, "InventoryForms");
    auto caption = [&](const char *source) { return texts->label(source, page->content()); };
    auto *form = new QFormLayout(page->content());
    // Lets both 500-character texts widen with the page instead of keeping their size hint.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The binding limits each text to its column's 500 characters.
    form->addRow(caption(QT_TRANSLATE_NOOP("InventoryForms", "Поле1")), page->text(u"FIELD1"_s));
    form->addRow(caption(QT_TRANSLATE_NOOP("InventoryForms", "Поле2")), page->text(u"FIELD2"_s));
    return page;
}

GreenhousesPage::GreenhousesPage(TFDM &fdm, PromptPort &port, QWidget *parent)
    : SectionFormPage(fdm.section(u"TTepl"_s), port, parent)
{
    auto *texts = new UiTexts(this, "InventoryForms");
    auto *box = new QGroupBox(content());
    texts->title(box, QT_TRANSLATE_NOOP("InventoryForms", "Теплицы для выращивания (кв.м.)"));
    auto *grid = new QGridLayout(box);
    grid->addWidget(texts->label(QT_TRANSLATE_NOOP("InventoryForms", "Кол-во(единиц)"), box), 0, 1);
    grid->addWidget(texts->label(QT_TRANSLATE_NOOP("InventoryForms", "Вместимость"), box), 0, 2);
    struct Purpose
    {
        const char *caption;
        QString count;
    };
    // Each entry gives a caption and a count column; its capacity column is the count's name plus
    // "_V", as in OVOSHEY_V.
    const Purpose purposes[] = {{QT_TRANSLATE_NOOP("InventoryForms", "Овощей"), u"OVOSHEY"_s},
                                {QT_TRANSLATE_NOOP("InventoryForms", "Цветов"), u"CVETOV"_s},
                                {QT_TRANSLATE_NOOP("InventoryForms", "Грибов"), u"GRIBOV"_s},
                                {QT_TRANSLATE_NOOP("InventoryForms", "Прочего"), u"PROCHEE"_s}};
    int row = 1;
    for (const Purpose &purpose : purposes) {
        QLabel *caption = texts->label(purpose.caption, box);
        // A count is stored with two places but typed as a whole number.
        QLineEdit *count = text(purpose.count, {.maxLength = TypedCharacters, .keys = Keys::Digits});
        // Capacity takes the shared whole-number filter; the count above leaves out digitsOnly but
        // keeps the nine-character limit and the Digits keys.
        QLineEdit *capacity = text(purpose.count + u"_V"_s, Count);
        grid->addWidget(caption, row, 0);
        grid->addWidget(count, row, 1);
        grid->addWidget(capacity, row, 2);
        // The mushroom row's caption and both edits are kept together so that showBook can hide
        // them as one row.
        if (purpose.count == u"GRIBOV"_s)
            m_mushrooms = {caption, count, capacity};
        ++row;
    }
    auto *date = new QFormLayout;
    date->addRow(texts->label(QT_TRANSLATE_NOOP("InventoryForms", "Дата актуализации"), content()),
                 shown(u"ACTUAL_DATE"_s));
    auto *layout = new QVBoxLayout(content());
    // No margins, so the group box lines up with the page's content area.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addLayout(date);
}

void GreenhousesPage::showBook(Book book)
{
    // Hiding the mushroom widgets leaves their columns bound; in a book other than Farm they are
    // only out of view.
    for (QWidget *w : m_mushrooms)
        w->setVisible(book == Book::Farm);
}
