/*
 * Carries the end conditions between the workspace and the dialog's fields: Load fills them,
 * Validate gives the first range problem or an empty text, and Store writes them back without
 * checking.
 */
#include "solver/CEndConditionDlg.h"

#include "platform/RangeCheck.h"

namespace korvi {

std::string CEndConditionDlg::Validate() const {
    std::string problem = CheckRange(m_Tolerance, kMinTolerance, kMaxTolerance);
    if (problem.empty()) problem = CheckRange(static_cast<long long>(m_MaxRepeat), kMinMaxRepeat, kMaxMaxRepeat);
    // The target is checked only while the automatic mesh is chosen.
    if (problem.empty() && m_AutoMesh) problem = CheckRange(m_AutoMeshTarget, kMinAutoMeshTarget, kMaxAutoMeshTarget);
    return problem;
}

void CEndConditionDlg::Load(const TempField& workspace) {
    m_Tolerance = workspace.Tolerance;
    m_MaxRepeat = workspace.MaxRepeat;
    m_DirectSolve = workspace.DirectSolve != 0;
    m_AutoMesh = workspace.AutoMesh != 0;
    m_AutoMeshTarget = workspace.AutoMeshTarget;
}

void CEndConditionDlg::Store(TempField& workspace) const {
    workspace.Tolerance = m_Tolerance;
    workspace.MaxRepeat = m_MaxRepeat;
    // Flags are stored as 0 or 1, whatever nonzero value was loaded.
    workspace.DirectSolve = m_DirectSolve ? 1 : 0;
    workspace.AutoMesh = m_AutoMesh ? 1 : 0;
    workspace.AutoMeshTarget = m_AutoMeshTarget;
}

}  // namespace korvi
