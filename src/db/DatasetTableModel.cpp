/*
 * Presents a Dataset as a Qt table: one row per record, with columns from a ColumnSource that is
 * asked again when the language changes. The dataset's signals arrive after its changes, so the
 * model keeps its own row count and updates it only between the matching begin and end
 * notifications. Edits and row moves run through guarded, which passes exceptions to the error
 * handler so that none escape a slot. attach keeps the view's current row and the dataset's recNo
 * equal in both directions, and m_syncing stops each side's change from echoing back.
 */
#include "db/DatasetTableModel.h"

#include "db/Dataset.h"
#include "db/ErrorGuard.h"
#include "db/ReferenceLists.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QTableView>

// The lambda holds a copy of the list, so these titles stay as they are after a language change.
DatasetTableModel::DatasetTableModel(Dataset &dataset, const QList<Column> &columns, QObject *parent)
    : DatasetTableModel(dataset, ColumnSource([columns] { return columns; }), parent)
{
}

// m_source is declared before m_columns, so it is already set when m_columns calls it.
DatasetTableModel::DatasetTableModel(Dataset &dataset, ColumnSource columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dataset(&dataset)
    , m_source(std::move(columns))
    , m_columns(m_source())
    , m_rows(dataset.recordCount())
{
    // The dataset reports changes after making them; the model's own row count
    // lets the views see the old shape between begin and end.
    connect(&dataset, &Dataset::reset, this, [this] {
        beginResetModel();
        // m_dataset is a QPointer; once the dataset is gone it reads as null and the model shows
        // no rows.
        m_rows = m_dataset ? m_dataset->recordCount() : 0;
        endResetModel();
    });
    connect(&dataset, &Dataset::rowInserted, this, [this](int row) {
        // The count grows only between begin and end, so views see the old count until the
        // insertion is announced.
        beginInsertRows({}, row, row);
        ++m_rows;
        endInsertRows();
    });
    connect(&dataset, &Dataset::rowRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        --m_rows;
        endRemoveRows();
    });
    connect(&dataset, &Dataset::rowChanged, this, [this](int row) {
        // Rows outside the model's count are ignored.
        if (row >= 0 && row < m_rows && !m_columns.isEmpty())
            emit dataChanged(index(row, 0), index(row, m_columns.size() - 1));
    });
}

bool DatasetTableModel::eventFilter(QObject *watched, QEvent *event)
{
    // attach installs this filter on views, so the language change reaches the model through them.
    if (event->type() == QEvent::LanguageChange)
        retitle();
    return QAbstractTableModel::eventFilter(watched, event);
}

// Titles and lookups may read otherwise in the new language; the rows stay.
void DatasetTableModel::retitle()
{
    const QList<Column> columns = m_source();
    // A different column count needs a full reset; the same count only refreshes titles and cells
    // in place, which keeps the selection and current cell.
    if (columns.size() != m_columns.size()) {
        beginResetModel();
        m_columns = columns;
        endResetModel();
        return;
    }
    m_columns = columns;
    if (m_columns.isEmpty())
        return;
    emit headerDataChanged(Qt::Horizontal, 0, m_columns.size() - 1);
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns.size() - 1));
}

int DatasetTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DatasetTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

bool DatasetTableModel::isShown(int column) const
{
    // A column whose field the dataset lacks shows empty and cannot be edited.
    return m_dataset && column >= 0 && column < m_columns.size() && m_dataset->hasField(m_columns[column].field);
}

QVariant DatasetTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || !isShown(index.column()))
        return {};
    const Column &column = m_columns[index.column()];
    QVariant value;
    try {
        // valueAt can throw, so a bad cell turns empty instead of breaking the view's painting.
        value = m_dataset->valueAt(index.row(), column.field);
    } catch (const std::exception &) {
        return {}; // a calculated field whose function failed shows empty
    }
    switch (role) {
    case ValueRole:
        return value;
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column.lookup)
            return lookupText(column, value);
        return column.checkBox ? QVariant() : QVariant(Dataset::displayText(value));
    case Qt::CheckStateRole:
        // Only the value 1 is checked; 0, NULL and any other value show cleared.
        if (column.checkBox)
            return value.toInt() == 1 ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole: {
        if (column.lookup)
            return {};
        const FieldInfo info = m_dataset->field(column.field);
        const int id = info.type.id();
        // Numeric types are right-aligned; lookups show names and keep the default alignment.
        if (info.type == QMetaType::fromType<Decimal>() || id == QMetaType::Int || id == QMetaType::LongLong
            || id == QMetaType::Double)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    default:
        return {};
    }
}

