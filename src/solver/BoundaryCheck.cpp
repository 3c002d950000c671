/*
 * Checks whether a section's values and boundary conditions can determine a temperature field, in
 * three stages that each show the first problem and return 0. BoundaryValuesCheck looks at each
 * live rectangle's own numbers, BoundaryCheck compares sides with the rectangles around them, and
 * RegionCheck groups rectangles joined through internal sides and asks each group for a side that
 * fixes its temperature. The helpers build message texts, an empty one meaning no problem, and
 * only the three checks talk to the user interface.
 */
#include "solver/BoundaryCheck.h"

#include <array>
#include <cmath>
#include <numeric>
#include <vector>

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

constexpr std::array<const char*, 4> kSideNames{"左", "下", "右", "上"};

// Sides are numbered so that opposite ones differ by 2: left 0 and right 2, bottom 1 and top 3.
constexpr int FacingSide(int side) { return (side + 2) % 4; }

/// Whether i's facing edge lies exactly on side `side` of s and the open spans overlap.
bool Touches(const RectItem& s, const RectItem& i, int side) {
    // Edges must be equal as floats, with no tolerance. The span comparisons are strict, so
    // rectangles that share only a corner, such as spans 0 to 10 and 10 to 20, do not touch.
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
    // Truncation goes toward zero: 10.7 becomes 10 and -10.7 becomes -10. For a rectangle from (0,
    // 0) to (100, 50) the left side's probes are (-1, 1) and (-1, 49).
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
        // A side may touch several rectangles; the first in table order whose facing side has
        // another kind is reported.
        if (table.Item(i).Kind[FacingSide(side)] != r.Kind[side]) {
            return Format(kFacingKindsDiffer[side], s, i);
        }
    }
    // Only an internal side needs a partner; first-kind and second-kind sides may lie free on the
    // outline.
    if (r.Kind[side] == Internal && !touched) return Format(kInternalWithoutPartner[side], s);
    return {};
}

// The message for the first other live rectangle that contains a probe point of third-kind side
// `side` of s, or an empty text. Such a side faces air, so nothing may lie just outside it.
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

// The message for the first problem of rectangle s, or an empty text. Undefined kinds are sought
// on all four sides before any neighbour is compared, then come the sides that are not third kind,
// and the third-kind sides last, so this order decides which of several problems the user sees.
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

// A value equal to the limit passes; NaN and the infinities do not.
bool WithinLimit(float v, float limit) { return std::isfinite(v) && std::fabs(v) <= limit; }

/// The message for the first value of rectangle s that no calculation can use, or an empty text.
std::string FirstBadValue(const RectItem& r, int s) {
    for (const float v : {r.X1, r.Y1, r.X2, r.Y2}) {
        if (!WithinLimit(v, kCoordinateLimit)) {
            return Format("第 %d 个矩形的坐标 %g mm 超出 ±%g mm 的范围 !", s, static_cast<double>(v),
                          static_cast<double>(kCoordinateLimit));
        }
    }
    if (!ValidConductivity(r.Conductivity)) return ConductivityProblem(r.Conductivity, Format("第 %d 个矩形", s), " !");
    for (int side = 0; side < 4; ++side) {
        // Must come before the switch below, whose default accepts any other number without a
        // word. Undefined is within the range here and is refused later by FirstProblem.
        if (r.Kind[side] < Internal || r.Kind[side] > Undefined) {
            return Format("第 %d 个矩形的%s边界的类型 %d 无效，应为 0 到 4 !", s, kSideNames[side], r.Kind[side]);
        }
    }
    for (int side = 0; side < 4; ++side) {
        const double limit = kSideValueLimit;
        const auto outside = [&](const char* what, float v) {
            return Format("第 %d 个矩形的%s边界的%s %g 不是有限数或超出 ±%g 的范围 !", s, kSideNames[side], what,
                          static_cast<double>(v), limit);
        };
        // Only the values the side's kind uses are examined, so a leftover flux on a third-kind
        // side does no harm.
        switch (r.Kind[side]) {
            case FirstKind:
                if (!WithinLimit(r.Temp[side], kSideValueLimit)) return outside("温度 Tb", r.Temp[side]);
                break;
            case SecondKind:
                if (!WithinLimit(r.Flux[side], kSideValueLimit)) return outside("热流 q", r.Flux[side]);
                break;
            case ThirdKind:
                // NaN has to be caught here, since the comparison with kAlphaLimit below would be
                // false for it.
                if (!std::isfinite(r.Alpha[side]) || r.Alpha[side] < 0) {
                    return Format("第 %d 个矩形的%s边界的放热系数 %g 不能是负数或非有限数 !", s, kSideNames[side],
                                  static_cast<double>(r.Alpha[side]));
                }
                if (r.Alpha[side] > kAlphaLimit) {
                    return Format("第 %d 个矩形的%s边界的放热系数 %g 超过上限 %g W/(m*m*K) !", s, kSideNames[side],
                                  static_cast<double>(r.Alpha[side]), static_cast<double>(kAlphaLimit));
                }
                if (!WithinLimit(r.Temp[side], kSideValueLimit)) return outside("空气温度 Tf", r.Temp[side]);
                break;
            default: break;
        }
    }
    return {};
}

/// Whether some side holds the temperatures: a first-kind side or a third-kind side with α > 0.
bool FixesTemperature(const RectItem& r) {
    // With α = 0 no heat passes between air and side, so its air temperature fixes nothing.
    for (int side = 0; side < 4; ++side) {
        if (r.Kind[side] == FirstKind || (r.Kind[side] == ThirdKind && r.Alpha[side] > 0)) return true;
    }
    return false;
}

