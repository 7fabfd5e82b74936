/*
 * Builds a one-row-at-a-time editor over a Dataset. The page holds a RowActions bar, previous and
 * next arrows, a "row / count" label, and a content widget where callers add fields. text, lookup
 * and shown create widgets on content, bind them to a column through the page's FieldBinding, and
 * record them by column name. showPlace runs on every dataset signal that can change the row
 * count, position or state, and updates the label and the arrows.
 */
#include "books/forms/SectionFormPage.h"

#include "app/services/AppException.h"
#include "books/forms/RowActions.h"
#include "db/Dataset.h"
#include "db/FieldBinding.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SectionFormPage::SectionFormPage(Dataset &dataset, PromptPort &port, QWidget *parent)
    : QWidget(parent)
    , m_dataset(dataset)
{
    m_binding = new FieldBinding(
        dataset, [&port](const std::exception &e) { AppExceptionHandler(port).AppException(e); }, this);
    m_actions = new RowActions(dataset, port, this);
    m_content = new QWidget(this);

    auto arrow = [&](Qt::ArrowType type, const QString &name, std::function<void()> move) {
        auto *b = new QToolButton(this);
        b->setArrowType(type);
        b->setObjectName(name);
        // Moves run through guarded, so a failure while leaving the current row is reported
        // instead of escaping.
        connect(b, &QToolButton::clicked, this, [&port, move] { guarded(port, move); });
        return b;
    };
    m_previous = arrow(Qt::LeftArrow, u"previous"_s, [&dataset] { dataset.prior(); });
    m_next = arrow(Qt::RightArrow, u"next"_s, [&dataset] { dataset.next(); });
    m_place = new QLabel(this);
    m_place->setObjectName(u"place"_s);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_actions, 1);
    bar->addWidget(m_previous);
    bar->addWidget(m_place);
    bar->addWidget(m_next);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_content);
    layout->addStretch();

    auto place = [this] { showPlace(); };
    connect(&dataset, &Dataset::reset, this, place);
    connect(&dataset, &Dataset::currentRowChanged, this, place);
    connect(&dataset, &Dataset::stateChanged, this, place);
    connect(&dataset, &Dataset::rowRemoved, this, place);
    connect(&dataset, &Dataset::rowInserted, this, place);
    showPlace();
}

void SectionFormPage::showPlace()
{
    // An inactive dataset gives 0 rows and position -1, which empties the label and disables both
    // arrows.
    const int rows = m_dataset.isActive() ? m_dataset.recordCount() : 0;
    const int row = m_dataset.isActive() ? m_dataset.recNo() : -1;
    // Example: recNo 1 of 3 rows shows "2 / 3" with both arrows enabled; at recNo 2, next is
    // disabled because 2 is not below 2.
    m_place->setText(rows > 0 ? u"%1 / %2"_s.arg(row + 1).arg(rows) : QString());
    m_previous->setEnabled(row > 0);
    m_next->setEnabled(row >= 0 && row < rows - 1);
}

QLineEdit *SectionFormPage::text(const QString &column, const InputFilter::Options &options)
{
    auto *edit = new QLineEdit(m_content);
    edit->setObjectName(column);
    // A second widget for the same column replaces the first in the map.
    m_fields.insert(column, edit);
    m_binding->bindLineEdit(edit, column);
    InputFilter::attach(edit, options);
    return edit;
}

QComboBox *SectionFormPage::lookup(const QString &column, Dataset &referenceList)
{
    auto *combo = new QComboBox(m_content);
    combo->setObjectName(column);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Thirty characters keep a lookup wide enough for its names even before the list is filled.
    combo->setMinimumContentsLength(30);
    m_fields.insert(column, combo);
    m_binding->bindReferenceLookup(combo, column, referenceList);
    return combo;
}

QLineEdit *SectionFormPage::shown(const QString &column)
{
    QLineEdit *edit = text(column);
    // Bound and filtered like any text field, but the user cannot type into it.
    edit->setReadOnly(true);
    return edit;
}
