#pragma once

#include <string>

#include "platform/DialogModel.h"
#include "solver/TempField.h"

namespace korvi {

/// The end conditions of a calculation: the largest heat-flux residual allowed, the
/// iteration cap, and whether the node equations are first solved directly (the box below the
/// two fields; cleared, the plain iteration runs alone).
class CEndConditionDlg : public DialogModel {
public:
    static constexpr int kDialogId = 147;
    static constexpr const char* kCaption = "        设定计算结束条件";
    static constexpr int kToleranceId = 1039;
    static constexpr int kMaxRepeatId = 1040;
    static constexpr int kDirectSolveId = 1041;
    static constexpr const char* kDirectSolveCaption = "直接求解";
    static constexpr float kMinTolerance = 1e-9f;
    static constexpr float kMaxTolerance = 0.01f;
    static constexpr int kMinMaxRepeat = 100000;
    static constexpr int kMaxMaxRepeat = 1000000;

    float m_Tolerance = 0;  // W/(m*m)
    int m_MaxRepeat = 0;
    bool m_DirectSolve = true;  // check box kDirectSolveId

    int DialogId() const override { return kDialogId; }
    std::string Validate() const override;

    /// Fills the members from the workspace's Tolerance, MaxRepeat and DirectSolve.
    void Load(const TempField& workspace);

    /// Stores the confirmed end conditions into the workspace.
    void Store(TempField& workspace) const;
};

}  // namespace korvi
