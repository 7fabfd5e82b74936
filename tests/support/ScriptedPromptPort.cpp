/*
 * Holds a prompt port that answers every prompt from FIFO queues filled by the test and logs each
 * prompt for later checks. ask(), the file dialogs and exec() each take the head of their own
 * queue. An empty queue or an unfitting answer goes to fail(), which records the problem and runs
 * the handler. Progress windows are real and are tracked through QPointer, so closed ones drop out
 * of the count. clearRecord() resets what was seen and leaves the queues.
 */
#include "support/ScriptedPromptPort.h"

#include "app/services/ProgressWindow.h"

#include <QDialog>
#include <QtGlobal>

namespace {

// Names the set buttons in a fixed order joined by '+', so Yes|No|Cancel reads "Yes+No+Cancel".
QString describeButtons(PromptPort::Buttons buttons)
{
    QStringList names;
    for (auto b : {PromptPort::Button::Ok, PromptPort::Button::Yes, PromptPort::Button::No,
                   PromptPort::Button::Cancel}) {
        if (buttons.testFlag(b))
            names << buttonName(b);
    }
    return names.join(u'+');
}

} // namespace

// Gives one line of icon, title, text and buttons, used in failure messages so a broken script
// names the box it met.
QString describe(const PromptPort::Message &message)
{
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(iconName(message.icon), message.title, message.text,
             describeButtons(message.buttons));
}

// By default a broken script stops the whole test binary, so it cannot go unnoticed.
ScriptedPromptPort::ScriptedPromptPort()
    : m_fail([](const QString &problem) {
          qFatal("ScriptedPromptPort: %s", qPrintable(problem));
      })
{
}

// Only warns: a queue left non-empty is reported, and the test's own checks decide.
ScriptedPromptPort::~ScriptedPromptPort()
{
    // Left-over script usually means the code under test asked less than the
    // test expected; say so, the test's own checks decide.
    if (!m_answers.isEmpty() || pendingFiles() > 0 || !m_execs.isEmpty())
        qWarning("ScriptedPromptPort: unused script: %d answers, %d files, %d dialogs",
                 int(m_answers.size()), pendingFiles(), int(m_execs.size()));
}

void ScriptedPromptPort::answer(Button button)
{
    m_answers.enqueue(button);
}

void ScriptedPromptPort::answer(std::initializer_list<Button> buttons)
{
    for (Button b : buttons)
        m_answers.enqueue(b);
}

void ScriptedPromptPort::chooseOpenFile(const QString &path)
{
    m_openFiles.enqueue(path);
}

void ScriptedPromptPort::chooseSaveFile(const QString &path)
{
    m_saveFiles.enqueue(path);
}

void ScriptedPromptPort::onExec(ExecScript script)
{
    m_execs.enqueue(std::move(script));
}

QStringList ScriptedPromptPort::texts() const
{
    QStringList list;
    for (const Message &m : m_messages)
        list << m.text;
    return list;
}

PromptPort::Message ScriptedPromptPort::lastMessage() const
{
    return m_messages.isEmpty() ? Message{} : m_messages.constLast();
}

// Progress windows already tracked stay, so openProgressWindows() still counts those open.
void ScriptedPromptPort::clearRecord()
{
    m_messages.clear();
    m_fileRequests.clear();
    m_problems.clear();
    m_progressTexts.clear();
    m_execCount = 0;
}

// The problem is recorded first, so a replacement handler that returns lets the test inspect
// problems().
void ScriptedPromptPort::fail(const QString &problem)
{
    m_problems << problem;
    if (m_fail)
        m_fail(problem);
}

PromptPort::Button ScriptedPromptPort::ask(const Message &message)
{
    m_messages << message;
    // A message with no buttons is treated as a plain Ok box.
    const Buttons buttons = message.buttons ? message.buttons : Buttons(Button::Ok);

    // A plain box has nothing to decide.
    for (auto b : {Button::Ok, Button::Yes, Button::No, Button::Cancel}) {
        // A single-button box returns that button without touching the answer queue.
        if (buttons == Buttons(b))
            return b;
    }

    // On failure the safest choice offered is returned: Cancel if present, otherwise No, even
    // where the box lacks No.
    const Button fallback = buttons.testFlag(Button::Cancel) ? Button::Cancel : Button::No;
    if (m_answers.isEmpty()) {
        fail(QStringLiteral("no scripted answer for: ") + describe(message));
        return fallback;
    }
    const Button answer = m_answers.dequeue();
    // An answer the box does not offer has still been dequeued, so later answers are not shifted
    // back. For example, scripting Ok for a Yes+No box fails and returns No.
    if (!buttons.testFlag(answer)) {
        fail(QStringLiteral("scripted %1, but the box offers only: %2")
                 .arg(buttonName(answer), describe(message)));
        return fallback;
    }
    return answer;
}

QString ScriptedPromptPort::openFileName(const QString &caption, const QString &dir,
                                         const QString &filter)
{
    // The request is logged before the queue check, so fileRequests() also lists dialogs that
    // found no script.
    m_fileRequests << FileRequest{false, caption, dir, filter, {}, {}};
    if (m_openFiles.isEmpty()) {
        fail(QStringLiteral("no scripted file for the open dialog \"%1\"").arg(caption));
        return {};
    }
    // A queued empty path comes back as an empty string, which callers see as a cancelled dialog.
    return m_openFiles.dequeue();
}

QString ScriptedPromptPort::saveFileName(const SaveFile &dialog)
{
    m_fileRequests << FileRequest{true, dialog.caption, dialog.dir, dialog.filter, dialog.acceptLabel,
                                  dialog.defaultSuffix};
    if (m_saveFiles.isEmpty()) {
        fail(QStringLiteral("no scripted file for the save dialog \"%1\"").arg(dialog.caption));
        return {};
    }
    return m_saveFiles.dequeue();
}

int ScriptedPromptPort::exec(QDialog &dialog)
{
    // The counter rises even when no script is queued, so execCount() counts every attempt.
    ++m_execCount;
    if (m_execs.isEmpty()) {
        fail(QStringLiteral("no script for the dialog \"%1\" (%2)")
                 .arg(dialog.windowTitle(), QString::fromLatin1(dialog.metaObject()->className())));
        return QDialog::Rejected;
    }
    const ExecScript script = m_execs.dequeue();

    // Shown as exec() would show it (its showEvent runs), but not modally.
    dialog.setResult(0);
    dialog.show();
    const int scripted = script(dialog);
    // A dialog the script already closed returns its own result, and the script's return value is
    // ignored.
    if (!dialog.isVisible())
        return dialog.result();
    dialog.done(scripted);
    return scripted;
}

// Records the text, then shows a real window through the base class, which never waits for input.
std::unique_ptr<ProgressWindow> ScriptedPromptPort::showProgress(const QString &text,
                                                                 QWidget *owner)
{
    // A real window (offscreen in tests): it neither blocks nor waits for input.
    m_progressTexts << text;
    auto window = PromptPort::showProgress(text, owner);
    // The QPointer becomes null when the window is destroyed, which is how openProgressWindows()
    // tells open windows from closed ones.
    m_progressWindows << QPointer<ProgressWindow>(window.get());
    return window;
}

int ScriptedPromptPort::openProgressWindows() const
{
    int open = 0;
    for (const auto &w : m_progressWindows) {
        if (w)
            ++open;
    }
    return open;
}
