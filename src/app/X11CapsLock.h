#pragma once

#include <optional>

namespace korvi {

/// The Caps Lock state (the locked Lock modifier, which its indicator shows) of the X server the program runs on, or nothing when it does not
/// run on X11 (Wayland, offscreen) or the server does not say.
std::optional<bool> X11CapsLockState();

}  // namespace korvi
