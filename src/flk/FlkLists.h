#pragma once

#include <QStringList>

// The outcome of an FLK run: the lines of the mandatory list ("ОБЯЗАТЕЛЬНО
// ДЛЯ ИСПРАВЛЕНИЯ:") and of the warning list ("ПРЕДУПРЕЖДЕНИЕ:"). A check
// that finds something adds its line and then an empty line to its list.
struct FlkLists
{
    QStringList mandatory;
    QStringList warnings;

    void clear()
    {
        mandatory.clear();
        warnings.clear();
    }
};
