#include "solver/MultigridSolve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/headless/RecordingTextRasterizer.h"
#include "platform/headless/ScriptedUiServices.h"
#include "solver/Calculate.h"
#include "solver/CanvasMonitor.h"
#include "solver/DirectSolve.h"
#include "solver/FinestCellCheck.h"
#include "support/GeneratedSections.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

const SideCondition kAdiabatic = SecondKindSide(0);

/// A wall of concrete and insulation with an aluminium fin, 1 mm thick in rows of 0.5 mm,
/// running through the insulation to the cold air: metal cells of 5 × 0.5 mm beside
/// insulation cells of 5 × 10 mm, a conductivity contrast of some 4500.
void AddFinThroughInsulation(TempField& ws) {
    const float concrete = 2.0f, insulation = 0.035f, aluminium = 160.0f;
    const SideCondition warm = ThirdKindSide(20, 7.7f), cold = ThirdKindSide(-5, 25);
    const SideCondition in = InternalSide();
    // The insulation comes first so that its rows make the mesh rows.
    AddRect(ws, {100, 31, 200, 61, 20, 3, insulation, {in, in, cold, kAdiabatic}});
    AddRect(ws, {100, 30, 200, 31, 20, 2, aluminium, {in, in, cold, in}});
    AddRect(ws, {100, 0, 200, 30, 20, 3, insulation, {in, kAdiabatic, cold, in}});
    AddRect(ws, {0, 31, 100, 61, 10, 3, concrete, {warm, in, in, kAdiabatic}});
    AddRect(ws, {0, 30, 100, 31, 10, 2, concrete, {warm, in, in, in}});
    AddRect(ws, {0, 0, 100, 30, 10, 3, concrete, {warm, kAdiabatic, in, in}});
}

/// A frame of eight rectangles around a hole of 200 × 100 mm that holds still air: the nodes of
/// the hole are outside the section.
void AddFrameAroundAHole(TempField& ws) {
    const SideCondition warm = ThirdKindSide(20, 8), cold = ThirdKindSide(-10, 23), cavity = ThirdKindSide(5, 2);
    const SideCondition in = InternalSide();
    const float post = 1.5f, bar = 0.5f;
    AddRect(ws, {0, 0, 50, 50, 5, 5, post, {warm, kAdiabatic, in, in}});
    AddRect(ws, {50, 0, 250, 50, 20, 5, bar, {in, kAdiabatic, in, cavity}});
    AddRect(ws, {250, 0, 300, 50, 5, 5, post, {in, kAdiabatic, cold, in}});
    AddRect(ws, {0, 50, 50, 150, 5, 10, post, {warm, in, cavity, in}});
    AddRect(ws, {250, 50, 300, 150, 5, 10, post, {cavity, in, cold, in}});
    AddRect(ws, {0, 150, 50, 200, 5, 5, post, {warm, in, in, kAdiabatic}});
    AddRect(ws, {50, 150, 250, 200, 20, 5, bar, {in, cavity, in, kAdiabatic}});
    AddRect(ws, {250, 150, 300, 200, 5, 5, post, {in, in, cold, kAdiabatic}});
}

/// An L-shaped corner: cold air outside, warm air in the inner corner, cells of 10, 20 and
/// 25 mm.
void AddLShapedCorner(TempField& ws) {
    const SideCondition warm = ThirdKindSide(20, 8.7f), cold = ThirdKindSide(-10, 23);
    const SideCondition in = InternalSide();
    AddRect(ws, {0, 0, 100, 100, 10, 10, 0.8f, {cold, cold, in, in}});
    AddRect(ws, {100, 0, 400, 100, 15, 10, 0.8f, {in, cold, kAdiabatic, warm}});
    AddRect(ws, {0, 100, 100, 300, 10, 8, 0.8f, {cold, in, warm, kAdiabatic}});
}

void LoadFile(TempField& ws, const std::string& path) { ASSERT_EQ(LoadSection(path, ws), ""); }

