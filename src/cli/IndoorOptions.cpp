#include "cli/IndoorOptions.h"

#include "cli/OptionNumber.h"
#include "cli/PrintableText.h"
#include "platform/Format.h"

namespace korvi {
namespace {

/// Reads a finite number option within [low, high] into value when it is given; the problem
/// when it is no number or lies outside the range the dew-point formulas hold in.
std::string ReadOption(const CommandArgs& args, const char* name, float low, float high, const char* unit, float& value,
                       bool& given) {
    const auto text = args.Last(name);
    given = text.has_value();
    if (!given) return {};
    if (!ParseFiniteNumber(*text, value)) return std::string(name) + ": not a number: '" + PrintableText(*text) + "'";
    if (!(value >= low && value <= high))
        return Format("%s: %s lies outside %g to %g %s, where the dew-point formulas hold", name,
                      PrintableText(*text).c_str(), static_cast<double>(low), static_cast<double>(high), unit);
    return {};
}

}  // namespace

std::string ReadIndoorConditions(const CommandArgs& args, IndoorConditions& conditions) {
    float indoor = 0;
    bool given = false;
    if (std::string problem = ReadOption(args, "--indoor", kLowestAirTemp, kHighestAirTemp, "C", indoor, given);
        !problem.empty())
        return problem;
    if (given) conditions.Indoor = indoor;
    return ReadOption(args, "--humidity", kLeastHumidity, kMostHumidity, "%", conditions.Humidity, given);
}

std::string ReadRsiOption(const CommandArgs& args, std::optional<double>& rsi) {
    const auto text = args.Last("--rsi");
    if (!text) return {};
    double value = 0;
    if (!ParseFiniteNumber(*text, value) || !(value > 0))
        return "--rsi needs a positive surface resistance in m*m*K/W, not '" + *text + "'";
    rsi = value;
    return {};
}

}  // namespace korvi
