#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct FlkLists;

// The text file "Сохранить результат" writes, and the FLK command prints.
namespace FlkResultFile {

// Every mandatory line, an empty line, "ПРЕДУПРЕЖДЕНИЕ:", an empty line,
// every warning line.
QStringList lines(const FlkLists &lists);

// The lines, each closed by CR LF, the last one included; carriage returns
// inside a line stay as they are. Windows-1251 without a byte-order mark
// when every character fits it; otherwise (Kazakh letters) UTF-8 with a
// byte-order mark, so no text is lost.
QByteArray bytes(const FlkLists &lists);

// Writes bytes() to `path`, replacing its content. Throws std::runtime_error
// naming the file when it cannot be written.
void write(const QString &path, const FlkLists &lists);

} // namespace FlkResultFile
