/*
 * Converts finished analysis results into JSON objects. The three public functions each build one
 * object, with small helpers for the surface factor, the mesh check and the mould check, which
 * appear nested inside. Missing values are treated in two ways that readers of the output must
 * tell apart: some keys are present with null, while some optional sections are left out
 * altogether.
 */
#include "cli/AnalysisJson.h"

#include <cmath>

#include "model/BoundaryKind.h"

namespace korvi {
namespace {

Json Optional(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }

// The minimum is narrowed to float so that it goes through FloatToJson like the coordinates, while
// FRsi is written as it is.
Json SurfaceFactorJson(const SurfaceFactor& f) {
    const SurfaceMinimum& s = f.Lowest;
    return Json{{"ThetaSiMin", FloatToJson(static_cast<float>(s.Value))}, {"Record", s.Record},
                {"Side", SideName(s.Side)},    {"X", FloatToJson(s.At.X)},
                {"Y", FloatToJson(s.At.Y)},    {"FRsi", f.FRsi}};
}

Json MeshCheckJson(const MeshCheck& m) {
    // A check with a problem yields this single key and no figures, so a reader has to look for
    // Problem first.
    if (!m.Problem.empty()) return Json{{"Problem", m.Problem}};
    Json j{{"Q", m.Q},
           {"Psi", m.Psi},
           {"DoubledQ", m.DoubledQ},
           {"DoubledPsi", m.DoubledPsi},
           {"RelativeChangeOfQ", m.RelativeChangeOfQ},
           {"TotalQ", m.TotalQ},
           {"DoubledTotalQ", m.DoubledTotalQ},
           {"RelativeChangeOfTotalQ", m.RelativeChangeOfTotalQ}};
    // The three temperature keys appear together or not at all. The dereferences below rely on
    // ChangeOfTheta giving a value only when both minima are set.
    if (const std::optional<double> change = m.ChangeOfTheta()) {
        j["ThetaSiMin"] = *m.ThetaSiMin;
        j["DoubledThetaSiMin"] = *m.DoubledThetaSiMin;
        j["ChangeOfThetaSiMin"] = *change;
    }
    if (!m.OnCalculationMesh.empty()) j["DoubledOnCalculationMesh"] = m.OnCalculationMesh;
    j["Passes"] = m.Passes();
    return j;
}

// JSON has no notation for NaN or infinity, so such a value becomes null.
Json Finite(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

// Three outcomes: true, false, and null when there is no verdict.
Json Verdict(const std::optional<bool>& v) { return v ? Json(*v) : Json(nullptr); }

// Takes the whole DewPointCheck because Rsi, Surface and CondensationFree lie beside Mould, not in
// it. Absent values are written as null here, so the set of keys does not vary.
Json MouldJson(const DewPointCheck& c) {
    const MouldCheck& m = c.Mould;
    Json json{{"VapourPressure", Finite(m.VapourPressure)}, {"ThetaSiMould", Finite(m.MouldTemp)},
              {"FRsiMin", Finite(m.FRsiMin)},
              {"Rsi", c.Rsi ? Json(*c.Rsi) : Json(nullptr)},
              {"InnerSurface", c.Surface ? SurfaceFactorJson(*c.Surface) : Json(nullptr)},
              {"FRsi", m.FRsi ? Json(*m.FRsi) : Json(nullptr)},
              {"MouldPasses", Verdict(m.Passes)},
              {"CondensationFree", Verdict(c.CondensationFree)}};
    return json;
}

}  // namespace

// Starts with the headline figures, then adds the lists of sides, layers, elements and groups, and
// last the optional sections.
Json TransmittanceJson(const TransmittanceAnalysis& a) {
    const LinearTransmittance& t = a.Transmittance;
    Json json{{"Q", t.HeadlineFlow()},           {"L", t.HeadlineLength()},     {"U0", t.U0},
              {"Tf1", FloatToJson(t.Tf1)},       {"Tf2", FloatToJson(t.Tf2)}, {"Alpha1", FloatToJson(t.Alpha1)},
              {"Alpha2", FloatToJson(t.Alpha2)}, {"Psi", t.Psi}, {"L2D", a.L2D}};
    // Created as an array, so that a result without sides gives an empty list; the other lists
    // below do the same.
    Json sides = Json::array();
    for (const TransmittanceSide& s : t.FlowSides)
        sides.push_back({{"Record", s.Record}, {"Side", SideName(s.Side)}, {"Q", s.HeatFlow},
                         {"Length", s.Length}, {"Dimensions", DimensionsName(s.Group)}, {"Element", s.Element + 1}});
    json["Sides"] = sides;
    Json main = Json::array();
    for (const MainLayer& m : a.MainSection)
        main.push_back({{"Record", m.Record}, {"Thickness", FloatToJson(m.Thickness)},
                        {"Lambda", FloatToJson(m.Lambda)}, {"Resistance", FloatToJson(m.Resistance)}});
    json["MainSection"] = main;
    json["ElementsDescribed"] = t.DescribedElements;
    Json elements = Json::array();
    // Elements are numbered from 1 in the output: index 0 becomes Element 1, matching the Element
    // + 1 written for the sides and the numbers inside each group.
    for (std::size_t j = 0; j < t.Elements.size(); ++j) {
        const FlankingElement& e = t.Elements[j];
        elements.push_back({{"Element", j + 1}, {"Records", e.Records}, {"Heat", e.Across ? "across" : "upwards"},
                            {"R", e.R}, {"AlphaLow", FloatToJson(e.AlphaLow)}, {"AlphaHigh", FloatToJson(e.AlphaHigh)},
                            {"U", e.U}});
    }
    json["Elements"] = elements;
    Json groups = Json::array();
    for (const DimensionGroup& g : t.Groups) {
        Json lengths = Json::array();
        // Walks the elements, not the group's lengths, so ElementLengths needs an entry for every
        // element in the same order. UL is computed here: a U of 0.5 over a length of 1.2 gives
        // 0.6.
        for (std::size_t j = 0; j < t.Elements.size(); ++j)
            lengths.push_back({{"Element", j + 1}, {"Length", g.ElementLengths[j]}, {"UL", t.Elements[j].U * g.ElementLengths[j]}});
        groups.push_back({{"Dimensions", DimensionsName(g.Kind)}, {"Phi", g.Phi}, {"L", g.L}, {"L2D", g.L2D},
                          {"Elements", lengths}, {"SumUL", g.SumUL}, {"Psi", g.Psi}});
    }
    json["Groups"] = groups;
    if (a.InnerSurface) json["InnerSurface"] = SurfaceFactorJson(*a.InnerSurface);
    // Written only if the calculation at Rsi also yielded a factor. The object is an ordinary
    // surface factor with the Rsi value added to it.
    if (a.AtRsi && a.AtRsi->Factor) {
        Json r = SurfaceFactorJson(*a.AtRsi->Factor);
        r["Rsi"] = a.AtRsi->Rsi;
        json["Rsi"] = r;
    }
    if (a.Mesh) json["MeshCheck"] = MeshCheckJson(*a.Mesh);
    return json;
}

// Error and the two coefficients are optional results and become null when they have no value.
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

// DewPoint is tested in place and not through Finite, so that a finite value still goes through
// FloatToJson like the other float figures.
Json DewPointJson(const DewPointCheck& c) {
    return Json{{"Outdoor", FloatToJson(c.Airs.Outdoor)},
                {"Indoor", FloatToJson(c.Indoor)},
                {"Humidity", FloatToJson(c.Humidity)},
                {"Pressure", FloatToJson(c.Pressure)},
                {"SaturationPressure", c.SaturationPressure},
                {"VapourPressure", c.VapourPressure},
                {"DewPoint", std::isfinite(c.DewPoint) ? FloatToJson(c.DewPoint) : Json(nullptr)},
                {"Mould", MouldJson(c)}};
}

}  // namespace korvi
