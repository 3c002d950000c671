#include "results/LinearTransmittance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/CKorviDoc.h"
#include "platform/headless/ScriptedUiServices.h"
#include "support/SectionBuilder.h"

namespace korvi {
namespace {

using namespace test;

// The wall: 200 mm of λ 1, 1000 mm high, 20 × 10 cells, warm air on the left (20 °C, α 8.7),
// cold air on the right (−10 °C, α 23), adiabatic top and bottom, the whole wall the main
// section. Its U value is 1 / (1/8.7 + 0.2 + 1/23) = 2.790 W/(m*m*K).
class LinearTransmittanceTest : public ::testing::Test {
protected:
    ViewGeometry view;
    ScriptedUiServices ui;
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);
    TempField& ws = doc->Workspace();
    const double u = 1.0 / (1.0 / 8.7 + 0.2 + 1.0 / 23.0);

    int AddWall(float x1 = 0) {
        const int k = AddRect(ws, {x1, 0, x1 + 200, 1000, 20, 10, 1.0f,
                                   {ThirdKindSide(20, 8.7f), SecondKindSide(0), ThirdKindSide(-10, 23),
                                    SecondKindSide(0)}});
        ws.Rects.Item(k).ResistanceFlag = 1;
        return k;
    }
    void Mark(int record, int side, bool heatFlow, bool length) {
        ws.Rects.Item(record).HeatFlowFlag[side] = heatFlow ? 1 : 0;
        ws.Rects.Item(record).LengthFlag[side] = length ? 1 : 0;
    }
    void Solve() { ASSERT_TRUE(doc->RunCalculation().Computed()) << (ui.Messages().empty() ? "" : ui.Messages().back()); }
};

TEST_F(LinearTransmittanceTest, TheWallAloneHasNoBridge) {
    struct Case {
        int heatFlowSide, lengthSide;
        float q, l, psi;
    };
    const float uf = static_cast<float>(u);
    // Marked on the warm side the flow enters (Q < 0), but ψ takes its magnitude: the wall in
    // inner dimensions has no bridge either. Without a marked length ψ is L2D = U.
    for (const Case c : {Case{Right, Right, 83.70f, 1.0f, 0.0f}, Case{Left, Left, -83.70f, 1.0f, 0.0f},
                         Case{Left, Right, -83.70f, 0.0f, uf}}) {
        ws.Rects.Count = 0;
        const int k = AddWall();
        Mark(k, c.heatFlowSide, true, false);
        ws.Rects.Item(k).LengthFlag[c.lengthSide] = 1;
        Solve();
        const LinearTransmittance t = ComputeLinearTransmittance(ws);
        ASSERT_TRUE(t.Refusal.empty()) << t.Refusal;
        EXPECT_NEAR(t.Q, c.q, 0.01) << c.heatFlowSide;
        EXPECT_NEAR(t.L, c.l, 1e-5) << c.heatFlowSide;
        EXPECT_NEAR(t.U0, 2.790, 0.0005);
        EXPECT_NEAR(t.U0, u, 1e-5);
        EXPECT_NEAR(t.Psi, c.psi, 0.001) << c.heatFlowSide;
        EXPECT_EQ(t.Tf1, 20.0f);
        EXPECT_EQ(t.Tf2, -10.0f);
        EXPECT_EQ(t.Alpha1, 8.7f);
        EXPECT_EQ(t.Alpha2, 23.0f);
        EXPECT_TRUE(t.Across);
        EXPECT_FALSE(t.Upwards);
        EXPECT_NEAR(t.R, 0.2, 1e-6);
    }
}

TEST(LinearTransmittanceMessageTest, TheMessageCarriesTheEightValues) {
    LinearTransmittance t;
    t.Q = 83.7f;
    t.L = 1.0f;
    t.U0 = 2.79f;
    t.Tf1 = 20.0f;
    t.Tf2 = -10.0f;
    t.Alpha1 = 8.7f;
    t.Alpha2 = 23.0f;
    t.Psi = -0.0612f;
    EXPECT_EQ(LinearTransmittanceMessage(t),
              " 流出热流：      83.700 W\n 边界长度：       1.000 m\n 主断面传热系数： 2.790 W/(m*m*K)\n \n"
              " 两侧空气温度： 20.0 C         -10.0 C \n 对流换热系数：  8.7 W/(m*m*K)   23.0 W/(m*m*K) \n\n"
              " 热桥线传热系数： -0.06 W/(m*K)");
}

TEST_F(LinearTransmittanceTest, TheMessageNamesTheDimensionSystemAndGivesTheOtherPsi) {
    const int k = AddWall();
    Mark(k, Right, true, true);
    Solve();
    EXPECT_NE(LinearTransmittanceMessage(ComputeLinearTransmittance(ws)).find("W/(m*K)（外部尺寸）"), std::string::npos);
    Mark(k, Left, true, true);
    const LinearTransmittance both = ComputeLinearTransmittance(ws);
    const std::string message = LinearTransmittanceMessage(both);
    // Both systems give ψ = 0 up to the field's rounding, which may show as "-0.00".
    const std::size_t outer = message.find("0.00 W/(m*K)（外部尺寸）\n 热桥线传热系数：");
    ASSERT_NE(outer, std::string::npos) << message;
    EXPECT_NE(message.find("0.00 W/(m*K)（内部尺寸）", outer), std::string::npos) << message;
    EXPECT_NE(message.find(" 流出热流：      83.70"), std::string::npos) << message;  // the outer group's Φ
    Mark(k, Right, false, false);
    EXPECT_NE(LinearTransmittanceMessage(ComputeLinearTransmittance(ws)).find("W/(m*K)（内部尺寸）"), std::string::npos);
}

TEST_F(LinearTransmittanceTest, ThirdKindFaceValuesAreStoredAsTheBoundaryPassFindsThem) {
    const int k = AddWall();
    Mark(k, Right, true, true);
    Solve();
    const std::array<float, kBlockCapacity> before = ws.BoundaryTemp;
    for (int i = 0; i < 10; ++i) ws.BoundaryTemp[static_cast<std::size_t>(20 + 10 + 4 + 1 + i)] = 555.0f;  // right faces
    ComputeLinearTransmittance(ws);
    EXPECT_EQ(ws.BoundaryTemp, before);
}

TEST_F(LinearTransmittanceTest, SidesOfOtherKindsAddNeitherFlowNorLength) {
    const int k = AddWall();
    Mark(k, Right, true, true);
    Mark(k, Top, true, true);     // second kind
    Mark(k, Bottom, false, true);  // length without heat flow
    Solve();
    const LinearTransmittance t = ComputeLinearTransmittance(ws);
    EXPECT_NEAR(t.L, 1.0, 1e-5);
    ASSERT_EQ(t.FlowSides.size(), 1u);
    EXPECT_EQ(t.FlowSides[0].Side, Right);
    EXPECT_NEAR(t.FlowSides[0].HeatFlow, 83.70, 0.01);
}

TEST_F(LinearTransmittanceTest, InternalSidesCountTheirFaceValues) {
    // The wall split in two halves across an internal side: the flow through it is the
    // wall's flow, and leaves the left half.
    const int left = AddRect(ws, {0, 0, 100, 1000, 10, 10, 1.0f,
                                  {ThirdKindSide(20, 8.7f), SecondKindSide(0), InternalSide(), SecondKindSide(0)}});
    const int right = AddRect(ws, {100, 0, 200, 1000, 10, 10, 1.0f,
                                   {InternalSide(), SecondKindSide(0), ThirdKindSide(-10, 23), SecondKindSide(0)}});
    ws.Rects.Item(left).ResistanceFlag = ws.Rects.Item(right).ResistanceFlag = 1;
    Mark(left, Right, true, true);
    Mark(left, Left, false, true);
    Mark(right, Right, false, true);
    Solve();
    const LinearTransmittance t = ComputeLinearTransmittance(ws);
    ASSERT_TRUE(t.Refusal.empty());
    EXPECT_NEAR(t.Q, 83.70, 0.01);
    EXPECT_NEAR(t.L, 1.0, 1e-5);
    EXPECT_NEAR(t.R, 0.2, 1e-6);
    EXPECT_NEAR(t.Psi, 0.0, 0.001);
    EXPECT_EQ(t.MainRecords, (std::vector<int>{left, right}));
}

TEST_F(LinearTransmittanceTest, AMissingSideIsCompletedFromTheFirstMainRecordWithAThirdKindSide) {
    const int k = AddWall();
    Mark(k, Right, true, false);
    Mark(k, Left, false, true);  // only the warm side found: Tf2 comes from the completion
    Solve();
    const LinearTransmittance t = ComputeLinearTransmittance(ws);
    ASSERT_TRUE(t.Refusal.empty()) << t.Refusal;
    EXPECT_EQ(t.Tf1, 20.0f);
    EXPECT_EQ(t.Tf2, -10.0f);
    EXPECT_EQ(t.Alpha2, 23.0f);
    EXPECT_EQ(t.L, 0.0f);

    // The same from the other side: only the right one marked, Tf1 is taken from the left.
    Mark(k, Left, false, false);
    Mark(k, Right, true, true);
    const LinearTransmittance u2 = ComputeLinearTransmittance(ws);
    EXPECT_EQ(u2.Tf1, 20.0f);
    EXPECT_EQ(u2.Alpha1, 8.7f);
}

TEST_F(LinearTransmittanceTest, UpwardsTakesTheHeightAsThickness) {
    // The wall turned: warm below, cold above, 200 mm high.
    const int k = AddRect(ws, {0, 0, 1000, 200, 10, 20, 1.0f,
                               {SecondKindSide(0), ThirdKindSide(20, 8.7f), SecondKindSide(0), ThirdKindSide(-10, 23)}});
    ws.Rects.Item(k).ResistanceFlag = 1;
    Mark(k, Top, true, true);
    Mark(k, Bottom, false, true);
    Solve();
    const LinearTransmittance t = ComputeLinearTransmittance(ws);
    ASSERT_TRUE(t.Refusal.empty());
    EXPECT_TRUE(t.Upwards);
    EXPECT_NEAR(t.R, 0.2, 1e-6);
    EXPECT_NEAR(t.Q, 83.70, 0.01);
    EXPECT_NEAR(t.Psi, 0.0, 0.001);
}

TEST_F(LinearTransmittanceTest, AnAirOf999IsAnAirLikeAnyOther) {
    const int k = AddWall();
    ws.Rects.Item(k).Temp[Right] = 999.0f;
    Mark(k, Left, true, true);
    Mark(k, Right, false, true);
    Solve();
    const LinearTransmittance t = ComputeLinearTransmittance(ws);
    ASSERT_EQ(t.Refusal, "");
    EXPECT_EQ(t.Tf2, 999.0f);
    EXPECT_NEAR(t.Psi, 0.0, 0.001);
}

TEST_F(LinearTransmittanceTest, UndefinedResultsAreRefusedWithTheirCause) {
    const int k = AddWall();
    Mark(k, Right, true, true);
    Solve();
    EXPECT_TRUE(ComputeLinearTransmittance(ws).Refusal.empty());

    RectItem& r = ws.Rects.Item(k);
    struct Case {
        const char* what;
        void (*change)(RectItem&);
        const char* contains;
    };
    for (const Case c : {Case{"equal airs", [](RectItem& x) { x.Temp[Left] = -10.0f; }, "两侧空气温度相同"},
                         Case{"zero alpha", [](RectItem& x) { x.Alpha[Left] = 0.0f; }, "对流换热系数必须大于零"},
                         Case{"negative alpha", [](RectItem& x) { x.Alpha[Right] = -23.0f; }, "对流换热系数必须大于零"},
                         Case{"zero conductivity", [](RectItem& x) { x.Conductivity = 0.0f; }, "总热阻不是有限的正数"},
                         Case{"negative resistance", [](RectItem& x) { x.Conductivity = -0.001f; }, "总热阻不是有限的正数"}}) {
        const RectItem saved = r;
        c.change(r);
        const LinearTransmittance t = ComputeLinearTransmittance(ws);
        EXPECT_NE(t.Refusal.find(c.contains), std::string::npos) << c.what << ": " << t.Refusal;
        r = saved;
    }
}

TEST_F(LinearTransmittanceTest, ARecordWithoutAPlaceInTheMeshIsSkipped) {
    const int k = AddWall();
    Mark(k, Right, true, true);
    Solve();
    const LinearTransmittance before = ComputeLinearTransmittance(ws);
    // A copy added after the calculation, far away and with a block past the end of
    // BoundaryTemp: it has no place, so it adds nothing and nothing is written for it.
    const int copy = AddRect(ws, {3000, 0, 3200, 1000, 1000, 1000, 1.0f,
                                  {ThirdKindSide(20, 8.7f), SecondKindSide(0), ThirdKindSide(-10, 23), SecondKindSide(0)}});
    Mark(copy, Right, true, true);
    const std::array<float, kBlockCapacity> boundary = ws.BoundaryTemp;
    const LinearTransmittance after = ComputeLinearTransmittance(ws);
    EXPECT_EQ(after.Q, before.Q);
    EXPECT_EQ(after.L, before.L);
    EXPECT_EQ(ws.BoundaryTemp, boundary);
}

}  // namespace
}  // namespace korvi
