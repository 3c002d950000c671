#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/report/ReportDocument.h"

namespace korvi {

/// A report set as a PDF file in memory.
struct ReportPdfFile {
    std::vector<std::uint8_t> Bytes;
    int Pages = 0;
    std::string Problem;  // why it could not be made; then Bytes is empty
};

/// Sets the report on A4 portrait pages: Qt's rich text lays out the report's HTML (real text
/// in the program's CJK font, pictures stored losslessly), each page headed by the title and
/// the file name and footed by the program, the date and the page number. Needs a
/// QGuiApplication.
ReportPdfFile ReportPdf(const ReportDocument& report);

}  // namespace korvi
