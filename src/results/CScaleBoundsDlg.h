#pragma once

#include <string>

#include "platform/DialogModel.h"
#include "solver/TempField.h"

namespace korvi {

/// The bounds of the temperature colour scale, with the highest and lowest temperature the
/// section's surroundings impose (air and fixed surface temperatures) for information.
class CScaleBoundsDlg : public DialogModel {
public:
    static constexpr int kDialogId = 150;
    static constexpr const char* kCaption = "                设定温度颜色标尺的上下界";
    static constexpr int kHighId = 1045;
    static constexpr int kLowId = 1046;
    static constexpr int kOutsideMaxId = 1047;
    static constexpr int kOutsideMinId = 1048;
    static constexpr float kLimit = 1000.0f;
    /// Shown in place of the two outside temperatures when no side imposes one.
    static constexpr const char* kNoOutsideText = "无第一、三类边界";

    float m_High = 0;
    float m_Low = 0;
    float m_OutsideMax = 0;  // read-only
    float m_OutsideMin = 0;  // read-only
    bool m_HasOutside = false;  // whether any side gave the two above

    int DialogId() const override { return kDialogId; }
    std::string Validate() const override;

    /// Fills the members from the workspace: the current bounds, and the largest and smallest
    /// Temp over the first- and third-kind sides of the live records (the other kinds hold a
    /// placeholder there, not a temperature). Without any such side m_HasOutside is false and
    /// the two outside members are 0.
    void Load(const TempField& workspace);

    /// Stores the confirmed bounds, exchanged when the upper one is below the lower one.
    void Store(TempField& workspace) const;
};

}  // namespace korvi
