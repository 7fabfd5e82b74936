#include "books/forms/SectionGridPage.h"

#include "app/services/AppException.h"
#include "books/forms/GridCellEditors.h"
#include "books/forms/RowActions.h"
#include "db/Dataset.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

SectionGridPage::SectionGridPage(Dataset &dataset, DatasetTableModel::ColumnSource columns, PromptPort &port,
                                 QWidget *parent)
    : QWidget(parent)
{
    m_actions = new RowActions(dataset, port, this);
    m_grid = new QTableView(this);
    // Known by name: the dataset may not be open yet when the columns are asked.
    auto keptDates = [columns = std::move(columns)] {
        QList<DatasetTableModel::Column> shown = columns();
        for (DatasetTableModel::Column &column : shown)
            column.readOnly = column.field == u"ACTUAL_DATE" || column.field == u"DATE_ACTUAL";
        return shown;
    };
    auto *model = new DatasetTableModel(dataset, keptDates, m_grid);
    model->setErrorHandler([&port](const std::exception &e) { AppExceptionHandler(port).AppException(e); });
    model->attach(m_grid);
    m_grid->setItemDelegate(new GridCellEditors(m_grid));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    // The kind (or name) takes the room; the figures as much as they and their titles need.
    QHeaderView *header = m_grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (model->columnCount() > 0)
        header->setSectionResizeMode(0, QHeaderView::Stretch);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_actions);
    layout->addWidget(m_grid, 1);
}
