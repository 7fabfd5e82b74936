#include "reports/ReportRows.h"

RowSource reportRowSource(TFDM &, const WorkContext &)
{
    return {};
}
