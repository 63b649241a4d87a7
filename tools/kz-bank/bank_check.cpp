// kz-bank check: every compiled-in row rendered at its level and held to the traits of its
// kind, its motion or its sequence, with the exceptions the authoring files declare.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/morph/morph.h"
#include "engine/synth.h"
#include "library/factory_presets.h"
#include "tools/kz-bank/bank_check.h"
#include "tools/kz-bank/bank_commands.h"
#include "tools/kz-bank/bank_probe.h"
#include "tools/kz-bank/bank_rules.h"
#include "tools/kz-bank/bank_source.h"
#include "tools/kz-bank/bank_table.h"

namespace kzbank {

namespace {

// Judges the presets by measuring what they sound like. For each chosen row, checkRow renders
// probe notes on fresh engines, derives level, envelope, pitch, spectrum and width figures from
// the render, and compares them with limits picked by sequence or kind; broken limits go into the
// row's failed list, or its excused list when the row's note declares that exception. checkCommand
// runs this in parallel over a private copy of the table, which --set may alter, then compares the
// rows pairwise. Printing comes last because the pair comparison can still add failures.
const char* const kKindNames[6] = {"Bass", "Synth", "Lead", "Pad", "Plucks", "FX & Risers"};

// 1200 cents make an octave, so 130.81 Hz against 65.406 Hz gives about 1200. Both frequencies
// must be above 0; callers test for a missing pitch first.
float centsBetween(float hz, float target) { return 1200.0f * std::log2(hz / target); }

// Distance in cents from the nearest octave of the target.
float pitchClassCents(float hz, float target) {
    // fmod keeps the sign of its first argument, so the remainder lies between -1200 and 1200 and
    // one fold either way brings it within 600. A pitch 1190 cents up becomes -10 and reads as 10
    // cents off.
    float c = std::fmod(centsBetween(hz, target), 1200.0f);
    if (c < -600.0f) c += 1200.0f;
    if (c > 600.0f) c -= 1200.0f;
    return std::fabs(c);
}

// Reads the pitch at five moments and takes the middle reading, so one wrong octave or noisy
// moment does not decide. Moments without a pitch are left out; with an even number left the upper
// of the two middle ones is taken, and 0 means no pitch was found.
float medianPitch(const Render& r, float lowest) {
    std::vector<float> p;
    for (double t : {0.3, 0.45, 0.6, 0.75, 0.9}) {
        const float f = pitchAt(r, t, lowest);
        if (f > 0.0f) p.push_back(f);
    }
    if (p.empty()) return 0.0f;
    std::sort(p.begin(), p.end());
    return p[p.size() / 2];
}

// Averages power instead of decibels: 0 dB and -20 dB average to about -3 dB, not -10. The window
// is cut at the end of the envelope, and an empty one gives -200 dB through the small constant.
double meanPowerDb(const std::vector<float>& env, size_t from, size_t to) {
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = from; i < to && i < env.size(); ++i, ++n) sum += std::pow(10.0, env[i] / 10.0);
    return 10.0 * std::log10(sum / double(std::max<size_t>(n, 1)) + 1e-20);
}

// Spectral centroid in Hz from nine band levels.
double centroid(const float bands[9]) {
    double w = 0.0, s = 0.0;
    for (int j = 0; j < 9; ++j) {
        const double p = std::pow(10.0, bands[j] / 10.0);
        // A band stands at the geometric mean of its edges, the middle on a logarithmic scale,
        // weighted by its power.
        s += p * std::sqrt(double(kBandEdges[j]) * kBandEdges[j + 1]);
        w += p;
    }
    return w > 0 ? s / w : 0.0;
}

std::string noteName(float hz) {
    if (hz <= 0.0f) return "-";
    static const char* const names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Rounds to the nearest semitone with 440 Hz as 69: 65.406 Hz gives 36, and 36 / 12 - 1 names
    // it C2.
    const int midi = static_cast<int>(std::lround(69.0 + 12.0 * std::log2(hz / 440.0)));
    if (midi < 0 || midi > 127) return "?";
    return std::string(names[midi % 12]) + std::to_string(midi / 12 - 1);
}

bool isFinite(const Render& r) {
    for (size_t i = 0; i < r.left.size(); ++i)
        if (!std::isfinite(r.left[i]) || !std::isfinite(r.right[i])) return false;
    return true;
}

float peakOf(const Render& r) {
    float p = 0.0f;
    // A NaN compares false and so never raises the peak, which is why isFinite has to be tested
    // separately.
    for (size_t i = 0; i < r.left.size(); ++i) p = std::max({p, std::fabs(r.left[i]), std::fabs(r.right[i])});
    return p;
}

ProbeNotes transposed(ProbeNotes p, int32_t root) {
    // Moves the whole probe so that its first key lands on the root; the intervals stay, so 60,
    // 63, 67 moved to 24 becomes 24, 27, 31.
    const int32_t shift = root - p.keys[0];
    for (int32_t& k : p.keys) k += shift;
    return p;
}

}  // namespace

