// Building blocks of the panel's popup menus: an item, a separator and a titled
// submenu, as every menu the panel shows is made of them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/panel_window.h"

inline MenuItem menuItem(int32_t id, const std::wstring& text, bool checked = false, bool disabled = false) {
    MenuItem m;
    m.id = id;
    m.text = text;
    m.checked = checked;
    m.disabled = disabled;
    return m;
}

inline MenuItem menuSeparator() {
    MenuItem m;
    m.separator = true;
    return m;
}

inline MenuItem submenu(const std::wstring& text) {
    MenuItem m;
    m.text = text;
    return m;
}
