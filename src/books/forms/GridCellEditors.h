#pragma once

#include <QStyledItemDelegate>

// The editors of a section grid's cells (over a DatasetTableModel): a lookup
// column offers the names of its reference list in the interface language
// and stores the key of the chosen one; a whole number takes digits only, at
// most nine, silently swallowing other keys; a decimal at most nine
// characters; a text no more than its column holds. Every editor also drops
// TAB, "&", "<" and ">" as the forms do.
class GridCellEditors : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int TypedCharacters = 9;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
