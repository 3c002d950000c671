#pragma once

#include "model/ProcessState.h"
#include "model/Rect.h"
#include "platform/DialogModel.h"

namespace korvi {

/// The move dialog of one rectangle: its shift in x and y, mm, starting at the last shift
/// confirmed. OK keeps the shift as the last one.
class CMoveDlg : public DialogModel {
public:
    static constexpr int kDialogId = 169;
    static constexpr const char* kCaption = "矩形平移";
    static constexpr int kXId = 1056, kYId = 1057;

    CMoveDlg(const Rect& table, int slot, ProcessState& state)
        : m_X(state.LastMoveX), m_Y(state.LastMoveY), table_(table), slot_(slot), state_(state) {}

    float m_X;  // "X方向移动", mm
    float m_Y;  // "Y方向移动", mm

    int DialogId() const override { return kDialogId; }
    /// Refuses a shift that is not finite, would take a coordinate beyond the allowed range or
    /// would lay the rectangle over another one.
    std::string Validate() const override;
    void OnOK() override;

private:
    const Rect& table_;
    int slot_;
    ProcessState& state_;
};

/// Shifts a rectangle by dx and dy, mm.
void MoveRect(RectItem& r, float dx, float dy);

}  // namespace korvi
