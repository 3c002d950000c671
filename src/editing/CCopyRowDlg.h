/*
 * Narrows the copy directions to up and down for a whole row and passes them to CopyDirectionDlg.
 */
#pragma once

#include "editing/CopyDirectionDlg.h"

namespace korvi {

/// Dialog 170: copy a row of rectangles up or down.
class CCopyRowDlg : public CopyDirectionDlg {
public:
    static constexpr int kDialogId = 170;
    static constexpr Choice kChoices[] = {{1052, "向上复制", CopyDirection::Up}, {1055, "向下复制", CopyDirection::Down}};
    explicit CCopyRowDlg(ProcessState& state) : CopyDirectionDlg(state, 2) {}
    int DialogId() const override { return kDialogId; }
    const char* Caption() const override { return "复制一行矩形"; }
    // The span points into the static table, so it stays valid after the dialog is gone.
    std::span<const Choice> Choices() const override { return kChoices; }
};

}  // namespace korvi
