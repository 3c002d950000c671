#include "cli/SolveCommand.h"

#include <memory>

#include "cli/AutoMeshReport.h"
#include "cli/CliApp.h"
#include "cli/OptionNumber.h"
#include "cli/PrintableText.h"
#include "cli/SectionInfo.h"
#include "platform/ConsoleUiServices.h"
#include "cli/SideFlowTable.h"
#include "cli/SolveJson.h"
#include "cli/SolveProgress.h"
#include "document/CKorviDoc.h"
#include "platform/Format.h"
#include "solver/CEndConditionDlg.h"

namespace korvi {
namespace {

/// Reads the value of an option as a T. Returns the usage problem, naming the option and
/// what it expects ("not a whole number") or a number the type cannot hold ("out of range").
template <class T>
std::string ReadOptionNumber(const char* option, const std::string& text, const char* expected, T& value) {
    switch (ReadWholeNumber(text, value)) {
        case OptionNumber::Read: return {};
        case OptionNumber::NotANumber: return std::string(option) + ": " + expected + ": '" + text + "'";
        case OptionNumber::OutOfRange: break;
    }
    return std::string(option) + ": out of range: '" + text + "'";
}

/// Prints the messages from..to (exclusive) on the error stream.
void PrintMessages(const ConsoleUiServices& ui, std::size_t from, std::size_t to, std::ostream& err) {
    for (std::size_t i = from; i < to && i < ui.Messages().size(); ++i)
        err << "korvi-cli: " << PrintableLines(ui.Messages()[i]) << "\n";
}

/// Reads --tolerance, --max-repeat and --iterate into the dialog's members, as the
/// end-condition dialog would take them. Returns the usage problem, or an empty string.
std::string ReadEndConditions(const CommandArgs& args, CEndConditionDlg& conditions) {
    if (args.Has("--iterate")) conditions.m_DirectSolve = false;
    if (const auto t = args.Last("--tolerance")) {
        if (std::string problem = ReadOptionNumber("--tolerance", *t, "not a number", conditions.m_Tolerance);
            !problem.empty()) {
            return problem;
        }
    }
    if (const auto n = args.Last("--max-repeat")) {
        if (std::string problem = ReadOptionNumber("--max-repeat", *n, "not a whole number", conditions.m_MaxRepeat);
            !problem.empty()) {
            return problem;
        }
    }
    if (std::string problem = conditions.Validate(); !problem.empty()) {
        return "end condition out of range: " + problem;
    }
    return {};
}

/// The line that names the way the field was found and the time the calculation took.
std::string MethodLine(const CalculationReport& report) {
    return Format("Method: %s, %.3f s\n", report.Direct ? "direct solve, checked by the iteration" : "plain iteration",
                  report.Seconds);
}

}  // namespace

OptionSpec SolveOptions() {
    return {true, {"--tolerance", "--max-repeat", "--target"}, {"--quiet", "--in-place", "--iterate", "--json", "--auto"}};
}

int RunSolve(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    const std::string& file = args.Files[0];
    if (args.Output && args.Has("--in-place")) {
        err << "korvi-cli: solve: give either -o OUT.kvd or --in-place, not both\n";
        return kCliBadUsage;
    }
    ViewGeometry view;
    ConsoleUiServices ui;
    auto doc = std::make_unique<CKorviDoc>(view, ui);
    // The defaults a new document starts with, changed by the options and kept over the open,
    // which does not carry them.
    CEndConditionDlg conditions;
    conditions.Load(doc->Workspace());
    if (const std::string problem = ReadEndConditions(args, conditions); !problem.empty()) {
        err << "korvi-cli: solve: " << problem << "\n";
        return kCliBadUsage;
    }
    const bool automatic = args.Has("--auto");
    AutoMeshTarget aim;
    if (const auto text = args.Last("--target")) {
        if (!automatic) {
            err << "korvi-cli: solve: --target needs --auto\n";
            return kCliBadUsage;
        }
        if (const std::string problem = ReadAutoMeshTarget(*text, aim); !problem.empty()) {
            err << "korvi-cli: solve: " << problem << "\n";
            return kCliBadUsage;
        }
    }
    if (!doc->OnOpenDocument(file)) {
        PrintMessages(ui, 0, ui.Messages().size(), err);
        return kCliBadInput;
    }
    conditions.Store(doc->Workspace());

    const bool json = args.Has("--json");
    SolveProgress progress(args.Has("--quiet") || json ? nullptr : &out, ui);
    const CalculationReport report = doc->RunCalculation(&progress);
    const std::size_t finished = ui.Messages().size();
    PrintMessages(ui, 0, finished, err);
    if (!report.Computed()) {
        // The calculation's own texts name its arrays; say also what exceeds which limit.
        if (const std::string first = FirstExceededCapacity(CheckCapacityFit(doc->Workspace())); !first.empty())
            err << "korvi-cli: the section does not fit the workspace: " << first << " (see 'korvi-cli info')\n";
        return kCliBadInput;
    }
    const TempField& ws = doc->Workspace();
    if (json) {
        Json j = SolveJson(report, ws);
        j["mesh"] = UserMeshJson(ws);
        if (automatic) {
            const AutoMeshResult result = SolveOnAutomaticMesh(ws.Rects, aim, nullptr);
            j["calculationMesh"] = AutoMeshJson(result);
        }
        out << j.dump(2) << "\n";
    } else {
        out << "Repeat = " << report.HalfSteps << "\n" << MethodLine(report) << UserMeshLine(ws) << SideFlowTable(ws);
        if (automatic) {
            AutoMeshProgress passes(args.Has("--quiet") ? nullptr : &out);
            out << AutoMeshSummary(SolveOnAutomaticMesh(ws.Rects, aim, &passes));
        }
    }

    const std::optional<std::string> target = args.Has("--in-place") ? std::optional(file) : args.Output;
    const bool saved = !target || doc->OnSaveDocument(*target);
    PrintMessages(ui, finished, ui.Messages().size(), err);  // the failure, or what the save could not keep
    if (!saved) return kCliBadInput;
    return report.End == CalculationEnd::StoppedAtCap ? kCliStoppedAtCap : kCliSuccess;
}

}  // namespace korvi
