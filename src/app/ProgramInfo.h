#pragma once

#include <QIcon>

class QWidget;

namespace korvi {

/// The application icon: a wall corner in the colours of a temperature map.
QIcon ApplicationIcon();

/// A panel with the application icon and the four lines that name the program: the design code
/// it serves, its title and version, what it calculates, who makes it. Splash and About show it.
QWidget* MakeProgramInfoPanel(QWidget* parent);

}  // namespace korvi
