#include "solver/SingularExponent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/BoundaryKind.h"
#include "solver/MeshFeaturePoints.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// The exponents are sought from here up: below it a part converges so slowly that no mesh
/// the refinement can reach would tell it from a constant.
constexpr double kLowestExponent = 1e-6;
/// What is returned for a field without a singular part: exponent 1 or more is as smooth as the
/// scheme needs.
constexpr double kSmooth = 1;
/// Where the search stops, short of 1: a field without a singular part comes back to itself at
/// λ = 1 by touching the condition, and rounding could take that for a root.
constexpr double kSearchTop = 0.99;
/// Steps of the search, evenly in log λ between kLowestExponent and kSearchTop.
constexpr int kSearchSteps = 600;

/// A run of quarters between two faces that bound the section (or a cut through it), turning
/// counterclockwise: the conductivities of its quarters and whether each face holds the
/// temperature (first kind) or the flux.
struct Wedge {
    bool StartFixed = false;
    std::vector<double> Conductivity;
    bool EndFixed = false;
};

/// Carries a part r^λ·Φ(θ) across a quarter of conductivity k, where Φ = a·cos λθ + b·sin λθ:
/// its temperature u = Φ and its flux w = k·Φ′/λ across a half-line from the point, which
/// both carry on across an internal side.
void CarryAcrossQuarter(double lambda, double k, double& u, double& w) {
    const double c = std::cos(lambda * std::numbers::pi / 2), s = std::sin(lambda * std::numbers::pi / 2);
    const double carried = u * c + w * s / k;
    w = -k * u * s + w * c;
    u = carried;
}

/// What a part of exponent lambda that meets the wedge's first face's condition leaves of the
/// last face's: zero at an eigenvalue.
double Mismatch(const Wedge& wedge, double lambda) {
    double u = wedge.StartFixed ? 0 : 1, w = wedge.StartFixed ? 1 : 0;
    for (const double k : wedge.Conductivity) CarryAcrossQuarter(lambda, k, u, w);
    return wedge.EndFixed ? u : w;
}

/// Four quarters all round the point, without a face: the part must come back to itself after
/// a turn, which it does where the trace of the turn's carrying matrix (of determinant 1) is 2.
/// Just above 0 the trace is below 2; the first exponent is where it passes 2 (it touches 2
/// without passing only where a straight line separates the materials, at λ = 1).
double TurnMismatch(const std::array<double, 4>& conductivity, double lambda) {
    double u0 = 1, w0 = 0, u1 = 0, w1 = 1;
    for (const double k : conductivity) {
        CarryAcrossQuarter(lambda, k, u0, w0);
        CarryAcrossQuarter(lambda, k, u1, w1);
    }
    return 2 - (u0 + w1);
}

double LambdaAtStep(int i) { return kLowestExponent * std::pow(kSearchTop / kLowestExponent, double(i) / kSearchSteps); }

/// The first λ above kLowestExponent where f changes sign (to 1e-15 of it), kSmooth where
/// none does below kSearchTop.
template <class F>
double FirstRoot(const F& f) {
    const bool startsPositive = f(LambdaAtStep(0)) > 0;
    for (int i = 1; i <= kSearchSteps; ++i) {
        if ((f(LambdaAtStep(i)) > 0) == startsPositive) continue;
        double lo = LambdaAtStep(i - 1), hi = LambdaAtStep(i);
        for (int k = 0; k < 60; ++k) {
            const double mid = 0.5 * (lo + hi);
            ((f(mid) > 0) == startsPositive ? lo : hi) = mid;
        }
        return hi;
    }
    return kSmooth;
}

}  // namespace

double SingularExponentAt(const Rect& table, double x, double y) {
    const CornerSurroundings around = SurroundingsOf(table, x, y);
    const auto inside = [&](int q) { return around.Owner[static_cast<std::size_t>(q % 4)] >= 0; };
    const auto record = [&](int q) -> const RectItem& { return table.Item(around.Owner[static_cast<std::size_t>(q % 4)]); };
    const auto kindOn = [&](int q, int h) { return record(q).Kind[CornerSurroundings::SideOnHalfLine(h % 4, q % 4)]; };
    // Half-line h runs between quarter h − 1 (before it, turning counterclockwise) and quarter
    // h: a face of the section where only one of them is inside, or where two records meet
    // with a side that is not internal (a cut, a face on each).
    const auto isFace = [&](int h) {
        const int before = h + 3, after = h;
        if (!inside(before) || !inside(after)) return true;
        if (around.Owner[static_cast<std::size_t>(before % 4)] == around.Owner[static_cast<std::size_t>(after % 4)]) return false;
        return kindOn(before, h) != Internal || kindOn(after, h) != Internal;
    };
    // A face's condition is its record's side; on a cut where that side is internal, the
    // other record's.
    const auto fixedFace = [&](int q, int h) {
        const int neighbour = q % 4 == h % 4 ? h + 3 : h;  // the quarter across half-line h
        int kind = kindOn(q, h);
        if (kind == Internal && inside(neighbour)) kind = kindOn(neighbour, h);
        return kind == FirstKind;
    };

    int firstFace = -1;
    for (int h = 0; h < 4 && firstFace < 0; ++h) {
        if (isFace(h)) firstFace = h;
    }
    if (firstFace < 0) {
        std::array<double, 4> conductivity{};
        for (int q = 0; q < 4; ++q) conductivity[static_cast<std::size_t>(q)] = record(q).Conductivity;
        return FirstRoot([&](double lambda) { return TurnMismatch(conductivity, lambda); });
    }
    double lowest = kSmooth;
    std::vector<Wedge> wedges;
    for (int h = firstFace; h < firstFace + 4; ++h) {
        if (isFace(h)) {
            if (!wedges.empty() && !wedges.back().Conductivity.empty() && inside(h + 3)) {
                wedges.back().EndFixed = fixedFace(h + 3, h);
            }
            if (inside(h)) wedges.push_back({fixedFace(h, h), {}, false});
        }
        if (inside(h)) wedges.back().Conductivity.push_back(record(h).Conductivity);
    }
    // The last run closes at the first face.
    if (!wedges.empty() && inside(firstFace + 3)) wedges.back().EndFixed = fixedFace(firstFace + 3, firstFace);
    for (const Wedge& wedge : wedges) {
        lowest = std::min(lowest, FirstRoot([&](double lambda) { return Mismatch(wedge, lambda); }));
    }
    return lowest;
}

double SlowestSingularExponent(const Rect& table) {
    double lowest = kSmooth;
    for (int i = 0; i < TableRecords(table); ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        for (const auto& [x, y] : {std::pair<double, double>{r.X1, r.Y1}, {r.X2, r.Y1}, {r.X1, r.Y2}, {r.X2, r.Y2}}) {
            lowest = std::min(lowest, SingularExponentAt(table, x, y));
        }
    }
    return lowest;
}

}  // namespace korvi
