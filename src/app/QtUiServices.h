#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <array>
#include <functional>
#include <string>

#include "platform/UiServices.h"

class QLabel;
class QStatusBar;
class QWidget;

namespace korvi {

/// The user-interface services on Qt Widgets: message boxes and dialogs over the main window,
/// the wait cursor, the status bar's panes, the keyboard and the clock.
class QtUiServices : public UiServices {
public:
    /// Receives a message box's text instead of showing it, so that tests run without a user.
    using MessageHook = std::function<void(std::string_view)>;

    QtUiServices();

    void SetMessageHook(MessageHook hook) { messageHook_ = std::move(hook); }

    /// The window message boxes and dialogs belong to, the status bar with its read-out panes
    /// 1 to 3, and the widget whose cursor the arrow and cross shapes set.
    void Attach(QWidget* parent, QStatusBar* statusBar, std::array<QLabel*, 3> panes, QWidget* cursorTarget);

    void MessageBox(std::string_view text) override;
    DialogResult RunModal(DialogModel& model) override;
    void SetCursor(CursorShape shape) override;
    void SetStatusPane(int pane, std::string_view text) override;
    bool IsCtrlDown() const override;
    bool IsShiftDown() const override;
    /// Qt does not report the Caps Lock state: it is read from the X server's keyboard
    /// indicator, and reads as off where there is none.
    bool IsCapsLockOn() const override;
    void Sleep(int milliseconds) override;
    long long TickCount() const override;

private:
    MessageHook messageHook_;
    QPointer<QWidget> parent_;
    QPointer<QStatusBar> statusBar_;
    std::array<QPointer<QLabel>, 3> panes_;
    QPointer<QWidget> cursorTarget_;
    bool waitCursor_ = false;
    QElapsedTimer clock_;  // ticks count from the program's start
};

}  // namespace korvi
