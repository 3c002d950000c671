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
/// TotalOutflow no larger in magnitude than `relative` of TotalInflow. The message gives
/// both totals.
::testing::AssertionResult SideFlowsBalance(const TempField& ws, double relative = 1e-4);

}  // namespace korvi::test
