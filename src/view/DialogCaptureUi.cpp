/*
 * Sends both kinds of modal window through one bracket, so before_ and after_ stay paired.
 */
#include "view/DialogCaptureUi.h"

namespace korvi {

template <typename Show>
auto DialogCaptureUi::WithoutCapture(Show show) {
    before_();
    const auto result = show();
    after_();
    return result;
}

void DialogCaptureUi::MessageBox(std::string_view text) {
    // WithoutCapture stores and returns a result, so a call without one hands back a dummy 0.
    WithoutCapture([&] {
        Inner().MessageBox(text);
        return 0;
    });
}

DialogResult DialogCaptureUi::RunModal(DialogModel& model) {
    return WithoutCapture([&] { return Inner().RunModal(model); });
}

}  // namespace korvi
