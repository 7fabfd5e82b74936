#pragma once

#include "exchange/ReferenceFile.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class DbSession;

// The reference-book import as one operation: the KATO classifier replaced by
// the file's, the other reference books updated or extended by ID, the rows
// of SPR_ITEM_KEYS stored, and the household and farm cards moved from old
// KATO IDs to new ones. Either all of it is committed or none of it: a line
// whose statement fails is reported and left out, but any other failure
// rolls everything back. Every value from the file is a bound parameter.
class ReferenceImport
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceImport)

public:
    struct TableCount
    {
        const ReferenceTable *table = nullptr;
        int updated = 0; // entries whose ID the table had already
        int added = 0;   // entries with a new ID
        int removed = 0; // the classifier only: settlements whose ID the file lacks
        int entries() const { return updated + added; }
    };

    struct Outcome
    {
        QList<TableCount> tables; // those the file fills, in the order of ReferenceTable::all()
        int households = 0;       // cards the re-keying moves
        int farms = 0;
        QStringList errors;       // "строка N: ..." of each line left out, in file order
    };

    enum class Mode { Preview, Commit };

    // Runs the import; a preview rolls it back at the end, so it changes
    // nothing and counts exactly what a commit would do. DatabaseError when
    // anything but a single line fails.
    static Outcome run(DbSession &session, const ReferenceFile &file, Mode mode);

    // The counts as lines for the user: one per table, then the cards moved.
    static QStringList summary(const Outcome &outcome);
};
