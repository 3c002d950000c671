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

std::string DimensionSystemOf(const LinearTransmittance& t, const TempField& ws) {
    bool warm = false, cold = false;
    for (const TransmittanceSide& s : t.FlowSides) {
        const float air = ws.Rects.Item(s.Record).Temp[s.Side];
        warm = warm || air == WarmAir(t);
        cold = cold || air == ColdAir(t);
    }
    if (warm && cold) return "内、外表面混合";
    if (warm) return "内部尺寸（标记的边朝向室内空气）";
    return "外部尺寸（标记的边朝向室外空气）";
}

MeshFigures MeshOf(const TempField& ws) {
    MeshFigures mesh;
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

SurfaceChecks SurfaceChecksOf(const TempField& ws, const IndoorAir& air) {
    SurfaceChecks checks;
    const std::optional<DewPointAirs> airs = FindDewPointAirs(ws);
    if (!airs) {
        checks.Refusal = "截面没有第三类边界，因而没有室内空气";
        return checks;
    }
    CDewPointDlg d;
    d.Start(*airs);
    d.m_IndoorTemp = air.Temperature.value_or(airs->Indoor);
    d.m_Humidity = air.Humidity.value_or(CDewPointDlg::kStartHumidity);
    d.Recalculate();
    checks.Outdoor = airs->Outdoor;
    checks.Indoor = d.m_IndoorTemp;
    checks.Humidity = d.m_Humidity;
    checks.DewPoint = d.m_DewPoint;
    checks.MouldTemperature = DewPointTemp(d.m_VapourPressure / kMouldSurfaceHumidity);
    checks.RequiredFRsi = (static_cast<double>(checks.MouldTemperature) - checks.Outdoor) /
                          (static_cast<double>(checks.Indoor) - checks.Outdoor);
    return checks;
}

}  // namespace

ReportAnalyses CollectReportAnalyses(const TempField& solved, const ReportRequest& request) {
    ReportAnalyses a;
    // The analyses write the face values of the sides they read into the boundary values, so
    // they run on a copy and the caller's result stays as it was stored.
    auto ws = std::make_unique<TempField>(solved);
    a.Summary = ComputeHeatFlowSummary(*ws);
    a.Transmittance = ComputeLinearTransmittance(*ws);
    a.Mesh = MeshOf(*ws);
    a.Surface = SurfaceChecksOf(*ws, request.Indoor);
    const LinearTransmittance& t = a.Transmittance;
    if (!t.Refusal.empty()) {
        a.InnerSurfaceRefusal = t.Refusal;
        return a;
    }
    a.L2D = t.Q / std::fabs(static_cast<double>(t.Tf1) - t.Tf2);
    a.DimensionSystem = DimensionSystemOf(t, *ws);
    a.InnerSurface = LowestInnerSurface(*ws, WarmAir(t));
    if (!a.InnerSurface) {
        a.InnerSurfaceRefusal = "没有朝向较暖空气的第三类边界";
        return a;
    }
    a.FRsi = TemperatureFactor(a.InnerSurface->Value, t);
    auto copy = std::make_unique<TempField>(*ws);
    SetInnerResistance(*copy, WarmAir(t), kStandardInnerResistance);
    a.Rsi025Problem = SolveInMemory(*copy);
    if (a.Rsi025Problem.empty()) {
        a.InnerSurfaceAtRsi025 = LowestInnerSurface(*copy, WarmAir(t));
        if (a.InnerSurfaceAtRsi025) a.FRsiAtRsi025 = TemperatureFactor(a.InnerSurfaceAtRsi025->Value, t);
    }
    const SurfaceChecks& sc = a.Surface;
    if (sc.Refusal.empty() && std::isfinite(sc.DewPoint)) a.Surface.Condenses = a.InnerSurface->Value < sc.DewPoint;
    if (sc.Refusal.empty() && std::isfinite(sc.MouldTemperature) && a.InnerSurfaceAtRsi025)
        a.Surface.MouldRisk = a.FRsiAtRsi025 < sc.RequiredFRsi;
    if (request.MeshCheck) a.Check = RunMeshCheck(*ws, t);
    return a;
}

}  // namespace korvi
