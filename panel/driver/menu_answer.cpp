// Finding a popup menu's item by the texts on the way to it, as a scripted user
// chooses; submenu texts that hold "/" themselves are tried whole first.
#include "panel/driver/menu_answer.h"

#include "platform/services.h"

namespace {

// The item under `items` the rest of the path names: 0 not found, -1 found but
// disabled or not an item, else its id.
int32_t find(const std::vector<MenuItem>& items, const std::string& path) {
    int32_t best = 0;
    for (const MenuItem& item : items) {
        if (item.separator) continue;
        const std::string text = utf16ToUtf8(item.text);
        if (path.compare(0, text.size(), text) != 0) continue;
        if (path.size() == text.size()) {
            if (item.children.empty() && !item.disabled && item.id != 0) return item.id;
            best = -1;
        } else if (path[text.size()] == '/' && !item.children.empty() && !item.disabled) {
            const int32_t found = find(item.children, path.substr(text.size() + 1));
            if (found > 0) return found;
            if (found < 0) best = -1;
        }
    }
    return best;
}

// The deepest submenu the path leads into, for telling what was there instead.
const std::vector<MenuItem>& deepest(const std::vector<MenuItem>& items, const std::string& path, std::string& reached) {
    for (const MenuItem& item : items) {
        if (item.separator || item.children.empty()) continue;
        const std::string text = utf16ToUtf8(item.text);
        if (path.size() > text.size() && path.compare(0, text.size(), text) == 0 && path[text.size()] == '/') {
            reached += text + "/";
            return deepest(item.children, path.substr(text.size() + 1), reached);
        }
    }
    return items;
}

}  // namespace

int32_t menuIdByPath(const std::vector<MenuItem>& items, const std::string& path, std::string& error) {
    const int32_t id = find(items, path);
    if (id > 0) return id;
    if (id < 0) {
        error = "\"" + path + "\" is disabled or not an item of the menu";
        return 0;
    }
    std::string reached;
    const std::vector<MenuItem>& level = deepest(items, path, reached);
    error = "no \"" + path + "\" in the menu; " + (reached.empty() ? std::string("it holds: ") : "\"" + reached + "\" holds: ") +
            menuItemTexts(level);
    return 0;
}

std::string menuItemTexts(const std::vector<MenuItem>& items) {
    std::string texts;
    for (const MenuItem& item : items) {
        if (item.separator) continue;
        if (!texts.empty()) texts += " | ";
        texts += utf16ToUtf8(item.text);
    }
    return texts;
}
