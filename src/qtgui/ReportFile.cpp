/*
 * Takes a solved section to a report file in one pass: collect the analyses, build the document,
 * encode it in memory as PDF or HTML, then write the bytes.
 */
#include "qtgui/ReportFile.h"

#include <QDate>

#include "platform/FileWriting.h"
#include "qtgui/QtTextRasterizer.h"
#include "qtgui/ReportHtml.h"
#include "qtgui/ReportPdf.h"

namespace korvi {

ReportFileResult WriteReportFile(const TempField& solved, const ReportRequest& request, const ReportHeader& header,
                                 const std::string& path, ReportFormat format) {
    const ReportAnalyses analyses = CollectReportAnalyses(solved, request);
    // Starts the font lookup in the background. It must outlive BuildReport, which is handed a
    // pointer to it.
    QtTextRasterizer text;
    const ReportDocument report = BuildReport(solved, analyses, header, &text);
    ReportFileResult result;
    std::vector<std::uint8_t> bytes;
    if (format == ReportFormat::Pdf) {
        ReportPdfFile pdf = ReportPdf(report);
        result.Problem = pdf.Problem;
        result.Pages = pdf.Pages;
        bytes = std::move(pdf.Bytes);
    } else {
        const std::string html = SelfContainedReportHtml(report, result.Problem);
        bytes.assign(html.begin(), html.end());
    }
    // Writing comes last, so a report that failed to encode never reaches path. From here Problem
    // holds the writer's own answer.
    if (result.Problem.empty()) result.Problem = WriteFileReplacing(path, bytes);
    return result;
}

std::string ReportProgram() { return std::string("Korvi ") + KORVI_VERSION; }

std::string ReportDate() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

}  // namespace korvi
