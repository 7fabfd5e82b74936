#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>

class Dataset;
class DateEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// Binds edit widgets to the fields of one dataset: each widget shows its
// field of the current row and is refreshed when the row moves, the dataset
// is reread, an edit is cancelled or posted, or the value changes. The first
// keystroke (or click) of the user while the dataset browses starts editing;
// on an empty dataset it is undone instead. Typed text is written to the
// field when the user leaves the widget, or before a post at the latest;
// text the user brought back to what was shown is not written, so a value
// is never rewritten in the form it was shown in.
//
// What every form gets from it: a text edit takes no more characters than
// its column holds; lists take the mouse wheel only while focused
// (WheelGuard); decimals show the places of their column and take "," or "."
// as the separator; a date field's rule (DateEdit::Rule) is asked before the
// date is written.
//
// Errors cannot leave a Qt slot, so they go to the handler: the "Cannot
// modify" of a read-only dataset, a value that does not convert ("'x' is not
// a valid floating point value"), a refused move. Abort is swallowed, since
// the rule that threw it has spoken already.
class FieldBinding : public QObject
{
    Q_OBJECT

public:
    using ErrorHandler = std::function<void(const std::exception &)>;

    FieldBinding(Dataset &dataset, ErrorHandler onError, QObject *parent = nullptr);
    ~FieldBinding() override;

    // Text of any field; Decimal and integer fields parse the text, date
    // fields read dd.MM.yyyy (empty text is NULL). On a text field the edit
    // takes at most the column's length.
    void bindLineEdit(QLineEdit *edit, const QString &field);
    // 1 ticked, 0 cleared; NULL shows cleared.
    void bindCheckBox(QCheckBox *box, const QString &field);
    // A lookup: the items are the rows of `lookup` showing `displayField`;
    // choosing one sets the field to its `keyField`. NULL shows no item.
    void bindLookup(QComboBox *combo, const QString &field, Dataset &lookup, const QString &keyField,
                    const QString &displayField);
    // A lookup into a reference list by its ID, showing the names of the
    // active language; the items follow the language when the list is
    // refreshed.
    void bindReferenceLookup(QComboBox *combo, const QString &field, Dataset &referenceList);
    // A date or timestamp field shown as its date; a blank edit is NULL.
    // Input the edit's rule refuses is not written: on leaving it stays in
    // the edit for mending; before a post the rule speaks and the post stops
    // with Abort, the row staying in editing.
    void bindDateEdit(DateEdit *edit, const QString &field);

    // Shows the current row in every bound widget, dropping typed text.
    void refresh();

private:
    enum class Kind { LineEdit, CheckBox, Lookup, DateEdit };
    struct Binding
    {
        Kind kind;
        QPointer<QWidget> widget;
        QString field;
        QPointer<Dataset> lookup;
        QString keyField;
        QString displayField;
        bool pending = false; // typed but not yet written
        QString shown;        // text edits: the text the field was shown with
    };
    enum class Moment { Leaving, Posting };

    void add(const Binding &binding);
    Binding *find(const QWidget *widget);
    void show(Binding &b);
    bool beginEdit(Binding &b);
    void userChanged(QWidget *widget);
    void writePending(Binding &b, Moment moment);
    void limitLength(Binding &b);
    QString shownText(const Binding &b, const QVariant &value) const;
    void fillLookup(Binding &b);
    void report(const std::exception &e);
    template<typename F>
    bool guarded(F &&action);

    QPointer<Dataset> m_dataset;
    ErrorHandler m_onError;
    QList<Binding> m_bindings;
    bool m_showing = false; // widgets change because we show a value, not because the user typed
};
