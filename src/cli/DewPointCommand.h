#pragma once

#include <ostream>

#include "cli/CommandArgs.h"

namespace korvi {

OptionSpec DewPointOptions();

/// korvi-cli dewpoint FILE.kvd [--indoor T] [--humidity RH] [--json]: the values of the
/// dew-point dialog (outdoor and indoor air, humidity, dew point) for the section's airs,
/// computed without running the dialog. Returns the exit status.
int RunDewPoint(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace korvi
