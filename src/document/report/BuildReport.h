#pragma once

#include <string>

#include "document/report/ReportAnalyses.h"
#include "document/report/ReportDocument.h"
#include "platform/TextRasterizer.h"
#include "solver/TempField.h"

namespace korvi {

/// What names a report besides its contents.
struct ReportHeader {
    std::string FileName;
    std::string Program;
    std::string Date;
};

/// The calculation report of a solved section: the section and its materials, boundary
/// conditions and mesh, the temperature picture, the heat flows, ψ, the surface checks and the
/// accuracy, every figure taken from the analyses. The pictures' labels are drawn with text;
/// without a rasteriser they are left out.
ReportDocument BuildReport(const TempField& solved, const ReportAnalyses& analyses, const ReportHeader& header,
                           TextRasterizer* text);

}  // namespace korvi
