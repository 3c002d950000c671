/*
 * Keeps a gesture's wish for the mouse (wanted_) apart from holding it (held_), so that calls
 * repeated in the same state don't reach the window.
 */
#include "view/MouseCapture.h"

namespace korvi {

void MouseCapture::Take() {
    wanted_ = true;
    if (!held_) window_.SetCapture();
    held_ = true;
}

void MouseCapture::Release() {
    wanted_ = false;
    if (held_) window_.ReleaseCapture();
    held_ = false;
}

void MouseCapture::Suspend() {
    // wanted_ stays as it is, because Resume goes by it.
    if (held_) window_.ReleaseCapture();
    held_ = false;
}

void MouseCapture::Resume() {
    if (wanted_ && !held_) window_.SetCapture();
    held_ = wanted_;
}

}  // namespace korvi
