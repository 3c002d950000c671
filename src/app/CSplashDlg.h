#pragma once

#include <QDialog>

namespace korvi {

/// Dialog 180: the window shown while the program starts, without caption or frame, centred on
/// the screen. It takes no focus, so key presses meant for the main window reach it.
class CSplashDlg : public QDialog {
public:
    explicit CSplashDlg(QWidget* parent = nullptr);
};

}  // namespace korvi
