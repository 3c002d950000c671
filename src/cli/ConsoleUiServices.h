#pragma once

#include <string>
#include <vector>

#include "platform/UiServices.h"

namespace korvi {

/// UiServices for korvi-cli: message boxes are kept for the command to print on standard
/// error; dialogs are cancelled, since nobody can answer them; the rest does nothing.
class ConsoleUiServices : public UiServices {
public:
    const std::vector<std::string>& Messages() const { return messages_; }

    void MessageBox(std::string_view text) override { messages_.emplace_back(text); }
    DialogResult RunModal(DialogModel& model) override {
        model.OnCancel();
        return DialogResult::Cancel;
    }
    void SetCursor(CursorShape) override {}
    void SetStatusPane(int, std::string_view) override {}
    bool IsCtrlDown() const override { return false; }
    bool IsShiftDown() const override { return false; }
    bool IsCapsLockOn() const override { return false; }
    void Sleep(int) override {}
    long long TickCount() const override;

private:
    std::vector<std::string> messages_;
};

}  // namespace korvi
