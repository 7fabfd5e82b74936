#pragma once

#include "reports/ReportRenderer.h"

class TFDM;

// The named data connections of the data module that the reports read
// (rep1, repKatoR, repSrnChel, ...), on its connection. The program and
// ruvo-admin both take their report data from here.
RowSource reportRowSource(TFDM &fdm);
