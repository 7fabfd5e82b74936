/*
 * Period picker for exporting the books: a read-only grid over a Dataset of sliced periods,
 * selecting one row at a time, with "Экспорт" as the default button. prepare() binds the dataset
 * and refreshes the button. accept() refuses while that dataset is empty, which also covers Enter
 * on the default button. Only a pointer to the dataset is kept, so the dataset must outlive its
 * use here.
 */
#include "exchange/TFExpPK.h"

#include "app/services/UiTexts.h"
#include "db/Dataset.h"
#include "db/DatasetTableModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFExpPK::TFExpPK(QWidget *parent)
    : QDialog(parent)
    , m_grid(new QTableView(this))
{
    setObjectName(u"TFExpPK"_s);
    auto *texts = new UiTexts(this, "TFExpPK");
    texts->windowTitle(this, QT_TRANSLATE_NOOP("TFExpPK", "Экспорт данных книг"));
    QLabel *label = texts->label(QT_TRANSLATE_NOOP("TFExpPK", "Выберите период"), this);
    m_export = texts->button(QT_TRANSLATE_NOOP("TFExpPK", "Экспорт"), this);
    m_cancel = texts->button(QT_TRANSLATE_NOOP("TFExpPK", "Отмена"), this);
    m_export->setDefault(true);
    connect(m_export, &QPushButton::clicked, this, &TFExpPK::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TFExpPK::reject);

    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_export);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(520, 320);
}

void TFExpPK::prepare(Dataset &periods)
{
    m_periods = &periods;
    auto columns = [] {
        return QList<DatasetTableModel::Column>{
            {u"ID"_s, u"ID"_s},
            {u"DATE_PERIOD"_s, tr("Период")},
            {u"VERSION_N"_s, tr("Версия")},
            {u"ACTUAL_DATE"_s, tr("Дата актуализации")},
        };
    };
    auto *model = new DatasetTableModel(periods, columns, m_grid);
    model->setReadOnly(true);
    // The previous model is taken before the new one is attached and deleted after it. Repeated
    // prepare() calls therefore never leave the grid on a freed model and do not pile up models
    // under the grid.
    QAbstractItemModel *old = m_grid->model();
    model->attach(m_grid);
    delete old;
    // An empty dataset has no first record to move to, and in that case the button stays disabled.
    if (!periods.isEmpty())
        periods.first();
    updateButton();
}

void TFExpPK::accept()
{
    if (!m_periods || m_periods->isEmpty())
        return;
    QDialog::accept();
}

void TFExpPK::updateButton()
{
    m_export->setEnabled(m_periods && !m_periods->isEmpty());
}
