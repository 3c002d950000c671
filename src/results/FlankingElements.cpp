#include "results/FlankingElements.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

constexpr double kSameLine = 0.001;  // mm: closer lines are one

struct Box {
    double X1, Y1, X2, Y2;
};

Box BoxOf(const RectItem& r) { return {r.X1, r.Y1, r.X2, r.Y2}; }

/// How far two intervals overlap (negative when they are apart).
double Overlap(double a1, double a2, double b1, double b2) { return std::min(a2, b2) - std::max(a1, b1); }

/// Whether two rectangles touch face to face along the way heat runs: side by side for heat
/// across, one on the other for heat upwards.
bool TouchAlong(const RectItem& a, const RectItem& b, bool across) {
    if (across)
        return (std::fabs(a.X2 - b.X1) < kSameLine || std::fabs(b.X2 - a.X1) < kSameLine) &&
               Overlap(a.Y1, a.Y2, b.Y1, b.Y2) > kSameLine;
    return (std::fabs(a.Y2 - b.Y1) < kSameLine || std::fabs(b.Y2 - a.Y1) < kSameLine) &&
           Overlap(a.X1, a.X2, b.X1, b.X2) > kSameLine;
}

/// The way heat runs through a rectangle as its own sides say: across when only its left or
/// right side meets air, upwards when only its bottom or top does; where both do, the sides
/// marked "长度" decide.
std::optional<bool> OwnDirection(const RectItem& r) {
    const auto air = [&](int side, bool marked) { return r.Kind[side] == ThirdKind && (!marked || r.LengthFlag[side]); };
    for (bool marked : {false, true}) {
        const bool across = air(Left, marked) || air(Right, marked);
        const bool upwards = air(Bottom, marked) || air(Top, marked);
        if (across != upwards) return across;
    }
    return std::nullopt;
}

/// The element of these rectangles with heat running as given.
FlankingElement BuildElement(const TempField& ws, std::vector<int> records, bool across, float fallbackLow,
                             float fallbackHigh) {
    std::sort(records.begin(), records.end());
    FlankingElement e;
    e.Records = records;
    e.Across = across;
    const int lowSide = across ? Left : Bottom;
    const int highSide = across ? Right : Top;
    const auto lowLine = [&](const RectItem& r) { return across ? r.X1 : r.Y1; };
    const auto highLine = [&](const RectItem& r) { return across ? r.X2 : r.Y2; };
    double low = 1e300, high = -1e300;
    for (int k : records) {
        const RectItem& r = ws.Rects.Item(k);
        low = std::min(low, static_cast<double>(lowLine(r)));
        high = std::max(high, static_cast<double>(highLine(r)));
        const double thickness = static_cast<double>(highLine(r)) - lowLine(r);
        e.R += thickness * 0.001 / r.Conductivity;
    }
    std::optional<float> alphaLow, alphaHigh;
    for (int k : records) {
        const RectItem& r = ws.Rects.Item(k);
        if (!alphaLow && r.Kind[lowSide] == ThirdKind && std::fabs(lowLine(r) - low) < kSameLine) alphaLow = r.Alpha[lowSide];
        if (!alphaHigh && r.Kind[highSide] == ThirdKind && std::fabs(highLine(r) - high) < kSameLine)
            alphaHigh = r.Alpha[highSide];
    }
    e.AlphaLow = alphaLow.value_or(fallbackLow);
    e.AlphaHigh = alphaHigh.value_or(fallbackHigh);
    e.U = 1.0 / (1.0 / e.AlphaHigh + 1.0 / e.AlphaLow + e.R);
    return e;
}

/// The smallest box around an element's rectangles.
Box ElementBox(const TempField& ws, const FlankingElement& e) {
    Box b{1e300, 1e300, -1e300, -1e300};
    for (int k : e.Records) {
        const Box r = BoxOf(ws.Rects.Item(k));
        b = {std::min(b.X1, r.X1), std::min(b.Y1, r.Y1), std::max(b.X2, r.X2), std::max(b.Y2, r.Y2)};
    }
    return b;
}

/// A side as a box of no width.
Box SideBox(const RectItem& r, int side) {
    switch (side) {
        case Left: return {r.X1, r.Y1, r.X1, r.Y2};
        case Right: return {r.X2, r.Y1, r.X2, r.Y2};
        case Bottom: return {r.X1, r.Y1, r.X2, r.Y1};
        default: return {r.X1, r.Y2, r.X2, r.Y2};
    }
}

double Gap(const Box& a, const Box& b) {
    const double dx = std::max(0.0, std::max(a.X1 - b.X2, b.X1 - a.X2));
    const double dy = std::max(0.0, std::max(a.Y1 - b.Y2, b.Y1 - a.Y2));
    return std::hypot(dx, dy);
}

/// Whether a side lies on the line of one of an element's two faces.
bool OnFaceLine(const Box& element, const FlankingElement& e, const Box& side, int sideNumber) {
    if (IsVertical(sideNumber) != e.Across) return false;
    if (e.Across) return std::fabs(side.X1 - element.X1) < kSameLine || std::fabs(side.X1 - element.X2) < kSameLine;
    return std::fabs(side.Y1 - element.Y1) < kSameLine || std::fabs(side.Y1 - element.Y2) < kSameLine;
}

