#include "solver/TensorMultigrid.h"

#include <algorithm>
#include <utility>

namespace korvi {
namespace {

/// A kept line of the coarse grid that a fine node's value is interpolated from, and its weight.
struct Parent {
    int line;
    double weight;
};

/// The couplings of the nodes of line l to the lines on either side, times x: out[p] for
/// every position (sign as in A·x). A coupling off the grid is 0, so at a line's ends the node
/// itself stands in for the missing neighbour.
void AcrossProduct(const GridOperator& a, const double* x, int l, double* out) {
    const int n = a.Length;
    const std::size_t first = static_cast<std::size_t>(l) * static_cast<std::size_t>(n);
    const std::array<double, 9>* s = a.Stencil.data() + first;
    const double* below = l > 0 ? x + first - static_cast<std::size_t>(n) : nullptr;
    const double* above = l + 1 < a.Lines ? x + first + static_cast<std::size_t>(n) : nullptr;
    if (a.FivePoint) {
        for (int p = 0; p < n; ++p) {
            out[p] = (below ? s[p][1] * below[p] : 0.0) + (above ? s[p][7] * above[p] : 0.0);
        }
        return;
    }
    const auto across = [&](int p, int pm, int pp) {
        double sum = 0;
        if (below) sum += s[p][0] * below[pm] + s[p][1] * below[p] + s[p][2] * below[pp];
        if (above) sum += s[p][6] * above[pm] + s[p][7] * above[p] + s[p][8] * above[pp];
        out[p] = sum;
    };
    across(0, 0, n > 1 ? 1 : 0);
    for (int p = 1; p + 1 < n; ++p) across(p, p - 1, p + 1);
    if (n > 1) across(n - 1, n - 2, n - 1);
}

/// Line l of A·x.
void LineProduct(const GridOperator& a, const double* x, int l, double* out) {
    AcrossProduct(a, x, l, out);
    const int n = a.Length;
    const std::size_t first = static_cast<std::size_t>(l) * static_cast<std::size_t>(n);
    const std::array<double, 9>* s = a.Stencil.data() + first;
    const double* own = x + first;
    for (int p = 0; p < n; ++p) {
        const int pm = p > 0 ? p - 1 : p, pp = p + 1 < n ? p + 1 : p;
        out[p] += s[p][3] * own[pm] + s[p][4] * own[p] + s[p][5] * own[pp];
    }
}

}  // namespace

TensorMultigrid::TensorMultigrid(GridOperator a) {
    Level finest;
    finest.A = std::move(a);
    levels_.push_back(std::move(finest));
    while (levels_.back().A.Lines > 1) {
        Level coarse = Coarsen(levels_.back());
        levels_.push_back(std::move(coarse));
    }
    for (Level& level : levels_) {
        FactorLines(level);
        const auto nodes = static_cast<std::size_t>(level.A.Nodes());
        level.X.assign(nodes, 0.0);
        level.B.assign(nodes, 0.0);
        level.R.assign(nodes, 0.0);
    }
}

void TensorMultigrid::FactorLines(Level& level) {
    const int n = level.A.Length;
    const auto nodes = static_cast<std::size_t>(level.A.Nodes());
    level.InversePivot.assign(nodes, 0.0);
    level.Upper.assign(nodes, 0.0);
    for (int l = 0; l < level.A.Lines; ++l) {
        double upper = 0;
        for (int p = 0; p < n; ++p) {
            const std::size_t i = static_cast<std::size_t>(l) * static_cast<std::size_t>(n) + static_cast<std::size_t>(p);
            const std::array<double, 9>& s = level.A.Stencil[i];
            const double pivot = s[GridOperator::kCentre] - (p > 0 ? s[GridOperator::Entry(0, -1)] * upper : 0.0);
            level.InversePivot[i] = 1.0 / pivot;
            upper = s[GridOperator::Entry(0, 1)] * level.InversePivot[i];
            level.Upper[i] = upper;
        }
    }
}

TensorMultigrid::Level TensorMultigrid::Coarsen(Level& fine) {
    const int m = fine.A.Lines;
    const int n = fine.A.Length;
    const auto un = static_cast<std::size_t>(n);
    const int coarseLines = (m + 1) / 2;
    fine.FromLower.assign(static_cast<std::size_t>(fine.A.Nodes()), 0.0);
    fine.FromHigher.assign(static_cast<std::size_t>(fine.A.Nodes()), 0.0);
    // A dropped line follows its own equation with the couplings along it summed into the
    // centre: the weights see the conductances and boundary terms of each node.
    for (int l = 1; l < m; l += 2) {
        for (std::size_t p = 0; p < un; ++p) {
            const std::size_t i = static_cast<std::size_t>(l) * un + p;
            const std::array<double, 9>& s = fine.A.Stencil[i];
            const double lower = s[0] + s[1] + s[2];
            const double centre = s[3] + s[4] + s[5];
            const double higher = s[6] + s[7] + s[8];
            if (centre > 0) {
                fine.FromLower[i] = -lower / centre;
                fine.FromHigher[i] = l + 1 < m ? -higher / centre : 0.0;
            }
        }
    }

    Level coarse;
    coarse.A.Lines = coarseLines;
    coarse.A.Length = n;
    coarse.A.Stencil.assign(static_cast<std::size_t>(coarseLines) * un, std::array<double, 9>{});
    const auto parents = [&](int l, std::size_t p, Parent out[2]) {
        if (l % 2 == 0) {
            out[0] = {l / 2, 1.0};
            return 1;
        }
        const std::size_t i = static_cast<std::size_t>(l) * un + p;
        out[0] = {(l - 1) / 2, fine.FromLower[i]};
        if (l + 1 >= m) return 1;
        out[1] = {(l + 1) / 2, fine.FromHigher[i]};
        return 2;
    };
    for (int l = 0; l < m; ++l) {
        for (std::size_t p = 0; p < un; ++p) {
            const std::array<double, 9>& s = fine.A.Stencil[static_cast<std::size_t>(l) * un + p];
            Parent from[2];
            const int fromCount = parents(l, p, from);
            for (int dl = -1; dl <= 1; ++dl) {
                if (l + dl < 0 || l + dl >= m) continue;
                for (int dp = -1; dp <= 1; ++dp) {
                    const double a = s[static_cast<std::size_t>(GridOperator::Entry(dl, dp))];
                    if (a == 0) continue;
                    const std::size_t q = static_cast<std::size_t>(static_cast<int>(p) + dp);
                    Parent to[2];
                    const int toCount = parents(l + dl, q, to);
                    for (int f = 0; f < fromCount; ++f) {
                        if (from[f].weight == 0) continue;
                        std::array<double, 9>& c = coarse.A.Stencil[static_cast<std::size_t>(from[f].line) * un + p];
                        for (int t = 0; t < toCount; ++t) {
                            c[static_cast<std::size_t>(GridOperator::Entry(to[t].line - from[f].line, dp))] +=
                                from[f].weight * a * to[t].weight;
                        }
                    }
                }
            }
        }
    }
    return coarse;
}

void TensorMultigrid::RelaxLine(Level& level, int l) {
    const int n = level.A.Length;
    const std::size_t first = static_cast<std::size_t>(l) * static_cast<std::size_t>(n);
    double* x = level.X.data() + first;
    const std::array<double, 9>* s = level.A.Stencil.data() + first;
    const double* inverse = level.InversePivot.data() + first;
    const double* upper = level.Upper.data() + first;
    const double* b = level.B.data() + first;
    // The lines on either side as they are now; the new values go into x on the way down the
    // line and are finished on the way back.
    AcrossProduct(level.A, level.X.data(), l, x);
    double y = 0;
    for (int p = 0; p < n; ++p) {
        y = (b[p] - x[p] - s[p][3] * y) * inverse[p];
        x[p] = y;
    }
    for (int p = n - 2; p >= 0; --p) x[p] -= upper[p] * x[p + 1];
}

void TensorMultigrid::Relax(Level& level, int firstParity, int secondParity) {
    for (int l = firstParity; l < level.A.Lines; l += 2) RelaxLine(level, l);
    for (int l = secondParity; l < level.A.Lines; l += 2) RelaxLine(level, l);
}

void TensorMultigrid::Residual(Level& level) {
    const auto n = static_cast<std::size_t>(level.A.Length);
    for (int l = 0; l < level.A.Lines; ++l) {
        const std::size_t first = static_cast<std::size_t>(l) * n;
        LineProduct(level.A, level.X.data(), l, level.R.data() + first);
        for (std::size_t i = first; i < first + n; ++i) level.R[i] = level.B[i] - level.R[i];
    }
}

void TensorMultigrid::Cycle(std::size_t k) {
    Level& fine = levels_[k];
    std::fill(fine.X.begin(), fine.X.end(), 0.0);
    if (fine.A.Lines == 1) {
        RelaxLine(fine, 0);  // a single line: the exact solve
        return;
    }
    Relax(fine, 0, 1);
    Residual(fine);

    Level& coarse = levels_[k + 1];
    const int m = fine.A.Lines;
    const auto un = static_cast<std::size_t>(fine.A.Length);
    for (int c = 0; c < coarse.A.Lines; ++c) {
        const std::size_t kept = static_cast<std::size_t>(2 * c) * un;
        for (std::size_t p = 0; p < un; ++p) {
            double b = fine.R[kept + p];
            if (2 * c + 1 < m) b += fine.FromLower[kept + un + p] * fine.R[kept + un + p];
            if (c > 0) b += fine.FromHigher[kept - un + p] * fine.R[kept - un + p];
            coarse.B[static_cast<std::size_t>(c) * un + p] = b;
        }
    }
    Cycle(k + 1);
    for (int c = 0; c < coarse.A.Lines; ++c) {
        const std::size_t kept = static_cast<std::size_t>(2 * c) * un;
        const double* xc = coarse.X.data() + static_cast<std::size_t>(c) * un;
        for (std::size_t p = 0; p < un; ++p) fine.X[kept + p] += xc[p];
        if (2 * c + 1 >= m) continue;
        const std::size_t odd = kept + un;
        const double* next = c + 1 < coarse.A.Lines ? xc + un : nullptr;
        for (std::size_t p = 0; p < un; ++p) {
            fine.X[odd + p] += fine.FromLower[odd + p] * xc[p] + (next ? fine.FromHigher[odd + p] * next[p] : 0.0);
        }
    }
    Relax(fine, 1, 0);
}

void TensorMultigrid::Apply(const std::vector<double>& r, std::vector<double>& z) {
    std::copy(r.begin(), r.end(), levels_[0].B.begin());
    Cycle(0);
    z = levels_[0].X;
}

void TensorMultigrid::Multiply(const std::vector<double>& x, std::vector<double>& y) const {
    const GridOperator& a = levels_[0].A;
    y.resize(x.size());
    for (int l = 0; l < a.Lines; ++l) {
        LineProduct(a, x.data(), l, y.data() + static_cast<std::size_t>(l) * static_cast<std::size_t>(a.Length));
    }
}

}  // namespace korvi
