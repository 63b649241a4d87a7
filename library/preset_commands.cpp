// The editor's preset commands: loading a preset file with undo, saving into a category
// through the Save-to menu and the name entry, importing dropped files and packs, the
// current sound's category and the preset menu's file items.
#include <charconv>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/synth.h"
#include "library/category_pack.h"
#include "library/factory_presets.h"
#include "library/preset_commands.h"
#include "library/preset_file.h"
#include "library/preset_folders.h"
#include "library/preset_tags.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

// Carries presets between files, the library folders and the live engine. Opening a file checks
// it, files a copy in the library if it lies outside, and ends in loadPresetFile, which applies
// the state under an undo step. Saving runs from the Save-to menu through one or two name entries
// to savePreset, with entryMode and entryCategory carrying the choice between them.
// currentPresetPath and currentTags describe the loaded file and feed the next save and the menu's
// check marks.
constexpr int32_t kSaveButton = 3;
constexpr int32_t kMenuFileIdBase = 10000;
constexpr size_t kMenuFileLimit = 10000;  // ids from 20000 belong to the host

bool isAsciiSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r'; }
bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

void setSoundName(engine::Synth& synth, const std::string& name) {
    // Clearing the whole buffer and copying at most size - 1 bytes keeps the name terminated and
    // leaves no rest of a longer earlier name.
    std::memset(synth.name, 0, sizeof synth.name);
    std::memcpy(synth.name, name.data(), std::min(name.size(), sizeof synth.name - 1));
}

std::string soundName(const engine::Synth& synth) { return std::string(synth.name, strnlen(synth.name, sizeof synth.name)); }

}  // namespace

// Copies the longest numeric start of the text into plain ASCII and converts that, ignoring what
// follows. " +120.5 bpm" gives 120.5, and text without digits gives 0.
double parseTypedNumber(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && isAsciiSpace(text[i])) ++i;
    std::string number;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        // Only the minus is copied, because from_chars does not accept a leading plus.
        if (text[i] == L'-') number.push_back('-');
        ++i;
    }
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        number.push_back(static_cast<char>(text[i++]));
        ++digits;
    }
    if (i < text.size() && text[i] == L'.') {
        size_t j = i + 1;
        std::string fraction = ".";
        size_t fractionDigits = 0;
        while (j < text.size() && isDigit(text[j])) {
            fraction.push_back(static_cast<char>(text[j++]));
            ++fractionDigits;
        }
        // ".5" and "5." both count as numbers, but a lone point has no digit on either side and is
        // left out.
        if (digits + fractionDigits > 0) {
            number += fraction;
            digits += fractionDigits;
            i = j;
        }
    }
    if (digits == 0) return 0.0;
    // An exponent counts only with at least one digit behind its sign.
    if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == L'+' || text[j] == L'-')) exponent.push_back(static_cast<char>(text[j++]));
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) exponent.push_back(static_cast<char>(text[j++]));
            // The exponent is built apart and joined only when complete, so "3e+" still reads as
            // 3.
            number += exponent;
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // A value beyond the range of double, such as "1e999", also ends as 0.
    if (result.ec != std::errc()) return 0.0;
    return value;
}

PushedUndo pushUndoStep(PanelImpl& panel) {
    PushedUndo step;
    if (panel.undoSuspended) return step;
    // With 100 steps on the stack the oldest is copied first, so that takeBackUndoStep can restore
    // it if the load fails.
    if (panel.undoStack.size() >= 100) step.dropped = panel.undoStack.front();
    panel.pushUndo();
    step.pushed = true;
    return step;
}

// Must run before anything else pushes a step, since it removes whatever is on top. Clearing
// pushed makes a second call do nothing.
void takeBackUndoStep(PanelImpl& panel, PushedUndo& step) {
    if (!step.pushed || panel.undoStack.empty()) return;
    panel.undoStack.pop_back();
    if (!step.dropped.empty()) panel.undoStack.insert(panel.undoStack.begin(), std::move(step.dropped));
    step.pushed = false;
}

void PanelImpl::loadPresetFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    readFileBytes(path, bytes, kPresetReadCap);
    PresetMetadata metadata;
    const uint64_t body = parsePresetTrailer(bytes.data(), bytes.size(), metadata);
    // Cuts off the metadata trailer, so applyState sees only the engine state.
    bytes.resize(static_cast<size_t>(body));
    // The step has to be pushed before applyState so that it holds the sound being replaced; a
    // refused state takes it back and leaves no empty undo.
    PushedUndo step = pushUndoStep(*this);
    if (!applyState(bytes, true)) {
        takeBackUndoStep(*this, step);
        if (window) window->showMessage(L"That file is not a KorvalZYN preset.");
        return;
    }
    // Set after applyState, so the sound ends up named after the file whatever the state did to
    // the name.
    setSoundName(*synth, presetNameFromPath(path, 32));
    synth->changeCount.fetch_add(1);
    currentPresetPath = path;
    currentTags = parsePresetTags(metadata.tagText);
    repaintEverything();
}

