/*
 * Shows a section of the books as a read-only grid in a modal window. showSection stores the key,
 * book, mode and open card, and FormActivate asks tableViewSql for the statement. It then opens
 * the TableViewModel with that statement, the section's columns and a computed USLOV column;
 * FormClose releases the model when the window's modal loop ends. The toolbar selects the first or
 * last row, and the last one first reads every remaining row. The export reads every row and
 * writes the grid as a workbook. The status label is rebuilt on row inserts, model resets and
 * current-row changes.
 */
#include "views/TFTS.h"

#include "app/services/AppException.h"
#include "app/services/ProgressWindow.h"
#include "app/services/PromptPort.h"
#include "app/services/Catalog.h"
#include "app/services/LogManager.h"
#include "app/services/UiTexts.h"
#include "books/sections/Livestock.h"
#include "db/TFDM.h"
#include "views/GridWorkbook.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFTS::TFTS(TFDM &fdm, PromptPort &port, QWidget *parent)
    : QDialog(parent)
    , m_fdm(fdm)
    , m_port(port)
    , m_grid(new QTableView(this))
    , m_status(new QLabel(this))
    , m_export(new QPushButton(this))
{
    setObjectName(u"TFTS"_s);
    auto *texts = new UiTexts(this, "TFTS");
    texts->windowTitle(this, QT_TR_NOOP("Табличное представление"));
    auto *tools = new QToolBar(this);
    m_first = tools->addAction(QString());
    m_last = tools->addAction(QString());
    m_refresh = tools->addAction(QString());
    texts->text(m_first, QT_TR_NOOP("Первая запись"));
    texts->text(m_last, QT_TR_NOOP("Последняя запись"));
    texts->text(m_refresh, QT_TR_NOOP("Обновить"));
    tools->addSeparator();
    tools->addWidget(m_status);
    tools->addSeparator();
    tools->addWidget(m_export);
    texts->text(m_export, QT_TR_NOOP("Выгрузить в Excel"));

    m_grid->setModel(&m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_grid, 1);
    resize(1200, 640);
    setSizeGripEnabled(true);

    connect(m_first, &QAction::triggered, this, [this] {
        if (m_model.rowCount() > 0)
            m_grid->selectRow(0);
    });
    connect(m_last, &QAction::triggered, this, [this] {
        guarded(m_port, [this] {
            // The progress window appears only while rows remain to be read and lives until the
            // lambda ends, covering fetchAll.
            const auto progress = m_model.canFetchMore({}) ? m_port.showProgress(catalog(u"splash"_s), this)
                                                           : nullptr;
            m_model.fetchAll();
        });
        // This runs even when reading failed, selecting the last of the rows read so far.
        if (m_model.rowCount() > 0)
            m_grid->selectRow(m_model.rowCount() - 1);
    });
    connect(m_refresh, &QAction::triggered, this, [this] { FormActivate(); });
    connect(m_export, &QPushButton::clicked, this, [this] { exportGrid(); });
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, [this] { updateStatus(); });
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { updateStatus(); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { updateStatus(); });
    texts->bind([this] { updateStatus(); });
}

void TFTS::showSection(const QString &key, Book book, TableMode mode, std::optional<qint64> cardId)
{
    m_key = key;
    m_book = book;
    m_mode = mode;
    m_cardId = cardId;
    // The grid is built before exec blocks in the modal loop, and FormClose releases the model and
    // its cursor once the window closes.
    FormActivate();
    m_port.exec(*this);
    FormClose();
}

void TFTS::FormActivate()
{
    const QString sql = tableViewSql(m_key, m_book, m_mode);
    QList<qint64> parameters;
    // A '?' in the statement marks the open card's parameter; without an open card the model is
    // closed, so the grid shows no rows.
    if (sql.contains(u'?')) {
        if (!m_cardId) { // nothing is open to list
            m_model.close();
            return;
        }
        parameters << *m_cardId;
    }
    // An empty statement, meaning no grid for this key, book and mode, likewise leaves the grid
    // closed and empty.
    if (sql.isEmpty()) {
        m_model.close();
        return;
    }
    QHash<QString, TableViewModel::Compute> computed;
    // USLOV is derived from the row's other fields by Livestock::conventionalHeads; the model uses
    // it only for a column the result does not hold itself.
    computed.insert(u"USLOV"_s, [](const auto &valueOf) { return QVariant(Livestock::conventionalHeads(valueOf)); });
    guarded(m_port, [&] {
        // An open error goes to the port through guarded; the model has then finished its reset
        // with no rows.
        m_model.open(m_fdm.session().database(), sql, parameters, tableViewColumns(m_key, m_book), computed);
    });
    m_grid->resizeColumnsToContents();
    // Selecting the first row makes the status read "Запись 1 из N" right away.
    if (m_model.rowCount() > 0)
        m_grid->selectRow(0);
}

void TFTS::FormClose()
{
    m_model.close();
}

void TFTS::exportGrid()
{
    guarded(m_port, [this] {
        const QString path = m_port.saveFileName({tr("Сохранить как"), QString(), u"*.xlsx"_s, {}, u"xlsx"_s});
        // Cancelling the save dialog ends the export without a message or log line.
        if (path.isEmpty())
            return;
        {
            // The inner scope ends the progress window before the success message is shown.
            const auto progress = m_port.showProgress(catalog(u"splash"_s), this);
            // The grid holds only the rows read so far, so fetchAll reads the rest and the
            // workbook gets every row.
            m_model.fetchAll();
            GridWorkbook::write(m_model, path);
        }
        m_port.showMessage(tr("Выгрузка прошла успешно!"));
        TLogManager::GetInstance().WriteToLog(u"Выгрузка прошла успешно!"_s, lmtInfo);
    });
}

void TFTS::updateStatus()
{
    // With the current index on row 4 of 256 rows read, the text is "Запись 5 из 256"; the total
    // counts only rows read so far and rises as the grid fetches more.
    const int current = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() + 1 : 0;
    m_status->setText(tr("Запись %1 из %2").arg(current).arg(m_model.rowCount()));
}
