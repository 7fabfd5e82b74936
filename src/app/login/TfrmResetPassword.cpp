/*
 * Implements the password-change dialog: three masked fields from maskedEdit, captions from
 * UiTexts, and the change button wired to change() through guarded. change() applies
 * PasswordPolicy first, then compares the fields with the stored password it reads through
 * storedPassword. On success it writes the new password with updatePwd, clears the due date and
 * saves the settings. The login named in the log lines is the text of the login dialog's field at
 * the moment of the change.
 */
#include "app/login/TfrmResetPassword.h"

#include "app/services/AppException.h"
#include "app/services/IniSettings.h"
#include "app/services/LanguageManager.h"
#include "app/services/LogManager.h"
#include "app/login/LoginCheck.h"
#include "app/login/PasswordPolicy.h"
#include "app/services/PromptPort.h"
#include "app/login/TFlogin.h"
#include "app/services/WorkContext.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLineEdit *maskedEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

TfrmResetPassword::TfrmResetPassword(TFDM &fdm, WorkContext &context, PromptPort &port, TFlogin &loginDialog,
                                     QWidget *parent)
    : QDialog(parent)
    , m_fdm(fdm)
    , m_context(context)
    , m_port(port)
    , m_loginDialog(loginDialog)
{
    // m_texts comes from its default member initializer, which runs before this body, so it is
    // usable here.
    m_texts->windowTitle(this, QT_TR_NOOP("Смена пароля"));
    m_old = maskedEdit(this);
    m_new = maskedEdit(this);
    m_confirm = maskedEdit(this);
    m_change = m_texts->button(QT_TR_NOOP("Изменить"), this);
    m_change->setDefault(true);
    m_cancel = m_texts->button(QT_TR_NOOP("Отмена"), this);
    // A refused change keeps the dialog and what was typed, to be corrected.
    connect(m_change, &QPushButton::clicked, this, [this] {
        bool changed = false;
        // If change() throws, changed stays false, so the dialog stays open with its input.
        guarded(m_port, [&] { changed = change(); });
        if (changed)
            accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QFormLayout;
    fields->addRow(m_texts->label(QT_TR_NOOP("Старый пароль"), this), m_old);
    fields->addRow(m_texts->label(QT_TR_NOOP("Новый пароль"), this), m_new);
    fields->addRow(m_texts->label(QT_TR_NOOP("Подтверждение пароля"), this), m_confirm);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_change);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void TfrmResetPassword::showEvent(QShowEvent *event)
{
    // Clearing on every show means a dialog reopened after Отмена never shows the previous
    // attempt.
    m_old->clear();
    m_new->clear();
    m_confirm->clear();
    m_old->setFocus();
    QDialog::showEvent(event);
}

bool TfrmResetPassword::change()
{
    const QString newPassword = m_new->text();
    const QString policyBreak = PasswordPolicy::firstBreak(newPassword);
    if (!policyBreak.isEmpty()) {
        m_port.showMessage(policyBreak);
        return false;
    }

    TLogManager &log = TLogManager::GetInstance();
    const QString login = m_loginDialog.login();
    // Example: with stored "Abc12345", old "Abc12345" and a new password plus confirmation of
    // "Xyz12345", the change passes. A new "Abc12345" is refused as equal to the stored one, and
    // an empty stored password refuses every change.
    const QString stored = storedPassword(m_fdm);
    // One message for every cause, so that it tells nothing about which one.
    if (newPassword != m_confirm->text() || newPassword == stored || m_old->text() != stored || stored.isEmpty()) {
        // Shown in the interface language, logged in Russian.
        const char *refused = QT_TR_NOOP("Неверно введен старый пароль или пароли не совподают!");
        m_port.showMessage(tr(refused));
        // fromUtf8 on the QT_TR_NOOP literal logs the source text rather than its translation.
        log.WriteToLog(QString::fromUtf8(refused) + u' ' + login, lmtInfo);
        return false;
    }

    updatePwd(m_fdm, newPassword);
    m_port.showMessage(tr("Пароль успешно изменен!"));
    log.WriteToLog(u"Пользователь сменил пароль в системе! "_s + login, lmtInfo);
    m_context.PasswordChangeDue = QDateTime(); // saveIni then writes the next due date
    saveIni(m_context, LanguageManager::GetInstance().activeId());
    return true;
}
