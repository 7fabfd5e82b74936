#pragma once

#include "reports/ReportLayout.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>

// The rows of one named data connection of the data module, each a column
// name -> value map (NULL as a null QVariant). `parameters` are those of the
// run: the text parameters (reprt, vyear, polug, vpolu) and whatever the
// report's preparation adds (pzId1, pzId2, the reference date of repPol).
// `names` are those the report reads (ReportDefinition::names()): a source
// may leave out every other column.
using RowSource = std::function<QList<QVariantMap>(const QString &connection, const QVariantMap &parameters,
                                                   const QSet<QString> &names)>;

// A report made ready for the page: the body as HTML and the page header
// and footer as HTML in which "{{page}}" and "{{pages}}" are still to be
// replaced by the page number and count.
struct RenderedReport
{
    ReportDefinition definition;
    QString body;
    QString header;
    QString footer;

    QString headerFor(int page, int pages) const;
    QString footerFor(int page, int pages) const;
};

// Fills a report's templates (Mustache) with the run's text parameters and
// the rows of the connections it names. Each connection is a list of rows
// ({{#rep1}}...{{/rep1}}) whose values the engine has formatted and the
// template escapes; {{#rep1_total}}...{{/rep1_total}} holds the sums of the
// connection's numeric columns. Throws ReportLayoutError for a template that
// Mustache cannot read.
class ReportRenderer
{
    Q_DECLARE_TR_FUNCTIONS(ReportRenderer)

public:
    static RenderedReport render(const ReportDefinition &report, const QVariantMap &parameters,
                                 const RowSource &rows);
    // The footer of a report whose layout gives none: the page number.
    static QString defaultFooter();
};
