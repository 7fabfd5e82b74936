#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT (the session ends, the machine shuts down, Ctrl+C)
// reach the program as received() on the Qt thread, so that it can end as a
// close does.
//
// Firebird's client library handles these two signals itself: it shuts its
// in-process engine down and leaves the program running on a dead connection
// ("invalid database handle"). We veto that shutdown and take the signal
// over. Create the one instance before the first attach: the library then
// keeps our handler in its chain whichever of us installs first.
class ShutdownSignals : public QObject
{
    Q_OBJECT

public:
    explicit ShutdownSignals(QObject *parent = nullptr);
    ~ShutdownSignals() override;

signals:
    void received(int signalNumber);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
};
