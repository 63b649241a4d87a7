// The preset menus: the quick menu of every factory preset and the user's own,
// a browser row's favourite and tag menu, loading a factory row and sharing a sound.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "library/factory_presets.h"
#include "library/preset_file.h"
#include "library/preset_folders.h"
#include "panel/menu_items.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace {

// Builds the preset popup menus and carries out the chosen row by its id. The quick menu groups
// the factory table by kind and group, mixes in the user's categories and then dispatches on id
// ranges, so each id must decode back to a table row, a category index or an index into the list
// of files gathered while building. The row menu edits a copy of one entry's tags and rewrites
// only the trailer of its file, then brings the list and the loaded sound's tags into step.
// Loading a factory row takes its undo snapshot before anything changes.
constexpr int32_t kQuickInit = 1;
// A category's id is 8000 plus its index, and the range ends before 9001, so indexes 0 to 1000 can
// be told apart from the single commands.
constexpr int32_t kQuickShareCategory = 8000;
constexpr int32_t kQuickSharePreset = 9001;
constexpr int32_t kQuickCopyText = 9002;
constexpr int32_t kQuickPasteText = 9003;
constexpr int32_t kQuickAddFromFile = 9004;
constexpr int32_t kQuickOpenFolder = 9005;
constexpr int32_t kQuickFileBase = 10000;
constexpr int32_t kFactoryColumn = 20;

std::wstring wide(const char* text) { return utf8ToUtf16(text ? text : ""); }

// Null and the empty string count as the same group, and words are compared by content, so two
// rows match even when their group pointers differ.
bool sameGroup(const char* a, const char* b) {
    if (!a || !*a) return !b || !*b;
    return b && std::strcmp(a, b) == 0;
}

// One kind's submenu: the played presets and the sequences of each group, the
// rows without a group word first.
MenuItem factoryKindMenu(int32_t kind, int32_t current) {
    MenuItem menu = menu::submenu(wide(kSoundKindNames[kind]));
    // The leading null stands for the rows without a group word, which puts them first; named
    // groups follow in the order the table first mentions them.
    std::vector<const char*> groups{nullptr};
    // Row 0 is skipped here and below because the quick menu shows it as its own Init item.
    for (int32_t row = 1; row < kFactoryPresetCount; ++row) {
        const FactoryPresetRow& r = kFactoryPresets[row];
        if (r.kind != kind || !r.menuGroup || !*r.menuGroup) continue;
        bool known = false;
        for (const char* g : groups) known = known || sameGroup(g, r.menuGroup);
        if (!known) groups.push_back(r.menuGroup);
    }
    for (const char* group : groups) {
        const bool named = group != nullptr;
        for (int32_t pass = 0; pass < 2; ++pass) {
            const bool sequences = pass == 1;
            std::wstring title = named ? wide(group) : std::wstring(sequences ? L"Sequences" : L"Sounds");
            if (named && sequences) title += L" Sequences";
            MenuItem sub = menu::submenu(title);
            for (int32_t row = 1; row < kFactoryPresetCount; ++row) {
                const FactoryPresetRow& r = kFactoryPresets[row];
                if (r.kind != kind || (r.playsSequence != 0) != sequences || !sameGroup(group, r.menuGroup)) continue;
                // The id is the row plus one: row 0 matches kQuickInit, and 0 stays free to mean
                // that nothing was chosen. The quick menu subtracts the one again.
                MenuItem entry = menu::item(row + 1, wide(r.name), row == current);
                // Tested before the entry is added, so a new column starts at the 21st and 41st
                // entries (sizes 20 and 40) and never at the first.
                entry.columnBreak = !sub.children.empty() && sub.children.size() % kFactoryColumn == 0;
                if (entry.checked) sub.checked = true;
                sub.children.push_back(std::move(entry));
            }
            if (sub.children.empty()) continue;
            if (named && !sequences && !menu.children.empty()) menu.children.push_back(menu::separator());
            // The tick climbs from entry to submenu to kind, so the path to the loaded sound shows
            // at each level. It has to be read before sub is moved away.
            if (sub.checked) menu.checked = true;
            menu.children.push_back(std::move(sub));
        }
    }
    return menu;
}

}  // namespace

void PanelImpl::selectFactoryPreset(int32_t n) {
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. Stepping back from row 0 gives -1, which becomes the last row; the
    // count itself becomes 0.
    n = ((n % kFactoryPresetCount) + kFactoryPresetCount) % kFactoryPresetCount;
    pushUndo();
    const FactoryPresetRow& row = kFactoryPresets[n];
    // Init leaves the kind and played choice for new sounds as they were; any other row sets both.
    if (n != 0) {
        newSoundKind = row.kind;
        newSoundPlayed = row.playsSequence == 0;
    }
    currentTags = factoryTagTable()[static_cast<size_t>(n)];
    applyFactoryPreset(*synth, n);
    applyFactoryParameters(n, *this);
    // A factory sound comes from no file: the browser and the category then follow it.
    currentPresetPath.clear();
    if (layoutChanged()) relayout();
    host->stateChanged();
    repaintEverything();
}

