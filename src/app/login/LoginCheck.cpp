/*
 * Checks a login and password against two candidates: the password derived from the login, and the
 * single VER.PWD shared by every login. checklogin rereads VER.PWD first, then tries the derived
 * password, which it also writes back as the stored one, and only then the stored one.
 * reportLastLogins reads the earlier moments from the shared WorkContext and saves that context to
 * the settings file.
 */
#include "app/login/LoginCheck.h"

#include "app/services/Catalog.h"
#include "app/login/DerivedPassword.h"
#include "app/services/IniSettings.h"
#include "app/services/LanguageManager.h"
#include "app/services/LogManager.h"
#include "app/services/PromptPort.h"
#include "db/TFDM.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int MinimumLength = 3;

// The moments are shown in the same fixed date and time form the settings
// file uses; a moment never recorded shows as nothing.
QString moment(const QDateTime &value)
{
    return formatIniDateTime(value);
}

} // namespace

void updatePwd(TFDM &fdm, const QString &value)
{
    fdm.runScript({SqlStatement{u"update ver set pwd = ?"_s, {value}}});
}

QString storedPassword(TFDM &fdm)
{
    Dataset &ver = fdm.TVer;
    ver.close();
    ver.open();
    return ver.isEmpty() ? QString() : ver.value(u"PWD"_s).toString();
}

bool LoginCheck::checklogin(const QString &login, const QString &password)
{
    // VER is reread before the length check, so even a refused attempt reopens the dataset.
    const QString stored = storedPassword(m_fdm);
    if (login.size() < MinimumLength || password.size() < MinimumLength)
        return false;

    TLogManager &log = TLogManager::GetInstance();
    // The derived password is tried first, so a login typed with it is written back even when
    // VER.PWD already holds the same text.
    if (password == DerivedPassword::of(login)) {
        updatePwd(m_fdm, password);
        reportLastLogins();
        log.WriteToLog(u"Пользователь авторизован в системе! "_s + login, lmtInfo);
        return true;
    }
    // Reached only when the derived password did not match; an empty stored password can never
    // match here, because the password has at least three characters.
    if (password == stored) {
        reportLastLogins();
        log.WriteToLog(u"Пользователь авторизован в системе по измененному паролю! "_s + login, lmtInfo);
        return true;
    }
    return false;
}

void LoginCheck::reportLastLogins()
{
    if (!m_context.LastLogin.isValid())
        return; // the first login on this installation
    m_port.showMessage(catalog(u"login_success"_s) + u' ' + moment(m_context.LastLogin) + u'\n' + catalog(u"login_unsuccess"_s)
                       + u' ' + moment(m_context.LastFailedLogin));
    // The log stays Russian whatever the interface language.
    TLogManager::GetInstance().WriteToLog(Catalog::russian(u"login_success"_s) + u' ' + moment(m_context.LastLogin), lmtInfo);
    saveIni(m_context, LanguageManager::GetInstance().activeId());
}
