#pragma once

#include "platform/UiServices.h"
#include "solver/CalculationMonitor.h"

namespace korvi {

/// The user interface the calculation's steps see: each message they show reaches the monitor
/// as an error (a step speaks only when it fails); they ask nothing else of the user, so a
/// dialog is cancelled and the cursor, status bar and keyboard are left alone.
class StepMessages : public UiServices {
public:
    explicit StepMessages(CalculationMonitor& monitor) : monitor_(monitor) {}

    void MessageBox(std::string_view text) override { monitor_.Message(MessageLevel::Error, text); }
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
    long long TickCount() const override;

private:
    CalculationMonitor& monitor_;
};

}  // namespace korvi
