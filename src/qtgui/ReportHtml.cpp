/*
 * Builds a report as one HTML string, walking its sections and blocks in order and escaping the
 * texts on the way. ReportHtml asks a callback for the src of each picture, so the same walk
 * serves pictures found by name and pictures embedded in the page. The layout decides on the
 * browser's extra style and on the spacer after tables.
 */
#include "qtgui/ReportHtml.h"

#include <QByteArray>
#include <QString>

#include <cmath>

#include "platform/Format.h"
#include "platform/PngExport.h"

namespace korvi {
namespace {

// Qt replaces the angle brackets, the ampersand and the double quote, so the result fits element
// text and double-quoted attributes. A single quote stays as it is.
std::string Escaped(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped().toStdString();
}

/// The style both layouts read.
constexpr const char* kStyle =
    "h1 { font-size: 16pt; } h2 { font-size: 12pt; margin-top: 14pt; }\n"
    "th { background: #e8e8e8; }\n"
    "p.caption { font-size: 9pt; margin-top: 2pt; }\n";

/// What only a browser reads: the A4 page for printing and the body's measure (Qt's rich text
/// takes its page from the PDF writer).
constexpr const char* kBrowserStyle =
    "@page { size: A4 portrait; margin: 18mm; }\n"
    "body { font-family: 'WenQuanYi Micro Hei', sans-serif; font-size: 10pt; max-width: 174mm; margin: auto; }\n"
    "table { border-collapse: collapse; margin: 4pt 0 8pt; }\n"
    "th, td { border: 1px solid #808080; padding: 2pt 5pt; }\n"
    "img { display: block; image-rendering: pixelated; }\n";

/// Whether a cell holds a figure, which is set flush right.
bool IsFigure(const std::string& cell) {
    // Goes by the characters alone: "-12.50" and a lone "-" count as figures, while "1e5", "12%"
    // and an empty cell do not.
    return !cell.empty() && cell.find_first_not_of("+-.0123456789 ") == std::string::npos;
}

void AppendTable(std::string& html, const ReportTable& table, HtmlLayout layout) {
    // These attributes give Qt's layout its borders and padding, since it is not sent
    // kBrowserStyle; in a browser the style sheet overrides them.
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>";
    for (const std::string& h : table.Header) html += "<th>" + Escaped(h) + "</th>";
    html += "</tr>\n";
    for (const auto& row : table.Rows) {
        html += "<tr>";
        for (const std::string& cell : row)
            html += (IsFigure(cell) ? "<td class=\"n\" align=\"right\">" : "<td>") + Escaped(cell) + "</td>";
        html += "</tr>\n";
    }
    html += "</table>\n";
    // Qt's layout sets what follows a table flush against it, whatever its margins.
    if (layout == HtmlLayout::RichText) html += "<p style=\"font-size: 5pt\">&nbsp;</p>\n";
}

}  // namespace

std::string ReportHtml(const ReportDocument& report, const PictureSource& source, HtmlLayout layout) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       Escaped(report.Title + " — " + report.FileName) + "</title>\n<style>\n" + kStyle +
                       (layout == HtmlLayout::Browser ? kBrowserStyle : "") +
                       "</style>\n</head>\n<body>\n";
    html += "<h1>" + Escaped(report.Title) + "</h1>\n";
    html += "<p>项目文件：" + Escaped(report.FileName) + "<br>计算程序：" + Escaped(report.Program) +
            "<br>报告日期：" + Escaped(report.Date) + "</p>\n";
    // Runs on through all sections. The source gets the value before the increment, from 0, and
    // the caption the value after it, from 1.
    int picture = 0;
    for (std::size_t n = 0; n < report.Sections.size(); ++n) {
        const ReportSection& s = report.Sections[n];
        const char* breakBefore = s.StartsPage ? " style=\"page-break-before: always\"" : "";
        html += "<h2 id=\"" + s.Id + "\"" + breakBefore + ">" + std::to_string(n + 1) + "  " + Escaped(s.Heading) + "</h2>\n";
        for (const ReportBlock& block : s.Blocks) {
            if (const auto* p = std::get_if<ReportParagraph>(&block)) {
                html += "<p>" + Escaped(p->Text) + "</p>\n";
            } else if (const auto* t = std::get_if<ReportTable>(&block)) {
                AppendTable(html, *t, layout);
            } else if (const auto* image = std::get_if<ReportPicture>(&block)) {
                // The height follows from the rounded width, which keeps the picture's proportions
                // to within a pixel. 160 mm is 604.7 CSS pixels, so 605; an image of 1200 by 800
                // then gets 605 × 800 / 1200 = 403.3, so 403. The image's width must not be zero.
                const double width = std::round(image->WidthMm * kCssPixelsPerMm);
                const double height = std::round(width * image->Image->Height() / image->Image->Width());
                html += Format("<p><img src=\"%s\" width=\"%.0f\" height=\"%.0f\" alt=\"\"></p>\n",
                               source(*image, picture++).c_str(), width, height);
                html += "<p class=\"caption\">图 " + std::to_string(picture) + "  " + Escaped(image->Caption) + "</p>\n";
            }
        }
    }
    html += "</body>\n</html>\n";
    return html;
}

std::string SelfContainedReportHtml(const ReportDocument& report, std::string& problem) {
    // The index is ignored, since the picture's data itself becomes the src. Base64 writes 4
    // characters for every 3 bytes, so 300 kB of PNG adds 400 kB to the page.
    const std::string html = ReportHtml(
        report,
        [&](const ReportPicture& p, int) {
        const std::vector<std::uint8_t> png = EncodePng(*p.Image, problem);
        const QByteArray bytes(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()));
        return "data:image/png;base64," + bytes.toBase64().toStdString();
        },
        HtmlLayout::Browser);
    return problem.empty() ? html : std::string();
}

}  // namespace korvi