void PanelImpl::showQuickMenu() {
    const int32_t current = factoryPresetIndex();
    const std::vector<PresetCategory> categories = scanPresetCategories();
    std::vector<std::string> files;
    std::vector<MenuItem> items;
    // Index 0 alone does not earn the tick: the name must still be Init. The comparison is bounded
    // by the field's size, so a name that fills the array without a terminator is not read past
    // its end.
    const bool isInit = current == 0 && std::strncmp(synth->name, "Init", sizeof synth->name) == 0;
    items.push_back(menu::item(kQuickInit, L"Init", isInit));
    items.push_back(menu::separator());
    for (int32_t kind = 0; kind < kSoundKindCount; ++kind) {
        MenuItem menu = factoryKindMenu(kind, current);
        if (current != 0 && kFactoryPresets[current].kind == kind) menu.checked = true;
        for (const PresetCategory& category : categories) {
            // A category named after a sound kind goes inside that kind's submenu; the later loop
            // skips the same names, so none is listed twice.
            if (soundKindFromName(category.name) != kind || category.files.empty()) continue;
            MenuItem own = menu::submenu(L"Your own");
            // The same files list is passed for every category, because a chosen file id is
            // decoded as an index into this one list.
            addPresetMenuItems(category, own, files, current, *this);
            if (own.children.empty()) continue;
            if (own.checked) menu.checked = true;
            menu.children.push_back(menu::separator());
            menu.children.push_back(std::move(own));
        }
        items.push_back(std::move(menu));
    }
    items.push_back(menu::separator());
    for (const PresetCategory& category : categories) {
        if (soundKindFromName(category.name) >= 0) continue;
        MenuItem menu = menu::submenu(wide(category.name.c_str()));
        addPresetMenuItems(category, menu, files, current, *this);
        // The placeholder's id is 0, which no branch below matches, so it can never trigger an
        // action.
        if (menu.children.empty())
            menu.children.push_back(menu::item(0, category.name == kMyPresets ? L"Use Save to add one" : L"Empty", false, true));
        items.push_back(std::move(menu));
    }
    items.push_back(menu::separator());
    items.push_back(menu::item(kQuickSharePreset, L"Share this preset as a file..."));
    MenuItem share = menu::submenu(L"Share a category as a file");
    // The id carries the index in the full list, not the position in the submenu. With the second
    // of three categories empty the ids are 8000 and 8002, and the dispatch can index categories
    // directly.
    for (size_t k = 0; k < categories.size(); ++k)
        if (!categories[k].files.empty())
            share.children.push_back(menu::item(kQuickShareCategory + static_cast<int32_t>(k), wide(categories[k].name.c_str())));
    if (share.children.empty()) share.disabled = true;
    items.push_back(std::move(share));
    items.push_back(menu::item(kQuickCopyText, L"Copy preset as text"));
    items.push_back(menu::item(kQuickPasteText, L"Paste preset from text"));
    items.push_back(menu::item(kQuickAddFromFile, L"Add presets from a file..."));
    items.push_back(menu::item(kQuickOpenFolder, L"Open the presets folder"));

    const int32_t id = popupMenuAt(items, buttonRects[1]);
    if (id >= kQuickFileBase) {
        const size_t n = static_cast<size_t>(id - kQuickFileBase);
        if (n < files.size()) loadPresetFile(files[n]);
    } else if (id >= kQuickShareCategory && id < kQuickSharePreset) {
        const size_t k = static_cast<size_t>(id - kQuickShareCategory);
        if (k < categories.size()) shareCategoryAsFile(categories[k]);
    } else if (id >= kQuickInit && id <= kFactoryPresetCount) {
        selectFactoryPreset(id - 1);
    } else if (id == kQuickSharePreset) {
        sharePresetAsFile();
    } else if (id == kQuickCopyText) {
        copyPresetAsText();
    } else if (id == kQuickPasteText) {
        pastePresetFromText();
    } else if (id == kQuickAddFromFile) {
        if (window) {
            const std::string path = window->chooseFileToOpen({"korvalzyn"});
            if (!path.empty()) openPresetFile(path);
        }
    } else if (id == kQuickOpenFolder) {
        shellOpen(presetsFolder());
    }
}

