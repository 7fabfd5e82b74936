/*
 * Builds a modal picker of the okrug's settlements. The caller constructs it once over a
 * settlement dataset and calls prepare with the card's current settlement ID before each showing.
 * After the dialog is accepted, the caller reads settlementId and settlementName, which both come
 * from the combo box's current item. The dataset belongs to the caller: it is opened here only
 * when needed and is otherwise only read.
 */
#include "views/TfrmChangeKato.h"

#include "app/services/UiTexts.h"
#include "db/Dataset.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmChangeKato::TfrmChangeKato(Dataset &settlements, QWidget *parent)
    : QDialog(parent)
    , m_settlements(settlements)
    , m_kato(new QComboBox(this))
    , m_save(new QPushButton(this))
    , m_close(new QPushButton(this))
{
    setObjectName(u"TfrmChangeKato"_s);
    auto *texts = new UiTexts(this, "TfrmChangeKato");
    texts->windowTitle(this, QT_TR_NOOP("Корректировка КАТО"));
    auto *label = new QLabel(this);
    texts->text(label, QT_TR_NOOP("КАТО"));
    texts->text(m_save, QT_TR_NOOP("Сохранить"));
    texts->text(m_close, QT_TR_NOOP("Закрыть"));
    m_kato->setMaxVisibleItems(9);
    m_kato->setMinimumContentsLength(30);
    label->setBuddy(m_kato);
    connect(m_save, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_kato);
    layout->addLayout(buttons);
}

void TfrmChangeKato::prepare(const QVariant &currentId)
{
    // The dataset is opened only when the caller has not opened it, so a repeated prepare reuses
    // the rows already loaded.
    if (!m_settlements.isActive())
        m_settlements.open();
    // Clearing first keeps a second prepare from appending every settlement to the list again.
    m_kato->clear();
    for (int row = 0; row < m_settlements.recordCount(); ++row)
        m_kato->addItem(m_settlements.valueAt(row, u"NAME"_s).toString(), m_settlements.valueAt(row, u"ID"_s));
    // findData returns -1 when currentId is invalid or not in the list, which leaves no item
    // selected, so settlementId stays an invalid QVariant until the user picks one.
    m_kato->setCurrentIndex(m_kato->findData(currentId));
}

QVariant TfrmChangeKato::settlementId() const
{
    return m_kato->currentIndex() < 0 ? QVariant() : m_kato->currentData();
}

QString TfrmChangeKato::settlementName() const
{
    return m_kato->currentText();
}
