#include "solver/BoundaryCheck.h"

#include <array>
#include <cmath>

#include "model/BoundaryKind.h"
#include "platform/Format.h"

namespace korvi {
namespace {

// Per side (left, bottom, right, top).
constexpr std::array<const char*, 4> kFacingKindsDiffer{
    "第 %d 个矩形的左边界与第 %d 个矩形的右边界相交，但两者不是同类边界 !",
    "第 %d 个矩形的下边界与第 %d 个矩形的上边界相交，但两者不是同类边界 !",
    "第 %d 个矩形的右边界与第 %d 个矩形的左边界相交，但两者不是同类边界 !",
    "第 %d 个矩形的上边界与第 %d 个矩形的下边界相交，但两者不是同类边界 !"};
constexpr std::array<const char*, 4> kInternalWithoutPartner{
    "第 %d 个矩形的左边界是内部边界，但未找到与它相交的另一条边界 !",
    "第 %d 个矩形的下边界是内部边界，但未找到与它相交的另一条边界 !",
    "第 %d 个矩形的右边界是内部边界，但未找到与它相交的另一条边界 !",
    "第 %d 个矩形的上边界是内部边界，但未找到与它相交的另一条边界 !"};
constexpr std::array<const char*, 4> kThirdKindTouches{
    "第 %d 个矩形的左边界与第 %d 个矩形有交，不能是第三类边界 !",
    "第 %d 个矩形的下边界与第 %d 个矩形有交，不能是第三类边界 !",
    "第 %d 个矩形的右边界与第 %d 个矩形有交，不能是第三类边界 !",
    "第 %d 个矩形的上边界与第 %d 个矩形有交，不能是第三类边界 !"};

constexpr int FacingSide(int side) { return (side + 2) % 4; }

/// Whether i's facing edge lies exactly on side `side` of s and the open spans overlap.
bool Touches(const RectItem& s, const RectItem& i, int side) {
    switch (side) {
        case Left: return i.X2 == s.X1 && i.Y1 < s.Y2 && i.Y2 > s.Y1;
        case Bottom: return i.Y2 == s.Y1 && i.X1 < s.X2 && i.X2 > s.X1;
        case Right: return i.X1 == s.X2 && i.Y1 < s.Y2 && i.Y2 > s.Y1;
        default: return i.Y1 == s.Y2 && i.X1 < s.X2 && i.X2 > s.X1;
    }
}

struct Probe {
    float x, y;
};

/// The two points one millimetre outside a side and one millimetre in from its ends, on the
/// truncated coordinates of the rectangle.
std::array<Probe, 2> ThirdKindProbes(const RectItem& r, int side) {
    const float a1 = std::trunc(r.X1), b1 = std::trunc(r.Y1), a2 = std::trunc(r.X2), b2 = std::trunc(r.Y2);
    switch (side) {
        case Left: return {{{a1 - 1, b1 + 1}, {a1 - 1, b2 - 1}}};
        case Bottom: return {{{a1 + 1, b1 - 1}, {a2 - 1, b1 - 1}}};
        case Right: return {{{a2 + 1, b1 + 1}, {a2 + 1, b2 - 1}}};
        default: return {{{a2 - 1, b2 + 1}, {a1 + 1, b2 + 1}}};
    }
}

/// The message for the first problem of side `side` of rectangle s that is not third kind,
/// or an empty text.
std::string NeighbourProblem(const Rect& table, int s, int side) {
    const RectItem& r = table.Item(s);
    bool touched = false;
    for (int i = 0; i < table.Count; ++i) {
        if (i == s || !table.IsLive(i) || !Touches(r, table.Item(i), side)) continue;
        touched = true;
        if (table.Item(i).Kind[FacingSide(side)] != r.Kind[side]) {
            return Format(kFacingKindsDiffer[side], s, i);
        }
    }
    if (r.Kind[side] == Internal && !touched) return Format(kInternalWithoutPartner[side], s);
    return {};
}

std::string ThirdKindProblem(const Rect& table, int s, int side) {
    const std::array<Probe, 2> probes = ThirdKindProbes(table.Item(s), side);
    for (int i = 0; i < table.Count; ++i) {
        if (i == s || !table.IsLive(i)) continue;
        for (const Probe& p : probes) {
            if (table.Contains(i, p.x, p.y)) return Format(kThirdKindTouches[side], s, i);
        }
    }
    return {};
}

std::string FirstProblem(const Rect& table, int s) {
    const RectItem& r = table.Item(s);
    for (int side = 0; side < 4; ++side) {
        if (r.Kind[side] == Undefined) return Format("第 %d 个矩形的边界条件设置有错 !", s);
    }
    for (int side = 0; side < 4; ++side) {
        if (r.Kind[side] == ThirdKind) continue;
        std::string problem = NeighbourProblem(table, s, side);
        if (!problem.empty()) return problem;
    }
    for (int side = 0; side < 4; ++side) {
        if (r.Kind[side] != ThirdKind) continue;
        std::string problem = ThirdKindProblem(table, s, side);
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace

int BoundaryCheck(const TempField& ws, UiServices& ui) {
    const Rect& table = ws.Rects;
    for (int s = 0; s < table.Count; ++s) {
        if (!table.IsLive(s)) continue;
        const std::string problem = FirstProblem(table, s);
        if (!problem.empty()) {
            ui.MessageBox(problem);
            return 0;
        }
    }
    return 1;
}

}  // namespace korvi