struct SectionCase {
    std::string name;
    std::function<void(TempField&)> build;
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

const SectionCase kSections[] = {
    {"PlainWall", [](TempField& ws) { LoadFile(ws, std::string(KORVI_EXAMPLES_DIR) + "/plain-wall.kvd"); }},
    {"WallCorner", [](TempField& ws) { LoadFile(ws, std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd"); }},
    {"Column65k", [](TempField& ws) { LoadFile(ws, std::string(KORVI_BENCH_SECTIONS_DIR) + "/column-65k.kvd"); }},
    {"MetalProfile", [](TempField& ws) { LoadFile(ws, std::string(KORVI_BENCH_SECTIONS_DIR) + "/metal-profile.kvd"); }},
    {"MasonrySlab100k",
     [](TempField& ws) { LoadFile(ws, std::string(KORVI_BENCH_SECTIONS_DIR) + "/masonry-slab-100k.kvd"); }},
    {"NotchedSection", AddNotchedSection},
    {"FinThroughInsulation", AddFinThroughInsulation},
    {"FrameAroundAHole", AddFrameAroundAHole},
    {"LShapedCorner", AddLShapedCorner},
};

class MultigridOf : public ::testing::TestWithParam<SectionCase> {
protected:
    void SetUp() override {
        GetParam().build(*ws);
        ASSERT_EQ(PrepareSweeps(*ws, ui), "");
        initial.assign(ws->TField1.begin(), ws->TField1.begin() + ws->COLUMS * ws->ROWS);
    }
    std::unique_ptr<TempField> ws = NewWorkspace();
    ScriptedUiServices ui;
    std::vector<double> initial;
};

TEST_P(MultigridOf, GivesTheFieldOfTheSparseFactorisationWithinATenthOfAMillikelvin) {
    std::vector<double> multigrid = initial, factorised = initial;
    const MultigridOutcome outcome = MultigridSolve(SectionEquations(*ws), multigrid.data(), ws->MultigridBudget);
    ASSERT_EQ(outcome.Result, DirectSolveResult::Solved);
    EXPECT_LE(outcome.RelativeResidual, kMultigridResidual);
    EXPECT_GT(outcome.Iterations, 0);
    ASSERT_EQ(DirectSolve(SectionEquations(*ws), factorised.data()), DirectSolveResult::Solved);
    EXPECT_TRUE(ui.Messages().empty());
    double largest = 0;
    for (std::size_t n = 0; n < initial.size(); ++n) {
        if (initial[n] == static_cast<double>(-99.9f)) {
            EXPECT_EQ(multigrid[n], initial[n]) << n;  // outside the section: left alone
            continue;
        }
        ASSERT_TRUE(std::isfinite(multigrid[n])) << n;
        largest = std::max(largest, std::fabs(multigrid[n] - factorised[n]));
    }
    EXPECT_LE(largest, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Sections, MultigridOf, ::testing::ValuesIn(kSections),
                         [](const auto& info) { return info.param.name; });

/// The seeded generated sections (holes, every kind of side, conductivities 0.03 to 230, cells
/// from the finest allowed to 100 mm), as many as the generated-section checks run.
std::vector<SectionCase> GeneratedCases() {
    const GeneratedSectionOptions options = GeneratedSectionOptionsFromEnvironment(1, 40);
    std::vector<SectionCase> cases;
    for (int k = 0; k < options.Count; ++k) {
        const std::uint32_t seed = options.Seed + static_cast<std::uint32_t>(k);
        cases.push_back({"seed" + std::to_string(seed), [seed](TempField& ws) { GenerateSection(ws, seed, kFinestCell); }});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Generated, MultigridOf, ::testing::ValuesIn(GeneratedCases()),
                         [](const auto& info) { return info.param.name; });

TEST(MultigridSolve, RefusesASectionWithAPartWhereNoSideHoldsATemperatureAndLeavesTheFieldAlone) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    // The block on the right meets the one on the left only through second-kind sides: nothing
    // fixes its temperatures, though the section as a whole has air on its left. The
    // calculation's region check refuses it; the solve must not rely on that.
    AddRect(*ws, {0, 0, 100, 100, 4, 4, 1, {ThirdKindSide(20, 8), kAdiabatic, kAdiabatic, kAdiabatic}});
    AddRect(*ws, {100, 0, 200, 100, 4, 4, 1, {kAdiabatic, kAdiabatic, SecondKindSide(10), kAdiabatic}});
    ASSERT_EQ(PrepareSweeps(*ws, ui, false), "");
    std::vector<double> t(ws->TField1.begin(), ws->TField1.begin() + ws->COLUMS * ws->ROWS);
    const std::vector<double> before = t;
    const MultigridOutcome outcome = MultigridSolve(SectionEquations(*ws), t.data(), ws->MultigridBudget);
    EXPECT_EQ(outcome.Result, DirectSolveResult::NotSolved);
    EXPECT_LE(outcome.Iterations, ws->MultigridBudget);
    EXPECT_EQ(t, before);
    EXPECT_TRUE(ui.Messages().empty());
}

/// The default calculation of a section, its progress texts recorded.
struct DefaultCalculation {
    std::unique_ptr<TempField> ws = NewWorkspace();
    ScriptedUiServices ui;
    RecordingTextRasterizer text;
    Canvas dc{1000, 100};
    CanvasMonitor monitor{dc, ui};

    int Run(int budget) {
        dc.SetTextRasterizer(&text);
        ws->MultigridBudget = budget;
        ws->MultigridLeastNodes = 0;  // the small section goes through the multigrid too
        return Calculate(*ws, monitor).Computed() ? 1 : 0;
    }
    bool Drew(const std::string& part) const {
        for (const auto& call : text.Calls())
            if (call.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(MultigridSolve, AnExhaustedBudgetFallsBackToTheFactorisationAndSaysWhyInTheProgress) {
    DefaultCalculation multigrid, fallback, factorised;
    for (DefaultCalculation* c : {&multigrid, &fallback, &factorised}) AddFinThroughInsulation(*c->ws);
    ASSERT_EQ(multigrid.Run(60), 1);
    ASSERT_EQ(fallback.Run(1), 1);
    ASSERT_EQ(factorised.Run(0), 1);
    EXPECT_FALSE(multigrid.Drew("改用稀疏分解求解"));
    EXPECT_FALSE(factorised.Drew("改用稀疏分解求解"));
    EXPECT_TRUE(fallback.Drew(" 多重网格迭代 1 次后相对残差为 "));
    EXPECT_TRUE(fallback.Drew("，未达到 1e-10，改用稀疏分解求解"));
    // Whichever solve gave the field, the iteration's first test passes and the fields agree.
    for (DefaultCalculation* c : {&multigrid, &fallback, &factorised}) {
        EXPECT_EQ(c->ws->Repeat, 2);
        EXPECT_EQ(c->ui.Messages(), std::vector<std::string>{"Repeat = 2"});
    }
    for (int n = 0; n < multigrid.ws->COLUMS * multigrid.ws->ROWS; ++n) {
        const auto k = static_cast<std::size_t>(n);
        EXPECT_NEAR(multigrid.ws->TField1[k], factorised.ws->TField1[k], 1e-4f) << n;
        EXPECT_EQ(fallback.ws->TField1[k], factorised.ws->TField1[k]) << n;
    }
}

}  // namespace
}  // namespace korvi::test
