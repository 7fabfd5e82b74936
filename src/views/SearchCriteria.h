#pragma once

#include "app/services/InputFilters.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// How a criterion's value is compared with its column.
enum class SearchMatch {
    Number,   // equal to the value as a whole number; one that is none finds nothing
    Equal,    // equal to the text
    Contains, // the database's "like", the text anywhere in the value
    Prefix,   // the database's "like", the value beginning with the text
};

// One criterion of a search dialog: its label, its edit's typing and what it
// adds to the statement when the edit holds something: a condition on the
// card, or a join of the card with the IDs of the cards that have a matching
// row elsewhere. Both name the value as the parameter ":" + field, so no typed
// character reaches the statement's text.
struct SearchCriterion
{
    const char *label; // Russian, translated in the "SearchDialog" context
    QString field;
    QString condition;
    SearchMatch match;
    InputFilter::Options typing;
    QString join = {};
};

// A result column: its field and title (translated in the "SearchDialog" context).
struct SearchColumn
{
    QString field;
    const char *title;
};

// What a search runs over: the base statements, the criteria in the order
// their conditions are appended, the closing order and the result columns.
struct SearchBook
{
    // The card table "c" is read by `select`; joins of criteria come next,
    // then `rest` with the base joins and "where".
    struct Base
    {
        QString select;
        QString rest;
    };
    Base okrug; // cards whose settlement belongs to the okrug
    Base deep;  // every card of the database
    QList<SearchCriterion> criteria;
    QString orderBy;
    QList<SearchColumn> columns;

    static const SearchBook &households();
    static const SearchBook &farms();
};

// A search statement and the values of its parameters.
struct SearchStatement
{
    QString sql;
    QVariantMap params;

    // `values` holds the edits' texts in the order of the criteria; a value
    // counts once trimmed, and an empty one adds nothing.
    static SearchStatement build(const SearchBook &book, bool deep, const QStringList &values);
};
