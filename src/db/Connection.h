#pragma once

#include "db/DatabaseLocation.h"
#include "db/DbSession.h"

#include <QSqlDatabase>
#include <QString>

// The database could not be opened at all: what() says why, in the engine's
// words (a missing file, a file that is no database, one held elsewhere).
class ConnectionError : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

// The same for a database on a server: the server may also be out of reach
// or refuse the login.
class ServerConnectionError : public ConnectionError
{
public:
    using ConnectionError::ConnectionError;
};

// Opening and closing connections to p1.fdb: in-process with the program's
// fixed credentials, on a server with the address's user and password or the
// client library's environment (ISC_USER, ISC_PASSWORD). Connections are
// named; the caller picks the name.
namespace Connection {

inline constexpr char UserName[] = "sysdba";
inline constexpr char Password[] = "kelpwarth";
inline constexpr char Options[] = "ISC_DPB_LC_CTYPE=UTF8";

// The program's own connection.
inline constexpr char Main[] = "ruvo";

// Adds and opens connection `name` to `location` (a file path, or
// "host:/path" for a server). On failure the connection is removed again,
// *error (if given) says why, and the returned handle is not open.
QSqlDatabase open(const QString &name, const QString &location, QString *error = nullptr);
QSqlDatabase open(const QString &name, const DatabaseAddress &address, QString *error = nullptr);

// The user and password a server connection to `address` presents.
struct Credentials
{
    QString user;
    QString password;
};
Credentials credentials(const DatabaseAddress &address);

// Commits what is pending, closes and removes connection `name`; does nothing
// for an unknown name. Drop your own QSqlDatabase copies first.
void close(const QString &name);

} // namespace Connection
