#include "view/DialogCaptureUi.h"

namespace korvi {

template <typename Show>
auto DialogCaptureUi::WithoutCapture(Show show) {
    capture_.Suspend();
    const auto result = show();
    if (followModes_) followModes_();
    capture_.Resume();
    return result;
}

void DialogCaptureUi::MessageBox(std::string_view text) {
    WithoutCapture([&] {
        Inner().MessageBox(text);
        return 0;
    });
}

DialogResult DialogCaptureUi::RunModal(DialogModel& model) {
    return WithoutCapture([&] { return Inner().RunModal(model); });
}

}  // namespace korvi
