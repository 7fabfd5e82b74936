#pragma once

#include "app/services/WorkContext.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportDocument.h"

#include <QCoreApplication>

#include <optional>

class DbSession;
class PromptPort;
class QWidget;

// Runs one item of the "Отчеты" menu: the layout of its family (the open
// book's, or REPS) from the program folder in the interface language, the
// named report in it, the period's parameters, the data connections it
// reads; then the preview, from which the clerk prints or saves a PDF or an
// ODF copy. A missing layout file, and a missing report in a book layout,
// are errors; a REPS layout without the report ends the command silently.
class ReportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ReportCommand)

public:
    // With `reads`, all connections of a report are read in one read
    // transaction of that session.
    ReportCommand(PromptPort &port, const WorkContext &context, RowSource rows, Book book, bool kazakh,
                  DbSession *reads = nullptr);

    // The report ready for the page; nullopt for the silent end.
    std::optional<ReportDocument> prepare(const ReportCatalogEntry &entry) const;
    // The preview, maximised at 100 %, run through the prompt port.
    void preview(const ReportCatalogEntry &entry, QWidget *parent) const;
    // The preview of a document made elsewhere; its tool bar prints and
    // saves the document as PDF or ODF.
    static void preview(PromptPort &port, const ReportDocument &document, QWidget *parent);
    // What the preview would show, as a PDF file; a missing report is an error here.
    void writePdf(const ReportCatalogEntry &entry, const QString &path) const;

    // The text parameters the entry takes, from the work context, and its preparation.
    static QVariantMap parameters(const ReportCatalogEntry &entry, const WorkContext &context);

private:
    static void saveAs(PromptPort &port, const ReportDocument &document, bool pdf);

    PromptPort &m_port;
    const WorkContext &m_context;
    RowSource m_rows;
    Book m_book;
    bool m_kazakh;
    DbSession *m_reads;
};