void PanelImpl::showPresetContextMenu(int32_t entryIndex, float x, float y) {
    if (entryIndex < 0 || entryIndex >= static_cast<int32_t>(presetList.size()) || !window) return;
    // A copy rather than a reference, so the path and tags stay valid whatever happens to
    // presetList before their last use.
    const PresetListEntry e = presetList[static_cast<size_t>(entryIndex)];
    std::vector<MenuItem> items;
    items.push_back(menu::item(1, isFavourite(e) ? L"Remove from favourites" : L"Add to favourites"));
    // Only entries backed by a file have tags that can be rewritten; a factory entry gets just the
    // favourite row.
    if (e.factoryNumber == 0) {
        items.push_back(menu::separator());
        MenuItem role = menu::submenu(L"Role");
        for (int32_t k = 0; k < kSoundKindCount; ++k) role.children.push_back(menu::item(100 + k, wide(kSoundKindNames[k]), e.tags.kind == k));
        items.push_back(std::move(role));
        MenuItem style = menu::submenu(L"Style");
        for (int32_t b = 0; b < kStyleCount; ++b)
            style.children.push_back(menu::item(200 + b, wide(kStyleNames[b]), (e.tags.styles & (1u << b)) != 0));
        items.push_back(std::move(style));
        MenuItem like = menu::submenu(L"Sounds like");
        for (int32_t w = 0; w < kSoundsLikeCount; ++w)
            like.children.push_back(menu::item(300 + w, wide(kSoundsLikeNames[w]), e.tags.soundsLike == w));
        items.push_back(std::move(like));
        items.push_back(menu::item(2, L"Plays a sequence", e.tags.isSequence));
        items.push_back(menu::separator());
        items.push_back(menu::item(3, L"Show the file"));
    }
    // The pointer position is in unscaled panel units, while the popup takes it multiplied by the
    // interface scale.
    const float s = uiScale();
    const int32_t c = window->popupMenu(items, static_cast<int32_t>(std::lround(x * s)), static_cast<int32_t>(std::lround(y * s)));
    if (c <= 0) return;
    if (c == 3) {
        if (e.factoryNumber == 0) showInExplorer(e.path);
        return;
    }
    if (c == 1) {
        toggleFavourite(e);
        return;
    }
    if (e.factoryNumber != 0) return;
    PresetTags t = e.tags;
    if (c == 2) {
        t.isSequence = !t.isSequence;
    } else if (c >= 300 && c < 300 + kSoundsLikeCount) {
        // Only one sounds-like word can be set, so choosing the ticked one clears it to -1. Id 302
        // sets word 2, or clears it if it was already 2.
        t.soundsLike = t.soundsLike == c - 300 ? -1 : c - 300;
    } else if (c >= 200 && c < 200 + kStyleCount) {
        // Styles combine freely: id 203 flips bit 3 and leaves the others alone.
        t.styles ^= 1u << (c - 200);
    } else if (c >= 100 && c < 100 + kSoundKindCount) {
        t.kind = c - 100;
    } else {
        return;
    }
    // Read one byte past the cap: a file larger than any preset is left alone, as
    // unreadable, rather than written back cut off.
    std::vector<uint8_t> bytes;
    if (!readFileBytes(e.path, bytes, kPresetReadCap + 1) || bytes.size() > kPresetReadCap) return;
    PresetMetadata metadata;
    // The returned length covers the state without its trailer. Cutting the bytes there drops the
    // old trailer before a new one is built, and the metadata fields other than the tag text carry
    // over.
    const uint64_t stateLength = parsePresetTrailer(bytes.data(), bytes.size(), metadata);
    bytes.resize(static_cast<size_t>(stateLength));
    metadata.tagText = formatPresetTags(t);
    // Through a temporary in the same folder: a failed write keeps the old file whole.
    if (!writeFileBytes(e.path, buildPresetFile(bytes, metadata))) {
        window->showMessage(L"That preset could not be changed. Is its folder read-only?");
        return;
    }
    // The list changes only after the write has succeeded, so it never shows tags the file does
    // not hold.
    for (PresetListEntry& listed : presetList)
        if (listed.factoryNumber == 0 && listed.path == e.path) listed.tags = t;
    if (e.path == currentPresetPath) currentTags = t;
    // New tags can change whether the entry passes the filter and where it sorts.
    refilterPresets();
    repaintEverything();
}

void PanelImpl::sharePresetAsFile() {
    if (!window) return;
    // The name is measured within its fixed array, then cleaned and capped at 31 for use as a file
    // name; if nothing is left, Preset is suggested instead.
    std::string name = sanitizeName(std::string(synth->name, strnlen(synth->name, sizeof synth->name)), 31);
    if (name.empty()) name = "Preset";
    const std::string path = window->chooseFileToSave(desktopFolder(), name, "korvalzyn");
    if (path.empty()) return;
    // The state is taken from the live synth, so edits not yet saved are part of the shared file.
    const std::vector<uint8_t> state = engine::Synth::writeState(*synth);
    const std::string category = currentPresetCategory();
    PresetTags tags = currentTags;
    const int32_t kind = soundKindFromName(category);
    // A category named after a kind overrides the role in the current tags; any other category
    // leaves that role alone.
    if (kind >= 0) tags.kind = kind;
    // Whether it is a sequence follows the sequencer switch as it stands now, not the tag the
    // sound was loaded with.
    tags.isSequence = synth->params[engine::pid::Sequencer].load() > 0.5f;
    const PresetMetadata metadata{category, "", "", formatPresetTags(tags)};
    if (!writeFileBytes(path, buildPresetFile(state, metadata))) {
        window->showMessage(L"The preset could not be saved there. Try another folder.");
        return;
    }
    showInExplorer(path);
    showStatus(L"Send that file to anyone with KorvalZYN: they drop it on the window and it is in their presets");
}