/// The element a marked side belongs to: of those whose face lies on its line, else of those of
/// its orientation, else of all, the nearest (the first in table order on a tie).
int ElementOf(const TempField& ws, const std::vector<FlankingElement>& elements, const MarkedSide& s) {
    const Box side = SideBox(ws.Rects.Item(s.Record), s.Side);
    std::vector<Box> boxes;
    for (const FlankingElement& e : elements) boxes.push_back(ElementBox(ws, e));
    const auto nearest = [&](auto candidate) {
        int best = -1;
        double bestGap = 0;
        for (std::size_t j = 0; j < elements.size(); ++j) {
            if (!candidate(j)) continue;
            const double gap = Gap(side, boxes[j]);
            if (best < 0 || gap < bestGap) best = static_cast<int>(j), bestGap = gap;
        }
        return best;
    };
    if (const int j = nearest([&](std::size_t j) { return OnFaceLine(boxes[j], elements[j], side, s.Side); }); j >= 0)
        return j;
    if (const int j = nearest([&](std::size_t j) { return IsVertical(s.Side) == elements[j].Across; }); j >= 0) return j;
    return nearest([](std::size_t) { return true; });
}

/// Refuses elements without a finite positive resistance.
std::string CheckElements(const std::vector<FlankingElement>& elements) {
    for (const FlankingElement& e : elements)
        if (!std::isfinite(e.U) || !(e.U > 0.0)) return kMainResistanceMessage;
    return {};
}

}  // namespace

ElementAssignment FindFlankingElements(const TempField& ws, const std::vector<MarkedSide>& sides, bool upwards,
                                       float fallbackLow, float fallbackHigh) {
    const Rect& table = ws.Rects;
    std::vector<int> main;
    for (int k = 0; k < TableRecords(table); ++k)
        if (table.IsLive(k) && table.Item(k).ResistanceFlag) main.push_back(k);

    // The way heat runs through each main rectangle: its own, else its neighbour's.
    std::vector<std::optional<bool>> across(main.size());
    for (std::size_t i = 0; i < main.size(); ++i) across[i] = OwnDirection(table.Item(main[i]));
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < main.size(); ++i) {
            if (across[i]) continue;
            for (std::size_t j = 0; j < main.size() && !across[i]; ++j)
                if (across[j] && TouchAlong(table.Item(main[i]), table.Item(main[j]), *across[j])) across[i] = across[j];
            changed = changed || across[i].has_value();
        }
    }
    for (std::optional<bool>& a : across)
        if (!a) a = !upwards;

    // Stacks: rectangles of one way that touch along it.
    std::vector<std::size_t> stack(main.size());
    std::iota(stack.begin(), stack.end(), 0);
    const auto root = [&](std::size_t i) {
        while (stack[i] != i) i = stack[i];
        return i;
    };
    for (std::size_t i = 0; i < main.size(); ++i)
        for (std::size_t j = i + 1; j < main.size(); ++j)
            if (*across[i] == *across[j] && TouchAlong(table.Item(main[i]), table.Item(main[j]), *across[i]))
                stack[root(j)] = root(i);

    ElementAssignment a;
    for (std::size_t i = 0; i < main.size(); ++i) {
        if (root(i) != i) continue;
        std::vector<int> records;
        for (std::size_t j = 0; j < main.size(); ++j)
            if (root(j) == i) records.push_back(main[j]);
        a.Elements.push_back(BuildElement(ws, records, *across[i], fallbackLow, fallbackHigh));
    }
    a.Refusal = CheckElements(a.Elements);
    if (!a.Refusal.empty() || a.Elements.empty()) return a;
    for (const MarkedSide& s : sides) a.ElementOfSide.push_back(ElementOf(ws, a.Elements, s));
    return a;
}

ElementAssignment DescribedFlankingElements(const TempField& ws, const std::vector<MarkedSide>& sides,
                                            const std::vector<ElementDescription>& described, bool upwards,
                                            float fallbackLow, float fallbackHigh) {
    ElementAssignment a;
    a.ElementOfSide.assign(sides.size(), -1);
    for (std::size_t j = 0; j < described.size(); ++j) {
        const ElementDescription& d = described[j];
        if (d.Records.empty()) {
            a.Refusal = Format("element %zu: it lists no rectangle", j + 1);
            return a;
        }
        std::optional<bool> across = d.Across;
        for (int k : d.Records) {
            if (k < 0 || k >= TableRecords(ws.Rects) || !ws.Rects.IsLive(k)) {
                a.Refusal = Format("element %zu: rectangle %d is not a rectangle of the section", j + 1, k);
                return a;
            }
            if (!across) across = OwnDirection(ws.Rects.Item(k));
        }
        a.Elements.push_back(BuildElement(ws, d.Records, across.value_or(!upwards), fallbackLow, fallbackHigh));
        for (const auto& [record, side] : d.Sides) {
            // Named copies: clang cannot capture structured bindings.
            const int wantedRecord = record, wantedSide = side;
            const auto it = std::find_if(sides.begin(), sides.end(), [&](const MarkedSide& s) {
                return s.Record == wantedRecord && s.Side == wantedSide;
            });
            if (it == sides.end()) {
                a.Refusal = Format("element %zu: rectangle %d %s is not a side marked 热流 that carries heat", j + 1,
                                   record, SideName(side));
                return a;
            }
            int& owner = a.ElementOfSide[static_cast<std::size_t>(it - sides.begin())];
            if (owner >= 0) {
                a.Refusal = Format("rectangle %d %s is listed by elements %d and %zu", record, SideName(side), owner + 1, j + 1);
                return a;
            }
            owner = static_cast<int>(j);
        }
    }
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (a.ElementOfSide[i] < 0) {
            a.Refusal = Format("rectangle %d %s is marked 热流 but no element lists it", sides[i].Record, SideName(sides[i].Side));
            return a;
        }
    }
    a.Refusal = CheckElements(a.Elements);
    return a;
}

}  // namespace korvi
