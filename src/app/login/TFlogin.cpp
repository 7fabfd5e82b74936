/*
 * Builds the login dialog in code and keeps its texts in the interface language. retranslateUi
 * sets every caption at construction and again on each LanguageChange. setVisible loads the
 * personal-data warning just before the dialog opens, and showEvent picks the field that gets
 * focus. Callers prepare the dialog with setLogin and clearPassword and read the typed texts
 * afterwards.
 */
#include "app/login/TFlogin.h"

#include "app/services/Catalog.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFlogin::TFlogin(QWidget *parent)
    : QDialog(parent)
{
    m_login = new QLineEdit(this);
    m_password = new QLineEdit(this);
    m_password->setEchoMode(QLineEdit::Password);

    m_information = new QLabel(this);
    m_information->setWordWrap(true);
    // With a fixed minimum width, the word-wrapped warning grows downward rather than narrowing
    // the dialog.
    m_information->setMinimumWidth(420);

    m_changePassword = new QLabel(this);
    m_changePassword->setVisible(false);

    m_ok = new QPushButton(this);
    m_cancel = new QPushButton(this);
    m_ok->setDefault(true);
    // Ok and Отмена only close the dialog as Accepted or Rejected; the caller checks the result
    // and reads the fields itself.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QFormLayout;
    m_loginLabel = new QLabel(this);
    m_passwordLabel = new QLabel(this);
    fields->addRow(m_loginLabel, m_login);
    fields->addRow(m_passwordLabel, m_password);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_changePassword);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // sized to the warning's text
    layout->addLayout(fields);
    layout->addWidget(m_information);
    layout->addLayout(buttons);
    retranslateUi();
}

void TFlogin::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TFlogin::retranslateUi()
{
    setWindowTitle(tr("Вход в систему"));
    m_changePassword->setText(u"<a href=\"#\">"_s + tr("Изменить пароль") + u"</a>"_s);
    m_ok->setText(tr("Ok"));
    m_cancel->setText(tr("Отмена"));
    m_loginLabel->setText(tr("Логин"));
    m_passwordLabel->setText(tr("Пароль"));
    // Before the first opening the label is still empty, so a language change leaves it for
    // setVisible to fill; after that the warning is refreshed in the new language.
    if (!m_information->text().isEmpty()) // the warning is set when the dialog opens
        m_information->setText(catalog(u"gtc_warrning"_s));
}

QString TFlogin::login() const
{
    return m_login->text();
}

QString TFlogin::password() const
{
    return m_password->text();
}

void TFlogin::setLogin(const QString &login)
{
    m_login->setText(login);
}

void TFlogin::clearPassword()
{
    m_password->clear();
}

void TFlogin::setVisible(bool visible)
{
    // Set before the dialog takes its size, which then holds the whole text.
    if (visible && !isVisible())
        m_information->setText(catalog(u"gtc_warrning"_s));
    QDialog::setVisible(visible);
}

void TFlogin::showEvent(QShowEvent *event)
{
    // A remembered login leaves only the password to type.
    (m_login->text().isEmpty() ? m_login : m_password)->setFocus();
    QDialog::showEvent(event);
}
