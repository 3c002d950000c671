// The shipped examples must be sections the calculation accepts. These are quick independent
// checks of the rules it applies: touching sides agree, internal sides have a partner,
// convective sides are free, the rectangles form continuous mesh chains whose lines every
// rectangle's cells fall on, and the mesh stays within the solver's capacities.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliTestFiles.h"
#include "model/BoundaryKind.h"
#include "solver/Capacities.h"

namespace korvi {
namespace {

using testing::LoadExample;

/// The live rectangles of a section, in table order.
std::vector<RectItem> LiveRecords(const TempField& workspace) {
    std::vector<RectItem> records;
    for (int i = 0; i < workspace.Rects.Count; ++i) {
        if (workspace.Rects.IsLive(i)) records.push_back(workspace.Rects.Item(i));
    }
    return records;
}

bool Contains(const RectItem& r, float x, float y) { return r.X1 <= x && x <= r.X2 && r.Y1 <= y && y <= r.Y2; }

constexpr int kFacing[4] = {Right, Top, Left, Bottom};

/// Whether side s of a is touched by the facing side of b along a stretch of non-zero length.
bool Touches(const RectItem& a, int s, const RectItem& b) {
    switch (s) {
        case Left: return b.X2 == a.X1 && b.Y1 < a.Y2 && b.Y2 > a.Y1;
        case Right: return b.X1 == a.X2 && b.Y1 < a.Y2 && b.Y2 > a.Y1;
        case Bottom: return b.Y2 == a.Y1 && b.X1 < a.X2 && b.X2 > a.X1;
        default: return b.Y1 == a.Y2 && b.X1 < a.X2 && b.X2 > a.X1;
    }
}

/// The problems of the side conditions, empty when there are none.
std::vector<std::string> SideProblems(const std::vector<RectItem>& rs) {
    std::vector<std::string> problems;
    for (std::size_t a = 0; a < rs.size(); ++a) {
        for (int s = 0; s < 4; ++s) {
            const std::string where = "rectangle " + std::to_string(a) + " side " + std::to_string(s);
            const int kind = rs[a].Kind[s];
            if (kind < Internal || kind > ThirdKind) problems.push_back(where + ": no valid kind");
            if (kind == ThirdKind) {
                const float a1 = std::trunc(rs[a].X1), b1 = std::trunc(rs[a].Y1);
                const float a2 = std::trunc(rs[a].X2), b2 = std::trunc(rs[a].Y2);
                const float probes[4][4] = {{a1 - 1, b1 + 1, a1 - 1, b2 - 1}, {a1 + 1, b1 - 1, a2 - 1, b1 - 1},
                                            {a2 + 1, b1 + 1, a2 + 1, b2 - 1}, {a2 - 1, b2 + 1, a1 + 1, b2 + 1}};
                const float* p = probes[s];
                for (std::size_t b = 0; b < rs.size(); ++b) {
                    if (b != a && (Contains(rs[b], p[0], p[1]) || Contains(rs[b], p[2], p[3]))) {
                        problems.push_back(where + ": convective side covered by rectangle " + std::to_string(b));
                    }
                }
                continue;
            }
            bool partner = false;
            for (std::size_t b = 0; b < rs.size(); ++b) {
                if (b == a || !Touches(rs[a], s, rs[b])) continue;
                partner = true;
                if (rs[b].Kind[kFacing[s]] != kind) {
                    problems.push_back(where + ": touches rectangle " + std::to_string(b) + " of another kind");
                }
            }
            if (kind == Internal && !partner) problems.push_back(where + ": internal side without partner");
        }
    }
    return problems;
}

/// Cell centres of the chain of rectangles along one axis: columns from the rectangle with the
/// smallest X1 rightwards, rows from the one with the largest Y2 downwards. Rows are followed in
/// negated coordinates, so one walk serves both; negation is exact in floating point.
std::vector<float> ChainCentres(const std::vector<RectItem>& rs, bool alongX, std::string& problem) {
    auto lo = [&](const RectItem& r) { return alongX ? r.X1 : -r.Y2; };
    auto hi = [&](const RectItem& r) { return alongX ? r.X2 : -r.Y1; };
    auto cells = [&](const RectItem& r) { return alongX ? r.NX : r.NY; };
    std::size_t current = 0;
    float farEdge = hi(rs[0]);
    for (std::size_t i = 0; i < rs.size(); ++i) {
        if (lo(rs[i]) < lo(rs[current])) current = i;
        farEdge = std::max(farEdge, hi(rs[i]));
    }
    std::vector<float> centres;
    for (;;) {
        const RectItem& r = rs[current];
        const float d = (hi(r) - lo(r)) / static_cast<float>(cells(r));
        for (int k = 0; k < cells(r); ++k) {
            const float c = static_cast<float>(k) * d + (lo(r) + 0.5f * d);
            centres.push_back(alongX ? c : -c);
        }
        // Columns end within 0.1 mm of the far edge; rows only on reaching it.
        if (alongX ? std::fabs(farEdge - hi(r)) <= 0.1f : hi(r) >= farEdge) return centres;
        const auto next = std::find_if(rs.begin(), rs.end(), [&](const RectItem& n) { return std::fabs(lo(n) - hi(r)) < 0.01f; });
        if (next == rs.end()) {
            problem = "chain breaks at " + std::to_string(hi(r));
            return centres;
        }
        current = static_cast<std::size_t>(next - rs.begin());
    }
}

/// The first rectangle whose cell centres miss the chain's mesh lines, or "" when all fall on them.
std::string MisalignedRectangle(const std::vector<RectItem>& rs, const std::vector<float>& lines, bool alongX) {
    for (std::size_t i = 0; i < rs.size(); ++i) {
        const RectItem& r = rs[i];
        const float lo = alongX ? r.X1 : r.Y1;
        const int n = alongX ? r.NX : r.NY;
        const float d = ((alongX ? r.X2 : r.Y2) - lo) / static_cast<float>(n);
        for (int k = 0; k < n; ++k) {
            const float c = static_cast<float>(k) * d + (lo + 0.5f * d);
            const bool onLine = std::any_of(lines.begin(), lines.end(), [&](float l) { return std::fabs(l - c) < 0.01f; });
            if (!onLine) return "rectangle " + std::to_string(i) + " cell centre " + std::to_string(c);
        }
    }
    return "";
}

class ShippedExample : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedExample, IsASectionTheCalculationAccepts) {
    const auto section = LoadExample(std::string(GetParam()) + ".kvd");
    const std::vector<RectItem> rs = LiveRecords(*section.Workspace);
    ASSERT_FALSE(rs.empty());
    EXPECT_EQ(SideProblems(rs), std::vector<std::string>{});

