#include "solver/MeshFeaturePoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "model/BoundaryKind.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// How far from a corner the four quarters around it are probed, mm: far below the finest
/// cell any section may have (0.04 mm), far above the rounding of coordinates.
constexpr double kProbe = 1e-3;

/// Quarters in turn around a point: north-east, north-west, south-west, south-east.
constexpr std::array<std::array<int, 2>, 4> kQuarter{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

/// The boundary condition a side sets: its kind and the values that kind reads.
struct SideCondition {
    int Kind = Internal;
    float A = 0, B = 0;

    bool operator==(const SideCondition&) const = default;
};

SideCondition ConditionOf(const RectItem& r, int side) {
    switch (r.Kind[side]) {
        case ThirdKind: return {ThirdKind, r.Alpha[side], r.Temp[side]};
        case SecondKind: return {SecondKind, r.Flux[side], 0};
        case Internal: return {Internal, 0, 0};
        default: return {r.Kind[side], r.Temp[side], 0};
    }
}

/// Whether the point (x, y) is a singular corner of the section.
bool IsSingular(const Rect& table, double x, double y) {
    const CornerSurroundings around = SurroundingsOf(table, x, y);
    const std::array<int, 4>& owner = around.Owner;
    const int inside = around.Inside();
    if (inside == 0 || inside == 1) return false;
    if (inside == 3) return true;
    if (inside == 2 && (owner[0] >= 0) == (owner[2] >= 0)) return true;  // diagonal quarters

    // Half-line h runs between quarters a = (h + 3) % 4 and b = h: east between SE and NE,
    // north between NE and NW, west between NW and SW, south between SW and SE.
    std::array<std::optional<SideCondition>, 4> outline;  // a boundary of the section
    std::array<bool, 4> cut{};                              // a boundary inside it
    for (int h = 0; h < 4; ++h) {
        const auto a = static_cast<std::size_t>((h + 3) % 4), b = static_cast<std::size_t>(h);
        const auto sideOf = [&](std::size_t q) { return CornerSurroundings::SideOnHalfLine(h, static_cast<int>(q)); };
        if (owner[a] >= 0 && owner[b] >= 0) {
            if (owner[a] != owner[b]) {
                cut[static_cast<std::size_t>(h)] = table.Item(owner[a]).Kind[sideOf(a)] != Internal ||
                                                   table.Item(owner[b]).Kind[sideOf(b)] != Internal;
            }
        } else if (owner[a] >= 0 || owner[b] >= 0) {
            const std::size_t q = owner[a] >= 0 ? a : b;
            outline[static_cast<std::size_t>(h)] = ConditionOf(table.Item(owner[q]), sideOf(q));
        }
    }
    if (inside == 2) {
        std::optional<SideCondition> first;
        for (const auto& c : outline) {
            if (!c) continue;
            if (first && !(*first == *c)) return true;
            first = c;
        }
        return false;
    }
    // All four quarters inside: a cut that ends here, or materials no straight line separates.
    for (std::size_t h = 0; h < 4; ++h) {
        if (cut[h] && !cut[(h + 2) % 4]) return true;
    }
    std::array<float, 4> lambda{};
    for (std::size_t q = 0; q < 4; ++q) lambda[q] = table.Item(owner[q]).Conductivity;
    const bool splitAcross = lambda[0] == lambda[1] && lambda[2] == lambda[3];  // by the horizontal line
    const bool splitAlong = lambda[0] == lambda[3] && lambda[1] == lambda[2];   // by the vertical line
    return !splitAcross && !splitAlong;
}

/// The first-kind sides of live records that hold the point (x, y) on their line, within their
/// extent, with their Tb.
std::vector<float> FirstKindTempsAt(const Rect& table, double x, double y) {
    std::vector<float> temps;
    for (int i = 0; i < TableRecords(table); ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        for (int side = 0; side < 4; ++side) {
            if (r.Kind[side] != FirstKind) continue;
            const bool vertical = IsVertical(side);
            const double line = side == Left ? r.X1 : side == Right ? r.X2 : side == Bottom ? r.Y1 : r.Y2;
            const bool on = vertical ? x == line && y >= r.Y1 && y <= r.Y2 : y == line && x >= r.X1 && x <= r.X2;
            if (on) temps.push_back(r.Temp[side]);
        }
    }
    return temps;
}

}  // namespace

std::vector<FeaturePoint> RecordCorners(const Rect& table) {
    std::vector<FeaturePoint> corners;
    std::set<std::pair<double, double>> seen;
    for (int i = 0; i < TableRecords(table); ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        for (const FeaturePoint p : {FeaturePoint{r.X1, r.Y1}, FeaturePoint{r.X2, r.Y1}, FeaturePoint{r.X1, r.Y2},
                                     FeaturePoint{r.X2, r.Y2}}) {
            if (seen.insert({p.X, p.Y}).second) corners.push_back(p);
        }
    }
    return corners;
}

std::optional<FeaturePoint> TemperatureJump(const Rect& table) {
    for (const FeaturePoint& p : RecordCorners(table)) {
        const std::vector<float> temps = FirstKindTempsAt(table, p.X, p.Y);
        if (std::any_of(temps.begin(), temps.end(), [&](float t) { return t != temps.front(); })) return p;
    }
    return std::nullopt;
}

int CornerSurroundings::Inside() const {
    return static_cast<int>(std::count_if(Owner.begin(), Owner.end(), [](int o) { return o >= 0; }));
}

int CornerSurroundings::SideOnHalfLine(int h, int q) {
    const bool quarterAbove = kQuarter[static_cast<std::size_t>(q)][1] > 0;
    const bool quarterRight = kQuarter[static_cast<std::size_t>(q)][0] > 0;
    if (h % 2 == 0) return quarterAbove ? Bottom : Top;  // east or west: a horizontal line
    return quarterRight ? Left : Right;                   // north or south: a vertical line
}

CornerSurroundings SurroundingsOf(const Rect& table, double x, double y) {
    CornerSurroundings around;
    for (std::size_t q = 0; q < 4; ++q) {
        around.Owner[q] = OwnerAt(table, x + kQuarter[q][0] * kProbe, y + kQuarter[q][1] * kProbe);
    }
    return around;
}

int OwnerAt(const Rect& table, double x, double y) {
    for (int i = 0; i < TableRecords(table); ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        if (x >= r.X1 && x <= r.X2 && y >= r.Y1 && y <= r.Y2) return i;
    }
    return -1;
}

std::vector<FeaturePoint> SingularPoints(const Rect& table) {
    std::vector<FeaturePoint> points;
    for (const FeaturePoint& p : RecordCorners(table)) {
        if (IsSingular(table, p.X, p.Y)) points.push_back(p);
    }
    return points;
}

}  // namespace korvi
