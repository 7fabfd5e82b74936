#include "flk/FlkCheckCommand.h"

#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/services/LogManager.h"
#include "app/services/ProgressWindow.h"
#include "app/services/PromptPort.h"
#include "flk/FlkLists.h"
#include "flk/TFFLK.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

FlkCheckCommand::FlkCheckCommand(PromptPort &port, QWidget &mainWindow, TFFLK &window, Runner runner)
    : m_port(port)
    , m_mainWindow(mainWindow)
    , m_window(window)
    , m_runner(std::move(runner))
{
}

FlkCheckCommand::Outcome FlkCheckCommand::AFlkExecute(const QString &userLogin)
{
    FlkLists lists;
    const bool completed = guarded(m_port, [&] {
        // Gone before an error box comes up, whatever the outcome.
        const auto progress = m_port.showProgress(catalog(u"splash"_s), &m_mainWindow);
        // The run keeps the interface thread busy: the window says which
        // check runs, so a long run never looks hung.
        m_runner(lists, [&progress](int check) {
            progress->setText(QCoreApplication::translate("FlkCheckCommand", "Проверка %1 из %2")
                                  .arg(check)
                                  .arg(CheckCount));
        });
    });
    if (!completed)
        return {};
    m_window.showLists(lists);
    TLogManager::GetInstance().WriteToLog(u"Пользователь проверил данные на ФЛК ! "_s + userLogin, lmtInfo);
    return {true, lists.mandatory.isEmpty()};
}
