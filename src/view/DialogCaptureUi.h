#pragma once

#include <functional>

#include "platform/UiServices.h"
#include "view/MouseCapture.h"

namespace korvi {

/// The user-interface services the view's clicks use: those of the program, with the mouse
/// capture given back around every dialog and message box, so that a dialog opened during the
/// rubber band gets its own clicks. After the dialog the modes are brought up to date (a
/// gesture whose mode ended meanwhile gives up its capture) and the capture is taken again
/// only when the gesture goes on.
class DialogCaptureUi : public UiServices {
public:
    /// All outlive this object; followModes runs after each dialog.
    DialogCaptureUi(UiServices& ui, MouseCapture& capture, std::function<void()> followModes)
        : ui_(ui), capture_(capture), followModes_(std::move(followModes)) {}

    void MessageBox(std::string_view text) override;
    DialogResult RunModal(DialogModel& model) override;
    void SetCursor(CursorShape shape) override { ui_.SetCursor(shape); }
    void SetStatusPane(int pane, std::string_view text) override { ui_.SetStatusPane(pane, text); }
    bool IsCtrlDown() const override { return ui_.IsCtrlDown(); }
    bool IsShiftDown() const override { return ui_.IsShiftDown(); }
    bool IsCapsLockOn() const override { return ui_.IsCapsLockOn(); }
    void Sleep(int milliseconds) override { ui_.Sleep(milliseconds); }
    long long TickCount() const override { return ui_.TickCount(); }

private:
    /// Runs show with the capture suspended, then follows the modes and resumes it.
    template <typename Show>
    auto WithoutCapture(Show show);

    UiServices& ui_;
    MouseCapture& capture_;
    std::function<void()> followModes_;
};

}  // namespace korvi
