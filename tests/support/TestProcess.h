#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Another program run to its end as the tests use them (ruvo-admin, 7z,
// pdftotext): every argument one argv element, never through a shell.
struct ProcessResult
{
    int exitCode = -1; // -1: did not start, crashed or ran past two minutes
    QByteArray out;
    QByteArray err;
};

ProcessResult runProcess(const QString &program, const QStringList &args, const QString &workingDirectory = {});

// ruvo-admin of this build (RUVO_ADMIN).
ProcessResult runAdmin(const QStringList &args, const QString &workingDirectory = {});

// Starts ruvo-admin of this build, lets it run for `ms` milliseconds, then
// kills it as a power cut would (SIGKILL: nothing of it runs any more).
// False when it had ended before, so there was nothing to cut short.
bool killAdminAfter(const QStringList &args, int ms);

// A trigger that keeps the statement firing it busy for minutes, so that a
// killed program is caught in the middle of its work: the statement is
// written into the database it is given.
QString busyTrigger(const QString &name, const QString &table, const QString &event);
