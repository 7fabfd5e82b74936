#pragma once

#include <QDialog>

class Dataset;
class QPushButton;
class QTableView;

// "Экспорт данных книг": the sliced periods with their versions; "Экспорт"
// takes the selected one. With no sliced period there is nothing to take:
// the button stays off and the dialog cannot be confirmed.
class TFExpPK : public QDialog
{
    Q_OBJECT

public:
    explicit TFExpPK(QWidget *parent = nullptr);

    // Shows `periods` (the data module's list, just reopened), first row selected.
    void prepare(Dataset &periods);

    void accept() override;

    QTableView *grid() const { return m_grid; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void updateButton();

    Dataset *m_periods = nullptr;
    QTableView *m_grid;
    QPushButton *m_export;
    QPushButton *m_cancel;
};
