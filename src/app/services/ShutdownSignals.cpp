#include "app/services/ShutdownSignals.h"

#include <QSocketNotifier>

#include <ibase.h>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write a byte; the Qt thread reads it from the other end.
int g_pipe[2] = {-1, -1};

void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
    errno = savedErrno;
}

// Asked by the client library before it shuts the engine down; non-zero
// refuses. Only the shutdown a signal starts is refused: the program closes
// the connection itself.
int refuseSignalShutdown(const int reason, const int, void *)
{
    return reason == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

ShutdownSignals::ShutdownSignals(QObject *parent)
    : QObject(parent)
{
    // The pair stays open for the life of the process: a signal may come at any moment.
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        qFatal("ShutdownSignals: socketpair failed");

    ISC_STATUS_ARRAY status;
    fb_shutdown_callback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT})
        ::sigaction(signalNumber, &action, nullptr);

    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSignals::readSignals);
}

ShutdownSignals::~ShutdownSignals()
{
    // Nobody reads the pair any more: the signals end the process again.
    for (int signalNumber : {SIGTERM, SIGINT})
        std::signal(signalNumber, SIG_DFL);
}

void ShutdownSignals::readSignals()
{
    char byte = 0;
    if (::read(g_pipe[1], &byte, 1) == 1)
        emit received(int(byte));
}
