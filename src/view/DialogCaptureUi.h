#pragma once

#include <functional>

#include "platform/ForwardingUiServices.h"

namespace korvi {

/// The user-interface services the view's clicks use: those of the program, with the mouse
/// capture given back around every dialog and message box, so that a dialog opened during the
/// rubber band gets its own clicks. After the dialog the modes are brought up to date (a
/// gesture whose mode ended meanwhile gives up its capture) and the capture is taken again
/// only when the gesture goes on.
class DialogCaptureUi : public ForwardingUiServices {
public:
    /// ui outlives this object. before gives the capture back; after brings the modes up to
    /// date and takes the capture again where the gesture goes on (the view's bracket of a
    /// command).
    DialogCaptureUi(UiServices& ui, std::function<void()> before, std::function<void()> after)
        : ForwardingUiServices(ui), before_(std::move(before)), after_(std::move(after)) {}

    void MessageBox(std::string_view text) override;
    DialogResult RunModal(DialogModel& model) override;

private:
    /// Runs show between before and after.
    template <typename Show>
    auto WithoutCapture(Show show);

    std::function<void()> before_;
    std::function<void()> after_;
};

}  // namespace korvi
