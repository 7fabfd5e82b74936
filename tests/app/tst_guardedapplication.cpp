/*
 * Checks that GuardedApplication turns an exception escaping event delivery into a call of its
 * error handler, and that it keeps running afterwards. init installs a handler that passes each
 * exception to AppExceptionHandler over a fresh scripted port. cleanup removes that handler before
 * the port is destroyed. The tests throw a DatasetError from an event handler, an Abort from the
 * same place and a runtime_error from a zero-delay timer, then read what the port was asked to
 * show.
 */
#include "app/services/AppException.h"
#include "app/services/GuardedApplication.h"
#include "support/ScriptedPromptPort.h"

#include <QTimer>
#include <QtTest>

namespace {

// Receiver whose User events run the stored action, so a test can throw from inside event
// delivery.
class Thrower : public QObject
{
public:
    std::function<void()> action;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            action();
            return true;
        }
        return QObject::event(e);
    }
};

} // namespace

class TestGuardedApplication : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void errorInEventHandlerShown();
    void abortInEventHandlerSilent();
    void errorInQueuedSlotShownAndLoopGoesOn();

private:
    // The cast holds only because main constructs a GuardedApplication before running the tests.
    GuardedApplication *app() { return static_cast<GuardedApplication *>(qApp); }
    std::unique_ptr<ScriptedPromptPort> m_port;
};

void TestGuardedApplication::init()
{
    m_port = std::make_unique<ScriptedPromptPort>();
    app()->setErrorHandler(
        [port = m_port.get()](std::exception_ptr e) { AppExceptionHandler(*port).AppException(e); });
}

void TestGuardedApplication::cleanup()
{
    // The handler holds a raw pointer to the port, so it is removed before m_port is reset;
    // otherwise it would keep a dangling pointer.
    app()->setErrorHandler(nullptr);
    m_port.reset();
}

void TestGuardedApplication::errorInEventHandlerShown()
{
    Thrower t;
    t.action = [] { throw DatasetError("Cannot modify a read-only dataset"); };
    QEvent e(QEvent::User);
    // sendEvent is expected to report false, because the throw leaves event() before it can return
    // true. The test still goes on, so the exception does not propagate past the application.
    QVERIFY(!QCoreApplication::sendEvent(&t, &e));
    QCOMPARE(m_port->texts(),
             QStringList{QStringLiteral(
                 "Таблица открыта в режиме чтения. Изменение и добавление данных невозможно")});
}

void TestGuardedApplication::abortInEventHandlerSilent()
{
    Thrower t;
    t.action = [] { throw Abort{}; };
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&t, &e);
    QVERIFY(m_port->messages().isEmpty());
}

void TestGuardedApplication::errorInQueuedSlotShownAndLoopGoesOn()
{
    bool later = false;
    // later only turns true if the loop keeps dispatching after the first timer's throw.
    QTimer::singleShot(0, [] { throw std::runtime_error("Cannot delete row"); });
    QTimer::singleShot(0, [&] { later = true; });
    QTRY_VERIFY(later);
    QCOMPARE(m_port->texts(),
             QStringList{QStringLiteral("Таблица открыта в режиме чтения. Удаление данных невозможно")});
}

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    TestGuardedApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guardedapplication.moc"
