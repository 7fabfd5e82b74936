#pragma once

#include "db/DatasetTableModel.h"

#include <QWidget>

class Dataset;
class PromptPort;
class QTableView;
class RowActions;

// A section edited as a list: its rows in an editable grid under the bar of
// row actions. The date of actualisation is shown, not edited; the
// cells' editors are those of GridCellEditors. Errors of an edit (a
// read-only section, a value too long) and a refused save reach the user
// through the port.
class SectionGridPage : public QWidget
{
    Q_OBJECT

public:
    SectionGridPage(Dataset &dataset, DatasetTableModel::ColumnSource columns, PromptPort &port,
                    QWidget *parent = nullptr);

    QTableView *grid() const { return m_grid; }
    RowActions *actions() const { return m_actions; }

private:
    QTableView *m_grid;
    RowActions *m_actions;
};
