#pragma once

#include <string>

#include "platform/DialogModel.h"
#include "results/PointGrid.h"

namespace korvi {

/// The grid of the point table: the first point X0, Y0 and the spacings DX, DY as typed texts
/// (world mm, read by their leading number, 0 when there is none), and the numbers of points
/// across and up.
class CPointOutputDlg : public DialogModel {
public:
    static constexpr int kDialogId = 173;
    static constexpr const char* kCaption = "输出各点的温度";
    static constexpr int kX0Id = 1061;
    static constexpr int kDXId = 1062;
    static constexpr int kNxId = 1063;
    static constexpr int kY0Id = 1064;
    static constexpr int kDYId = 1065;
    static constexpr int kNyId = 1066;

    std::string m_X0 = "0";
    std::string m_DX = "0";
    int m_Nx = 1;
    std::string m_Y0 = "0";
    std::string m_DY = "0";
    int m_Ny = 1;

    int DialogId() const override { return kDialogId; }

    /// Nx or Ny was edited: a count below 1 becomes 1.
    void OnEditChange(int controlId) override;

    /// Refuses a coordinate too large for a number of the table, and counts beyond
    /// kMaxGridPointsPerLine each or kMaxGridPoints together.
    std::string Validate() const override;

    /// The grid the fields describe (meaningful once Validate found nothing).
    PointGrid Grid() const;
};

}  // namespace korvi
