#pragma once

#include "views/TableViewModel.h"
#include "views/TableViewQueries.h"

#include <QDialog>

#include <optional>

class PromptPort;
class QAction;
class QLabel;
class QPushButton;
class QTableView;
class TFDM;

// "Табличное представление": one read-only grid over a section of the books,
// in register mode (every row of the database as it is now) or in history
// mode (the open card's rows in every sliced period), with a navigator, the
// row counter and the export of the grid to a spreadsheet. The main window
// creates it once and shows it modally for each command.
class TFTS : public QDialog
{
    Q_OBJECT

public:
    TFTS(TFDM &fdm, PromptPort &port, QWidget *parent = nullptr);

    // Builds the grid of `key` for the open book and mode, shows the window
    // modally and closes the grid when the window closes. `cardId` is the
    // open card, for the statements that take it: without a card such a grid
    // stays empty. A database error goes to the error handler and leaves the
    // grid empty.
    void showSection(const QString &key, Book book, TableMode mode, std::optional<qint64> cardId);

    // The window's activation and close, also for a test that drives the
    // window without showing it.
    void FormActivate();
    void FormClose();

    // "Выгрузить в Excel": the save dialog, the workbook, the message and the log line.
    void exportGrid();

    TableViewModel &model() { return m_model; }
    QTableView *grid() const { return m_grid; }
    QLabel *statusLabel() const { return m_status; }
    QAction *firstAction() const { return m_first; }
    QAction *lastAction() const { return m_last; }
    QAction *refreshAction() const { return m_refresh; }
    QPushButton *exportButton() const { return m_export; }
    QString key() const { return m_key; }
    TableMode mode() const { return m_mode; }

private:
    void updateStatus();
    void retranslate();

    TFDM &m_fdm;
    PromptPort &m_port;
    TableViewModel m_model;
    QTableView *m_grid;
    QLabel *m_status;
    QAction *m_first;
    QAction *m_last;
    QAction *m_refresh;
    QPushButton *m_export;
    QString m_key;
    Book m_book = Book::Household;
    TableMode m_mode = TableMode::Register;
    std::optional<qint64> m_cardId;
};
