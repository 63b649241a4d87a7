// What a dropped file costs the editor (the analysis runs inline on the GUI
// thread): decoding 300 s of MP3 and of 24-bit WAV, and the analysis of 12 s at
// 44.1 and 96 kHz of a piano note, a bell, a vibrato tone and noise, whole and
// stage by stage (tone track, note preparation, modes and residues, calibration).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "design/audio_decode.h"
#include "design/body_analysis.h"
#include "design/recording_analysis.h"
#include "engine/morph/morph.h"
#include "tests/design/test_signals.h"

namespace {

// The recordings of scripts/setup: run from the repository root, or name the
// folder in KZ_RECORDINGS_DIR.
std::string recordingsDir() {
    // The variable is read on each call. The returned path ends in a slash because callers append
    // names such as "piano/C4v10.mp3" directly.
    const char* dir = std::getenv("KZ_RECORDINGS_DIR");
    return std::string(dir ? dir : "third_party/recordings") + "/";
}

// A file that cannot be opened gives an empty vector, not an error, so a missing recording first
// shows up in the caller, as too few bytes or a failed decode.
std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buf[65536];
        size_t got;
        while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + got);
        std::fclose(f);
    }
    return out;
}

// A failed decode returns an empty vector, whatever was written to s before the failure. The rate
// starts at 44100 because recordingOf divides by it without checking whether the decode succeeded.
std::vector<float> decodedPiano(double& rate) {
    const auto bytes = readFile(recordingsDir() + "piano/C4v10.mp3");
    std::vector<float> s;
    rate = 44100.0;
    if (!decodeAudioFile(bytes.data(), bytes.size(), s, rate)) s.clear();
    return s;
}

// 300 s of stereo MP3: the frames of a piano note repeated.
std::vector<uint8_t> longMp3() {
    const auto piano = readFile(recordingsDir() + "piano/A0v10.mp3");
    // The tag length below reads bytes 6 to 9, so at least 10 bytes must exist. The empty result
    // makes the MP3 benchmark stop with its hint to run the setup script.
    if (piano.size() < 10) return {};
    // An ID3v2 tag has a 10-byte header whose last four bytes hold the length, 7 bits each,
    // highest first: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so audio starts at byte 267. Skipping the
    // tag, and the 128 bytes at the end that an ID3v1 tag takes, leaves frames that can follow one
    // another when repeated.
    const size_t tag = 10 + ((static_cast<size_t>(piano[6] & 0x7F) << 21) | ((piano[7] & 0x7F) << 14) |
                             ((piano[8] & 0x7F) << 7) | (piano[9] & 0x7F));
    // Whole copies are added until 5,100,000 bytes are reached, so the length overshoots by up to
    // one copy; the benchmark's "seconds" counter reports what was really decoded.
    std::vector<uint8_t> out;
    // About 128 kbit/s: 300 s is some 4.8 MB.
    while (out.size() < 300u * 16000u + 300000u) out.insert(out.end(), piano.begin() + tag, piano.end() - 128);
    return out;
}

// Builds a 44-byte PCM header and 300 * 48000 * 6 = 86,400,000 bytes of stereo noise in memory, so
// this benchmark needs no recordings.
std::vector<uint8_t> longWav24() {
    const uint32_t rate = 48000, frames = 300 * rate;
    std::vector<uint8_t> b(44 + static_cast<size_t>(frames) * 6);
    // Copies the value in the machine's byte order, which matches WAV only on a little-endian
    // processor.
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&b[at], &v, 2); };
    std::memcpy(&b[0], "RIFF", 4);
    // The RIFF size leaves out the 8 bytes of the tag and of the size field itself.
    put32(4, static_cast<uint32_t>(b.size() - 8));
    std::memcpy(&b[8], "WAVEfmt ", 8);
    put32(16, 16);
    // Format 1 is PCM. The fields after it must agree: 2 channels of 3 bytes make 6 bytes a frame,
    // hence 288,000 bytes a second.
    put16(20, 1);
    put16(22, 2);
    put32(24, rate);
    put32(28, rate * 6);
    put16(32, 6);
    put16(34, 24);
    std::memcpy(&b[36], "data", 4);
    put32(40, frames * 6);
    // A linear congruential generator with a fixed start, so each run decodes the same bytes. The
    // top byte is used because the low bits of such a generator repeat after short periods.
    uint32_t x = 1;
    for (size_t i = 44; i < b.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        b[i] = static_cast<uint8_t>(x >> 24);
    }
    return b;
}

void BM_DecodeMp3_300s(benchmark::State& state) {
    const auto bytes = longMp3();
    std::vector<float> s;
    double rate = 0;
    for (auto _ : state) {
        if (!decodeAudioFile(bytes.data(), bytes.size(), s, rate)) state.SkipWithError("no recordings: run scripts/setup");
        benchmark::DoNotOptimize(s.data());
    }
    // Counts one value of s per sample period, so it is the length in seconds of a mono result.
    state.counters["seconds"] = rate > 0 ? s.size() / rate : 0;
}
BENCHMARK(BM_DecodeMp3_300s)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DecodeWav24Stereo48k_300s(benchmark::State& state) {
    const auto bytes = longWav24();
    std::vector<float> s;
    double rate = 0;
    for (auto _ : state) {
        decodeAudioFile(bytes.data(), bytes.size(), s, rate);
        benchmark::DoNotOptimize(s.data());
    }
    state.counters["seconds"] = rate > 0 ? s.size() / rate : 0;
}
BENCHMARK(BM_DecodeWav24Stereo48k_300s)->Unit(benchmark::kMillisecond)->Iterations(3);

