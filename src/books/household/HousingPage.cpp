/*
 * Builds the page of the household's housing section (dataset TRZHF): a form of edits, dates and
 * reference combos, a radio group for the house situation and a column of amenity check boxes, all
 * but the radio group bound to the current housing row through one FieldBinding. m_fields maps
 * each column to its widget. situationClicked writes IS_RETIRED itself. showSituation and
 * situationChanged redraw the buttons and enable the situation fields whenever the dataset resets,
 * moves, changes state, loses a row or changes IS_RETIRED. amenities() gives the same check box
 * columns with their translated captions.
 */
#include "books/household/HousingPage.h"

#include "app/services/AppException.h"
#include "app/services/InputFilters.h"
#include "app/services/UiTexts.h"
#include "books/forms/RowActions.h"
#include "books/household/Housing.h"
#include "db/DateEdit.h"
#include "db/FieldBinding.h"
#include "db/TFDM.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One amenity check box: its column and its caption, marked for translation in the HousingPage
// context so both UiTexts and tr() in amenities() find it.
struct Amenity
{
    const char *field;
    const char *caption;
};

// In the order of the page; the renewable sources follow their heading.
constexpr Amenity Amenities[] = {
    {"BL_EL", QT_TRANSLATE_NOOP("HousingPage", "электричество")},
    {"BL_VODOPR", QT_TRANSLATE_NOOP("HousingPage", "водопровод в доме (здании или квартире)")},
    {"BL_VODA_OUT_OF_HOUSE", QT_TRANSLATE_NOOP("HousingPage", "водопровод вне дома (здания или квартиры)")},
    {"BL_VODA_KOLODETC",
     QT_TRANSLATE_NOOP("HousingPage", "колодец, колонка или идентичный источник водоснабжения")},
    {"BL_VODA_DELIVERY", QT_TRANSLATE_NOOP("HousingPage", "Доставка питьевой воды")},
    {"BL_KANALI", QT_TRANSLATE_NOOP("HousingPage", "центральная канализация")},
    {"BL_KANAL_OTHER", QT_TRANSLATE_NOOP("HousingPage", "прочая канализация")},
    {"BL_OTOPL_TETS", QT_TRANSLATE_NOOP("HousingPage", "центральное отопление")},
    {"BL_OTOPL_HARD", QT_TRANSLATE_NOOP("HousingPage", "на твердом топливе")},
    {"BL_OTOPL_LIQUID", QT_TRANSLATE_NOOP("HousingPage", "на жидком топливе")},
    {"BL_OTOPL_GAS", QT_TRANSLATE_NOOP("HousingPage", "на газу")},
    {"BL_OTOPL_PROCH", QT_TRANSLATE_NOOP("HousingPage", "прочее отопление")},
    {"BL_OTOPL_AVTO", QT_TRANSLATE_NOOP("HousingPage", "автономная отопление (от индивидуальных установок)")},
    {"BL_OTOP_ELEC", QT_TRANSLATE_NOOP("HousingPage", "от электричества")},
    {"BL_OTOPL_PROCH_SUN", QT_TRANSLATE_NOOP("HousingPage", "энергия солнечного излучения  ")},
    {"BL_OTOPL_PROCH_WIND", QT_TRANSLATE_NOOP("HousingPage", "энергия ветра ")},
    {"BL_OTOPL_PROCH_OTH", QT_TRANSLATE_NOOP("HousingPage", "топливо из органических отходов ")},
    {"BL_GORVODA", QT_TRANSLATE_NOOP("HousingPage", "Центральное горячее водоснабжение")},
    {"BL_GORVODA_IND", QT_TRANSLATE_NOOP("HousingPage", "Горячее водоснабжение от индивидуальных водонагревателей")},
    {"BL_VANNA", QT_TRANSLATE_NOOP("HousingPage", "стационарная ванна или душ")},
    {"BL_EL_PLITA", QT_TRANSLATE_NOOP("HousingPage", "Электроплита (напольная)")},
    {"BL_GAZ_PRIR", QT_TRANSLATE_NOOP("HousingPage", "газ сетевой (природный)")},
    {"BL_GAZ_PRIV", QT_TRANSLATE_NOOP("HousingPage", "газ сжиженный (в балонах, газгольдерах)")},
};
// The renewable-sources heading is inserted just before this column's box; the column must stay in
// Amenities, or the heading is never shown.
constexpr const char *FirstRenewable = "BL_OTOPL_PROCH_SUN";

} // namespace

