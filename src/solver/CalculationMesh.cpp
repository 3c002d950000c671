/*
 * Turns the live rectangles of a table into a tensor-product mesh, either graded from the
 * section's own features or copied from the user's cell counts. Both paths start from the sorted
 * distinct rectangle edges, build the two axes independently, and only then assign owners, because
 * ownership is found by looking up each record's edges on the finished axes. The graded path takes
 * its sizes from a MeshDesign, and finer levels are cut from that first mesh. Nothing is kept
 * between calls.
 */
#include "solver/CalculationMesh.h"

#include <algorithm>
#include <cmath>

#include "solver/MeshFeaturePoints.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// The distinct edges of the live rectangles along one axis, ascending.
std::vector<double> Lines(const Rect& table, bool alongX) {
    std::vector<double> lines;
    for (int i = 0; i < TableRecords(table); ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        lines.push_back(alongX ? r.X1 : r.Y1);
        lines.push_back(alongX ? r.X2 : r.Y2);
    }
    std::sort(lines.begin(), lines.end());
    // Only exactly equal neighbours are dropped, hence the sort first; edges that differ by
    // rounding stay separate lines.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

/// One axis of the first mesh: every line a feature of half the narrower gap beside it, every
/// singular corner one of the design's singular size.
MeshAxis FirstAxis(const std::vector<double>& lines, const std::vector<double>& singular, const MeshDesign& design) {
    std::vector<AxisFeature> features;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The first and last lines have a neighbour on one side only, so Coarsest bounds the gap
        // there too. With lines at 0, 10 and 200 and Coarsest 12.5, the line at 10 gets gap 10 and
        // a cell size of 5.
        double gap = design.Coarsest;
        if (k > 0) gap = std::min(gap, lines[k] - lines[k - 1]);
        if (k + 1 < lines.size()) gap = std::min(gap, lines[k + 1] - lines[k]);
        features.push_back({lines[k], 0.5 * gap});
    }
    for (double at : singular) features.push_back({at, design.Singular});
    return GradedAxis(lines, features, design.Growth, design.Coarsest);
}

/// The owner of every node: each live record marks its cells, the last in table order first,
/// so that a node inside two records belongs to the first one, as on the user's mesh.
std::vector<std::int32_t> Owners(const Rect& table, const MeshAxis& x, const MeshAxis& y) {
    std::vector<std::int32_t> owner(static_cast<std::size_t>(x.Cells()) * static_cast<std::size_t>(y.Cells()), -1);
    for (int i = TableRecords(table) - 1; i >= 0; --i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        const int c1 = x.EdgeIndex(r.X1), c2 = x.EdgeIndex(r.X2);
        const int r1 = y.EdgeIndex(r.Y1), r2 = y.EdgeIndex(r.Y2);
        // A negative index would put the fill below outside the record's cells, so such a record
        // marks nothing.
        if (c1 < 0 || c2 < 0 || r1 < 0 || r2 < 0) continue;
        // Nodes of one column are contiguous, so a record fills one run per column, its end edges
        // exclusive: with 10 rows, column 2 and edges 3 to 5 set elements 23 and 24.
        for (int c = c1; c < c2; ++c) {
            std::fill(owner.begin() + static_cast<std::ptrdiff_t>(c) * y.Cells() + r1,
                      owner.begin() + static_cast<std::ptrdiff_t>(c) * y.Cells() + r2, i);
        }
    }
    return owner;
}

}  // namespace

double CalculationMesh::FinestCell() const { return std::min(X.Finest(), Y.Finest()); }

MeshDesign MeshDesign::For(const Rect& table) {
    const std::vector<double> xs = Lines(table, true), ys = Lines(table, false);
    // The larger extent sizes both axes; a section 800 by 300 gives Coarsest 50 and Singular 0.4.
    const double extent = std::max(xs.empty() ? 0 : xs.back() - xs.front(), ys.empty() ? 0 : ys.back() - ys.front());
    MeshDesign design;
    design.Coarsest = extent / kCoarseness;
    design.Singular = extent / kSingularity;
    return design;
}

CalculationMesh FirstCalculationMesh(const Rect& table, const MeshDesign& design) {
    std::vector<double> singularX, singularY;
    // Each corner's coordinates go to the axes separately, so its fine cells run as bands across
    // the whole mesh.
    for (const FeaturePoint& p : SingularPoints(table)) {
        singularX.push_back(p.X);
        singularY.push_back(p.Y);
    }
    CalculationMesh mesh;
    mesh.X = FirstAxis(Lines(table, true), singularX, design);
    mesh.Y = FirstAxis(Lines(table, false), singularY, design);
    mesh.Owner = Owners(table, mesh.X, mesh.Y);
    return mesh;
}

CalculationMesh UserCalculationMesh(const Rect& table, int factor) {
    constexpr double kSameEdge = 0.005;
    const auto axis = [&](bool alongX) {
        const std::vector<double> lines = Lines(table, alongX);
        std::vector<double> cuts;
        for (int i = 0; i < TableRecords(table); ++i) {
            if (!table.IsLive(i)) continue;
            const RectItem& r = table.Item(i);
            const double a = alongX ? r.X1 : r.Y1, b = alongX ? r.X2 : r.Y2;
            const int cells = factor * (alongX ? r.NX : r.NY);
            // The record's own edges (k = 0 and k = cells) are left out, as they come from lines.
            // From 0 to 100 with 4 cells and factor 2, the cuts are 12.5, 25 and so on to 87.5.
            for (int k = 1; k < cells; ++k) cuts.push_back(a + (b - a) * k / cells);
        }
        std::sort(cuts.begin(), cuts.end());
        MeshAxis result;
        std::size_t next = 0;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            result.Edges.push_back(lines[k]);
            if (k + 1 == lines.size()) break;
            for (; next < cuts.size() && cuts[next] < lines[k + 1] - kSameEdge; ++next) {
                // Measured from the last edge kept, so of near-equal cuts the lowest stays: after
                // 25, a cut at 25.003 is dropped.
                if (cuts[next] > result.Edges.back() + kSameEdge) result.Edges.push_back(cuts[next]);
            }
            while (next < cuts.size() && cuts[next] <= lines[k + 1] + kSameEdge) ++next;
        }
        return result;
    };
    CalculationMesh mesh;
    mesh.X = axis(true);
    mesh.Y = axis(false);
    mesh.Owner = Owners(table, mesh.X, mesh.Y);
    return mesh;
}

long long NodesAtLevel(const CalculationMesh& first, int level) {
    const long long parts = 1LL << level;
    return first.Nodes() * parts * parts;
}

CalculationMesh RefinedCalculationMesh(const Rect& table, const CalculationMesh& first, int level) {
    if (level == 0) return first;
    CalculationMesh mesh;
    mesh.Level = level;
    mesh.X = first.X.Subdivided(1 << level);
    mesh.Y = first.Y.Subdivided(1 << level);
    // Node numbers depend on the row count, so the first mesh's owners cannot be reused.
    mesh.Owner = Owners(table, mesh.X, mesh.Y);
    return mesh;
}

}  // namespace korvi
