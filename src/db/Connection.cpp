/*
 * Opens and closes named QIBASE connections and picks the credentials each one presents. open()
 * refuses a name already in use, adds the connection, and on any failure removes it again, so the
 * name can be tried again.
 */
#include "db/Connection.h"

#include "db/EmbeddedEngine.h"

#include <QSqlError>

namespace Connection {

// A local file gets the program's fixed credentials; a server location uses the address's user and
// password when a user is given, and otherwise ISC_USER and ISC_PASSWORD from the environment.
Credentials credentials(const DatabaseAddress &address)
{
    if (!address.onServer())
        return {QString::fromLatin1(UserName), QString::fromLatin1(Password)};
    if (!address.user.isEmpty())
        return {address.user, address.password};
    return {qEnvironmentVariable("ISC_USER"), qEnvironmentVariable("ISC_PASSWORD")};
}

QSqlDatabase open(const QString &name, const QString &location, QString *error)
{
    return open(name, DatabaseAddress{location, {}, {}}, error);
}

QSqlDatabase open(const QString &name, const DatabaseAddress &address, QString *error)
{
    const QString &location = address.location;
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return QSqlDatabase();
    };
    if (QSqlDatabase::contains(name))
        return fail(QStringLiteral("Connection \"%1\" is already open.").arg(name));

    prepareEmbeddedEngine();
    QString openError;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        if (!db.isValid()) {
            openError = QStringLiteral("The Firebird driver for Qt (QIBASE) is not installed: %1")
                            .arg(db.lastError().text());
        } else {
            db.setDatabaseName(location);
            const Credentials login = credentials(address);
            db.setUserName(login.user);
            db.setPassword(login.password);
            db.setConnectOptions(QString::fromLatin1(Options));
            if (db.open())
                return db;
            openError = QStringLiteral("Cannot open the database %1:\n%2")
                            .arg(location, db.lastError().databaseText().trimmed());
        }
    }
    QSqlDatabase::removeDatabase(name);
    return fail(openError);
}

void close(const QString &name)
{
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen()) {
            db.commit(); // false when nothing was pending; that is fine
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace Connection
