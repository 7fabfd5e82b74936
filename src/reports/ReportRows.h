#pragma once

#include "reports/ReportRenderer.h"

class TFDM;
struct WorkContext;

// The named data connections of the data module that the reports read
// (rep1, repKatoR, repSrnChel, ...), on its connection and transaction. The
// program and ruvo-admin both take their report data from here. Empty while
// the data module offers no connections: a report then ends with a message.
RowSource reportRowSource(TFDM &fdm, const WorkContext &context);
