#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>

class Dataset;
class QTableView;

// A grid's view of a Dataset: one row per dataset row, one column per listed
// field. Decimals show their places, dates dd.MM.yyyy, timestamps
// dd.MM.yyyy HH:mm:ss; a check-box column shows a 0/1 flag. When the dataset
// is editable, an edited cell moves the dataset to its row, starts editing and
// sets the value; errors (a read-only section, a value that does not convert,
// a refused post) go to the error handler, since Qt's slots must not throw.
class DatasetTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Column
    {
        QString field;
        QString title;
        bool checkBox = false; // 1 ticked, 0 or NULL cleared
        bool readOnly = false; // shown only, in an editable grid too
        // A reference key shows the name of its row in this list (its
        // lookupKey equal to the value); nothing when no row has it.
        // lookupShown empty: the reference name of the active language
        // (ReferenceLists::displayColumn()).
        const Dataset *lookup = nullptr;
        QString lookupKey = QStringLiteral("ID");
        QString lookupShown;
    };
    // The stored value of a cell (a lookup's key, not its name), for editors.
    static constexpr int ValueRole = Qt::UserRole;
    using ErrorHandler = std::function<void(const std::exception &)>;
    // Makes the columns with their titles in the active language.
    using ColumnSource = std::function<QList<Column>()>;

    DatasetTableModel(Dataset &dataset, const QList<Column> &columns, QObject *parent = nullptr);
    // Asks `columns` again whenever the interface language of an attached
    // view changes, so the column titles follow it.
    DatasetTableModel(Dataset &dataset, ColumnSource columns, QObject *parent = nullptr);

    void setErrorHandler(ErrorHandler handler) { m_onError = std::move(handler); }
    // A read-only grid offers no cell for editing, whether or not its
    // dataset could be changed through another window.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // Shows the model in `view` and keeps the view's current row and the
    // dataset's current row the same, whichever of the two moves.
    void attach(QTableView *view);

    const Dataset *dataset() const { return m_dataset; }
    // The column as the model shows it now; `column` must be in range.
    const Column &column(int column) const { return m_columns.at(column); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retitle();
    bool isShown(int column) const;
    static QString lookupText(const Column &column, const QVariant &value);
    template<typename F>
    bool guarded(F &&action);
    void showCurrentRow(QTableView *view);

    QPointer<Dataset> m_dataset;
    ColumnSource m_source;
    QList<Column> m_columns;
    int m_rows = 0; // as the views know it, between the dataset's signals
    ErrorHandler m_onError;
    bool m_syncing = false;
    bool m_readOnly = false;
};
