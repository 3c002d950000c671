#include "document/report/ReportAnalyses.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "results/DewPoint.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// The surface relative humidity at which mould may grow.
constexpr double kMouldSurfaceHumidity = 0.8;

std::string DimensionSystemOf(const TransmittanceAnalysis& a, const TempField& ws) {
    bool warm = false, cold = false;
    for (const TransmittanceSide& s : a.Transmittance.FlowSides) {
        const float air = ws.Rects.Item(s.Record).Temp[s.Side];
        warm = warm || air == a.WarmAir();
        cold = cold || air == a.ColdAir();
    }
    if (warm && cold) return "内、外表面都有标记";
    if (warm) return "内部尺寸（标记的边朝向较暖的空气）";
    return "外部尺寸（标记的边朝向较冷的空气）";
}

UserMeshFigures MeshOf(const TempField& ws) {
    UserMeshFigures mesh;
    mesh.Columns = ws.COLUMS;
    mesh.Rows = ws.ROWS;
    mesh.FinestCell = std::numeric_limits<float>::max();
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        if (!ws.Rects.IsLive(k)) continue;
        const RectItem& r = ws.Rects.Item(k);
        if (r.NX < 1 || r.NY < 1) continue;
        const float w = (r.X2 - r.X1) / static_cast<float>(r.NX), h = (r.Y2 - r.Y1) / static_cast<float>(r.NY);
        mesh.FinestCell = std::min({mesh.FinestCell, w, h});
        mesh.CoarsestCell = std::max({mesh.CoarsestCell, w, h});
    }
    if (mesh.CoarsestCell == 0) mesh.FinestCell = 0;
    return mesh;
}

MouldCheck MouldCheckOf(const SectionAnalysis& a) {
    MouldCheck m;
    const DewPointCheck& d = a.DewPoint;
    if (!d.Refusal.empty()) return m;
    const double outdoor = d.Airs.Outdoor;
    m.Temperature = DewPointTemp(d.VapourPressure / kMouldSurfaceHumidity);
    m.RequiredFRsi = (m.Temperature - outdoor) / (d.Indoor - outdoor);
    const TransmittanceAnalysis& t = a.Transmittance;
    if (t.InnerSurface && std::isfinite(d.DewPoint)) m.Condenses = t.InnerSurface->Lowest.Value < d.DewPoint;
    if (t.AtRsi && t.AtRsi->Factor && std::isfinite(m.Temperature)) m.Risk = t.AtRsi->Factor->FRsi < m.RequiredFRsi;
    return m;
}

}  // namespace

ReportAnalyses CollectReportAnalyses(const TempField& solved, const ReportRequest& request) {
    ReportAnalyses r;
    // The analyses write the face values of the sides they read into the boundary values, so
    // they run on a copy and the caller's result stays as it was stored.
    auto ws = std::make_unique<TempField>(solved);
    r.Analysis = AnalyseSection(*ws, {kStandardInnerResistance, request.MeshCheck, request.Indoor});
    if (r.Analysis.Transmittance.Transmittance.Refusal.empty())
        r.DimensionSystem = DimensionSystemOf(r.Analysis.Transmittance, *ws);
    r.Mould = MouldCheckOf(r.Analysis);
    r.Mesh = MeshOf(*ws);
    if (request.Automatic) r.Automatic = SolveOnAutomaticMesh(ws->Rects, *request.Automatic, nullptr);
    return r;
}

}  // namespace korvi
