#include "app/X11CapsLock.h"

#include <QGuiApplication>

#if defined(KORVI_HAVE_X11)
#include <QtGui/qguiapplication_platform.h>
// Xlib after Qt: its macros (None, Bool, Status, ...) would clash with Qt's names.
#include <X11/XKBlib.h>
#endif

namespace korvi {

std::optional<bool> X11CapsLockState() {
#if defined(KORVI_HAVE_X11) && QT_CONFIG(xcb)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    // The locked Lock modifier is what the Caps Lock indicator shows.
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
    return (state.locked_mods & LockMask) != 0;
#else
    return std::nullopt;
#endif
}

}  // namespace korvi
