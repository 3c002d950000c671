#pragma once

#include <span>

#include "editing/CopyDirection.h"
#include "model/ProcessState.h"
#include "platform/DialogModel.h"

namespace korvi {

/// What the three copy dialogs share: a radio group of directions whose value is the position
/// of the chosen button, starting at the last copy direction, which OK stores back.
/// A last direction that is not one of the dialog's own codes selects no button, and OK then
/// asks for a choice.
class CopyDirectionDlg : public DialogModel {
public:
    /// One radio button: its control id, its text and the direction it stands for.
    struct Choice {
        int controlId;
        const char* label;
        CopyDirection direction;
    };
    static constexpr const char* kOkText = "确认复制";
    static constexpr const char* kCancelText = "取消复制";

    int m_Direction;  // position of the chosen button, or −1 for none

    virtual const char* Caption() const = 0;
    /// The buttons in their order: button k gives the code k.
    virtual std::span<const Choice> Choices() const = 0;
    /// The direction of the chosen button (only after a successful Validate).
    CopyDirection Direction() const { return Choices()[static_cast<std::size_t>(m_Direction)].direction; }

    std::string Validate() const override;
    void OnOK() override { state_.LastCopyDir = m_Direction; }

protected:
    CopyDirectionDlg(ProcessState& state, int choiceCount);

private:
    ProcessState& state_;
};

}  // namespace korvi
