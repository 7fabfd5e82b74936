#pragma once

#include <QString>

#include <stdexcept>

// A failure while writing the export archive; what() says in plain words what
// failed, with the operating system's reason where there is one.
class ZipArchiveError : public std::runtime_error
{
public:
    explicit ZipArchiveError(const QString &text)
        : std::runtime_error(text.toStdString())
    {
    }
    QString text() const { return QString::fromUtf8(what()); }
};
