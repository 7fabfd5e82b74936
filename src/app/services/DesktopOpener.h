#pragma once

#include <QString>

#include <functional>

// Opens a file the program has written in the desktop's program for its kind
// (a workbook in the spreadsheet program). Tests put their own opener in
// place, so that nothing is started on the machine that runs them.
namespace DesktopOpener {

using Opener = std::function<bool(const QString &path)>;

// False when no program took the file; that is no error of the caller's.
bool open(const QString &path);

// Replaces the desktop's opener; an empty one puts it back.
void replace(Opener opener);

} // namespace DesktopOpener
