#pragma once

#include "books/SectionRegistry.h"

#include <QDialog>

#include <array>

class Dataset;
class DbSession;
class PromptPort;
class QLabel;
class QPushButton;
class QTableView;
class TFselkato;
struct WorkContext;

// "Журнал необновленных данных": for each book, the cards whose settlement
// the KATO classifier lacks (one missing KATO_ID at a time), and "Обновить",
// which moves those cards to a settlement the user chooses.
class TfrmKatoUpdater : public QDialog
{
    Q_OBJECT

public:
    TfrmKatoUpdater(DbSession &session, const WorkContext &context, TFselkato &selkato, PromptPort &port,
                    QWidget *parent = nullptr);
    ~TfrmKatoUpdater() override;

    // Finds both books' first missing KATO_ID, its cards and the counts.
    void FormActivate();
    // "Обновить" of a half: the KATO dialog, the move, the message, the new state.
    void update(Book book);

    QString missingId(Book book) const { return half(book).missingId; }
    QLabel *countLabel(Book book) const { return half(book).count; }
    QTableView *grid(Book book) const { return half(book).grid; }
    QLabel *statusLabel(Book book) const { return half(book).status; }
    QPushButton *updateButton(Book book) const { return half(book).update; }
    Dataset &cards(Book book) const { return *half(book).cards; }

private:
    struct Half
    {
        QString missingId;
        Dataset *cards = nullptr;
        QLabel *count = nullptr;
        QTableView *grid = nullptr;
        QLabel *status = nullptr;
        QPushButton *update = nullptr;
    };
    const Half &half(Book book) const { return m_halves[book == Book::Household ? 0 : 1]; }
    Half &half(Book book) { return m_halves[book == Book::Household ? 0 : 1]; }
    void recompute(Book book);
    void updateStatus(Book book);

    DbSession &m_session;
    const WorkContext &m_context;
    TFselkato &m_selkato;
    PromptPort &m_port;
    std::array<Half, 2> m_halves;
};
