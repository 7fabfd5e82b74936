/*
 * Keeps each bound widget in step with one field of a dataset's current row and turns user input
 * back into field values. Dataset signals (reset, row move, return to browsing, change of the
 * current row) lead to show(), which clears any pending input and redisplays the field. The user's
 * first change goes through beginEdit(), which puts the dataset into editing; check boxes and
 * lookups write at once, while text and date edits only mark their binding pending and are written
 * by writePending() when editing finishes or when the dataset gathers input before a post.
 * m_showing marks changes made by show() and fillLookup(), so userChanged() ignores them.
 */
#include "db/FieldBinding.h"

#include "db/Dataset.h"
#include "db/DateEdit.h"
#include "db/ErrorGuard.h"
#include "db/ReferenceLists.h"
#include "db/WheelGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Keys of a lookup may come as int from one table and as qlonglong from another.
bool sameKey(const QVariant &a, const QVariant &b)
{
    // An invalid value (a NULL field or an item without data) never matches, so a NULL key selects
    // no item.
    if (!a.isValid() || !b.isValid())
        return false;
    bool okA = false;
    bool okB = false;
    const qlonglong x = a.toLongLong(&okA);
    const qlonglong y = b.toLongLong(&okB);
    // Example: int 5 and qlonglong 5 both convert and match; values that are not numbers fall back
    // to QVariant equality.
    if (okA && okB)
        return x == y;
    return a == b;
}

} // namespace

template<typename F>
bool FieldBinding::guarded(F &&action)
{
    // Exceptions from the action go to report(); callers treat a false result as failure and show
    // the field again.
    return runReporting(std::forward<F>(action), [this](const std::exception &e) { report(e); });
}

FieldBinding::FieldBinding(Dataset &dataset, ErrorHandler onError, QObject *parent)
    : QObject(parent)
    , m_dataset(&dataset)
    , m_onError(std::move(onError))
{
    connect(&dataset, &Dataset::reset, this, &FieldBinding::refresh);
    connect(&dataset, &Dataset::currentRowChanged, this, &FieldBinding::refresh);
    connect(&dataset, &Dataset::stateChanged, this, [this](DatasetState state) {
        // Posted, cancelled or closed: what the widgets hold is no longer input.
        if (state == DatasetState::Browse || state == DatasetState::Inactive)
            refresh();
    });
    connect(&dataset, &Dataset::rowChanged, this, [this](int row) {
        // Only the current row is redisplayed, and bindings still holding typed text are skipped
        // so a change elsewhere in the row does not wipe it.
        if (!m_dataset || row != m_dataset->recNo())
            return;
        for (Binding &b : m_bindings) {
            if (!b.pending)
                show(b);
        }
    });
    // The dataset calls this writer before a post, so text typed into an edit that never lost
    // focus still reaches the row.
    dataset.addInputWriter(this, [this] {
        for (Binding &b : m_bindings)
            writePending(b, Moment::Posting); // throws on invalid input, which stops the post
    });
}

FieldBinding::~FieldBinding() = default;

void FieldBinding::add(const Binding &binding)
{
    WheelGuard::install(binding.widget);
    // find() returns pointers into m_bindings, which an append may move, so such pointers are used
    // at once and never kept; show() then gives the new widget the current value.
    m_bindings.append(binding);
    show(m_bindings.last());
}

FieldBinding::Binding *FieldBinding::find(const QWidget *widget)
{
    for (Binding &b : m_bindings) {
        if (b.widget == widget)
            return &b;
    }
    return nullptr;
}

void FieldBinding::bindLineEdit(QLineEdit *edit, const QString &field)
{
    // The field name is kept upper-cased, so "area" and "AREA" bind the same field.
    add({Kind::LineEdit, edit, field.toUpper(), {}, {}, {}});
    // textEdited comes from typing, not from setText(), so only the user's keystrokes mark the
    // binding pending.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { userChanged(edit); });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
        if (Binding *b = find(edit))
            guarded([&] { writePending(*b, Moment::Leaving); });
    });
}

