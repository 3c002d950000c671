/*
 * Offers the four directions in which a single rectangle can be copied, as a fixed table that the
 * overrides hand to CopyDirectionDlg together with the caption and dialog number.
 */
#pragma once

#include "editing/CopyDirectionDlg.h"

namespace korvi {

/// Dialog 167: copy one rectangle up, down, left or right.
class CCopyDlg : public CopyDirectionDlg {
public:
    static constexpr int kDialogId = 167;
    // A direction keeps its control id in all three copy dialogs: 1053 and 1054 serve the column
    // dialog too, 1052 and 1055 the row dialog.
    static constexpr Choice kChoices[] = {{1052, "向上复制", CopyDirection::Up},
                                          {1055, "向下复制", CopyDirection::Down},
                                          {1053, "向左复制", CopyDirection::Left},
                                          {1054, "向右复制", CopyDirection::Right}};
    explicit CCopyDlg(ProcessState& state) : CopyDirectionDlg(state, 4) {}
    int DialogId() const override { return kDialogId; }
    const char* Caption() const override { return "复制一个矩形"; }
    std::span<const Choice> Choices() const override { return kChoices; }
};

}  // namespace korvi
