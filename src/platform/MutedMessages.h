#pragma once

#include "platform/UiServices.h"

namespace korvi {

/// UiServices that swallow message boxes and pass everything else on: for a step whose
/// failure the caller handles itself, so that the step's own messages stay unseen.
class MutedMessages : public UiServices {
public:
    explicit MutedMessages(UiServices& inner) : inner_(inner) {}

    /// How many message boxes were swallowed.
    int Swallowed() const { return swallowed_; }

    void MessageBox(std::string_view) override { ++swallowed_; }
    DialogResult RunModal(DialogModel& model) override { return inner_.RunModal(model); }
    void SetCursor(CursorShape shape) override { inner_.SetCursor(shape); }
    void SetStatusPane(int pane, std::string_view text) override { inner_.SetStatusPane(pane, text); }
    bool IsCtrlDown() const override { return inner_.IsCtrlDown(); }
    bool IsShiftDown() const override { return inner_.IsShiftDown(); }
    bool IsCapsLockOn() const override { return inner_.IsCapsLockOn(); }
    void Sleep(int milliseconds) override { inner_.Sleep(milliseconds); }
    long long TickCount() const override { return inner_.TickCount(); }

private:
    UiServices& inner_;
    int swallowed_ = 0;
};

}  // namespace korvi
