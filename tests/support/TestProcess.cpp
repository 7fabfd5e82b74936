#include "support/TestProcess.h"

#include <QProcess>

ProcessResult runProcess(const QString &program, const QStringList &args, const QString &workingDirectory)
{
    QProcess p;
    if (!workingDirectory.isEmpty())
        p.setWorkingDirectory(workingDirectory);
    p.start(program, args);
    ProcessResult r;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

ProcessResult runAdmin(const QStringList &args, const QString &workingDirectory)
{
    return runProcess(qEnvironmentVariable("RUVO_ADMIN"), args, workingDirectory);
}
