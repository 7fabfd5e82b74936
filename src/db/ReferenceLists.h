#pragma once

#include <QList>
#include <QString>

// The reference books offered in the forms' lists, and how each is read:
// with its code in front of the name, names only, or whole; valid rows only
// where a book has entries that expire.
struct ReferenceListInfo
{
    enum Columns { CodeAndName, NamesOnly, WholeTable };

    QString table;
    Columns columns;
    bool validOnly = false;     // only rows whose validity interval holds now
    bool hideCode000 = false;   // the nationality list never offers code "000"
    QString orderBy;            // e.g. "e.ID", "e.ORDERBY", "e.ID desc"
};

namespace ReferenceLists {

const QList<ReferenceListInfo> &all();
const ReferenceListInfo *byTable(const QString &table);
QString selectSql(const ReferenceListInfo &list);

// The name column shown in the active interface language: NAME_KAZ in
// Kazakh, NAME_RUS in Russian. The language manager sets it at each switch;
// lookups read it each time they fill, so they follow once they are refilled.
QString displayColumn();
void setKazakhNames(bool kazakh);

} // namespace ReferenceLists
