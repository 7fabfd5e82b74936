/*
 * Builds PromptPort's convenience boxes as Message values passed to the single virtual ask(), so a
 * scripted port sees every box in the same form. The default showProgress forwards to
 * ShowProgressWindow. buttonName and iconName turn enum values into text for test output.
 */
#include "app/services/PromptPort.h"

#include "app/services/Catalog.h"
#include "app/services/ProgressWindow.h"

QString PromptPort::programTitle()
{
    return catalog(QStringLiteral("a25"));
}

std::unique_ptr<ProgressWindow> PromptPort::showProgress(const QString &text, QWidget *owner)
{
    return ShowProgressWindow(text, owner);
}

void PromptPort::showMessage(const QString &text)
{
    ask({programTitle(), text, Icon::None, Button::Ok, Button::Ok});
}

void PromptPort::information(const QString &text)
{
    ask({programTitle(), text, Icon::Information, Button::Ok, Button::Ok});
}

void PromptPort::warning(const QString &text)
{
    // Unlike the other boxes, the warning takes its title from a catalog entry rather than from
    // programTitle().
    ask({catalog(QStringLiteral("vnimanie")), text, Icon::Warning, Button::Ok, Button::Ok});
}

void PromptPort::error(const QString &text, const QString &details)
{
    ask({programTitle(), text, Icon::Critical, Button::Ok, Button::Ok, details});
}

bool PromptPort::yesNo(const QString &text)
{
    // Any answer but Yes counts as false, including a box closed without a button, which answers
    // No here.
    return ask({programTitle(), text, Icon::Question, Button::Yes | Button::No, Button::Yes})
        == Button::Yes;
}

PromptPort::Button PromptPort::yesNoCancel(const QString &title, const QString &text)
{
    return ask({title, text, Icon::Question, Button::Yes | Button::No | Button::Cancel,
                Button::Yes});
}

QString buttonName(PromptPort::Button button)
{
    switch (button) {
    case PromptPort::Button::NoButton: return QStringLiteral("NoButton");
    case PromptPort::Button::Ok: return QStringLiteral("Ok");
    case PromptPort::Button::Yes: return QStringLiteral("Yes");
    case PromptPort::Button::No: return QStringLiteral("No");
    case PromptPort::Button::Cancel: return QStringLiteral("Cancel");
    }
    // A value that is not a single enumerator, such as a combination of flags, is shown by its
    // number; for example, Yes | No gives Button(6).
    return QStringLiteral("Button(%1)").arg(int(button));
}

QString iconName(PromptPort::Icon icon)
{
    switch (icon) {
    case PromptPort::Icon::None: return QStringLiteral("None");
    case PromptPort::Icon::Information: return QStringLiteral("Information");
    case PromptPort::Icon::Warning: return QStringLiteral("Warning");
    case PromptPort::Icon::Critical: return QStringLiteral("Critical");
    case PromptPort::Icon::Question: return QStringLiteral("Question");
    }
    return QStringLiteral("Icon(%1)").arg(int(icon));
}
