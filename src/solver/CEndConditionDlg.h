#pragma once

#include <string>

#include "platform/DialogModel.h"
#include "solver/TempField.h"

namespace korvi {

/// The end conditions of a calculation: the largest heat-flux residual allowed, the
/// iteration cap, whether the node equations are first solved directly (the box below the
/// two fields; cleared, the plain iteration runs alone), and whether the section is then also
/// solved on its automatic mesh, to which estimated error of the heat flow.
class CEndConditionDlg : public DialogModel {
public:
    static constexpr int kDialogId = 147;
    static constexpr const char* kCaption = "        设定计算结束条件";
    static constexpr int kToleranceId = 1039;
    static constexpr int kMaxRepeatId = 1040;
    static constexpr int kDirectSolveId = 1041;
    static constexpr const char* kDirectSolveCaption = "直接求解";
    static constexpr int kAutoMeshId = 1042;
    static constexpr const char* kAutoMeshCaption = "自动网格";
    static constexpr int kAutoMeshTargetId = 1043;
    static constexpr float kMinAutoMeshTarget = 0.001f;  // percent of the heat flow
    static constexpr float kMaxAutoMeshTarget = 10.0f;
    static constexpr float kMinTolerance = 1e-9f;
    static constexpr float kMaxTolerance = 0.01f;
    static constexpr int kMinMaxRepeat = 100000;
    static constexpr int kMaxMaxRepeat = 1000000;

    float m_Tolerance = 0;  // W/(m*m)
    int m_MaxRepeat = 0;
    bool m_DirectSolve = true;  // check box kDirectSolveId
    bool m_AutoMesh = false;          // check box kAutoMeshId: also the automatic mesh
    float m_AutoMeshTarget = 0.1f;    // its target, percent of the heat flow

    int DialogId() const override { return kDialogId; }
    std::string Validate() const override;

    /// Fills the members from the workspace's Tolerance, MaxRepeat, DirectSolve, AutoMesh and
    /// AutoMeshTarget.
    void Load(const TempField& workspace);

    /// Stores the confirmed end conditions into the workspace.
    void Store(TempField& workspace) const;
};

}  // namespace korvi
