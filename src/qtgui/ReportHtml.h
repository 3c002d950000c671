#pragma once

#include <functional>
#include <string>

#include "document/report/ReportDocument.h"

namespace korvi {

/// Where the page finds a picture: the src of its img element.
using PictureSource = std::function<std::string(const ReportPicture& picture, int index)>;

/// Who lays the page out: Qt's rich text (for the PDF) or a browser (for the HTML file), which
/// also reads the A4 page for printing and the measure of the body.
enum class HtmlLayout { RichText, Browser };

/// The report as one HTML page whose pictures are found through source.
std::string ReportHtml(const ReportDocument& report, const PictureSource& source, HtmlLayout layout);

/// The report as a self-contained HTML page: every picture embedded as a PNG data URL. Sets
/// problem and gives nothing when a picture cannot be encoded.
std::string SelfContainedReportHtml(const ReportDocument& report, std::string& problem);

/// Millimetres in the CSS pixels (96 per inch) that the page is laid out in.
inline constexpr double kCssPixelsPerMm = 96.0 / 25.4;

}  // namespace korvi
