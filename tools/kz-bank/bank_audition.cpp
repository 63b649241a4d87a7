// kz-bank audition: each preset's demonstration rendered to its own WAV file and, per kind,
// one reel of all of them with a text file of start times, sentences and figures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "library/factory_presets.h"
#include "library/preset_folders.h"
#include "tools/kz-bank/bank_commands.h"
#include "tools/kz-bank/bank_probe.h"
#include "tools/kz-bank/bank_table.h"
#include "tools/kz-render/wav_file.h"

namespace kzbank {

namespace {

// Plays the presets for listening: a phrase chosen by kind is turned into note events, run through
// an engine in blocks and kept as a stereo render. For each kind the command collects its rows,
// renders and measures them on parallel jobs, then walks the results in row order on one thread to
// write the WAV files and grow the reel and its text together. The parallel part shares nothing
// but vectors indexed by position in that kind's row list, and the serial part needs them
// complete, since a start time depends on the demos before it.
const char* const kKindNames[6] = {"Bass", "Synth", "Lead", "Pad", "Plucks", "FX & Risers"};
// Seconds in one beat; the phrases below are written in beats and follow the probe tempo.
constexpr double kBeat = 60.0 / kProbeTempo;

// The key counts semitones with 60 as middle C; renderDemo multiplies it by 100 to get cents.
struct DemoNote {
    int32_t key;
    double start, length;  // seconds
};

// What each kind plays to show itself: a riff, chords, a melody, a broken chord, one note,
// or for a sequence a note or chord held for two bars.
std::vector<DemoNote> demonstration(int32_t kind, bool sequence) {
    std::vector<DemoNote> notes;
    if (sequence) {
        // Eight beats, two bars of four, long enough for a tempo-driven pattern to repeat.
        const double bars = 8 * kBeat;
        // Bass holds a low C, Lead and FX a middle C, the other kinds a C minor triad, so the
        // movement heard comes from the preset.
        if (kind == 0) notes.push_back({36, 0.0, bars});
        else if (kind == 2 || kind == 5) notes.push_back({60, 0.0, bars});
        else
            for (int32_t k : {60, 63, 67}) notes.push_back({k, 0.0, bars});
        return notes;
    }
    const double e = kBeat / 2;  // an eighth
    switch (kind) {
        case 0: {
            const int32_t riff[8] = {36, 36, 48, 36, 39, 36, 43, 46};
            // Sounding for 80 % of the eighth leaves a gap before the next note, so repeated keys
            // such as the opening 36, 36 are heard as two notes.
            for (int i = 0; i < 8; ++i) notes.push_back({riff[i], i * e, e * 0.8});
            break;
        }
        case 1:
        case 3: {
            // C minor, A flat, E flat and B flat major, kept close together so neighbouring chords
            // share keys or move by small steps.
            const int32_t chords[4][3] = {{60, 63, 67}, {56, 60, 63}, {63, 67, 70}, {58, 62, 65}};
            // Pads get two beats a chord because they swell slowly; Synth chords change after a
            // beat and a half.
            const double len = kind == 3 ? 2 * kBeat : kBeat * 1.5;
            for (int c = 0; c < 4; ++c)
                for (int32_t k : chords[c]) notes.push_back({k, c * len, len * 0.95});
            break;
        }
        case 2: {
            const int32_t melody[8] = {60, 63, 67, 70, 72, 70, 67, 63};
            // Lengths in eighths, ten in total. The running time t adds the full length while the
            // note sounds for 95 % of it, so the gaps never shift the rhythm.
            const double len[8] = {1, 1, 1, 1, 2, 1, 1, 2};
            double t = 0.0;
            for (int i = 0; i < 8; ++i) {
                notes.push_back({melody[i], t, len[i] * e * 0.95});
                t += len[i] * e;
            }
            break;
        }
        case 4: {
            const int32_t broken[8] = {60, 63, 67, 72, 75, 72, 67, 63};
            for (int i = 0; i < 8; ++i) notes.push_back({broken[i], i * e, e * 0.9});
            break;
        }
        default:
            // One middle C for three seconds, given in seconds and so independent of the tempo.
            notes.push_back({60, 0.0, 3.0});
    }
    return notes;
}

Render renderDemo(const FactoryPresetRow& row) {
    auto synth = engineForRow(row, false, row.levelDb);
    synth->setSampleRate(kProbeRate);
    synth->tempo.store(kProbeTempo);
    const std::vector<DemoNote> notes = demonstration(row.kind, row.playsSequence != 0);
    double end = 0.0;
    for (const DemoNote& n : notes) end = std::max(end, n.start + n.length);
    // One second is added for the release tail, then the count is rounded down to whole blocks of
    // 256, so the last render call ends exactly at the end of the buffers.
    const int32_t frames = static_cast<int32_t>((end + 1.0) * kProbeRate) / 256 * 256;
    Render r;
    r.left.assign(frames, 0.0f);
    r.right.assign(frames, 0.0f);
    // Each note's state: -1 is waiting, 0 or more is the voice playing it, -2 is finished or
    // dropped and is not looked at again.
    std::vector<int32_t> voiceOf(notes.size(), -1);
    for (int32_t s = 0; s < frames; s += 256) {
        // Notes start and end on block boundaries, so an event falls up to one block, 256 frames,
        // after its written time.
        const double t = double(s) / kProbeRate;
        for (size_t i = 0; i < notes.size(); ++i) {
            const DemoNote& n = notes[i];
            // Notes are stored in order of start, so an ending note is released before a later one
            // in the list looks for a voice in the same block.
            if (voiceOf[i] >= 0 && t >= n.start + n.length) {
                synth->releaseVoice(voiceOf[i]);
                voiceOf[i] = -2;
            }
            if (voiceOf[i] == -1 && t >= n.start) {
                engine::NoteInfo info;
                info.pitch = static_cast<float>(n.key * 100);
                // Chord notes add up, so Synth and Pad notes get the lower gain to leave headroom.
                info.gainLeft = info.gainRight = notes.size() > 8 || row.kind == 1 || row.kind == 3 ? 0.45f : 0.7f;
                info.velocity = kProbeVelocity;
                for (int32_t v = 0; v < engine::kMaxVoices; ++v) {
                    if (!synth->voices[v].active) {
                        synth->startVoice(v, info);
                        voiceOf[i] = v;
                        break;
                    }
                }
                // With no voice free the note is dropped; left at -1 it would be tried again in
                // later blocks and come in late.
                if (voiceOf[i] == -1) voiceOf[i] = -2;
            }
        }
        synth->render(r.left.data() + s, r.right.data() + s, 256);
    }
    return r;
}

}  // namespace

// Returns 0 when the files are written, 1 for bad arguments and 2 when a folder or file cannot be
// written.
int auditionCommand(const std::vector<std::string>& args) {
    std::string out;
    int kind = -1, jobs = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--kind" && i + 1 < args.size()) {
            kind = kindFromName(args[++i]);
            if (kind < 0) {
                std::fprintf(stderr, "kz-bank: unknown kind \"%s\" (Bass, Synth, Lead, Pad, Plucks, FX & Risers)\n", args[i].c_str());
                return 1;
            }
        } else if (a == "--jobs" && i + 1 < args.size()) {
            // atoi gives 0 for text that is no number, so the test below refuses that too; without
            // --jobs the count stays 0 and goes to forEachParallel as it is.
            jobs = std::atoi(args[++i].c_str());
            if (jobs < 1) return std::fputs("kz-bank: --jobs takes a count\n", stderr), 1;
        } else if (!a.empty() && a[0] != '-' && out.empty()) {
            // The first bare word is the output folder; a second one falls through to the
            // unknown-argument error.
            out = a;
        } else {
            std::fprintf(stderr, "kz-bank: unknown argument \"%s\" (kz-bank --help)\n", a.c_str());
            return 1;
        }
    }
    if (out.empty()) return std::fputs("kz-bank: audition needs the OUTDIR to write to (kz-bank --help)\n", stderr), 1;
    namespace fs = std::filesystem;
    for (int k = 0; k < 6; ++k) {
        if (kind >= 0 && k != kind) continue;
        std::error_code ec;
        // Makes OUTDIR as well if needed, and a folder that already exists is no error, so a
        // repeated run writes into the same place.
        fs::create_directories(fs::path(out) / kKindNames[k], ec);
        if (ec) {
            std::fprintf(stderr, "kz-bank: cannot make the folder \"%s\"\n", (fs::path(out) / kKindNames[k]).string().c_str());
            return 2;
        }
        std::vector<int> rows;
        // Row 0 is left out, here as in the check command.
        for (int row = 1; row < kFactoryPresetCount; ++row)
            if (kFactoryPresets[row].kind == k) rows.push_back(row);
        // Sized before the jobs start, so each job writes its own elements and nothing is resized
        // or locked meanwhile.
        std::vector<Render> demos(rows.size());
        std::vector<SoundMeasure> measures(rows.size());
        std::vector<float> scores(rows.size());
        forEachParallel(static_cast<int>(rows.size()), jobs, [&](int i) {
            demos[i] = renderDemo(kFactoryPresets[rows[i]]);
            measures[i] = measureRow(kFactoryPresets[rows[i]], k, kFactoryPresets[rows[i]].levelDb, &scores[i]);
        });
        std::vector<float> reelL, reelR;
        std::string text;
        for (size_t i = 0; i < rows.size(); ++i) {
            const FactoryPresetRow& r = kFactoryPresets[rows[i]];
            // The row number in front keeps two presets of one kind apart even if their names come
            // out the same.
            const std::string file = (fs::path(out) / kKindNames[k] / (std::to_string(rows[i]) + " " + sanitizeName(r.name, 200) + ".wav")).string();
            std::string error = kzrender::writeFileAtomically(file, kzrender::encodeFloatWav(demos[i].left, demos[i].right, kProbeRate));
            if (!error.empty()) {
                std::fprintf(stderr, "kz-bank: %s\n", error.c_str());
                return 2;
            }
            char line[512];
            // The reel's length before this demo is added is its start time, so this line must
            // come before the inserts. The sentence is joined on afterwards, outside the fixed
            // buffer, and so cannot be cut by it.
            std::snprintf(line, sizeof line, "start=%.2f\trow=%d\tname=%s\tlevel=%.2f\tloudness=%.2f\tpeak=%.3f\tscore=%.2f\tsentence=",
                          double(reelL.size()) / kProbeRate, rows[i], r.name, r.levelDb, measures[i].loudnessDb,
                          measures[i].peak, scores[i]);
            text += line + std::string(kBankNotes[rows[i]].sentence) + "\n";
            reelL.insert(reelL.end(), demos[i].left.begin(), demos[i].left.end());
            reelR.insert(reelR.end(), demos[i].right.begin(), demos[i].right.end());
            // Half a second of silence separates the demos and counts toward the next start: after
            // a 4 s demo at 0.00 the next is listed at 4.50.
            reelL.insert(reelL.end(), kProbeRate / 2, 0.0f);
            reelR.insert(reelR.end(), kProbeRate / 2, 0.0f);
        }
        const std::string reel = (fs::path(out) / (std::string(kKindNames[k]) + ".wav")).string();
        std::string error = kzrender::writeFileAtomically(reel, kzrender::encodeFloatWav(reelL, reelR, kProbeRate));
        // The text is written after its reel succeeds, so a failed reel leaves no new list of
        // times behind.
        if (error.empty()) error = writeFileAtomically((fs::path(out) / (std::string(kKindNames[k]) + ".txt")).string(), text);
        if (!error.empty()) {
            std::fprintf(stderr, "kz-bank: %s\n", error.c_str());
            return 2;
        }
        std::printf("reel=%s\tpresets=%zu\tseconds=%.1f\n", reel.c_str(), rows.size(), double(reelL.size()) / kProbeRate);
    }
    return 0;
}

}  // namespace kzbank
