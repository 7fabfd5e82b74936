/*
 * Carries the program's prompts to real Qt widgets: each call builds a message box or file dialog,
 * runs it modally over parentWidget(), and maps the answer back into PromptPort's own enums. The
 * toQt overloads convert icons, single buttons and button sets one way, and ask() maps the clicked
 * button back by hand. saveFileName() shows its dialog again until the user cancels or picks a
 * file in a folder that exists.
 */
#include "app/services/QtPromptPort.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The switch covers every listed icon; the return after it only answers a value outside them.
QMessageBox::Icon toQt(PromptPort::Icon icon)
{
    switch (icon) {
    case PromptPort::Icon::None: return QMessageBox::NoIcon;
    case PromptPort::Icon::Information: return QMessageBox::Information;
    case PromptPort::Icon::Warning: return QMessageBox::Warning;
    case PromptPort::Icon::Critical: return QMessageBox::Critical;
    case PromptPort::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQt(PromptPort::Button button)
{
    switch (button) {
    case PromptPort::Button::Ok: return QMessageBox::Ok;
    case PromptPort::Button::Yes: return QMessageBox::Yes;
    case PromptPort::Button::No: return QMessageBox::No;
    case PromptPort::Button::Cancel: return QMessageBox::Cancel;
    case PromptPort::Button::NoButton: break;
    }
    return QMessageBox::NoButton;
}

// Builds the Qt set flag by flag over the four real buttons, so Button::NoButton adds nothing and
// an empty set gives an empty Qt set.
QMessageBox::StandardButtons toQt(PromptPort::Buttons buttons)
{
    QMessageBox::StandardButtons result;
    for (auto b : {PromptPort::Button::Ok, PromptPort::Button::Yes, PromptPort::Button::No,
                   PromptPort::Button::Cancel}) {
        if (buttons.testFlag(b))
            result |= toQt(b);
    }
    return result;
}

} // namespace

// The window given at construction while it still exists (the QPointer turns null once it is
// destroyed), otherwise whichever window is active now, which may be null.
QWidget *QtPromptPort::parentWidget() const
{
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

PromptPort::Button QtPromptPort::ask(const Message &message)
{
    // A message with no buttons still gets Ok, so the box always has a button to close it.
    const Buttons buttons = message.buttons ? message.buttons : Buttons(Button::Ok);
    QMessageBox box(toQt(message.icon), message.title, message.text, toQt(buttons),
                    parentWidget());
    // Texts come from the catalog and from users' data; never read them as HTML.
    box.setTextFormat(Qt::PlainText);
    if (!message.details.isEmpty())
        box.setDetailedText(message.details);
    // A default button that the box does not show is ignored rather than added.
    if (message.defaultButton != Button::NoButton && buttons.testFlag(message.defaultButton))
        box.setDefaultButton(toQt(message.defaultButton));
    box.exec();

    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return Button::Ok;
    case QMessageBox::Yes: return Button::Yes;
    case QMessageBox::No: return Button::No;
    case QMessageBox::Cancel: return Button::Cancel;
    default: break;
    }
    // Reached when the box closed without a standard button being clicked: the answer is the most
    // cautious one offered, Cancel first, then No, then Ok.
    if (buttons.testFlag(Button::Cancel))
        return Button::Cancel;
    if (buttons.testFlag(Button::No))
        return Button::No;
    return Button::Ok;
}

QString QtPromptPort::openFileName(const QString &caption, const QString &dir,
                                   const QString &filter)
{
    return QFileDialog::getOpenFileName(parentWidget(), caption, dir, filter);
}

QString QtPromptPort::saveFileName(const SaveFile &request)
{
    for (;;) {
        // A new dialog each time, in the folder it was asked for.
        QFileDialog dialog(parentWidget(), request.caption, request.dir, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Only a file in a folder that exists; replacing a file is asked first.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        if (!request.acceptLabel.isEmpty())
            dialog.setLabelText(QFileDialog::Accept, request.acceptLabel);
        dialog.setDefaultSuffix(request.defaultSuffix);
        // Cancel, or an accept with no file, gives an empty string.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const QString chosen = dialog.selectedFiles().constFirst();
        // The toolkit's dialog takes a typed folder that does not exist.
        const QString folder = QFileInfo(chosen).absolutePath();
        if (QFileInfo(folder).isDir())
            return chosen;
        // After the warning the loop builds and shows the dialog again.
        warning(QCoreApplication::translate("QtPromptPort", "Папка %1 не существует. Выберите существующую папку.")
                    .arg(QDir::toNativeSeparators(folder)));
    }
}

int QtPromptPort::exec(QDialog &dialog)
{
    return dialog.exec();
}
