#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Dataset;
class FieldBinding;
class PromptPort;
class QComboBox;
class QLineEdit;
class QWidget;
class TFDM;

// The economic activities of a farm card: the list of every activity
// ("code name" in the interface language) from which further codes are
// added to SEC_OKED, the SEC_OKED edit that only empties on request, and
// the main activity PRIM_OKED. Codes are the five characters before the
// first blank of an entry.
//
// The controls stand on the card page without being shown; the farm card
// keeps what they hold.
class OkedSelector : public QObject
{
    Q_OBJECT

public:
    // Controls are made as children of `page`, hidden, and bound through `binding`.
    OkedSelector(TFDM &fdm, PromptPort &port, FieldBinding &binding, QWidget *page);

    // Fills the list of activities again from the activity list, in the
    // active language (at the main window's activation and a language switch).
    void fill();

    // An entry of the list chosen: its code is added to SEC_OKED, unless the
    // entry has no five-character code (oked5, the choice cleared) or the
    // code is there already ("Данный окед уже имеется!").
    void choose(const QString &entry);
    // Backspace or "." in the SEC_OKED edit: asks, then empties SEC_OKED.
    void askToClearSecondary();
    // An entry chosen in the main-activity list: one without a five-character
    // code shows oked5 and clears PRIM_OKED.
    void choosePrimary(const QString &entry);

    QComboBox *activities() const { return m_activities; }
    QLineEdit *secondary() const { return m_secondary; }
    QComboBox *primary() const { return m_primary; }

    static QString duplicateText();
    static QString clearQuestion();

private:
    // The code of an entry; empty when its first blank is not after five characters.
    static QString codeOf(const QString &entry);
    void editCard();

    TFDM &m_fdm;
    PromptPort &m_port;
    QComboBox *m_activities;
    QLineEdit *m_secondary;
    QComboBox *m_primary;
};
