#pragma once

#include <QHash>
#include <QWidget>

class FarmCard;
class FieldBinding;
class OkedSelector;
class PromptPort;
class QCheckBox;
class QLabel;
class QLineEdit;
class TFDM;

// The "Карточка" page of the farm book: the farm card's fields bound to the
// farm list's current row, the "Карточка удалена" marking with its date, and
// the card's activities (OkedSelector).
class FarmCardPage : public QWidget
{
    Q_OBJECT

public:
    FarmCardPage(TFDM &fdm, FarmCard &card, PromptPort &port, QWidget *parent = nullptr);

    QLineEdit *edit(const QString &field) const { return m_edits.value(field); }
    QCheckBox *deletedBox() const { return m_deleted; }
    QLabel *deletionDate() const { return m_deletionDate; }
    OkedSelector &activities() const { return *m_activities; }

private:
    void showDeletion(bool deleted);

    TFDM &m_fdm;
    FieldBinding *m_binding;
    QHash<QString, QLineEdit *> m_edits;
    QCheckBox *m_deleted;
    QLabel *m_deletionDate;
    OkedSelector *m_activities;
};
