/*
 * Runs external programs directly, with no shell, and collects exit code and both output streams.
 * The admin helpers take the program path from RUVO_ADMIN. killAdminAfter() stops a run partway,
 * and busyTrigger() builds a slow trigger that keeps a run busy long enough to be caught.
 */
#include "support/TestProcess.h"

#include <QProcess>

ProcessResult runProcess(const QString &program, const QStringList &args, const QString &workingDirectory)
{
    QProcess p;
    if (!workingDirectory.isEmpty())
        p.setWorkingDirectory(workingDirectory);
    p.start(program, args);
    ProcessResult r;
    // Not finishing within 120000 ms, or a crash, leaves the default result: exitCode -1 and both
    // streams empty.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

ProcessResult runAdmin(const QStringList &args, const QString &workingDirectory)
{
    // If RUVO_ADMIN is unset, the program name is empty, the start fails and the result keeps
    // exitCode -1.
    return runProcess(qEnvironmentVariable("RUVO_ADMIN"), args, workingDirectory);
}

bool killAdminAfter(const QStringList &args, int ms)
{
    QProcess p;
    p.start(qEnvironmentVariable("RUVO_ADMIN"), args);
    if (!p.waitForStarted())
        return false;
    // ended is true only if the program exits by itself within ms. kill() then has nothing to
    // stop, and the call returns false.
    const bool ended = p.waitForFinished(ms);
    p.kill();
    p.waitForFinished();
    return !ended;
}

QString busyTrigger(const QString &name, const QString &table, const QString &event)
{
    // The PSQL loop counts a bigint up to 5000000000 before the statement that fired the trigger
    // can go on.
    return QStringLiteral("create trigger %1 for %2 before %3 as declare i bigint = 0; begin"
                          " while (i < 5000000000) do i = i + 1; end")
        .arg(name, table, event);
}
