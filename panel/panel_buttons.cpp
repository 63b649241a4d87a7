// What each of the panel's fixed buttons does when clicked: paging, tabs, the
// New-sound strip's choices, the sequencer and morph modes, the compressor solo,
// the keyboard octave and the preset browser's filters and sharing.
#include <algorithm>

#include "design/morph_suggestions.h"
#include "design/variation.h"
#include "engine/synth.h"
#include "library/preset_folders.h"
#include "library/preset_tags.h"
#include "panel/morph_commands.h"
#include "panel/panel_impl.h"
#include "panel/sound_jobs.h"
#include "panel/wave_editing.h"
#include "platform/services.h"

namespace {

// After a refilter the list starts at the top, or shows the current row at its foot.
void scrollToRow(PanelImpl& p) {
    // With 14 rows showing, current row 20 gives scrollRow 7, so rows 7..20 show and the current
    // one is last. Rows up to 13, and -1 for no current row, give 0.
    p.scrollRow = p.currentRow > 13 ? p.currentRow - 13 : 0;
}

// The 14 rows shown keep the current row in view.
void keepRowVisible(PanelImpl& p) {
    const int32_t r = p.currentRow;
    // Without a current row there is nothing to keep in view, so the scroll position stays.
    if (r < 0) return;
    // Moves the list only as far as needed. With scrollRow 5 the rows 5..19 less the last are
    // shown: row 19 scrolls to 6, row 3 scrolls to 3, and row 10 changes nothing.
    if (r < p.scrollRow)
        p.scrollRow = r;
    else if (r >= p.scrollRow + 14)
        p.scrollRow = r - 13;
}

std::vector<std::wstring> widened(const char* const* texts, int32_t count) {
    std::vector<std::wstring> out;
    for (int32_t i = 0; i < count; ++i) out.push_back(utf8ToUtf16(texts[i]));
    return out;
}

// Menu ids are the collection index plus one, because an id of 0 or below means nothing was
// picked. Indices 0..2 get the fixed labels here, and entries of collectionNames from index 3
// follow after a separator, so collection 3 has id 4.
void showCollectionMenu(PanelImpl& p) {
    std::vector<MenuItem> items(3);
    const wchar_t* const names[3] = {L"All collections", L"Factory", L"My presets"};
    for (int32_t i = 0; i < 3; ++i) {
        items[i].id = i + 1;
        items[i].text = names[i];
        items[i].checked = p.collection == i;
    }
    if (p.collectionNames.size() > 3) {
        MenuItem separator;
        separator.separator = true;
        items.push_back(separator);
        for (size_t k = 3; k < p.collectionNames.size(); ++k) {
            MenuItem item;
            item.id = static_cast<int32_t>(k) + 1;
            item.text = utf8ToUtf16(p.collectionNames[k].c_str());
            item.checked = p.collection == static_cast<int32_t>(k);
            items.push_back(item);
        }
    }
    const int32_t id = p.popupMenuAt(items, p.buttonRects[70]);
    if (id <= 0) return;
    p.collection = id - 1;
    p.refilterPresets();
    scrollToRow(p);
}

void clearFilters(PanelImpl& p) {
    // Read before the filter is replaced, since afterwards the search text is gone and the box
    // would keep showing the old words.
    const bool searched = !p.filter.search.empty();
    p.filter = PresetFilter();
    p.collection = 0;
    if (searched && p.window)
        p.window->openSearchBox(std::wstring(), p.scaledLength(292), p.scaledLength(100), p.scaledLength(200),
                                p.scaledLength(28));
    p.refilterPresets();
    // Unlike a changed filter, clearing moves the list only if the current row would be out of
    // view.
    keepRowVisible(p);
}

void shareCategory(PanelImpl& p) {
    const std::vector<PresetCategory> categories = scanPresetCategories();
    std::vector<MenuItem> items;
    for (size_t k = 0; k < categories.size(); ++k) {
        // Empty categories are left out of the menu, but ids still count positions in the full
        // list. If only categories 0 and 2 hold files, their ids are 1 and 3, and id - 1 finds the
        // right one below.
        if (categories[k].files.empty()) continue;
        MenuItem item;
        item.id = static_cast<int32_t>(k) + 1;
        item.text = utf8ToUtf16(categories[k].name.c_str());
        items.push_back(item);
    }
    if (items.empty()) {
        p.showStatus(L"Save a preset of your own first: a category to share holds your own presets");
        return;
    }
    const int32_t id = p.popupMenuAt(items, p.buttonRects[75]);
    if (id > 0 && id <= static_cast<int32_t>(categories.size())) p.shareCategoryAsFile(categories[id - 1]);
}

void stepOctave(PanelImpl& p, int32_t by) {
    // The clamp keeps the lowest note within 0..72. From 36, three steps of 12 up reach 72, and a
    // fourth leaves it there.
    p.keyboardOctave = std::clamp(p.keyboardOctave + by, 0, 72);
    writeSetting("Keyboard octave", p.keyboardOctave);
}

}  // namespace

