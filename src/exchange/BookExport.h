#pragma once

#include "exchange/ExportDocument.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

// The book export file: the document of one period's slice streamed
// through Deflate and AES straight into the archive, so the names and IINs
// of the okrug never lie on disk unencrypted.
namespace BookExport {

// The archive's password, as the receiving side expects it.
inline constexpr char Password[] = "Tzwuyp]d5938Nvx'orle";

// The active slice of a period, as the period list shows it.
struct Slice
{
    int periodId = 0;
    int version = 0;
    QDate periodDate;
};

// The period's active slice; none when the period has no slice.
std::optional<Slice> activeSlice(QSqlDatabase db, int periodId);

// Writes the archive at header.archivePath (replacing a file there) with the
// document as its one entry, named ExportDocument::proposedFileName. Calls
// beforeSection(i) before each section of the document. Anything failing
// removes the partial archive and reaches the caller: DatabaseError from the
// database, std::runtime_error from the file.
void writeArchive(QSqlDatabase db, const ExportHeader &header, const std::function<void(int)> &beforeSection = {});

} // namespace BookExport
