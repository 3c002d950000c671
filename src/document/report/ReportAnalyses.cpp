/*
 * Gathers the figures for a report in one pass over a private copy of the solved field. The
 * section analysis runs first, then the user mesh is measured, and an automatic-mesh result is
 * added when one is supplied or requested.
 */
#include "document/report/ReportAnalyses.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "solver/RecordPlace.h"

namespace korvi {
namespace {

// Expects an analysis that was not refused; having no groups would fall through to the outer text.
std::string DimensionSystemOf(const TransmittanceAnalysis& a) {
    const std::vector<DimensionGroup>& groups = a.Transmittance.Groups;
    if (groups.size() == 2) return "内、外表面都有标记";
    if (!groups.empty() && groups.front().Kind == Dimensions::Inner) return "内部尺寸（标记的边朝向较暖的空气）";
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
        // Guards the divisions below: 100 mm with NX 4 gives cells of 25 mm.
        if (r.NX < 1 || r.NY < 1) continue;
        const float w = (r.X2 - r.X1) / static_cast<float>(r.NX), h = (r.Y2 - r.Y1) / static_cast<float>(r.NY);
        mesh.FinestCell = std::min({mesh.FinestCell, w, h});
        mesh.CoarsestCell = std::max({mesh.CoarsestCell, w, h});
    }
    // No cell was counted, so the starting maximum must not be reported.
    if (mesh.CoarsestCell == 0) mesh.FinestCell = 0;
    return mesh;
}

}  // namespace

ReportAnalyses CollectReportAnalyses(const TempField& solved, const ReportRequest& request) {
    ReportAnalyses r;
    // The analyses write the face values of the sides they read into the boundary values, so
    // they run on a copy and the caller's result stays as it was stored.
    auto ws = std::make_unique<TempField>(solved);
    r.Analysis = AnalyseSection(*ws, {kStandardInnerResistance, request.MeshCheck, request.Indoor});
    if (r.Analysis.Transmittance.Transmittance.Refusal.empty())
        r.DimensionSystem = DimensionSystemOf(r.Analysis.Transmittance);
    r.Mesh = MeshOf(*ws);
    // A ready result wins over a request to solve, which saves a second calculation.
    if (request.AutomaticSolved) {
        r.Automatic = *request.AutomaticSolved;
    } else if (request.Automatic) {
        r.Automatic = SolveOnAutomaticMesh(ws->Rects, *request.Automatic, nullptr);
    }
    return r;
}

}  // namespace korvi
