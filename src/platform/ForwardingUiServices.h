#pragma once

#include "platform/UiServices.h"

namespace korvi {

/// UiServices that pass every call on to other UiServices: the base of wrappers that change
/// one or two of them and leave the rest as the program has them.
class ForwardingUiServices : public UiServices {
public:
    /// inner outlives this object.
    explicit ForwardingUiServices(UiServices& inner) : inner_(inner) {}

    void MessageBox(std::string_view text) override { inner_.MessageBox(text); }
    DialogResult RunModal(DialogModel& model) override { return inner_.RunModal(model); }
    void SetCursor(CursorShape shape) override { inner_.SetCursor(shape); }
    void SetStatusPane(int pane, std::string_view text) override { inner_.SetStatusPane(pane, text); }
    bool IsCtrlDown() const override { return inner_.IsCtrlDown(); }
    bool IsShiftDown() const override { return inner_.IsShiftDown(); }
    bool IsCapsLockOn() const override { return inner_.IsCapsLockOn(); }
    void Sleep(int milliseconds) override { inner_.Sleep(milliseconds); }
    long long TickCount() const override { return inner_.TickCount(); }

protected:
    UiServices& Inner() const { return inner_; }

private:
    UiServices& inner_;
};

}  // namespace korvi
