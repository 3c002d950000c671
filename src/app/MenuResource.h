#pragma once

#include <span>

namespace korvi {

struct MenuPopup;

/// One entry of a menu: a command, a separator (id 0 and no popup) or a sub-menu (popup set).
/// A command's item shows the command's menu text, a sub-menu's the popup's title.
struct MenuEntry {
    int id = 0;
    bool grayed = false;
    const MenuPopup* popup = nullptr;

    bool IsSeparator() const { return id == 0 && popup == nullptr; }
};

/// A drop-down menu with its title and entries, top to bottom.
struct MenuPopup {
    const char* title;
    std::span<const MenuEntry> entries;
};

/// The main menu, left to right. Titles carry their mnemonic ("&F").
std::span<const MenuPopup> MainMenu();

}  // namespace korvi
