#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT (the session ends, the machine shuts down, Ctrl+C)
// reach the program as received() on the Qt thread, so that it can end as a
// close does.
//
// Firebird's client library handles these two signals itself: it shuts its
// in-process engine down and leaves the program running on a dead
// connection ("invalid database handle"); and a signal that lands in one of
// the engine's threads can leave the engine unable to detach. So the two
// signals are blocked in every thread and read from a signalfd instead, and
// the library's own shutdown on a signal is vetoed as well.
class ShutdownSignals : public QObject
{
    Q_OBJECT

public:
    // Call first thing in main(), before any thread starts (the application
    // object's and the database engine's): threads inherit the blocking.
    static void blockInEveryThread();

    // After the application object; blockInEveryThread() must have run.
    explicit ShutdownSignals(QObject *parent = nullptr);
    ~ShutdownSignals() override;

signals:
    void received(int signalNumber);

private:
    void readSignals();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
