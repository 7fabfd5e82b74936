#pragma once

#include <QDate>
#include <QString>

// The program's short date, dd.MM.yyyy, wherever a date is shown to the user
// or written into a name. Fixed: no export or language changes it.
inline QString shortDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}
