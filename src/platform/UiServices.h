#pragma once

#include <string>
#include <string_view>

#include "platform/DialogModel.h"

namespace korvi {

enum class CursorShape { Arrow, Cross, Wait };

/// The user-interface services the program's logic needs from whatever shows it: message boxes,
/// modal dialogs, the cursor, the status bar, the keyboard state and time. Texts are UTF-8.
class UiServices {
public:
    virtual ~UiServices() = default;

    /// Shows a modal message box with an OK button and waits until it is closed.
    virtual void MessageBox(std::string_view text) = 0;

    /// Runs a dialog modally. On OK the implementation has called model.Validate() (showing its
    /// message and keeping the dialog open while it fails) and then model.OnOK(); on Cancel it
    /// has called model.OnCancel().
    virtual DialogResult RunModal(DialogModel& model) = 0;

    virtual void SetCursor(CursorShape shape) = 0;

    /// Writes text into a pane of the status bar (0 is the message pane, 1 to 3 the read-outs).
    virtual void SetStatusPane(int pane, std::string_view text) = 0;

    virtual bool IsCtrlDown() const = 0;
    virtual bool IsShiftDown() const = 0;
    virtual bool IsCapsLockOn() const = 0;

    virtual void Sleep(int milliseconds) = 0;

    /// Milliseconds since some fixed moment, for time-outs.
    virtual long long TickCount() const = 0;
};

}  // namespace korvi