QString DatasetTableModel::lookupText(const Column &column, const QVariant &value)
{
    const Dataset &list = *column.lookup;
    const QString shown = column.lookupShown.isEmpty() ? ReferenceLists::displayColumn() : column.lookupShown;
    if (!value.isValid() || !list.hasField(column.lookupKey) || !list.hasField(shown))
        return {};
    // A linear scan per cell: the first row whose key equals the value supplies the name.
    for (int row = 0; row < list.recordCount(); ++row) {
        if (list.valueAt(row, column.lookupKey) == value)
            return list.valueAt(row, shown).toString();
    }
    return {};
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_readOnly || !index.isValid() || !isShown(index.column()) || m_dataset->isReadOnly())
        return f;
    const Column &column = m_columns[index.column()];
    // Calculated fields are never editable, whatever the column says.
    if (column.readOnly || m_dataset->field(column.field).calculated)
        return f;
    return f | (column.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

template<typename F>
bool DatasetTableModel::guarded(F &&action)
{
    // Without an error handler the message goes to qWarning instead.
    return runReporting(std::forward<F>(action), [this](const std::exception &e) {
        if (m_onError)
            m_onError(e);
        else
            qWarning("%s", e.what());
    });
}

bool DatasetTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (m_readOnly || !index.isValid() || index.row() >= m_rows || !isShown(index.column()))
        return false;
    const Column &column = m_columns[index.column()];
    if (column.readOnly)
        return false;
    QVariant input;
    // The check state becomes the 0/1 flag the dataset stores.
    if (column.checkBox && role == Qt::CheckStateRole)
        input = value.toInt() == Qt::Checked ? 1 : 0;
    else if (!column.checkBox && role == Qt::EditRole)
        input = value;
    else
        return false;
    // A delegate hands the text back even when nothing was typed; that starts no editing.
    if (!column.checkBox && value.toString() == data(index, Qt::EditRole).toString())
        return true;
    // The order matters: the dataset moves to the cell's row first, then enters editing, and only
    // then takes the value. A move or edit is skipped when the dataset is already there.
    return guarded([&] {
        Dataset &ds = *m_dataset;
        if (ds.recNo() != index.row())
            ds.moveTo(index.row());
        if (!ds.isEditing())
            ds.edit();
        ds.setValue(column.field, input);
    });
}

void DatasetTableModel::attach(QTableView *view)
{
    view->setModel(this);
    view->installEventFilter(this); // the language change reaches widgets only
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, view](const QModelIndex &current) {
                // A change made by showCurrentRow (m_syncing), or one to the row the dataset
                // already has, moves nothing.
                if (m_syncing || !m_dataset || !current.isValid() || current.row() == m_dataset->recNo())
                    return;
                m_syncing = true;
                guarded([&] { m_dataset->moveTo(current.row()); });
                m_syncing = false;
                // This puts the view back on recNo whether the move succeeded or was refused.
                showCurrentRow(view); // back to the dataset's row when the move was refused
            });
    connect(m_dataset, &Dataset::currentRowChanged, view, [this, view] {
        if (!m_syncing)
            showCurrentRow(view);
    });
    // A reset clears the view's current index, so it is set again from the dataset.
    connect(this, &QAbstractItemModel::modelReset, view, [this, view] { showCurrentRow(view); });
    showCurrentRow(view);
}

void DatasetTableModel::showCurrentRow(QTableView *view)
{
    if (!m_dataset)
        return;
    const int row = m_dataset->recNo();
    const QModelIndex current = view->currentIndex();
    if (current.isValid() && current.row() == row)
        return;
    // The current column is kept, with column 0 when there was none; a row outside the model
    // clears the current index.
    const QModelIndex target = row >= 0 && row < m_rows ? index(row, qMax(0, current.column())) : QModelIndex();
    // Without this flag, setCurrentIndex would make the currentRowChanged handler move the
    // dataset.
    m_syncing = true;
    // The view scrolls to its new current row itself (autoScroll): at once
    // when visible, otherwise when shown. Scrolling a hidden view here would
    // lay it out at once, after a reopen measuring every header title again.
    view->setCurrentIndex(target);
    m_syncing = false;
}
