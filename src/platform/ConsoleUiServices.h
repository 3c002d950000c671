#pragma once

#include <string>
#include <vector>

#include "platform/UnattendedUiServices.h"

namespace korvi {

/// UiServices for work nobody watches (korvi-cli, a solve of a copy): message boxes are kept
/// for the caller to print or report; dialogs are cancelled, since nobody can answer them;
/// the rest does nothing.
class ConsoleUiServices : public UnattendedUiServices {
public:
    const std::vector<std::string>& Messages() const { return messages_; }

    void MessageBox(std::string_view text) override { messages_.emplace_back(text); }

private:
    std::vector<std::string> messages_;
};

}  // namespace korvi
