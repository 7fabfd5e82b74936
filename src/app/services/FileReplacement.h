#pragma once

#include <QString>

#include <functional>

// Writes a file the user chose so that a failure never leaves part of it and
// never spoils an older file of that name: `write` fills a temporary file in
// the same folder, which then takes the file's place. Throws
// std::runtime_error with a sentence for the user when the folder takes no
// file or the replacement fails; whatever `write` throws passes through, the
// temporary file removed.
void writeReplacing(const QString &path, const std::function<void(const QString &partPath)> &write);
