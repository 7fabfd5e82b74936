#include "app/services/ShutdownSignals.h"

#include <QSocketNotifier>

#include <ibase.h>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

sigset_t shutdownSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

// Asked by the client library before it shuts the engine down; non-zero
// refuses. Only the shutdown a signal starts is refused: the program closes
// the connection itself.
int refuseSignalShutdown(const int reason, const int, void *)
{
    return reason == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

void ShutdownSignals::blockInEveryThread()
{
    const sigset_t set = shutdownSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

ShutdownSignals::ShutdownSignals(QObject *parent)
    : QObject(parent)
{
    ISC_STATUS_ARRAY status;
    fb_shutdown_callback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr);

    const sigset_t set = shutdownSignals();
    m_fd = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0)
        qFatal("ShutdownSignals: signalfd failed");
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSignals::readSignals);
}

ShutdownSignals::~ShutdownSignals()
{
    delete m_notifier;
    ::close(m_fd);
}

void ShutdownSignals::readSignals()
{
    signalfd_siginfo info;
    while (::read(m_fd, &info, sizeof info) == ssize_t(sizeof info))
        emit received(int(info.ssi_signo));
}
