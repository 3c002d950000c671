#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/ScriptedUiServices.h"
#include "solver/CEndConditionDlg.h"
#include "support/PlainWallFaults.h"

namespace korvi {
namespace {

class CalculationCommandTest : public ::testing::Test {
protected:
    ViewGeometry view;
    ScriptedUiServices ui;
    HeadlessWindow window{800, 600};
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);

    void Open(const char* example) {
        ASSERT_TRUE(doc->OnOpenDocument(std::string(KORVI_EXAMPLES_DIR) + "/" + example)) << ui.Messages().back();
        doc->AttachWindow(&window);
    }
};

TEST_F(CalculationCommandTest, EscOnTheWindowCancelsThePlainIterationAndKeepsTheSolvedResultAsItWas) {
    Open("plain-wall.kvd");
    ASSERT_TRUE(doc->OnCommand(ID_CALCULATE));
    TempField& ws = doc->Workspace();
    ASSERT_EQ(ws.Computed, 1);
    const float flow = ws.SideHeatFlow[0];
    const std::vector<float> solved(ws.TField1.begin(), ws.TField1.begin() + ws.COLUMS * ws.ROWS);
    doc->SetModifiedFlag(false);
    int updates = 0;
    doc->SetUpdateAllViews([&] { ++updates; });
    ui.ClearMessages();

    // From a field far from the solution the plain iteration would run long; Esc is pressed.
    ws.DirectSolve = 0;
    ws.Tolerance = 1e-9f;
    for (int n = 0; n < ws.COLUMS * ws.ROWS; ++n) ws.TField1[static_cast<std::size_t>(n)] = 0.0f;
    window.SetCancelRequested(true);
    ASSERT_TRUE(doc->OnCommand(ID_CALCULATE));

    EXPECT_EQ(ws.Repeat, 100);
    EXPECT_EQ(ws.Computed, 1);  // as it was
    EXPECT_EQ(ws.SideHeatFlow[0], flow);  // nothing evaluated
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"计算已取消，保留第 100 次计算的温度场 !"});
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(updates, 0);
    // The field kept is the one 100 counts reach from 0 °C, as an iteration capped there finds.
    const std::vector<float> kept(ws.TField1.begin(), ws.TField1.begin() + ws.COLUMS * ws.ROWS);
    EXPECT_NE(kept, solved);
    for (int n = 0; n < ws.COLUMS * ws.ROWS; ++n) ws.TField1[static_cast<std::size_t>(n)] = 0.0f;
    window.SetCancelRequested(false);
    ws.MaxRepeat = 100;
    ASSERT_TRUE(doc->OnCommand(ID_CALCULATE));
    ASSERT_EQ(ws.StoppedAtCap, 1);
    EXPECT_EQ(std::vector<float>(ws.TField1.begin(), ws.TField1.begin() + ws.COLUMS * ws.ROWS), kept);
}

TEST_F(CalculationCommandTest, ThePlainWallCarriesTheOneDimensionalHeatFlow) {
    Open("plain-wall.kvd");
    // The residual is a rectangle's net flow per millimetre of its perimeter, so the default
    // tolerance leaves about 0.01 W/m unbalanced in each layer of this 1 m wall, 0.1 % of its
    // flow; a user who wants the flow to that accuracy sets a tighter end condition.
    doc->Workspace().Tolerance = 1e-7f;
    doc->State().EditMode = EditMode::ModeModify;
    int updates = 0;
    doc->SetUpdateAllViews([&] { ++updates; });
    ASSERT_TRUE(doc->OnCommand(ID_CALCULATE));
    const TempField& ws = doc->Workspace();
    ASSERT_EQ(ws.Computed, 1) << (ui.Messages().empty() ? "" : ui.Messages().back());
    EXPECT_EQ(ws.Repeat % 2, 0);
    EXPECT_LT(ws.Repeat, ws.MaxRepeat);
    EXPECT_EQ(ws.ShowColourMap, 1);
    EXPECT_EQ(ws.ShowColourScale, 1);
    EXPECT_EQ(doc->State().EditMode, EditMode::ModeNone);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(updates, 1);

    // Plaster 20 mm, concrete 200 mm, polystyrene 100 mm between air at 20 °C (α 8.7) and
    // −10 °C (α 23); the wall is 1 m high.
    const double u = 1.0 / (1 / 8.7 + 0.02 / 0.93 + 0.2 / 1.74 + 0.1 / 0.04 + 1 / 23.0);
    const double expected = u * 30.0 * 1.0;
    const double warmSide = ws.SideHeatFlow[4 * 0 + 0];  // the plaster's left side, into the wall
    EXPECT_NEAR(warmSide, expected, 0.001 * expected);
    const double imbalance = std::fabs(ws.TotalInflow + ws.TotalOutflow) / ws.TotalInflow;
    EXPECT_LT(imbalance, 0.001);
}

TEST_F(CalculationCommandTest, TheWallCornerSolvesAndShowsItsColourMap) {
    Open("wall-corner.kvd");
    ASSERT_TRUE(doc->OnCommand(ID_CALCULATE));
    ASSERT_EQ(doc->Workspace().Computed, 1) << (ui.Messages().empty() ? "" : ui.Messages().back());
    EXPECT_TRUE(doc->UpdateCommand(ID_COLOUR_MAP).checked);
}

