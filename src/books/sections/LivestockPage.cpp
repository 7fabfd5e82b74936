/*
 * Builds the livestock page from one constant table. Each entry's place decides whether it opens a
 * new block, joins the current block's header row or adds a row to its body, and its edit kind
 * decides the input rules. The constructor walks the table once, top to bottom, collecting widgets
 * into a Block until the next heading entry. The finished block is then wrapped in an
 * ExpandableGroup and stacked in a scrolling column. Every edit is bound to its column of the
 * TZHIV dataset through one FieldBinding and kept by column name for field(), and each block is
 * kept by its heading column for group(). captionedFields() reads the same table without building
 * widgets, so both follow one order.
 */
#include "books/sections/LivestockPage.h"

#include "app/services/AppException.h"
#include "app/services/InputFilters.h"
#include "app/services/UiTexts.h"
#include "books/forms/ExpandableGroup.h"
#include "books/forms/RowActions.h"
#include "db/FieldBinding.h"
#include "db/TFDM.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Where a field stands on the page.
enum class Place {
    Kind,         // heads a block: caption and total in its header row
    Heading,      // heads a block by its caption alone; its total is kept, not shown
    AlsoInHeader, // a further caption and edit in the header row of the block above
    Group,        // a row of the block's body
    Part,         // a body row indented under the group above it
    InnerKind,    // a kind inside another block's body: caption and total
};

// Edit decides the input filter and whether the edit can be typed in; Place alone decides where it
// goes.
enum class Edit {
    Count,      // whole heads
    FixedCount, // whole heads its groups set; not typed
    Kilograms,  // one decimal place
    ShownOnly,  // the database's date, the calculated heads
};

// One entry of the page table; column is both the dataset column its edit binds and that edit's
// object name.
struct Field
{
    const char *column;
    const char *caption;
    Place place;
    Edit edit = Edit::Count;
    double factor = 0; // the expansion factor of the block a field heads
};

