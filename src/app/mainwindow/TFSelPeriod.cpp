/*
 * Builds the period-and-settlement dialog from a period list and a combo box whose rows mirror the
 * settlement dataset's rows one to one. prepare fills both before each opening, and accept decides
 * whether the choice may close the dialog. The getters read the current combo row back from the
 * dataset. The Settings button runs onSettings, then rebuilds the combo and restores the earlier
 * pick by its ID.
 */
#include "app/mainwindow/TFSelPeriod.h"

#include "app/services/PeriodList.h"
#include "app/services/PromptPort.h"
#include "db/Dataset.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFSelPeriod::TFSelPeriod(Dataset &settlements, PromptPort &port, QWidget *parent)
    : QDialog(parent)
    , m_settlements(settlements)
    , m_port(port)
{
    m_periods = new QListWidget(this);
    m_settlement = new QComboBox(this);
    m_settlement->setMinimumContentsLength(30);

    m_ok = new QPushButton(this);
    m_cancel = new QPushButton(this);
    m_settings = new QPushButton(this);
    // OK is the default button, so Enter goes through the same accept checks.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_settings, &QPushButton::clicked, this, [this] {
        // The okrug may change there; the settlement picked so far stays
        // picked if the okrug still has it.
        const int chosen = settlement().id;
        if (onSettings)
            onSettings();
        fillSettlements();
        selectSettlement(chosen);
    });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_settings);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    m_periodLabel = new QLabel(this);
    m_settlementLabel = new QLabel(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_periodLabel);
    layout->addWidget(m_periods);
    layout->addWidget(m_settlementLabel);
    layout->addWidget(m_settlement);
    layout->addLayout(buttons);
    retranslateUi();
}

void TFSelPeriod::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// The period entries are renamed in place, so the chosen one stays chosen.
void TFSelPeriod::retranslateUi()
{
    setWindowTitle(tr("Период для работы"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Отмена"));
    m_settings->setText(tr("Настройки"));
    m_periodLabel->setText(tr("Выберите период"));
    m_settlementLabel->setText(tr("Выберите нас.пункт"));
    for (int i = 0; i < m_periods->count(); ++i)
        m_periods->item(i)->setText(PeriodList::name(i));
}

void TFSelPeriod::prepare(int periodIndex, int settlementId)
{
    m_periods->clear();
    m_periods->addItems(PeriodList::names());
    // An index outside the list falls back to the first entry: both prepare(-1) and prepare(count)
    // select row 0.
    m_periods->setCurrentRow(periodIndex >= 0 && periodIndex < m_periods->count() ? periodIndex : 0);
    // Refilled on each opening, so an okrug changed through Settings shows its current
    // settlements.
    fillSettlements();
    selectSettlement(settlementId);
}

void TFSelPeriod::accept()
{
    // An okrug without settlements leaves nothing to choose: the caller ends
    // the start (or keeps the current choice) once the user has read why.
    if (m_settlement->count() == 0) {
        m_port.warning(tr("В сельском округе нет ни одного населенного пункта. Выберите сельский округ "
                          "в «Настройки»."));
        // Closes as accepted with no settlement chosen; callers tell this case apart through
        // hasSettlement().
        QDialog::accept();
        return;
    }
    // The period is checked before the settlement, so with both missing only the period message
    // shows; the dialog stays open with the choices made so far.
    if (periodIndex() < 0) {
        m_port.warning(tr("Не выбран период. Выберите период в списке «Выберите период»."));
        return;
    }
    if (!hasSettlement()) {
        m_port.warning(tr("Не выбран населенный пункт. Выберите его в списке «Выберите нас.пункт»."));
        return;
    }
    QDialog::accept();
}

void TFSelPeriod::fillSettlements()
{
    // Opened only when it is not active; an open dataset is read as it stands.
    if (!m_settlements.isActive())
        m_settlements.open();
    m_settlement->clear();
    // Combo row i is dataset row i. selectSettlement and settlement() rely on this to map a combo
    // row back to the dataset, without using the item data.
    for (int row = 0; row < m_settlements.recordCount(); ++row) {
        m_settlement->addItem(m_settlements.valueAt(row, u"NAME"_s).toString(),
                              m_settlements.valueAt(row, u"KATO"_s));
    }
    // No settlement is preselected; prepare and the Settings handler pick one through
    // selectSettlement.
    m_settlement->setCurrentIndex(-1);
}

void TFSelPeriod::selectSettlement(int id)
{
    // Linear search by ID. An ID not in the list leaves the current selection, which right after
    // fillSettlements is none.
    for (int row = 0; row < m_settlements.recordCount(); ++row) {
        if (m_settlements.valueAt(row, u"ID"_s).toInt() == id) {
            m_settlement->setCurrentIndex(row);
            return;
        }
    }
}

int TFSelPeriod::periodIndex() const
{
    return m_periods->currentRow();
}

QString TFSelPeriod::periodName() const
{
    const QListWidgetItem *item = m_periods->currentItem();
    return item ? item->text() : QString();
}

bool TFSelPeriod::hasSettlement() const
{
    return m_settlement->currentIndex() >= 0;
}

SettlementChoice TFSelPeriod::settlement() const
{
    const int row = m_settlement->currentIndex();
    // With no selection, the default choice is returned: empty strings and ID 0.
    if (row < 0)
        return {};
    return {m_settlements.valueAt(row, u"KATO"_s).toString(),
            m_settlements.valueAt(row, u"NAME"_s).toString(),
            m_settlements.valueAt(row, u"ID"_s).toInt()};
}
