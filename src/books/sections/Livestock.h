#pragma once

#include "books/SectionRegistry.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Dataset;
class PromptPort;
class RowView;
class TFDM;

// The rules of the livestock section (TZHIV), the same in both books: each
// kind's total follows its groups while the row is edited, the conventional
// head count USLOV is a calculated field, and a save compares every total
// with its groups before the row is tied to the open book's card.
class Livestock : public QObject
{
    Q_OBJECT

public:
    Livestock(TFDM &fdm, PromptPort &port, std::function<Book()> openBook, QObject *parent = nullptr);

    // Hooks the rules into the livestock dataset, in place of the default
    // save every section has (so call it after SectionLink::installDefaults),
    // and adds USLOV; call it before the dataset first opens.
    void install();

    // The total a change of `field` sets: for a group or a kept column of a
    // kind, that kind's total; empty for every other column.
    static QString totalSetBy(const QString &field);

    // USLOV of the row: cows 1, other cattle 0.6, sheep and goats 0.4,
    // horses and camels 1, pigs 0.3, poultry 0.02; empty counts as 0.
    static double conventionalHeads(const RowView &row);
    // The same over the values of any row, asked for by column name.
    static double conventionalHeads(const std::function<QVariant(const QString &field)> &valueOf);

    static QString warningHeading();

private:
    void beforePost(Dataset &row);
    void fieldChanged(Dataset &row, const QString &field);

    TFDM &m_fdm;
    PromptPort &m_port;
    std::function<Book()> m_openBook;
};
