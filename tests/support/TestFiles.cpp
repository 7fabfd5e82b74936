/*
 * Streams a file through SHA-256 and returns the raw digest, or an empty array when the file
 * cannot be opened.
 */
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QFile>

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}
