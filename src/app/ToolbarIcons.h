#pragma once

#include <QIcon>

namespace korvi {

/// The picture of a toolbar button, drawn with QPainter at the toolbar's image size; a null
/// icon for a command without a button.
QIcon ToolbarIcon(int id);

}  // namespace korvi
