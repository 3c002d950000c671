#pragma once

#include "platform/ForwardingUiServices.h"

namespace korvi {

/// UiServices that swallow message boxes and pass everything else on: for a step whose
/// failure the caller handles itself, so that the step's own messages stay unseen.
class MutedMessages : public ForwardingUiServices {
public:
    explicit MutedMessages(UiServices& inner) : ForwardingUiServices(inner) {}

    /// How many message boxes were swallowed.
    int Swallowed() const { return swallowed_; }

    void MessageBox(std::string_view) override { ++swallowed_; }

private:
    int swallowed_ = 0;
};

}  // namespace korvi
