// Change detection: every tick and paint compares what was drawn with the
// engine and the host and collects the areas to repaint, or asks for a full
// repaint. A steady check allocates nothing.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/controllers.h"
#include "engine/synth.h"
#include "panel/draw/curves.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace {

constexpr uint32_t kFnvBasis = 0x811c9dc5u;
constexpr uint32_t kFnvPrime = 16777619u;

uint32_t fnv(uint32_t h, uint32_t word) { return (h ^ word) * kFnvPrime; }

uint32_t bitsOf(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

DesignRect grown(const DesignRect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// Repaint rectangles (design units).
constexpr DesignRect kPitchWheelArea{15, 681, 32, 78};
constexpr DesignRect kModWheelArea{49, 681, 32, 78};
constexpr DesignRect kTempoBoxArea{1025, 677, 82, 56};
constexpr DesignRect kHintLineArea{13, 646, 994, 26};

}  // namespace

bool PanelImpl::collectDirtyAreas() {
    bool full = false;
    auto addArea = [this](const DesignRect& r) {
        if (!repaintAll) dirtyAreas.push_back(r);
    };

    // 1. A finished sound-design job.
    if (reapSoundJob()) full = true;

    // 2. The sound needs another layout (never under a dragged control).
    if (pressedControl < 0 && layoutChanged()) {
        layoutControls();
        dropBackground();
        hoveredItem = kItemNone;
        repaintEverything();
        full = true;
    }

    // 3. The browser's search text.
    if (page == kPageBrowser && window) {
        const std::string search = utf16ToUtf8(window->searchBoxText());
        if (search != filter.search) {
            filter.search = search;
            refilterPresets();
            scrollRow = 0;
            if (currentRow > 13) scrollRow = currentRow - 13;
            full = true;
        }
    }

    // 4. Controller learning and activity on the controller page.
    if (page == kPageController) {
        engine::ControllerState& controllers = engine::controllerState();
        const int32_t target = controllers.learnTarget.load();
        const int32_t learned = controllers.learnedCC.load();
        if (target >= 0 && learned >= 0) {
            engine::storeLearnedController(target, learned);
            controllers.learnTarget.store(-1);
            controllers.learnedCC.store(-1);
            full = true;
        }
        const int32_t unmapped = controllers.unmappedCC.exchange(-1);
        if (unmapped >= 0 && synth->mapControllerKnobs.load() && engine::learnControllerCC(unmapped)) full = true;
        const uint32_t events = static_cast<uint32_t>(controllers.eventCount.load());
        if (events != controllerEventCount) {
            controllerEventCount = events;
            controllerEventTick = tickCount();
            full = true;
        } else if (controllerEventTick != 0 && tickCount() - controllerEventTick >= 701u) {
            controllerEventTick = 0;
            full = true;
        }
    }

    // 5. The analyser behind the EQ graph.
    // Only the part of the graph where the polygon's edge moved is repainted.
    if (page == kPageFx) {
        float before[kSpectrumBands];
        std::memcpy(before, spectrumBands, sizeof before);
        const bool wasSilent = spectrumSilent;
        if (updateSpectrum() && !repaintAll) {
            const DesignRect box = spectrumChangeBox(before, wasSilent, spectrumBands, spectrumSilent, eqGraph);
            if (box.width > 0.0f && box.height > 0.0f) dirtyAreas.push_back(box);
        }
    }

    // 6. Compressor meters.
    if (page == kPageFx || page == kPageCompressor) {
        for (int32_t b = 0; b < 3; ++b) {
            const float level = synth->fx.compLevelDb[b].load();
            const float gain = synth->fx.compGainDb[b].load();
            if (std::fabs(level - compMetersShown[b][0]) > 0.2f || std::fabs(gain - compMetersShown[b][1]) > 0.1f) {
                compMetersShown[b][0] = level;
                compMetersShown[b][1] = gain;
                if (page == kPageFx) {
                    const DesignRect& box = effectBoxes[5];
                    addArea({box.x + 7, box.y + 27, 364, 76});
                } else if (!repaintAll) {
                    addCompressorMeterAreas(b, dirtyAreas);
                }
            }
        }
    }

    // 7. Parameters: on the Synth page control by control (step 16), elsewhere everything.
    for (int32_t p = 0; p < engine::kParamCount; ++p) {
        const float v = synth->params[p].load();
        if (v == paramCache[p]) continue;  // a NaN always differs
        paramCache[p] = v;
        if (page != kPageSynth) full = true;
    }

    // 8. A new sound: state loaded, factory preset applied, multicore switched.
    const int32_t changes = synth->changeCount.load();
    if (changes != seenChangeCount) {
        seenChangeCount = changes;
        dropMorphPicture();
        if (page >= kPageWave1 && page <= kPageWave3) {
            engine::DrawnWave& wave = synth->drawnWaves[page];
            {
                std::lock_guard<std::mutex> lock(wave.lock);
                std::memcpy(editedWave, wave.samples, sizeof editedWave);
            }
            updateHarmonics();
        }
        full = true;
    }

    // 9. The Morph page follows the recording and a running take.
    if (page == kPageMorph) {
        const float playhead = synth->morphShaper.playhead.load();
        if (microphone || (paramCache[engine::pid::MorphMode] > 0.25f && playhead != shownMorphPlayhead)) {
            shownMorphPlayhead = playhead;
            full = true;
        }
    }

    // 10. Another editor of this host kind showed or hid the keyboard strip.
    if (keyboardStripFlag(host->isStandalone()) != keyboardShown) {
        applyKeyboardSetting();
        full = true;
    }

    // 11. The keyboard strip's keys, wheels and tempo box.
    if (keyboardShown) {
        const bool standalone = host->isStandalone();
        uint32_t h = fnv(kFnvBasis, static_cast<uint32_t>(heldNote));
        h = fnv(h, static_cast<uint32_t>(host->computerKeyboardBaseNote()));
        for (int32_t k = 0; k < 4; ++k) h = fnv(h, synth->heldKeys[k].load());
        if (h != keysHash) {
            keysHash = h;
            addArea({167, 673, standalone ? 852.0f : 940.0f, 98});
        }
        const float bend = synth->pitchBend.load();
        if (bend != shownPitchBend) {
            shownPitchBend = bend;
            addArea(kPitchWheelArea);
        }
        const float wheel = synth->modWheel.load();
        if (wheel != shownModWheel) {
            shownModWheel = wheel;
            addArea(kModWheelArea);
        }
        if (standalone) {
            int32_t t = static_cast<int32_t>(std::lround(host->tempo() * 10.0));
            if (host->midiClockActive()) t = static_cast<int32_t>(static_cast<uint32_t>(t) | 0x80000000u);
            if (t != tempoKey) {
                tempoKey = t;
                addArea(kTempoBoxArea);
            }
        }
    }

    // 12. Another editor chose another skin.
    const SkinPalette* palette = &kSkinPalettes[skinIndex()];
    if (palette != skin) {
        skin = palette;
        dropBackground();
        dropMorphPicture();
        full = true;
    }

    // 13. Output meters with their fall-off.
    float* shown[2] = {&meterLeft, &meterRight};
    std::atomic<float>* peaks[2] = {&synth->peakL, &synth->peakR};
    for (int32_t i = 0; i < 2; ++i) {
        const float peak = peaks[i]->exchange(0.0f);
        float v = std::max(0.86f * *shown[i], peak);
        if (!(v >= 0.002f)) v = 0.0f;
        if ((std::fabs(v - *shown[i]) > 0.004f || ((v == 0.0f) != (*shown[i] == 0.0f))) && !repaintAll)
            dirtyAreas.push_back(meterTracksArea(outRect));
        *shown[i] = v;
    }

    // 14, 15. Everything, or nothing drawn yet to compare with.
    if (full || repaintAll) return full;
    if (controlHashes.size() != controls.size()) return true;
    if (headerHash() != shownHeaderHash) return true;

    // 16. Controls of this page whose value or state changed.
    uint32_t common = 0;
    if (paramCache[engine::pid::FilterLFO] > 0.0f) common |= 8;
    if (paramCache[engine::pid::EQ] < 0.5f) common |= 16;
    if (paramCache[engine::pid::LFOSync] > 0.0f) common |= 32;
    if (paramCache[engine::pid::LFO2Sync] > 0.0f) common |= 64;
    if (paramCache[engine::pid::LFO3Sync] > 0.0f) common |= 128;
    for (size_t i = 0; i < controls.size(); ++i) {
        const PanelControl& control = controls[i];
        if (control.page != -1 && control.page != page) continue;
        const int32_t index = static_cast<int32_t>(i);
        uint32_t flags = common;
        if (index == pressedControl) flags |= 1;
        if (index == hoveredItem) flags |= 2;
        if (isControlDimmed(control.param)) flags |= 4;
        const uint32_t valueHash = fnv(kFnvBasis, bitsOf(paramCache[control.param]));
        const uint32_t h = fnv(valueHash, flags);
        if (h != controlHashes[i]) {
            // A percent strip whose value and dimming stayed (the hash kept is the
            // one of other hover and press bits) changed only its pointer's colour.
            const uint32_t shown = controlHashes[i];
            const bool hotOnly = control.kind == kControlPercentStrip && !isDimmedUnlessHot(control) &&
                                 (shown == fnv(valueHash, flags ^ 1u) || shown == fnv(valueHash, flags ^ 2u) ||
                                  shown == fnv(valueHash, flags ^ 3u));
            controlHashes[i] = h;
            dirtyAreas.push_back(hotOnly ? percentStripPointerArea(percentStripPlace(control, paramCache[control.param]))
                                         : grown(control.rect(), 3));
        }
    }

    // 17. The hint line.
    const uint32_t hint = hintHash();
    if (hint != shownHintHash) {
        shownHintHash = hint;
        dirtyAreas.push_back(kHintLineArea);
    }
    return false;
}

void PanelImpl::requestRepaint() {
    if (!window) return;
    // Areas collected by earlier passes were invalidated then; only the new ones are.
    const size_t known = repaintAll ? 0 : dirtyAreas.size();
    if (collectDirtyAreas()) {
        repaintEverything();
        return;
    }
    for (size_t i = known; i < dirtyAreas.size(); ++i) window->invalidateRect(toPixelRect(dirtyAreas[i]));
}

void PanelImpl::repaintEverything() {
    repaintAll = true;
    dirtyAreas.clear();
    if (window) window->invalidate();
}

uint32_t PanelImpl::headerHash() {
    static constexpr int32_t kHeaderParams[] = {0, 139, 71, 6, 10, 140, 74, 107, 111, 141, 113, 54, 60};
    uint32_t h = kFnvBasis;
    for (int32_t p : kHeaderParams) h = fnv(h, bitsOf(paramCache[p]));
    for (int32_t e = 0; e < 7; ++e) h = fnv(h, isEffectActive(e) ? 1u : 0u);
    h = fnv(h, (undoStack.empty() ? 1u : 0u) | (redoStack.empty() ? 2u : 0u));
    return h;
}
