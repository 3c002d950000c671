#pragma once

#include <ostream>

#include "cli/CommandArgs.h"

namespace korvi {

/// The options of `korvi-cli report`.
OptionSpec ReportOptions();

/// korvi-cli report FILE.kvd -o REPORT.pdf|REPORT.html [--indoor T] [--humidity RH]
/// [--mesh-check]: the calculation report of a solved project, as a PDF file or a
/// self-contained HTML page. Returns the exit status.
int RunReport(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace korvi
