/*
 * Tells server locations from local file paths and builds the default database location in the
 * executable's folder, optionally on a server.
 */
#include "db/DatabaseLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

bool DatabaseAddress::onServer() const
{
    return DatabaseLocation::namesServer(location);
}

namespace DatabaseLocation {

QString forExeDir(const QString &exeDir, const QString &server)
{
    const QString path = QDir(exeDir).filePath(QString::fromLatin1(FileName));
    return server.isEmpty() ? path : server + u':' + path;
}

namespace {

// "C:\p1.fdb" is a Windows file, not host "C".
QRegularExpressionMatch serverMatch(const QString &location)
{
    // Two or more characters with no slash, backslash or colon, optional "/" and port digits, then
    // a colon with something after it: "host:/db" and "host/3050:/db" name servers, and serverOf
    // gives "host" and "host/3050".
    static const QRegularExpression server(QStringLiteral("^([^/\\\\:]{2,}(/[0-9]+)?):."));
    return server.match(location);
}

} // namespace

bool namesServer(const QString &location)
{
    return serverMatch(location).hasMatch();
}

QString serverOf(const QString &location)
{
    return serverMatch(location).captured(1);
}

QString normalized(const QString &location)
{
    return namesServer(location) ? location : QFileInfo(location).absoluteFilePath();
}

} // namespace DatabaseLocation
