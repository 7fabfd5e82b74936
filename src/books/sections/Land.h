#pragma once

#include "books/SectionRegistry.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Dataset;
class PromptPort;
class TFDM;
struct WorkContext;

// The rules of the land section (TZEM), which serves both books: the totals
// that follow the input at once, and the save, which checks the columns,
// parts and sown area in a fixed order, computes the totals once more and
// links the row to the open book's card.
class Land : public QObject
{
    Q_OBJECT

public:
    Land(TFDM &fdm, PromptPort &port, const WorkContext &context, std::function<Book()> openBook,
         QObject *parent = nullptr);

    // Hooks the rules into the land dataset, in place of the default save
    // every section has (so call it after SectionLink::installDefaults).
    void install();

private:
    void beforePost(Dataset &row);
    void fieldChanged(Dataset &row, const QString &field);
    void checkColumns(const Dataset &row, const QStringList &fields) const;
    void checkParts(const Dataset &row) const;
    void checkLandSums(const Dataset &row, Book book) const;
    void checkSownArea(const Dataset &row, Book book) const;
    void recomputeAll(Dataset &row, Book book);
    [[noreturn]] void refuse(const QString &message) const;

    TFDM &m_fdm;
    PromptPort &m_port;
    const WorkContext &m_context;
    std::function<Book()> m_openBook;
};
