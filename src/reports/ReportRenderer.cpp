/*
 * Turns a report definition into rendered body, header and footer text using mustache templates.
 * `render` builds one data tree: each parameter formatted as text, the title, and for every
 * connection a list of formatted rows plus a `<name>_total` object built by `addConnection`. It
 * then renders the three parts against that tree. The page tags are bound to their own literal
 * text, so they survive the first pass, and `headerFor` and `footerFor` substitute real numbers
 * for each page. A template that fails to parse raises `ReportLayoutError` naming the report and
 * the part.
 */
#include "reports/ReportRenderer.h"

#include "reports/ReportValues.h"

#include <kainjow/mustache.hpp>

#include <QMap>

using namespace Qt::StringLiterals;
namespace mustache = kainjow::mustache;

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The rows of one connection with the layout's percentage columns added,
// their values formatted, and the totals of the columns that hold numbers in
// every row.
void addConnection(mustache::data &data, const QString &name, const QList<QVariantMap> &rows,
                   const ReportDefinition &report)
{
    mustache::data list{mustache::data::type::list};
    // Totals are kept per column name. A column leaves `totals` the first time `add` rejects one
    // of its values, and it then goes into `notNumeric` so later rows cannot start it again.
    QMap<QString, ColumnTotal> totals;
    QStringList notNumeric;
    for (const ColumnShare &share : report.shares)
        notNumeric << share.column; // computed from the totals below, not summed
    const auto set = [&report](mustache::data &item, const QString &column, const QVariant &value) {
        item.set(utf8(column), utf8(formatReportValue(value, report.formats.value(column))));
    };
    for (const QVariantMap &row : rows) {
        mustache::data item;
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            set(item, it.key(), it.value());
            if (!notNumeric.contains(it.key()) && !totals[it.key()].add(it.value())) {
                notNumeric << it.key();
                totals.remove(it.key());
            }
        }
        for (const ColumnShare &share : report.shares)
            set(item, share.column, percentOf(row.value(share.part), row.value(share.whole)));
        list.push_back(item);
    }
    mustache::data total;
    for (auto it = totals.constBegin(); it != totals.constEnd(); ++it)
        set(total, it.key(), it.value().value());
    for (const ColumnShare &share : report.shares)
        set(total, share.column, percentOf(totals.value(share.part).value(), totals.value(share.whole).value()));
    data.set(utf8(name), list);
    data.set(utf8(name + "_total"_L1), total);
}

QString renderPart(const QString &part, const mustache::data &data, const ReportDefinition &report,
                   const char *what)
{
    mustache::mustache tmpl{utf8(part)};
    if (!tmpl.is_valid())
        throw ReportLayoutError(ReportRenderer::tr("Ошибка в шаблоне отчета %1 (%2): %3. Исправьте файл макета.")
                                    .arg(report.name, QString::fromLatin1(what),
                                         QString::fromStdString(tmpl.error_message())));
    return QString::fromStdString(tmpl.render(data));
}

QString withPage(QString text, int page, int pages)
{
    // This runs on already rendered text, so only the literal tags left by the first pass are
    // replaced here.
    return text.replace("{{page}}"_L1, QString::number(page)).replace("{{pages}}"_L1, QString::number(pages));
}

} // namespace

QString RenderedReport::headerFor(int page, int pages) const
{
    return withPage(header, page, pages);
}

QString RenderedReport::footerFor(int page, int pages) const
{
    return withPage(footer, page, pages);
}

QString ReportRenderer::defaultFooter()
{
    return tr("Страница {{page}} из {{pages}}");
}

RenderedReport ReportRenderer::render(const ReportDefinition &report, const QVariantMap &parameters,
                                      const RowSource &rows)
{
    mustache::data data;
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        data.set(utf8(it.key()), utf8(formatReportValue(it.value())));
    data.set("title", utf8(report.title));
    const QSet<QString> names = report.names();
    for (const QString &connection : report.connections)
        addConnection(data, connection, rows(connection, parameters, names), report);

    // The page number is filled in per page: the first pass leaves its tags.
    data.set("page", "{{page}}");
    data.set("pages", "{{pages}}");
    RenderedReport rendered;
    rendered.definition = report;
    rendered.body = renderPart(report.body, data, report, "body");
    rendered.header = renderPart(report.header, data, report, "header");
    // A layout without a footer gets the default "page of pages" line.
    rendered.footer = renderPart(report.footer.isEmpty() ? defaultFooter() : report.footer, data, report,
                                 "footer");
    return rendered;
}
