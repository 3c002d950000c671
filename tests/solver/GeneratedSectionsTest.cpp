#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/Calculate.h"
#include "solver/CanvasMonitor.h"
#include "solver/FinestCellCheck.h"
#include "support/GeneratedSections.h"
#include "support/QuietCalculation.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

constexpr float kOutsideEveryRectangle = -99.9f;

/// Both paths run to this tolerance, W/(m*m). The test bounds each rectangle's net side flow,
/// not the field inside it: a slow mode of the plain iteration that leaves the side flows
/// nearly balanced passes it. At the default 5e-6 that left 81 mK at worst over 400 sections;
/// at 2e-8 still 23 mK over 2000 (seeds 559, 690 and 1225, whose fields the plain iteration
/// run on without a tolerance meets exactly). A section that meets it by neither path within
/// the cap goes uncompared (120 of the first 2000).
constexpr float kTightTolerance = 1e-10f;
/// Where the plain iteration meets that tolerance its field agrees with the direct one to
/// this, K (measured over the first 2000 sections: 0.11 mK at worst, seed 690).
constexpr double kPlainAgreementKelvin = 1e-3;

const GeneratedSectionOptions kOptions = GeneratedSectionOptionsFromEnvironment(1, 40);

class GeneratedSectionTest : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedSectionTest, SolvesToAFiniteBalancedFieldWithinItsBoundaryTemperaturesByBothPaths) {
    const std::uint32_t seed = kOptions.Seed + static_cast<std::uint32_t>(GetParam());
    auto direct = NewWorkspace();
    const GeneratedSection section = GenerateSection(*direct, seed, kFinestCell);
    SCOPED_TRACE(section.Summary() + " (rerun alone: KORVI_SECTION_SEED=" + std::to_string(seed) +
                 " KORVI_SECTION_COUNT=1)");
    auto plain = NewWorkspace();
    plain->Rects = direct->Rects;
    plain->DirectSolve = 0;
    direct->Tolerance = plain->Tolerance = kTightTolerance;
    direct->MaxRepeat = plain->MaxRepeat = 20000;

    ScriptedUiServices directUi, plainUi;
    ASSERT_EQ(CalculateQuietly(*direct, directUi), 1) << directUi.Messages().front();
    ASSERT_EQ(CalculateQuietly(*plain, plainUi), 1) << plainUi.Messages().front();

    // Where the plain iteration stops at the cap, it is still on its way, or the tolerance is
    // below what the test can resolve on the section.
    const bool plainConverged = plain->Repeat < plain->MaxRepeat;
    const float span = section.HighestBoundaryTemp - section.LowestBoundaryTemp;
    const int nodes = direct->COLUMS * direct->ROWS;
    for (int n = 0; n < nodes; ++n) {
        const float t = direct->TField1[static_cast<std::size_t>(n)];
        const float p = plain->TField1[static_cast<std::size_t>(n)];
        if (t == kOutsideEveryRectangle) continue;
        ASSERT_TRUE(std::isfinite(t) && std::isfinite(p)) << "node " << n;
        if (plainConverged) {
            ASSERT_NEAR(p, t, kPlainAgreementKelvin) << "node " << n << ": the two paths disagree";
        }
        if (!section.ImposedFlux) {
            const float slack = 1e-5f * span + 1e-5f;
            ASSERT_GE(t, section.LowestBoundaryTemp - slack) << "node " << n;
            ASSERT_LE(t, section.HighestBoundaryTemp + slack) << "node " << n;
        }
    }

    const BoundaryFlows flows = BoundaryHeatFlows(*direct, direct->TField1.data());
    const double scale = std::max(flows.In, -flows.Out);
    EXPECT_LE(std::fabs(flows.In + flows.Out), 1e-6 * scale + flows.Rounding)
        << "in " << flows.In << " W/m, out " << flows.Out << " W/m";
}

/// Sections whose well-conducting rectangles pass some 1e4 W/m between two sides of different
/// temperature: a test that formed the flows with conductances other than the node equations'
/// would find residuals up to 1e-4 on the equations' own solution (seed 380) and iterate to the
/// cap.
class ExactlySolvedSectionTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(ExactlySolvedSectionTest, PassesTheDefaultToleranceAtTheFirstTestAfterTheDirectSolve) {
    auto ws = NewWorkspace();
    const GeneratedSection section = GenerateSection(*ws, GetParam(), kFinestCell);
    SCOPED_TRACE(section.Summary());
    ws->MaxRepeat = 200;
    ScriptedUiServices ui;
    Canvas dc(16, 16);
    CanvasMonitor monitor(dc, ui);
    const CalculationReport report = Calculate(*ws, monitor);
    EXPECT_EQ(report.End, CalculationEnd::Converged);
    EXPECT_EQ(report.HalfSteps, 2);
    // What is left is the rounding of the solve and of the sums, far below any tolerance.
    EXPECT_LE(report.LargestResidual, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(LargeFlows, ExactlySolvedSectionTest, ::testing::Values(17u, 45u, 157u, 172u, 309u, 380u),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(Seeded, GeneratedSectionTest, ::testing::Range(0, kOptions.Count),
                         [](const auto& info) { return "seed" + std::to_string(kOptions.Seed + static_cast<std::uint32_t>(info.param)); });

}  // namespace
}  // namespace korvi::test