// Read in order: a Kind or Heading entry closes the block before it and opens a new one, and every
// later entry up to the next such entry lands in that block, so the first entry must be a Kind or
// Heading. Groups and Parts take the default Edit::Count; factor only matters on heading entries,
// where it is handed to the block's ExpandableGroup.
constexpr Field Fields[] = {
    {"SKOT_MOL_VSEGO", QT_TRANSLATE_NOOP("LivestockPage", "Скот крупный рогатый молочного стада, живой"), Place::Kind, Edit::Count, 2.75},
    {"KOROVY_MOL", QT_TRANSLATE_NOOP("LivestockPage", "коровы молочного стада"), Place::Group},
    {"BYKI_PROIZV", QT_TRANSLATE_NOOP("LivestockPage", "быки-производители молочного стада"), Place::Group},
    {"SKOT_PROCHIY", QT_TRANSLATE_NOOP("LivestockPage", "Скот крупный рогатый прочий и буйволы, живые"), Place::Kind, Edit::Count, 3.5},
    {"KOROVY_PROCH", QT_TRANSLATE_NOOP("LivestockPage", "коровы мясного стада"), Place::Group},
    {"BYKI_PROCH", QT_TRANSLATE_NOOP("LivestockPage", "быки-производители мясного стада"), Place::Group},
    {"VOLY", QT_TRANSLATE_NOOP("LivestockPage", "волы"), Place::Group},
    {"SKOT_KR_MO_MYA", QT_TRANSLATE_NOOP("LivestockPage", "Скот крупный рогатый молочно-мясного стада, живой"), Place::Kind, Edit::Count, 3.5},
    {"KOROVY_MOL_MYASO", QT_TRANSLATE_NOOP("LivestockPage", "коровы молочно-мясного стада"), Place::Group},
    {"BYKI_PROIZ_MYAS", QT_TRANSLATE_NOOP("LivestockPage", "быки-производители мясного стада"), Place::Group},
    {"OVCY_VSEGO", QT_TRANSLATE_NOOP("LivestockPage", "Овцы живые, голов"), Place::Kind, Edit::Count, 3.5},
    {"BARANY", QT_TRANSLATE_NOOP("LivestockPage", "бараны - производители"), Place::Group},
    {"OVCEMATKI", QT_TRANSLATE_NOOP("LivestockPage", "овцематки"), Place::Group},
    {"KOZY_VSEGO", QT_TRANSLATE_NOOP("LivestockPage", "Козы живые, голов"), Place::Kind, Edit::Count, 3.5},
    {"KOZLY_PROIZV", QT_TRANSLATE_NOOP("LivestockPage", "козлы-производители"), Place::Group},
    {"KOZOMATKI", QT_TRANSLATE_NOOP("LivestockPage", "козоматки"), Place::Group},
    {"LOSHADI", QT_TRANSLATE_NOOP("LivestockPage", "Лошади животные семейства лошадиных  прочие, живые"), Place::Kind, Edit::Count, 5},
    {"ZHEREBCY", QT_TRANSLATE_NOOP("LivestockPage", "жеребцы-производители"), Place::Group},
    {"KOBYLY", QT_TRANSLATE_NOOP("LivestockPage", "кобылы"), Place::Group},
    {"MERINY", QT_TRANSLATE_NOOP("LivestockPage", "мерины"), Place::Group},
    {"OSLY", QT_TRANSLATE_NOOP("LivestockPage", "ослы"), Place::Group},
    {"MULY_LOSHADI", QT_TRANSLATE_NOOP("LivestockPage", "мулы и лошаки "), Place::Group},
    {"VERBLUDY", QT_TRANSLATE_NOOP("LivestockPage", "Верблюды и верблюдовые живые"), Place::Kind, Edit::Count, 3.5},
    {"VERBLYDOMATKI", QT_TRANSLATE_NOOP("LivestockPage", "верблюдоматки"), Place::Group},
    {"VERBL_PROIZV", QT_TRANSLATE_NOOP("LivestockPage", "верблюды - производители"), Place::Group},
    {"SVINJI", QT_TRANSLATE_NOOP("LivestockPage", "Свиньи, живые"), Place::Kind, Edit::Count, 3.5},
    {"HRYAKI", QT_TRANSLATE_NOOP("LivestockPage", "хряки производители"), Place::Group},
    {"SVINOMATKI", QT_TRANSLATE_NOOP("LivestockPage", "свиноматки"), Place::Group},
    {"PTITSA", QT_TRANSLATE_NOOP("LivestockPage", "Домашняя птица живая, голов"), Place::Kind, Edit::FixedCount, 7.5},
    {"KURY", QT_TRANSLATE_NOOP("LivestockPage", "куры, живые"), Place::Group},
    {"KURY_NESUSHKI", QT_TRANSLATE_NOOP("LivestockPage", "куры-несушки родительского стада"), Place::Part},
    {"INDEYKI", QT_TRANSLATE_NOOP("LivestockPage", "индюки"), Place::Group},
    {"GUSI", QT_TRANSLATE_NOOP("LivestockPage", "гуси"), Place::Group},
    {"UTKI", QT_TRANSLATE_NOOP("LivestockPage", "утки"), Place::Group},
    {"CESARKI", QT_TRANSLATE_NOOP("LivestockPage", "цесарки"), Place::Group},
    {"ZHIVOTNYE_PROCH", QT_TRANSLATE_NOOP("LivestockPage", "Животные прочие выращиваемые на ферме живые"), Place::Heading, Edit::Count, 5.5},
    {"KROLIKI", QT_TRANSLATE_NOOP("LivestockPage", "кролики домашние, живые"), Place::Group},
    {"PEREPELKI", QT_TRANSLATE_NOOP("LivestockPage", "перепелки"), Place::Group},
    {"STRAUSY", QT_TRANSLATE_NOOP("LivestockPage", "страусы"), Place::Group},
    {"FAZANY", QT_TRANSLATE_NOOP("LivestockPage", "фазаны"), Place::Group},
    {"PCHELOSEMYI", QT_TRANSLATE_NOOP("LivestockPage", "пчелосемьи"), Place::Group},
    {"OLENI", QT_TRANSLATE_NOOP("LivestockPage", "олени, разведенные в хозяйсвах"), Place::Group},
    // The last block's body is the one room left for the fur animals.
    {"RYBA", QT_TRANSLATE_NOOP("LivestockPage", "Улов рыбы и других водных животных, кг"), Place::Kind, Edit::Kilograms, 4.5},
    {"USLOV", QT_TRANSLATE_NOOP("LivestockPage", "Условное поголовье скота и птицы"), Place::AlsoInHeader, Edit::ShownOnly},
    {"ZVERI_PROCH_PUSHNYE", QT_TRANSLATE_NOOP("LivestockPage", "Звери пушные клеточного разведения"), Place::InnerKind},
    {"LISICY", QT_TRANSLATE_NOOP("LivestockPage", "лисица клеточного разведения"), Place::Group},
    {"PESCY", QT_TRANSLATE_NOOP("LivestockPage", "песец клеточного разведения"), Place::Group},
    {"NORKI", QT_TRANSLATE_NOOP("LivestockPage", "норка клеточного разведения"), Place::Group},
};

