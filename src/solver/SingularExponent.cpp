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
/// Steps of the search round a point without a face, evenly in log λ from kLowestExponent to
/// kSearchTop (a factor 1.12 each).
constexpr int kTurnSearchSteps = 120;
/// Halvings of the bracket of an exponent: to 1e-15 of it.
constexpr int kBisections = 60;

constexpr double kQuarterTurn = std::numbers::pi / 2;

/// A run of quarters between two faces that bound the section (or a cut through it), turning
/// counterclockwise: the conductivities of its quarters and whether each face holds the
/// temperature (first kind) or the flux.
struct Wedge {
    bool StartFixed = false;
    std::vector<double> Conductivity;
    bool EndFixed = false;
};

/// A part r^λ·Φ(θ) inside a quarter of conductivity k has Φ = a·cos λθ + b·sin λθ: the
/// point (Φ, Φ′/λ) turns clockwise by λ·π/2 across it, and across an internal side Φ and the
/// flux k·Φ′ carry on, which scales Φ′/λ by the ratio of the conductivities and keeps the point
/// in its quadrant. So the point's angle ψ, followed from the wedge's first face (0 where it
/// holds the flux, π/2 where it holds the temperature) to its last, falls steadily as λ grows,
/// and λ is an eigenvalue where ψ reaches the last face's condition: the first one where it has
/// fallen by π/2 to a face of the other kind, by π to one of the same kind.
double AngleAtLastFace(const Wedge& wedge, double lambda) {
    double psi = wedge.StartFixed ? kQuarterTurn : 0;
    for (std::size_t i = 0; i < wedge.Conductivity.size(); ++i) {
        if (i > 0) {
            // Φ′/λ scaled by k(before)/k(after), within the same half-turn branch of tan.
            const double branch = std::round(psi / std::numbers::pi) * std::numbers::pi;
            const double ratio = wedge.Conductivity[i - 1] / wedge.Conductivity[i];
            psi = branch + std::atan(ratio * std::tan(psi - branch));
        }
        psi -= lambda * kQuarterTurn;
    }
    return psi;
}

/// The exponent within lo .. hi where below(λ) stops holding, bisected in log λ (below(lo)
/// holds, below(hi) does not); the upper end of the last bracket.
template <typename Below>
double Bisected(double lo, double hi, Below below) {
    for (int k = 0; k < kBisections; ++k) {
        const double mid = std::sqrt(lo * hi);
        (below(mid) ? lo : hi) = mid;
    }
    return hi;
}

double WedgeExponent(const Wedge& wedge) {
    const double start = wedge.StartFixed ? kQuarterTurn : 0;
    const double target = start - (wedge.StartFixed == wedge.EndFixed ? std::numbers::pi : kQuarterTurn);
    if (AngleAtLastFace(wedge, kSearchTop) > target) return kSmooth;
    if (AngleAtLastFace(wedge, kLowestExponent) <= target) return kLowestExponent;
    return Bisected(kLowestExponent, kSearchTop, [&](double lambda) { return AngleAtLastFace(wedge, lambda) > target; });
}

/// Four quarters all round the point, without a face: the part must come back to itself after
/// a turn, which it does where the trace of the turn's carrying matrix (of determinant 1) is 2.
/// Just above 0 the trace is below 2; the first exponent is where it passes 2 (it touches 2
/// without passing only where a straight line separates the materials, at λ = 1).
double TurnMismatch(const std::array<double, 4>& conductivity, double lambda) {
    const double c = std::cos(lambda * kQuarterTurn), s = std::sin(lambda * kQuarterTurn);
    // Columns (u, w) of the carrying matrix, w = k·Φ′/λ.
    double u0 = 1, w0 = 0, u1 = 0, w1 = 1;
    for (const double k : conductivity) {
        const double a = u0 * c + w0 * s / k, b = u1 * c + w1 * s / k;
        w0 = -k * u0 * s + w0 * c;
        w1 = -k * u1 * s + w1 * c;
        u0 = a;
        u1 = b;
    }
    return 2 - (u0 + w1);
}

double TurnExponent(const std::array<double, 4>& conductivity) {
    const auto step = [](int i) {
        return kLowestExponent * std::pow(kSearchTop / kLowestExponent, double(i) / kTurnSearchSteps);
    };
    const bool startsPositive = TurnMismatch(conductivity, step(0)) > 0;
    for (int i = 1; i <= kTurnSearchSteps; ++i) {
        if ((TurnMismatch(conductivity, step(i)) > 0) == startsPositive) continue;
        return Bisected(step(i - 1), step(i),
                        [&](double lambda) { return (TurnMismatch(conductivity, lambda) > 0) == startsPositive; });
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
        return TurnExponent(conductivity);
    }
    // Runs of quarters between faces, from the first face round.
    std::vector<Wedge> wedges;
    for (int h = firstFace; h < firstFace + 4; ++h) {
        if (isFace(h)) {
            if (!wedges.empty() && inside(h + 3)) wedges.back().EndFixed = fixedFace(h + 3, h);
            if (inside(h)) wedges.push_back({fixedFace(h, h), {}, false});
        }
        if (inside(h)) wedges.back().Conductivity.push_back(record(h).Conductivity);
    }
    // The last run closes at the first face.
    if (!wedges.empty() && inside(firstFace + 3)) wedges.back().EndFixed = fixedFace(firstFace + 3, firstFace);
    double lowest = kSmooth;
    for (const Wedge& wedge : wedges) lowest = std::min(lowest, WedgeExponent(wedge));
    return lowest;
}

double SlowestSingularExponent(const Rect& table) {
    double lowest = kSmooth;
    for (const FeaturePoint& p : RecordCorners(table)) lowest = std::min(lowest, SingularExponentAt(table, p.X, p.Y));
    return lowest;
}

}  // namespace korvi
