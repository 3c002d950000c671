/*
 * Checks the summary of the heat flows through the third-kind sides of a section, and its text.
 * ComputeHeatFlowSummary reads a field that is already solved or laid out, and adds up flow and
 * length separately for inflow and outflow; HeatFlowSummaryText then formats the result. Heat
 * entering the section is negative in these figures and heat leaving it is positive. One test
 * solves a real wall, while the others fill the summary by hand or use cells with a given
 * temperature, so that the expected numbers can be worked out on paper.
 */
#include "results/HeatFlowSummary.h"

#include <gtest/gtest.h>

#include <memory>

#include "document/CKorviDoc.h"
#include "platform/headless/ScriptedUiServices.h"
#include "support/SectionBuilder.h"
#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

using namespace test;

TEST(HeatFlowSummaryTest, TheWallBalancesWithItsUValueOnBothSides) {
    ViewGeometry view;
    ScriptedUiServices ui;
    CKorviDoc doc(view, ui);
    TempField& ws = doc.Workspace();
    // The sides are given in the order left, bottom, right, top. Top and bottom carry zero flow,
    // so the heat crosses the 200 mm from left to right and both flows must agree.
    AddRect(ws, {0, 0, 200, 1000, 20, 10, 1.0f,
                 {ThirdKindSide(20, 8.7f), SecondKindSide(0), ThirdKindSide(-10, 23), SecondKindSide(0)}});
    ASSERT_TRUE(doc.RunCalculation().Computed());
    const HeatFlowSummary s = ComputeHeatFlowSummary(ws);
    EXPECT_EQ(s.Airs, (std::vector<float>{20.0f, -10.0f}));
    // The exact flow is 30 K · 2.79002 W/(m*m*K) · 1 m = 83.7006 W.
    EXPECT_NEAR(s.In, -83.7006, 0.001);
    EXPECT_NEAR(s.Out, 83.7006, 0.001);
    EXPECT_NEAR(s.InLen, 1.0, 1e-6);
    EXPECT_NEAR(s.OutLen, 1.0, 1e-6);
    // These figures are optional, so they are tested before the lines below dereference them.
    ASSERT_TRUE(s.Error() && s.InCoefficient() && s.OutCoefficient());
    EXPECT_NEAR(*s.Error(), 0.0, 0.05);
    // 83.7006 W / (1 m · 30 K) = 2.79. Both coefficients are expected with a minus sign, although
    // In and Out differ in sign.
    EXPECT_NEAR(*s.InCoefficient(), -2.79, 0.001);
    EXPECT_NEAR(*s.OutCoefficient(), -2.79, 0.001);
    // The second path: the side flows of the boundary pass carry the same heat.
    EXPECT_NEAR(s.Out, -ws.TotalOutflow, 0.01);
    // TotalInflow and TotalOutflow have the opposite signs to In and Out, hence the negations.
    EXPECT_NEAR(-s.In, ws.TotalInflow, 0.01);

    const std::string text = HeatFlowSummaryText(s);
    // The fragment stops at 83.70 because the third decimal depends on the rounding of the solved
    // field.
    EXPECT_NE(text.find("W  边界长度:  1.000 m 传热系数： -2.79 W/(m*m*K) \n 流出热流：    83.70"), std::string::npos) << text;
    EXPECT_NE(text.find(" \n 外界气温： 20.00 C   -10.00 C \n "), std::string::npos) << text;
}

// Summaries of sections laid out by hand, one cell per rectangle 1000 mm square, λ 1.
class SummaryTextTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();
    // Adds a one-cell record whose given side faces air of temperature tf; the other three become
    // second kind and so stay out of the summary. The callers leave gaps between the cells, so
    // that none touches its neighbour.
    int Cell(float x, float tf, float alpha, int side) {
        const int k = test::AddRect(*ws, x, 0, x + 1000, 1000, 1, 1);
        for (int s = Left; s <= Top; ++s) test::SetSide(*ws, k, s, SecondKind);
        test::SetSide(*ws, k, side, ThirdKind, tf, alpha);
        return k;
    }
};

TEST(HeatFlowSummaryTextTest, TheLongTextVerbatim) {
    HeatFlowSummary s;
    s.Airs = {20.0f, -10.0f};
    s.In = -83.7;
    s.InLen = 1.0;
    s.Out = 83.6;
    s.OutLen = 1.0;
    // The error is (83.7 − 83.6) / 83.7 = 0.12 %, shown as 0.1 %.
    EXPECT_EQ(HeatFlowSummaryText(s),
              " 流入热流：   -83.700 W  边界长度:  1.000 m 传热系数： -2.79 W/(m*m*K) \n"
              " 流出热流：    83.600 W  边界长度:  1.000 m 传热系数： -2.79 W/(m*m*K) \n"
              " 热流误差： 0.1 % \n 外界气温： 20.00 C   -10.00 C \n ");
}

