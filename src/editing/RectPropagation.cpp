#include "editing/RectPropagation.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "editing/SideFields.h"
#include "model/BoundaryKind.h"
#include "model/GbkText.h"

namespace korvi {
namespace {

constexpr double kCursorTolerance = 0.0001;  // mm, the link's end against the cursor
constexpr double kSameEndsTolerance = 0.00001;  // mm, a neighbour with both ends equal
constexpr double kInsideMargin = 0.0005;        // mm, a neighbour's end inside the side

/// a equals b within the tolerance; a tolerance of 0 asks for exact equality.
bool Matches(float a, float b, double tolerance) {
    if (tolerance == 0) return a == b;
    return std::fabs(static_cast<double>(a) - static_cast<double>(b)) < tolerance;
}

/// One side's line: the edge that lies on it, the edges of a rectangle along it, and the edge
/// of a neighbour that touches it from outside.
struct SideLine {
    float RectItem::*edge;      // X1 for the left side, X2 right, Y1 bottom, Y2 top
    float RectItem::*lo;        // Y1 for vertical sides, X1 for horizontal ones
    float RectItem::*hi;        // Y2 or X2
    float RectItem::*opposite;  // the neighbour's edge on the line: X2, X1, Y2 or Y1
};

SideLine LineOf(int side) {
    switch (side) {
        case Left: return {&RectItem::X1, &RectItem::Y1, &RectItem::Y2, &RectItem::X2};
        case Right: return {&RectItem::X2, &RectItem::Y1, &RectItem::Y2, &RectItem::X1};
        case Bottom: return {&RectItem::Y1, &RectItem::X1, &RectItem::X2, &RectItem::Y2};
        default: return {&RectItem::Y2, &RectItem::X1, &RectItem::X2, &RectItem::Y1};
    }
}

/// The tolerances of one direction of the walk: the link's edge against the line, and a
/// neighbour's edge against the link's.
struct WalkTolerances {
    double sameLine;
    double contact;
};

/// towardsLow: down for the left and right sides, left for the bottom and top sides.
WalkTolerances TolerancesOf(int side, bool towardsLow) {
    switch (side) {
        case Left: return towardsLow ? WalkTolerances{0.00001, 0.00001} : WalkTolerances{0, 0.0001};
        case Right: return {0.0001, 0.0001};
        default: return towardsLow ? WalkTolerances{0.00001, 0.00001} : WalkTolerances{0.0001, 0.00001};
    }
}

/// Whether a live rectangle lies against side `side` of n from outside.
bool HasNeighbour(const Rect& table, const RectItem& n, const SideLine& line, double contact) {
    const double lo = n.*line.lo;
    const double hi = n.*line.hi;
    for (int t = 0; t < table.Count; ++t) {
        if (!table.IsLive(t)) continue;
        const RectItem& r = table.Item(t);
        if (!Matches(r.*line.opposite, n.*line.edge, contact)) continue;
        const double tlo = r.*line.lo;
        const double thi = r.*line.hi;
        const bool sameEnds = std::fabs(tlo - lo) < kSameEndsTolerance && std::fabs(thi - hi) < kSameEndsTolerance;
        const bool lowInside = tlo > lo + kInsideMargin && tlo < hi - kInsideMargin;
        const bool highInside = thi > lo + kInsideMargin && thi < hi - kInsideMargin;
        const bool beyondBoth = tlo < lo - kInsideMargin && thi > hi + kInsideMargin;
        if (sameEnds || lowInside || highInside || beyondBoth) return true;
    }
    return false;
}

/// One direction of the walk. The highest-numbered live rectangle whose end meets the cursor
/// on the line is the next link; a link already taken (a rectangle without height along the
/// line leaves the cursor where it was, stacked rectangles may lead back) ends the direction.
void Walk(Rect& table, int a, int side, bool towardsLow) {
    const SideLine line = LineOf(side);
    const WalkTolerances tol = TolerancesOf(side, towardsLow);
    float RectItem::*linkEnd = towardsLow ? line.hi : line.lo;
    float RectItem::*farEnd = towardsLow ? line.lo : line.hi;
    const RectItem& source = table.Item(a);
    float cursor = source.*farEnd;
    std::vector<bool> taken(static_cast<std::size_t>(table.Count), false);
    for (;;) {
        int n = -1;
        for (int j = table.Count - 1; j >= 0; --j) {
            if (!table.IsLive(j)) continue;
            const RectItem& r = table.Item(j);
            if (Matches(r.*linkEnd, cursor, kCursorTolerance) && Matches(r.*line.edge, source.*line.edge, tol.sameLine)) {
                n = j;
                break;
            }
        }
        if (n < 0 || taken[static_cast<std::size_t>(n)]) return;
        taken[static_cast<std::size_t>(n)] = true;
        RectItem& link = table.Item(n);
        if (HasNeighbour(table, link, line, tol.contact)) return;
        CopySideCondition(source, side, link, side);
        cursor = link.*farEnd;
    }
}

}  // namespace

RememberedRect RememberedRect::Of(const RectItem& r) {
    RememberedRect m;
    m.Name = std::string(FieldBytes(r.Name, kNameBytes));
    for (int s = 0; s < 4; ++s) {
        const auto k = static_cast<std::size_t>(s);
        m.Kind[k] = r.Kind[s];
        m.Alpha[k] = r.Alpha[s];
        m.Temp[k] = r.Temp[s];
        m.Flux[k] = r.Flux[s];
    }
    return m;
}

void PropagateMaterialByName(Rect& table, int a, std::string_view oldName) {
    const RectItem& source = table.Item(a);
    for (int j = 0; j < table.Count; ++j) {
        if (j == a || !table.IsLive(j)) continue;
        RectItem& r = table.Item(j);
        if (FieldBytes(r.Name, kNameBytes) != oldName) continue;
        std::memcpy(r.Name, source.Name, sizeof r.Name);
        r.Material = source.Material;
        r.Conductivity = source.Conductivity;
        r.Density = source.Density;
        r.SpecificHeat = source.SpecificHeat;
    }
}

void PropagateSide(Rect& table, int a, int side) {
    Walk(table, a, side, true);
    Walk(table, a, side, false);
}

void PropagateSideConditions(Rect& table, int a, const RememberedRect& before) {
    RectItem& r = table.Item(a);
    for (const int s : {Left, Right, Bottom, Top}) {
        const auto k = static_cast<std::size_t>(s);
        if (r.Kind[s] == before.Kind[k] && r.Temp[s] == before.Temp[k] && r.Alpha[s] == before.Alpha[k] &&
            r.Flux[s] == before.Flux[k]) {
            continue;
        }
        if (r.Kind[s] == Internal) {
            StoreField(r.AlphaText[s], kAlphaTextBytes, "?");
            r.Temp[s] = 0;
            r.Flux[s] = 0;
            continue;
        }
        PropagateSide(table, a, s);
    }
}

}  // namespace korvi
