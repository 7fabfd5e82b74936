#pragma once

#include "books/SectionRegistry.h"

#include <QList>
#include <QString>

// One column of a table-view grid: the result column it shows and its title
// in the interface language.
struct GridColumn
{
    QString field;
    QString title;
};

// The columns of a section key's grid in their order, for the open book.
QList<GridColumn> tableViewColumns(const QString &key, Book book);
