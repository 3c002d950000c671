#include "cli/render/ReportCommand.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>

#include "cli/AutoMeshReport.h"
#include "cli/CliApp.h"
#include "cli/IndoorOptions.h"
#include "cli/SolvedSection.h"
#include "cli/render/GuiSession.h"
#include "document/report/BuildReport.h"
#include "platform/FileWriting.h"
#include "platform/Format.h"
#include "qtgui/QtTextRasterizer.h"
#include "qtgui/ReportHtml.h"
#include "qtgui/ReportPdf.h"

namespace korvi {
namespace {

enum class ReportFormat { Pdf, Html };

/// The format the output's name asks for, or nothing.
std::optional<ReportFormat> FormatOf(const std::string& output) {
    std::string extension = std::filesystem::path(output).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".pdf") return ReportFormat::Pdf;
    if (extension == ".html" || extension == ".htm") return ReportFormat::Html;
    return std::nullopt;
}

std::string Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return Format("%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

OptionSpec ReportOptions() { return {true, {"--indoor", "--humidity", "--target"}, {"--mesh-check", "--auto"}}; }

int RunReport(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    const std::string& file = args.Files[0];
    const std::string& output = *args.Output;
    const std::optional<ReportFormat> format = FormatOf(output);
    ReportRequest request;
    request.MeshCheck = args.Has("--mesh-check");
    std::string problem;
    if (!format) problem = "-o: the report is written as .pdf or .html, not '" + output + "'";
    if (problem.empty()) problem = ReadIndoorConditions(args, request.Indoor);
    if (args.Has("--auto")) request.Automatic = AutoMeshTarget{};
    if (const auto target = args.Last("--target"); problem.empty() && target) {
        problem = request.Automatic ? ReadAutoMeshTarget(*target, *request.Automatic) : "--target needs --auto";
    }
    if (!problem.empty()) {
        err << "korvi-cli: report: " << problem << "\n";
        return kCliBadUsage;
    }
    const std::unique_ptr<TempField> solved = LoadSolvedSection(file, err);
    if (!solved) return kCliBadInput;

    const ReportAnalyses analyses = CollectReportAnalyses(*solved, request);
    const auto app = StartGuiSession();
    QtTextRasterizer text;
    const ReportHeader header{std::filesystem::path(file).filename().string(), std::string("Korvi ") + KORVI_VERSION,
                              Today()};
    const ReportDocument report = BuildReport(*solved, analyses, header, &text);
    std::string pages;
    std::vector<std::uint8_t> bytes;
    if (*format == ReportFormat::Pdf) {
        ReportPdfFile pdf = ReportPdf(report);
        problem = pdf.Problem;
        bytes = std::move(pdf.Bytes);
        pages = Format(" (%d pages)", pdf.Pages);
    } else {
        const std::string html = SelfContainedReportHtml(report, problem);
        bytes.assign(html.begin(), html.end());
    }
    if (problem.empty()) problem = WriteFileReplacing(output, bytes);
    if (!problem.empty()) {
        err << "korvi-cli: " << problem << "\n";
        return kCliBadInput;
    }
    out << "wrote " << output << pages << "\n";
    return kCliSuccess;
}

}  // namespace korvi
