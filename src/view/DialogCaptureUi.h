#pragma once

#include <functional>

#include "platform/ForwardingUiServices.h"
#include "view/MouseCapture.h"

namespace korvi {

/// The user-interface services the view's clicks use: those of the program, with the mouse
/// capture given back around every dialog and message box, so that a dialog opened during the
/// rubber band gets its own clicks. After the dialog the modes are brought up to date (a
/// gesture whose mode ended meanwhile gives up its capture) and the capture is taken again
/// only when the gesture goes on.
class DialogCaptureUi : public ForwardingUiServices {
public:
    /// All outlive this object; followModes runs after each dialog.
    DialogCaptureUi(UiServices& ui, MouseCapture& capture, std::function<void()> followModes)
        : ForwardingUiServices(ui), capture_(capture), followModes_(std::move(followModes)) {}

    void MessageBox(std::string_view text) override;
    DialogResult RunModal(DialogModel& model) override;

private:
    /// Runs show with the capture suspended, then follows the modes and resumes it.
    template <typename Show>
    auto WithoutCapture(Show show);

    MouseCapture& capture_;
    std::function<void()> followModes_;
};

}  // namespace korvi
