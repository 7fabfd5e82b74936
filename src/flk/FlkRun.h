#pragma once

#include <QDate>
#include <QString>

#include <functional>

class TFDM;
struct FlkLists;
struct WorkContext;

// The FLK batch: empties both lists, then runs checks 1 to 90 in order on the
// data module's work query, each adding its finding, if any, to its list. It
// only reads. A query the server rejects ends the run with its DatabaseError;
// the lists keep what the checks before it added. `beforeCheck` learns the
// number of each check about to run (checks 59 to 61 run in July periods only).
void runFlk(TFDM &fdm, const WorkContext &context, FlkLists &lists,
            const std::function<void(int check)> &beforeCheck = {});

namespace FlkRun {

// The first day of period `periodIndex`: 1 January, or 1 July for an odd
// index, of year 2012 + periodIndex / 2.
QDate firstDayOfPeriod(int periodIndex);

// A text made of decimal digits (Unicode category Nd) only; empty passes.
bool isDigitsOnly(const QString &text);

} // namespace FlkRun
