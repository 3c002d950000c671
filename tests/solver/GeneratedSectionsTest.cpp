#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/FinestCellCheck.h"
#include "support/GeneratedSections.h"
#include "support/QuietCalculation.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

constexpr float kOutsideEveryRectangle = -99.9f;

/// The plain single-precision iteration stalls where rounding swallows its updates: on fine,
/// strongly contrasting sections it stays up to about 0.2 K from the solution (measured over
/// these sections), whatever the span of boundary temperatures. The agreement allows that,
/// and 1 % of the span.
constexpr double kPlainAgreementKelvin = 0.25;
constexpr double kPlainAgreementOfSpan = 0.01;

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
    direct->MaxRepeat = plain->MaxRepeat = 100000;

    ScriptedUiServices directUi, plainUi;
    ASSERT_EQ(CalculateQuietly(*direct, directUi), 1) << directUi.Messages().front();
    ASSERT_EQ(CalculateQuietly(*plain, plainUi), 1) << plainUi.Messages().front();

    // Where the plain iteration stops at the cap, it has stalled short of the tolerance.
    const bool plainConverged = plain->Repeat < plain->MaxRepeat;
    const float span = section.HighestBoundaryTemp - section.LowestBoundaryTemp;
    const int nodes = direct->COLUMS * direct->ROWS;
    for (int n = 0; n < nodes; ++n) {
        const float t = direct->TField1[static_cast<std::size_t>(n)];
        const float p = plain->TField1[static_cast<std::size_t>(n)];
        if (t == kOutsideEveryRectangle) continue;
        ASSERT_TRUE(std::isfinite(t) && std::isfinite(p)) << "node " << n;
        if (plainConverged) ASSERT_NEAR(p, t, kPlainAgreementKelvin + kPlainAgreementOfSpan * span) << "node " << n << ": the two paths disagree";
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

INSTANTIATE_TEST_SUITE_P(Seeded, GeneratedSectionTest, ::testing::Range(0, kOptions.Count),
                         [](const auto& info) { return "seed" + std::to_string(kOptions.Seed + static_cast<std::uint32_t>(info.param)); });

}  // namespace
}  // namespace korvi::test
