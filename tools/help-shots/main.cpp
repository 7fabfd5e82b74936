// help-shots EXEDIR OUTDIR [LANGFILE]: pictures of the main window for the
// user guide, taken offscreen on the demo okrug in EXEDIR/p1.fdb (in the
// language of LANGFILE when given). tools/help-shots/run makes them all.
#include "app/mainwindow/BookPages.h"
#include "books/forms/ExpandableGroup.h"
#include "books/sections/LivestockPage.h"
#include "app/mainwindow/TForm1.h"
#include "app/services/Catalog.h"
#include "db/Dataset.h"
#include "db/TFDM.h"
#include "exchange/PeriodSlice.h"
#include "exchange/TFArh.h"
#include "exchange/TFExpPK.h"
#include "flk/FlkLists.h"
#include "flk/TFFLK.h"
#include "reports/ExtractCommand.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportCommand.h"
#include "reports/ReportRows.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPromptPort.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTranslator>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: help-shots EXEDIR OUTDIR [LANGFILE]\n");
        return 2;
    }
    QTranslator translator;
    if (args.size() > 3 && (!translator.load(args.at(3)) || !QCoreApplication::installTranslator(&translator))) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(args.at(3)));
        return 1;
    }
    const QString exeDir = args.at(1).endsWith(u'/') ? args.at(1) : args.at(1) + u'/';
    const QString out = args.at(2) + u'/';

    ScriptedPromptPort port;
    auto form = startMainWindow(port, exeDir, 24, 0, u"operator"_s);
    form->resize(1100, 680);
    form->show();
    QCoreApplication::processEvents();
    const std::pair<BookPages::Page, const char *> shots[] = {
        {BookPages::HouseholdCard, "main-window.png"},
        {BookPages::Members, "members.png"},
        {BookPages::Housing, "housing.png"},
        {BookPages::Land, "land.png"},
        {BookPages::Buildings, "buildings.png"},
    };
    auto shoot = [&](BookPages::Page page, const char *file) {
        form->pages().showPage(page);
        QCoreApplication::processEvents();
        if (form->grab().save(out + QLatin1String(file)))
            return true;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out + QLatin1String(file)));
        return false;
    };
    for (const auto &[page, file] : shots) {
        if (!shoot(page, file))
            return 1;
    }
    // The livestock page of a household that keeps poultry, as after one click on the poultry header.
    Dataset &livestock = form->fdm().section(u"TZHIV"_s);
    for (Dataset &list = form->fdm().TKPUCatal; !list.eof() && !(livestock.value(u"PTITSA"_s).toInt() > 0);)
        list.next();
    qobject_cast<LivestockPage *>(form->pages().page(BookPages::Livestock))->group(u"PTITSA"_s)->setExpanded(true);
    if (!shoot(BookPages::Livestock, "livestock.png"))
        return 1;

    // The FLK result window as a run on the demo okrug fills it: the demo's
    // 33rd household has no dwelling, one member lacks the sex.
    const FlkLists example{
        {catalog(u"a9"_s) + u" (ID): 33; "_s, QString(),
         u"Список (IIN, ID) ДХ, где отсутствует пол: 850315300471, 66; "_s, QString()},
        {u"Список (ID, ИИН) домашних хозяйств, где не заполнен код РКА !; 12, 870512350218; "_s, QString()}};
    TFFLK &flk = form->flk();
    flk.showLists(example);
    flk.resize(820, 480);
    QCoreApplication::processEvents();
    if (!flk.grab().save(out + u"flk.png"_s)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out + u"flk.png"_s));
        return 1;
    }

    // The slice dialog as the clerk meets it the second time: the first slice
    // is taken through the real command (once for both languages, so both
    // show version 1), the second run is shot and answered "Нет".
    TFDM &fdm = form->fdm();
    const int period = form->context().PeriodIndex;
    if (!PeriodSlice::activeHeader(fdm, period)) {
        port.onExec([](QDialog &) { return int(QDialog::Accepted); });
        if (!form->AArhExecute()) {
            std::fprintf(stderr, "the first slice failed\n");
            return 1;
        }
    }
    bool sliceShot = false;
    port.onExec([&](QDialog &dialog) {
        dialog.adjustSize();
        QCoreApplication::processEvents();
        sliceShot = dialog.grab().save(out + u"slice.png"_s);
        return int(QDialog::Rejected);
    });
    form->AArhExecute();
    if (!sliceShot) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out + u"slice.png"_s));
        return 1;
    }

    // The export's period list with two sliced periods: the current one and
    // the July before it.
    if (!PeriodSlice::activeHeader(fdm, period - 1))
        PeriodSlice::take(fdm, period - 1);
    Dataset &periods = fdm.ExportPeriods;
    periods.close();
    periods.open();
    TFExpPK &expPK = form->expPK();
    expPK.prepare(periods);
    expPK.show();
    QCoreApplication::processEvents();
    if (!expPK.grab().save(out + u"export.png"_s)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out + u"export.png"_s));
        return 1;
    }
    expPK.hide();

    // The table view as the clerk opens it: the members register of the
    // whole okrug, and the history of the open household card, which now has
    // the two slices taken above.
    auto shootTableView = [&](BookPages::Page page, QAction *action, QSize size, const char *file) {
        form->pages().showPage(page);
        QCoreApplication::processEvents();
        bool saved = false;
        port.onExec([&](QDialog &dialog) {
            dialog.resize(size);
            dialog.show();
            QCoreApplication::processEvents();
            saved = dialog.grab().save(out + QLatin1String(file));
            dialog.hide();
            return int(QDialog::Accepted);
        });
        action->trigger();
        if (!saved)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out + QLatin1String(file)));
        return saved;
    };
    if (!shootTableView(BookPages::Members, form->actions().ATableSt, {1100, 480}, "tableview.png")
        || !shootTableView(BookPages::HouseholdCard, form->actions().AHist, {820, 150}, "history.png"))
        return 1;

    // The first page of every report of the "Отчеты" menu, as the preview
    // shows it at 100 %, from the layouts in EXEDIR: report-KPUrep1-Report2.png
    // and so on. The other reports are the same in both books.
    const bool kazakh = args.size() > 3;
    const RowSource rows = reportRowSource(fdm);
    const std::pair<Book, const QList<ReportCatalogEntry> *> reports[] = {
        {Book::Household, &ReportCatalogEntry::bookReports()},
        {Book::Farm, &ReportCatalogEntry::bookReports()},
        {Book::Household, &ReportCatalogEntry::otherReports()},
    };
    for (const auto &[book, entries] : reports) {
        const ReportCommand command(port, form->context(), rows, book, kazakh);
        for (const ReportCatalogEntry &entry : *entries) {
            const QString stem = reportLayoutFileName(entry.family, book, false).chopped(4);
            const QString file = out + u"report-"_s + stem + u'-' + entry.report + u".png"_s;
            const std::optional<ReportDocument> document = command.prepare(entry);
            // Grey levels are all a report prints; they keep the pictures small.
            if (!document || !document->pageImage(0).convertToFormat(QImage::Format_Grayscale8).save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }

    // The extract of the household that keeps poultry, on a fixed day.
    const qint64 card = form->fdm().TKPUCatal.value(u"ID"_s).toLongLong();
    const std::optional<ExtractCommand::Made> extract =
        ExtractCommand(fdm.session(), exeDir, kazakh, u"operator"_s).make(card, QDateTime(QDate(2026, 3, 20), QTime(10, 0)));
    if (!extract
        || !extract->document.pageImage(0).convertToFormat(QImage::Format_Grayscale8).save(out + u"extract.png"_s)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out + u"extract.png"_s));
        return 1;
    }
    return 0;
}
