#pragma once

#include <QEvent>

namespace korvi {

/// The user's own input: keys, mouse, wheel, touch, tablet, context menus and window-close
/// requests, which the program neither acts on nor lets through while it calculates or waits.
bool IsUserInput(QEvent::Type type);

}  // namespace korvi