void FieldBinding::bindCheckBox(QCheckBox *box, const QString &field)
{
    add({Kind::CheckBox, box, field.toUpper(), {}, {}, {}});
    // clicked is emitted for user clicks only; the value is written at once and, when writing
    // fails, show() restores the tick from the field.
    connect(box, &QCheckBox::clicked, this, [this, box](bool checked) {
        Binding *b = find(box);
        if (!b || !beginEdit(*b))
            return;
        if (!guarded([&] { m_dataset->setValue(b->field, checked ? 1 : 0); }))
            show(*b);
    });
}

void FieldBinding::bindLookup(QComboBox *combo, const QString &field, Dataset &lookup, const QString &keyField,
                              const QString &displayField)
{
    Binding binding{Kind::Lookup, combo, field.toUpper(), &lookup, keyField, displayField};
    // Filling before add() lets the first show() find the item whose key matches the field.
    fillLookup(binding);
    add(binding);
    auto refill = [this, combo] {
        if (Binding *b = find(combo)) {
            fillLookup(*b);
            // fillLookup() clears the combo and with it the selection, so show() picks the current
            // key again among the new items.
            show(*b);
        }
    };
    connect(&lookup, &Dataset::reset, this, refill);
    connect(&lookup, &Dataset::rowInserted, this, refill);
    connect(&lookup, &Dataset::rowRemoved, this, refill);
    connect(&lookup, &Dataset::rowChanged, this, refill);
    // activated fires only on a user choice; the item's data is the value of the key column.
    connect(combo, &QComboBox::activated, this, [this, combo](int index) {
        Binding *b = find(combo);
        if (!b || !beginEdit(*b))
            return;
        if (!guarded([&] { m_dataset->setValue(b->field, combo->itemData(index)); }))
            show(*b);
    });
}

void FieldBinding::bindReferenceLookup(QComboBox *combo, const QString &field, Dataset &referenceList)
{
    // An empty display field makes fillLookup() show ReferenceLists::displayColumn().
    bindLookup(combo, field, referenceList, QStringLiteral("ID"), {});
}

void FieldBinding::bindDateEdit(DateEdit *edit, const QString &field)
{
    // A date edit is bound like a line edit; it differs only in show(), shownText() and
    // writePending().
    add({Kind::DateEdit, edit, field.toUpper(), {}, {}, {}});
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { userChanged(edit); });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
        if (Binding *b = find(edit))
            guarded([&] { writePending(*b, Moment::Leaving); });
    });
}

void FieldBinding::refresh()
{
    for (Binding &b : m_bindings)
        show(b);
}

void FieldBinding::show(Binding &b)
{
    // Showing drops any typed input, so pending is cleared first, even when the widget is gone.
    b.pending = false;
    if (!b.widget)
        return;
    QVariant value;
    // With no current row or an unknown field the value stays invalid, which blanks edits, clears
    // check boxes and selects no item.
    if (m_dataset && m_dataset->recNo() >= 0 && m_dataset->hasField(b.field))
        value = m_dataset->value(b.field);

    m_showing = true;
    switch (b.kind) {
    case Kind::LineEdit:
    case Kind::DateEdit: {
        auto *edit = static_cast<QLineEdit *>(b.widget.data());
        if (b.kind == Kind::LineEdit)
            limitLength(b);
        b.shown = shownText(b, value);
        // setText() runs only when the text differs, so redisplaying the same value keeps the
        // user's cursor and selection.
        if (edit->text() != b.shown)
            edit->setText(b.shown);
        b.shown = edit->text(); // as the edit gives it back (a mask keeps its separators)
        break;
    }
    case Kind::CheckBox:
        // Only exactly 1 ticks the box; NULL and any other number show it cleared.
        static_cast<QCheckBox *>(b.widget.data())->setChecked(value.isValid() && value.toInt() == 1);
        break;
    case Kind::Lookup: {
        auto *combo = static_cast<QComboBox *>(b.widget.data());
        int index = -1;
        // The first item with a matching key wins; with none, index -1 leaves the combo without a
        // current item.
        for (int i = 0; i < combo->count() && index < 0; ++i) {
            if (sameKey(combo->itemData(i), value))
                index = i;
        }
        combo->setCurrentIndex(index);
        break;
    }
    }
    m_showing = false;
}

