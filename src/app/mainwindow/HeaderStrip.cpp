/*
 * Shows the current card above the pages as read-only labels. Two rows of field labels are built,
 * one per book, and each value label is kept in a hash under the field's name. `showCard` fills
 * them from the list's columns of the same names. `showBook` picks which row and which
 * household-only labels are visible. The household's head and house status come from a stored
 * state, which is composed again through the texts binding; until `setHouseholdState` first runs,
 * that composition does nothing.
 */
#include "app/mainwindow/HeaderStrip.h"

#include "app/services/UiTexts.h"
#include "db/Dataset.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// A field value that can be read and copied but not typed into.
QLabel *valueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setTextFormat(Qt::PlainText);
    // At least four digit widths wide, so a short value still has room.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(u'0') * 4);
    return label;
}

QWidget *fieldRow(QWidget *parent, UiTexts &texts, const QList<std::pair<QString, const char *>> &fields,
                  QHash<QString, QLabel *> &values)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto &[field, caption] : fields) {
        // The ID field is captioned with its own name, untranslated; the other captions go through
        // the texts object.
        layout->addWidget(field == u"ID"_s ? new QLabel(field, row) : texts.label(caption, row));
        QLabel *value = valueLabel(row);
        // The field name doubles as the label's object name and, below, as its key in `values`.
        value->setObjectName(field);
        // The ID value keeps its minimum width; the other values share the remaining space.
        layout->addWidget(value, field == u"ID"_s ? 0 : 1);
        values.insert(field, value);
    }
    return row;
}

} // namespace

HeaderStrip::HeaderStrip(QWidget *parent)
    : QWidget(parent)
{
    auto *texts = new UiTexts(this, "HeaderStrip");
    m_household = fieldRow(this, *texts,
                           {{u"ID"_s, nullptr},
                            {u"LS"_s, QT_TR_NOOP("Лицевой счет")},
                            {u"STREET"_s, QT_TR_NOOP("Улица")},
                            {u"HOUSE"_s, QT_TR_NOOP("Дом")},
                            {u"FLAT"_s, QT_TR_NOOP("Квартира")}},
                           m_householdFields);
    m_farm = fieldRow(this, *texts,
                      {{u"ID"_s, nullptr},
                       {u"FIO"_s, QT_TR_NOOP("ФИО главы хозяйства")},
                       {u"RNN"_s, QT_TR_NOOP("РНН")},
                       {u"IIN"_s, QT_TR_NOOP("ИИН")},
                       {u"BIN"_s, QT_TR_NOOP("БИН")},
                       {u"NAME"_s, QT_TR_NOOP("Наименование")}},
                      m_farmFields);
    // A click on the strip takes the focus, so typing that follows goes nowhere.
    setFocusPolicy(Qt::ClickFocus);
    m_headCaption = texts->label(QT_TR_NOOP("ФИО главы"), this);
    m_head = valueLabel(this);
    m_head->setObjectName(u"headOfHousehold"_s);
    m_deleted = texts->label(QT_TR_NOOP("Карточка удалена"), this);
    m_deleted->setStyleSheet(u"color: red; font-weight: bold"_s);
    m_houseStatus = new QLabel(this);
    m_houseStatus->setStyleSheet(u"color: red"_s);

    auto *labels = new QHBoxLayout;
    labels->addWidget(m_headCaption);
    labels->addWidget(m_head, 1);
    labels->addWidget(m_houseStatus);
    labels->addWidget(m_deleted);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_household);
    layout->addWidget(m_farm);
    layout->addLayout(labels);

    m_deleted->hide();
    m_houseStatus->hide();
    // The strip starts in the farm book, like `m_book`.
    showBook(Book::Farm);
    texts->bind([this] { showHouseholdState(); });
}

void HeaderStrip::showBook(Book book)
{
    m_book = book;
    const bool household = book == Book::Household;
    m_household->setVisible(household);
    m_farm->setVisible(!household);
    m_headCaption->setVisible(household);
    m_head->setVisible(household);
    // The status label reappears only if an earlier household state left text in it.
    m_houseStatus->setVisible(household && !m_houseStatus->text().isEmpty());
}

void HeaderStrip::showCard(const Dataset &list)
{
    const auto &fields = m_book == Book::Household ? m_householdFields : m_farmFields;
    const bool hasRow = list.isActive() && !list.isEmpty();
    // Each label is filled from the list's column with the same name as its key, so the field
    // names above must be column names of the list.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        it.value()->setText(hasRow ? list.value(it.key()).toString() : QString());
}

void HeaderStrip::setHouseholdState(const HouseholdCardState &state)
{
    m_state = state;
    showHouseholdState();
}

// Composed in the active language: the head's name or its absence, the house status.
void HeaderStrip::showHouseholdState()
{
    if (!m_state)
        return; // no household shown yet
    m_head->setText(m_state->headOfHousehold());
    const QString status = m_state->houseStatus();
    m_houseStatus->setText(status);
    // A status text set while the farm book is open stays hidden until the household book is
    // shown.
    m_houseStatus->setVisible(m_book == Book::Household && !status.isEmpty());
}

void HeaderStrip::setDeletedVisible(bool visible)
{
    m_deleted->setVisible(visible);
}

QString HeaderStrip::householdText(const QString &field) const
{
    // The field is one of the household keys set in the constructor.
    return m_householdFields.value(field)->text();
}

QString HeaderStrip::farmText(const QString &field) const
{
    return m_farmFields.value(field)->text();
}

QString HeaderStrip::headOfHousehold() const
{
    return m_head->text();
}
