#pragma once

class QSqlDatabase;

// Objects the program added to the okrug database after its schema 3.21.
// The okrug's own p1.fdb was made by an earlier program, so they cannot live
// in the creation scripts alone: every opening creates those the database
// lacks. Looking them up costs a few catalogue reads; each object is created
// once, with the rows it needs, and committed on its own.
namespace SchemaAdditions {

// Adds nothing to a database without the books' tables. Throws
// DatabaseError when an object cannot be created.
void ensure(const QSqlDatabase &db);

} // namespace SchemaAdditions
