#pragma once

#include "platform/UiServices.h"

namespace korvi {

/// UiServices where nobody watches or answers: every dialog is cancelled, and the cursor, the
/// status bar, the keyboard and waits are left alone. What becomes of a message box is the
/// subclass's own choice.
class UnattendedUiServices : public UiServices {
public:
    DialogResult RunModal(DialogModel& model) override {
        model.OnCancel();
        return DialogResult::Cancel;
    }
    void SetCursor(CursorShape) override {}
    void SetStatusPane(int, std::string_view) override {}
    bool IsCtrlDown() const override { return false; }
    bool IsShiftDown() const override { return false; }
    bool IsCapsLockOn() const override { return false; }
    void Sleep(int) override {}
    /// The steady clock's milliseconds.
    long long TickCount() const override;
};

}  // namespace korvi
