#include "cli/IndoorOptions.h"

#include "cli/OptionNumber.h"

namespace korvi {
namespace {

/// Reads a finite number option into value when it is given; the problem when it is no number.
std::string ReadOption(const CommandArgs& args, const char* name, float& value, bool& given) {
    const auto text = args.Last(name);
    given = text.has_value();
    if (given && !ParseFiniteNumber(*text, value)) return std::string(name) + ": not a number: '" + *text + "'";
    return {};
}

}  // namespace

std::string ReadIndoorConditions(const CommandArgs& args, IndoorConditions& conditions) {
    float indoor = 0;
    bool given = false;
    if (std::string problem = ReadOption(args, "--indoor", indoor, given); !problem.empty()) return problem;
    if (given) conditions.Indoor = indoor;
    return ReadOption(args, "--humidity", conditions.Humidity, given);
}

}  // namespace korvi