// Fixed width of every edit, and also the spacing a Heading puts where its missing total would be,
// so its caption ends where the others do.
constexpr int EditWidth = 110;
// Left margin of every block body; Part captions add it once more as label indent, so they stand
// twice as far in as Group captions.
constexpr int PartIndent = 24;

// One block while the table is laid out: its header row and body.
struct Block
{
    // The heading column the finished group is registered under in m_groups; a default Block,
    // whose header is null, means no block is open.
    QString column;
    double factor = 0;
    QWidget *header = nullptr;
    QHBoxLayout *headerRow = nullptr;
    QWidget *body = nullptr;
    QGridLayout *bodyRows = nullptr;
};

} // namespace

LivestockPage::LivestockPage(TFDM &fdm, PromptPort &port, QWidget *parent)
    : QWidget(parent)
{
    // The page works on the TZHIV section; the same Dataset feeds the bindings and the RowActions
    // bar at the top.
    Dataset &livestock = fdm.section(u"TZHIV"_s);
    // Exceptions the binding reports are handed to AppExceptionHandler with the page's prompt
    // port; the lambda holds port by reference, so the port must outlive the binding.
    m_binding = new FieldBinding(
        livestock, [&port](const std::exception &e) { AppExceptionHandler(port).AppException(e); }, this);
    auto *content = new QWidget(this);
    // UiTexts gets the same context, "LivestockPage", that the table's captions are marked with.
    auto *texts = new UiTexts(this, "LivestockPage");

    // Makes one edit for a column: names it after the column, binds it, applies the rules of its
    // Edit kind and records it in m_fields; a column listed twice would replace the first edit in
    // the hash.
    auto edit = [&](const QString &column, Edit kind, QWidget *parent) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(column);
        e->setFixedWidth(EditWidth);
        m_binding->bindLineEdit(e, column);
        switch (kind) {
        case Edit::Count:
            InputFilter::attach(e, {.digitsOnly = true, .maxLength = 9});
            break;
        // FixedCount keeps the Count filter but is disabled, so the value the dataset sets is
        // shown and cannot be typed over.
        case Edit::FixedCount:
            InputFilter::attach(e, {.digitsOnly = true, .maxLength = 9});
            e->setEnabled(false);
            break;
        // Kilograms gets no digitsOnly rule, only a length cap of 11 characters.
        case Edit::Kilograms:
            InputFilter::attach(e, {.maxLength = 11});
            break;
        // Read-only rather than disabled, so the text can still be selected and copied.
        case Edit::ShownOnly:
            e->setReadOnly(true);
            break;
        }
        m_fields.insert(column, e);
        return e;
    };
    // Each caption names its edit, for screen readers and the Alt keys alike.
    // Captions stay on one line: a wrapped one would make its block's header,
    // and so the block, taller than its neighbours.
    auto caption = [&](const char *source, QWidget *parent, QLineEdit *buddy = nullptr) {
        // buddy stays null for Heading captions, which have no edit to name.
        QLabel *label = texts->label(source, parent);
        label->setBuddy(buddy);
        return label;
    };

    auto *column = new QVBoxLayout(content);
    auto *dateRow = new QHBoxLayout;
    // ACTUAL_DATE is not in the Fields table, so it gets its own row above all blocks and never
    // appears in captionedFields().
    QLineEdit *actual = edit(u"ACTUAL_DATE"_s, Edit::ShownOnly, content); // kept by the database
    dateRow->addWidget(caption(QT_TR_NOOP("Дата актуализации"), content, actual), 1);
    dateRow->addWidget(actual);
    column->addLayout(dateRow);

    Block block;
    // Closes the open block: wraps its header and body in an ExpandableGroup with the block's
    // factor, registers it under the block's column, appends it to the column, then resets block
    // so the next heading starts fresh. Does nothing when no block is open, as on the first
    // heading entry.
    auto finish = [&] {
        if (!block.header)
            return;
        auto *group = new ExpandableGroup(block.header, block.body, block.factor, content);
        m_groups.insert(block.column, group);
        column->addWidget(group);
        block = {};
    };
    for (const Field &field : Fields) {
        const QString name = QString::fromLatin1(field.column);
        switch (field.place) {
        // Kind and Heading both close the previous block and open a new one; they differ only in
        // whether the header shows an edit.
        case Place::Kind:
        case Place::Heading:
            finish();
            block.column = name;
            block.factor = field.factor;
            block.header = new QWidget(content);
            block.headerRow = new QHBoxLayout(block.header);
            block.headerRow->setContentsMargins(0, 2, 0, 2);
            block.body = new QWidget(content);
            block.bodyRows = new QGridLayout(block.body);
            // The left margin sets the whole body in by PartIndent under its header; stretching
            // column 0 gives the captions the spare width and keeps the edits at the right.
            block.bodyRows->setContentsMargins(PartIndent, 0, 0, 4);
            block.bodyRows->setColumnStretch(0, 1);
            if (field.place == Place::Kind) {
                QLineEdit *total = edit(name, field.edit, block.header);
                block.headerRow->addWidget(caption(field.caption, block.header, total), 1);
                block.headerRow->addWidget(total);
            } else {
                // A Heading's total stays in the dataset but gets no edit; the EditWidth spacing
                // keeps its caption as wide as those of Kind headers.
                block.headerRow->addWidget(caption(field.caption, block.header), 1);
                block.headerRow->addSpacing(EditWidth);
            }
            break;
        // Adds a second caption and edit to the current block's header row, after its total; with
        // the table as it stands this puts USLOV in the RYBA header. It uses block.header, so it
        // must follow a Kind or Heading.
        case Place::AlsoInHeader: {
            QLineEdit *shown = edit(name, field.edit, block.header);
            block.headerRow->addWidget(caption(field.caption, block.header, shown), 1);
            block.headerRow->addWidget(shown);
            break;
        }
        case Place::Group:
        case Place::Part:
        // Groups, Parts and inner kinds all become rows of the current body's grid, caption in
        // column 0 and edit in column 1; they differ only in label style.
        case Place::InnerKind: {
            QLineEdit *count = edit(name, field.edit, block.body);
            QLabel *label = caption(field.caption, block.body, count);
            if (field.place == Place::Part)
                label->setIndent(PartIndent);
            // An InnerKind is bold to stand apart as a kind of its own, but the rows after it stay
            // in the same body, as ZVERI_PROCH_PUSHNYE and its three groups do under RYBA.
            if (field.place == Place::InnerKind) {
                QFont bold = label->font();
                bold.setBold(true);
                label->setFont(bold);
            }
            // The row is read from the grid each time, so each entry goes below the last one
            // added.
            const int row = block.bodyRows->rowCount();
            block.bodyRows->addWidget(label, row, 0);
            block.bodyRows->addWidget(count, row, 1);
            break;
        }
        }
    }
    // The last block has no heading after it to close it, so it is finished here.
    finish();
    // The stretch after the blocks keeps them packed at the top when collapsed groups leave spare
    // room.
    column->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setWidget(content);
    // Resizable, so the content follows the scroll area's width and scrolls only vertically once
    // expanded groups outgrow the page.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto *layout = new QVBoxLayout(this);
    // RowActions sits above the scroll area, so it stays in view while the blocks scroll.
    layout->addWidget(new RowActions(livestock, port, this));
    layout->addWidget(scroll, 1);
}

// Walks the table in the same order the constructor lays it out, skipping ShownOnly entries such
// as USLOV. Indent follows place: Kind, Heading and AlsoInHeader 0, Group and InnerKind 1, Part 2;
// for example KURY gets 1 and KURY_NESUSHKI under it gets 2.
QList<CaptionedField> LivestockPage::captionedFields()
{
    QList<CaptionedField> fields;
    for (const Field &field : Fields) {
        if (field.edit == Edit::ShownOnly)
            continue;
        const int indent = field.place == Place::Group || field.place == Place::InnerKind ? 1
                           : field.place == Place::Part                                  ? 2
                                                                                          : 0;
        // tr() translates the marked source caption at call time, so the list follows the current
        // language.
        fields.append({QString::fromLatin1(field.column), tr(field.caption), indent});
    }
    return fields;
}
