#pragma once

#include <QByteArray>
#include <QString>

// SHA-256 of a file's bytes, to show that a file was left exactly as it was;
// empty when the file cannot be read.
QByteArray fileHash(const QString &path);
