#pragma once

#include "views/TableViewColumns.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>

#include <functional>
#include <memory>

class ClientCursor;
class ClientSnapshot;
class RowSpool;

// The rows of one table-view statement for a read-only grid. The statement
// runs in a read-only snapshot of its own; rows are read as the grid scrolls
// to them and kept on disk (RowSpool), so that a section of the whole okrug
// opens at once and browsing it holds only a few thousand rows in memory.
class TableViewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A column the statement does not deliver, computed from the values of
    // the row's other result columns (asked for by name).
    using Compute = std::function<QVariant(const std::function<QVariant(const QString &field)> &valueOf)>;

    explicit TableViewModel(QObject *parent = nullptr);
    ~TableViewModel() override;

    // Runs `sql` with `parameters` bound to its "?" marks and shows `columns`
    // (a column the result lacks stays empty unless computed). The first rows
    // are read at once. Throws DatabaseError; the model is then empty.
    void open(QSqlDatabase db, const QString &sql, const QList<qint64> &parameters,
              const QList<GridColumn> &columns, const QHash<QString, Compute> &computed = {});
    // Empties the grid and ends the snapshot.
    void close();

    // Reads the rows not read yet.
    void fetchAll();
    // The value of a shown column as the result holds it (whole numbers,
    // Decimal, dates, texts; NULL invalid), or as computed.
    QVariant value(int row, int column) const;
    const QList<GridColumn> &columns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // How a value reads in the grid: decimals without trailing zeros, dates
    // as dd.MM.yyyy.
    static QString displayText(const QVariant &value);

private:
    void readRows(qsizetype count);

    QList<GridColumn> m_columns;
    QList<int> m_resultColumn; // per shown column: the result's column, or -1
    QList<Compute> m_compute;   // per shown column: empty unless computed
    QHash<QString, int> m_resultByName;
    std::unique_ptr<ClientSnapshot> m_snapshot;
    std::unique_ptr<ClientCursor> m_cursor;
    std::unique_ptr<RowSpool> m_rows;
    bool m_exhausted = true;
};
