// The preset browser's list (factory rows and every user file with its tags and
// collection) and the favourites kept beside the presets.
#include <algorithm>

#include "library/factory_presets.h"
#include "library/preset_folders.h"
#include "library/preset_list.h"
#include "panel/panel_impl.h"

// Builds the browser's list from nothing: factory rows from 1 on, then the files of each scanned
// folder, each entry holding an index into collectionNames. Favourites are a separate list of keys
// made by presetKey, so they don't depend on list positions. Toggling one changes that list,
// writes it out, then filters and repaints.
void PanelImpl::rebuildPresetList() {
    presetList.clear();
    collectionNames = {"All", "Factory", kMyPresets};
    const std::vector<PresetTags>& factoryTags = factoryTagTable();
    presetList.reserve(kFactoryPresetCount - 1);
    for (int32_t row = 1; row < kFactoryPresetCount; ++row) {
        PresetListEntry entry;
        entry.factoryNumber = row;
        entry.name = kFactoryPresets[row].name;
        entry.tags = factoryTags[static_cast<size_t>(row)];
        entry.collection = 1;
        presetList.push_back(std::move(entry));
    }
    for (const PresetCategory& category : scanPresetCategories()) {
        const int32_t kind = soundKindFromName(category.name);
        // Folders named after a sound kind share index 2 with My Presets. Other folders get a
        // collection of their own, the first at index 3.
        int32_t index = 2;
        if (category.name != kMyPresets && kind < 0) {
            index = static_cast<int32_t>(collectionNames.size());
            collectionNames.push_back(category.name);
        }
        for (const std::string& file : category.files) {
            PresetListEntry entry;
            entry.path = file;
            entry.name = presetNameFromPath(file, 200);
            entry.tags = readPresetFileTags(file);
            // The folder's kind only fills in for a file whose own tags give no valid one.
            if ((entry.tags.kind < 0 || entry.tags.kind >= kSoundKindCount) && kind >= 0) entry.tags.kind = kind;
            entry.collection = index;
            presetList.push_back(std::move(entry));
        }
    }
    // The selected collection may be gone after a rescan; an index outside the new names falls
    // back to All.
    if (collection < 0 || collection >= static_cast<int32_t>(collectionNames.size())) collection = 0;
}

void PanelImpl::loadFavourites() { favourites = readFavouritesFile(favouritesPath()); }

void PanelImpl::toggleFavourite(const PresetListEntry& entry) {
    const std::string key = presetKey(entry);
    if (key.empty()) return;
    const auto it = std::find(favourites.begin(), favourites.end(), key);
    if (it != favourites.end()) favourites.erase(it);
    else favourites.push_back(key);
    // Written through a temporary: a failed write keeps every earlier favourite.
    const std::string path = favouritesPath();
    if (!path.empty()) writeFavouritesFile(path, favourites);
    refilterPresets();
    repaintEverything();
}
