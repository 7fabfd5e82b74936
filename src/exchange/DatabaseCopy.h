#pragma once

#include <QDate>
#include <QString>

class DbSession;

// The dated copy of the open database kept after each slice: folder + "/P1_"
// + the day as dd.MM.yyyy + ".FDB", at most one a day (an existing copy is
// never replaced).
//
// The program holds the database open, so the file is not copied as it lies:
// Firebird's backup lock (ALTER DATABASE BEGIN BACKUP) freezes the main file
// while changes go to a delta file, the frozen file is copied, the lock is
// ended, and `nbackup -F` makes the copy a database of its own again. The copy
// is made under a temporary name and gets the day's name only once it is whole,
// so an interrupted copy never passes for the day's copy.
class DatabaseCopy
{
public:
    struct Outcome
    {
        bool copied = false;
        bool folderNotCreated = false; // the folder was missing and could not be made
        QString target;                // the day's file
        QString failure;               // why there is no copy (for the command line)
    };

    static QString fileName(const QDate &day); // "P1_09.12.2024.FDB"

    // Never throws: every failure ends in an outcome without a copy.
    static Outcome make(DbSession &session, const QString &folder, const QDate &day);

    // The event log's line for an outcome.
    static QString logLine(bool copied);
};
