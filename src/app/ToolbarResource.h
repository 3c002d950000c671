#pragma once

#include <span>

namespace korvi {

/// The toolbar's buttons, left to right, by command id; 0 is a separator.
std::span<const int> ToolbarButtons();

/// Size of a toolbar button's picture in pixels.
constexpr int kToolbarImageWidth = 19;
constexpr int kToolbarImageHeight = 18;

/// One keyboard accelerator: a key sequence in Qt's portable text form and its command.
struct Accelerator {
    const char* keys;
    int id;
};

/// Every accelerator of the main window; a command may have several.
std::span<const Accelerator> Accelerators();

}  // namespace korvi
