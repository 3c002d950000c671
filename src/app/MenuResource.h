#pragma once

#include <span>

namespace korvi {

struct MenuPopup;

/// One entry of a menu: a command, a separator (id 0 and no popup) or a sub-menu (popup set).
struct MenuEntry {
    int id = 0;
    const char* text = nullptr;
    bool grayed = false;
    const MenuPopup* popup = nullptr;

    bool IsSeparator() const { return id == 0 && popup == nullptr; }
};

/// A drop-down menu with its title and entries, top to bottom.
struct MenuPopup {
    const char* title;
    std::span<const MenuEntry> entries;
};

/// The main menu, left to right. Texts carry their mnemonic ("&F") and, after a tab, the
/// accelerator shown beside them.
std::span<const MenuPopup> MainMenu();

}  // namespace korvi
