#pragma once

#include "books/SectionRegistry.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

// The household and farm registers as .xlsx workbooks: one row per household
// (51 columns under the headings of the language's Templates/Report_*.txt,
// with the totals of the floor areas below) or per farm (the seven column
// names in row 4), data from row 8, every written cell bordered.
namespace RegisterExport {

// What the interface language decides.
struct Language
{
    QString yes;          // message "Yes"
    QString no;           // message "No"
    bool kazakhNames = false; // reference names from NAME_KAZ (message "lng" is "kaz")
    QString headingsFile; // the household register's headings

    // The active interface language, the headings in `exeDir` + "Templates/".
    static Language current(const QString &exeDir);
};

QString householdQuery(bool kazakhNames);
QString farmQuery();

// Writes the register of `book` from `db` (read in a snapshot of its own, row
// by row) to `path`, which is replaced only when the whole workbook is
// written; a failure throws (DatabaseError, std::runtime_error) and leaves no
// file behind. Returns the number of data rows.
int write(const QSqlDatabase &db, Book book, const Language &language, const QString &path);

} // namespace RegisterExport
