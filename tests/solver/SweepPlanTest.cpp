#include "solver/SweepPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/SectionCellMesh.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

/// The largest difference between the two fields over all nodes.
float LargestDifference(const TempField& a, const TempField& b) {
    float largest = 0;
    for (int n = 0; n < a.COLUMS * a.ROWS; ++n) {
        const std::size_t k = static_cast<std::size_t>(n);
        largest = std::max(largest, std::fabs(a.TField1[k] - b.TField1[k]));
    }
    return largest;
}

constexpr int kIterations = 50;  // 100 sweeps

/// Two copies of a benchmark section, both prepared for the sweeps, and a plan for the second.
class SweepPlanOnBenchmarkSection : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const std::string path = std::string(KORVI_BENCH_SECTIONS_DIR) + "/" + GetParam();
        ASSERT_EQ(LoadSection(path, *plain), "");
        ASSERT_EQ(LoadSection(path, *planned), "");
        ASSERT_EQ(PrepareSweeps(*plain, ui), "");
        ASSERT_EQ(PrepareSweeps(*planned, ui), "");
        plan->Build(SectionNodeNetwork(*planned));
    }
    void PlannedIteration() {
        plan->SweepRows(planned->TField1.data());
        plan->SweepColumns(planned->TField1.data());
    }
    std::unique_ptr<TempField> plain = NewWorkspace();
    std::unique_ptr<TempField> planned = NewWorkspace();
    std::unique_ptr<SweepPlan> plan = std::make_unique<SweepPlan>();
    ScriptedUiServices ui;
};

using SweepPlanBesidePlainSweeps = SweepPlanOnBenchmarkSection;

TEST_P(SweepPlanBesidePlainSweeps, StaysWithinATenThousandthKelvinAfterOneHundredSweeps) {
    for (int it = 0; it < kIterations; ++it) {
        ASSERT_TRUE(SweepIteration(*plain, ui));
        PlannedIteration();
    }
    EXPECT_GT(*std::max_element(plain->TField1.begin(), plain->TField1.begin() + plain->COLUMS * plain->ROWS), 0.1f);
    EXPECT_LE(LargestDifference(*plain, *planned), 1e-4f);
    EXPECT_TRUE(ui.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Sections, SweepPlanBesidePlainSweeps, ::testing::Values("metal-profile.kvd", "column-65k.kvd"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

// The render of the masonry section has cells 0.17 mm wide and 10 mm high: along a row their
// couplings are 3600 times those across it, and a single-precision elimination of such a line
// is only good to some 1e-3 K whichever way it is rounded (the plain sweeps differ from a
// double-precision iteration by 4e-4 K there, and the difference spreads through the
// iteration).
using SweepPlanOnIllConditionedLines = SweepPlanOnBenchmarkSection;

TEST_P(SweepPlanOnIllConditionedLines, StaysWithinTheRoundingOfTheLineSolves) {
    for (int it = 0; it < kIterations; ++it) {
        ASSERT_TRUE(SweepIteration(*plain, ui));
        PlannedIteration();
    }
    EXPECT_LE(LargestDifference(*plain, *planned), 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sections, SweepPlanOnIllConditionedLines, ::testing::Values("masonry-slab-100k.kvd"),
                         [](const auto& info) { return std::string(info.param).substr(0, 7); });

template <typename Plan>
class EitherSweepPlan : public ::testing::Test {};

using Plans = ::testing::Types<SweepPlan, PreciseSweepPlan>;
TYPED_TEST_SUITE(EitherSweepPlan, Plans);

TYPED_TEST(EitherSweepPlan, ConvergesToTheWallProfile) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    const SideCondition adiabatic = SecondKindSide(0);
    AddRect(*ws, {0, 0, 100, 100, 4, 3, 1, {ThirdKindSide(20, 8.7f), adiabatic, InternalSide(), adiabatic}});
    AddRect(*ws, {100, 0, 300, 100, 8, 3, 0.5f, {InternalSide(), adiabatic, SecondKindSide(-30), adiabatic}});
    ASSERT_EQ(PrepareSweeps(*ws, ui), "");
    auto plan = std::make_unique<TypeParam>();
    plan->Build(SectionNodeNetwork(*ws));
    using Scalar = typename TypeParam::ScalarType;
    std::vector<Scalar> t(ws->TField1.begin(), ws->TField1.begin() + ws->COLUMS * ws->ROWS);
    for (int it = 0; it < 3000; ++it) {
        plan->SweepRows(t.data());
        plan->SweepColumns(t.data());
    }
    // 30 W/(m*m) leave through the right side: the air side of the left face is 30/8.7 K
    // above it, and each layer drops by q·d/λ. The double plan meets it up to the rounding of
    // the single-precision conductances.
    const double tolerance = std::is_same_v<Scalar, float> ? 1e-3 : 1e-5;
    const double surface = 20 - 30 / 8.7;
    for (int c = 0; c < ws->COLUMS; ++c) {
        const double x = ws->XX[static_cast<std::size_t>(c)];
        const double exact = x < 100 ? surface - 0.03 * x : surface - 3 - 0.06 * (x - 100);
        EXPECT_NEAR(t[static_cast<std::size_t>(c * ws->ROWS + 1)], exact, tolerance) << "x = " << x;
    }
}

TYPED_TEST(EitherSweepPlan, SweepsBitForBitAsTheLinesPlannedOneAtATime) {
    for (const char* file : {"metal-profile.kvd", "masonry-slab-100k.kvd"}) {
        auto ws = NewWorkspace();
        ScriptedUiServices ui;
        ASSERT_EQ(LoadSection(std::string(KORVI_BENCH_SECTIONS_DIR) + "/" + file, *ws), "");
        ASSERT_EQ(PrepareSweeps(*ws, ui), "");
        const NodeNetwork network = SectionNodeNetwork(*ws);
        using Scalar = typename TypeParam::ScalarType;
        auto plan = std::make_unique<TypeParam>();
        plan->Build(network);
        BasicLineSweeps<Scalar> unplanned(network);
        std::vector<Scalar> planned(ws->TField1.begin(), ws->TField1.begin() + ws->COLUMS * ws->ROWS);
        std::vector<Scalar> swept = planned;
        for (int it = 0; it < 3; ++it) {
            plan->SweepRows(planned.data());
            plan->SweepColumns(planned.data());
            unplanned.SweepRowsThenColumns(swept.data());
        }
        EXPECT_EQ(swept, planned) << file;
    }
}

}  // namespace
}  // namespace korvi::test
