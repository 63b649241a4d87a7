// A popup menu answered the way a user picks an item: by the texts of the
// submenus and the item, joined with "/" ("Bass/Sounds/Night Drive").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/panel_window.h"

// The id of the enabled item the path names; 0 with a message when the menu
// has no such item (or only a disabled one, or a submenu rather than an item).
// A text that itself holds "/" is matched whole.
int32_t menuIdByPath(const std::vector<MenuItem>& items, const std::string& path, std::string& error);
// The texts of the menu's items, one level, joined by " | " (separators left out).
std::string menuItemTexts(const std::vector<MenuItem>& items);
