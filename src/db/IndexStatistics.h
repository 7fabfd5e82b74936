#pragma once

class QSqlDatabase;

// The optimizer chooses its plans by the selectivity it keeps for each index.
// The engine computes it when an index is created (on an empty table: 0) and
// never again by itself, so every bulk load (the demo, imports) recomputes it
// at its end.
namespace IndexStatistics {

// Recomputes the statistics of every index of the user tables, in the
// caller's transaction. Throws DatabaseError.
void recompute(const QSqlDatabase &db);

} // namespace IndexStatistics
