#include "results/CalculationMeshFigures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "model/BoundaryKind.h"
#include "solver/MeshFeaturePoints.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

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

/// The nodes on either side of p along an axis: the last centre at or before p and the next
/// one, both the outermost beyond the centres.
struct Bracket {
    int Low, High;
};

Bracket BracketOf(const MeshAxis& axis, double p) {
    const int n = axis.Cells();
    int low = axis.CellAt(p);
    if (low < 0) low = p < axis.Edges.front() ? 0 : n - 1;
    if (p < axis.Centre(low)) --low;
    if (low < 0) return {0, 0};
    if (low >= n - 1) return {n - 1, n - 1};
    return {low, low + 1};
}

/// The weights of two neighbouring cells' temperatures at p between their centres, for a
/// temperature that is linear within each cell and continuous in heat flux at their common
/// edge: the edge takes the mean of the two weighted by their conductances to it, λ / (half
/// width), so that a point on the face of a metal cell takes the metal's temperature.
std::pair<double, double> EdgeWeights(const MeshAxis& axis, const Bracket& b, double p, double lambdaLow,
                                      double lambdaHigh) {
    if (b.Low == b.High) return {1, 0};
    const double edge = axis.Edges[static_cast<std::size_t>(b.High)];
    const double toLow = edge - axis.Centre(b.Low), toHigh = axis.Centre(b.High) - edge;
    const double kLow = lambdaLow / toLow, kHigh = lambdaHigh / toHigh;
    const double share = kLow / (kLow + kHigh);  // of the low cell in the edge's temperature
    if (p <= edge) {
        const double t = std::clamp((p - axis.Centre(b.Low)) / toLow, 0.0, 1.0);
        return {(1 - t) + t * share, t * (1 - share)};
    }
    const double t = std::clamp((p - edge) / toHigh, 0.0, 1.0);
    return {(1 - t) * share, t + (1 - t) * (1 - share)};
}

}  // namespace

std::optional<double> SideProfile::At(double along) const {
    if (Along.empty() || along < Along.front() || along > Along.back()) return std::nullopt;
    const auto it = std::upper_bound(Along.begin(), Along.end(), along);
    if (it == Along.end()) return Temp.back();
    const auto k = static_cast<std::size_t>(it - Along.begin());
    if (k == 0) return Temp.front();
    const double t = (along - Along[k - 1]) / (Along[k] - Along[k - 1]);
    return Temp[k - 1] + t * (Temp[k] - Temp[k - 1]);
}

std::vector<double> NodeField(const CalculationMeshEquations& eq, const std::vector<double>& x) {
    std::vector<double> field(eq.Equations.Unknowns.size(), std::nan(""));
    for (std::size_t u = 0; u < x.size(); ++u) field[static_cast<std::size_t>(eq.Equations.Nodes[u])] = x[u];
    return field;
}

std::optional<double> MeshTemperatureAt(const Rect& table, const CalculationMesh& mesh, const std::vector<double>& field,
                                        const CalculationMeshFigures& figures, double px, double py) {
    const int owner = OwnerAt(table, px, py);
    if (owner < 0) return std::nullopt;
    const RectItem& r = table.Item(owner);
    for (int s = 0; s < 4; ++s) {
        const bool vertical = IsVertical(s);
        const double line = s == Left ? r.X1 : s == Right ? r.X2 : s == Bottom ? r.Y1 : r.Y2;
        if ((vertical ? px : py) != line) continue;
        const std::size_t entry = 4 * static_cast<std::size_t>(owner) + static_cast<std::size_t>(s);
        if (entry >= figures.Profiles.size()) continue;
        if (const std::optional<double> t = figures.Profiles[entry].At(vertical ? py : px)) return t;
    }
    const Bracket bx = BracketOf(mesh.X, px), by = BracketOf(mesh.Y, py);
    const auto lambda = [&](int column, int row) {
        const int record = mesh.Owner[static_cast<std::size_t>(mesh.Node(column, row))];
        return record < 0 ? 0.0 : static_cast<double>(table.Item(record).Conductivity);
    };
    // Across x within each of the two rows, across y within each of the two columns, each by
    // its own pair of cells; nodes outside the section drop out and the rest share.
    const int columns[2] = {bx.Low, bx.High}, rows[2] = {by.Low, by.High};
    const auto [x0r0, x1r0] = EdgeWeights(mesh.X, bx, px, lambda(bx.Low, by.Low), lambda(bx.High, by.Low));
    const auto [x0r1, x1r1] = EdgeWeights(mesh.X, bx, px, lambda(bx.Low, by.High), lambda(bx.High, by.High));
    const auto [y0c0, y1c0] = EdgeWeights(mesh.Y, by, py, lambda(bx.Low, by.Low), lambda(bx.Low, by.High));
    const auto [y0c1, y1c1] = EdgeWeights(mesh.Y, by, py, lambda(bx.High, by.Low), lambda(bx.High, by.High));
    const double w[2][2] = {{x0r0 * y0c0, x0r1 * y1c0}, {x1r0 * y0c1, x1r1 * y1c1}};  // [column][row]
    double sum = 0, weights = 0;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if ((i == 1 && bx.High == bx.Low) || (j == 1 && by.High == by.Low) || w[i][j] == 0) continue;
            const double t = field[static_cast<std::size_t>(mesh.Node(columns[i], rows[j]))];
            if (std::isnan(t)) continue;
            sum += w[i][j] * t;
            weights += w[i][j];
        }
    }
    if (weights == 0) {
        const double t = field[static_cast<std::size_t>(mesh.Node(mesh.X.CellAt(px), mesh.Y.CellAt(py)))];
        if (std::isnan(t)) return std::nullopt;
        return t;
    }
    return sum / weights;
}

CalculationMeshFigures ComputeMeshFigures(const Rect& table, const CalculationMeshEquations& eq,
                                          const std::vector<double>& x) {
    CalculationMeshFigures figures;
    figures.Sides.assign(4 * static_cast<std::size_t>(TableRecords(table)), {});
    figures.Profiles.assign(figures.Sides.size(), {});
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
        const double cell = x[static_cast<std::size_t>(f.Unknown)];
        const double flow = f.Source - f.Conductance * cell;
        MeshSideFigures& side = figures.Sides[4 * static_cast<std::size_t>(f.Record) + static_cast<std::size_t>(f.Side)];
        side.Present = true;
        side.HeatFlow += flow;
        // The surface lies beyond the half cell that the face's heat crosses.
        runs[4 * f.Record + f.Side].push_back({f.Along, f.Length, cell + flow / f.HalfCell});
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
        SideProfile& profile = figures.Profiles[static_cast<std::size_t>(entry)];
        const auto add = [&](double along, double t) {
            take(along, t);
            profile.Along.push_back(along);
            profile.Temp.push_back(t);
        };
        const std::size_t last = faces.size() - 1;
        add(faces.front().Along - 0.5 * faces.front().Length, last > 0 ? EndTemp(faces[0], faces[1]) : faces[0].Temp);
        for (const RunFace& f : faces) {
            weighted += f.Temp * f.Length;
            side.Length += f.Length;
            add(f.Along, f.Temp);
        }
        add(faces[last].Along + 0.5 * faces[last].Length, last > 0 ? EndTemp(faces[last], faces[last - 1]) : faces[last].Temp);
        side.MeanTemp = weighted / side.Length;
        (side.HeatFlow > 0 ? figures.Inflow : figures.Outflow) += side.HeatFlow;
    }
    return figures;
}

}  // namespace korvi