HousingPage::HousingPage(TFDM &fdm, PromptPort &port, QWidget *parent)
    : QWidget(parent)
    , m_housing(fdm.section(u"TRZHF"_s))
    , m_port(port)
{
    // Failures raised while a widget writes to the row are reported through the port rather than
    // leaving the slot.
    m_binding = new FieldBinding(
        m_housing, [&port](const std::exception &e) { AppExceptionHandler(port).AppException(e); }, this);
    auto *content = new QWidget(this);
    auto *texts = new UiTexts(this, "HousingPage");
    // Captions are children of content, so they scroll with the form.
    auto caption = [&](const char *text) { return texts->label(text, content); };

    // Every created widget is named after its column and registered in m_fields; creating a second
    // widget for the same column replaces the first in the map.
    auto named = [&]<typename W>(W *widget, const QString &column) {
        widget->setObjectName(column);
        m_fields.insert(column, widget);
        return widget;
    };
    // A line edit bound to the column; an input filter is attached even with the default options.
    auto text = [&](const QString &column, const InputFilter::Options &options = {}) {
        auto *edit = named(new QLineEdit(content), column);
        m_binding->bindLineEdit(edit, column);
        InputFilter::attach(edit, options);
        return edit;
    };
    // Date edits also get the year check, which is given the port.
    auto date = [&](const QString &column) {
        auto *edit = named(new DateEdit(content), column);
        m_binding->bindDateEdit(edit, column);
        YearCheck::attach(edit, port);
        return edit;
    };
    auto lookup = [&](const QString &column, const QString &referenceTable) {
        auto *combo = named(new QComboBox(content), column);
        // Long reference names would widen the form past the amenities.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(24);
        // The combo lists the named reference table and stores the chosen entry into the column.
        m_binding->bindReferenceLookup(combo, column, fdm.reference(referenceTable));
        return combo;
    };

    auto *form = new QFormLayout;
    // IKD is one of the fields Housing::beforePost refuses to save empty; it takes at most 16
    // digits.
    form->addRow(caption(QT_TR_NOOP("Идентификационный код дома*")), text(u"IKD"_s, {.digitsOnly = true, .maxLength = 16}));
    form->addRow(caption(QT_TR_NOOP("Идентификационный код квартиры")), text(u"FLAT_ID"_s, {.maxLength = 16}));
    // Kept with the row, not shown.
    text(u"AR"_s, {.digitsOnly = true, .maxLength = 16})->hide();
    // A change of SPVOB_ID in the row makes Housing release the card's flat edit.
    form->addRow(caption(QT_TR_NOOP("Тип жилого дома (квартиры):")), lookup(u"SPVOB_ID"_s, u"KPU_SPR_SPVOB"_s));

    auto *situation = new QGroupBox(content);
    texts->title(situation, QT_TR_NOOP("Ситуация дома*"));
    auto *situationGrid = new QGridLayout(situation);
    // The group is not bound: its button ids 0 and 1 are the IS_RETIRED values the buttons stand
    // for.
    m_situation = new QButtonGroup(this);
    auto *livedIn = new QRadioButton(situation);
    auto *left = new QRadioButton(situation);
    texts->text(livedIn, QT_TR_NOOP("Дом жилой"));
    texts->text(left, QT_TR_NOOP("Дом выбыл"));
    livedIn->setObjectName(u"IS_RETIRED_0"_s);
    left->setObjectName(u"IS_RETIRED_1"_s);
    m_situation->addButton(livedIn, 0);
    m_situation->addButton(left, 1);
    m_retireDateCaption = texts->label(QT_TR_NOOP("дата выбытия"), situation);
    m_retireReasonCaption = texts->label(QT_TR_NOOP("причина выбытия"), situation);
    situationGrid->addWidget(livedIn, 0, 0);
    // HS_ID belongs to the "lived in" line: it is enabled only in that situation, and a row with
    // IS_RETIRED 0 and no HS_ID is refused on save.
    situationGrid->addWidget(lookup(u"HS_ID"_s, u"KPU_SPR_HS"_s), 0, 1, 1, 3);
    situationGrid->addWidget(left, 1, 0);
    situationGrid->addWidget(m_retireDateCaption, 1, 1);
    situationGrid->addWidget(date(u"DATE_RETIRE"_s), 1, 2);
    situationGrid->addWidget(m_retireReasonCaption, 2, 1);
    // DATE_RETIRE and RETIRED_ID are enabled only for a house that has left; a left house lacking
    // either is refused on save.
    situationGrid->addWidget(lookup(u"RETIRED_ID"_s, u"KPU_SPR_HR"_s), 2, 2, 1, 2);
    situationGrid->setColumnStretch(3, 1);
    form->addRow(situation);

    form->addRow(caption(QT_TR_NOOP("Вид собственности жилого помещения (квартиры)*")), lookup(u"VSZHP_ID"_s, u"KPU_SPR_VSZHP"_s));
    // Areas show both places they are stored with, so a value is never rounded on its way back.
    form->addRow(caption(QT_TR_NOOP("общая площадь*")), text(u"FULL_SQ"_s, {.maxLength = 11}));
    form->addRow(caption(QT_TR_NOOP("жилая площадь*")), text(u"LIVING_SQ"_s, {.maxLength = 11}));
    // The room count picks the row of area notices in Housing: for example, 2 rooms with a living
    // area of 10 is below that row's 11, so the two-room notice is shown and the save still goes
    // on.
    form->addRow(caption(QT_TR_NOOP("Количество комнат*")), text(u"KOL_KOMNAT"_s, {.digitsOnly = true, .maxLength = 9}));
    form->addRow(caption(QT_TR_NOOP("Материал наружных стен*")), lookup(u"HW_ID"_s, u"KPU_SPR_HW"_s));
    form->addRow(caption(QT_TR_NOOP("Год ввода в эксплуатацию")), date(u"DATE_ENTER"_s));
    QLineEdit *actual = text(u"DATE_ACTUAL"_s);
    actual->setReadOnly(true); // kept by the database
    form->addRow(caption(QT_TR_NOOP("Дата актуализации")), actual);

    auto *amenities = new QGroupBox(content);
    texts->title(amenities, QT_TR_NOOP("Благоустройство (да/нет)"));
    auto *amenityList = new QVBoxLayout(amenities);
    // Boxes are added in the order of Amenities, which is the order of the page.
    for (const Amenity &amenity : Amenities) {
        const QString column = QString::fromLatin1(amenity.field);
        if (column == QLatin1String(FirstRenewable))
            amenityList->addWidget(texts->label(QT_TR_NOOP("от возобновляемых источников энергии:"), amenities));
        // Ticking a box of a group makes Housing::fieldChanged set the others to 0, e.g. ticking
        // BL_GAZ_PRIV clears BL_GAZ_PRIR.
        auto *box = named(new QCheckBox(amenities), column);
        texts->text(box, amenity.caption);
        m_binding->bindCheckBox(box, column);
        amenityList->addWidget(box);
    }
    amenityList->addStretch();

    auto *columns = new QHBoxLayout(content);
    columns->addLayout(form);
    columns->addWidget(amenities, 1); // the long captions get the room
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto *layout = new QVBoxLayout(this);
    // The housing row's own actions; the card's are those of the main window.
    layout->addWidget(new RowActions(m_housing, port, this));
    layout->addWidget(scroll, 1);

    // idClicked carries the button id, which is the IS_RETIRED value to write.
    connect(m_situation, &QButtonGroup::idClicked, this, &HousingPage::situationClicked);
    // Anything that may bring another row or another state redraws the situation: a reset, a move,
    // a state change or a removed row.
    auto rowShown = [this] {
        showSituation();
        situationChanged();
    };
    connect(&m_housing, &Dataset::reset, this, rowShown);
    connect(&m_housing, &Dataset::currentRowChanged, this, rowShown);
    connect(&m_housing, &Dataset::stateChanged, this, rowShown);
    connect(&m_housing, &Dataset::rowRemoved, this, rowShown);
    // Bound widgets follow a changed value by themselves; the unbound radio group and the enabling
    // of the situation fields need this.
    connect(&m_housing, &Dataset::valueChanged, this, [this](const QString &column) {
        if (column == u"IS_RETIRED"_s) {
            showSituation();
            situationChanged();
        }
    });
    // Called once, so the page matches the row that is current when the page is built.
    rowShown();
}

