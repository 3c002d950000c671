#include "cli/DewPointCommand.h"

#include <memory>

#include "cli/AnalysisJson.h"
#include "cli/CliApp.h"
#include "cli/OptionNumber.h"
#include "cli/PrintableText.h"
#include "cli/SolvedSection.h"
#include "results/AnalysisText.h"
#include "results/DewPointCheck.h"

namespace korvi {
namespace {

/// Reads a finite number option within [low, high] into member; false, after saying why,
/// when it is given but no number or outside the range the dew-point formulas hold in.
bool ReadOption(const CommandArgs& args, const char* name, float low, float high, const char* unit, float& member,
                std::ostream& err) {
    const auto text = args.Last(name);
    if (!text) return true;
    float value = 0;
    if (!ParseFiniteNumber(*text, value)) {
        err << "korvi-cli: dewpoint: " << name << ": not a number: '" << PrintableText(*text) << "'\n";
        return false;
    }
    if (!(value >= low && value <= high)) {
        err << "korvi-cli: dewpoint: " << name << ": " << PrintableText(*text) << " lies outside " << low << " to "
            << high << " " << unit << ", where the dew-point formulas hold\n";
        return false;
    }
    member = value;
    return true;
}

}  // namespace

OptionSpec DewPointOptions() { return {false, {"--indoor", "--humidity"}, {"--json"}}; }

int RunDewPoint(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    IndoorConditions conditions;
    float indoor = 0;
    if (!ReadOption(args, "--indoor", kLowestAirTemp, kHighestAirTemp, "C", indoor, err) ||
        !ReadOption(args, "--humidity", kLeastHumidity, kMostHumidity, "%", conditions.Humidity, err))
        return kCliBadUsage;
    if (args.Last("--indoor")) conditions.Indoor = indoor;

    const std::string& file = args.Files[0];
    std::unique_ptr<TempField> ws = LoadSolvedSection(file, err);
    if (!ws) return kCliBadInput;
    const DewPointCheck check = CheckDewPoint(*ws, conditions);
    if (!check.Refusal.empty()) {
        err << "korvi-cli: " << PrintableText(file) << ": "
            << (check.Refusal == kNoIndoorAirMessage ? "the section has no third-kind side, so it has no indoor air"
                                                     : check.Refusal)
            << "\n";
        return kCliBadInput;
    }
    if (args.Has("--json"))
        out << DewPointJson(check).dump(2) << "\n";
    else
        out << DewPointText(check);
    return SolvedStatus(*ws);
}

}  // namespace korvi
