#pragma once

#include "platform/UnattendedUiServices.h"
#include "solver/CalculationMonitor.h"

namespace korvi {

/// The user interface the calculation's steps see: each message they show reaches the monitor
/// as an error (a step speaks only when it fails); they ask nothing else of the user, so a
/// dialog is cancelled and the cursor, status bar and keyboard are left alone.
class StepMessages : public UnattendedUiServices {
public:
    explicit StepMessages(CalculationMonitor& monitor) : monitor_(monitor) {}

    void MessageBox(std::string_view text) override { monitor_.Message(MessageLevel::Error, text); }

private:
    CalculationMonitor& monitor_;
};

}  // namespace korvi
