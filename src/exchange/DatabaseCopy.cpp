#include "exchange/DatabaseCopy.h"

#include "app/services/ShortDate.h"
#include "db/DatabaseLocation.h"
#include "db/DbSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUuid>

#include <stdexcept>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class CopyFailure : public std::runtime_error
{
public:
    explicit CopyFailure(const QString &why)
        : std::runtime_error(why.toStdString())
    {
    }
};

QSqlQuery run(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DatabaseError(q.lastError());
    return q;
}

// The file of the open database and whether a backup lock is still on it.
struct DatabaseFile
{
    QString path;
    bool locked = false;
};

DatabaseFile databaseFile(const QSqlDatabase &db)
{
    QSqlQuery q = run(db, u"select trim(MON$DATABASE_NAME), MON$BACKUP_STATE from MON$DATABASE"_s);
    if (!q.next())
        throw CopyFailure(u"the database does not name its file"_s);
    return {q.value(0).toString(), q.value(1).toInt() != 0};
}

// Keeps the main file frozen while it lives; changes meanwhile go to the delta.
class BackupLock
{
public:
    explicit BackupLock(const QSqlDatabase &db)
        : m_db(db)
    {
        run(m_db, u"alter database begin backup"_s);
    }
    ~BackupLock()
    {
        if (m_locked) {
            QSqlQuery q(m_db);
            q.exec(u"alter database end backup"_s);
        }
    }
    void end()
    {
        m_locked = false;
        run(m_db, u"alter database end backup"_s);
    }

private:
    QSqlDatabase m_db;
    bool m_locked = true;
};

void copyBytes(const QString &source, QFile &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw CopyFailure(u"cannot read %1: %2"_s.arg(source, in.errorString()));
    QByteArray chunk;
    while (!(chunk = in.read(4 << 20)).isEmpty()) {
        if (target.write(chunk) != chunk.size())
            throw CopyFailure(u"cannot write %1: %2"_s.arg(target.fileName(), target.errorString()));
    }
    if (in.error() != QFileDevice::NoError)
        throw CopyFailure(u"cannot read %1: %2"_s.arg(source, in.errorString()));
    if (!target.flush() || ::fsync(target.handle()) != 0)
        throw CopyFailure(u"cannot write %1: %2"_s.arg(target.fileName(), target.errorString()));
}

// A Firebird tool run with the connection's login in its environment (never
// on its command line, where every user of the machine could read it).
void runTool(const QSqlDatabase &db, const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        throw CopyFailure(tool + u" is not installed"_s);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"ISC_USER"_s, db.userName());
    env.insert(u"ISC_PASSWORD"_s, db.password());
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw CopyFailure(tool + u" failed: "_s + QString::fromLocal8Bit(process.readAll()).trimmed()
                          + process.errorString());
}

// A database on a server is copied by the server itself, through its service
// manager: a level-0 physical backup of the database (nbackup's, which runs
// beside the clerks' work) restored as a database of its own. Both files
// are written by the server, so `folder` must be one the server can write
// (the program's own folder when the server runs on the same PC).
void copyThroughServer(const QSqlDatabase &db, const QString &databasePath, const QString &part)
{
    const QString service = DatabaseLocation::serverOf(db.databaseName()) + u":service_mgr"_s;
    const QString backup = part + u".nbk"_s;
    try {
        runTool(db, u"fbsvcmgr"_s,
                {service, u"action_nbak"_s, u"dbname"_s, databasePath, u"nbk_file"_s, backup, u"nbk_level"_s, u"0"_s});
        runTool(db, u"fbsvcmgr"_s, {service, u"action_nrest"_s, u"nbk_file"_s, backup, u"dbname"_s, part});
    } catch (...) {
        QFile::remove(backup);
        QFile::remove(part);
        throw;
    }
    QFile::remove(backup);
}

void syncFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || ::fsync(f.handle()) != 0)
        throw CopyFailure(u"cannot write %1: %2"_s.arg(path, f.errorString()));
}

} // namespace

QString DatabaseCopy::fileName(const QDate &day)
{
    return u"P1_"_s + shortDate(day) + u".FDB"_s;
}

QString DatabaseCopy::logLine(bool copied)
{
    return copied ? u"Файл успешно скопирован. "_s : u"Ошибка: файл не был скопирован.!"_s;
}

DatabaseCopy::Outcome DatabaseCopy::make(DbSession &session, const QString &folder, const QDate &day)
{
    Outcome outcome;
    outcome.target = folder + u'/' + fileName(day);
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        outcome.folderNotCreated = true;
        outcome.failure = u"could not create "_s + folder;
        return outcome;
    }
    if (QFileInfo::exists(outcome.target) || QFileInfo(outcome.target).isSymLink()) {
        outcome.failure = outcome.target + u" already exists"_s;
        return outcome;
    }
    try {
        const QSqlDatabase db = session.database();
        const DatabaseFile source = databaseFile(db);
        // A copy cut off earlier (a power cut) left the lock on: end it first.
        if (source.locked)
            run(db, u"alter database end backup"_s);
        if (DatabaseLocation::namesServer(db.databaseName())) {
            const QString part = folder + u"/P1_"_s + QUuid::createUuid().toString(QUuid::Id128) + u".part"_s;
            copyThroughServer(db, source.path, part);
            if (!QFile::rename(part, outcome.target)) {
                QFile::remove(part);
                throw CopyFailure(u"cannot rename the copy to "_s + outcome.target);
            }
            outcome.copied = true;
            return outcome;
        }

        QTemporaryFile part(folder + u"/P1_XXXXXX.part"_s);
        if (!part.open())
            throw CopyFailure(u"cannot write in %1: %2"_s.arg(folder, part.errorString()));
        {
            BackupLock lock(db);
            copyBytes(source.path, part);
            lock.end();
        }
        part.close();
        // `nbackup -F`: the copy carries the lock's mark and would wait for its delta.
        runTool(db, u"nbackup"_s, {u"-F"_s, part.fileName()});
        syncFile(part.fileName());
        // rename() never replaces an existing file: a copy made meanwhile stays.
        if (!QFile::rename(part.fileName(), outcome.target))
            throw CopyFailure(u"cannot rename the copy to "_s + outcome.target);
        part.setAutoRemove(false);
        outcome.copied = true;
    } catch (const std::exception &e) {
        outcome.failure = QString::fromUtf8(e.what());
    }
    return outcome;
}
