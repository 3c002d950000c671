#pragma once

#include "model/Rect.h"
#include "platform/DialogModel.h"

namespace korvi {

/// The pan dialog: the shift of the whole section, whole millimetres across and up.
class CPanDlg : public DialogModel {
public:
    static constexpr int kDialogId = 148;
    static constexpr const char* kCaption = "                图形平移";
    static constexpr int kXId = 1041, kYId = 1042;

    /// The section the shift is checked against; the fields start at the last values.
    CPanDlg(const Rect& table, int lastX, int lastY) : m_X(lastX), m_Y(lastY), table_(table) {}

    int m_X;  // "水平移动：", mm
    int m_Y;  // "垂直移动：", mm

    int DialogId() const override { return kDialogId; }
    /// Refuses a shift that would take a live rectangle's coordinate beyond the allowed range.
    std::string Validate() const override;

private:
    const Rect& table_;
};

}  // namespace korvi