bool PanelImpl::savePreset(const std::string& path, const std::string& category) {
    // The name goes in before writeState so that the state is taken from the renamed sound. It
    // stays changed when the write fails, while currentPresetPath still points to the earlier
    // file.
    setSoundName(*synth, presetNameFromPath(path, 32));
    synth->changeCount.fetch_add(1);
    const std::vector<uint8_t> state = engine::Synth::writeState(*synth);
    PresetTags tags = currentTags;
    const int32_t kind = soundKindFromName(category);
    // Saving into a category named after a sound kind sets that kind in the written tags only;
    // currentTags is not changed.
    if (kind >= 0) tags.kind = kind;
    tags.isSequence = synth->params[engine::pid::Sequencer].load() > 0.5f;
    const PresetMetadata metadata{category, "", "", formatPresetTags(tags)};
    if (!writeFileBytes(path, buildPresetFile(state, metadata))) {
        if (window) window->showMessage(L"The preset could not be saved there. Try another folder.");
        return false;
    }
    currentPresetPath = path;
    host->stateChanged();
    repaintEverything();
    return true;
}

void PanelImpl::confirmNameEntry(const std::wstring& text) {
    const int32_t mode = entryMode;
    // Reset before the handling, so that each early return leaves the normal mode behind and
    // beginNameEntry below can start the next entry with its own mode.
    entryMode = kEntryParamValue;
    if (mode == kEntryTempo) {
        const double bpm = parseTypedNumber(text);
        // Text that is no number parses as 0, falls below 20 and gets the beep.
        if (bpm >= 20.0 && bpm <= 300.0) host->setTempo(bpm);
        else warningBeep();
        return;
    }
    if (mode != kEntryPresetName && mode != kEntryCategoryName) return;
    const std::string cleaned =
        sanitizeName(utf16ToUtf8(text), mode == kEntryCategoryName ? kCategoryNameLimit : kPresetNameLimit);
    if (cleaned.empty()) {
        warningBeep();
        return;
    }
    if (mode == kEntryCategoryName) {
        const int32_t kind = soundKindFromName(cleaned);
        // A new category takes two entries: its name is confirmed here, then the preset's name is
        // asked for. A name that matches a sound kind is replaced by the spelling in
        // kSoundKindNames.
        beginNameEntry(kEntryPresetName, kind >= 0 ? std::string(kSoundKindNames[kind]) : cleaned);
        return;
    }
    const std::string category = entryCategory;
    const fs::path folder = categoryFolder(category);
    if (folder.empty()) {
        // No library to save into: the name still becomes the sound's, as a failed write leaves it.
        setSoundName(*synth, presetNameFromPath(cleaned + kPresetExtension, 32));
        if (window) window->showMessage(L"The preset could not be saved there. Try another folder.");
        return;
    }
    std::error_code ec;
    // The error code keeps a failure from throwing; if the folder is missing, savePreset reports
    // the failed write.
    fs::create_directories(folder, ec);
    const std::string path = pathToUtf8(folder / pathFromUtf8(cleaned + kPresetExtension));
    if (savePreset(path, category))
        showStatus(L"Saved in " + utf8ToUtf16(category.c_str()) + L". Find it in the preset menu");
}

void PanelImpl::showSaveToMenu() {
    const std::vector<PresetCategory> categories = scanPresetCategories();
    const std::string current = currentPresetCategory();
    // The positions in names fix both the menu layout and the ids: 0 is My Presets, 1 to 6 are the
    // sound kinds, and 7 onwards are the user's other folders. Folders already covered by the
    // first seven are skipped below, so they don't appear twice.
    std::vector<std::string> names = {kMyPresets};
    for (const char* kind : kSoundKindNames) names.push_back(kind);
    for (const PresetCategory& c : categories)
        if (c.name != kMyPresets && soundKindFromName(c.name) < 0) names.push_back(c.name);
    std::vector<MenuItem> items;
    auto add = [&](size_t i) {
        MenuItem item;
        item.id = 100 + static_cast<int32_t>(i);
        item.text = utf8ToUtf16(names[i].c_str());
        item.checked = names[i] == current;
        items.push_back(std::move(item));
    };
    auto separator = [&] {
        MenuItem item;
        item.separator = true;
        items.push_back(item);
    };
    add(0);
    separator();
    for (size_t i = 1; i <= 6; ++i) add(i);
    separator();
    if (names.size() > 7) {
        for (size_t i = 7; i < names.size(); ++i) add(i);
        separator();
    }
    MenuItem newCategory;
    newCategory.id = 1;
    newCategory.text = L"New category...";
    items.push_back(newCategory);
    MenuItem elsewhere;
    elsewhere.id = 2;
    elsewhere.text = L"Save as a file somewhere else...";
    items.push_back(elsewhere);
    const int32_t id = popupMenuAt(items, buttonRects[kSaveButton]);
    // Ids from 100 are positions in names, so 103 picks names[3]. Ids 1 and 2 are the two fixed
    // commands, and other results do nothing.
    if (id >= 100 && static_cast<size_t>(id - 100) < names.size()) {
        beginNameEntry(kEntryPresetName, names[static_cast<size_t>(id - 100)]);
    } else if (id == 1) {
        beginNameEntry(kEntryCategoryName, std::string());
    } else if (id == 2 && window) {
        const std::string path =
            window->chooseFileToSave(presetsFolder(), sanitizeName(soundName(*synth), kPresetNameLimit), "korvalzyn");
        if (!path.empty()) savePreset(path, currentPresetCategory());
    }
}