/// The record numbers of a region for a message: all of a small one, the first few of a large.
std::string RegionNames(const std::vector<int>& region) {
    constexpr std::size_t kNamed = 10;
    std::string names;
    for (std::size_t k = 0; k < region.size() && k < kNamed; ++k) names += (k ? "、" : "") + std::to_string(region[k]);
    // A region of 12 records shows its first ten numbers followed by the total, 12.
    if (region.size() > kNamed) names += Format(" 等 %zu", region.size());
    return names;
}

/// The message for the first region whose temperatures nothing fixes, or an empty text.
std::string UndeterminedRegion(const Rect& table) {
    for (const std::vector<int>& region : ConnectedRegions(table)) {
        bool fixed = false;
        // One fixing side anywhere in the region is enough, because internal sides connect all its
        // rectangles.
        for (int k : region) fixed = fixed || FixesTemperature(table.Item(k));
        if (!fixed) {
            return Format("第 %s 个矩形组成的区域没有第一类边界，也没有放热系数大于 0 的第三类边界，温度场无法确定 !",
                          RegionNames(region).c_str());
        }
    }
    return {};
}

}  // namespace

bool ValidConductivity(float lambda) { return std::isfinite(lambda) && lambda > 0 && lambda <= kConductivityLimit; }

std::string ConductivityProblem(float lambda, const std::string& owner, const char* end) {
    // Infinity and NaN fall through to the second message, as do zero and negative values. The
    // function does not test for a valid value, so call it only after ValidConductivity has
    // refused one.
    if (std::isfinite(lambda) && lambda > kConductivityLimit) {
        return Format("%s的导热系数 %g W/(m*K) 超过上限 %g W/(m*K)%s", owner.c_str(), static_cast<double>(lambda),
                      static_cast<double>(kConductivityLimit), end);
    }
    return Format("%s的导热系数 %g W/(m*K) 不是正的有限数%s", owner.c_str(), static_cast<double>(lambda), end);
}

int BoundaryValuesCheck(const TempField& ws, UiServices& ui) {
    const Rect& table = ws.Rects;
    bool live = false, fixed = false;
    for (int s = 0; s < table.Count; ++s) {
        if (!table.IsLive(s)) continue;
        const RectItem& r = table.Item(s);
        if (const std::string problem = FirstBadValue(r, s); !problem.empty()) {
            ui.MessageBox(problem);
            return 0;
        }
        live = true;
        // Gathered over the whole section: one fixing side in any live rectangle satisfies this
        // check, while RegionCheck later asks for one in every connected region.
        fixed = fixed || FixesTemperature(r);
    }
    // Without a live rectangle the coordinate check says so.
    if (live && !fixed) {
        ui.MessageBox("断面没有第一类边界，也没有放热系数大于 0 的第三类边界，温度场无法确定 !");
        return 0;
    }
    return 1;
}

int BoundaryCheck(const TempField& ws, UiServices& ui) {
    const Rect& table = ws.Rects;
    // Stops at the first rectangle with a problem, so a run shows at most one message.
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

std::vector<std::vector<int>> ConnectedRegions(const Rect& table) {
    // A union-find forest over the record numbers: each record starts as its own root, and records
    // are in the same region when they have the same root.
    std::vector<int> parent(static_cast<std::size_t>(table.Count));
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int k) {
        while (parent[static_cast<std::size_t>(k)] != k) {
            int& up = parent[static_cast<std::size_t>(k)];
            // Shortens the path on the way up by pointing k at its grandparent. For a chain 5 → 3
            // → 1, root(5) sets the parent of 5 to 1 and goes on from there. As up is a reference,
            // the step below already uses the new parent.
            up = parent[static_cast<std::size_t>(up)];
            k = up;
        }
        return k;
    };
    for (int s = 0; s < table.Count; ++s) {
        if (!table.IsLive(s)) continue;
        const RectItem& r = table.Item(s);
        for (int side = 0; side < 4; ++side) {
            if (r.Kind[side] != Internal) continue;
            for (int i = 0; i < table.Count; ++i) {
                if (i == s || !table.IsLive(i) || !Touches(r, table.Item(i), side)) continue;
                // Both sides must be internal, so rectangles that meet through second-kind sides
                // stay in separate regions.
                if (table.Item(i).Kind[FacingSide(side)] != Internal) continue;
                const int a = root(s), b = root(i);
                // The larger root is hung under the smaller, so roots 4 and 2 leave 2 as the root.
                // Each pair is met from both sides; when the roots are already equal, this writes
                // the value that is there.
                parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
            }
        }
    }
    std::vector<std::vector<int>> regions;
    // Maps a root to its index in regions; -1 means that no live record of that region has been
    // met yet.
    std::vector<int> regionOfRoot(static_cast<std::size_t>(table.Count), -1);
    for (int k = 0; k < table.Count; ++k) {
        if (!table.IsLive(k)) continue;
        // Refers to an element of regionOfRoot, not of regions, so it stays valid when
        // emplace_back moves the regions.
        int& region = regionOfRoot[static_cast<std::size_t>(root(k))];
        if (region < 0) {
            region = static_cast<int>(regions.size());
            regions.emplace_back();
        }
        // Ascending k keeps the promised order: with live records 0 to 3 and only 0 and 2 joined,
        // the result is {0, 2}, {1}, {3}.
        regions[static_cast<std::size_t>(region)].push_back(k);
    }
    return regions;
}

int RegionCheck(const TempField& ws, UiServices& ui) {
    // Catches what the section-wide test lets through: of two parts that meet only through
    // second-kind sides, one has a fixed temperature and the other has none.
    if (const std::string problem = UndeterminedRegion(ws.Rects); !problem.empty()) {
        ui.MessageBox(problem);
        return 0;
    }
    return 1;
}

}  // namespace korvi
