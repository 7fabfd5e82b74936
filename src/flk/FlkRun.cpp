#include "flk/FlkRun.h"

#include "app/services/Catalog.h"
#include "app/services/WorkContext.h"
#include "db/TFDM.h"
#include "flk/FlkChecks.h"
#include "flk/FlkLists.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace FlkRun {

QDate firstDayOfPeriod(int periodIndex)
{
    return QDate(2012 + periodIndex / 2, periodIndex % 2 ? 7 : 1, 1);
}

bool isDigitsOnly(const QString &text)
{
    // Code points, not UTF-16 units: a digit beyond the basic plane is a digit too.
    const QList<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [](uint c) { return QChar::isDigit(char32_t(c)); });
}

} // namespace FlkRun

namespace {

QString text(const QVariant &value)
{
    return Dataset::displayText(value); // NULL empty, decimals plain, dates dd.MM.yyyy
}

void addFinding(QStringList &list, const QString &line)
{
    list << line << QString();
}

// The period date as the queries take it. A period without its PERIODS row
// (or without a date there) counts from its first day, so that the checks of
// age still run; the date is always written dd.mm.yyyy, the form the server
// reads as day, month, year.
QString periodDate(TFDM &fdm, int periodIndex)
{
    TFDM::compsql(fdm.WorkQuery, FlkChecks::periodDateQuery(periodIndex));
    QDate date;
    if (!fdm.WorkQuery.isEmpty()) {
        fdm.WorkQuery.first();
        date = fdm.WorkQuery.value(u"DATE_PERIOD"_s).toDate();
    }
    if (!date.isValid())
        date = FlkRun::firstDayOfPeriod(periodIndex);
    return date.toString(u"dd.MM.yyyy"_s);
}

// Every row: its values joined by ", " and closed by "; "; empty when no row.
QString rowsText(Dataset &query)
{
    QString rows;
    for (int row = 0; row < query.recordCount(); ++row) {
        QStringList values;
        for (int column = 0; column < query.columnCount(); ++column)
            values << text(query.valueAt(row, column));
        rows += values.join(u", "_s) + u"; "_s;
    }
    return rows;
}

void usualCheck(TFDM &fdm, const QString &sql, const QString &heading, QStringList &list)
{
    TFDM::compsql(fdm.WorkQuery, sql);
    if (!fdm.WorkQuery.isEmpty())
        addFinding(list, heading + rowsText(fdm.WorkQuery));
}

void memberFieldsCheck(TFDM &fdm, const FlkCheck &check, QStringList &list)
{
    Dataset &query = fdm.WorkQuery;
    TFDM::compsql(query, check.queryText());
    if (query.isEmpty())
        return;
    const QString orderNumber = catalog(u"a6"_s);
    QString line = check.headingText();
    for (int row = 0; row < query.recordCount(); ++row)
        line += u"ID-"_s + text(query.valueAt(row, u"ID_KPU_CATAL"_s)) + orderNumber
            + text(query.valueAt(row, u"POR_NOM"_s)) + u","_s;
    addFinding(list, line);
}

// The rows whose value (after dropping the characters `ignored`) holds
// anything but decimal digits, as "ID, value; " each.
QString nonDigitRows(Dataset &query, const QString &idField, const QString &valueField,
                     const QString &ignored)
{
    QString collected;
    for (int row = 0; row < query.recordCount(); ++row) {
        const QString value = text(query.valueAt(row, valueField));
        QString tested = value;
        for (QChar c : ignored)
            tested.remove(c);
        if (!FlkRun::isDigitsOnly(tested))
            collected += text(query.valueAt(row, idField)) + u", "_s + value + u"; "_s;
    }
    return collected;
}

// An IIN with a non-digit is reported first; only when every IIN is made
// of digits are the forbidden values looked for.
void memberIinCheck(TFDM &fdm, const FlkCheck &check, QStringList &list)
{
    TFDM::compsql(fdm.WorkQuery, check.queryText());
    const QString collected = nonDigitRows(fdm.WorkQuery, u"ID_KPU_CATAL"_s, u"IIN"_s, {});
    if (!collected.isEmpty())
        list << check.headingText() << collected << QString();
    else
        usualCheck(fdm, FlkChecks::forbiddenIinQuery(), check.headingText(), list);
}

// Codes may be separated by commas and blanks; anything else is an error.
void secondaryOkedCheck(TFDM &fdm, const FlkCheck &check, QStringList &list)
{
    TFDM::compsql(fdm.WorkQuery, check.queryText());
    const QString collected = nonDigitRows(fdm.WorkQuery, u"ID"_s, u"SEC_OKED"_s, u", "_s);
    if (!collected.isEmpty())
        list << check.headingText() << collected << QString();
}

} // namespace

void runFlk(TFDM &fdm, const WorkContext &context, FlkLists &lists,
            const std::function<void(int check)> &beforeCheck)
{
    using Form = FlkCheck::Form;
    lists.clear();
    QString date;
    for (const FlkCheck &check : FlkChecks::all()) {
        if (check.form == Form::JulyOnly && context.PeriodHalf != u"2")
            continue;
        if (beforeCheck)
            beforeCheck(check.number);
        QStringList &list = check.list == FlkCheck::List::Mandatory ? lists.mandatory : lists.warnings;
        switch (check.form) {
        case Form::Usual:
        case Form::JulyOnly:
            usualCheck(fdm, check.queryText(), check.headingText(), list);
            break;
        case Form::PeriodDate:
            if (date.isEmpty())
                date = periodDate(fdm, context.PeriodIndex);
            usualCheck(fdm, check.queryText().replace(QLatin1StringView(FlkChecks::PeriodDateMark), date),
                       check.headingText(), list);
            break;
        case Form::MemberFields:
            memberFieldsCheck(fdm, check, list);
            break;
        case Form::MemberIin:
            memberIinCheck(fdm, check, list);
            break;
        case Form::SecondaryOked:
            secondaryOkedCheck(fdm, check, list);
            break;
        }
    }
}
