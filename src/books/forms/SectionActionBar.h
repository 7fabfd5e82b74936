#pragma once

#include <QWidget>

class Dataset;
class PromptPort;
class QPushButton;

// The row actions of a section form ("Добавить", "Удалить", "Сохранить",
// "Отменить") over its dataset; the card's actions are the main window's.
// Each runs guarded, so a rule's refusal keeps the row in editing, and the
// buttons follow the dataset's state: adding and removing while browsing,
// saving and cancelling while editing.
class SectionActionBar : public QWidget
{
    Q_OBJECT

public:
    SectionActionBar(Dataset &dataset, PromptPort &port, QWidget *parent = nullptr);

private:
    void updateActions();

    Dataset &m_dataset;
    QPushButton *m_add;
    QPushButton *m_remove;
    QPushButton *m_save;
    QPushButton *m_cancel;
};
