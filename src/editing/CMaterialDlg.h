#pragma once

#include <array>
#include <string>

#include "model/MaterialCatalogue.h"
#include "model/ProcessState.h"
#include "platform/DialogModel.h"

namespace korvi {

/// The material dialog: edits the seven catalogue entries and picks the current material.
/// Members hold what the controls show, names in UTF-8.
class CMaterialDlg : public DialogModel {
public:
    static constexpr int kDialogId = 144;
    static constexpr int kRows = kLastMaterial;
    /// Longest name the name fields accept, in bytes of the stored text.
    static constexpr std::size_t kMaxNameBytes = 40;

    /// Control ids of row k (catalogue entry k + 1): radio button, name, conductivity, density.
    static constexpr std::array<int, kRows> kRadioIds = {1010, 1011, 1009, 1017, 1015, 1016, 1012};
    static constexpr int kFirstNameId = 1032;
    static constexpr int kFirstConductivityId = 1018;
    static constexpr int kFirstDensityId = 1025;

    static constexpr const char* kCaption = "                            材料选择";

    /// Fills the members from the catalogue, with the row of CurrentMaterial selected.
    CMaterialDlg(ProcessState& state, const MaterialCatalogue& catalogue);

    int m_Selected = 0;  // row 0..6
    std::array<std::string, kRows> m_Names;
    std::array<float, kRows> m_Conductivity{};
    std::array<float, kRows> m_Density{};

    int DialogId() const override { return kDialogId; }
    std::string Validate() const override;
    /// Makes the selected row the current material.
    void OnOK() override;
    /// Ends the draw mode when it was on.
    void OnCancel() override;

    /// Writes the seven rows into the catalogue, names cut to their first 30 bytes.
    void ApplyToCatalogue(MaterialCatalogue& catalogue) const;

private:
    ProcessState& state_;
};

}  // namespace korvi
