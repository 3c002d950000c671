/*
 * Answers the psi subcommand: it collects the analysis options, loads the solved project, has the
 * transmittance analysed and prints the result as JSON or text. Each stage that fails writes its
 * reason to the error stream and returns, so the output stream stays empty until the analysis has
 * been accepted. An automatic-mesh solution is an addition to the report and does not replace the
 * project's own values.
 */
#include "cli/PsiCommand.h"

#include <memory>
#include <optional>

#include "cli/AnalysisJson.h"
#include "cli/AutoMeshReport.h"
#include "cli/CliApp.h"
#include "cli/ElementsJson.h"
#include "cli/IndoorOptions.h"
#include "cli/SolvedSection.h"
#include "results/AnalysisText.h"
#include "results/SectionAnalysis.h"

namespace korvi {

OptionSpec PsiOptions() { return {false, {"--rsi", "--elements", "--target"}, {"--mesh-check", "--json", "--auto"}}; }

int RunPsi(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    AnalysisOptions options;
    if (const std::string problem = ReadRsiOption(args, options.Rsi); !problem.empty()) {
        err << "korvi-cli: psi: " << problem << "\n";
        return kCliBadUsage;
    }
    options.MeshCheck = args.Has("--mesh-check");
    std::optional<AutoMeshTarget> target;
    if (const std::string problem = ReadAutoMeshOptions(args, target); !problem.empty()) {
        err << "korvi-cli: psi: " << problem << "\n";
        return kCliBadUsage;
    }
    if (const auto elements = args.Last("--elements")) {
        // Engaged before reading, because ReadElementsFile fills the contained object; without the
        // option it stays disengaged.
        options.Elements.emplace();
        if (const std::string problem = ReadElementsFile(*elements, *options.Elements); !problem.empty()) {
            err << "korvi-cli: psi: --elements: " << problem << "\n";
            // A failure over the elements file counts as bad input, unlike the option problems
            // above, which count as bad usage.
            return kCliBadInput;
        }
    }
    const std::string& file = args.Files[0];
    std::unique_ptr<TempField> ws = LoadSolvedSection(file, err);
    if (!ws) return kCliBadInput;
    const TransmittanceAnalysis a = AnalyseTransmittance(*ws, options);
    if (!a.Transmittance.Refusal.empty()) {
        err << "korvi-cli: " << file << ": " << a.Transmittance.Refusal << "\n";
        return kCliBadInput;
    }
    // AtRsi is optional, so its presence is tested before its problem is read.
    if (a.AtRsi && !a.AtRsi->Problem.empty()) {
        err << "korvi-cli: " << file << ": --rsi: the copy cannot be calculated: " << a.AtRsi->Problem << "\n";
        return kCliBadInput;
    }
    std::optional<AutoMeshResult> automatic;
    // Solved only after the refusals above, so a refused section does not cost this extra
    // calculation.
    if (target) automatic = SolveOnAutomaticMesh(ws->Rects, *target, nullptr);
    if (args.Has("--json")) {
        Json j = TransmittanceJson(a);
        j["mesh"] = UserMeshJson(*ws);
        if (automatic) j["calculationMesh"] = AutoMeshTransmittanceJson(*automatic, ws->Rects, a);
        out << j.dump(2) << "\n";
    } else {
        out << TransmittanceText(a) << UserMeshLine(*ws);
        if (automatic) out << AutoMeshTransmittanceText(*automatic, ws->Rects, a);
    }
    return SolvedStatus(*ws);
}

}  // namespace korvi
