#pragma once

#include "db/Dataset.h"
#include "views/SearchCriteria.h"

#include <QDialog>
#include <QList>
#include <QVariant>

#include <functional>

class DatasetTableModel;
class DbSession;
class PromptPort;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// "Поиск": finds the cards of one book by the criteria of its SearchBook
// and hands the chosen one to the main window. Created once and reused, so
// the criteria, the check box and the last results stay between openings.
class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    // The search query, named `queryName`, reads through `session`; each
    // search replaces its statement.
    SearchDialog(const SearchBook &book, DbSession &session, const QString &queryName, PromptPort &port,
                 QWidget *parent = nullptr);

    // Takes the user to the card with this ID and settlement (KATO_ID, NULL
    // when the card has none); true when the card could be shown, which
    // closes the dialog.
    std::function<bool(qint64 id, const QVariant &katoId)> onOpen;

    // "Найти": the criteria's statement over the okrug or, with "Глубокий
    // поиск", the whole database. A database error goes to the error handler
    // and leaves the results empty.
    void find();
    // "Открыть" or a double click: the selected card. Nothing happens without
    // one, or when its ID or settlement is missing.
    void openSelected();
    // "Очистить": every criterion emptied, the focus on the first; the results stay.
    void clearCriteria();

    QLineEdit *edit(const QString &field) const;
    QCheckBox *deepSearch() const { return m_deep; }
    QTableView *grid() const { return m_grid; }
    QLabel *counter() const { return m_counter; }
    QLabel *notFound() const { return m_notFound; }
    QPushButton *findButton() const { return m_find; }
    QPushButton *openButton() const { return m_open; }
    QPushButton *clearButton() const { return m_clear; }
    QPushButton *cancelButton() const { return m_cancel; }
    Dataset &query() { return m_query; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateCounter();

    const SearchBook &m_book;
    Dataset m_query;
    PromptPort &m_port;
    QList<QLineEdit *> m_edits;
    QCheckBox *m_deep;
    QTableView *m_grid;
    DatasetTableModel *m_model;
    QLabel *m_counter;
    QLabel *m_notFound;
    QPushButton *m_find;
    QPushButton *m_open;
    QPushButton *m_clear;
    QPushButton *m_cancel;
};

// The household search, opened by "Поиск" in the household book.
class TFFindKPU : public SearchDialog
{
    Q_OBJECT

public:
    TFFindKPU(DbSession &session, PromptPort &port, QWidget *parent = nullptr);
};

// The farm search, opened by "Поиск" in the farm book.
class TFFindKFH : public SearchDialog
{
    Q_OBJECT

public:
    TFFindKFH(DbSession &session, PromptPort &port, QWidget *parent = nullptr);
};
