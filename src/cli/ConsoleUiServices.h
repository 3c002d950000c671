#pragma once

#include <string>
#include <vector>

#include "platform/UnattendedUiServices.h"

namespace korvi {

/// UiServices for korvi-cli: message boxes are kept for the command to print on standard
/// error; dialogs are cancelled, since nobody can answer them; the rest does nothing.
class ConsoleUiServices : public UnattendedUiServices {
public:
    const std::vector<std::string>& Messages() const { return messages_; }

    void MessageBox(std::string_view text) override { messages_.emplace_back(text); }

private:
    std::vector<std::string> messages_;
};

}  // namespace korvi
