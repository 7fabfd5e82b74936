#pragma once

#include <QString>

#include <span>

// One check of the FLK batch: which list its finding goes to, its heading
// and its query, exactly as the program runs them. The run (FlkRun) goes
// through the table in order; nothing else about a check lives elsewhere.
struct FlkCheck
{
    enum class List { Mandatory, Warning };

    enum class Form {
        Usual,         // every row: its values joined by ", " and closed by "; "
        MemberFields,  // whole member rows, listed as "ID-", card, "пор.ном.", order number
        MemberIin,     // IINs tested for non-digits in the program, else the forbidden values
        SecondaryOked, // secondary OKED codes tested for non-digits in the program
        PeriodDate,    // usual, with the period date written into the query
        JulyOnly,      // usual, run in July periods only
    };

    int number;
    List list;
    const char *catalogKey; // the heading's catalog message, or nullptr
    const char *heading;    // the suffix after the catalog text, or the whole fixed heading
    const char *query;      // UTF-8; a PeriodDate query holds PeriodDateMark
    Form form;

    // The catalog text in the interface language followed by the suffix, or
    // the fixed heading, the same in every language.
    QString headingText() const;
    QString queryText() const { return QString::fromUtf8(query); }
};

namespace FlkChecks {

// Where a PeriodDate query takes the period date, written dd.mm.yyyy.
inline constexpr char PeriodDateMark[] = "{period date}";

// The 90 checks in the order they run.
std::span<const FlkCheck> all();
const FlkCheck &check(int number);

// Reads PERIODS.DATE_PERIOD of period `periodIndex`.
QString periodDateQuery(int periodIndex);

// The second step of the member IIN check: members of non-deleted cards
// whose IIN is one of the forbidden values.
QString forbiddenIinQuery();

} // namespace FlkChecks
