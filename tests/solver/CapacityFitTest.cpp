/*
 * Checks that CheckCapacityFit predicts how much room a section needs in the fixed-size arrays.
 * Every test adds rectangles to a fresh field, runs the check once and compares named needs with
 * counts worked out by hand. The cases cover a section that fits, deleted records, a gap in the
 * layout and too many columns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "solver/CapacityFit.h"
#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

// Returns a reference into fit.Needs, so the fit must outlive it. An unknown name throws, which
// fails the test instead of comparing against a wrong entry.
const CapacityNeed& Need(const CapacityFit& fit, const std::string& name) {
    for (const CapacityNeed& n : fit.Needs)
        if (n.Name == name) return n;
    throw std::runtime_error("no need named " + name);
}

TEST(CapacityFit, CountsWhatTheCalculationBuilds) {
    // An L of three rectangles; the calculation's own steps give the same counts.
    auto ws = std::make_unique<TempField>();
    test::AddRect(*ws, 0, 0, 100, 100, 4, 5);
    test::AddRect(*ws, 100, 0, 300, 100, 8, 5);
    test::AddRect(*ws, 0, 100, 100, 200, 4, 3);
    const CapacityFit fit = CheckCapacityFit(*ws);
    EXPECT_EQ(fit.FirstExceeded(), nullptr);
    EXPECT_EQ(fit.MeshProblem, "");
    EXPECT_EQ(Need(fit, "columns").Needed, 12);
    EXPECT_EQ(Need(fit, "rows").Needed, 8);
    EXPECT_EQ(Need(fit, "nodes").Needed, 96);
    // Columns: 4 columns of 2 segments and 8 of 1; rows: 5 rows of 2 segments and 3 of 1.
    EXPECT_EQ(Need(fit, "column line information").Needed, 3 + 2 * 12 + 2 * 12 + 4 * 16);
    EXPECT_EQ(Need(fit, "row line information").Needed, 3 + 2 * 8 + 2 * 8 + 4 * 13);
    // Each rectangle takes 12 + 2 * (NX + NY) coefficients, so the 4 by 5 one takes 12 + 18.
    // Boundary temperatures follow the same pattern with 8 in place of 12.
    EXPECT_EQ(Need(fit, "coefficients").Needed, (12 + 18) + (12 + 26) + (12 + 14));
    EXPECT_EQ(Need(fit, "boundary temperatures").Needed, (8 + 18) + (8 + 26) + (8 + 14));
    EXPECT_EQ(Need(fit, "coefficients").Capacity, 15001);
    EXPECT_EQ(Need(fit, "boundary temperatures").Capacity, 15000);
    // The section itself is left as it was.
    EXPECT_EQ(ws->COLUMS, 0);
}

TEST(CapacityFit, DeletedSlotsStillReserveTheirBlocks) {
    auto ws = std::make_unique<TempField>();
    test::AddRect(*ws, 0, 0, 100, 100, 10, 10);
    for (int k = 0; k < 4; ++k) {
        const int i = test::AddRect(*ws, 0, 0, 100, 100, 1000, 1000);
        ws->Rects.MarkDeleted(i);
    }
    const CapacityFit fit = CheckCapacityFit(*ws);
    ASSERT_NE(fit.FirstExceeded(), nullptr);
    EXPECT_STREQ(fit.FirstExceeded()->Name, "coefficients");
    // The live 10 by 10 record needs 12 + 40 = 52 and each deleted 1000 by 1000 record 12 + 4000,
    // 16100 in all against a capacity of 15001. The column count below ignores the deleted
    // records.
    EXPECT_EQ(fit.FirstExceeded()->Needed, 52 + 4 * 4012);
    EXPECT_TRUE(Need(fit, "boundary temperatures").Exceeded());
    EXPECT_EQ(Need(fit, "columns").Needed, 10);
}

TEST(CapacityFit, AMeshThatCannotBeLaidOutSaysWhyAndCountsTheRest) {
    auto ws = std::make_unique<TempField>();
    test::AddRect(*ws, 0, 0, 100, 100, 2, 2);
    test::AddRect(*ws, 150, 0, 250, 100, 2, 2);  // a gap in x
    const CapacityFit fit = CheckCapacityFit(*ws);
    EXPECT_NE(fit.MeshProblem.find("不连续"), std::string::npos) << fit.MeshProblem;
    EXPECT_EQ(fit.FirstExceeded(), nullptr);
    EXPECT_EQ(Need(fit, "columns").Needed, 4);
    EXPECT_EQ(Need(fit, "coefficients").Needed, 2 * 20);
}

TEST(CapacityFit, TooManyColumnsStopsBeforeTheMeshIsLaidOut) {
    auto ws = std::make_unique<TempField>();
    test::AddRect(*ws, 0, 0, 100, 100, 300, 1);
    test::AddRect(*ws, 100, 0, 200, 100, 300, 1);
    const CapacityFit fit = CheckCapacityFit(*ws);
    ASSERT_NE(fit.FirstExceeded(), nullptr);
    EXPECT_STREQ(fit.FirstExceeded()->Name, "columns");
    EXPECT_EQ(fit.FirstExceeded()->Needed, 600);
    // The two records do not overlap in x, so 300 + 300 columns are needed. The empty text shows
    // that no layout problem is reported once a count is exceeded.
    EXPECT_EQ(fit.MeshProblem, "");
}

}  // namespace
}  // namespace korvi
