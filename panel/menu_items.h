// Popup menu entries made in one expression: an item, a separator line, a submenu
// whose children are appended afterwards. Every editor menu builds from these.
#pragma once

#include <cstdint>
#include <string>

#include "platform/panel_window.h"

namespace menu {

inline MenuItem item(int32_t id, const std::wstring& text, bool checked = false, bool disabled = false) {
    MenuItem m;
    m.id = id;
    m.text = text;
    m.checked = checked;
    m.disabled = disabled;
    return m;
}

inline MenuItem separator() {
    MenuItem m;
    m.separator = true;
    return m;
}

inline MenuItem submenu(const std::wstring& text) {
    MenuItem m;
    m.text = text;
    return m;
}

}  // namespace menu