TEST(HeatFlowSummaryTextTest, UndefinedFiguresAreLeftOut) {
    struct Case {
        const char* what;
        std::vector<float> airs;
        double in, inLen, out, outLen;
        const char* text;
    };
    // The error is relative to the inflow: (10 − 9) / 10 gives 10.0 %, and without an inflow it is
    // left out. The coefficients and the line of airs need exactly two airs and a length on both
    // sides, so "only inflows" loses them as well, despite its two airs.
    for (const Case& c : {
             Case{"three airs", {20, -10, 5}, -10, 1, 9, 2, " 流入热流：   -10.000 W  边界长度:  1.000 m \n 流出热流：     9.000 W  边界长度:  2.000 m \n 热流误差：10.0 % "},
             Case{"no third-kind side", {}, 0, 0, 0, 0, " 流入热流：     0.000 W  边界长度:  0.000 m \n 流出热流：     0.000 W  边界长度:  0.000 m "},
             Case{"only outflows", {20, -10}, 0, 0, 5, 1, " 流入热流：     0.000 W  边界长度:  0.000 m \n 流出热流：     5.000 W  边界长度:  1.000 m "},
             Case{"only inflows", {20, -10}, -5, 1, 0, 0, " 流入热流：    -5.000 W  边界长度:  1.000 m \n 流出热流：     0.000 W  边界长度:  0.000 m \n 热流误差：100.0 % "},
         }) {
        HeatFlowSummary s;
        s.Airs = c.airs;
        s.In = c.in;
        s.InLen = c.inLen;
        s.Out = c.out;
        s.OutLen = c.outLen;
        const std::string text = HeatFlowSummaryText(s);
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(text.find("nan"), std::string::npos) << c.what;
        EXPECT_EQ(text.find("inf"), std::string::npos) << c.what;
    }
}

TEST_F(SummaryTextTest, AZeroFlowSideCountsAsInflowAndThreeAirsGiveTheShortText) {
    Cell(0, 10.0f, 5.0f, Left);      // at its air: no flow
    Cell(2000, 20.0f, 5.0f, Left);   // warmer air: heat enters
    Cell(4000, 0.0f, 5.0f, Right);   // colder air: heat leaves
    // The whole field is 10 °C, so the air of each cell alone decides the direction of its flow.
    test::LayOutMesh(*ws, [](float, float) { return 10.0f; });
    const HeatFlowSummary s = ComputeHeatFlowSummary(*ws);
    EXPECT_EQ(s.Airs, (std::vector<float>{10.0f, 20.0f, 0.0f}));
    EXPECT_NEAR(s.InLen, 2.0, 1e-9);  // the zero-flow side and the warm side
    EXPECT_NEAR(s.OutLen, 1.0, 1e-9);
    EXPECT_LT(s.In, 0.0);
    EXPECT_GT(s.Out, 0.0);
    // Flow = dp·(Tc − Ts)·λ/(dn/2) with K = 2 W/(m*m*K), α 5: Ts = (5·20 + 2·10)/7.
    EXPECT_NEAR(s.In, 1.0 * (10.0 - 120.0 / 7.0) * 2.0, 1e-4);
    // Three airs give no single temperature difference to divide by.
    EXPECT_FALSE(s.InCoefficient());
    EXPECT_EQ(HeatFlowSummaryText(s).find("传热系数"), std::string::npos);
}

TEST_F(SummaryTextTest, RecordsWithoutAPlaceAddNothing) {
    Cell(0, 20.0f, 5.0f, Left);
    test::LayOutMesh(*ws, [](float, float) { return 10.0f; });
    const HeatFlowSummary before = ComputeHeatFlowSummary(*ws);
    // This cell would double the inflow if it were counted, but the mesh laid out before knows no
    // place for it.
    Cell(8000, 20.0f, 5.0f, Left);  // added after the layout
    const HeatFlowSummary after = ComputeHeatFlowSummary(*ws);
    EXPECT_EQ(after.In, before.In);
    EXPECT_EQ(after.InLen, before.InLen);
}

}  // namespace
}  // namespace korvi
