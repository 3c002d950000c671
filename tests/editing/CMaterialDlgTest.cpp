/*
 * Exercises the material dialog directly, without running it through the UI services. The dialog
 * is built from the process state and the catalogue; its fields are then edited and passed to
 * Validate, ApplyToCatalogue, OnOK or OnCancel. Rows count from 0 while material numbers and
 * catalogue entries count from 1, and that offset of one runs through the tests.
 */
#include "editing/CMaterialDlg.h"
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/GbkText.h"

namespace korvi {
namespace {

TEST(CMaterialDlg, ShowsTheCatalogueWithTheCurrentMaterialSelected) {
    ProcessState state;
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    state.CurrentMaterial = 4;
    const CMaterialDlg dlg(state, catalogue);
    EXPECT_EQ(dlg.m_Selected, 3);
    EXPECT_EQ(dlg.m_Names[0], "钢筋混凝土    ");
    // Names keep the blanks that pad them in the catalogue, so comparisons must include them.
    EXPECT_EQ(dlg.m_Names[6], "??            ");
    EXPECT_FLOAT_EQ(dlg.m_Conductivity[2], 0.25f);
    EXPECT_FLOAT_EQ(dlg.m_Density[4], 1800.0f);
}

TEST(CMaterialDlg, OkMakesTheSelectedRowTheCurrentMaterial) {
    ProcessState state;
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    CMaterialDlg dlg(state, catalogue);
    dlg.m_Selected = 6;
    dlg.OnOK();
    EXPECT_EQ(state.CurrentMaterial, 7);
}

// Cancelling while in ModeDraw returns to ModeNone, but a dialog cancelled in ModeModify must not
// end that mode.
TEST(CMaterialDlg, CancelEndsOnlyTheDrawMode) {
    ProcessState state;
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    state.EditMode = EditMode::ModeDraw;
    CMaterialDlg(state, catalogue).OnCancel();
    EXPECT_EQ(state.EditMode, EditMode::ModeNone);
    state.EditMode = EditMode::ModeModify;
    CMaterialDlg(state, catalogue).OnCancel();
    EXPECT_EQ(state.EditMode, EditMode::ModeModify);
}

TEST(CMaterialDlg, StoresNamesCutTo30BytesAtACharacterBoundary) {
    ProcessState state;
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    CMaterialDlg dlg(state, catalogue);
    dlg.m_Names[0] = "a" + std::string(20 * 3, '\0');
    std::string name = "a";
    for (int i = 0; i < 16; ++i) name += "砖";  // 1 + 32 bytes in GBK
    dlg.m_Names[0] = name;
    dlg.ApplyToCatalogue(catalogue);
    // The name takes 1 + 16*2 = 33 bytes in GBK. Cutting at 30 would split the fifteenth
    // character, which occupies bytes 30 and 31, so the cut falls back to 29.
    const std::string_view stored = FieldBytes(catalogue.Names[1], kCatalogueNameBytes);
    EXPECT_EQ(stored.size(), 29u);  // 1 + 14 whole characters
    EXPECT_EQ(stored, Utf8ToGbk(name).substr(0, 29));
}

// Validation and storage have different limits: a name of 31 to 40 bytes passes here and is
// shortened when it is applied to the catalogue.
TEST(CMaterialDlg, RefusesNamesLongerThan40Bytes) {
    ProcessState state;
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    CMaterialDlg dlg(state, catalogue);
    EXPECT_EQ(dlg.Validate(), "");
    dlg.m_Names[2] = std::string(40, 'x');
    EXPECT_EQ(dlg.Validate(), "");
    dlg.m_Names[2] = std::string(19, 'x') + "砖砖砖";  // 25 bytes, 22 characters
    EXPECT_EQ(dlg.Validate(), "");
    dlg.m_Names[2] = std::string(41, 'x');
    EXPECT_NE(dlg.Validate(), "");
}

TEST(CMaterialDlg, RefusesAConductivityThatIsNotPositiveAndFinite) {
    ProcessState state;
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    CMaterialDlg dlg(state, catalogue);
    // NaN needs its own check, since it compares false with everything and would slip past a plain
    // test for values at or below zero.
    for (const float lambda : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        dlg.m_Conductivity[4] = lambda;
        // The message numbers materials from 1, so index 4 is reported as 5.
        EXPECT_EQ(dlg.Validate(), Format("第 5 种材料的导热系数 %g W/(m*K) 不是正的有限数 ！", static_cast<double>(lambda)));
    }
    dlg.m_Conductivity[4] = 1e-6f;
    EXPECT_EQ(dlg.Validate(), "");
    // The upper bound is inclusive: 10000 itself passes.
    dlg.m_Conductivity[4] = 1e4f;
    EXPECT_EQ(dlg.Validate(), "");
    dlg.m_Conductivity[4] = 2e4f;
    EXPECT_EQ(dlg.Validate(), "第 5 种材料的导热系数 20000 W/(m*K) 超过上限 10000 W/(m*K) ！");
}

}  // namespace
}  // namespace korvi
