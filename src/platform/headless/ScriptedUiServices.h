#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/UiServices.h"

namespace korvi {

/// UiServices for tests and batch runs: dialogs are answered from a queue of scripted answers,
/// message boxes and status texts are recorded, keys and time are whatever the script sets.
class ScriptedUiServices : public UiServices {
public:
    /// One answer to a dialog: it may change the model's members (as a user typing would) and
    /// returns the button pressed.
    using Answer = std::function<DialogResult(DialogModel&)>;

    /// Queues the answer to the next dialog that runs.
    void QueueAnswer(Answer answer) { answers_.push_back(std::move(answer)); }
    void QueueOk() { QueueAnswer([](DialogModel&) { return DialogResult::Ok; }); }
    void QueueCancel() { QueueAnswer([](DialogModel&) { return DialogResult::Cancel; }); }
    std::size_t PendingAnswers() const { return answers_.size(); }

    /// Message boxes shown so far, in order, including validation messages of dialogs.
    const std::vector<std::string>& Messages() const { return messages_; }
    void ClearMessages() { messages_.clear(); }

    /// Dialog ids run so far, in order.
    const std::vector<int>& DialogsRun() const { return dialogsRun_; }

    /// The text last written into a status-bar pane (0..3).
    const std::string& StatusPane(int pane) const { return status_.at(static_cast<std::size_t>(pane)); }
    CursorShape Cursor() const { return cursor_; }
    int SleptMilliseconds() const { return slept_; }

    void SetKeys(bool ctrl, bool shift, bool capsLock) {
        ctrl_ = ctrl;
        shift_ = shift;
        capsLock_ = capsLock;
    }
    void SetTickCount(long long ticks) { ticks_ = ticks; }

    void MessageBox(std::string_view text) override { messages_.emplace_back(text); }

    /// Runs the next queued answer. An OK whose validation fails is recorded as a message and
    /// the next answer is taken, as a user correcting the input would. With no answer left the
    /// dialog is cancelled.
    DialogResult RunModal(DialogModel& model) override;

    void SetCursor(CursorShape shape) override { cursor_ = shape; }
    void SetStatusPane(int pane, std::string_view text) override { status_.at(static_cast<std::size_t>(pane)) = text; }
    bool IsCtrlDown() const override { return ctrl_; }
    bool IsShiftDown() const override { return shift_; }
    bool IsCapsLockOn() const override { return capsLock_; }
    void Sleep(int milliseconds) override {
        slept_ += milliseconds;
        ticks_ += milliseconds;
    }
    long long TickCount() const override { return ticks_; }

private:
    std::deque<Answer> answers_;
    std::vector<std::string> messages_;
    std::vector<int> dialogsRun_;
    std::vector<std::string> status_ = std::vector<std::string>(4);
    CursorShape cursor_ = CursorShape::Arrow;
    bool ctrl_ = false, shift_ = false, capsLock_ = false;
    long long ticks_ = 0;
    int slept_ = 0;
};

}  // namespace korvi
