#include "app/HeldInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/UserInput.h"

namespace korvi {

void HeldInput::Process(bool withInput) {
    qApp->installEventFilter(this);
    QCoreApplication::processEvents(withInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    qApp->removeEventFilter(this);
}

void HeldInput::Release() {
    std::vector<Held> held = std::move(held_);
    held_.clear();
    escape_ = false;
    for (Held& h : held) {
        if (!h.receiver) continue;
        if (h.event) {
            QCoreApplication::postEvent(h.receiver, h.event.release());
        } else if (auto* window = qobject_cast<QWidget*>(h.receiver.data())) {
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        }
    }
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
    // Input reaches a widget through its window, which hands it on: it is held at the widget.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !IsUserInput(event->type())) return false;
    if (event->type() == QEvent::Close) {
        // Only a window closes; the close is asked again once drawing ends.
        if (!widget->isWindow()) return false;
        event->ignore();
        held_.push_back({widget, nullptr});
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken as the key's own, so that no shortcut runs now; the held key press runs it later.
        event->accept();
        return true;
    }
    const auto* key = dynamic_cast<const QKeyEvent*>(event);
    if (key && key->key() == Qt::Key_Escape) {
        if (event->type() == QEvent::KeyPress) escape_ = true;
        return true;
    }
    held_.push_back({widget, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

}  // namespace korvi
