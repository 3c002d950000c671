#pragma once

#include <string>

#include "cli/CommandArgs.h"
#include "results/DewPointCheck.h"

namespace korvi {

/// Reads --indoor T and --humidity RH (finite numbers within the range of the dew-point
/// formulas: −40 to 60 °C, 1 to 100 %) into the conditions; what is not given keeps its
/// default. Returns the usage problem ("--indoor: not a number: 'x'"), or an empty string. `dewpoint` and `report` take the same two.
std::string ReadIndoorConditions(const CommandArgs& args, IndoorConditions& conditions);

}  // namespace korvi
