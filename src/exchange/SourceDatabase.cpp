/*
 * Opens another district's database file for import without connecting to the file itself: the
 * file is copied into a temporary folder and the copy is opened under a connection name unique to
 * each SourceDatabase object. open accepts the file only if the connection opens and
 * databaseVersion reads a row from VER; otherwise the copy and connection are dropped and an
 * ImportError is thrown. close runs at the start of open and in the destructor, and drops the
 * connection, the copy and the remembered path.
 */
#include "exchange/SourceDatabase.h"

#include "db/Connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace {

// Each constructed object takes the next number, giving import-source-1, import-source-2 and so
// on.
int connectionCounter = 0;

QString notOurKind(const QString &path)
{
    return QCoreApplication::translate("SourceDatabase",
                                       "Файл %1 не является базой данных хозяйственных книг. Выберите файл p1.fdb "
                                       "другого округа.")
        .arg(QFileInfo(path).fileName());
}

} // namespace

SourceDatabase::SourceDatabase()
    : m_connectionName(QStringLiteral("import-source-%1").arg(++connectionCounter))
{
}

SourceDatabase::~SourceDatabase()
{
    close();
}

void SourceDatabase::open(const QString &path)
{
    close();
    m_copyFolder = std::make_unique<QTemporaryDir>();
    const QString copy = m_copyFolder->filePath(QStringLiteral("source.fdb"));
    // Resetting the QTemporaryDir deletes the folder and any partial copy.
    if (!m_copyFolder->isValid() || !QFile::copy(path, copy)) {
        m_copyFolder.reset();
        throw ImportError(QCoreApplication::translate("SourceDatabase", "Не удалось прочитать файл %1.").arg(path));
    }
    QString error;
    if (!Connection::open(m_connectionName, copy, &error).isOpen()) {
        m_copyFolder.reset();
        throw ImportError(notOurKind(path), error);
    }
    m_path = path;
    // m_path is already set here; close clears it again if the version check fails.
    try {
        databaseVersion(database());
    } catch (const DatabaseError &e) {
        close();
        throw ImportError(notOurKind(path), e.text());
    }
}

void SourceDatabase::close()
{
    Connection::close(m_connectionName);
    m_copyFolder.reset();
    m_path.clear();
}

bool SourceDatabase::isOpen() const
{
    return database().isOpen();
}

QSqlDatabase SourceDatabase::database() const
{
    // Passing false looks the connection up by name without opening it.
    return QSqlDatabase::database(m_connectionName, false);
}

QString databaseVersion(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    // Both a failing query and an empty VER table throw DatabaseError, which open turns into the
    // not-our-kind ImportError.
    if (!q.exec(QStringLiteral("select bversion from ver")))
        throw DatabaseError(q.lastError());
    if (!q.next())
        throw DatabaseError(QStringLiteral("VER holds no row"));
    return q.value(0).toString();
}
