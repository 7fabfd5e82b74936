/*
 * Runs a private Firebird server for tests on a free loopback port, with config, lock and temp
 * folders inside a temporary directory. start() writes firebird.conf, builds and seeds the
 * security database with isql-fb, then launches the server. It then polls until the port accepts
 * connections. The same environment goes to isql and to the server so both read the private
 * config. On failure errorString is set and any half-started process is killed. host() and
 * location() build connection strings from the port.
 */
#include "support/TestServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Debian's layout of firebird3.0-server and firebird3.0-utils.
constexpr char ServerBinary[] = "/usr/sbin/firebird";
constexpr char SecurityScript[] = "/usr/share/firebird/3.0/security.sql";

// Port and address are converted to network byte order, as the socket calls require.
sockaddr_in loopback(quint16 port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A port nobody listens on now (the kernel's pick for a socket bound to 0).
quint16 freePort()
{
    // Binding to port 0 lets the kernel choose. The socket is closed before returning, and 0 comes
    // back if bind or getsockname fails.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    socklen_t size = sizeof a;
    quint16 port = 0;
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

bool accepts(quint16 port)
{
    // A successful connect means something is listening on the loopback port.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in a = loopback(port);
    const bool ok = ::connect(s, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

} // namespace

// The template's XXXXXX is replaced by QTemporaryDir with a unique name. A failed start kills any
// server process it left running.
TestServer::TestServer()
    : m_dir(QDir::tempPath() + u"/ruvo-server-XXXXXX"_s)
{
    if (!start() && m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

TestServer::~TestServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The server gets 10 s to stop on terminate() before it is killed.
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool TestServer::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString TestServer::host() const
{
    return u"127.0.0.1/"_s + QString::number(m_port);
}

QString TestServer::location(const QString &path) const
{
    return host() + u':' + path;
}

QProcessEnvironment TestServer::serverEnvironment() const
{
    // FIREBIRD points the engine at our firebird.conf; the lock folder keeps
    // the server apart from the in-process engines of the tests.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"FIREBIRD"_s, m_dir.path());
    env.insert(u"FIREBIRD_LOCK"_s, m_dir.filePath(u"lock"_s));
    env.insert(u"FIREBIRD_TMP"_s, m_dir.filePath(u"tmp"_s));
    // Drops any credentials inherited from the caller's environment so they do not reach isql or
    // the server.
    env.remove(u"ISC_USER"_s);
    env.remove(u"ISC_PASSWORD"_s);
    return env;
}

bool TestServer::runIsql(const QStringList &args, const QByteArray &input)
{
    const QString isql = QStandardPaths::findExecutable(u"isql-fb"_s);
    if (isql.isEmpty()) {
        m_error = u"isql-fb is not installed (firebird3.0-utils)"_s;
        return false;
    }
    QProcess p;
    p.setProcessEnvironment(serverEnvironment());
    // Both channels are merged, so a warning on either stream counts as output below.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(isql, QStringList{u"-q"_s} + args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    const QByteArray out = p.readAll();
    // With -q a clean run prints nothing. Any output, such as an SQL error, counts as failure,
    // along with a crash or a nonzero exit.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !out.trimmed().isEmpty()) {
        m_error = u"isql-fb %1: %2"_s.arg(args.join(u' '), QString::fromLocal8Bit(out));
        return false;
    }
    return true;
}

bool TestServer::start()
{
    if (!m_dir.isValid()) {
        m_error = m_dir.errorString();
        return false;
    }
    if (!QFile::exists(QString::fromLatin1(ServerBinary)) || !QFile::exists(QString::fromLatin1(SecurityScript))) {
        m_error = u"the Firebird server is not installed (firebird3.0-server)"_s;
        return false;
    }
    // The port is picked before firebird.conf is written, because the config names it.
    m_port = freePort();
    const QString security = m_dir.filePath(u"security3.fdb"_s);
    QDir(m_dir.path()).mkpath(u"lock"_s);
    QDir(m_dir.path()).mkpath(u"tmp"_s);
    QFile conf(m_dir.filePath(u"firebird.conf"_s));
    if (!conf.open(QIODevice::WriteOnly)) {
        m_error = conf.errorString();
        return false;
    }
    // The config binds only to loopback and points SecurityDatabase at the file created next.
    conf.write(u"RemoteBindAddress = 127.0.0.1\n"
               "RemoteServicePort = %1\n"
               "SecurityDatabase = %2\n"
               "ServerMode = Super\n"
               "AuthServer = Srp\n"
               "UserManager = Srp\n"
               "WireCrypt = Enabled\n"_s.arg(m_port)
                   .arg(security)
                   .toUtf8());
    conf.close();

    // These run in order before the server exists, so isql opens the file directly. It creates the
    // security database, applies the packaged script, then sets the SYSDBA password. The first
    // failure stops the chain.
    if (!runIsql({}, "create database '" + security.toUtf8() + "';\n")
        || !runIsql({u"-user"_s, u"SYSDBA"_s, u"-i"_s, QString::fromLatin1(SecurityScript), security}, {})
        || !runIsql({u"-user"_s, u"SYSDBA"_s, security},
                    "create or alter user SYSDBA password '" + password().toUtf8() + "';\n"))
        return false;

    m_process.setProcessEnvironment(serverEnvironment());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // The server must not outlive a test that crashes or is killed.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(QString::fromLatin1(ServerBinary), {});
    if (!m_process.waitForStarted()) {
        m_error = m_process.errorString();
        return false;
    }
    // Polls every 50 ms for up to 20 s, and stops early if the server exits. Its merged output
    // then goes into the error.
    const QDeadlineTimer deadline(20000);
    while (!accepts(m_port)) {
        if (deadline.hasExpired() || m_process.state() != QProcess::Running) {
            m_error = u"the server did not listen on port %1: %2"_s.arg(m_port).arg(
                QString::fromLocal8Bit(m_process.readAll()));
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}
