#pragma once

namespace korvi {

/// The help texts of korvi-cli, printed by --help: the program's and each subcommand's.
extern const char* const kProgramUsage;
extern const char* const kInfoUsage;
extern const char* const kExportUsage;
extern const char* const kImportUsage;
extern const char* const kSolveUsage;
extern const char* const kRenderUsage;
extern const char* const kPointsUsage;
extern const char* const kPsiUsage;
extern const char* const kSummaryUsage;
extern const char* const kDewPointUsage;
extern const char* const kReportUsage;

}  // namespace korvi
