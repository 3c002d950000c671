#pragma once

#include "cli/JsonFloat.h"
#include "solver/CalculationReport.h"
#include "solver/TempField.h"

namespace korvi {

/// What `korvi-cli solve --json` prints: the calculation's report and the flows of every
/// third-kind side with their totals, as one object.
Json SolveJson(const CalculationReport& report, const TempField& workspace);

}  // namespace korvi
