#pragma once

#include <QStringList>

// Appends every line the program logs from now on to `lines` as "[Kind]
// text", without the time and the user's prefix; the caller ends it by
// clearing TLogManager's OnLogEvent before `lines` goes away.
void captureLog(QStringList &lines);
