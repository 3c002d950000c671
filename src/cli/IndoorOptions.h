#pragma once

#include <optional>
#include <string>

#include "cli/CommandArgs.h"
#include "results/DewPointCheck.h"

namespace korvi {

/// Reads --indoor T and --humidity RH (finite numbers within the range of the dew-point
/// formulas: −40 to 60 °C, 1 to 100 %) into the conditions; what is not given keeps its
/// default. Returns the usage problem ("--indoor: not a number: 'x'"), or an empty string. `dewpoint` and `report` take the same two.
std::string ReadIndoorConditions(const CommandArgs& args, IndoorConditions& conditions);

/// Reads --rsi R, a positive surface resistance in m*m*K/W, into rsi when it is given. Returns
/// the usage problem, or an empty string. `psi` and `dewpoint` take it.
std::string ReadRsiOption(const CommandArgs& args, std::optional<double>& rsi);

}  // namespace korvi
