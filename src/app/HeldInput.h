#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;
class QWidget;

namespace korvi {

/// The user's input while the program draws on a window for a long time (a calculation): Esc
/// is taken as a request to cancel, and every other input event that Qt delivers while this
/// gate watches is held back, to be handed on in its order once drawing ends. Shortcuts are
/// held with their keys, a window's close with its event.
class HeldInput : public QObject {
public:
    /// Watches while Qt delivers what is pending: user input too when withInput, else
    /// everything but it (what a synchronous sender hands over meanwhile is watched all the same).
    void Process(bool withInput);

    /// Esc was pressed since the last Release.
    bool EscapePressed() const { return escape_; }

    /// Hands the held input on, in order, to its receivers that still exist, and forgets the Esc.
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;  // null: a close of the window receiver
    };

    std::vector<Held> held_;
    bool escape_ = false;
};

}  // namespace korvi
