#include "app/login/StartupLogin.h"

#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/services/IniSettings.h"
#include "app/services/LogManager.h"
#include "app/login/LoginCheck.h"
#include "app/services/PromptPort.h"
#include "app/login/TFlogin.h"
#include "app/services/WorkContext.h"
#include "db/TFDM.h"

#include <QDialog>

using namespace Qt::StringLiterals;

bool StartupLogin::run()
{
    m_dialog.setLogin(m_context.UserLogin);
    m_dialog.clearPassword();
    m_context.FailedLogins = 0;

    LoginCheck check(m_fdm, m_context, m_port);
    TLogManager &log = TLogManager::GetInstance();
    for (;;) {
        if (m_port.exec(m_dialog) != QDialog::Accepted)
            return false;
        const QString login = m_dialog.login();
        if (check.checklogin(login, m_dialog.password())) {
            m_context.UserLogin = login;
            return true;
        }
        if (m_context.FailedLogins == CountedFailures) {
            saveIniErr(m_context);
            // Shown in the interface language, logged in Russian.
            m_port.warning(catalog(u"lock_login"_s));
            log.WriteToLog(Catalog::russian(u"lock_login"_s), lmtError);
            return false;
        }
        ++m_context.FailedLogins;
        m_port.showMessage(catalog(u"login_failed"_s));
        log.WriteToLog(u"Пользователь "_s + login + u' ' + Catalog::russian(u"login_failed"_s), lmtError);
        saveIniErr(m_context); // at the third failure this writes the lock
    }
}

void lockProgram(PromptPort &port, TFDM &fdm, WorkContext &context, TFlogin &dialog)
{
    LoginCheck check(fdm, context, port);
    for (;;) {
        dialog.clearPassword(); // the login keeps its text
        const int result = port.exec(dialog);
        // The program was closed meanwhile (a signal ends it): nothing is left to unlock.
        if (!fdm.isConnected())
            return;
        if (result != QDialog::Accepted)
            continue;
        // A failed password update is shown by the error handler and does
        // not unlock: the dialog comes back.
        bool accepted = false;
        guarded(port, [&] { accepted = check.checklogin(dialog.login(), dialog.password()); });
        if (accepted)
            return;
    }
}
