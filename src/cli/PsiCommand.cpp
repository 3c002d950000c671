#include "cli/PsiCommand.h"

#include <cmath>
#include <memory>
#include <optional>

#include "cli/CliApp.h"
#include "cli/OptionNumber.h"
#include "cli/JsonFloat.h"
#include "cli/SideFlowTable.h"
#include "cli/SolvedSection.h"
#include "document/SolveCopy.h"
#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "results/BoundaryCurves.h"
#include "results/InnerSurface.h"
#include "results/LinearTransmittance.h"
#include "solver/Capacities.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {


Json MinimumJson(const SurfaceMinimum& s, const LinearTransmittance& t) {
    return Json{{"ThetaSiMin", FloatToJson(s.Value)}, {"Record", s.Record}, {"Side", SideName(s.Side)},
                {"X", FloatToJson(s.At.X)}, {"Y", FloatToJson(s.At.Y)}, {"FRsi", TemperatureFactor(s.Value, t)}};
}

std::string MinimumText(const SurfaceMinimum& s, const LinearTransmittance& t) {
    return Format("theta_si,min %8.3f C at rect %d %s, x = %.1f mm, y = %.1f mm\nfRsi         %8.4f\n",
                  static_cast<double>(s.Value), s.Record, SideName(s.Side), static_cast<double>(s.At.X),
                  static_cast<double>(s.At.Y), TemperatureFactor(s.Value, t));
}

}  // namespace

OptionSpec PsiOptions() { return {false, {"--rsi"}, {"--mesh-check", "--json"}}; }

int RunPsi(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    std::optional<double> rsi;
    if (const auto text = args.Last("--rsi")) {
        double value = 0;
        if (!ParseFiniteNumber(*text, value) || !(value > 0)) {
            err << "korvi-cli: psi: --rsi needs a positive surface resistance in m*m*K/W, not '" << *text << "'\n";
            return kCliBadUsage;
        }
        rsi = value;
    }
    const std::string& file = args.Files[0];
    std::unique_ptr<TempField> ws = LoadSolvedSection(file, err);
    if (!ws) return kCliBadInput;
    const LinearTransmittance t = ComputeLinearTransmittance(*ws);
    if (!t.Refusal.empty()) {
        err << "korvi-cli: " << file << ": " << t.Refusal << "\n";
        return kCliBadInput;
    }
    const double l2d = t.Q / std::fabs(static_cast<double>(t.Tf1) - t.Tf2);
    const std::optional<SurfaceMinimum> lowest = LowestInnerSurface(*ws, WarmAir(t));

    Json json{{"Q", FloatToJson(t.Q)},           {"L", FloatToJson(t.L)},         {"U0", FloatToJson(t.U0)},
              {"Tf1", FloatToJson(t.Tf1)},       {"Tf2", FloatToJson(t.Tf2)},     {"Alpha1", FloatToJson(t.Alpha1)},
              {"Alpha2", FloatToJson(t.Alpha2)}, {"Psi", FloatToJson(t.Psi)},     {"L2D", l2d}};
    std::string text = Format(" 流出热流 Q   %10.3f W/m\n 边界长度 L   %10.3f m\n U0           %10.3f W/(m*m*K)\n"
                              " Tf1, Tf2     %10.1f C   %6.1f C\n alpha1, alpha2 %8.1f     %6.1f W/(m*m*K)\n"
                              " psi          %10.2f W/(m*K)  (%.4f)\n L2D          %10.4f W/(m*K)\n",
                              static_cast<double>(t.Q), static_cast<double>(t.L), static_cast<double>(t.U0),
                              static_cast<double>(t.Tf1), static_cast<double>(t.Tf2), static_cast<double>(t.Alpha1),
                              static_cast<double>(t.Alpha2), static_cast<double>(t.Psi), static_cast<double>(t.Psi), l2d);

    text += "marked sides:\n  rect  side      Q W/m   length m\n";
    Json sides = Json::array();
    for (const TransmittanceSide& s : t.FlowSides) {
        text += Format("  %4d  %-6s %9.3f %10.3f\n", s.Record, SideName(s.Side), static_cast<double>(s.HeatFlow),
                       static_cast<double>(s.Length));
        sides.push_back({{"Record", s.Record}, {"Side", SideName(s.Side)}, {"Q", FloatToJson(s.HeatFlow)},
                         {"Length", FloatToJson(s.Length)}});
    }
    json["Sides"] = sides;
    text += "main section:\n  rect  thickness mm   lambda   d/lambda\n";
    Json main = Json::array();
    for (int k : t.MainRecords) {
        const RectItem& r = ws->Rects.Item(k);
        const float thickness = t.Upwards ? r.Y2 - r.Y1 : r.X2 - r.X1;
        const float resistance = thickness * 0.001f / r.Conductivity;
        text += Format("  %4d  %12.1f %8.3f %10.4f\n", k, static_cast<double>(thickness),
                       static_cast<double>(r.Conductivity), static_cast<double>(resistance));
        main.push_back({{"Record", k}, {"Thickness", FloatToJson(thickness)}, {"Lambda", FloatToJson(r.Conductivity)},
                        {"Resistance", FloatToJson(resistance)}});
    }
    json["MainSection"] = main;
    if (lowest) {
        text += MinimumText(*lowest, t);
        json["InnerSurface"] = MinimumJson(*lowest, t);
    }

    if (rsi) {
        auto copy = std::make_unique<TempField>(*ws);
        SetInnerResistance(*copy, WarmAir(t), *rsi);
        if (const std::string problem = SolveInMemory(*copy); !problem.empty()) {
            err << "korvi-cli: " << file << ": --rsi: the copy cannot be calculated: " << problem << "\n";
            return kCliBadInput;
        }
        if (const std::optional<SurfaceMinimum> m = LowestInnerSurface(*copy, WarmAir(t))) {
            text += Format("with Rsi = %g m*m*K/W on the warm sides:\n", *rsi) + MinimumText(*m, t);
            Json r = MinimumJson(*m, t);
            r["Rsi"] = *rsi;
            json["Rsi"] = r;
        }
    }

    if (args.Has("--mesh-check")) {
        Json check;
        const MeshCheck mesh = RunMeshCheck(*ws, t);
        const std::string& problem = mesh.Problem;
        if (!problem.empty()) {
            text += "mesh check: the doubled mesh cannot be calculated: " + problem + "\n";
            check["Problem"] = problem;
        } else {
            const double change = mesh.RelativeChangeOfQ;
            text += Format("mesh check:   Q %10.4f W/m  psi %8.4f W/(m*K)\n doubled:     Q %10.4f W/m  psi %8.4f "
                           "W/(m*K)\n change of Q: %+.3f %% (below 1 %% passes ISO 10211)\n",
                           static_cast<double>(t.Q), static_cast<double>(t.Psi), static_cast<double>(mesh.DoubledQ),
                           static_cast<double>(mesh.DoubledPsi), change * 100.0);
            check = Json{{"Q", FloatToJson(t.Q)}, {"Psi", FloatToJson(t.Psi)}, {"DoubledQ", FloatToJson(mesh.DoubledQ)},
                         {"DoubledPsi", FloatToJson(mesh.DoubledPsi)}, {"RelativeChangeOfQ", change}};
        }
        json["MeshCheck"] = check;
    }

    if (args.Has("--json")) {
        out << json.dump(2) << "\n";
    } else {
        out << text;
    }
    return SolvedStatus(*ws);
}

}  // namespace korvi
