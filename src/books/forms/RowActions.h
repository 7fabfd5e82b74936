#pragma once

#include <QWidget>

class Dataset;
class PromptPort;
class QPushButton;

// The bar of a section's own actions: "Добавить", "Удалить", "Сохранить" and
// "Отменить" of its rows, each enabled when it applies. A section made
// read-only for the period offers no adding or deleting; its rows stay shown.
// A rule's refusal or the database's error reaches the user through the port.
class RowActions : public QWidget
{
    Q_OBJECT

public:
    RowActions(Dataset &dataset, PromptPort &port, QWidget *parent = nullptr);

    QPushButton *add() const { return m_add; }
    QPushButton *remove() const { return m_remove; }
    QPushButton *save() const { return m_save; }
    QPushButton *cancel() const { return m_cancel; }

private:
    void update();

    Dataset &m_dataset;
    QPushButton *m_add;
    QPushButton *m_remove;
    QPushButton *m_save;
    QPushButton *m_cancel;
};
