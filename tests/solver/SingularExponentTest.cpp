#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "solver/SingularExponent.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

constexpr double kPi = std::numbers::pi;

/// Four quarters around the origin (north-east, north-west, south-west, south-east), each a
/// 100 mm square of its conductivity or none (0), and the condition of each face on the
/// half-lines from the origin (east, north, west, south): 'T' a first-kind side, 'q' a
/// third-kind one, '|' two records across a cut whose sides are both of the second kind,
/// ' ' an internal side or no face.
struct Corner {
    std::string Name;
    std::array<double, 4> Lambda;
    std::string Faces;
    double Exponent;
};

void AddCorner(TempField& ws, const Corner& c) {
    constexpr std::array<std::array<float, 2>, 4> kSign{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    for (std::size_t q = 0; q < 4; ++q) {
        if (c.Lambda[q] == 0) continue;
        const float sx = kSign[q][0], sy = kSign[q][1];
        RectSpec spec{std::min(0.f, 100 * sx), std::min(0.f, 100 * sy), std::max(0.f, 100 * sx), std::max(0.f, 100 * sy),
                      1, 1, static_cast<float>(c.Lambda[q]), {}};
        spec.Sides.fill(ThirdKindSide(0, 10));
        // The quarter's sides on its two half-lines: the horizontal one (east or west) and the
        // vertical one (north or south).
        const std::size_t horizontal = sx > 0 ? 0 : 2, vertical = sy > 0 ? 1 : 3;
        const int onHorizontal = sy > 0 ? Bottom : Top, onVertical = sx > 0 ? Left : Right;
        for (const auto& [h, side] : {std::pair{horizontal, onHorizontal}, std::pair{vertical, onVertical}}) {
            const char face = c.Faces[h];
            spec.Sides[static_cast<std::size_t>(side)] = face == 'T'   ? FirstKindSide(0)
                                                          : face == 'q' ? ThirdKindSide(20, 8)
                                                          : face == '|' ? SecondKindSide(0)
                                                                        : InternalSide();
        }
        AddRect(ws, spec);
    }
}

class SingularExponentTest : public ::testing::TestWithParam<Corner> {};

TEST_P(SingularExponentTest, IsTheFirstEigenvalueOfTheWedge) {
    auto ws = NewWorkspace();
    AddCorner(*ws, GetParam());
    EXPECT_NEAR(SingularExponentAt(ws->Rects, 0, 0), GetParam().Exponent, 1e-9);
}

// The exact exponents: π/ω and π/(2ω) for a wedge of angle ω of one material with the same or
// different conditions on its faces; a straight edge whose fixed-temperature face lies on
// conductivity k1 and whose other face on k2, (2/π)·atan √(k1/k2); a chequerboard of
// contrast κ, (2/π)·asin(2√κ/(1 + κ)).
INSTANTIATE_TEST_SUITE_P(
    Wedges, SingularExponentTest,
    ::testing::Values(Corner{"InsideOneMaterial", {1, 1, 1, 1}, "    ", 1},
                      Corner{"AcrossAStraightInterface", {1, 1, 30, 30}, "    ", 1},
                      Corner{"ConvexCorner", {1, 0, 0, 0}, "qq  ", 1},
                      Corner{"ChangeOfConditionOnAnEdge", {1, 1, 0, 0}, "T q ", 0.5},
                      Corner{"ChangeOfConditionOnAnEdgeBetweenMaterials", {1, 100, 0, 0}, "T q ", 2 / kPi * std::atan(0.1)},
                      Corner{"ReEntrantCornerWithOneCondition", {0, 1, 1, 1}, "qq  ", 2.0 / 3},
                      Corner{"ReEntrantCornerBetweenFixedTemperatures", {0, 1, 1, 1}, "TT  ", 2.0 / 3},
                      Corner{"ReEntrantCornerWithAFixedTemperature", {0, 1, 1, 1}, "Tq  ", 1.0 / 3},
                      Corner{"EndOfACut", {1, 1, 1, 1}, "|   ", 0.5},
                      Corner{"Chequerboard", {1, 100, 1, 100}, "    ", 2 / kPi * std::asin(20.0 / 101)}),
    [](const auto& info) { return info.param.Name; });

TEST(SlowestSingularExponentTest, IsTheSlowestCornerOfTheSection) {
    // An L of one material with a fixed temperature along the inner face of one leg: 1/3 in
    // the re-entrant corner, smooth at the convex corner where that face meets the air.
    auto ws = NewWorkspace();
    const SideCondition air = ThirdKindSide(20, 8), fixed = FirstKindSide(0);
    AddRect(*ws, {0, 0, 100, 100, 1, 1, 1, {air, air, InternalSide(), InternalSide()}});
    AddRect(*ws, {0, 100, 100, 200, 1, 1, 1, {air, InternalSide(), fixed, air}});
    AddRect(*ws, {100, 0, 200, 100, 1, 1, 1, {InternalSide(), air, air, air}});
    EXPECT_NEAR(SingularExponentAt(ws->Rects, 100, 200), 1, 1e-9);
    EXPECT_NEAR(SlowestSingularExponent(ws->Rects), 1.0 / 3, 1e-9);
}

}  // namespace
}  // namespace korvi::test
