#include "solver/MeshAxis.h"

#include <algorithm>
#include <cmath>

namespace korvi {
namespace {

/// The cell size the features ask for at x.
double SizeAt(double x, const std::vector<AxisFeature>& features, double growth, double coarsest) {
    double h = coarsest;
    for (const AxisFeature& f : features) h = std::min(h, f.Size + (growth - 1) * std::fabs(x - f.At));
    return h;
}

/// The cells of the gap a .. b: the cumulative ∫ dx / h over the gap, sampled in steps of an
/// eighth of the local size (the size changes by at most (growth − 1) / 8 over a step), then
/// cut at equal shares of it.
void FillGap(double a, double b, const std::vector<AxisFeature>& features, double growth, double coarsest,
             std::vector<double>& edges) {
    std::vector<double> xs{a}, cumulative{0.0};
    double x = a;
    double inverse = 1 / SizeAt(a, features, growth, coarsest);
    while (x < b) {
        const double next = std::min(b, x + 0.125 / inverse);
        const double nextInverse = 1 / SizeAt(next, features, growth, coarsest);
        cumulative.push_back(cumulative.back() + 0.5 * (inverse + nextInverse) * (next - x));
        xs.push_back(next);
        x = next;
        inverse = nextInverse;
    }
    // A share of a millionth below a whole number is rounding, not a further cell.
    const int cells = std::max(1, static_cast<int>(std::ceil(cumulative.back() - 1e-6)));
    const double share = cumulative.back() / cells;
    std::size_t k = 1;
    for (int c = 1; c < cells; ++c) {
        const double wanted = c * share;
        while (cumulative[k] < wanted) ++k;
        const double t = (wanted - cumulative[k - 1]) / (cumulative[k] - cumulative[k - 1]);
        edges.push_back(xs[k - 1] + t * (xs[k] - xs[k - 1]));
    }
    edges.push_back(b);
}

}  // namespace

double MeshAxis::Finest() const {
    double h = Cells() > 0 ? Width(0) : 0;
    for (int i = 1; i < Cells(); ++i) h = std::min(h, Width(i));
    return h;
}

double MeshAxis::Coarsest() const {
    double h = 0;
    for (int i = 0; i < Cells(); ++i) h = std::max(h, Width(i));
    return h;
}

int MeshAxis::EdgeIndex(double x) const {
    const auto it = std::lower_bound(Edges.begin(), Edges.end(), x);
    if (it == Edges.end() || *it != x) return -1;
    return static_cast<int>(it - Edges.begin());
}

int MeshAxis::CellAt(double x) const {
    if (Cells() == 0 || x < Edges.front() || x > Edges.back()) return -1;
    const auto it = std::upper_bound(Edges.begin(), Edges.end(), x);
    return std::min(static_cast<int>(it - Edges.begin()) - 1, Cells() - 1);
}

MeshAxis MeshAxis::Subdivided(int parts) const {
    MeshAxis fine;
    if (Edges.empty()) return fine;
    fine.Edges.reserve(static_cast<std::size_t>(Cells()) * static_cast<std::size_t>(parts) + 1);
    for (int i = 0; i < Cells(); ++i) {
        const double a = Edges[static_cast<std::size_t>(i)];
        const double w = Width(i);
        for (int p = 0; p < parts; ++p) fine.Edges.push_back(a + w * p / parts);
    }
    fine.Edges.push_back(Edges.back());
    return fine;
}

MeshAxis GradedAxis(const std::vector<double>& lines, const std::vector<AxisFeature>& features, double growth,
                    double coarsest) {
    MeshAxis axis;
    if (lines.empty()) return axis;
    axis.Edges.push_back(lines.front());
    for (std::size_t k = 1; k < lines.size(); ++k) FillGap(lines[k - 1], lines[k], features, growth, coarsest, axis.Edges);
    return axis;
}

}  // namespace korvi
