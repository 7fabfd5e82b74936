#pragma once

#include "books/SectionRegistry.h"
#include "books/household/HouseholdCard.h"

#include <QWidget>

#include <optional>

class Dataset;
class QLabel;

// The strip above the pages that names the current card: for a household its
// ID, account number, street, house, flat and head of household; for a farm
// its ID, head, RNN, IIN, BIN and name. Also the "Карточка удалена" label and
// the house status label. It only shows: its fields look like labels, not
// edits, and typing after a click on it goes nowhere (the focus leaves the
// card list, whose type-ahead would move to another card).
class HeaderStrip : public QWidget
{
    Q_OBJECT

public:
    explicit HeaderStrip(QWidget *parent = nullptr);

    void showBook(Book book);
    // Shows the current row of the open book's list (empty fields for none).
    void showCard(const Dataset &list);

    // The head of household and the house status belong to the household
    // book; the farm book never shows them. No status hides its label.
    void setHouseholdState(const HouseholdCardState &state);
    void setDeletedVisible(bool visible);

    QString householdText(const QString &field) const;
    QString farmText(const QString &field) const;
    QString headOfHousehold() const;

private:
    void showHouseholdState();

    std::optional<HouseholdCardState> m_state;
    QWidget *m_household, *m_farm;
    QHash<QString, QLabel *> m_householdFields, m_farmFields;
    QLabel *m_headCaption, *m_head, *m_deleted, *m_houseStatus;
    Book m_book = Book::Farm;
};
