/*
 * Chooses a cell editor for each column of a DatasetTableModel. A lookup column gets a combo box
 * with the reference list's shown names as text and its keys as item data. Any other column gets a
 * frameless line edit whose InputFilter options follow the field's type. setEditorData and
 * setModelData move values both ways: combos through ValueRole and item data, line edits through
 * EditRole text. Any other model falls back to the default delegate behaviour.
 */
#include "books/forms/GridCellEditors.h"

#include "app/services/InputFilters.h"
#include "db/Dataset.h"
#include "db/DatasetTableModel.h"
#include "db/Decimal.h"
#include "db/ReferenceLists.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const DatasetTableModel::Column *columnOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const DatasetTableModel *>(index.model());
    // A model that is not a DatasetTableModel yields null, which sends every method to the default
    // delegate.
    return model ? &model->column(index.column()) : nullptr;
}

} // namespace

QWidget *GridCellEditors::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const DatasetTableModel::Column *column = columnOf(index);
    if (!column)
        return QStyledItemDelegate::createEditor(parent, option, index);
    if (const Dataset *list = column->lookup) {
        auto *combo = new QComboBox(parent);
        // Without a lookupShown name, the list's standard display column is used.
        const QString shown = column->lookupShown.isEmpty() ? ReferenceLists::displayColumn() : column->lookupShown;
        // If either the key or the shown field is absent, the combo stays empty instead of
        // failing.
        if (list->hasField(column->lookupKey) && list->hasField(shown)) {
            for (int row = 0; row < list->recordCount(); ++row)
                combo->addItem(list->valueAt(row, shown).toString(), list->valueAt(row, column->lookupKey));
        }
        return combo;
    }
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    // This cast holds because columnOf has already confirmed the model's type.
    const Dataset *dataset = static_cast<const DatasetTableModel *>(index.model())->dataset();
    if (!dataset)
        return edit;
    const FieldInfo field = dataset->field(column->field);
    const int type = field.type.id();
    InputFilter::Options options;
    // Int and LongLong take digits only, up to TypedCharacters (9); Decimal takes up to 9
    // characters of any kind; every other type is bounded by the field's own length.
    if (type == QMetaType::Int || type == QMetaType::LongLong)
        options = {.digitsOnly = true, .maxLength = TypedCharacters, .keys = InputFilter::Keys::Digits};
    else if (field.type == QMetaType::fromType<Decimal>())
        options = {.maxLength = TypedCharacters};
    else
        options = {.maxLength = field.length};
    InputFilter::attach(edit, options);
    return edit;
}

void GridCellEditors::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // findData returns -1 for a stored key missing from the list, which leaves the combo
        // without a selection.
        combo->setCurrentIndex(combo->findData(index.data(DatasetTableModel::ValueRole)));
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(index.data(Qt::EditRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridCellEditors::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const QVariant chosen = combo->currentData();
        // Closing the list on the kind already stored starts no editing.
        if (combo->currentIndex() >= 0 && chosen != index.data(DatasetTableModel::ValueRole))
            model->setData(index, chosen, Qt::EditRole);
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        // The text is written as a string; converting it to the field's type is left to the model.
        model->setData(index, edit->text(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