void PanelImpl::openPresetFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!readFileBytes(path, bytes, kPresetReadCap)) {
        if (window) window->showMessage(L"That file could not be read.");
        return;
    }
    // The size test comes first, so memcmp has its four bytes even for a tiny file.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), "KZPK", 4) == 0) {
        std::vector<std::vector<uint8_t>> entries;
        PresetMetadata header;
        if (!readCategoryPack(bytes.data(), bytes.size(), entries, header) || entries.empty()) {
            if (window) window->showMessage(L"That file is not a KorvalZYN preset.");
            return;
        }
        const std::string category = categoryNameFromPack(header.category);
        PresetFiler filer;
        size_t count = 0;
        std::string first;
        for (const std::vector<uint8_t>& entry : entries) {
            const std::string filed = filer.file(entry, category, std::string());
            // An entry that could not be filed is passed over and not counted, so the status shows
            // what really arrived.
            if (filed.empty()) continue;
            if (count++ == 0) first = filed;
        }
        // Of a whole pack only the first filed preset is loaded, which costs one undo step at
        // most.
        if (!first.empty()) loadPresetFile(first);
        showStatus(std::to_wstring(count) + L" presets added to " + utf8ToUtf16(category.c_str()) +
                   L". They are in the preset menu");
        return;
    }
    PresetMetadata metadata;
    const uint64_t body = parsePresetTrailer(bytes.data(), bytes.size(), metadata);
    {
        // The check runs on a scratch engine: the live sound is not touched.
        auto scratch = std::make_unique<engine::Synth>();
        // Only the first body bytes are checked as state. The buffer itself keeps its trailer, so
        // the copy filed below retains the metadata.
        if (!engine::Synth::readState(*scratch, bytes.data(), static_cast<size_t>(body), nullptr, nullptr)) {
            if (window) window->showMessage(L"That file is not a KorvalZYN preset.");
            return;
        }
    }
    const std::string root = presetsFolder();
    if (!root.empty()) {
        const fs::path folder = pathFromUtf8(path).parent_path();
        const fs::path presets = pathFromUtf8(root);
        // A file in the presets folder or one level below it is already in the library and is
        // loaded in place, which avoids a duplicate.
        if (sameFolder(folder, presets) || sameFolder(folder.parent_path(), presets)) {
            loadPresetFile(path);
            return;
        }
    }
    const std::string category = categoryNameFromPack(metadata.category);
    const std::string copy = savePresetIntoCategory(bytes, category, presetNameFromPath(path, 200));
    // If no copy could be made, the sound is still loaded from where it lies.
    if (copy.empty()) {
        loadPresetFile(path);
        return;
    }
    loadPresetFile(copy);
    showStatus(L"Added to " + utf8ToUtf16(category.c_str()) + L". It is in the preset menu");
}

// The file's place decides first: a preset in the folder "Pads" under the presets folder gives
// "Pads". A sound without a file in the library is looked up by name among the factory rows, and
// My Presets is the last resort.
std::string PanelImpl::currentPresetCategory() {
    if (!currentPresetPath.empty()) {
        const std::string root = presetsFolder();
        if (!root.empty()) {
            const fs::path presets = pathFromUtf8(root);
            const fs::path folder = pathFromUtf8(currentPresetPath).parent_path();
            if (folder == presets) return kMyPresets;
            if (folder.parent_path() == presets) return pathToUtf8(folder.filename());
        }
    }
    const int32_t row = factoryRowByName(soundName(*synth).c_str());
    // Leaves out both -1 for no match and row 0, Init.
    if (row >= 1) return kSoundKindNames[kFactoryPresets[row].kind];
    return kMyPresets;
}

void addPresetMenuItems(const PresetCategory& category, MenuItem& parent, std::vector<std::string>& paths,
                        int32_t factoryRow, PanelImpl& panel) {
    for (const std::string& file : category.files) {
        // The other files stay reachable in the browser.
        if (paths.size() >= kMenuFileLimit) break;
        MenuItem item;
        // The id minus kMenuFileIdBase is the file's index in paths, which holds only while each
        // item adds exactly one path. The list is handed in by the caller, so numbering continues
        // from what it already holds.
        item.id = kMenuFileIdBase + static_cast<int32_t>(paths.size());
        item.text = utf8ToUtf16(presetNameFromPath(file, 200).c_str());
        // With a factory row selected no file is checked, even if currentPresetPath still names
        // one.
        item.checked = factoryRow == 0 && file == panel.currentPresetPath;
        // Starts a new column before the 26th, 51st and each further 25th child, counting children
        // the parent already had.
        item.columnBreak = !parent.children.empty() && parent.children.size() % 25 == 0;
        if (item.checked) parent.checked = true;
        parent.children.push_back(std::move(item));
        paths.push_back(file);
    }
}
