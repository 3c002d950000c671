#pragma once

#include "editing/CopyDirectionDlg.h"

namespace korvi {

/// Dialog 171: copy a column of rectangles to the left or to the right.
class CCopyColumnDlg : public CopyDirectionDlg {
public:
    static constexpr int kDialogId = 171;
    static constexpr Choice kChoices[] = {{1053, "向左复制", CopyDirection::Left},
                                          {1054, "向右复制", CopyDirection::Right}};
    explicit CCopyColumnDlg(ProcessState& state) : CopyDirectionDlg(state, 2) {}
    int DialogId() const override { return kDialogId; }
    const char* Caption() const override { return "复制一列矩形"; }
    std::span<const Choice> Choices() const override { return kChoices; }
};

}  // namespace korvi
