#pragma once

#include <gtest/gtest.h>

#include <string>

#include "solver/TempField.h"

namespace korvi::test {

/// Runs the whole calculation on the workspace as the program does, with the results'
/// evaluation (boundary temperatures and side heat flows) at the end, drawing on a canvas no
/// one looks at. Returns the last message shown when it fails, else an empty text.
std::string SolveWithResults(TempField& ws);

/// Whether the third-kind side flows of an evaluated workspace balance: TotalInflow +
/// TotalOutflow no larger in magnitude than `relative` of TotalInflow, or than what storing
/// the field in single precision can move the side flows by (each third-kind side's α times
/// its length times a few float spacings at the largest air temperature: a section with
/// 2 mW/m through it, seed 1814, is balanced to 1.2e-4 of that by rounding alone). The
/// message gives both totals.
::testing::AssertionResult SideFlowsBalance(const TempField& ws, double relative = 1e-4);

}  // namespace korvi::test