// An engine that held another sound first: another row, then other drawn waves A, B, C and
// another recording, then the row itself, as a player moving through the bank would.
std::unique_ptr<engine::Synth> engineAfterAnother(const FactoryPresetRow* rows, int32_t row) {
    auto synth = std::make_unique<engine::Synth>();
    synth->pool.stop();
    synth->multiCore = 0;
    // A fixed formula rather than chance, so a failure can be repeated. The result starts at 1 and
    // skips row 0; row 1 gets 37 + 11 + 1 = 49. Should a row meet itself, the next line takes a
    // neighbour or a low row instead.
    const int32_t other = (row * 37 + 11) % (kFactoryPresetCount - 1) + 1;
    applyRowOver(*synth, rows[other == row ? (row % 600) + 1 : other], false, 0.0f);
    float wave[512];
    const int32_t waves[3] = {3, 10, 5};
    for (int i = 0; i < 3; ++i) {
        // Wave numbers run from 1 to 16 and shift with the row: row 1 asks for waves 5, 12 and 7.
        renderHarmonicWave(wave, (waves[i] + row) % 16 + 1 == rows[row].harmonicWave ? waves[i] : (waves[i] + row) % 16 + 1);
        synth->drawnWaves[i].set(wave);
    }
    const int32_t recording = rows[row].recording == 10 ? 21 : 10;  // Temple Gong or Tubular Bell rows aside
    // The recording number counts from 1, while builtInRecording is given an index from 0.
    synth->setMorphSource(engine::builtInRecording(recording - 1));
    // Another setting left switched on, which the row applied next has to put back if it wants it
    // off.
    synth->pitchEnvFollowsFilterEnv.store(1);
    // Applied over the used engine without a reset: whatever a row fails to set for itself stays
    // from before and shows as a different render hash in checkRow.
    applyRowOver(*synth, rows[row], false, rows[row].levelDb);
    return synth;
}

