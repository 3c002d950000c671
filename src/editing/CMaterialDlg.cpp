/*
 * Edits a working copy of the material catalogue: the constructor loads entries 1..7 into rows
 * 0..6 and Validate checks them. OnOK stores only the chosen material; edited names and numbers
 * reach a catalogue through ApplyToCatalogue alone.
 */
#include "editing/CMaterialDlg.h"

#include "model/GbkText.h"
#include "platform/Format.h"
#include "solver/BoundaryCheck.h"

namespace korvi {

CMaterialDlg::CMaterialDlg(ProcessState& state, const MaterialCatalogue& c) : state_(state) {
    for (int k = 0; k < kRows; ++k) {
        m_Names[k] = FieldToUtf8(c.Names[k + 1], kCatalogueNameBytes);
        m_Conductivity[k] = c.Conductivity[k + 1];
        m_Density[k] = c.Density[k + 1];
    }
    // Material 3 selects row 2; an index outside the catalogue falls back to row 0.
    m_Selected = IsMaterialIndex(state.CurrentMaterial) ? state.CurrentMaterial - 1 : 0;
}

std::string CMaterialDlg::Validate() const {
    for (int k = 0; k < kRows; ++k) {
        // The length is taken after conversion, because a Chinese character has two bytes in GBK
        // but usually three in UTF-8.
        if (Utf8ToGbk(m_Names[k]).size() > kMaxNameBytes) {
            return Format("第 %d 种材料的名称太长，最多 %zu 个字节 ！", k + 1, kMaxNameBytes);
        }
        // The calculation refuses the same conductivities.
        if (!ValidConductivity(m_Conductivity[k])) {
            return ConductivityProblem(m_Conductivity[k], Format("第 %d 种材料", k + 1), " ！");
        }
    }
    if (m_Selected < 0 || m_Selected >= kRows) return "请选择一种材料 ！";
    return {};
}

void CMaterialDlg::OnOK() { state_.CurrentMaterial = m_Selected + 1; }

void CMaterialDlg::OnCancel() {
    if (state_.EditMode == EditMode::ModeDraw) state_.EditMode = EditMode::ModeNone;
}

void CMaterialDlg::ApplyToCatalogue(MaterialCatalogue& catalogue) const {
    for (int k = 0; k < kRows; ++k) {
        catalogue.Conductivity[k + 1] = m_Conductivity[k];
        catalogue.Density[k + 1] = m_Density[k];
        StoreField(catalogue.Names[k + 1], kCatalogueNameBytes,
                   CutGbk(Utf8ToGbk(m_Names[k]), kCatalogueNameKeptBytes));
    }
}

}  // namespace korvi
