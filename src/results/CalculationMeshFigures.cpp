#include "results/CalculationMeshFigures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "model/BoundaryKind.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// A face's surface temperature by its side's kind: the third kind between the air and the
/// cell through α and the half cell in series, the second kind the cell raised by the flux
/// over the half cell, the first kind Tb.
double SurfaceTemp(const RectItem& r, const BoundaryFace& f, double cell) {
    const double k = 2 * static_cast<double>(r.Conductivity) / (f.Depth * 0.001);
    switch (r.Kind[f.Side]) {
        case ThirdKind: {
            const double alpha = r.Alpha[f.Side];
            return (alpha * static_cast<double>(r.Temp[f.Side]) + k * cell) / (alpha + k);
        }
        case SecondKind: return cell + static_cast<double>(r.Flux[f.Side]) / k;
        default: return r.Temp[f.Side];
    }
}

/// The point on side of record r at the coordinate along it.
std::pair<double, double> PointOnSide(const RectItem& r, int side, double along) {
    switch (side) {
        case Left: return {r.X1, along};
        case Right: return {r.X2, along};
        case Bottom: return {along, r.Y1};
        default: return {along, r.Y2};
    }
}

/// A face of a side's run: where along the side, its length and surface temperature.
struct RunFace {
    double Along, Length, Temp;
};

/// The temperature at the far end of a run beyond face a, extrapolated linearly from a and its
/// neighbour b, as the user's mesh extrapolates by half a cell.
double EndTemp(const RunFace& a, const RunFace& b) {
    const double toEnd = 0.5 * a.Length;
    const double between = std::fabs(b.Along - a.Along);
    return a.Temp - (b.Temp - a.Temp) * toEnd / between;
}

}  // namespace

CalculationMeshFigures ComputeMeshFigures(const Rect& table, const CalculationMeshEquations& eq,
                                          const std::vector<double>& x) {
    CalculationMeshFigures figures;
    figures.Sides.assign(4 * static_cast<std::size_t>(TableRecords(table)), {});
    bool anyAir = false;
    for (int k = 0; k < TableRecords(table); ++k) {
        if (!table.IsLive(k)) continue;
        for (int s = 0; s < 4; ++s) {
            const RectItem& r = table.Item(k);
            if (r.Kind[s] == ThirdKind && r.Alpha[s] > 0 && (!anyAir || r.Temp[s] > figures.WarmAir)) {
                figures.WarmAir = r.Temp[s];
                anyAir = true;
            }
        }
    }

    std::map<int, std::vector<RunFace>> runs;  // by 4·record + side
    for (const BoundaryFace& f : eq.Faces) {
        const RectItem& r = table.Item(f.Record);
        const double cell = x[static_cast<std::size_t>(f.Unknown)];
        const double flow = r.Kind[f.Side] == SecondKind ? static_cast<double>(r.Flux[f.Side]) * f.Length * 0.001
                                                         : f.Conductance * (static_cast<double>(r.Temp[f.Side]) - cell);
        MeshSideFigures& side = figures.Sides[4 * static_cast<std::size_t>(f.Record) + static_cast<std::size_t>(f.Side)];
        side.Present = true;
        side.HeatFlow += flow;
        runs[4 * f.Record + f.Side].push_back({f.Along, f.Length, SurfaceTemp(r, f, cell)});
    }
    for (auto& [entry, faces] : runs) {
        const int record = entry / 4, s = entry % 4;
        const RectItem& r = table.Item(record);
        MeshSideFigures& side = figures.Sides[static_cast<std::size_t>(entry)];
        std::sort(faces.begin(), faces.end(), [](const RunFace& a, const RunFace& b) { return a.Along < b.Along; });
        double weighted = 0;
        side.MinTemp = side.MaxTemp = faces.front().Temp;
        const auto take = [&](double along, double t) {
            side.MinTemp = std::min(side.MinTemp, t);
            side.MaxTemp = std::max(side.MaxTemp, t);
            const bool warm = r.Kind[s] == ThirdKind && r.Alpha[s] > 0 && r.Temp[s] == figures.WarmAir;
            if (warm && (!figures.ThetaSiMin || t < figures.ThetaSiMin->Temp)) {
                const auto [px, py] = PointOnSide(r, s, along);
                figures.ThetaSiMin = SurfaceMinimumPoint{t, record, s, px, py};
            }
        };
        for (const RunFace& f : faces) {
            weighted += f.Temp * f.Length;
            side.Length += f.Length;
            take(f.Along, f.Temp);
        }
        side.MeanTemp = weighted / side.Length;
        if (faces.size() >= 2) {
            take(faces.front().Along - 0.5 * faces.front().Length, EndTemp(faces[0], faces[1]));
            const std::size_t last = faces.size() - 1;
            take(faces[last].Along + 0.5 * faces[last].Length, EndTemp(faces[last], faces[last - 1]));
        }
        (side.HeatFlow > 0 ? figures.Inflow : figures.Outflow) += side.HeatFlow;
    }
    return figures;
}

}  // namespace korvi
