#pragma once

#include <string>

#include "document/report/BuildReport.h"

namespace korvi {

/// How a report file is set: a PDF file or one self-contained HTML page.
enum class ReportFormat { Pdf, Html };

/// What writing a report file came to.
struct ReportFileResult {
    std::string Problem;  // why nothing was written; empty on success
    int Pages = 0;        // of a PDF file
};

/// Runs the analyses of a solved section, builds its report with pictures labelled by Qt and
/// writes it to path through the one safe writer, so a failure leaves an old file as it was.
/// korvi-cli's report and the desktop program's "计算报告…" both write through this. Needs a
/// QGuiApplication.
ReportFileResult WriteReportFile(const TempField& solved, const ReportRequest& request, const ReportHeader& header,
                                 const std::string& path, ReportFormat format);

/// "Korvi VERSION", the program named in a report.
std::string ReportProgram();

/// Today's date in the local time zone, YYYY-MM-DD.
std::string ReportDate();

}  // namespace korvi
