/*
 * Wraps each event delivery in a try block so an escaping exception reaches the installed handler.
 */
#include "app/services/GuardedApplication.h"

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Without a handler the exception is rethrown; with one, the event counts as unhandled.
        if (!m_handler)
            throw;
        m_handler(std::current_exception());
    }
    return false;
}
