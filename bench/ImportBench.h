#pragma once

#include <QString>

class Report;

// "Импорт данных" of a whole okrug: every card of `sourceDb` with its sections
// copied into a database of another okrug (the same reference books, none of
// these cards), `runs` times on a fresh target each; against the same
// inserts run as one script by isql-fb. `work` is a folder of its own.
void measureDatabaseImport(const QString &sourceDb, const QString &work, int runs, Report &report);
