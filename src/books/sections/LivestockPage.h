#pragma once

#include "books/forms/CaptionedField.h"

#include <QHash>
#include <QString>
#include <QWidget>

class ExpandableGroup;
class FieldBinding;
class PromptPort;
class QLineEdit;
class TFDM;

// The livestock page of both books: the livestock row of the current card,
// each kind a block whose header row holds the kind's caption and total and
// whose groups show when the header is clicked. The totals, USLOV and the
// save rules are the dataset's (Livestock); the page only shows and edits.
// The widgets are built once and follow the dataset from card to card.
class LivestockPage : public QWidget
{
    Q_OBJECT

public:
    LivestockPage(TFDM &fdm, PromptPort &port, QWidget *parent = nullptr);

    // The edit of a shown column, named after it.
    QLineEdit *field(const QString &column) const { return m_fields.value(column); }
    // The block headed by `column` (a kind's total, or the first column of the header row).
    ExpandableGroup *group(const QString &column) const { return m_groups.value(column); }

    // Every count and catch of the page, top to bottom, with its caption;
    // the database's date and the calculated heads are left out.
    static QList<CaptionedField> captionedFields();

private:
    FieldBinding *m_binding;
    QHash<QString, QLineEdit *> m_fields;
    QHash<QString, ExpandableGroup *> m_groups;
};
