#pragma once

#include "books/SectionRegistry.h"

#include <QString>

// Register mode lists a section's rows of the whole database as they are
// now; history mode lists the open card's rows in every sliced period.
enum class TableMode { Register, History };

// The statement of the table view for a section key ("KPU", "SRN", "ZEM",
// "KPUONE" ...), the open book and the mode, with "?" where the open card's
// ID is bound (the members of the open household, and every history). Empty
// when the key has no statement for that book and mode: the grid stays empty.
QString tableViewSql(const QString &key, Book book, TableMode mode);
