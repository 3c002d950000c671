/*
 * Reads a monotonic clock, so the difference between two calls survives changes to the system
 * time.
 */
#include "platform/UnattendedUiServices.h"

#include <chrono>

namespace korvi {

long long UnattendedUiServices::TickCount() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace korvi
