/*
 * Turns a catalog entry into a rendered report. prepare loads the layout file from the program
 * directory, finds the report and renders it with parameters taken from the work context and the
 * row source, inside one read scope when a session is given. preview shows the result in Qt's
 * print preview, with extra PDF and ODF save actions; writePdf renders straight to a file. An
 * "other" report missing from its layout is skipped silently by preview but throws in writePdf.
 */
#include "reports/ReportCommand.h"

#include "app/services/Catalog.h"
#include "app/services/PromptPort.h"
#include "db/DbSession.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

using namespace Qt::StringLiterals;

ReportCommand::ReportCommand(PromptPort &port, const WorkContext &context, RowSource rows, Book book,
                             bool kazakh, DbSession *reads)
    : m_port(port), m_context(context), m_rows(std::move(rows)), m_book(book), m_kazakh(kazakh), m_reads(reads)
{
}

// Starts from the entry's preparation values and adds each parameter it names. vpolu is added only
// when the half is "1" or "2"; otherwise it is omitted. Example: livestock gets reprt, vyear and
// polug.
QVariantMap ReportCommand::parameters(const ReportCatalogEntry &entry, const WorkContext &context)
{
    QVariantMap values = entry.preparation;
    const QString half = context.PeriodHalf;
    for (const QString &name : entry.parameters) {
        if (name == "reprt"_L1)
            values.insert(name, context.PeriodName);
        else if (name == "vyear"_L1)
            values.insert(name, context.PeriodYear);
        else if (name == "polug"_L1)
            values.insert(name, half);
        else if (name == "vpolu"_L1 && (half == "1"_L1 || half == "2"_L1))
            values.insert(name, catalog(half == "1"_L1 ? u"polu1"_s : u"polu2"_s));
    }
    // repPol counts ages against 1 January or 1 July of the period's year.
    if (entry.referenceDate)
        values.insert(u"polug"_s, half);
    return values;
}

std::optional<ReportDocument> ReportCommand::prepare(const ReportCatalogEntry &entry) const
{
    const QString path = m_context.ExeDir + reportLayoutFileName(entry.family, m_book, m_kazakh);
    const ReportLayout layout = ReportLayout::load(path);
    const ReportDefinition *report = layout.find(entry.report);
    // A missing "other" report yields nullopt, while a missing book report throws.
    if (!report) {
        if (entry.family == ReportFamily::Other)
            return std::nullopt;
        throw ReportLayoutError(tr("В файле макета %1 нет отчета %2. Восстановите файл из дистрибутива программы.")
                                    .arg(QDir::toNativeSeparators(path), entry.report));
    }
    // One transaction for all connections: they see one state of the books,
    // and the start and commit of a transaction (forced writes) take longer
    // than most connections' rows.
    std::optional<ReadScope> reads;
    // The scope exists only when a session is given and ends when prepare returns, after render
    // has read every row.
    if (m_reads)
        reads.emplace(*m_reads);
    return ReportDocument(ReportRenderer::render(*report, parameters(entry, m_context), m_rows));
}

void ReportCommand::preview(const ReportCatalogEntry &entry, QWidget *parent) const
{
    const std::optional<ReportDocument> document = prepare(entry);
    if (document)
        preview(m_port, *document, parent);
}

void ReportCommand::preview(PromptPort &port, const ReportDocument &document, QWidget *parent)
{
    // The lambdas capture document and port by reference and use the local dialog as their
    // context, so they are disconnected when the dialog is destroyed at the end of this function.
    QPrinter printer(QPrinter::ScreenResolution);
    document.setUp(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(document.report().definition.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter *target) { document.print(*target); });
    // If the dialog has no such child, the zoom or the save actions are simply left out.
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>())
        view->setZoomFactor(1.0);
    if (auto *bar = dialog.findChild<QToolBar *>()) {
        bar->addSeparator();
        QAction *pdf = bar->addAction(tr("PDF…"));
        pdf->setObjectName(u"savePdf"_s);
        pdf->setToolTip(tr("Сохранить отчет в файл PDF"));
        QObject::connect(pdf, &QAction::triggered, &dialog, [&] { saveAs(port, document, true); });
        QAction *odf = bar->addAction(tr("ODF…"));
        odf->setObjectName(u"saveOdf"_s);
        odf->setToolTip(tr("Сохранить отчет в файл ODF для правки в текстовом редакторе"));
        QObject::connect(odf, &QAction::triggered, &dialog, [&] { saveAs(port, document, false); });
    }
    dialog.setWindowState(Qt::WindowMaximized);
    port.exec(dialog);
}

void ReportCommand::saveAs(PromptPort &port, const ReportDocument &document, bool pdf)
{
    // The dialog starts in the home directory; an empty path means the user cancelled.
    PromptPort::SaveFile dialog;
    dialog.caption = tr("Сохранить отчет");
    dialog.dir = QDir::homePath();
    dialog.filter = pdf ? tr("Документ PDF (*.pdf)") : tr("Документ ODF (*.odt)");
    dialog.defaultSuffix = pdf ? u"pdf"_s : u"odt"_s;
    const QString path = port.saveFileName(dialog);
    if (path.isEmpty())
        return;
    // Only ReportLayoutError is shown to the user; any other exception propagates to the caller.
    try {
        if (pdf)
            document.writePdf(path);
        else
            document.writeOdf(path);
    } catch (const ReportLayoutError &e) {
        port.error(QString::fromStdString(e.what()));
    }
}

void ReportCommand::writePdf(const ReportCatalogEntry &entry, const QString &path) const
{
    const std::optional<ReportDocument> document = prepare(entry);
    if (!document)
        throw ReportLayoutError(tr("В файле макета %1 нет отчета %2.")
                                    .arg(QDir::toNativeSeparators(m_context.ExeDir + reportLayoutFileName(entry.family, m_book, m_kazakh)),
                                         entry.report));
    document->writePdf(path);
}
