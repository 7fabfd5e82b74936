#pragma once

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>

// Reads straight from the client library, on the handle of an open
// connection, for batch work over the whole database (the book export):
// values stay in the engine's own form (scaled integers, encoded dates,
// UTF-8 bytes), nothing is converted that the caller does not ask for, and
// rows stream through one buffer however many there are.

// A read-only snapshot transaction of its own: every statement read in it
// sees the same committed state of the database.
class ClientSnapshot
{
public:
    explicit ClientSnapshot(QSqlDatabase db); // throws DatabaseError
    ~ClientSnapshot();                        // ends the transaction
    ClientSnapshot(const ClientSnapshot &) = delete;
    ClientSnapshot &operator=(const ClientSnapshot &) = delete;

private:
    friend class ClientCursor;
    struct Handles;
    std::unique_ptr<Handles> d;
};

// One statement, its columns as the engine describes them, and its rows
// fetched one at a time.
class ClientCursor
{
public:
    enum class Kind { Integer, Scaled, Float, Date, Time, Timestamp, Text, Other };

    // Prepares and executes; `parameters` are bound to the statement's "?"
    // marks in order, as whole numbers. Throws DatabaseError.
    ClientCursor(ClientSnapshot &snapshot, const QString &sql, const QList<qint64> &parameters = {});
    ~ClientCursor();
    ClientCursor(const ClientCursor &) = delete;
    ClientCursor &operator=(const ClientCursor &) = delete;

    // The names of the columns a statement the Qt driver has prepared will
    // return (the aliases, when given), from its description alone: nothing
    // runs. Throws DatabaseError.
    static QStringList columnNames(const QSqlQuery &prepared);

    int columnCount() const;
    // The column's name as the engine reports it (the alias, when given).
    QByteArray columnName(int column) const;
    Kind kind(int column) const;
    int scale(int column) const; // places of a Scaled column

    bool next(); // false after the last row; throws DatabaseError

    bool isNull(int column) const;
    qint64 integer(int column) const;       // Integer and Scaled (unscaled digits)
    double floating(int column) const;      // Float
    // Date, Time, Timestamp: days since 17 November 1858 and ten-thousandths of a second.
    int dateDays(int column) const;
    quint32 timeOfDay(int column) const;
    std::string_view text(int column) const; // Text: the stored bytes (UTF-8)

private:
    struct Statement;
    std::unique_ptr<Statement> d;
};
