#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Firebird server of the test's own (Debian's firebird3.0-server binary):
// listening on 127.0.0.1 only, on a free port, with its configuration, its
// security database (SYSDBA with the password below) and its lock files in
// a temporary folder. No system service and no system path is written. The
// server dies with the test process, and the destructor stops it.
//
//     TestServer server;
//     QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
//     DatabaseAddress a{server.location(tdb.path()), server.user(), server.password()};
class TestServer
{
public:
    TestServer();
    ~TestServer();

    TestServer(const TestServer &) = delete;
    TestServer &operator=(const TestServer &) = delete;

    bool isRunning() const;
    QString errorString() const { return m_error; }

    quint16 port() const { return m_port; }
    QString host() const;                            // "127.0.0.1/PORT"
    QString location(const QString &path) const;     // host() + ":" + path
    static QString user() { return QStringLiteral("SYSDBA"); }
    static QString password() { return QStringLiteral("srv-test-pw"); }

private:
    bool start();
    bool runIsql(const QStringList &args, const QByteArray &input);
    QProcessEnvironment serverEnvironment() const;

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
