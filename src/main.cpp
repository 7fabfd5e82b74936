#include "app/services/AppException.h"
#include "app/services/GuardedApplication.h"
#include "app/services/QtPromptPort.h"
#include "app/services/QtTranslation.h"
#include "app/services/ShutdownSignals.h"
#include "app/mainwindow/TForm1.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    ShutdownSignals::blockInEveryThread(); // before any thread starts
    GuardedApplication app(argc, argv);
    installQtTranslation(app);
    ShutdownSignals shutdownSignals;
    QtPromptPort port;
    AppExceptionHandler handler(port);
    app.setErrorHandler([&](std::exception_ptr e) { handler.AppException(e); });

    TForm1 form(port, QCoreApplication::applicationDirPath() + u'/');
    if (form.isEnding())
        return 0;
    port.setParentWidget(&form);
    QObject::connect(&form, &TForm1::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&shutdownSignals, &ShutdownSignals::received, &form, &TForm1::closeUnattended);
    form.show();
    // The first activation starts the work; a desktop without a window
    // manager may never activate the window, so it is also asked for here.
    QTimer::singleShot(0, &form, &TForm1::FormActivate);
    return app.exec();
}