void PanelImpl::runButton(int32_t id) {
    switch (id) {
    case 0:
    case 2:
        // Through the browser's filtered list, or else through the factory bank.
        if (!stepPreset(id == 0 ? -1 : 1)) selectFactoryPreset(factoryPresetIndex() + (id == 0 ? -1 : 1));
        break;
    case 1:
        if (page == kPageBrowser)
            closeOverlayPage();
        else
            openPresetBrowser();
        break;
    case 3:
        showSaveToMenu();
        break;
    case 4:
    case 42:
        stepUndoRedo(undoStack, redoStack);
        break;
    case 5:
        // Redo is the same step as undo with the two stacks exchanged.
        stepUndoRedo(redoStack, undoStack);
        break;
    case 6:
        showPage(kPageSynth);
        break;
    case 7:
        showPage(kPageSequencer);
        break;
    case 8:
        // Cleared before the page is shown, so that a message from an earlier visit does not
        // reappear.
        morphMessage.clear();
        showPage(kPageMorph);
        break;
    case 9:
        showPage(kPageFx);
        break;
    case 10:
        showSettingsMenu();
        break;
    case 11: {
        const int32_t k = popupList(buttonRects[11], widened(kSoundKindNames, kSoundKindCount), newSoundKind);
        // A negative result means no choice was made, and the earlier kind stays.
        if (k >= 0) newSoundKind = k;
        break;
    }
    case 12: {
        const int32_t k =
            popupList(buttonRects[12], widened(kSoundCharacterNames, kSoundCharacterCount), newSoundCharacter);
        if (k >= 0) newSoundCharacter = k;
        break;
    }
    case 13:
        newSoundPlayed = !newSoundPlayed;
        break;
    case 17:
    case 18:
    case 19:
        // One unison view for all three oscillators.
        closeOverlayPage();
        // Set after closeOverlayPage, which returns to the home page. As page is assigned directly
        // here, relayout has to follow to place the new page's controls.
        page = kPageVoices;
        relayout();
        break;
    case 20:
    case 21:
    case 22:
        lfoTab = id - 20;
        relayout();
        break;
    case 43:
        closeOverlayPage();
        break;
    case 44:
        editParameter(engine::pid::Sequencer, synth->params[engine::pid::Sequencer].load() > 0.5f ? 0.0f : 1.0f);
        break;
    case 45:
        // Every step back to the played note, beyond the sequence length too.
        pushUndo();
        // The undo snapshot must come before this loop, which overwrites the steps. They are
        // stored straight into the engine without an edit bracket, so stateChanged tells the host
        // afterwards.
        for (int32_t k = 0; k < engine::kSteps; ++k) synth->steps[k].store(engine::kDefaultStepWord);
        host->stateChanged();
        break;
    case 46:
    case 47:
    case 48:
        // Buttons 46, 47 and 48 give 0, 0.5 and 1. suggestMorphIfOff treats values below 0.25 as
        // off, which matches the first of them.
        editParameter(60, static_cast<float>(id - 46) * 0.5f);
        break;
    case 60:
        closeOverlayPage();
        page = kPageCompressor;
        relayout();
        break;
    case 61:
        showCompressorPresetsMenu();
        break;
    case 62:
        resetEqPoint(selectedEqPoint);
        break;
    case 63:
    case 64:
    case 65: {
        const int32_t band = id - 63;
        // Pressing the band that is soloed stores -1, which ends the solo. Pressing another moves
        // it there: with band 0 soloed, button 64 stores 1.
        synth->fx.compSolo.exchange(synth->fx.compSolo.load() == band ? -1 : band);
        break;
    }
    case 66: {
        const MenuItem menu = buildControllerMenu();
        const int32_t chosen = popupMenuAt(menu.children, buttonRects[66]);
        chooseControllerProfile(chosen);
        break;
    }
    case 67:
    case 68:
        editParameter(178, id == 67 ? 0.0f : 1.0f);
        relayoutIfChanged();
        break;
    case 69:
        setMapControllerKnobs(synth->mapControllerKnobs.load() == 0);
        break;
    case 70:
        showCollectionMenu(*this);
        break;
    case 71: {
        const int32_t k = popupList(buttonRects[71], {L"Played and sequences", L"Played only", L"Sequences only"},
                                    filter.played);
        if (k >= 0) {
            filter.played = k;
            refilterPresets();
            scrollToRow(*this);
        }
        break;
    }
    case 72:
        filter.favouritesOnly = !filter.favouritesOnly;
        refilterPresets();
        scrollToRow(*this);
        break;
    case 73:
        clearFilters(*this);
        break;
    case 74:
        sharePresetAsFile();
        break;
    case 75:
        shareCategory(*this);
        break;
    case 76:
        copyPresetAsText();
        break;
    case 77:
        pastePresetFromText();
        // The list is rebuilt first, because the filter has to run over the new entries.
        rebuildPresetList();
        refilterPresets();
        break;
    case 78: {
        // Without a window the path is empty, and nothing is opened or rebuilt.
        const std::string path = window ? window->chooseFileToOpen({"korvalzyn"}) : std::string();
        if (!path.empty()) {
            openPresetFile(path);
            rebuildPresetList();
            refilterPresets();
            keepRowVisible(*this);
        }
        break;
    }
    case 79:
        shellOpen(presetsFolder());
        break;
    case 80:
        showQuickMenu();
        break;
    case 81:
        toggleKeyboardStrip(!keyboardShown);
        break;
    case 82:
        stepOctave(*this, -12);
        break;
    case 83:
        stepOctave(*this, 12);
        break;
    case 84:
        tapTempo();
        break;
    // Sound-design jobs, the wave editor and the Morph page's recordings.
    case 14: case 15: case 16: case 54: case 55: case 56: case 57: case 58: case 59:
        runSoundJobButton(*this, id);
        break;
    case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31: case 32: case 33:
    case 34: case 35: case 36: case 37: case 38: case 39: case 40: case 41:
        runWaveEditorButton(*this, id);
        break;
    case 49: case 50: case 51: case 52: case 53:
        runMorphButton(*this, id);
        break;
    default:
        break;
    }
    // Runs after every case, also when a menu was dismissed or the id is unknown, so the cases
    // need no repaint of their own.
    repaintEverything();
}

// Lets suggestMorphSettings change the engine directly, then finds what it changed by comparing
// every parameter with a copy taken before, and reports just those to the host.
void PanelImpl::suggestMorphIfOff() {
    // Written as a negated comparison, so a NaN also returns here.
    if (!(synth->params[60].load() < 0.25f)) return;
    float before[engine::kParamCount];
    // The copy has to be complete before the suggestion runs, as the old values cannot be read
    // back later.
    for (int32_t p = 0; p < engine::kParamCount; ++p) before[p] = synth->params[p].load();
    suggestMorphSettings(*synth, std::clamp(synth->params[61].load(), 0.0f, 1.0f));
    for (int32_t p = 0; p < engine::kParamCount; ++p) {
        const float now = synth->params[p].load();
        // An exact comparison is enough, since an untouched parameter reads back the same value.
        // Skipping it spares the host an edit that changes nothing.
        if (now == before[p]) continue;
        // Each changed parameter gets its own begin and end, as PanelHost asks for one bracket per
        // parameter change.
        host->beginEdit(p);
        sendParamToHost(p, now);
        host->endEdit(p);
    }
}
