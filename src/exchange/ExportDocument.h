#pragma once

#include <QDate>
#include <QString>

#include <functional>

class ClientSnapshot;

// What the header of the book export names.
struct ExportHeader
{
    int periodId = 0;
    int version = 0;
    QDate periodDate;
    QString archivePath;     // the archive as the user chose it, full path
    QString okrugName;       // KNIGA_PROPERTY.NAME_SO
    QString okrugKatoPrefix; // the okrug's first six KATO digits
    QString akim;            // KNIGA_PROPERTY.AKIM
    QDate exportDate;
};

// The XML document of the book export: a header and one section per archive
// table of the period's slice, UTF-8 without a byte-order mark, CR LF after
// every line. Dates are dd-mm-yyyy and decimals use "." here, whatever the
// program shows elsewhere: these are the file's own formats, read by the
// district.
namespace ExportDocument {

// Receives the document's bytes in order.
using ByteSink = std::function<void(const char *data, qsizetype size)>;

struct Section
{
    const char *element;    // CATAL_KFH, SOSTAV, ...
    const char *table;      // ar_kfh_catal, ...
    bool card;              // the card sections carry KATO and KATONAME and leave deleted cards out
};
inline constexpr int SectionCount = 19;
const Section &section(int index);
QString sectionSql(const Section &section, int periodId);

// "01-07-2012v3.qzd2": the name proposed for the archive and kept by its entry.
QString proposedFileName(const QDate &periodDate, int version);
QString dateText(const QDate &date); // dd-mm-yyyy

// Writes the whole document from the slice as `snapshot` sees it; calls
// beforeSection(i) before section i. Database errors (DatabaseError) and
// whatever the sink throws go to the caller.
void write(ClientSnapshot &snapshot, const ExportHeader &header, const ByteSink &sink,
           const std::function<void(int)> &beforeSection = {});

} // namespace ExportDocument
