/*
 * Turns a solved project file into a PDF or HTML calculation report. The output name and the
 * options are checked first, so a usage error returns before the project is loaded. Then the
 * section is loaded, a GUI session started and the report written, and the exit status comes from
 * the solved section.
 */
#include "cli/render/ReportCommand.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "cli/AutoMeshReport.h"
#include "cli/CliApp.h"
#include "cli/IndoorOptions.h"
#include "cli/SolvedSection.h"
#include "cli/render/GuiSession.h"
#include "qtgui/ReportFile.h"

namespace korvi {
namespace {

/// The format the output's name asks for, or nothing.
std::optional<ReportFormat> FormatOf(const std::string& output) {
    // Lowercased before comparing, so "Wall.PDF" gives Pdf; a file named just ".pdf" has no
    // extension and yields nothing.
    std::string extension = std::filesystem::path(output).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".pdf") return ReportFormat::Pdf;
    if (extension == ".html" || extension == ".htm") return ReportFormat::Html;
    return std::nullopt;
}

/// Reads the options into the request; the usage problem, or an empty string.
std::string ReadRequest(const CommandArgs& args, ReportRequest& request) {
    request.MeshCheck = args.Has("--mesh-check");
    if (std::string problem = ReadIndoorConditions(args, request.Indoor); !problem.empty()) return problem;
    // Must precede the target's reading, which fills this default in and takes its absence to mean
    // --auto was not given.
    if (args.Has("--auto")) request.Automatic = AutoMeshTarget{};
    const auto target = args.Last("--target");
    if (!target) return {};
    return request.Automatic ? ReadAutoMeshTarget(*target, *request.Automatic) : "--target needs --auto";
}

}  // namespace

OptionSpec ReportOptions() { return {true, {"--indoor", "--humidity", "--target"}, {"--mesh-check", "--auto"}}; }

int RunReport(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    const std::string& file = args.Files[0];
    const std::string& output = *args.Output;
    const std::optional<ReportFormat> format = FormatOf(output);
    ReportRequest request;
    // An unsupported format always leaves a problem text, so format holds a value wherever it is
    // dereferenced below.
    const std::string problem =
        format ? ReadRequest(args, request) : "-o: the report is written as .pdf or .html, not '" + output + "'";
    if (!problem.empty()) {
        err << "korvi-cli: report: " << problem << "\n";
        return kCliBadUsage;
    }
    const std::unique_ptr<TempField> solved = LoadSolvedSection(file, err);
    if (!solved) return kCliBadInput;

    // Held in a local so that the session lasts until the report has been written.
    const auto app = StartGuiSession();
    const ReportHeader header{std::filesystem::path(file).filename().string(), ReportProgram(), ReportDate()};
    const ReportFileResult written = WriteReportFile(*solved, request, header, output, *format);
    if (!written.Problem.empty()) {
        err << "korvi-cli: " << written.Problem << "\n";
        return kCliBadInput;
    }
    out << "wrote " << output;
    if (*format == ReportFormat::Pdf) out << " (" << written.Pages << " pages)";
    out << "\n";
    // The report is already written here, whatever status the section gives.
    return SolvedStatus(*solved);
}

}  // namespace korvi
