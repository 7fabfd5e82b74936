/*
 * Builds the translated version line from the program's version and a moment given to the second,
 * and shows it for the current time through a PromptPort.
 */
#include "app/mainwindow/VersionBox.h"

#include "app/mainwindow/TForm1.h"
#include "app/services/PromptPort.h"

#include <QCoreApplication>

namespace VersionBox {

QString text(const QDateTime &moment)
{
    return QCoreApplication::translate("VersionBox", "Версия: %1 от %2")
        .arg(QLatin1String(TForm1::ProgramVersion), moment.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
}

void show(PromptPort &port)
{
    port.showMessage(text(QDateTime::currentDateTime()));
}

} // namespace VersionBox