QRadioButton *HousingPage::situationButton(int isRetired) const
{
    // Id 0 is "lived in" and 1 is "left"; an id the group lacks gives a null pointer.
    return qobject_cast<QRadioButton *>(m_situation->button(isRetired));
}

void HousingPage::situationChanged()
{
    // Situation None (closed or empty dataset, or a null IS_RETIRED) leaves HS_ID and the
    // retirement fields all disabled.
    const Housing::Situation situation = Housing::situation(m_housing);
    const bool livedIn = situation == Housing::Situation::LivedIn;
    const bool left = situation == Housing::Situation::Left;
    m_fields.value(u"HS_ID"_s)->setEnabled(livedIn);
    for (QWidget *w : {m_fields.value(u"DATE_RETIRE"_s), m_fields.value(u"RETIRED_ID"_s),
                       static_cast<QWidget *>(m_retireDateCaption), static_cast<QWidget *>(m_retireReasonCaption)})
        w->setEnabled(left);
}

// The radio group shows IS_RETIRED of the current row; NULL ticks neither.
void HousingPage::showSituation()
{
    const Housing::Situation situation = Housing::situation(m_housing);
    if (situation == Housing::Situation::None) {
        // An exclusive group will not let its checked button be unchecked, so exclusivity is
        // lifted while both buttons are cleared, then restored.
        m_situation->setExclusive(false);
        for (QAbstractButton *b : m_situation->buttons())
            b->setChecked(false);
        m_situation->setExclusive(true);
        return;
    }
    situationButton(situation == Housing::Situation::Left ? 1 : 0)->setChecked(true);
}

// As a bound widget does: the user's choice starts editing the row.
void HousingPage::situationClicked(int isRetired)
{
    Dataset &housing = m_housing;
    guarded(m_port, [&] {
        // With no row the click writes nothing, and the redraw below puts the buttons back as the
        // row stands.
        if (!housing.isActive() || housing.isEmpty())
            return;
        if (!housing.isEditing())
            housing.edit();
        housing.setValue(u"IS_RETIRED"_s, isRetired);
    });
    // Runs even when the write failed or did nothing, so the buttons never show a value the row
    // does not hold.
    showSituation();
    situationChanged();
}

QList<CaptionedField> HousingPage::amenities()
{
    QList<CaptionedField> list;
    for (const Amenity &amenity : Amenities)
        list.append({QString::fromLatin1(amenity.field), tr(amenity.caption).trimmed()});
    return list;
}
