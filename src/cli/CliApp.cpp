/*
 * Dispatches a command line to one subcommand and turns the outcome into an exit status. RunCli
 * looks the name up in kCommands; RunCommand parses the options, answers --help, checks the file
 * arguments and only then calls the command's Run. The info, export and import commands are
 * carried out here on a Section, while the other Run functions are declared in their own headers.
 * Results go to out, and messages go to err after passing through PrintableLines.
 */
#include "cli/CliApp.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "cli/CliUsage.h"
#include "cli/CommandArgs.h"
#include "cli/DewPointCommand.h"
#include "cli/JsonText.h"
#include "cli/PointsCommand.h"
#include "cli/PrintableText.h"
#include "cli/PsiCommand.h"
#include "cli/RenderModule.h"
#include "cli/SolveCommand.h"
#include "cli/SectionInfo.h"
#include "cli/SectionImport.h"
#include "cli/SectionJson.h"
#include "cli/SummaryCommand.h"
#include "document/ProjectFile.h"
#include "platform/FileReading.h"
#include "platform/FileWriting.h"

namespace korvi {
namespace {

constexpr const char* kProgram = "korvi-cli";

/// A section as korvi-cli works on it: a workspace and its catalogue.
struct Section {
    // Held through a pointer, so a local Section does not put the whole TempField on the stack.
    std::unique_ptr<TempField> Workspace = std::make_unique<TempField>();
    MaterialCatalogue Catalogue = MaterialCatalogue::Default();
};

/// One subcommand: its name, its help, its options, whether it must write a file (-o), and
/// what it does with its one input file (args.Files[0]).
struct Command {
    const char* Name;
    const char* Usage;
    OptionSpec (*Options)();
    bool NeedsOutput;
    int (*Run)(const CommandArgs& args, std::ostream& out, std::ostream& err);
};

// Hands back the status as well as writing the message, so a caller can end with "return
// Fail(...)". LoadSection ignores the status and returns a bool.
int Fail(std::ostream& err, const std::string& file, const std::string& reason) {
    err << kProgram << ": " << PrintableLines(file + ": " + reason) << "\n";
    return kCliBadInput;
}

/// Reads a project file into section; on failure writes the reason and returns false.
bool LoadSection(const std::string& file, Section& section, std::ostream& err) {
    const ProjectFileLoad load = LoadProjectFile(file, *section.Workspace, section.Catalogue);
    if (!load.Loaded()) Fail(err, file, load.Problem);
    return load.Loaded();
}

/// Says what a write could not keep of the file it replaced (its owner or group).
void SayNotice(std::ostream& err, const std::string& notice) {
    if (!notice.empty()) err << kProgram << ": warning: " << PrintableLines(notice) << "\n";
}

// Returns the problem, or an empty string once the file is written. A notice is only a warning: it
// is printed whatever the outcome and does not change the result.
std::string WriteText(const std::string& file, const std::string& text, std::ostream& err) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    std::string notice;
    std::string problem = WriteFileReplacing(file, std::span<const std::uint8_t>(data, text.size()), &notice);
    SayNotice(err, notice);
    return problem;
}

int RunInfo(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    const std::string& file = args.Files[0];
    Section section;
    if (!LoadSection(file, section, err)) return kCliBadInput;
    out << SectionInfoText(*section.Workspace, section.Catalogue);
    return kCliSuccess;
}

int RunExport(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    const std::string& file = args.Files[0];
    const std::optional<std::string>& output = args.Output;
    Section section;
    if (!LoadSection(file, section, err)) return kCliBadInput;
    const std::string text = SectionToJson(*section.Workspace, section.Catalogue).dump(2) + "\n";
    if (!output) {
        out << text;
        return kCliSuccess;
    }
    const std::string problem = WriteText(*output, text, err);
    return problem.empty() ? kCliSuccess : Fail(err, *output, problem);
}

int RunImport(const CommandArgs& args, std::ostream&, std::ostream& err) {
    const std::string& file = args.Files[0];
    // Dereferenced without a test because import has NeedsOutput set in kCommands, so RunCommand
    // has already refused a call without -o.
    const std::string& output = *args.Output;
    std::vector<std::uint8_t> bytes;
    if (const std::string problem = ReadWholeFile(file, bytes, kLargestJsonBytes); !problem.empty()) {
        return Fail(err, file, problem);
    }
    Section section;
    if (const std::string problem = ImportSection(bytes, *section.Workspace, section.Catalogue); !problem.empty()) {
        return Fail(err, file, problem);
    }
    std::string notice;
    // Saving comes last, so an unreadable file or refused JSON returns before the output file is
    // touched.
    const std::string problem = SaveProjectFile(output, *section.Workspace, section.Catalogue, &notice);
    SayNotice(err, notice);
    return problem.empty() ? kCliSuccess : Fail(err, output, problem);
}

OptionSpec NoOptions() { return {}; }
OptionSpec OutputOption() { return {true, {}, {}}; }

// The values follow the field order of Command. RunCli takes the first row whose name matches, so
// names must be unique. A Run function that dereferences args.Output unconditionally needs true in
// the NeedsOutput column.
const Command kCommands[] = {
    {"info", kInfoUsage, NoOptions, false, RunInfo},
    {"export", kExportUsage, OutputOption, false, RunExport},
    {"import", kImportUsage, OutputOption, true, RunImport},
    {"solve", kSolveUsage, SolveOptions, false, RunSolve},
    {"render", kRenderUsage, RenderModuleOptions, true, RunRenderModule},
    {"points", kPointsUsage, PointsOptions, false, RunPoints},
    {"psi", kPsiUsage, PsiOptions, false, RunPsi},
    {"summary", kSummaryUsage, SummaryOptions, false, RunSummary},
    {"dewpoint", kDewPointUsage, DewPointOptions, false, RunDewPoint},
    {"report", kReportUsage, ReportModuleOptions, true, RunReportModule},
};

// An empty helpCommand points to the general help, "Try 'korvi-cli --help'."; "solve" gives "Try
// 'korvi-cli solve --help'."
int BadUsage(std::ostream& err, const std::string& problem, const std::string& helpCommand) {
    err << kProgram << ": " << PrintableLines(problem) << "\n"
        << "Try '" << kProgram << (helpCommand.empty() ? "" : " " + helpCommand) << " --help'.\n";
    return kCliBadUsage;
}

int RunCommand(const Command& command, std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    CommandArgs parsed;
    if (const std::string problem = ParseCommandArgs(args, command.Options(), parsed); !problem.empty()) {
        return BadUsage(err, problem, command.Name);
    }
    // Answered before the file checks, so 'korvi-cli solve --help' works without a FILE. A problem
    // found while parsing still comes first.
    if (parsed.Help) {
        out << command.Usage;
        return kCliSuccess;
    }
    if (parsed.Files.empty()) return BadUsage(err, std::string(command.Name) + ": missing FILE", command.Name);
    if (parsed.Files.size() > 1) {
        return BadUsage(err, std::string(command.Name) + ": unexpected argument '" + parsed.Files[1] + "'",
                        command.Name);
    }
    if (command.NeedsOutput && !parsed.Output) {
        return BadUsage(err, std::string(command.Name) + ": missing -o FILE", command.Name);
    }
    // solve's -o is a project file like its input; every other output is of another kind.
    if (const std::string problem = parsed.OutputReplacingInput(command.Name);
        !problem.empty() && std::string_view(command.Name) != "solve") {
        return BadUsage(err, problem, command.Name);
    }
    // Files now holds exactly one name, and Output is set if the command needs it; the Run
    // functions index and dereference on that basis.
    return command.Run(parsed, out, err);
}

}  // namespace

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return BadUsage(err, "missing command", "");
    const std::string& name = args[0];
    if (name == "-h" || name == "--help") {
        out << kProgramUsage;
        return kCliSuccess;
    }
    for (const Command& command : kCommands) {
        // subspan(1) drops the command name, so the parser sees only what follows it.
        if (name == command.Name) return RunCommand(command, args.subspan(1), out, err);
    }
    return BadUsage(err, "unknown command '" + name + "'", "");
}

}  // namespace korvi
