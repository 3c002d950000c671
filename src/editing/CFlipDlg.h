#pragma once

#include "platform/DialogModel.h"

namespace korvi {

/// The flip dialog: mirror the section across (horizontal), up and down (vertical), or both.
class CFlipDlg : public DialogModel {
public:
    static constexpr int kDialogId = 149;
    static constexpr const char* kCaption = "          图形翻转";
    static constexpr int kHorizontalId = 1043, kVerticalId = 1044;

    bool m_Horizontal = false;  // "水平翻转"
    bool m_Vertical = false;    // "垂直翻转"

    int DialogId() const override { return kDialogId; }
};

}  // namespace korvi
