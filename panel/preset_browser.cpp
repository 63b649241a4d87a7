// The preset browser page's model: the filter, the order, the tag counts, the
// row window, loading rows to hear them and Escape back to the sound from before.
#include "panel/preset_browser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unordered_set>

#include "engine/synth.h"
#include "library/factory_presets.h"
#include "library/preset_commands.h"
#include "library/preset_folders.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kWindowRows = 14;

unsigned char foldAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

int32_t roleOf(const PresetTags& tags) { return tags.kind >= 0 && tags.kind < kSoundKindCount ? tags.kind : -1; }
int32_t soundsLikeOf(const PresetTags& tags) {
    return tags.soundsLike >= 0 && tags.soundsLike < kSoundsLikeCount ? tags.soundsLike : -1;
}

// The search text split at blanks into lower-cased words.
std::vector<std::string> searchWords(const std::string& search) {
    std::vector<std::string> words;
    std::string word;
    for (const char ch : search) {
        if (ch == ' ') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(static_cast<char>(foldAscii(static_cast<unsigned char>(ch))));
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// Whether the lower-cased word occurs in the text with its ASCII letters folded.
bool containsFolded(const std::string& text, const std::string& word) {
    if (word.size() > text.size()) return false;
    const size_t last = text.size() - word.size();
    for (size_t i = 0; i <= last; ++i) {
        size_t j = 0;
        while (j < word.size() && foldAscii(static_cast<unsigned char>(text[i + j])) ==
                                      static_cast<unsigned char>(word[j]))
            ++j;
        if (j == word.size()) return true;
    }
    return false;
}

// The tag tests of one group set, leaving out skipGroup; played, favourites and
// search are tested apart.
bool tagsPass(const PresetTags& tags, const PresetFilter& filter, int32_t skipGroup) {
    if (skipGroup != 0 && filter.roleMask != 0) {
        const int32_t role = roleOf(tags);
        if (role < 0 || (filter.roleMask & (1u << role)) == 0) return false;
    }
    if (skipGroup != 1 && filter.styleMask != 0 && (tags.styles & filter.styleMask) == 0) return false;
    if (skipGroup != 2 && filter.soundsLikeMask != 0) {
        const int32_t word = soundsLikeOf(tags);
        if (word < 0 || (filter.soundsLikeMask & (1u << word)) == 0) return false;
    }
    return true;
}

bool playedAndFavouritePass(const PresetTags& tags, bool isFavourite, const PresetFilter& filter) {
    if (filter.played == 1 && tags.isSequence) return false;
    if (filter.played == 2 && !tags.isSequence) return false;
    return !filter.favouritesOnly || isFavourite;
}

// The search words, each with the tag words it occurs in. The tag text is the tag
// words joined by ", ", so a word holding no comma (and no blank, as none does)
// occurs in it exactly when it occurs within one tag word: bits 0..5 the roles,
// 6..21 the styles, 22..31 the sounds-like words, 32 "Sequence". Words with a
// comma are looked for in the text itself.
struct SearchWords {
    explicit SearchWords(const std::string& search) : words(searchWords(search)) {
        for (const std::string& word : words) {
            uint64_t mask = 0;
            bool comma = word.find(',') != std::string::npos;
            if (!comma) {
                auto add = [&](const char* tag, int32_t bit) {
                    if (containsFolded(tag, word)) mask |= uint64_t{1} << bit;
                };
                for (int32_t k = 0; k < kSoundKindCount; ++k) add(kSoundKindNames[k], k);
                for (int32_t b = 0; b < kStyleCount; ++b) add(kStyleNames[b], 6 + b);
                for (int32_t w = 0; w < kSoundsLikeCount; ++w) add(kSoundsLikeNames[w], 22 + w);
                add("Sequence", 32);
            }
            tagMasks.push_back(mask);
            needsText.push_back(comma);
        }
    }
    static uint64_t tagBits(const PresetTags& tags) {
        uint64_t bits = static_cast<uint64_t>(tags.styles & 0xffffu) << 6;
        if (roleOf(tags) >= 0) bits |= uint64_t{1} << roleOf(tags);
        if (soundsLikeOf(tags) >= 0) bits |= uint64_t{1} << (22 + soundsLikeOf(tags));
        if (tags.isSequence) bits |= uint64_t{1} << 32;
        return bits;
    }
    bool pass(const std::string& name, const PresetTags& tags) const {
        uint64_t bits = 0;
        bool bitsKnown = false;
        for (size_t i = 0; i < words.size(); ++i) {
            if (containsFolded(name, words[i])) continue;
            if (needsText[i]) {
                if (!containsFolded(formatPresetTags(tags), words[i])) return false;
                continue;
            }
            if (!bitsKnown) {
                bits = tagBits(tags);
                bitsKnown = true;
            }
            if ((tagMasks[i] & bits) == 0) return false;
        }
        return true;
    }
    std::vector<std::string> words;
    std::vector<uint64_t> tagMasks;
    std::vector<bool> needsText;
};

// Favourite keys of a whole list, with the presets folder looked up once.
class FavouriteKeys {
public:
    explicit FavouriteKeys(const std::vector<std::string>& favourites)
        : keys(favourites.begin(), favourites.end()), base(presetKeyBase()) {}
    bool contains(const PresetListEntry& entry) const { return keys.count(presetKeyUnder(base, entry)) != 0; }

private:
    std::unordered_set<std::string> keys;
    fs::path base;
};

std::string engineName(const engine::Synth& synth) {
    return std::string(synth.name, strnlen(synth.name, sizeof synth.name));
}

}  // namespace

bool presetMatchesFilter(const std::string& name, const PresetTags& tags, bool isFavourite,
                         const PresetFilter& filter, int32_t skipGroup) {
    if (!tagsPass(tags, filter, skipGroup) || !playedAndFavouritePass(tags, isFavourite, filter)) return false;
    if (filter.search.empty()) return true;
    return SearchWords(filter.search).pass(name, tags);
}

bool comparePresets(const PresetListEntry& a, const PresetListEntry& b) {
    const int32_t ka = roleOf(a.tags) < 0 ? 99 : a.tags.kind;
    const int32_t kb = roleOf(b.tags) < 0 ? 99 : b.tags.kind;
    if (ka != kb) return ka < kb;
    const size_t n = std::min(a.name.size(), b.name.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = foldAscii(static_cast<unsigned char>(a.name[i]));
        const unsigned char y = foldAscii(static_cast<unsigned char>(b.name[i]));
        if (x != y) return x < y;
    }
    return a.name.size() < b.name.size();
}

bool PanelImpl::isFavourite(const PresetListEntry& entry) {
    const std::string key = presetKey(entry);
    return std::find(favourites.begin(), favourites.end(), key) != favourites.end();
}

void PanelImpl::refilterPresets() {
    filteredRows.clear();
    std::fill(std::begin(tagCounts), std::end(tagCounts), 0);
    const SearchWords words(filter.search);
    // The favourite lookup is made only while the favourites-only switch is on.
    std::unique_ptr<FavouriteKeys> favouriteKeys;
    if (filter.favouritesOnly) favouriteKeys = std::make_unique<FavouriteKeys>(favourites);
    int32_t* roleCounts = tagCounts;
    int32_t* styleCounts = tagCounts + 32;
    int32_t* soundsLikeCounts = tagCounts + 64;

    for (size_t i = 0; i < presetList.size(); ++i) {
        const PresetListEntry& e = presetList[i];
        if (collection != 0 && e.collection != collection) continue;
        const bool favourite = favouriteKeys ? favouriteKeys->contains(e) : false;
        if (!playedAndFavouritePass(e.tags, favourite, filter)) continue;
        const int32_t role = roleOf(e.tags);
        const int32_t word = soundsLikeOf(e.tags);
        const bool listed = tagsPass(e.tags, filter, -1);
        const bool roleCounted = role >= 0 && tagsPass(e.tags, filter, 0);
        const bool stylesCounted = e.tags.styles != 0 && tagsPass(e.tags, filter, 1);
        const bool wordCounted = word >= 0 && tagsPass(e.tags, filter, 2);
        if (!listed && !roleCounted && !stylesCounted && !wordCounted) continue;
        if (!words.words.empty() && !words.pass(e.name, e.tags)) continue;
        if (listed) filteredRows.push_back(static_cast<int32_t>(i));
        if (roleCounted) ++roleCounts[role];
        if (stylesCounted)
            for (int32_t b = 0; b < kStyleCount; ++b)
                if (e.tags.styles & (1u << b)) ++styleCounts[b];
        if (wordCounted) ++soundsLikeCounts[word];
    }
    std::stable_sort(filteredRows.begin(), filteredRows.end(), [this](int32_t a, int32_t b) {
        return comparePresets(presetList[static_cast<size_t>(a)], presetList[static_cast<size_t>(b)]);
    });
    currentRow = currentPresetRow();
    const int32_t rows = static_cast<int32_t>(filteredRows.size());
    scrollRow = std::clamp(scrollRow, 0, std::max(0, rows - kWindowRows));
}

int32_t PanelImpl::currentPresetRow() {
    const int32_t factory = factoryPresetIndex();
    for (size_t j = 0; j < filteredRows.size(); ++j) {
        const PresetListEntry& e = presetList[static_cast<size_t>(filteredRows[j])];
        if (e.factoryNumber != 0) {
            if (factory != 0 && e.factoryNumber == factory && currentPresetPath.empty()) return static_cast<int32_t>(j);
        } else if (e.path == currentPresetPath) {
            return static_cast<int32_t>(j);
        }
    }
    return -1;
}

int32_t PanelImpl::factoryPresetIndex() {
    const std::string name = engineName(*synth);
    const int32_t row = factoryRowByName(name.c_str());
    return row < 0 ? 0 : row;
}

namespace {

void resetWindow(PanelImpl& p) {
    p.scrollRow = 0;
    if (p.currentRow > kWindowRows - 1) p.scrollRow = p.currentRow - (kWindowRows - 1);
}

void keepCurrentRowShown(PanelImpl& p) {
    if (p.currentRow < 0) return;
    if (p.currentRow < p.scrollRow)
        p.scrollRow = p.currentRow;
    else if (p.currentRow >= p.scrollRow + kWindowRows)
        p.scrollRow = p.currentRow - (kWindowRows - 1);
}

// Whether the snapshot the first load since opening pushed is still the newest
// undo step (an Undo while browsing takes it off).
bool browserSnapshotIsNewest(const PanelImpl& p) {
    return p.browsed && !p.browserSnapshot.empty() && !p.undoStack.empty() && p.undoStack.back() == p.browserSnapshot;
}

}  // namespace

void PanelImpl::openPresetBrowser() {
    closeOverlayPage();
    savedState = engine::Synth::writeState(*synth);
    savedPath = currentPresetPath;
    std::memcpy(savedName, synth->name, sizeof savedName);
    savedTags = currentTags;
    browsed = false;
    browserSnapshot.clear();
    browserDropped.clear();
    loadFavourites();
    rebuildPresetList();
    refilterPresets();
    page = kPageBrowser;
    relayout();
    if (currentRow < 0)
        scrollRow = 0;
    else
        keepCurrentRowShown(*this);
    if (window) {
        const float s = uiScale();
        window->openSearchBox(utf8ToUtf16(filter.search.c_str()), static_cast<int32_t>(std::lround(292 * s)),
                              static_cast<int32_t>(std::lround(100 * s)), static_cast<int32_t>(std::lround(200 * s)),
                              static_cast<int32_t>(std::lround(28 * s)));
    }
}

bool PanelImpl::onBrowserClick(float x, float y) {
    if (!pageArea.contains(x, y)) return false;
    auto tagRow = [y](int32_t count) {
        for (int32_t k = 0; k < count; ++k)
            if (y >= 166.0f + 22.0f * k && y < 186.0f + 22.0f * k) return k;
        return -1;
    };
    auto listRow = [this, y]() {
        for (int32_t i = 0; i < kWindowRows; ++i)
            if (y >= 166.0f + 22.0f * i && y < 188.0f + 22.0f * i)
                return scrollRow + i < static_cast<int32_t>(filteredRows.size()) ? scrollRow + i : -1;
        return -1;
    };
    uint32_t* mask = nullptr;
    int32_t bit = -1;
    if (x >= 32 && x < 182) {
        bit = tagRow(kSoundKindCount);
        mask = &filter.roleMask;
    } else if (x >= 196 && x < 320) {
        bit = tagRow(8);
        mask = &filter.styleMask;
    } else if (x >= 324 && x < 448) {
        bit = tagRow(8);
        if (bit >= 0) bit += 8;
        mask = &filter.styleMask;
    } else if (x >= 460 && x < 620) {
        bit = tagRow(kSoundsLikeCount);
        mask = &filter.soundsLikeMask;
    } else if (x >= 634 && x < 658) {
        const int32_t row = listRow();
        if (row >= 0) {
            // A copy: the toggle refilters the list it comes from.
            const PresetListEntry entry = presetList[static_cast<size_t>(filteredRows[static_cast<size_t>(row)])];
            toggleFavourite(entry);
        }
        return true;
    } else if (x >= 658 && x < 1080) {
        const int32_t row = listRow();
        if (row >= 0) selectBrowserRow(row, pressWasDoubleClick);
        return true;
    }
    if (mask && bit >= 0) {
        *mask ^= 1u << bit;
        refilterPresets();
        resetWindow(*this);
        repaintEverything();
    }
    return true;
}

bool PanelImpl::loadBrowserEntry(const PresetListEntry& entry) {
    if (entry.factoryNumber != 0) {
        selectFactoryPreset(entry.factoryNumber);
        return true;
    }
    // The load sets the path only when the file was taken; a refused file keeps the old one.
    const std::string before = currentPresetPath;
    currentPresetPath.clear();
    loadPresetFile(entry.path);
    if (currentPresetPath == entry.path && !entry.path.empty()) return true;
    currentPresetPath = before;
    return false;
}

void PanelImpl::selectBrowserRow(int32_t row, bool closeAfter) {
    if (row < 0 || row >= static_cast<int32_t>(filteredRows.size())) return;
    const PresetListEntry entry = presetList[static_cast<size_t>(filteredRows[static_cast<size_t>(row)])];
    // Only the first load since opening leaves an undo step, and only while that
    // step is still on top are later loads kept out of the history.
    const bool snapshotKept = browserSnapshotIsNewest(*this);
    PushedUndo step;
    if (!snapshotKept) step = pushUndoStep(*this);
    undoSuspended = true;
    const bool loaded = loadBrowserEntry(entry);
    undoSuspended = false;
    if (!snapshotKept && step.pushed) {
        if (loaded) {
            browserSnapshot = undoStack.back();
            // After an Undo took the first snapshot off, a new one that let nothing
            // go keeps the step the first one let go of.
            if (!step.dropped.empty()) browserDropped = std::move(step.dropped);
        } else {
            takeBackUndoStep(*this, step);
        }
    }
    browsed = true;
    currentRow = row;
    keepCurrentRowShown(*this);
    if (closeAfter) closeOverlayPage();
    repaintEverything();
}

void PanelImpl::onBrowserKey(int32_t code) {
    if (page != kPageBrowser) return;
    // A key while a control is held would load a sound into the open edit.
    if (pressedControl >= 0 || stripDrag != 0 || draggedEffect >= 0 || eqDragging || editDragging) return;
    if (code == 3) {
        closeOverlayPage();
        repaintEverything();
        return;
    }
    if (code == 4) {
        if (browsed) {
            applyState(savedState, false);
            std::memcpy(synth->name, savedName, sizeof savedName);
            synth->changeCount.fetch_add(1);
            currentPresetPath = savedPath;
            currentTags = savedTags;
            // The first load's step goes only while it is the newest; after an Undo
            // the stack is left as the user made it.
            if (browserSnapshotIsNewest(*this)) {
                undoStack.pop_back();
                // A full history let its oldest step go for that snapshot: it comes back.
                if (!browserDropped.empty()) undoStack.insert(undoStack.begin(), std::move(browserDropped));
            }
            browsed = false;
            browserSnapshot.clear();
            browserDropped.clear();
        }
        closeOverlayPage();
        repaintEverything();
        return;
    }
    int32_t delta = 0;
    if (code == 1) delta = -1;
    else if (code == 2) delta = 1;
    else if (code == 5) delta = -kWindowRows;
    else if (code == 6) delta = kWindowRows;
    else return;
    const int32_t rows = static_cast<int32_t>(filteredRows.size());
    if (rows == 0) return;
    int32_t target = currentRow < 0 ? (delta > 0 ? 0 : rows - 1) : currentRow + delta;
    target = std::clamp(target, 0, rows - 1);
    selectBrowserRow(target, false);
}

bool PanelImpl::stepPreset(int32_t delta) {
    const bool filtered = filter.roleMask != 0 || filter.styleMask != 0 || filter.soundsLikeMask != 0 ||
                          filter.played != 0 || filter.favouritesOnly || !filter.search.empty() || collection != 0;
    if (!filtered) return false;
    if (presetList.empty()) rebuildPresetList();
    refilterPresets();
    const int32_t rows = static_cast<int32_t>(filteredRows.size());
    if (rows == 0) return false;
    const int32_t r = currentRow;
    const int32_t target = r >= 0 ? ((delta + r) % rows + rows) % rows : (delta > 0 ? 0 : rows - 1);
    const PresetListEntry entry = presetList[static_cast<size_t>(filteredRows[static_cast<size_t>(target)])];
    loadBrowserEntry(entry);
    currentRow = target;
    return true;
}
