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
