#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QMarginsF>
#include <QPageLayout>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// A column the engine adds to every row of a connection: `part` as a
// percentage of `whole` of the same row (0 when `whole` is empty or 0). In
// the total row it is the total of `part` as a percentage of the total of
// `whole`, never a sum of the rows' percentages.
struct ColumnShare
{
    QString column;
    QString part;
    QString whole;
};

// One named report of a layout file: its page setup, the Mustache templates
// of its page header, page footer and body, the data connections the body
// reads and the display formats of numeric columns.
struct ReportDefinition
{
    QString name;
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    QMarginsF marginsMm{10, 10, 10, 10}; // left, top, right, bottom
    QString header;
    QString footer;
    QStringList connections;
    QMap<QString, QString> formats; // column name -> pattern such as "######0.00"
    QList<ColumnShare> shares;
    QString body;

    // Every name the report reads: the tags of its templates and the columns
    // its formats and shares name. A connection's other columns never reach
    // the page, so the engine need not fetch them.
    QSet<QString> names() const;
};

// A layout file that cannot be read or understood. The text is the
// sentence the user sees; the file's path is part of it.
class ReportLayoutError : public std::runtime_error
{
public:
    explicit ReportLayoutError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

// A layout file: a UTF-8 text file of named reports, edited by hand beside
// the program. The format is described at the top of every layout file:
//
//   # comment (only before a report's "---" line)
//   [report NAME]
//   key = value          title, orientation (landscape|portrait),
//                        margins (mm: left top right bottom), header, footer,
//                        connections (names separated by commas),
//                        format.COLUMN (a number pattern, "0.00", "0.###"),
//                        share.COLUMN = PART / WHOLE (a percentage column)
//   ---
//   the HTML template of the body, up to the next "[report ...]" line
class ReportLayout
{
    Q_DECLARE_TR_FUNCTIONS(ReportLayout)

public:
    // Throws ReportLayoutError naming `origin` for a malformed file.
    static ReportLayout parse(const QString &text, const QString &origin);
    // Throws ReportLayoutError when the file is missing or malformed.
    static ReportLayout load(const QString &path);

    const ReportDefinition *find(const QString &name) const;
    QStringList names() const;

private:
    QList<ReportDefinition> m_reports;
};
