#pragma once

#include <ibase.h>
#include <iberror.h>

// The client library's status vector, as the program reports it.

// Throws DatabaseError with the engine's messages and the SQLCODE.
[[noreturn]] void raiseClientError(const ISC_STATUS *status);

// Whether the failure is a conflict with another connection's transaction
// (a lock conflict, an update conflict, a deadlock, a key another
// connection has just taken).
bool isLockConflict(const ISC_STATUS *status);
