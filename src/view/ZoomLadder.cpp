#include "view/ZoomLadder.h"

#include <algorithm>
#include <cstddef>

namespace korvi {
namespace {

/// The ladder position of a scale, or kZoomLadder.size() when it is off the ladder.
std::size_t LadderIndex(float scale) {
    return static_cast<std::size_t>(std::find(kZoomLadder.begin(), kZoomLadder.end(), scale) - kZoomLadder.begin());
}

}  // namespace

float ZoomInScale(float scale) {
    const std::size_t k = LadderIndex(scale);
    // 0.2 and 0.1 have no step below that the commands use; both go to the bottom rung.
    return (k >= 2 && k < kZoomLadder.size()) ? kZoomLadder[k - 1] : kZoomLadder.front();
}

float ZoomOutScale(float scale) {
    const std::size_t k = LadderIndex(scale);
    // 9.5 and 10.0 likewise go to the top rung.
    return (k + 2 < kZoomLadder.size()) ? kZoomLadder[k + 1] : kZoomLadder.back();
}

bool CanZoomIn(float scale) { return scale > 0.2f; }
bool CanZoomOut(float scale) { return scale < 10.0f; }

float FittingScale(float width, float height, int clientWidth, int clientHeight) {
    const auto fits = [&](float scale) {
        return width / scale <= static_cast<float>(clientWidth) && height / scale <= static_cast<float>(clientHeight);
    };
    const auto it = std::find_if(kZoomLadder.begin(), kZoomLadder.end(), fits);
    return it != kZoomLadder.end() ? *it : kZoomLadder.back();
}

}  // namespace korvi