// Takes the table as a parameter so that --set can pass a changed copy. Failures are collected
// rather than stopping at the first, so one run reports them together.
RowFigures checkRow(const FactoryPresetRow* rows, int32_t row, const BankNote& note) {
    const FactoryPresetRow& r = rows[row];
    RowFigures f;
    f.row = row;
    f.kind = r.kind;
    const int kind = r.kind;
    const ProbeNotes probe = kindProbe(kind);
    auto fail = [&](const char* trait, const std::string& what) {
        // An empty trait marks a rule that allows no exception. Otherwise the note's one declared
        // trait moves its failures to the excused list, and failures of other traits still count.
        if (*trait && note.exceptTrait && std::strcmp(note.exceptTrait, trait) == 0) {
            f.excused.push_back(what);
            return;
        }
        f.failed.push_back(what);
    };

    // The main probe, then the extremes: low and high keys, soft and hard velocities.
    Render main;
    {
        // A new engine for each probe, so no voice or tail of an earlier one gets into the render.
        auto synth = engineForRow(r, false, r.levelDb);
        main = renderProbe(*synth, probe);
    }
    // Stands for the exact samples: compared below with the render after another sound, and in
    // checkCommand with the other rows.
    f.hash = renderHash(main);
    bool finite = isFinite(main);
    f.peak = peakOf(main);
    float extremePeak = f.peak;
    for (int variant = 0; variant < 4; ++variant) {
        ProbeNotes p = probe;
        // Keys 24 and 96 are C1 and C7 in noteName's numbering.
        if (variant == 0) p = transposed(probe, 24);
        if (variant == 1) p = transposed(probe, 96);
        // By the gain rule below, velocity 0.2 weighs 0.176 and velocity 1.0 weighs 0.8, a spread
        // of about 13 dB between these two probes.
        if (variant == 2) p.velocity = 0.2f;
        if (variant == 3) p.velocity = 1.0f;
        // A host gives a harder note more gain as well as its velocity (0.65 v^2 + 0.15), so
        // the soft and hard probes carry that gain relative to the probe's own.
        if (variant >= 2)
            p.gain *= (0.65f * p.velocity * p.velocity + 0.15f) / (0.65f * probe.velocity * probe.velocity + 0.15f);
        auto synth = engineForRow(r, false, r.levelDb);
        const Render x = renderProbe(*synth, p);
        finite = finite && isFinite(x);
        extremePeak = std::max(extremePeak, peakOf(x));
    }
    f.extremePeak = extremePeak;
    if (!finite) fail("", "not finite");
    if (!(extremePeak < 1.5f)) fail("", "peak " + std::to_string(extremePeak) + " at 1.5 or more");
    // 0.01 is 40 dB below full scale; the main probe alone must pass it, so a preset may be faint
    // at the extreme keys.
    if (!(f.peak > 0.01f)) fail("", "inaudible");
    {
        auto synth = engineAfterAnother(rows, row);
        const Render again = renderProbe(*synth, probe);
        f.sameAfterEarlier = renderHash(again) == f.hash;
        if (!f.sameAfterEarlier) fail("", "sounds different after an earlier sound");
    }

    // The measurement at the row's level.
    f.measure = measureRow(r, kind, r.levelDb, &f.score);
    // Scales the peak to what it would be at the kind's target loudness, 6.02 dB being a factor of
    // two: a peak of 0.5 measured 6.02 dB under the target becomes 1.0.
    f.normalizedPeak = f.measure.peak * std::exp2((kKindLoudness[kind] - f.measure.loudnessDb) / 6.02f);
    // Written as a negated comparison so that a NaN fails too.
    if (!(f.normalizedPeak <= 1.1f)) fail("", "peak at target loudness " + std::to_string(f.normalizedPeak));
    // The small margin absorbs rounding in the stored level.
    const bool clampedHigh = r.levelDb >= kHighestLevel - 0.001f, clampedLow = r.levelDb <= kLowestLevel + 0.001f;
    const float loudDiff = f.measure.loudnessDb - kKindLoudness[kind];
    // A preset at the highest level may stay too quiet, and one at the lowest too loud, since its
    // level can go no further that way; the opposite error still fails. Row 100 is not held to the
    // target.
    if (row != 100 && std::fabs(loudDiff) > 1.0f && !(clampedHigh && loudDiff < 0) && !(clampedLow && loudDiff > 0))
        fail("", "loudness " + std::to_string(f.measure.loudnessDb) + " is not within 1 dB of its target");

    // Envelope figures, in ms steps, each window centred on its millisecond: a 5 ms envelope
    // for onsets and hits, 50 ms for decays and levels after the onset.
    const std::vector<float> fast = envelopeDb(main, 5);
    const std::vector<float> env = envelopeDb(main, 50);
    // The hold in milliseconds, and so also the envelope index at which the keys are released.
    const size_t hold = static_cast<size_t>(main.holdFrames / (kProbeRate / 1000));
    size_t peakAt = 0;
    for (size_t i = 0; i < hold && i < env.size(); ++i)
        if (env[i] > env[peakAt]) peakAt = i;
    const float peakDb = env[peakAt];
    // The attack, against the note's peak over the whole hold (attackMs).
    const size_t attack = static_cast<size_t>(attackMs(main));
    // Walks from the peak to the first millisecond 12 dB under it. A sound that never falls that
    // far stops at the end of the hold, so its decay reads as the time from peak to release.
    size_t decayEnd = peakAt;
    while (decayEnd < hold && env[decayEnd] > peakDb - 12.0f) ++decayEnd;
    f.attackMs = static_cast<float>(attack);
    f.decayMs = static_cast<float>(decayEnd - peakAt);
    // Taken 1000 ms from the start of the render, not from the peak; the minimum keeps the index
    // inside a shorter envelope.
    const float at1s = env[std::min<size_t>(1000, env.size() - 1)] - peakDb;
    // Held levels over 200 ms, which the shimmer of a wide stack does not move.
    const std::vector<float> slow = envelopeDb(main, 200);
    float slowPeakDb = -300.0f;
    for (size_t i = 0; i < hold; ++i) slowPeakDb = std::max(slowPeakDb, slow[i]);
    const float heldAt1s = slow[std::min<size_t>(1000, slow.size() - 1)] - slowPeakDb;
    float minHeld = 0.0f;
    // A centred 200 ms window reaches 100 ms each way, so this range keeps both the attack and the
    // release out of the readings. Starting from 0, minHeld tells how far the sound dips under its
    // peak.
    for (size_t i = attack + 100; i + 100 < hold; ++i) minHeld = std::min(minHeld, slow[i] - slowPeakDb);
    // The 50 ms window reaches 25 ms each way, so stopping 25 ms early keeps the release out. The
    // hold must be at least 200 ms, or the unsigned subtraction wraps.
    const double heldDb = meanPowerDb(env, hold - 200, hold - 25);
    const float afterRelease = static_cast<float>(env[std::min(hold + 500, env.size() - 1)] - heldDb);
    widthFigures(main, &f.lowSideMidDb, &f.sideMidDb);
    double low = 0.0, all = 0.0;
    for (int j = 0; j < 9; ++j) {
        const double p = std::pow(10.0, f.measure.bandDb[j] / 10.0);
        all += p;
        // The lowest three of the nine bands count as low.
        if (j <= 2) low += p;
    }
    f.lowShare = static_cast<float>(low / std::max(all, 1e-30));

    // Tested before the kind: a sequence is judged by its onsets and pitches, and the attack,
    // sustain and decay limits of its kind do not apply.
    if (r.playsSequence) {
        // Onsets: rises of 6 dB within 30 ms in the first two seconds.
        std::vector<size_t> onsets;
        for (size_t i = 1; i < std::min<size_t>(2000, fast.size()); ++i) {
            // Anything 40 dB under the peak is too faint to count as a note.
            if (fast[i] < peakDb - 40.0f) continue;
            float lowest = fast[i];
            for (size_t k = i > 30 ? i - 30 : 0; k < i; ++k) lowest = std::min(lowest, fast[k]);
            // One rise passes the 6 dB test for several milliseconds running; the 50 ms spacing
            // counts it once.
            if (fast[i] - lowest >= 6.0f && (onsets.empty() || i - onsets.back() >= 50)) onsets.push_back(i);
        }
        f.onsets = static_cast<int>(onsets.size());
        if (f.onsets < 4) fail("", std::to_string(f.onsets) + " onsets in 2 s, not 4 or more");
        if (rowPlainValue(r, engine::pid::SequencerMode) > 0.5f) {
            std::vector<int> seen;
            for (size_t at : onsets) {
                // Listens 25 ms after the onset, past the first edge of the note, and searches
                // lower for basses.
                const float hz = pitchAt(main, (double(at) + 25.0) / 1000.0, kind == 0 ? 40.0f : 70.0f);
                if (hz <= 0.0f) continue;
                const int midi = static_cast<int>(std::lround(69.0 + 12.0 * std::log2(hz / 440.0)));
                // Pitches are told apart by semitone, so two notes an octave apart count as two.
                if (std::find(seen.begin(), seen.end(), midi) == seen.end()) seen.push_back(midi);
            }
            f.pitches = static_cast<int>(seen.size());
            if (f.pitches < 3) fail("", std::to_string(f.pitches) + " distinct pitches, not 3 or more");
        }
    } else if (kind == 0) {
        f.pitchHz = medianPitch(main, 40.0f);
        // C2 or the octave above it is accepted, within 60 cents, as a bass may sound mainly in
        // its second harmonic.
        const bool onC = f.pitchHz > 0 && (std::fabs(centsBetween(f.pitchHz, 65.406f)) < 60.0f ||
                                           std::fabs(centsBetween(f.pitchHz, 130.81f)) < 60.0f);
        if (!onC) fail("pitch", "pitch reads " + noteName(f.pitchHz) + ", not C2 or C3");
        // At least half of the power must lie in the low bands counted above.
        if (f.lowShare < 0.5f) fail("lows", "low share " + std::to_string(f.lowShare) + " below half");
        if (f.attackMs > 40.0f) fail("attack", "attack " + std::to_string(int(f.attackMs)) + " ms over 40");
        if (f.lowSideMidDb > -15.0f) fail("mono", "side below 120 Hz at " + std::to_string(f.lowSideMidDb) + " dB");
    } else if (kind == 1) {
        if (f.attackMs > 60.0f) fail("attack", "attack " + std::to_string(int(f.attackMs)) + " ms over 60");
        float top = 0.0f;
        // The frequencies come in pairs, a chord note and its octave, so entries 2n and 2n + 1
        // belong to note n.
        const std::vector<float> peaks =
            spectrumPeaksDb(main, 0.25, {261.63f, 523.25f, 311.13f, 622.25f, 392.0f, 783.99f}, &top);
        const char* const notes[3] = {"C", "Eb", "G"};
        for (int n = 0; n < 3; ++n) {
            // The stronger of the two speaks for the note, so a sound with a weak fundamental
            // still shows its chord.
            const float level = std::max(peaks[2 * n], peaks[2 * n + 1]);
            if (level < top - 30.0f) fail("chord", std::string("chord note ") + notes[n] + " missing");
        }
    } else if (kind == 2) {
        if (f.attackMs > 40.0f) fail("attack", "attack " + std::to_string(int(f.attackMs)) + " ms over 40");
        f.pitchHz = medianPitch(main, 60.0f);
        // Any octave of C passes, unlike the bass rule, which names its two.
        if (!(f.pitchHz > 0 && pitchClassCents(f.pitchHz, 261.63f) < 60.0f))
            fail("pitch", "pitch reads " + noteName(f.pitchHz) + ", not a C");
        // The message cuts the figure to whole decibels, so 9.4 dB is reported as 9.
        if (heldAt1s < -9.0f) fail("sustain", "held 1 s it is " + std::to_string(int(-heldAt1s)) + " dB under its peak");
    } else if (kind == 3) {
        if (f.attackMs < 150.0f) fail("attack", "attack " + std::to_string(int(f.attackMs)) + " ms under 150");
        if (minHeld < -6.0f) fail("sustain", "falls " + std::to_string(int(-minHeld)) + " dB under its peak while held");
        // Compared with the level held just before release, not with the peak, so a slow fade
        // during the hold is not counted twice.
        if (afterRelease < -30.0f) fail("release", "0.5 s after release " + std::to_string(int(-afterRelease)) + " dB down");
        if (f.sideMidDb < -15.0f) fail("width", "side " + std::to_string(f.sideMidDb) + " dB under the mid");
    } else if (kind == 4) {
        if (f.attackMs > 15.0f) fail("attack", "attack " + std::to_string(int(f.attackMs)) + " ms over 15");
        // Here a steady sound is the failure: a pluck must have lost 12 dB by itself while the key
        // is still held.
        if (at1s > -12.0f) fail("decay", "1 s after the onset only " + std::to_string(int(-at1s)) + " dB down");
    } else {
        // A note without a motion, or with a word not tested below, is judged as a texture.
        const std::string motion = note.motion ? note.motion : "";
        float first[9], last[9];
        bandLevelsDb(main, 0.0, 1.0, first);
        // Compares the first and the last second of the hold, which must therefore be at least a
        // second long.
        bandLevelsDb(main, double(hold) / 1000.0 - 1.0, 1.0, last);
        const double l1 = meanPowerDb(env, 0, 1000), l2 = meanPowerDb(env, hold - 1000, hold);
        // The floor of 1 Hz avoids dividing by zero when the first second has no centroid.
        const double brighter = centroid(last) / std::max(centroid(first), 1.0);
        f.motionFigure = static_cast<float>(l2 - l1);
        if (motion == "rise") {
            // Getting 6 dB louder or doubling the spectral centre is enough, so a filter sweep at
            // constant level counts as a rise; the fall below mirrors this.
            if (!(l2 - l1 >= 6.0 || brighter >= 2.0)) fail("motion", "does not rise");
        } else if (motion == "fall") {
            if (!(l1 - l2 >= 6.0 || brighter <= 0.5)) fail("motion", "does not fall");
        } else if (motion == "hit") {
            // The hit reaches its peak (90 % of it) within 10 ms, then falls 20 dB.
            size_t loudest = 0;
            for (size_t i = 0; i < hold; ++i)
                if (fast[i] > fast[loudest]) loudest = i;
            // 90 % of the peak is 0.915 dB under it. Measuring to there keeps a flat top, whose
            // loudest millisecond comes late, from passing as a slow start.
            size_t hitAt = 0;
            while (hitAt < loudest && fast[hitAt] < fast[loudest] - 0.915f) ++hitAt;
            // Uses the smoother envelope and may run past the release, so ripples in the fast one
            // do not end the fall early.
            size_t down = loudest;
            while (down < env.size() && env[down] > env[loudest] - 20.0f) ++down;
            f.motionFigure = static_cast<float>(down - loudest);
            if (hitAt > 10) fail("motion", "is no hit: it reaches its peak at " + std::to_string(hitAt) + " ms");
            else if (down - loudest > 3000) fail("motion", "is no hit: not 20 dB down within 3 s");
        } else {
            // Texture: some band that matters moves 3 dB or more between quarter seconds.
            float lo[9], hi[9], top = -300.0f;
            // Start values beyond the expected levels, so the first window replaces them.
            std::fill(lo, lo + 9, 300.0f);
            std::fill(hi, hi + 9, -300.0f);
            std::vector<std::array<float, 9>> windows;
            // Skips the first quarter second so the onset does not count as movement, and takes
            // whole windows within the hold: a 2 s hold gives seven.
            for (double t = 0.25; t + 0.25 <= double(hold) / 1000.0; t += 0.25) {
                std::array<float, 9> b;
                bandLevelsDb(main, t, 0.25, b.data());
                windows.push_back(b);
                for (int j = 0; j < 9; ++j) top = std::max(top, b[j]);
            }
            float moves = 0.0f;
            for (int j = 0; j < 9; ++j) {
                bool matters = false;
                // A band counts if it comes within 30 dB of the loudest reading in at least one
                // window; movement in a near-silent band would prove nothing audible.
                for (const auto& b : windows) matters |= b[j] > top - 30.0f;
                if (!matters) continue;
                for (const auto& b : windows) {
                    lo[j] = std::min(lo[j], b[j]);
                    hi[j] = std::max(hi[j], b[j]);
                }
                // The band that moves most decides; without any window this stays 0 and the check
                // fails.
                moves = std::max(moves, hi[j] - lo[j]);
            }
            f.motionFigure = moves;
            if (moves < 3.0f) fail("motion", "no band moves 3 dB");
        }
    }
    return f;
}

