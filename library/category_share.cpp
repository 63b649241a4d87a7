// The editor's Share-category command: every preset of one category into one pack file.
#include "library/category_pack.h"
#include "library/preset_file.h"
#include "library/preset_folders.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace {
void (*packRevealer)(const std::string& path) = nullptr;
}  // namespace

void setPackRevealer(void (*reveal)(const std::string& path)) { packRevealer = reveal; }

void PanelImpl::shareCategoryAsFile(const PresetCategory& category) {
    if (!window) return;
    const std::string path =
        window->chooseFileToSave(desktopFolder(), sanitizeName(category.name, kCategoryNameLimit), "korvalzyn");
    if (path.empty()) return;
    std::vector<std::vector<uint8_t>> entries;
    for (const std::string& file : category.files) {
        std::vector<uint8_t> bytes;
        if (!readFileBytes(file, bytes, kPresetReadCap)) continue;
        PresetMetadata stored;
        bytes.resize(static_cast<size_t>(parsePresetTrailer(bytes.data(), bytes.size(), stored)));
        entries.push_back(buildPresetFile(bytes, {category.name, stored.reserved1, stored.reserved2, stored.tagText}));
    }
    const std::vector<uint8_t> pack = writeCategoryPack(entries, {category.name, "", "", ""});
    if (!writeFileBytes(path, pack)) {
        window->showMessage(L"The category could not be saved there. Try another folder.");
        return;
    }
    if (packRevealer) packRevealer(path);
    else showInExplorer(path);
    showStatus(std::to_wstring(entries.size()) + L" presets in one file: whoever drops it on KorvalZYN gets the whole category");
}
