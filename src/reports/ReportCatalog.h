#pragma once

#include "books/SectionRegistry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The two layout families: the open book's report forms and the others.
enum class ReportFamily { Book, Other };

// One item of the "Отчеты" menu: which layout, which report in it, which
// text parameters it takes and what its data connections are given besides.
struct ReportCatalogEntry
{
    QString menuText;          // Russian: the household book's caption for book reports
    QString farmMenuText;      // the farm book's caption (book reports only)
    ReportFamily family;
    QString report;
    QStringList parameters;    // of reprt, vyear, polug, vpolu
    QVariantMap preparation;   // extra parameters of its connections
    bool referenceDate = false; // repPol counts ages against the period's reference date

    static const QList<ReportCatalogEntry> &bookReports(); // land, livestock, buildings, water
    static const QList<ReportCatalogEntry> &otherReports(); // the "Прочие отчеты" submenu, in order
    // The entry whose Russian menu text (of either book) is `text`, or null.
    static const ReportCatalogEntry *find(const QString &text);
};

// "KPUrep1.rav", "KFHrep1_kaz.rav", "REPS.rav", ...
QString reportLayoutFileName(ReportFamily family, Book book, bool kazakh);