TEST_F(CalculationCommandTest, TheEndConditionDialogShowsAndStoresItsValues) {
    ui.QueueAnswer([](DialogModel& model) {
        auto& dlg = dynamic_cast<CEndConditionDlg&>(model);
        EXPECT_EQ(dlg.m_Tolerance, 0.000005f);
        EXPECT_EQ(dlg.m_MaxRepeat, 800000);
        EXPECT_TRUE(dlg.m_DirectSolve);
        dlg.m_Tolerance = 0.0001f;
        dlg.m_MaxRepeat = 100000;
        dlg.m_DirectSolve = false;
        return DialogResult::Ok;
    });
    ASSERT_TRUE(doc->OnCommand(ID_END_CONDITION));
    EXPECT_EQ(doc->Workspace().Tolerance, 0.0001f);
    EXPECT_EQ(doc->Workspace().MaxRepeat, 100000);
    EXPECT_EQ(doc->Workspace().DirectSolve, 0);

    ui.QueueAnswer([](DialogModel& model) {
        auto& dlg = dynamic_cast<CEndConditionDlg&>(model);
        EXPECT_FALSE(dlg.m_DirectSolve);  // shows the setting as it stands
        dlg.m_MaxRepeat = 5;
        dlg.m_DirectSolve = true;
        return DialogResult::Cancel;
    });
    doc->OnCommand(ID_END_CONDITION);
    EXPECT_EQ(doc->Workspace().MaxRepeat, 100000);
    EXPECT_EQ(doc->Workspace().DirectSolve, 0);
}

TEST_F(CalculationCommandTest, TheWallCornerSolvesByEitherPathToTheSameField) {
    Open("wall-corner.kvd");
    ASSERT_TRUE(doc->OnCommand(ID_CALCULATE));
    const TempField& ws = doc->Workspace();
    ASSERT_EQ(ws.Computed, 1);
    EXPECT_EQ(ws.Repeat, 2);
    const std::vector<float> direct(ws.TField1.begin(), ws.TField1.begin() + ws.COLUMS * ws.ROWS);

    auto plain = std::make_unique<CKorviDoc>(view, ui);
    ASSERT_TRUE(plain->OnOpenDocument(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd"));
    plain->AttachWindow(&window);
    // At the default tolerance the plain iteration stops 1.4 mK short of the solution here.
    plain->Workspace().DirectSolve = 0;
    plain->Workspace().Tolerance = 1e-7f;
    ASSERT_TRUE(plain->OnCommand(ID_CALCULATE));
    ASSERT_GT(plain->Workspace().Repeat, 2);
    ASSERT_LT(plain->Workspace().Repeat, plain->Workspace().MaxRepeat);
    for (std::size_t n = 0; n < direct.size(); ++n) EXPECT_NEAR(plain->Workspace().TField1[n], direct[n], 1e-3f) << n;
}

class PlainWallFaultCalculation : public CalculationCommandTest,
                                  public ::testing::WithParamInterface<test::PlainWallFault> {};

TEST_P(PlainWallFaultCalculation, ShowsTheMessageAndLeavesTheSectionUncomputed) {
    Open("plain-wall.kvd");
    GetParam().apply(doc->Workspace());
    for (const int direct : {1, 0}) {
        ui.ClearMessages();
        doc->Workspace().DirectSolve = direct;
        ASSERT_TRUE(doc->OnCommand(ID_CALCULATE));
        EXPECT_EQ(ui.Messages(), (std::vector<std::string>{GetParam().message, "BoundaryCheck Fail"}));
        EXPECT_EQ(doc->Workspace().Computed, 0);
        EXPECT_EQ(doc->Workspace().COLUMS, 0);  // no mesh was built
        EXPECT_EQ(doc->Workspace().ShowColourMap, 0);
        EXPECT_FALSE(doc->IsModified());
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, PlainWallFaultCalculation, ::testing::ValuesIn(test::kPlainWallFaults),
                         [](const auto& info) { return std::string(info.param.name); });

/// The plain wall with its concrete's conductivity the least a float holds and 10 kW/(m*m)
/// into its top: the values pass every check, and the temperatures reach beyond what the
/// single-precision field can store.
void OverflowingConductivity(TempField& ws) {
    ws.Rects.Item(1).Conductivity = 1.2e-38f;
    ws.Rects.Item(1).Flux[Top] = 1e4f;
}

TEST_F(CalculationCommandTest, AFieldThatStopsBeingANumberStopsTheCalculationOnEitherPath) {
    Open("plain-wall.kvd");
    OverflowingConductivity(doc->Workspace());
    for (const int direct : {1, 0}) {
        ui.ClearMessages();
        doc->Workspace().DirectSolve = direct;
        ASSERT_TRUE(doc->OnCommand(ID_CALCULATE));
        ASSERT_FALSE(ui.Messages().empty());
        EXPECT_EQ(ui.Messages().back(), "第 1 个矩形的温度场或热流残差不是有限数，计算中止 !") << direct;
        EXPECT_EQ(doc->Workspace().Computed, 0);
        EXPECT_LE(doc->Workspace().Repeat, 100);  // found at the first look at the field, not at the cap
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST_F(CalculationCommandTest, AStoredFieldThatIsNotANumberIsNotUsedAsAStart) {
    Open("plain-wall.kvd");
    doc->Workspace().DirectSolve = 0;
    doc->Workspace().Tolerance = 1e-6f;
    ASSERT_TRUE(doc->OnCommand(ID_CALCULATE));
    TempField& ws = doc->Workspace();
    ASSERT_EQ(ws.Computed, 1);
    const int fresh = ws.Repeat;
    ASSERT_GT(fresh, 2);
    const std::vector<float> solved(ws.TField1.begin(), ws.TField1.begin() + ws.COLUMS * ws.ROWS);

    ws.TField1[7] = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(doc->OnCommand(ID_CALCULATE));
    ASSERT_EQ(ws.Computed, 1) << ui.Messages().back();
    EXPECT_EQ(ws.Repeat, fresh);  // the same iteration as from the initial field
    for (std::size_t n = 0; n < solved.size(); ++n) EXPECT_EQ(ws.TField1[n], solved[n]) << n;
}

}  // namespace
}  // namespace korvi
