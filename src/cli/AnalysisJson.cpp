#include "cli/AnalysisJson.h"

#include <cmath>

#include "model/BoundaryKind.h"

namespace korvi {
namespace {

Json Optional(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }

Json SurfaceFactorJson(const SurfaceFactor& f) {
    const SurfaceMinimum& s = f.Lowest;
    return Json{{"ThetaSiMin", FloatToJson(static_cast<float>(s.Value))}, {"Record", s.Record},
                {"Side", SideName(s.Side)},    {"X", FloatToJson(s.At.X)},
                {"Y", FloatToJson(s.At.Y)},    {"FRsi", f.FRsi}};
}

Json MeshCheckJson(const MeshCheck& m) {
    if (!m.Problem.empty()) return Json{{"Problem", m.Problem}};
    return Json{{"Q", m.Q},
                {"Psi", m.Psi},
                {"DoubledQ", m.DoubledQ},
                {"DoubledPsi", m.DoubledPsi},
                {"RelativeChangeOfQ", m.RelativeChangeOfQ}};
}

}  // namespace

Json TransmittanceJson(const TransmittanceAnalysis& a) {
    const LinearTransmittance& t = a.Transmittance;
    Json json{{"Q", t.Q},           {"L", t.L},     {"U0", t.U0},
              {"Tf1", FloatToJson(t.Tf1)},       {"Tf2", FloatToJson(t.Tf2)}, {"Alpha1", FloatToJson(t.Alpha1)},
              {"Alpha2", FloatToJson(t.Alpha2)}, {"Psi", t.Psi}, {"L2D", a.L2D}};
    Json sides = Json::array();
    for (const TransmittanceSide& s : t.FlowSides)
        sides.push_back({{"Record", s.Record}, {"Side", SideName(s.Side)}, {"Q", s.HeatFlow},
                         {"Length", s.Length}});
    json["Sides"] = sides;
    Json main = Json::array();
    for (const MainLayer& m : a.MainSection)
        main.push_back({{"Record", m.Record}, {"Thickness", FloatToJson(m.Thickness)},
                        {"Lambda", FloatToJson(m.Lambda)}, {"Resistance", FloatToJson(m.Resistance)}});
    json["MainSection"] = main;
    if (a.InnerSurface) json["InnerSurface"] = SurfaceFactorJson(*a.InnerSurface);
    if (a.AtRsi && a.AtRsi->Factor) {
        Json r = SurfaceFactorJson(*a.AtRsi->Factor);
        r["Rsi"] = a.AtRsi->Rsi;
        json["Rsi"] = r;
    }
    if (a.Mesh) json["MeshCheck"] = MeshCheckJson(*a.Mesh);
    return json;
}

Json SummaryJson(const HeatFlowSummary& s) {
    Json airs = Json::array();
    for (float air : s.Airs) airs.push_back(FloatToJson(air));
    return Json{{"In", s.In},
                {"InLength", s.InLen},
                {"Out", s.Out},
                {"OutLength", s.OutLen},
                {"ErrorPercent", Optional(s.Error())},
                {"InCoefficient", Optional(s.InCoefficient())},
                {"OutCoefficient", Optional(s.OutCoefficient())},
                {"AirTemperatures", airs}};
}

Json DewPointJson(const DewPointCheck& c) {
    return Json{{"Outdoor", FloatToJson(c.Airs.Outdoor)},
                {"Indoor", FloatToJson(c.Indoor)},
                {"Humidity", FloatToJson(c.Humidity)},
                {"Pressure", FloatToJson(c.Pressure)},
                {"SaturationPressure", c.SaturationPressure},
                {"VapourPressure", c.VapourPressure},
                {"DewPoint", std::isfinite(c.DewPoint) ? FloatToJson(c.DewPoint) : Json(nullptr)}};
}

}  // namespace korvi