// Decimals with the places of their column, dates dd.MM.yyyy; a date field
// shows a timestamp as its date.
QString FieldBinding::shownText(const Binding &b, const QVariant &value) const
{
    if (b.kind == Kind::DateEdit) {
        // toDate() on a timestamp gives its date part; NULL or an unreadable value gives empty
        // text.
        const QDate date = value.toDate();
        return date.isValid() ? date.toString(DateEdit::format()) : QString();
    }
    return Dataset::displayText(value);
}

// A text edit takes no more than its column holds; known once the dataset
// has described its columns.
void FieldBinding::limitLength(Binding &b)
{
    if (!m_dataset || !m_dataset->hasField(b.field))
        return;
    const FieldInfo info = m_dataset->field(b.field);
    // Only text columns with a known positive length set a limit; limitLength runs on each show()
    // because the columns may be described only after binding.
    if (info.type.id() == QMetaType::QString && info.length > 0)
        static_cast<QLineEdit *>(b.widget.data())->setMaxLength(info.length);
}

void FieldBinding::fillLookup(Binding &b)
{
    auto *combo = static_cast<QComboBox *>(b.widget.data());
    if (!combo)
        return;
    // clear() changes the current index, and m_showing marks that change as made by the program.
    m_showing = true;
    combo->clear();
    Dataset *lookup = b.lookup;
    const QString shown = b.displayField.isEmpty() ? ReferenceLists::displayColumn() : b.displayField;
    // Without the key or display column the list stays empty rather than half filled.
    if (lookup && lookup->hasField(b.keyField) && lookup->hasField(shown)) {
        for (int row = 0; row < lookup->recordCount(); ++row)
            combo->addItem(lookup->valueAt(row, shown).toString(), lookup->valueAt(row, b.keyField));
    }
    m_showing = false;
}

// The user's first change while the dataset browses starts editing; where
// that is impossible the widget shows the field again.
bool FieldBinding::beginEdit(Binding &b)
{
    Dataset *ds = m_dataset;
    // An inactive or empty dataset has no row to edit, so the widget is put back to the field's
    // value.
    if (!ds || !ds->isActive() || ds->isEmpty()) {
        show(b);
        return false;
    }
    if (ds->isEditing())
        return true;
    // edit() may throw (and be reported) or return without editing; checking isEditing()
    // afterwards catches both.
    if (!guarded([&] { ds->edit(); }) || !ds->isEditing()) {
        show(b);
        return false;
    }
    return true;
}

void FieldBinding::userChanged(QWidget *widget)
{
    if (m_showing)
        return;
    Binding *b = find(widget);
    // pending is set only once editing has begun, so input on an empty or read-only dataset leaves
    // nothing to write.
    if (b && beginEdit(*b))
        b->pending = true;
}

void FieldBinding::writePending(Binding &b, Moment moment)
{
    if (!b.pending || !b.widget || !m_dataset)
        return;
    if (!m_dataset->isEditing()) { // the input went with a cancel
        show(b);
        return;
    }
    // Only text and date edits keep input pending; the others write at once.
    const QString text = static_cast<QLineEdit *>(b.widget.data())->text();
    if (text == b.shown) {
        b.pending = false; // brought back to what was shown: the value stays as it is
        return;
    }
    QVariant value = text;
    if (b.kind == Kind::DateEdit) {
        auto *edit = static_cast<DateEdit *>(b.widget.data());
        const DateEdit::Rule &rule = edit->rule();
        // The rule is asked before the blank check, so it also judges a cleared date.
        if (rule.accepts && !rule.accepts()) {
            if (moment == Moment::Leaving)
                return; // kept for mending; the rule speaks when the field is left
            if (rule.refuse)
                rule.refuse();
            throw Abort();
        }
        // A blank edit writes NULL and a whole date writes a QDate; half-typed text is passed as
        // it stands, for the field's conversion to accept or refuse.
        if (edit->isBlank())
            value = QVariant();
        else if (edit->date().isValid())
            value = edit->date();
    }
    m_dataset->setValue(b.field, value); // stays pending when the text does not convert
    show(b);                              // in the field's own form ("12,5" -> "12.5000")
}

void FieldBinding::report(const std::exception &e)
{
    // Without a handler the error still reaches the log.
    if (m_onError)
        m_onError(e);
    else
        qWarning("%s", e.what());
}
