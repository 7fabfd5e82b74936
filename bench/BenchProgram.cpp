/*
 * Finds the settlement to measure, starts the real main window with its start-up dialogs answered
 * by script, and reads this process's peak memory and write counters from /proc.
 * `largestSettlement` gives the settlement whose ID `startProgram` later picks in the period
 * dialog. `BenchPort` answers every choice box that no caller scripted, so a run never waits on a
 * user.
 */
#include "BenchProgram.h"

#include "app/mainwindow/TFSelPeriod.h"
#include "app/login/TFlogin.h"
#include "app/mainwindow/TForm1.h"
#include "db/Connection.h"
#include "db/TFDM.h"
#include "demo/DemoOkrug.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

BenchPort::BenchPort()
{
    // A dialog nobody scripted is refused (Rejected) and noted, never fatal.
    setFailureHandler([](const QString &) {});
}

PromptPort::Button BenchPort::ask(const Message &message)
{
    // A box with one button needs no answer.
    const bool choice = qPopulationCount(uint(message.buttons.toInt())) > 1;
    // An answer the caller already queued wins; one is added here only when none is pending.
    if (choice && pendingAnswers() == 0) {
        // The answer that changes the least ("delete ...?" No).
        for (Button b : {Button::No, Button::Cancel, Button::Ok, Button::Yes}) {
            if (message.buttons.testFlag(b)) {
                answer(b);
                break;
            }
        }
    }
    // Whether an answer was queued here or not, the base class's ask() gives the result.
    return ScriptedPromptPort::ask(message);
}

// On success the settlement with the most household cards; ties go to the lower ID. On failure a
// default Settlement, whose id stays 0, with *error set.
Settlement largestSettlement(const QString &database, QString *error)
{
    Settlement s;
    const QString name = u"ruvo-bench-probe"_s;
    {
        QSqlDatabase db = Connection::open(name, database, error);
        if (!db.isOpen())
            return s;
        QSqlQuery q(db);
        // Counts catalogue rows per KATO entry, sorts by that count descending and then by ID, and
        // keeps the first row only.
        if (q.exec(u"select first 1 k.ID, k.NAME, count(*) from KPU_CATAL c join KNIGA_KATO k on k.ID = c.KATO_ID"
                   " group by k.ID, k.NAME order by 3 desc, 1"_s)
            && q.next()) {
            s = {q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()};
        } else {
            *error = q.lastError().isValid() ? q.lastError().text() : u"the database holds no households"_s;
        }
    }
    Connection::close(name);
    return s;
}

// The two exec handlers are registered in the order the dialogs open: the login first, then the
// period choice. Returns null with *error set when the start-up ends early or the household list
// is not open.
std::unique_ptr<TForm1> startProgram(BenchPort &port, const QString &exeDir, int settlementId, QString *error)
{
    port.onExec([](QDialog &dialog) {
        // A reference dynamic_cast throws std::bad_cast if a different dialog opens at this point
        // in the start-up.
        auto &login = dynamic_cast<TFlogin &>(dialog);
        login.setLogin(u"bench"_s);
        login.passwordEdit()->setText(QString::fromLatin1(DemoOkrug::Password));
        return int(QDialog::Accepted);
    });
    port.onExec([settlementId](QDialog &dialog) {
        auto &period = dynamic_cast<TFSelPeriod &>(dialog);
        // A period is needed before OK; with none selected, the first one in the list is taken.
        if (period.periodList()->currentRow() < 0)
            period.periodList()->setCurrentRow(0);
        QComboBox *box = period.settlementBox();
        // Tries each settlement entry in turn and accepts at the first whose id matches. If none
        // matches, the dialog is rejected and the start-up ends.
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            if (period.settlement().id == settlementId)
                return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });

    // The program folder serves as both directories, so it reads the copy of the database and the
    // layouts that were placed there.
    auto form = std::make_unique<TForm1>(port, exeDir, exeDir);
    if (!form->isEnding()) {
        form->show();
        form->FormActivate();
        QCoreApplication::processEvents(); // the window paints its first card
    }
    // An active household catalogue is the sign that the first card was reached. The error then
    // gathers the last box shown and the port's noted problems.
    if (form->isEnding() || !form->fdm().TKPUCatal.isActive()) {
        *error = u"the start-up ended"_s;
        if (!port.messages().isEmpty())
            *error += u": "_s + port.lastMessage().text;
        if (!port.problems().isEmpty())
            *error += u" ("_s + port.problems().join(u"; "_s) + u')';
        return nullptr;
    }
    return form;
}

namespace {

// The number after "key:" in a /proc file of this process; -1 when missing.
qint64 procValue(const QString &file, const QByteArray &key)
{
    // Takes the first space-separated token after "key:". For example, "VmHWM:   123456 kB" gives
    // 123456.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

qint64 peakResidentKb()
{
    // VmHWM is the peak resident set size of the process in kB.
    return procValue(u"/proc/self/status"_s, "VmHWM");
}

qint64 bytesWritten()
{
    // wchar counts the bytes this process passed to write calls, whether or not they reached the
    // disk.
    return procValue(u"/proc/self/io"_s, "wchar");
}