std::string figuresLine(const FactoryPresetRow& r, const RowFigures& f) {
    char buf[512];
    // The peak printed is the one scaled to the target loudness, not the raw peak of the render.
    std::snprintf(buf, sizeof buf,
                  "row=%d\tname=%s\tkind=%s\tlevel=%.2f\tloudness=%.2f\tpeak=%.2f\tscore=%.2f\tattack=%.0fms\t"
                  "decay=%.0fms\tlow=%.2f\twidth=%.1f\tonsets=%d\tpitches=",
                  f.row, r.name, kKindNames[f.kind], r.levelDb, f.measure.loudnessDb, f.normalizedPeak, f.score, f.attackMs,
                  f.decayMs, f.lowShare, f.sideMidDb, f.onsets);
    std::string line = buf;
    // Sequences show their number of distinct pitches, other sounds the note they read as, or a
    // dash when no pitch was measured.
    line += f.pitches > 0 ? std::to_string(f.pitches) : noteName(f.pitchHz);
    line += "\tfailed=";
    if (f.failed.empty()) line += "-";
    for (size_t i = 0; i < f.failed.size(); ++i) line += (i ? "; " : "") + f.failed[i];
    return line;
}

// Attack and decay match within 10 % of the larger: 100 and 109 ms are alike, 3 and 4 ms are not.
// The floor of 1 ms keeps the tolerance above zero for instant attacks.
bool alikeInEveryFigure(const RowFigures& a, const RowFigures& b) {
    for (int j = 0; j < 9; ++j)
        if (std::fabs(a.measure.bandDb[j] - b.measure.bandDb[j]) > 0.5f) return false;
    auto near = [](float x, float y) { return std::fabs(x - y) <= 0.1f * std::max({std::fabs(x), std::fabs(y), 1.0f}); };
    return near(a.attackMs, b.attackMs) && near(a.decayMs, b.decayMs);
}