    std::string problem;
    const std::vector<float> columns = ChainCentres(rs, true, problem);
    const std::vector<float> rows = ChainCentres(rs, false, problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(MisalignedRectangle(rs, columns, true), "");
    EXPECT_EQ(MisalignedRectangle(rs, rows, false), "");
    EXPECT_LE(columns.size(), static_cast<std::size_t>(kMaxColumns));
    EXPECT_LE(rows.size(), static_cast<std::size_t>(kMaxRows));
    EXPECT_LE(columns.size() * rows.size(), static_cast<std::size_t>(kMaxNodes));
}

TEST_P(ShippedExample, TakesItsMaterialsFromTheCatalogue) {
    const auto section = LoadExample(std::string(GetParam()) + ".kvd");
    for (const RectItem& r : LiveRecords(*section.Workspace)) {
        ASSERT_TRUE(IsMaterialIndex(r.Material));
        EXPECT_STREQ(r.Name, section.Catalogue.Names[r.Material]);
        EXPECT_EQ(r.Conductivity, section.Catalogue.Conductivity[r.Material]);
        EXPECT_EQ(r.Density, section.Catalogue.Density[r.Material]);
    }
    EXPECT_EQ(section.Workspace->Computed, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, ShippedExample, ::testing::Values("plain-wall", "wall-corner"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

/// The checks above must see a broken section: each case spoils the corner in one way.
struct SpoiledCorner {
    const char* label;
    void (*spoil)(std::vector<RectItem>&);
};

void PrintTo(const SpoiledCorner& c, std::ostream* os) { *os << c.label; }

class SpoiledCornerIsRefused : public ::testing::TestWithParam<SpoiledCorner> {};

TEST_P(SpoiledCornerIsRefused, ByTheExampleChecks) {
    const auto section = LoadExample("wall-corner.kvd");
    std::vector<RectItem> rs = LiveRecords(*section.Workspace);
    GetParam().spoil(rs);
    std::string problem;
    const std::vector<float> columns = ChainCentres(rs, true, problem);
    const std::vector<float> rows = ChainCentres(rs, false, problem);
    const bool refused = !SideProblems(rs).empty() || !problem.empty() ||
                         !MisalignedRectangle(rs, columns, true).empty() || !MisalignedRectangle(rs, rows, false).empty();
    EXPECT_TRUE(refused);
}

INSTANTIATE_TEST_SUITE_P(
    Spoils, SpoiledCornerIsRefused,
    ::testing::Values(
        SpoiledCorner{"TouchingKindsDiffer", [](std::vector<RectItem>& rs) { rs[3].Kind[Right] = SecondKind; }},
        SpoiledCorner{"InternalWithoutPartner", [](std::vector<RectItem>& rs) { rs[1].Kind[Top] = Internal; }},
        SpoiledCorner{"CoveredConvectiveSide", [](std::vector<RectItem>& rs) { rs[0].Kind[Right] = ThirdKind; }},
        SpoiledCorner{"MisalignedCells", [](std::vector<RectItem>& rs) { rs[5].NX = 41; }},
        SpoiledCorner{"ShortenedLeg", [](std::vector<RectItem>& rs) { rs[2].X1 = 120; }}),
    [](const auto& info) { return std::string(info.param.label); });

/// The air temperatures and coefficients the ψ evaluation finds on the main section's marked
/// sides, and the length it counts: both examples must give it what it needs.
struct PsiInputs {
    float Tf1 = 999, Alpha1 = 999, Tf2 = 999, Alpha2 = 999;
    bool Across = false, Upwards = false;
    float LengthM = 0;
};

PsiInputs FindPsiInputs(const std::vector<RectItem>& rs) {
    PsiInputs p;
    for (const RectItem& r : rs) {
        const float dp[4] = {(r.Y2 - r.Y1) * 0.001f, (r.X2 - r.X1) * 0.001f, (r.Y2 - r.Y1) * 0.001f,
                             (r.X2 - r.X1) * 0.001f};
        for (int s = 0; s < 4; ++s) {
            const bool counts = r.HeatFlowFlag[s] && r.LengthFlag[s] && (r.Kind[s] == ThirdKind || r.Kind[s] == Internal);
            if (counts) p.LengthM += dp[s];
        }
        if (!r.ResistanceFlag) continue;
        for (const int s : {Left, Right, Bottom, Top}) {
            if (!r.LengthFlag[s] || r.Kind[s] != ThirdKind) continue;
            const bool first = s == Left || s == Bottom;
            (first ? p.Tf1 : p.Tf2) = r.Temp[s];
            (first ? p.Alpha1 : p.Alpha2) = r.Alpha[s];
            (s == Left || s == Right ? p.Across : p.Upwards) = true;
        }
    }
    auto complete = [&](int firstSide, int secondSide) {
        const bool haveFirst = p.Tf1 != 999;
        const int side = haveFirst ? secondSide : firstSide;
        for (const RectItem& r : rs) {
            if (!r.ResistanceFlag || r.Kind[side] != ThirdKind) continue;
            (haveFirst ? p.Tf2 : p.Tf1) = r.Temp[side];
            (haveFirst ? p.Alpha2 : p.Alpha1) = r.Alpha[side];
            return;
        }
    };
    if (p.Upwards) complete(Bottom, Top);
    if (p.Across) complete(Left, Right);
    return p;
}

TEST(ShippedExamplePsi, PlainWallMarksBothAirsAcrossTheWall) {
    const auto section = LoadExample("plain-wall.kvd");
    const PsiInputs p = FindPsiInputs(LiveRecords(*section.Workspace));
    EXPECT_TRUE(p.Across);
    EXPECT_FALSE(p.Upwards);
    EXPECT_EQ(p.Tf1, 20.0f);
    EXPECT_EQ(p.Alpha1, 8.7f);
    EXPECT_EQ(p.Tf2, -10.0f);
    EXPECT_EQ(p.Alpha2, 23.0f);
    EXPECT_FLOAT_EQ(p.LengthM, 1.0f);
}

TEST(ShippedExamplePsi, WallCornerTakesTheAirsFromTheHorizontalLeg) {
    const auto section = LoadExample("wall-corner.kvd");
    const PsiInputs p = FindPsiInputs(LiveRecords(*section.Workspace));
    EXPECT_TRUE(p.Upwards);
    EXPECT_FALSE(p.Across);
    EXPECT_EQ(p.Tf1, -10.0f);
    EXPECT_EQ(p.Alpha1, 23.0f);
    EXPECT_EQ(p.Tf2, 20.0f);
    EXPECT_EQ(p.Alpha2, 8.7f);
    EXPECT_FLOAT_EQ(p.LengthM, 2.4f);  // the outer faces of both legs: 1.2 m + 1.2 m
}

}  // namespace
}  // namespace korvi
