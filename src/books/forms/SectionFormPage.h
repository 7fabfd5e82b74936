#pragma once

#include "app/services/InputFilters.h"

#include <QHash>
#include <QString>
#include <QWidget>

class Dataset;
class FieldBinding;
class PromptPort;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class RowActions;

// A section edited a row at a time: the bar of row actions, arrows to move
// between the card's rows with the place of the shown one ("2 / 3"), and the
// fields the caller puts on content(), bound to the dataset. The widgets are
// made once; moving to another card only shows its rows.
class SectionFormPage : public QWidget
{
    Q_OBJECT

public:
    SectionFormPage(Dataset &dataset, PromptPort &port, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    RowActions *actions() const { return m_actions; }
    // The widget bound to a column, named after it.
    QWidget *field(const QString &column) const { return m_fields.value(column); }
    QToolButton *previous() const { return m_previous; }
    QToolButton *next() const { return m_next; }

    QLineEdit *text(const QString &column, const InputFilter::Options &options = {});
    QComboBox *lookup(const QString &column, Dataset &referenceList);
    // Kept by the database, shown only.
    QLineEdit *shown(const QString &column);

private:
    void showPlace();

    Dataset &m_dataset;
    FieldBinding *m_binding;
    RowActions *m_actions;
    QWidget *m_content;
    QToolButton *m_previous;
    QToolButton *m_next;
    QLabel *m_place;
    QHash<QString, QWidget *> m_fields;
};