// Adds the band differences in dB to the time ratios on a logarithmic scale, so 9 against 19 ms
// weighs as much as 99 against 199 ms, about 6.9. Adding 1 ms keeps a zero time out of the
// logarithm.
float figureDistance(const RowFigures& a, const RowFigures& b) {
    float d = 0.0f;
    for (int j = 0; j < 9; ++j) d += std::fabs(a.measure.bandDb[j] - b.measure.bandDb[j]);
    d += 10.0f * std::fabs(std::log((a.attackMs + 1.0f) / (b.attackMs + 1.0f)));
    d += 10.0f * std::fabs(std::log((a.decayMs + 1.0f) / (b.decayMs + 1.0f)));
    return d;
}

// Returns 0 when the chosen rows pass, 1 for bad arguments, 2 for a setting that cannot be
// resolved and 3 when a preset fails.
int checkCommand(const std::vector<std::string>& args) {
    int kind = -1, onlyRow = -1, every = 1, jobs = 0;
    std::string changes;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--kind" && hasValue) {
            kind = kindFromName(args[++i]);
            if (kind < 0) {
                std::fprintf(stderr, "kz-bank: unknown kind \"%s\" (Bass, Synth, Lead, Pad, Plucks, FX & Risers)\n", args[i].c_str());
                return 1;
            }
        } else if (a == "--row" && hasValue) {
            onlyRow = std::atoi(args[++i].c_str());
            if (onlyRow < 1 || onlyRow >= kFactoryPresetCount) {
                std::fprintf(stderr, "kz-bank: --row takes a row 1..661\n");
                return 1;
            }
        } else if (a == "--every" && hasValue) {
            every = std::atoi(args[++i].c_str());
            if (every < 1) return std::fputs("kz-bank: --every takes a count\n", stderr), 1;
        } else if (a == "--jobs" && hasValue) {
            jobs = std::atoi(args[++i].c_str());
            if (jobs < 1) return std::fputs("kz-bank: --jobs takes a count\n", stderr), 1;
        } else if (a == "--set" && hasValue) {
            changes = args[++i];
        } else {
            std::fprintf(stderr, "kz-bank: unknown argument \"%s\" (kz-bank --help)\n", a.c_str());
            return 1;
        }
    }
    std::vector<int> rows;
    for (int row = 1; row < kFactoryPresetCount; ++row) {
        if (onlyRow > 0 && row != onlyRow) continue;
        if (kind >= 0 && kFactoryPresets[row].kind != kind) continue;
        // Keeps rows whose number divides evenly, for a quick sample. The filters combine, so
        // --row 7 with --every 2 leaves nothing to check.
        if (row % every != 0) continue;
        rows.push_back(row);
    }
    // --set tries changes on one row: its settings changed by name and its level fitted again.
    std::vector<FactoryPresetRow> table(kFactoryPresets, kFactoryPresets + kFactoryPresetCount);
    // Holds the changed settings that the table row points to, so it must live until the checks
    // are done.
    std::vector<FactoryValue> tried;
    if (!changes.empty()) {
        if (onlyRow < 1) return std::fputs("kz-bank: --set needs --row\n", stderr), 1;
        FactoryPresetRow& r = table[onlyRow];
        // Works on a copy, leaving the compiled-in values as they are.
        tried.assign(r.values, r.values + r.valueCount);
        std::stringstream in(changes);
        std::string item;
        while (std::getline(in, item, ';')) {
            const size_t eq = item.find('=');
            // Blank items are skipped, so a trailing semicolon does no harm.
            if (item.find_first_not_of(' ') == std::string::npos) continue;
            FactoryValue v{};
            auto trim = [](std::string t) {
                const size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
                return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
            };
            // Splits at the first equals sign; spaces around the name and the value are dropped.
            const std::string error =
                eq == std::string::npos ? "a setting needs Name=Value" : resolveSetting(trim(item.substr(0, eq)), trim(item.substr(eq + 1)), v);
            if (!error.empty()) {
                std::fprintf(stderr, "kz-bank: %s\n", error.c_str());
                return 2;
            }
            bool replaced = false;
            // Replaces a setting the row already has and appends a new one, so a name given twice
            // ends with its last value.
            for (FactoryValue& old : tried)
                if (old.param == v.param) old.value = v.value, replaced = true;
            if (!replaced) tried.push_back(v);
        }
        // Set after the last push_back, which can move the vector's storage and would leave this
        // pointer dangling.
        r.values = tried.data();
        r.valueCount = static_cast<int64_t>(tried.size());
        // New settings change the loudness, so the level is fitted again before checking; rows 1
        // and 100 keep their own.
        if (onlyRow != 1 && onlyRow != 100) r.levelDb = fitLevel(r, r.kind);
    }
    std::vector<RowFigures> figures(rows.size());
    forEachParallel(static_cast<int>(rows.size()), jobs,
                    [&](int i) { figures[i] = checkRow(table.data(), rows[i], kBankNotes[rows[i]]); });

    // Pairs: never the same samples, never alike in every figure.
    struct Pair {
        float distance;
        // Positions in figures and rows, not row numbers.
        size_t a, b;
    };
    std::vector<Pair> closest;
    for (size_t a = 0; a < figures.size(); ++a) {
        // Starting after a visits a pair once, and a failure is noted on the earlier row alone.
        for (size_t b = a + 1; b < figures.size(); ++b) {
            const std::string other = std::string(" \"") + kFactoryPresets[rows[b]].name + "\"";
            if (figures[a].hash == figures[b].hash) figures[a].failed.push_back("the same samples as" + other);
            else if (alikeInEveryFigure(figures[a], figures[b])) figures[a].failed.push_back("alike in every figure with" + other);
            closest.push_back({figureDistance(figures[a], figures[b]), a, b});
            // Trimming to ten whenever the list passes 64 keeps it short, though the pairs grow
            // with the square of the rows. Nothing is lost: a dropped pair already has ten others
            // at least as close.
            if (closest.size() > 64) {
                std::sort(closest.begin(), closest.end(), [](const Pair& x, const Pair& y) { return x.distance < y.distance; });
                closest.resize(10);
            }
        }
    }
    std::sort(closest.begin(), closest.end(), [](const Pair& x, const Pair& y) { return x.distance < y.distance; });
    if (closest.size() > 10) closest.resize(10);

    int failed = 0;
    for (const RowFigures& f : figures) {
        std::printf("%s\n", figuresLine(table[f.row], f).c_str());
        // Adds one per preset, however many of its rules failed.
        failed += !f.failed.empty();
    }
    for (const RowFigures& f : figures) {
        const BankNote& n = kBankNotes[f.row];
        // Declared exceptions are listed even when unused; a dash under excused shows that no
        // failure needed it in this run.
        if (n.exceptTrait && *n.exceptTrait)
            std::printf("exception\trow=%d\tname=%s\ttrait=%s\treason=%s\texcused=%s\n", f.row, kFactoryPresets[f.row].name,
                        n.exceptTrait, n.exceptReason, f.excused.empty() ? "-" : f.excused[0].c_str());
    }
    for (const Pair& p : closest)
        std::printf("close\t%s\t%s\tdistance=%.2f\n", kFactoryPresets[rows[p.a]].name, kFactoryPresets[rows[p.b]].name,
                    p.distance);
    std::printf("checked %zu presets: %d failed\n", figures.size(), failed);
    return failed ? 3 : 0;
}

}  // namespace kzbank
