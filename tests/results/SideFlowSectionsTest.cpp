// The side heat flows of whole solved sections: the heat that enters leaves again, and mirror
// sides of a symmetric section carry the same flow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/InternalBoundaries.h"
#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "results/HeatFlowSummary.h"
#include "solver/BoundaryCheck.h"
#include "solver/FinestCellCheck.h"
#include "solver/RecordPlace.h"
#include "support/GeneratedSections.h"
#include "support/SectionBuilder.h"
#include "support/SideFlowBalance.h"

namespace korvi::test {
namespace {

/// Every project file in a folder, as a full path.
std::vector<std::string> ProjectFiles(const char* folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".kvd") files.push_back(entry.path().string());
    return files;
}

std::vector<std::string> ShippedAndBenchmarkSections() {
    std::vector<std::string> files = ProjectFiles(KORVI_EXAMPLES_DIR);
    const std::vector<std::string> bench = ProjectFiles(KORVI_BENCH_SECTIONS_DIR);
    files.insert(files.end(), bench.begin(), bench.end());
    return files;
}

/// Whether the heat-flow summary's inflow and outflow cancel: within 1e-4 of the inflow, or
/// 1e-6 W/m for a section with almost no flow.
::testing::AssertionResult SummaryBalances(const HeatFlowSummary& s) {
    const double imbalance = std::fabs(s.In + s.Out);
    if (imbalance <= std::max(1e-4 * std::fabs(s.In), 1e-6)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Format("summary In %.9g, Out %.9g W/m", s.In, s.Out);
}

class SolvedSection : public ::testing::TestWithParam<std::string> {};

TEST_P(SolvedSection, BalancesItsSideHeatFlows) {
    auto ws = NewWorkspace();
    ASSERT_EQ(LoadSection(GetParam(), *ws), "");
    ASSERT_EQ(SolveWithResults(*ws), "");
    EXPECT_TRUE(SideFlowsBalance(*ws));
    EXPECT_TRUE(SummaryBalances(ComputeHeatFlowSummary(*ws)));
}

// The summary forms each face temperature and each cell-to-face difference in double: on the
// metal faces of the ISO 10211 case 2 section a face rounded to float first left the inflow
// 6.7 % short.
TEST(SolvedValidationSection, TheIsoCase2SummaryBalancesAtItsReferenceFlow) {
    auto ws = NewWorkspace();
    ASSERT_EQ(LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/validation/iso10211-case2.kvd", *ws), "");
    ASSERT_EQ(SolveWithResults(*ws), "");
    const HeatFlowSummary s = ComputeHeatFlowSummary(*ws);
    EXPECT_TRUE(SummaryBalances(s));
    EXPECT_NEAR(s.In, -9.490, 0.0005);
    EXPECT_NE(HeatFlowSummaryText(s).find("热流误差： 0.0 %"), std::string::npos) << HeatFlowSummaryText(s);
}

INSTANTIATE_TEST_SUITE_P(Sections, SolvedSection, ::testing::ValuesIn(ShippedAndBenchmarkSections()),
                         [](const auto& info) {
                             std::string name = std::filesystem::path(info.param).stem().string();
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

const GeneratedSectionOptions kGenerated = GeneratedSectionOptionsFromEnvironment(1, 40);

/// Whether some connected part of the section has third-kind sides with α > 0 at two
/// different air temperatures.
bool HasAirsOfTwoTemperaturesInOnePart(const Rect& table) {
    for (const std::vector<int>& region : ConnectedRegions(table)) {
        float lowest = 1e30f, highest = -1e30f;
        for (int k : region) {
            const RectItem& r = table.Item(k);
            for (int s = 0; s < 4; ++s) {
                if (r.Kind[s] != ThirdKind || !(r.Alpha[s] > 0)) continue;
                lowest = std::min(lowest, r.Temp[s]);
                highest = std::max(highest, r.Temp[s]);
            }
        }
        if (highest > lowest) return true;
    }
    return false;
}

/// A generated section with every outer side turned into air: a first-kind side becomes air at
/// its temperature (α 10), a second-kind side an adiabatic one, and a side that touches another
/// rectangle anywhere an internal one. Only third-kind sides then exchange heat, so what enters
/// through them must leave through them.
class AirsOnlyGeneratedSection : public ::testing::TestWithParam<int> {};

TEST_P(AirsOnlyGeneratedSection, BalancesItsSideHeatFlows) {
    const std::uint32_t seed = kGenerated.Seed + static_cast<std::uint32_t>(GetParam());
    auto ws = NewWorkspace();
    const GeneratedSection section = GenerateSection(*ws, seed, kFinestCell);
    SCOPED_TRACE(section.Summary() + " (rerun alone: KORVI_SECTION_SEED=" + std::to_string(seed) +
                 " KORVI_SECTION_COUNT=1)");
    for (int k = 0; k < TableRecords(ws->Rects); ++k) {
        RectItem& r = ws->Rects.Item(k);
        for (int s = 0; s < 4; ++s) {
            if (r.Kind[s] == FirstKind) {
                r.Kind[s] = ThirdKind;
                r.Alpha[s] = 10;
            } else if (r.Kind[s] == SecondKind) {
                r.Flux[s] = 0;
            }
        }
    }
    SetInternalBoundaries(ws->Rects);
    // Heat flows only within a connected part that has airs of two temperatures: parts that
    // meet at a corner (seed 1294) exchange nothing.
    if (!HasAirsOfTwoTemperaturesInOnePart(ws->Rects)) GTEST_SKIP() << "no part has two air temperatures: no heat flows";
    ws->MaxRepeat = 100000;
    // A side that meets a neighbour only within the checks' probing distance, not exactly, is
    // refused as air; such a section says nothing about the balance.
    if (const std::string refused = SolveWithResults(*ws); !refused.empty()) GTEST_SKIP() << refused;
    EXPECT_TRUE(SideFlowsBalance(*ws));
    EXPECT_TRUE(SummaryBalances(ComputeHeatFlowSummary(*ws)));
}

INSTANTIATE_TEST_SUITE_P(Seeded, AirsOnlyGeneratedSection, ::testing::Range(0, kGenerated.Count),
                         [](const auto& info) { return "seed" + std::to_string(kGenerated.Seed + static_cast<std::uint32_t>(info.param)); });

/// The side that side s of a rectangle becomes when the section is mirrored about x = y.
constexpr int kMirrorSide[4] = {Bottom, Left, Top, Right};

/// The live record that is r mirrored about x = y, if there is one.
std::optional<int> MirrorRecord(const TempField& ws, const RectItem& r) {
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        const RectItem& m = ws.Rects.Item(k);
        if (!ws.Rects.IsDeleted(k) && m.X1 == r.Y1 && m.Y1 == r.X1 && m.X2 == r.Y2 && m.Y2 == r.X2) return k;
    }
    return std::nullopt;
}

TEST(SymmetricSection, TheWallCornerGivesMirrorSidesTheSameFlowToThePrintedDigits) {
    auto ws = NewWorkspace();
    ASSERT_EQ(LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd", *ws), "");
    ASSERT_EQ(SolveWithResults(*ws), "");
    int pairs = 0;
    for (int k = 0; k < TableRecords(ws->Rects); ++k) {
        if (ws->Rects.IsDeleted(k)) continue;
        const RectItem& r = ws->Rects.Item(k);
        const std::optional<int> mirror = MirrorRecord(*ws, r);
        ASSERT_TRUE(mirror) << "record " << k << " has no mirror image";
        for (int side = Left; side <= Top; ++side) {
            const int mirrorSide = kMirrorSide[side];
            ASSERT_EQ(ws->Rects.Item(*mirror).Kind[mirrorSide], r.Kind[side]) << k << "/" << side;
            if (r.Kind[side] != ThirdKind) continue;
            const auto flow = [&](int record, int s) {
                return Format("%.4f", static_cast<double>(ws->SideHeatFlow[static_cast<std::size_t>(4 * record + s)]));
            };
            EXPECT_EQ(flow(k, side), flow(*mirror, mirrorSide)) << "record " << k << " side " << side;
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 6);  // the two outer sides of the corner block and of each leg, both ways
}

}  // namespace
}  // namespace korvi::test
