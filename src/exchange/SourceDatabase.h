#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

// The import was refused or failed: what() is the Russian sentence for the
// user, details() the engine's own words (empty when there are none).
class ImportError : public std::runtime_error
{
public:
    explicit ImportError(const QString &text, const QString &details = {})
        : std::runtime_error(text.toStdString())
        , m_details(details)
    {
    }
    QString text() const { return QString::fromUtf8(what()); }
    QString details() const { return m_details; }

private:
    QString m_details;
};

// The database whose cards are imported. It is opened on a private copy of
// the chosen file: the engine writes to every file it attaches (attachment
// and transaction counters), and the user's file must stay exactly as it was.
class SourceDatabase
{
public:
    SourceDatabase();
    ~SourceDatabase(); // closes
    SourceDatabase(const SourceDatabase &) = delete;
    SourceDatabase &operator=(const SourceDatabase &) = delete;

    // Closes what was open, then opens `path`. Throws ImportError when the
    // file is no database of the household books.
    void open(const QString &path);
    void close();
    bool isOpen() const;
    QString path() const { return m_path; }
    QSqlDatabase database() const;

private:
    QString m_connectionName;
    QString m_path;
    std::unique_ptr<QTemporaryDir> m_copyFolder;
};

// VER.BVERSION of `db`; throws DatabaseError.
QString databaseVersion(const QSqlDatabase &db);
