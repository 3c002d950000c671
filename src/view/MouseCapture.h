#pragma once

#include "platform/Window.h"

namespace korvi {

/// The mouse capture of a gesture that goes on across several messages (the rubber band).
/// Modal dialogs opened on the way suspend it, so that their clicks reach them, and it is taken
/// again afterwards only while the gesture still wants it.
class MouseCapture {
public:
    explicit MouseCapture(Window& window) : window_(window) {}

    /// A gesture starts: the window captures the mouse.
    void Take();
    /// The gesture is over: the capture goes, also when a dialog had suspended it.
    void Release();
    /// Whether a gesture wants the capture (held now, or suspended by a dialog).
    bool Wanted() const { return wanted_; }

    /// Around a dialog: gives the capture back for the time being, and takes it again when
    /// the gesture still wants it.
    void Suspend();
    void Resume();

private:
    Window& window_;
    bool wanted_ = false;
    bool held_ = false;
};

}  // namespace korvi
