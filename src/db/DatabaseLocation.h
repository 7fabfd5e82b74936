#pragma once

#include <QString>

// Where the program's database is and who connects to it. A location is a
// file path (the in-process engine) or "host:path", "host/port:path" or
// "host:alias" (a Firebird server).
struct DatabaseAddress
{
    QString location;
    // For a server: empty means the client library's environment
    // (ISC_USER, ISC_PASSWORD). The in-process engine uses the program's own.
    QString user;
    QString password;

    bool onServer() const;
};

// The one place that knows where the program's database is.
namespace DatabaseLocation {

inline constexpr char FileName[] = "p1.fdb";

// ExeDir + "p1.fdb". With a server ("host" or "host/port") the same path is
// reached through that Firebird server instead of the in-process engine.
QString forExeDir(const QString &exeDir, const QString &server = {});

// Whether `location` names a server: a host (more than a drive letter), an
// optional "/port", then ":" and the path or alias.
bool namesServer(const QString &location);

// The server part of a server location ("host" or "host/port"); empty for a
// file.
QString serverOf(const QString &location);

// A location as a user gives it: a server location stays as it is, a file
// path is made absolute.
QString normalized(const QString &location);

} // namespace DatabaseLocation
