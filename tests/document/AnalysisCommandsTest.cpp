/*
 * Runs the document's analysis commands on a one-rectangle wall whose figures can be worked out by
 * hand. The fixture solves the wall, then clears the modified flag and the messages, so a test
 * sees what its own command did. Commands go in through OnCommand, and their effects are read back
 * from the scripted UI, the window's pixels and the workspace. A dialog's answer has to be queued
 * before the command that opens it. Some tests write straight to the workspace after the solve,
 * which leaves the stored result in place for the command to work on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/CDewPointDlg.h"
#include "results/HeatFlowSummary.h"
#include "results/LinearTransmittance.h"
#include "results/ResultLayers.h"
#include "support/SectionBuilder.h"

namespace korvi {
namespace {

using namespace test;

// The solved wall of 200 mm, λ 1, warm air left and cold air right, on a window.
class AnalysisCommandsTest : public ::testing::Test {
protected:
    ViewGeometry view;
    ScriptedUiServices ui;
    HeadlessWindow window{800, 600};
    // Built from view and ui, so both must be declared above it; ws below refers into the document
    // and must come after it.
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);
    TempField& ws = doc->Workspace();

    void SetUp() override {
        view.ViewTop = 1100;
        // Zero flux on two opposite sides leaves the heat only the way from left to right, so U =
        // 1/(1/8.7 + 0.2 + 1/23) = 2.790 W/(m²·K) holds over the full 1 m height.
        const int k = AddRect(ws, {100, 0, 300, 1000, 20, 10, 1.0f,
                                   {ThirdKindSide(20, 8.7f), SecondKindSide(0), ThirdKindSide(-10, 23),
                                    SecondKindSide(0)}});
        // The rectangle serves as its own main section, and its right side is the edge whose flow
        // and length count. ψ therefore compares the wall with itself and must come out as 0.
        ws.Rects.Item(k).ResistanceFlag = 1;
        ws.Rects.Item(k).HeatFlowFlag[Right] = ws.Rects.Item(k).LengthFlag[Right] = 1;
        ASSERT_TRUE(doc->RunCalculation().Computed());
        doc->SetModifiedFlag(false);
        // Attached after the solve, so nothing the calculation does can show up among this
        // window's invalidations.
        doc->AttachWindow(&window);
        ui.ClearMessages();
    }
};

TEST_F(AnalysisCommandsTest, PsiShowsItsStagesTwoSecondsApartThenTheMessage) {
    ASSERT_TRUE(doc->OnCommand(ID_LINEAR_TRANSMITTANCE));
    // Three waits of 2000 ms.
    EXPECT_EQ(ui.SleptMilliseconds(), 6000);
    ASSERT_EQ(ui.Messages().size(), 1u);
    // The result's own text, then ψ to four decimals with L2D on a line of their own, then the
    // mesh the figures came from.
    const LinearTransmittance psi = ComputeLinearTransmittance(ws);
    EXPECT_EQ(ui.Messages()[0], LinearTransmittanceMessage(psi) +
                                    "\n ψ = 0.0000 W/(m*K)    L2D = 2.7900 W/(m*K)\nMesh: user mesh, 20 x 10 nodes\n");
    // 30 K drives 83.7 W through 1 m of wall, and 83.7/30 = 2.79. The tolerance is half a unit of
    // the fourth decimal, the precision the message prints.
    EXPECT_NEAR(psi.Headline()->L2D, 2.79, 5e-5);
    EXPECT_NE(ui.Messages()[0].find("热桥线传热系数：  0.00 W/(m*K)"), std::string::npos) << ui.Messages()[0];
    // The marked right side (x = 300 mm, client columns 299 and 300) was drawn last, in
    // colour 3, over its drawing in colour 1; the main section's mesh lines lie inside.
    EXPECT_EQ(window.Surface().Pixel(300, 400), doc->State().MaterialColours[3]);
    EXPECT_EQ(window.Surface().Pixel(299, 400), doc->State().MaterialColours[3]);
    EXPECT_EQ(window.Surface().Pixel(110, 400), doc->State().MaterialColours[0]);  // a mesh line
    EXPECT_FALSE(doc->IsModified());
    // The stages are on the surface although no repaint was requested: the command draws them
    // itself.
    EXPECT_TRUE(window.Invalidations().empty());
}

TEST_F(AnalysisCommandsTest, PsiWithoutItsAirsSaysSoWithoutWaiting) {
    // Without this mark there is no main section to take the two air temperatures from.
    ws.Rects.Item(0).ResistanceFlag = 0;
    doc->OnCommand(ID_LINEAR_TRANSMITTANCE);
    EXPECT_EQ(ui.SleptMilliseconds(), 0);
    // With the marks it looks for named on a line of its own.
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{std::string(kTransmittanceConditionsMessage) +
                                                       "\n 需在矩形的属性中勾选：“热流”和“长度”（所计算的边），“计算热阻”（主断面的矩形）。"}));
    // Equal to a fresh canvas, so the refusal comes before any stage is drawn.
    EXPECT_EQ(window.Surface().Pixels(), Canvas(800, 600).Pixels());
}

TEST_F(AnalysisCommandsTest, PsiWithAZeroCoefficientIsRefusedWithoutWaiting) {
    // The surface resistance 1/α has no finite value at zero.
    ws.Rects.Item(0).Alpha[Left] = 0.0f;
    doc->OnCommand(ID_LINEAR_TRANSMITTANCE);
    EXPECT_EQ(ui.SleptMilliseconds(), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].find("热桥线传热系数："), std::string::npos);
}

TEST_F(AnalysisCommandsTest, SummaryShowsTheLongText) {
    ASSERT_TRUE(doc->OnCommand(ID_HEAT_FLOW_SUMMARY));
    ASSERT_EQ(ui.Messages().size(), 1u);
    // The same workspace is evaluated again here, so the command may add only the mesh line to the
    // shared text.
    EXPECT_EQ(ui.Messages()[0], HeatFlowSummaryText(ComputeHeatFlowSummary(ws)) + "\nMesh: user mesh, 20 x 10 nodes\n");
    EXPECT_NE(ui.Messages()[0].find("外界气温"), std::string::npos);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(AnalysisCommandsTest, DewPointStretchesTheScaleWhicheverButtonClosesTheDialog) {
    // The scale and flags are put back on each pass, otherwise the Cancel pass would find the
    // values the Ok pass left and prove nothing.
    for (const bool ok : {true, false}) {
        ws.ScaleLow = -10.0f;
        ws.ScaleHigh = 20.0f;
        ws.ShowColourMap = ws.ShowColourScale = 0;
        doc->SetModifiedFlag(false);
        // The list of dialogs keeps growing over both passes, hence a count relative to this one.
        const std::size_t dialogs = ui.DialogsRun().size();
        if (ok) {
            ui.QueueOk();
        } else {
            ui.QueueCancel();
        }
        ASSERT_TRUE(doc->OnCommand(ID_DEW_POINT));
        ASSERT_EQ(ui.DialogsRun().size(), dialogs + 1);
        EXPECT_EQ(ui.DialogsRun().back(), CDewPointDlg::kDialogId);
        // 12.04 °C is the dew point of air at 20 °C and 60 %.
        EXPECT_NEAR(ws.ScaleLow, 12.04, 0.005) << ok;
        EXPECT_EQ(ws.ScaleHigh, 20.0f) << ok;
        EXPECT_EQ(ws.ShowColourMap, 1);
        EXPECT_EQ(ws.ShowColourScale, 1);
        EXPECT_TRUE(doc->IsModified());
    }
}

// The plain wall's inner surface: fRsi = 1 − U/8.7 with U = 1/(1/8.7 + 0.2 + 1/23), about
// 0.6793; at 20 °C and 60 % ISO 13788 asks for 0.8478, so the dialog shows a mould risk, and
// the map hatches what is colder than θsi,mould = 15.43 °C until the scale is set otherwise.
TEST_F(AnalysisCommandsTest, DewPointShowsTheMouldCheckAndHatchesTheColderParts) {
    // The answer runs while the dialog is open: it sets a text as typing would, then reports the
    // change so that the dependent texts are worked out again. The required factor follows from
    // the mould temperature, (15.43 + 10)/30 ≈ 0.848.
    ui.QueueAnswer([](DialogModel& model) {
        auto& d = dynamic_cast<CDewPointDlg&>(model);
        EXPECT_EQ(d.m_MouldTempText, " 15.43");
        EXPECT_EQ(d.m_RequiredFactorText, "0.8478");
        EXPECT_EQ(d.m_SectionFactorText, "0.6793");
        EXPECT_EQ(d.m_MouldVerdictText, "有霉变危险");
        // Drier air lowers the required factor below the wall's 0.6793, which turns the verdict.
        d.m_HumidityText = "30";
        d.OnEditChange(CDewPointDlg::kHumidityId);
        EXPECT_EQ(d.m_MouldVerdictText, "满足");
        // Back to 60 %, because the hatch temperature checked after Ok comes from the humidity
        // left in the dialog.
        d.m_HumidityText = "60";
        d.OnEditChange(CDewPointDlg::kHumidityId);
        // At ISO 13788's Rsi = 0.25: fRsi = 1 − 0.25·U' with U' = 1/(0.25 + 0.2 + 1/23).
        d.m_AtStandardRsi = true;
        d.OnEditChange(CDewPointDlg::kStandardRsiId);
        EXPECT_EQ(d.m_SectionFactorText, "0.4934");
        d.m_AtStandardRsi = false;
        d.OnEditChange(CDewPointDlg::kStandardRsiId);
        EXPECT_EQ(d.m_SectionFactorText, "0.6793");
        return DialogResult::Ok;
    });
    ASSERT_TRUE(doc->OnCommand(ID_DEW_POINT));
    EXPECT_EQ(ws.ShowMouldHatch, 1);
    EXPECT_NEAR(ws.MouldHatchTemp, 15.43, 0.005);
    EXPECT_EQ(ScreenLayers(ws).colderHatch, ws.MouldHatchTemp);

    // A plain Ok in the scale bounds dialog is enough to end the hatching.
    ui.QueueOk();
    ASSERT_TRUE(doc->OnCommand(ID_SCALE_BOUNDS));
    EXPECT_EQ(ws.ShowMouldHatch, 0);
    EXPECT_FALSE(ScreenLayers(ws).colderHatch.has_value());
}

TEST_F(AnalysisCommandsTest, ATypedIndoorTemperatureChangesTheDewPointButNotTheScaleTop) {
    ui.QueueAnswer([](DialogModel& model) {
        auto& d = dynamic_cast<CDewPointDlg&>(model);
        EXPECT_EQ(d.m_DewPointText, "  12.0");
        d.m_IndoorText = "25";
        d.OnEditChange(CDewPointDlg::kIndoorId);
        return DialogResult::Ok;
    });
    doc->OnCommand(ID_DEW_POINT);
    // Air at 25 °C and 60 % has its dew point near 16.7 °C; the top stays at 20 because the typed
    // value does not alter the section.
    EXPECT_NEAR(ws.ScaleLow, 16.72, 0.01);
    EXPECT_EQ(ws.ScaleHigh, 20.0f);
}

TEST_F(AnalysisCommandsTest, ASaturatedRoomKeepsTheScaleInOrder) {
    ui.QueueAnswer([](DialogModel& model) {
        auto& d = dynamic_cast<CDewPointDlg&>(model);
        d.m_HumidityText = "100";
        d.OnEditChange(CDewPointDlg::kHumidityId);
        return DialogResult::Ok;
    });
    doc->OnCommand(ID_DEW_POINT);
    EXPECT_LE(ws.ScaleLow, ws.ScaleHigh);
    // At 100 % the dew point equals the air's 20 °C, which is also the top of the scale. The top
    // is then raised by about 0.01 K so that the range does not collapse to nothing.
    EXPECT_EQ(ws.ScaleLow, 20.0f);
    EXPECT_NEAR(ws.ScaleHigh, 20.01, 0.01);
}

TEST_F(AnalysisCommandsTest, ADewPointThatIsNoNumberIsNeverStored) {
    ws.ScaleLow = -10.0f;
    ws.ScaleHigh = 20.0f;
    ui.QueueAnswer([](DialogModel& model) {
        auto& d = dynamic_cast<CDewPointDlg&>(model);
        // Completely dry air has no dew point, so the text stays blank and Ok must leave both
        // bounds alone.
        d.m_HumidityText = "0";
        d.OnEditChange(CDewPointDlg::kHumidityId);
        EXPECT_EQ(d.m_DewPointText, "");
        return DialogResult::Ok;
    });
    doc->OnCommand(ID_DEW_POINT);
    EXPECT_EQ(ws.ScaleLow, -10.0f);
    EXPECT_EQ(ws.ScaleHigh, 20.0f);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(ws.ShowColourMap, 1);
}

TEST_F(AnalysisCommandsTest, DewPointWithoutAThirdKindSideChangesNothing) {
    // Fixed temperatures instead of the airs: a table the stored result still fits.
    for (int side = Left; side <= Top; ++side) ws.Rects.Item(0).Kind[side] = FirstKind;
    // Taken before the command, since the values to be preserved are those the fixture's
    // calculation left.
    const float low = ws.ScaleLow, high = ws.ScaleHigh;
    const int map = ws.ShowColourMap;
    doc->OnCommand(ID_DEW_POINT);
    EXPECT_TRUE(ui.DialogsRun().empty());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ws.ScaleLow, low);
    EXPECT_EQ(ws.ScaleHigh, high);
    EXPECT_EQ(ws.ShowColourMap, map);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(AnalysisCommandsTest, TheAnalysesNeedAResult) {
    for (int id : {ID_LINEAR_TRANSMITTANCE, ID_HEAT_FLOW_SUMMARY, ID_DEW_POINT}) {
        EXPECT_TRUE(doc->UpdateCommand(id).enabled) << id;
        ws.Computed = 0;
        EXPECT_FALSE(doc->UpdateCommand(id).enabled) << id;
        // Restored so that the next command starts from the enabled state.
        ws.Computed = 1;
    }
}

}  // namespace
}  // namespace korvi
