#include "app/QtUiServices.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>

#include "app/DialogFactory.h"
#include "app/TimingLog.h"
#include "app/UserInput.h"
#include "app/X11CapsLock.h"

namespace korvi {

QtUiServices::QtUiServices() { clock_.start(); }

void QtUiServices::Attach(QWidget* parent, QStatusBar* statusBar, std::array<QLabel*, 3> panes, QWidget* cursorTarget) {
    parent_ = parent;
    statusBar_ = statusBar;
    for (std::size_t k = 0; k < panes.size(); ++k) panes_[k] = panes[k];
    cursorTarget_ = cursorTarget;
}

void QtUiServices::MessageBox(std::string_view text) {
    if (messageHook_) {
        messageHook_(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Korvi"),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok, parent_);
    // The figures a message gives can be selected with the mouse and copied; Enter still
    // answers the box, whose button keeps the focus.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (std::getenv("KORVI_TIMING_LOG") != nullptr) new FirstPaintStamp(&box, "message box painted");
    box.exec();
}

DialogResult QtUiServices::RunModal(DialogModel& model) {
    const std::unique_ptr<ModelDialog> dialog = MakeDialogFor(model, *this, parent_);
    if (!dialog) {
        // A dialog without its widgets cannot be answered: it counts as cancelled.
        model.OnCancel();
        return DialogResult::Cancel;
    }
    return dialog->Run();
}

void QtUiServices::SetCursor(CursorShape shape) {
    if (shape == CursorShape::Wait) {
        if (!waitCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursor_ = true;
        return;
    }
    if (waitCursor_) QApplication::restoreOverrideCursor();
    waitCursor_ = false;
    if (cursorTarget_) cursorTarget_->setCursor(shape == CursorShape::Cross ? Qt::CrossCursor : Qt::ArrowCursor);
}

void QtUiServices::SetStatusPane(int pane, std::string_view text) {
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (pane == 0) {
        if (statusBar_) statusBar_->showMessage(qtext);
        return;
    }
    if (pane < 1 || pane > 3) return;
    QLabel* label = panes_[static_cast<std::size_t>(pane - 1)];
    if (!label) return;
    label->setText(qtext);
}

bool QtUiServices::IsCtrlDown() const { return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier; }

bool QtUiServices::IsShiftDown() const { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

namespace {

/// Swallows the user's input while it is installed on the application, Esc and shortcuts
/// included.
class InputBlocker : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        // Swallowing the shortcut override leaves the shortcut to fire: its event goes too.
        return IsUserInput(event->type()) || event->type() == QEvent::Shortcut;
    }
};

}  // namespace

void QtUiServices::Sleep(int milliseconds) {
    // The window keeps painting what has been drawn while the program waits, and the user's
    // input is dropped rather than kept for what follows (an Esc must not close the message
    // that comes after the wait).
    InputBlocker blocker;
    QCoreApplication::instance()->installEventFilter(&blocker);
    QEventLoop loop;
    // A coarse timer may fire up to 5 % early; the wait is never shorter than asked.
    QTimer::singleShot(std::max(milliseconds, 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::instance()->removeEventFilter(&blocker);
}

bool QtUiServices::IsCapsLockOn() const { return X11CapsLockState().value_or(false); }

long long QtUiServices::TickCount() const { return clock_.elapsed(); }

}  // namespace korvi