// 12 s of each kind of recording, at 44.1 or 96 kHz.
std::vector<float> recordingOf(int kind, double rate) {
    switch (kind) {
        case 0: {
            double r;
            std::vector<float> piano = decodedPiano(r);
            if (rate != r) {  // the note resampled linearly, as a 96 kHz take of it
                // At 96 kHz, 44,100 source samples become 96,000.
                std::vector<float> up(static_cast<size_t>(piano.size() * rate / r));
                for (size_t i = 0; i < up.size(); ++i) {
                    // Position in the source: output sample 100 at 96 kHz falls on 45.9375, so it
                    // mixes 6.25% of sample 45 with 93.75% of sample 46. Past the last pair of
                    // samples the output is zero.
                    const double p = i * r / rate;
                    const size_t k = static_cast<size_t>(p);
                    const double t = p - k;
                    up[i] = static_cast<float>(k + 1 < piano.size() ? piano[k] * (1 - t) + piano[k + 1] * t : 0.0);
                }
                piano.swap(up);
            }
            // Cuts or pads with silence to exactly 12 s, 1,152,000 samples at 96 kHz, so that the
            // kinds can be compared.
            piano.resize(static_cast<size_t>(12 * rate), 0.0f);
            return piano;
        }
        case 1: return signals::bell(rate, 12.0, 32);
        case 2: return signals::bowed(rate, 12.0, 220.0, 25.0);
        default: return signals::wind(rate, 12.0);
    }
}

// Indexed by the kind number: the order must match the switch in recordingOf, and the count must
// match the loop in analysisArgs.
const char* kKindNames[] = {"piano", "bell32", "vibrato", "wind"};

void BM_AnalyseRecording(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const double rate = static_cast<double>(state.range(1));
    const std::vector<float> s = recordingOf(kind, rate);
    engine::MorphSource out;
    for (auto _ : state) {
        if (!analyseRecording(s.data(), s.size(), rate, "take", out)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(out.tone.data());
    }
    state.SetLabel(kKindNames[kind]);
    // Read after the timed loop, from the last analysis; a source without a body counts as 0
    // modes.
    state.counters["modes"] = out.body ? out.body->modeCount : 0;
}

void BM_StageToneTrack(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const double rate = static_cast<double>(state.range(1));
    const std::vector<float> s = recordingOf(kind, rate);
    int32_t frames = 0;
    std::vector<uint8_t> tone;
    for (auto _ : state) benchmark::DoNotOptimize(analyseToneTrack(s.data(), s.size(), rate, frames, tone));
    state.SetLabel(kKindNames[kind]);
}

void BM_StagePrepareNote(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const double rate = static_cast<double>(state.range(1));
    const std::vector<float> s = recordingOf(kind, rate);
    BodyPreparation prep;
    for (auto _ : state) benchmark::DoNotOptimize(prepareBody(s.data(), s.size(), rate, prep));
    state.SetLabel(kKindNames[kind]);
    state.counters["peaks"] = static_cast<double>(prep.peaks.size());
}

void BM_StageModesAndResidues(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const double rate = static_cast<double>(state.range(1));
    const std::vector<float> s = recordingOf(kind, rate);
    BodyPreparation prep;
    // Prepared once, outside the timing, so that only the work after it is measured.
    prepareBody(s.data(), s.size(), rate, prep);
    auto body = std::make_unique<engine::BodyModel>();
    for (auto _ : state) {
        // Resets the model before each pass, since the same one is reused; the reset is part of
        // the measured time.
        setBodyDefaults(*body);
        finishBody(prep, *body);
        benchmark::DoNotOptimize(body->modeCount);
    }
    state.SetLabel(kKindNames[kind]);
}

void BM_StageCalibrate(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const double rate = static_cast<double>(state.range(1));
    const std::vector<float> s = recordingOf(kind, rate);
    auto body = std::make_unique<engine::BodyModel>();
    // The full analysis runs once, untimed, to give calibrate a real model. Each later pass works
    // on the model the previous one left.
    analyseBody(*body, s.data(), s.size(), rate);
    for (auto _ : state) {
        body->calibrate();
        benchmark::DoNotOptimize(body->gain[0]);
    }
    state.SetLabel(kKindNames[kind]);
}

// Registers eight runs, four kinds at two rates. The order of the pair matters: the benchmarks
// read range(0) as the kind and range(1) as the rate.
void analysisArgs(benchmark::internal::Benchmark* b) {
    for (int rate : {44100, 96000})
        for (int kind = 0; kind < 4; ++kind) b->Args({kind, rate});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_AnalyseRecording)->Apply(analysisArgs);
BENCHMARK(BM_StageToneTrack)->Apply(analysisArgs);
BENCHMARK(BM_StagePrepareNote)->Apply(analysisArgs);
BENCHMARK(BM_StageModesAndResidues)->Apply(analysisArgs);
BENCHMARK(BM_StageCalibrate)->Apply(analysisArgs);

void BM_PitchYinFrame(benchmark::State& state) {
    // Built once, so the loop times the pitch estimate alone.
    const std::vector<float> s = signals::bowed(44100.0, 1.0);
    double clarity = 0;
    for (auto _ : state) benchmark::DoNotOptimize(estimatePitchYin(s, 4410, 44100.0, clarity));
}
BENCHMARK(BM_PitchYinFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
