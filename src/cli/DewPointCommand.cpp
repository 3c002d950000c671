#include "cli/DewPointCommand.h"

#include <cmath>
#include <memory>

#include "cli/CliApp.h"
#include "cli/OptionNumber.h"
#include "cli/JsonFloat.h"
#include "cli/SolvedSection.h"
#include "platform/Format.h"
#include "results/CDewPointDlg.h"

namespace korvi {
namespace {

/// Reads a finite number option into member; false when it is given but no number.
bool ReadOption(const CommandArgs& args, const char* name, float& member, std::ostream& err) {
    const auto text = args.Last(name);
    if (!text) return true;
    float value = 0;
    if (!ParseFiniteNumber(*text, value)) {
        err << "korvi-cli: dewpoint: " << name << ": not a number: '" << *text << "'\n";
        return false;
    }
    member = value;
    return true;
}

}  // namespace

OptionSpec DewPointOptions() { return {false, {"--indoor", "--humidity"}, {"--json"}}; }

int RunDewPoint(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    CDewPointDlg d;
    float indoor = 0, humidity = CDewPointDlg::kStartHumidity;
    bool indoorGiven = args.Last("--indoor").has_value();
    if (!ReadOption(args, "--indoor", indoor, err) || !ReadOption(args, "--humidity", humidity, err)) return kCliBadUsage;

    const std::string& file = args.Files[0];
    std::unique_ptr<TempField> ws = LoadSolvedSection(file, err);
    if (!ws) return kCliBadInput;
    const std::optional<DewPointAirs> airs = FindDewPointAirs(*ws);
    if (!airs) {
        err << "korvi-cli: " << file << ": the section has no third-kind side, so it has no indoor air\n";
        return kCliBadInput;
    }
    d.Start(*airs);
    if (indoorGiven) d.m_IndoorTemp = indoor;
    d.m_Humidity = humidity;
    d.Recalculate();
    const bool defined = std::isfinite(d.m_DewPoint);
    if (args.Has("--json")) {
        const Json json{{"Outdoor", FloatToJson(airs->Outdoor)},
                        {"Indoor", FloatToJson(d.m_IndoorTemp)},
                        {"Humidity", FloatToJson(d.m_Humidity)},
                        {"Pressure", FloatToJson(d.m_Pressure)},
                        {"SaturationPressure", d.m_SatPressure},
                        {"VapourPressure", d.m_VapourPressure},
                        {"DewPoint", defined ? FloatToJson(d.m_DewPoint) : Json(nullptr)}};
        out << json.dump(2) << "\n";
        return SolvedStatus(*ws);
    }
    out << Format("室外空气温度：%6.1f C\n室外大气压力：%6.0f Pa\n室内空气温度：%6.1f C\n室内相对湿度：%6.1f %%\n",
                  static_cast<double>(airs->Outdoor), static_cast<double>(d.m_Pressure),
                  static_cast<double>(d.m_IndoorTemp), static_cast<double>(d.m_Humidity))
        << "室内露点温度：" << (defined ? d.m_DewPointText : std::string("(none)")) << " C\n";
    return SolvedStatus(*ws);
}

}  // namespace korvi
