#include "solver/TensorMultigrid.h"

#include <algorithm>
#include <utility>

#include "platform/WorkerPool.h"

namespace korvi {
namespace {

/// The size of level from which its loops run on the shared pool's threads. Below it the loops
/// are too short for the threads to pay: measured on the user meshes of the benchmark sections
/// (65k and 100k nodes), threads from 32k nodes on took twice the processor time for a tenth
/// less wall time; so the user's meshes, whose nodes are capped below this, are solved on one
/// thread.
constexpr std::size_t kParallelNodes = std::size_t{1} << 17;
/// A loop's pieces per thread, so that a thread held up by others on the machine is made up for.
constexpr int kPiecesPerThread = 2;
constexpr int kMostPieces = kPiecesPerThread * WorkerPool::kMostThreads;

/// Runs work(first, end, piece) over ranges [first, end) that cover the items 0 .. count − 1 of
/// a level (its lines, or groups of them): in pieces on the pool's threads when the level is
/// large, else at once as piece 0. Every item is computed alike whichever thread and range it
/// falls to, so the results are the same for any number of threads.
template <typename Work>
void ForRanges(const MultigridLevel& level, int count, Work&& work) {
    if (level.Nodes() < kParallelNodes || count < 2) {
        work(0, count, 0);
        return;
    }
    WorkerPool& pool = level.Pool != nullptr ? *level.Pool : WorkerPool::Shared();
    const int pieces = std::min({count, kPiecesPerThread * pool.Threads(), kMostPieces});
    pool.ForEach(pieces, [&](int k) {
        const auto at = [&](int piece) { return static_cast<int>(static_cast<long long>(count) * piece / pieces); };
        work(at(k), at(k + 1), k);
    });
}

/// The coupling of every node of a line to its neighbour dl lines and dp positions away, as
/// Values[p + Shift]; no Values when every such coupling is 0.
struct Band {
    const double* Values = nullptr;
    int Shift = 0;
};

/// The band of line l for the step (dl, dp): stored with the node for the steps up, read from
/// the neighbour for the steps down.
Band Coupling(const MultigridLevel& level, int l, int dl, int dp) {
    if (dl == 0) {
        if (dp == 0) return {level.Line(level.Centre, l), 0};
        return {level.Line(level.Along, l), dp > 0 ? 0 : -1};
    }
    if (dl > 0 ? l + 1 >= level.Lines : l == 0) return {};
    if (dp != 0 && level.Rising.empty()) return {};
    if (dl > 0) {
        const std::vector<double>& v = dp == 0 ? level.Across : dp > 0 ? level.Rising : level.Falling;
        return {level.Line(v, l), 0};
    }
    const std::vector<double>& v = dp == 0 ? level.Across : dp > 0 ? level.Falling : level.Rising;
    return {level.Line(v, l - 1), dp};
}

/// The positions p of a line of n for which p + dp is on the line too.
int First(int dp) { return dp < 0 ? -dp : 0; }
int End(int n, int dp) { return dp > 0 ? n - dp : n; }

/// Calls visit(p, first, last) for every position p of a line of n, the ends apart from the
/// rest so that the loop over the inner positions needs no checks.
template <typename Visit>
[[gnu::flatten]] inline void ForPositions(int n, Visit visit) {
    if (n == 1) {
        visit(0, true, true);
        return;
    }
    visit(0, true, false);
    for (int p = 1; p + 1 < n; ++p) visit(p, false, false);
    visit(n - 1, false, true);
}

/// The couplings of line l to the lines on either side and the values there, for one pass
/// along the line: Bands[k][p] is the coupling of node p to position p + k − 1 of the line
/// below (k = 0..2) or p + k − 4 of the line above (k = 3..5), Values[0] and Values[1] are X
/// on those lines; a missing line or band is a line of zeros.
struct AcrossLines {
    const double* Bands[6];
    const double* Values[2];
};

AcrossLines Around(const MultigridLevel& level, int l) {
    AcrossLines t{};
    const double* zeros = level.Zeros.data();
    for (int side = 0; side < 2; ++side) {
        const int dl = side == 0 ? -1 : 1;
        t.Values[side] = l + dl >= 0 && l + dl < level.Lines ? level.Line(level.X, l + dl) : zeros;
        for (int dp = -1; dp <= 1; ++dp) {
            const Band a = Coupling(level, l, dl, dp);
            t.Bands[side * 3 + dp + 1] = a.Values != nullptr ? a.Values + a.Shift : zeros;
        }
    }
    return t;
}

/// The couplings of node p to the lines on either side times X there; the diagonal ones only
/// on a nine-point level.
template <bool NinePoint>
[[gnu::always_inline]] inline double AcrossAt(const AcrossLines& t, int p, bool first, bool last) {
    double sum = t.Bands[1][p] * t.Values[0][p] + t.Bands[4][p] * t.Values[1][p];
    if constexpr (NinePoint) {
        if (!first) sum += t.Bands[0][p] * t.Values[0][p - 1] + t.Bands[3][p] * t.Values[1][p - 1];
        if (!last) sum += t.Bands[2][p] * t.Values[0][p + 1] + t.Bands[5][p] * t.Values[1][p + 1];
    }
    return sum;
}

/// x = (b − the couplings to the lines on either side times X)·inverse, along line l.
template <bool NinePoint>
void ScaledRightSide(const MultigridLevel& level, int l, const double* inverse, double* x) {
    const double* b = level.Line(level.B, l);
    const AcrossLines t = Around(level, l);
    ForPositions(level.Length, [&](int p, bool first, bool last) {
        x[p] = (b[p] - AcrossAt<NinePoint>(t, p, first, last)) * inverse[p];
    });
}

/// Relaxes Count lines at once, so that their along-line recurrences, each bound by the
/// latency of its multiply-adds, run side by side.
template <int Count>
void RelaxLines(MultigridLevel& level, const int* lines, bool fromZero) {
    const int n = level.Length;
    double* x[Count];
    const double* along[Count];
    const double* inverse[Count];
    for (int j = 0; j < Count; ++j) {
        const int l = lines[j];
        x[j] = level.Line(level.X, l);
        along[j] = level.Line(level.Along, l);
        inverse[j] = level.Line(level.InversePivot, l);
        // The right-hand side less the lines on either side as they are now, scaled by the
        // pivots; the line's own old values are not needed.
        if (fromZero) {
            const double* b = level.Line(level.B, l);
            for (int p = 0; p < n; ++p) x[j][p] = b[p] * inverse[j][p];
        } else if (level.Rising.empty()) {
            ScaledRightSide<false>(level, l, inverse[j], x[j]);
        } else {
            ScaledRightSide<true>(level, l, inverse[j], x[j]);
        }
    }
    // Forward elimination and back substitution; the multipliers (coupling over pivot) are
    // made on the way, off the chain of dependent steps.
    for (int p = 1; p < n; ++p) {
        for (int j = 0; j < Count; ++j) x[j][p] -= along[j][p - 1] * inverse[j][p] * x[j][p - 1];
    }
    for (int p = n - 2; p >= 0; --p) {
        for (int j = 0; j < Count; ++j) x[j][p] -= along[j][p] * inverse[j][p] * x[j][p + 1];
    }
}

/// r = B − A·X along line l.
template <bool NinePoint>
void LineResidual(const MultigridLevel& level, int l, double* r) {
    const double* b = level.Line(level.B, l);
    const double* x = level.Line(level.X, l);
    const double* centre = level.Line(level.Centre, l);
    const double* along = level.Line(level.Along, l);
    const AcrossLines t = Around(level, l);
    ForPositions(level.Length, [&](int p, bool first, bool last) {
        double sum = centre[p] * x[p] + AcrossAt<NinePoint>(t, p, first, last);
        if (!first) sum += along[p - 1] * x[p - 1];
        if (!last) sum += along[p] * x[p + 1];
        r[p] = b[p] - sum;
    });
}

/// The inverse pivots of the along-line elimination of each line.
void FactorLines(MultigridLevel& level) {
    const int n = level.Length;
    level.InversePivot.resize(level.Nodes());
    ForRanges(level, level.Lines, [&](int first, int end, int) {
        for (int l = first; l < end; ++l) {
            const double* centre = level.Line(level.Centre, l);
            const double* along = level.Line(level.Along, l);
            double* inverse = level.Line(level.InversePivot, l);
            double eliminated = 0;  // the previous node's coupling forward over its pivot
            for (int p = 0; p < n; ++p) {
                const double back = p > 0 ? along[p - 1] : 0.0;
                inverse[p] = 1.0 / (centre[p] - back * eliminated);
                eliminated = along[p] * inverse[p];
            }
        }
    });
}

/// x = T⁻¹·x for the tridiagonal equations T of line l (its Centre and Along), by the line's
/// inverse pivots.
void SolveAlongLine(const MultigridLevel& level, int l, double* x) {
    const int n = level.Length;
    const double* along = level.Line(level.Along, l);
    const double* inverse = level.Line(level.InversePivot, l);
    x[0] *= inverse[0];
    for (int p = 1; p < n; ++p) x[p] = (x[p] - along[p - 1] * x[p - 1]) * inverse[p];
    for (int p = n - 2; p >= 0; --p) x[p] -= along[p] * inverse[p] * x[p + 1];
}

/// The interpolation of the odd lines of fine from the even ones; needs fine's inverse pivots.
void InterpolationWeights(MultigridLevel& fine, LineInterpolation interpolation) {
    const int m = fine.Lines, n = fine.Length;
    const auto odd = static_cast<std::size_t>(m / 2) * static_cast<std::size_t>(n);
    fine.FromLower.assign(odd, 0);
    fine.FromHigher.assign(odd, 0);
    // A dropped line follows its own equation: the weights see the conductances and boundary
    // terms of each node.
    ForRanges(fine, m / 2, [&](int first, int end, int) {
        for (int l = 2 * first + 1; l < 2 * end + 1; l += 2) {
            const double* centre = fine.Line(fine.Centre, l);
            const double* along = fine.Line(fine.Along, l);
            double* fromLower = fine.Line(fine.FromLower, l / 2);
            double* fromHigher = fine.Line(fine.FromHigher, l / 2);
            for (int p = 0; p < n; ++p) {
                double sums[2] = {0, 0};  // the couplings to the line below and to the line above
                for (int side = 0; side < 2; ++side) {
                    for (int dp = -1; dp <= 1; ++dp) {
                        const Band a = Coupling(fine, l, side == 0 ? -1 : 1, dp);
                        if (a.Values != nullptr && p + dp >= 0 && p + dp < n) sums[side] += a.Values[p + a.Shift];
                    }
                }
                if (interpolation == LineInterpolation::ThroughLine) {
                    fromLower[p] = -sums[0];
                    fromHigher[p] = -sums[1];
                    continue;
                }
                const double own = centre[p] + along[p] + (p > 0 ? along[p - 1] : 0.0);
                if (own > 0) {
                    fromLower[p] = -sums[0] / own;
                    fromHigher[p] = -sums[1] / own;
                }
            }
            if (interpolation == LineInterpolation::ThroughLine) {
                SolveAlongLine(fine, l, fromLower);
                SolveAlongLine(fine, l, fromHigher);
            }
        }
    });
}

/// The next coarser level of fine, whose interpolation weights are made: every second line,
/// the Galerkin product as its operator.
MultigridLevel Coarsen(const MultigridLevel& fine) {
    const int m = fine.Lines, n = fine.Length;
    MultigridLevel coarse;
    coarse.Lines = (m + 1) / 2;
    coarse.Length = n;
    coarse.Pool = fine.Pool;
    for (std::vector<double>* v : {&coarse.Centre, &coarse.Along, &coarse.Across, &coarse.Rising, &coarse.Falling}) {
        v->assign(coarse.Nodes(), 0);
    }
    const std::vector<double> ones(static_cast<std::size_t>(n), 1.0);
    // The weight of coarse line c on fine line l, which is one of 2c − 1, 2c, 2c + 1.
    const auto weight = [&](int l, int c) -> const double* {
        if (l == 2 * c) return ones.data();
        return l > 2 * c ? fine.Line(fine.FromLower, l / 2) : fine.Line(fine.FromHigher, l / 2);
    };
    // Each stored coarse coupling (c → c + dc, dp) is the sum over the fine line pairs (l, l2)
    // that the two coarse lines interpolate to: w(l, c)·A(l → l2, dp)·w(l2, c + dc).
    struct Entry {
        int dc, dp;
        std::vector<double>* out;
    };
    const Entry entries[] = {{0, 0, &coarse.Centre},  {0, 1, &coarse.Along},   {1, 0, &coarse.Across},
                             {1, 1, &coarse.Rising}, {1, -1, &coarse.Falling}};
    ForRanges(coarse, coarse.Lines, [&](int first, int end, int) {
        for (int c = first; c < end; ++c) {
            for (const Entry& e : entries) {
                const int to = c + e.dc;
                if (to >= coarse.Lines) continue;
                double* out = coarse.Line(*e.out, c);
                for (int l = std::max(0, 2 * c - 1); l <= std::min(m - 1, 2 * c + 1); ++l) {
                    for (int l2 = std::max({0, 2 * to - 1, l - 1}); l2 <= std::min({m - 1, 2 * to + 1, l + 1}); ++l2) {
                        const Band a = Coupling(fine, l, l2 - l, e.dp);
                        if (a.Values == nullptr) continue;
                        const double* from = weight(l, c);
                        const double* into = weight(l2, to);
                        const double* v = a.Values + a.Shift;
                        for (int p = First(e.dp); p < End(n, e.dp); ++p) out[p] += from[p] * v[p] * into[p + e.dp];
                    }
                }
            }
        }
    });
    return coarse;
}

/// Relaxes the lines of one parity; fromZero when X is still 0 everywhere. Lines of one parity
/// only read the lines of the other: they are relaxed kTogether at a time, the groups in any
/// order.
void Relax(MultigridLevel& level, int parity, bool fromZero) {
    constexpr int kTogether = 4;
    const int count = (level.Lines - parity + 1) / 2;  // the lines of the parity: parity + 2·i
    ForRanges(level, (count + kTogether - 1) / kTogether, [&](int first, int end, int) {
        for (int group = first; group < end; ++group) {
            int lines[kTogether];
            const int size = std::min(kTogether, count - group * kTogether);
            for (int j = 0; j < size; ++j) lines[j] = parity + 2 * (group * kTogether + j);
            switch (size) {
                case 1: RelaxLines<1>(level, lines, fromZero); break;
                case 2: RelaxLines<2>(level, lines, fromZero); break;
                case 3: RelaxLines<3>(level, lines, fromZero); break;
                default: RelaxLines<4>(level, lines, fromZero); break;
            }
        }
    });
}

/// Restricts the residual B − A·X of fine to coarse.B. Coarse line c gathers the residual of
/// fine lines 2c − 1, 2c and 2c + 1, in that order; a range of coarse lines works out the
/// residual of the fine lines it gathers from on its own (the odd line between two ranges on
/// both), one line at a time in its piece's own line of LineResidual.
void Restrict(MultigridLevel& fine, MultigridLevel& coarse) {
    const int n = fine.Length;
    ForRanges(fine, coarse.Lines, [&](int first, int end, int piece) {
        double* r = fine.LineResidual.data() + static_cast<std::size_t>(piece) * static_cast<std::size_t>(n);
        std::fill(coarse.Line(coarse.B, first), coarse.Line(coarse.B, end), 0.0);
        for (int l = std::max(0, 2 * first - 1); l < std::min(fine.Lines, 2 * end); ++l) {
            if (fine.Rising.empty()) {
                LineResidual<false>(fine, l, r);
            } else {
                LineResidual<true>(fine, l, r);
            }
            if (l % 2 == 0) {
                double* into = coarse.Line(coarse.B, l / 2);
                for (int p = 0; p < n; ++p) into[p] += r[p];
                continue;
            }
            if (l / 2 >= first) {
                const double* fromLower = fine.Line(fine.FromLower, l / 2);
                double* below = coarse.Line(coarse.B, l / 2);
                for (int p = 0; p < n; ++p) below[p] += fromLower[p] * r[p];
            }
            if (l + 1 < fine.Lines && l / 2 + 1 < end) {
                const double* fromHigher = fine.Line(fine.FromHigher, l / 2);
                double* above = coarse.Line(coarse.B, l / 2 + 1);
                for (int p = 0; p < n; ++p) above[p] += fromHigher[p] * r[p];
            }
        }
    });
}

/// Adds the correction of coarse, interpolated, to X of fine.
void Prolong(const MultigridLevel& coarse, MultigridLevel& fine) {
    const int n = fine.Length;
    ForRanges(coarse, coarse.Lines, [&](int first, int end, int) {
        for (int c = first; c < end; ++c) {
            const double* xc = coarse.Line(coarse.X, c);
            double* kept = fine.Line(fine.X, 2 * c);
            for (int p = 0; p < n; ++p) kept[p] += xc[p];
            if (2 * c + 1 >= fine.Lines) continue;
            double* odd = fine.Line(fine.X, 2 * c + 1);
            const double* fromLower = fine.Line(fine.FromLower, c);
            for (int p = 0; p < n; ++p) odd[p] += fromLower[p] * xc[p];
            if (c + 1 >= coarse.Lines) continue;
            const double* above = coarse.Line(coarse.X, c + 1);
            const double* fromHigher = fine.Line(fine.FromHigher, c);
            for (int p = 0; p < n; ++p) odd[p] += fromHigher[p] * above[p];
        }
    });
}

}  // namespace

TensorMultigrid::TensorMultigrid(GridOperator a, LineInterpolation interpolation, WorkerPool* pool) {
    finest_.Pool = pool;
    finest_.Lines = a.Lines;
    finest_.Length = a.Length;
    finest_.Centre = std::move(a.Centre);
    finest_.Along = std::move(a.Along);
    finest_.Across = std::move(a.Across);
    const auto prepare = [](MultigridLevel& level) {
        level.X.assign(level.Nodes(), 0);
        level.B.assign(level.Nodes(), 0);
        level.LineResidual.assign(static_cast<std::size_t>(kMostPieces) * static_cast<std::size_t>(level.Length), 0);
        level.Zeros.assign(static_cast<std::size_t>(level.Length), 0);
    };
    FactorLines(finest_);
    prepare(finest_);
    while ((coarse_.empty() ? finest_.Lines : coarse_.back().Lines) > 1) {
        MultigridLevel& fine = coarse_.empty() ? finest_ : coarse_.back();
        InterpolationWeights(fine, interpolation);
        MultigridLevel coarse = Coarsen(fine);
        FactorLines(coarse);
        prepare(coarse);
        coarse_.push_back(std::move(coarse));
    }
}

void TensorMultigrid::Cycle(MultigridLevel& fine, std::size_t next) {
    if (fine.Lines == 1) {
        Relax(fine, 0, true);  // a single line: the exact solve
        return;
    }
    Relax(fine, 0, true);
    Relax(fine, 1, false);
    MultigridLevel& coarse = coarse_[next];
    Restrict(fine, coarse);
    Cycle(coarse, next + 1);
    Prolong(coarse, fine);
    Relax(fine, 1, false);
    Relax(fine, 0, false);
}

void TensorMultigrid::Apply(const std::vector<double>& r, std::vector<double>& z) {
    std::copy(r.begin(), r.end(), finest_.B.begin());
    Cycle(finest_, 0);
    z = finest_.X;
}

void TensorMultigrid::Multiply(const std::vector<double>& x, std::vector<double>& y) const {
    const auto n = static_cast<std::size_t>(finest_.Length);
    const std::size_t nodes = x.size();
    const double* centre = finest_.Centre.data();
    const double* along = finest_.Along.data();
    const double* across = finest_.Across.data();
    y.resize(nodes);
    // Along at a line's end and Across on the last line are 0, so the products run straight
    // through the grid; only the first and the last line check for the ends of the node range.
    const auto node = [&](std::size_t i) {
        double sum = centre[i] * x[i];
        if (i + 1 < nodes) sum += along[i] * x[i + 1];
        if (i > 0) sum += along[i - 1] * x[i - 1];
        if (i + n < nodes) sum += across[i] * x[i + n];
        if (i >= n) sum += across[i - n] * x[i - n];
        y[i] = sum;
    };
    ForRanges(finest_, finest_.Lines, [&](int first, int end, int) {
        for (int l = first; l < end; ++l) {
            const std::size_t start = finest_.Offset(l), stop = start + n;
            if (l == 0 || l + 1 == finest_.Lines) {
                for (std::size_t i = start; i < stop; ++i) node(i);
                continue;
            }
            for (std::size_t i = start; i < stop; ++i) {
                y[i] = centre[i] * x[i] + along[i] * x[i + 1] + along[i - 1] * x[i - 1] + across[i] * x[i + n] +
                       across[i - n] * x[i - n];
            }
        }
    });
}

}  // namespace korvi
