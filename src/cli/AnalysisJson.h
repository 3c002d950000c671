#pragma once

#include "cli/JsonFloat.h"
#include "results/SectionAnalysis.h"

namespace korvi {

// The analyses of a solved section as korvi-cli's --json prints them, each one object with
// named keys; a figure without a value is null.

Json TransmittanceJson(const TransmittanceAnalysis& analysis);
Json SummaryJson(const HeatFlowSummary& summary);
Json DewPointJson(const DewPointCheck& check);

}  // namespace korvi
