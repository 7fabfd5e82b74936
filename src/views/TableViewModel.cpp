/*
 * A lazily filled table model over one statement. open takes a client snapshot of the database,
 * runs the statement through a ClientCursor and copies rows into a RowSpool in batches, so the
 * view asks for more rows as it scrolls. Each grid column maps to a result column by upper-cased
 * name or, when the result lacks that name, to a compute function that reads the row's other
 * values. Once the cursor runs out, the cursor and snapshot are released and only the spool
 * remains for data and export.
 */
#include "views/TableViewModel.h"

#include "db/ClientCursor.h"
#include "db/Decimal.h"
#include "db/RowSpool.h"

#include <QDate>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// Rows read at open and by each fetch while fewer than 4096 rows are held.
constexpr qsizetype FetchRows = 256;

bool isNumber(const QVariant &value)
{
    // Decides right alignment: whole numbers, doubles and Decimal values count as numbers.
    return value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Double
           || value.typeId() == qMetaTypeId<Decimal>();
}

} // namespace

TableViewModel::TableViewModel(QObject *parent) : QAbstractTableModel(parent) {}

TableViewModel::~TableViewModel() = default;

void TableViewModel::open(QSqlDatabase db, const QString &sql, const QList<qint64> &parameters,
                          const QList<GridColumn> &columns, const QHash<QString, Compute> &computed)
{
    // The reset spans the whole open, including the failure path, so a view never reads the maps
    // or spool while they are half set.
    beginResetModel();
    m_cursor.reset();
    m_rows.reset();
    m_snapshot.reset();
    m_columns = columns;
    m_resultColumn.clear();
    m_compute.clear();
    m_resultByName.clear();
    m_exhausted = true;
    try {
        m_snapshot = std::make_unique<ClientSnapshot>(db);
        m_cursor = std::make_unique<ClientCursor>(*m_snapshot, sql, parameters);
        m_rows = std::make_unique<RowSpool>(*m_cursor);
    } catch (...) {
        m_cursor.reset();
        m_snapshot.reset();
        for (int i = 0; i < m_columns.size(); ++i) {
            m_resultColumn << -1;
            m_compute << Compute();
        }
        endResetModel();
        throw;
    }
    // A name the result holds twice is shown from its first column.
    for (int i = m_cursor->columnCount() - 1; i >= 0; --i)
        m_resultByName.insert(QString::fromUtf8(m_cursor->columnName(i)).toUpper(), i);
    for (const GridColumn &column : m_columns) {
        // Result names are upper-cased, so a field given in lower case matches nothing and yields
        // NULL.
        m_resultColumn << m_resultByName.value(column.field, -1);
        // A compute function is taken only for a column the result lacks; a column without either
        // shows nothing.
        m_compute << (m_resultColumn.last() < 0 ? computed.value(column.field) : Compute());
    }
    m_exhausted = false;
    // The first batch is read inside the reset, so the view starts with up to 256 rows and no
    // insert signal.
    readRows(FetchRows);
    endResetModel();
}

void TableViewModel::close()
{
    beginResetModel();
    m_cursor.reset();
    m_rows.reset();
    m_snapshot.reset();
    m_exhausted = true;
    endResetModel();
}

void TableViewModel::readRows(qsizetype count)
{
    // Stops after `count` rows or at the cursor's end, whichever comes first.
    for (qsizetype i = 0; i < count && !m_exhausted; ++i) {
        if (m_cursor->next()) {
            m_rows->append(*m_cursor);
        } else {
            m_exhausted = true;
            m_cursor.reset(); // every row is in the spool: the statement and its snapshot can go
            m_snapshot.reset();
        }
    }
}

void TableViewModel::fetchAll()
{
    while (!m_exhausted)
        fetchMore({});
}

bool TableViewModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_exhausted;
}

void TableViewModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || m_exhausted)
        return;
    const qsizetype before = m_rows->size();
    // Batches grow: 256 rows at a time until 4096 are held, then 4096 at a time; for example,
    // 10000 rows take sixteen batches of 256, then two of 4096, then one that reads 1808 and ends.
    readRows(before < 4096 ? FetchRows : 4096);
    // Rows are announced only when the batch added any; a final call may only mark the end.
    if (m_rows->size() > before) {
        beginInsertRows({}, int(before), int(m_rows->size() - 1));
        endInsertRows();
    }
}

int TableViewModel::rowCount(const QModelIndex &parent) const
{
    // A closed model, or one whose open failed, has no spool and reports no rows.
    return parent.isValid() || !m_rows ? 0 : int(m_rows->size());
}

int TableViewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableViewModel::value(int row, int column) const
{
    if (!m_rows || row < 0 || row >= m_rows->size() || column < 0 || column >= m_columns.size())
        return {};
    // A computed column is given a lookup that returns this row's value of any result column by
    // upper-cased name, or NULL for a name the result lacks.
    if (m_compute[column])
        return m_compute[column]([this, row](const QString &field) {
            const int result = m_resultByName.value(field, -1);
            return result < 0 ? QVariant() : m_rows->value(row, result);
        });
    const int result = m_resultColumn[column];
    return result < 0 ? QVariant() : m_rows->value(row, result);
}

QString TableViewModel::displayText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == qMetaTypeId<Decimal>())
        return value.value<Decimal>().toShortString();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(u"dd.MM.yyyy"_s);
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime at = value.toDateTime();
        // A value at exactly midnight shows only its date; any other time adds hours, minutes and
        // seconds.
        return at.time() == QTime(0, 0) ? at.date().toString(u"dd.MM.yyyy"_s)
                                         : at.toString(u"dd.MM.yyyy HH:mm:ss"_s);
    }
    if (value.typeId() == QMetaType::QTime)
        return value.toTime().toString(u"HH:mm:ss"_s);
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QVariant TableViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return displayText(value(index.row(), index.column()));
    // Alignment reads the value again, so a computed column runs its function for each role the
    // view asks for.
    if (role == Qt::TextAlignmentRole && isNumber(value(index.row(), index.column())))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TableViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row headers are row numbers counted from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < m_columns.size() ? QVariant(m_columns[section].title) : QVariant();
}
