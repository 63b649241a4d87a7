// The editor's morph source from a file or a microphone take: the file read and
// decoded once, 12-second parts of it analysed and installed as one undo step
// each, the take analysed when it ends; every failure a message on the Morph page.
#include "design/morph_source.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "design/audio_decode.h"
#include "design/recording_analysis.h"
#include "engine/synth.h"
#include "library/preset_folders.h"
#include "panel/panel_impl.h"

// Brings a sound file or a microphone take into the synth as its morph source. A file's samples
// are kept in the panel first, so analyseMorphPart can work from them at morphWindowStart without
// reading the file again, while a take is analysed straight from a local copy. Both paths meet in
// installMorphSource, which runs only after a successful analysis, so a failure leaves the current
// source in place and sets morphMessage.
const wchar_t kMorphFileNotOpened[] = L"That file could not be opened.";
const wchar_t kMorphFileNotRead[] = L"That file could not be read. Use a WAV or MP3.";
const wchar_t kMorphPartSilent[] = L"That part is silent or too short.";
const wchar_t kMorphTakeSilent[] = L"Nothing was heard. Check the microphone level and try again.";

bool analyseMorphFilePart(const std::vector<float>& samples, double rate, float startSeconds, const std::string& name,
                          engine::MorphSource& out) {
    const size_t total = samples.size();
    const double from = static_cast<double>(startSeconds) * rate;
    // A start before the file (or not a number) counts as its start.
    const size_t start = from > 0.0 ? static_cast<size_t>(std::min(static_cast<double>(total), std::floor(from))) : 0;
    const size_t part = static_cast<size_t>(kMorphPartSeconds * rate);
    // start never exceeds total, so the subtraction cannot wrap. Starting at 15 s in a 20 s file
    // leaves 5 s, and a start at the end passes a length of 0.
    const size_t length = std::min(total - start, part);
    return analyseRecording(samples.data() + start, length, rate, name.c_str(), out);
}

bool keepsMorphFile(size_t samples, double rate) { return static_cast<double>(samples) > kMorphKeptFileSeconds * rate; }

float suggestedMorphAmount(const engine::Synth& synth) {
    float amount = synth.params[engine::pid::MorphAmount].load();
    // The comparison is false for NaN, which therefore becomes 0 and then 0.7 below.
    amount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
    // An amount of at least 0.2 is kept if the mode is at least 0.25; otherwise 0.7 replaces it.
    if (amount < 0.2f || synth.params[engine::pid::MorphMode].load() < 0.25f) amount = 0.7f;
    return amount;
}

// Switches to the Morph page before reading, so that a failure message belongs to the page being
// shown.
void PanelImpl::loadMorphFile(const std::string& path) {
    closeOverlayPage();
    page = kPageMorph;
    homePage = kPageMorph;
    layoutControls();
    dropBackground();
    hoveredItem = kItemNone;
    repaintEverything();
    try {
        std::vector<uint8_t> bytes;
        if (!readFileBytes(path, bytes, kAudioFileCap)) {
            morphMessage = kMorphFileNotOpened;
            return;
        }
        std::vector<float> samples;
        double rate = 0.0;
        if (!decodeAudioFile(bytes.data(), bytes.size(), samples, rate)) {
            morphMessage = kMorphFileNotRead;
            return;
        }
        // Made before the swaps because it may run out of memory; the swaps cannot fail, so
        // samples, rate and name change together or not at all.
        std::string name = presetNameFromPath(path, kMorphNameLimit);
        morphFileSamples.swap(samples);
        morphFileRate = rate;
        morphFileName.swap(name);
        morphWindowStart = 0.0f;
    } catch (const std::bad_alloc&) {
        // The file or its decoded samples did not fit in memory: the previous file stays.
        morphMessage = kMorphFileNotRead;
        return;
    }
    analyseMorphPart();
}

void PanelImpl::analyseMorphPart() {
    engine::MorphSource source;
    if (analyseMorphFilePart(morphFileSamples, morphFileRate, morphWindowStart, morphFileName, source)) {
        // A long file stays in memory so that another part of it can be analysed later.
        const bool keepFile = !microphone && keepsMorphFile(morphFileSamples.size(), morphFileRate);
        installMorphSource(source, keepFile);
        return;
    }
    morphMessage = kMorphPartSilent;
    repaintEverything();
}

// Does nothing without a microphone. With keep false the take is discarded and the source stays as
// it is.
void PanelImpl::finishRecording(bool keep) {
    if (!microphone) return;
    microphone->stop();
    std::vector<float> take;
    bool stored = true;
    try {
        // The cap keeps the copy inside the microphone's buffer.
        const size_t n = std::min(microphone->samplesRecorded(), kMicrophoneCapacity);
        const int16_t* recorded = microphone->samples();
        take.resize(n);
        // Multiplies by 1/32768, so -32768 becomes -1 and 16384 becomes 0.5.
        for (size_t i = 0; i < n; ++i) take[i] = static_cast<float>(recorded[i]) * 3.0517578125e-05f;
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    // Only now, as recorded points into the microphone's memory; the null makes a second call
    // return at once.
    delete microphone;
    microphone = nullptr;
    repaintEverything();
    if (!keep) return;
    engine::MorphSource source;
    if (stored && analyseRecording(take.data(), take.size(), kMicrophoneRate, "My recording", source))
        installMorphSource(source, false);
    else
        morphMessage = kMorphTakeSilent;
}

void PanelImpl::installMorphSource(const engine::MorphSource& source, bool keepFile) {
    // Must come before the first change, so that undo returns to the previous source and settings.
    pushUndo();
    // Swapping with an empty vector releases the memory, which clear() would keep reserved.
    if (!keepFile) std::vector<float>().swap(morphFileSamples);
    synth->setMorphSource(source);
    // Follows setMorphSource, so the suggestions are made with the new source in place.
    applyMorphSuggestions();
    dropMorphPicture();
    morphMessage.clear();
    host->stateChanged();
    repaintEverything();
}
