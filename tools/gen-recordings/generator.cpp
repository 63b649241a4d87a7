// Writes engine/morph/recordings_data.cpp: the 46 built-in recordings (tone
// tracks) and their body rows (modes, envelopes, strike and grain samples).
//
// Everything here is synthesised from a small description per recording: the
// body's modes (harmonic for blown, bowed, sung and synthetic sources, measured
// style inharmonic sets for struck ones), a spectral envelope built from a few
// formants, a time behaviour for the tone track (attack, decay per mode,
// vibrato, tremolo, glides, sweeping formants, noise, flicker) and a kind of
// strike transient and grain texture. The tone track is the band-level
// analysis of that description: each mode's power is spread over the 24 log
// bands, noise is added, and the result is quantised to the packing.
//
// The output depends only on this file, so the table can be regenerated and
// reviewed: build the "gen-recordings" target and run
//   gen-recordings engine/morph/recordings_data.cpp
#include "tools/gen-recordings/generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/morph/packing.h"

namespace gen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kStrike = 6144, kGrain = 8192, kBands = 24;
constexpr double kSampleRate = 22050.0;

// The rows' fixed facts: name, key frames, modes and body scalars.
struct Row {
    const char* name;
    int keys;
    int modes;
    float sustain, strike, grain, peak, decay, f0;
};

const Row kRows[46] = {
    {"Deep Drone", 93, 28, 1, 1.6f, 1.2f, 0.2f, 9.81f, 130.8f},
    {"Growl", 150, 28, 1, 1.083f, 1.2f, 1.5f, 12, 130.8f},
    {"Hand Wah", 150, 28, 1, 0.0785f, 0.1721f, 1.5f, 12, 523.1f},
    {"Muted Brass", 125, 17, 1, 0.2019f, 0.2132f, 0.26f, 12, 879.9f},
    {"Falling Brass", 31, 32, 1, 0.3551f, 0.3551f, 0.22f, 0.7871f, 274.7f},
    {"Reed Breath", 149, 14, 1, 0.1825f, 0.04891f, 0.02f, 12, 1048},
    {"Cathedral Pipe", 123, 32, 1, 0.09209f, 0.03626f, 1.5f, 0.15f, 261.5f},
    {"Bowed Shiver", 150, 25, 1, 0.105f, 0.1624f, 1.5f, 12, 147.7f},
    {"Wine Glass", 150, 6, 1, 0.006529f, 0.02f, 1.5f, 0.15f, 734.7f},
    {"Temple Gong", 198, 32, 0, 0.6086f, 0.2512f, 0.52f, 8.714f, 478.3f},
    {"Thumb Piano", 75, 11, 0, 1.425f, 0.2294f, 0.02f, 2.734f, 512.8f},
    {"Zither Bend", 99, 21, 0, 0.09554f, 0.02f, 0.02f, 2.307f, 277.5f},
    {"Wood Bars", 25, 7, 0, 0.1629f, 0.02f, 0.02f, 1.186f, 1045},
    {"Wobble Metal", 122, 13, 0, 1.6f, 1.2f, 0.08f, 12, 796.9f},
    {"Hand Siren", 89, 28, 1, 1.6f, 1.2f, 0.14f, 8.043f, 130.8f},
    {"Grand Piano", 150, 30, 0, 0.2216f, 0.02023f, 0.02f, 7.776f, 261.7f},
    {"Concert Harp", 150, 14, 0, 0.1022f, 0.02f, 0.02f, 12, 195.2f},
    {"Harpsichord", 131, 32, 0, 0.5863f, 0.02623f, 0.02f, 2.383f, 523.4f},
    {"Marimba", 78, 2, 0, 0.07339f, 0.02f, 0.02f, 1.041f, 524.6f},
    {"Vibraphone", 150, 6, 0, 0.08791f, 0.02f, 0.02f, 12, 392},
    {"Glockenspiel", 115, 5, 0, 1.6f, 0.1368f, 0.02f, 0.8029f, 789.1f},
    {"Tubular Bell", 150, 26, 0, 1.6f, 0.3612f, 0.06f, 3.644f, 523.2f},
    {"Hand Chime", 150, 3, 0, 0.03678f, 0.02f, 0.02f, 6.102f, 523.5f},
    {"Log Drum", 26, 14, 0, 0.267f, 0.02f, 0.02f, 0.5627f, 183.1f},
    {"Pizzicato", 52, 20, 0, 0.4167f, 0.02875f, 0.02f, 0.4467f, 261.2f},
    {"Upright Bass", 115, 22, 0, 0.158f, 0.02f, 0.02f, 0.4829f, 82.57f},
    {"Bowed Vibes", 125, 22, 1, 0.009824f, 0.05838f, 1.5f, 0.15f, 391.8f},
    {"Violins", 150, 28, 1, 0.1278f, 0.0781f, 1.5f, 0.15f, 523.8f},
    {"Cellos", 150, 32, 1, 0.4413f, 0.1559f, 0.02f, 12, 261.7f},
    {"Flute", 150, 12, 1, 0.04964f, 0.0711f, 1.06f, 12, 1046},
    {"Clarinet", 150, 21, 1, 0.0658f, 0.05832f, 1.5f, 0.15f, 587.8f},
    {"French Horn", 150, 10, 1, 0.02203f, 0.131f, 1.5f, 0.15f, 219.6f},
    {"Trumpet", 150, 24, 1, 0.199f, 0.2598f, 1.5f, 0.15f, 466.7f},
    {"Reese Tear", 150, 27, 1, 0.01713f, 0.02f, 1.5f, 0.15f, 130.8f},
    {"Neuro Grind", 150, 32, 1, 0.1615f, 0.29f, 0.16f, 12, 130.8f},
    {"Hoover Rasp", 150, 23, 1, 0.4278f, 0.5073f, 0.18f, 12, 130.8f},
    {"Talking Bass", 150, 32, 1, 0.005618f, 0.02f, 1.5f, 0.15f, 130.8f},
    {"Metal Snarl", 150, 28, 1, 1.026f, 1.2f, 0.7f, 12, 130.8f},
    {"Liquid Round", 150, 5, 1, 0.001702f, 0.02f, 1.5f, 0.15f, 130.8f},
    {"Foghorn", 150, 5, 1, 0.003769f, 0.06853f, 1.5f, 0.15f, 130.8f},
    {"Tape Warmth", 150, 27, 1, 0.07558f, 0.07761f, 0.04f, 12, 261.6f},
    {"Vinyl Dust", 150, 10, 1, 0.2349f, 0.9652f, 1.5f, 0.15f, 261.6f},
    {"Grain Cloud", 150, 32, 1, 0.04194f, 0.04758f, 0.58f, 12, 261.6f},
    {"Tube Glow", 150, 8, 1, 0.05773f, 0.1663f, 1.5f, 0.15f, 261.6f},
    {"Soft Air", 150, 17, 1, 0.3645f, 0.522f, 0.42f, 12, 261.6f},
    {"Analog Drift", 150, 17, 1, 0.04646f, 0.05678f, 1.5f, 0.15f, 261.6f},
};

// The three rows whose modes are fixed by design.
const float kPianoModes[90] = {
    0.9986f, 1.999f, 3, 3.781f, 4.004f, 5.014f, 6.029f, 7.049f, 8.08f, 8.585f, 9.115f, 10.16f,
    11.01f, 11.22f, 12.02f, 12.28f, 13.08f, 13.36f, 14.1f, 14.43f, 15.13f, 15.56f, 16.69f, 17.82f,
    18.99f, 20.16f, 21.34f, 23.78f, 25.04f, 28.91f,
    0.7924f, 0.3838f, 0.127f, 0.05062f, 0.3185f, 0.2605f, 0.09061f, 0.1221f, 0.02653f, 0.007253f,
    0.04784f, 0.0518f, 0.002388f, 0.0335f, 0.003425f, 0.0515f, 0.009134f, 0.031f, 0.002376f,
    0.03929f, 0.009522f, 0.02579f, 0.01072f, 0.005016f, 0.00965f, 0.00594f, 0.01431f, 0.01626f,
    0.006903f, 0.002991f,
    3.919f, 2.812f, 9.047f, 1.774f, 1.413f, 9.047f, 7.356f, 4.385f, 4.983f, 1.446f, 4.753f,
    3.942f, 1.845f, 5.491f, 0.6545f, 0.3414f, 3.546f, 3.765f, 6.574f, 3.2f, 5.92f, 1.851f,
    3.235f, 2.107f, 2.918f, 2.314f, 2.128f, 1.988f, 1.986f, 0.9796f};
const float kMarimbaModes[6] = {1, 4.016f, 0.9948f, 0.1014f, 2.174f, 0.3657f};
const float kFluteModes[36 + 24] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14,
    0.9621f, 0.2381f, 0.1289f, 0.01642f, 0.02775f, 0.006099f, 0.005567f, 0.003062f, 0.003238f,
    0.001526f, 0.0004705f, 0.0005525f,
    0.34f, 0.2404f, 0.1963f, 0.17f, 0.1521f, 0.1388f, 0.1285f, 0.1202f, 0.1133f, 0.1075f, 0.0943f,
    0.09087f,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -4.6f, -8.3f, -11.9f, -14.7f, -17.5f, -30.5f, -32.7f,
    -39.2f, -44.7f, -49.7f, -58};

enum class Strike { Mallet, Hammer, Pluck, Breath, Bow, Synth, Soft };
enum class Texture { Breath, Bow, Metal, Wood, Buzz, Vinyl, Tape, Cloud, Tube, Air, String };

struct Formant {
    double hz, db, widthOct;
};

// How one recording sounds.
struct Design {
    // Tonal body: harmonic source slope (dB per octave), level of the even
    // harmonics (dB), mode decays relative to 0.34 / sqrt(ratio).
    double slopeDb = 6, evenDb = 0, decayMul = 1;
    std::vector<Formant> formants = {};
    double tiltHz = 4000, tiltDbOct = 10, lowHz = 0;
    std::vector<int> skipHarmonics = {};
    // Struck body: ratios, relative amplitudes and decay of the first mode.
    std::vector<double> ratios = {}, amps = {};
    double t1 = 2, decayExp = 0.5, stretch = 0, pluck = 0;
    // Tone track.
    double attack = 0.05, levelDbPerS = 0, releaseAt = 99, releaseS = 0.3;
    double tremHz = 0, tremDb = 0, vibHz = 0, vibSt = 0;
    double glideSt = 0, glideS = 1, sirenHz = 0, sirenSt = 0, driftSt = 0;
    double wahHz = 0, wahLo = 500, wahHi = 2500, wahDb = 0, wahWidth = 0.5;
    double noiseDb = -90, noiseHz = 3000, noiseOct = 1.5, chiffDb = 0;
    double flickerDb = 0, crackle = 0, bloom = 0, beatHz = 0, beatDb = 0;
    // Samples.
    Strike strike = Strike::Soft;
    Texture texture = Texture::Air;
    double hardness = 0.5, textureHz = 2500;
};

// xorshift32 with a fixed seed per use, so every run writes the same table.
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 1) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    double uni() { return static_cast<int32_t>(next()) * (1.0 / 2147483648.0); }  // -1..1
    double pos() { return 0.5 * uni() + 0.5; }                                     // 0..1
};

Design designFor(int row) {
    Design d;
    switch (row) {
        case 0:  // Deep Drone: dark sustained tone with slow beating overtones
            d = Design{.slopeDb = 4, .formants = {{250, 6, 1.0}, {900, 3, 1.0}}, .tiltHz = 1500,
                       .tiltDbOct = 9, .attack = 0.45, .tremHz = 0.35, .tremDb = 1.5,
                       .noiseDb = -34, .noiseHz = 400, .noiseOct = 2, .beatHz = 0.7, .beatDb = 4,
                       .strike = Strike::Synth, .texture = Texture::Buzz, .hardness = 0.3,
                       .textureHz = 600};
            break;
        case 1:  // Growl: throaty tone with a fast wobbling formant
            d = Design{.slopeDb = 3, .formants = {{700, 8, 0.7}, {1800, 4, 0.6}}, .tiltHz = 3000,
                       .attack = 0.08, .tremHz = 6.5, .tremDb = 3, .wahHz = 6.5, .wahLo = 450,
                       .wahHi = 1300, .wahDb = 9, .noiseDb = -30, .noiseHz = 1500,
                       .strike = Strike::Synth, .texture = Texture::Buzz, .hardness = 0.6,
                       .textureHz = 900};
            break;
        case 2:  // Hand Wah: a formant swept slowly up and down by hand
            d = Design{.slopeDb = 3, .formants = {{1200, 3, 1.2}}, .tiltHz = 4000,
                       .attack = 0.04, .wahHz = 0.8, .wahLo = 400, .wahHi = 2600, .wahDb = 14,
                       .wahWidth = 0.35, .noiseDb = -40, .strike = Strike::Pluck,
                       .texture = Texture::String, .hardness = 0.5, .textureHz = 2000};
            break;
        case 3:  // Muted Brass: nasal, with the mute's peak and thin lows
            d = Design{.slopeDb = 2, .formants = {{1500, 6, 0.5}, {3200, 8, 0.35}}, .tiltHz = 4200,
                       .tiltDbOct = 14, .lowHz = 700, .attack = 0.06, .levelDbPerS = -1.5,
                       .vibHz = 5, .vibSt = 0.08, .noiseDb = -36, .noiseHz = 3500,
                       .strike = Strike::Breath, .texture = Texture::Breath, .textureHz = 3200};
            break;
        case 4:  // Falling Brass: a brassy note that falls away in pitch
            d = Design{.slopeDb = 2, .formants = {{1100, 6, 0.8}, {2500, 4, 0.6}}, .tiltHz = 3000,
                       .attack = 0.03, .levelDbPerS = -12, .glideSt = -9, .glideS = 0.6,
                       .noiseDb = -32, .noiseHz = 2500, .strike = Strike::Breath,
                       .texture = Texture::Breath, .hardness = 0.7, .textureHz = 2200};
            break;
        case 5:  // Reed Breath: a high reed with a lot of breath in it
            d = Design{.slopeDb = 8, .evenDb = -6, .formants = {{1600, 4, 0.8}}, .tiltHz = 3500,
                       .attack = 0.07, .vibHz = 4.5, .vibSt = 0.1, .noiseDb = -16,
                       .noiseHz = 4500, .noiseOct = 1.2, .chiffDb = 6, .flickerDb = 0.8,
                       .strike = Strike::Breath, .texture = Texture::Breath, .textureHz = 4500};
            break;
        case 6:  // Cathedral Pipe: flue pipe with a chiff, steady and open
            d = Design{.slopeDb = 7, .formants = {{600, 3, 1.5}}, .tiltHz = 2500, .tiltDbOct = 12,
                       .attack = 0.18, .noiseDb = -38, .noiseHz = 2500, .chiffDb = 20,
                       .beatHz = 0.25, .beatDb = 1, .strike = Strike::Breath,
                       .texture = Texture::Air, .textureHz = 2500};
            break;
        case 7:  // Bowed Shiver: bowed string with a fast tremolo
            d = Design{.slopeDb = 5, .formants = {{450, 6, 0.6}, {2800, 5, 0.8}}, .tiltHz = 4000,
                       .attack = 0.15, .tremHz = 9, .tremDb = 6, .vibHz = 5.5, .vibSt = 0.15,
                       .noiseDb = -30, .noiseHz = 3500, .flickerDb = 0.6, .strike = Strike::Bow,
                       .texture = Texture::Bow, .textureHz = 3000};
            break;
        case 8:  // Wine Glass: a rubbed rim, nearly pure with slow beating
            d = Design{.slopeDb = 18, .decayMul = 6, .formants = {{750, 4, 0.4}},
                       .tiltHz = 1500, .tiltDbOct = 18, .attack = 0.6, .noiseDb = -48,
                       .noiseHz = 6000, .beatHz = 1.3, .beatDb = 3, .strike = Strike::Soft,
                       .texture = Texture::Air, .textureHz = 5000};
            break;
        case 9:  // Temple Gong: dense inharmonic plate, energy blooming upward
            d.t1 = 9;
            d.decayExp = 0.55;
            d.bloom = 0.9;
            d.strike = Strike::Mallet;
            d.texture = Texture::Metal;
            d.hardness = 0.35;
            d.textureHz = 3000;
            break;
        case 10:  // Thumb Piano: tines over a small box
            d.ratios = {1, 2.02, 3.05, 5.95, 6.31, 8.72, 11.6, 16.9, 17.55, 23.4, 31.2};
            d.amps = {1, 0.12, 0.08, 0.35, 0.22, 0.06, 0.05, 0.12, 0.08, 0.03, 0.02};
            d.t1 = 3.2;
            d.decayExp = 0.7;
            d.strike = Strike::Pluck;
            d.texture = Texture::Metal;
            d.hardness = 0.75;
            d.textureHz = 4000;
            break;
        case 11:  // Zither Bend: plucked wire, bent down after the pluck
            d.stretch = 0.0003;
            d.pluck = 0.13;
            d.t1 = 4;
            d.decayExp = 0.5;
            d.glideSt = -1.2;
            d.glideS = 1.5;
            d.strike = Strike::Pluck;
            d.texture = Texture::String;
            d.hardness = 0.8;
            d.textureHz = 3500;
            break;
        case 12:  // Wood Bars: short, hollow wooden bars
            d.ratios = {1, 2.71, 3.93, 5.33, 9.17, 11.2, 14.8};
            d.amps = {1, 0.05, 0.45, 0.05, 0.2, 0.04, 0.06};
            d.t1 = 1.0;
            d.decayExp = 0.9;
            d.strike = Strike::Mallet;
            d.texture = Texture::Wood;
            d.hardness = 0.6;
            d.textureHz = 1800;
            break;
        case 13:  // Wobble Metal: a flexed sheet, inharmonic and wavering
            d.ratios = {1, 1.41, 2.17, 2.63, 3.11, 3.87, 4.45, 5.28, 6.03, 6.9, 7.72, 8.66, 9.81};
            d.amps = {1, 0.7, 0.55, 0.5, 0.42, 0.35, 0.3, 0.25, 0.2, 0.16, 0.12, 0.1, 0.08};
            d.t1 = 6;
            d.decayExp = 0.4;
            d.vibHz = 3.2;
            d.vibSt = 0.9;
            d.flickerDb = 1.0;
            d.strike = Strike::Hammer;
            d.texture = Texture::Metal;
            d.hardness = 0.8;
            d.textureHz = 5000;
            break;
        case 14:  // Hand Siren: a cranked siren, pitch rising and falling
            d = Design{.slopeDb = 4, .formants = {{900, 5, 1.0}}, .tiltHz = 3000, .attack = 0.2,
                       .sirenHz = 0.45, .sirenSt = 7, .noiseDb = -30, .noiseHz = 1200,
                       .strike = Strike::Synth, .texture = Texture::Buzz, .textureHz = 1200};
            break;
        case 15:  // Grand Piano
            d.t1 = 4;
            d.strike = Strike::Hammer;
            d.texture = Texture::String;
            d.hardness = 0.55;
            d.textureHz = 2500;
            break;
        case 16:  // Concert Harp: gut strings plucked near the middle
            d.stretch = 0.0001;
            d.pluck = 0.31;
            d.t1 = 6;
            d.decayExp = 0.6;
            d.strike = Strike::Pluck;
            d.texture = Texture::String;
            d.hardness = 0.35;
            d.textureHz = 1800;
            break;
        case 17:  // Harpsichord: quilled, bright and buzzing
            d.stretch = 0.00003;
            d.pluck = 0.12;
            d.t1 = 3.5;
            d.decayExp = 0.35;
            d.strike = Strike::Pluck;
            d.texture = Texture::String;
            d.hardness = 0.95;
            d.textureHz = 4500;
            break;
        case 18:  // Marimba
            d.strike = Strike::Mallet;
            d.texture = Texture::Wood;
            d.hardness = 0.35;
            d.textureHz = 1500;
            break;
        case 19:  // Vibraphone: metal bars with the motor's tremolo
            d.ratios = {1, 2.0, 3.99, 6.02, 9.9, 13.7};
            d.amps = {1, 0.04, 0.35, 0.03, 0.12, 0.04};
            d.t1 = 8;
            d.decayExp = 0.6;
            d.tremHz = 5.5;
            d.tremDb = 4;
            d.strike = Strike::Mallet;
            d.texture = Texture::Metal;
            d.hardness = 0.4;
            d.textureHz = 3500;
            break;
        case 20:  // Glockenspiel: small steel bars, bright strike
            d.ratios = {1, 2.76, 5.40, 8.93, 13.34};
            d.amps = {1, 0.3, 0.15, 0.07, 0.03};
            d.t1 = 3.5;
            d.decayExp = 0.5;
            d.strike = Strike::Hammer;
            d.texture = Texture::Metal;
            d.hardness = 0.9;
            d.textureHz = 6000;
            break;
        case 21:  // Tubular Bell: beam partials in slightly split pairs
            d.t1 = 10;
            d.decayExp = 0.5;
            d.strike = Strike::Hammer;
            d.texture = Texture::Metal;
            d.hardness = 0.7;
            d.textureHz = 3000;
            break;
        case 22:  // Hand Chime: a small tuned tube
            d.ratios = {1, 2.76, 5.40};
            d.amps = {1, 0.25, 0.08};
            d.t1 = 6.5;
            d.decayExp = 0.8;
            d.strike = Strike::Mallet;
            d.texture = Texture::Metal;
            d.hardness = 0.5;
            d.textureHz = 4000;
            break;
        case 23:  // Log Drum: a slit wooden box
            d.ratios = {1, 1.5, 1.98, 2.44, 2.9, 3.5, 4.05, 4.6, 5.3, 5.9, 6.6, 7.4, 8.2, 9.1};
            d.amps = {1, 0.5, 0.45, 0.3, 0.25, 0.2, 0.15, 0.12, 0.1, 0.08, 0.06, 0.05, 0.04, 0.03};
            d.t1 = 0.6;
            d.decayExp = 0.6;
            d.strike = Strike::Mallet;
            d.texture = Texture::Wood;
            d.hardness = 0.5;
            d.textureHz = 1200;
            break;
        case 24:  // Pizzicato: plucked violin string, short
            d.stretch = 0.00005;
            d.pluck = 0.2;
            d.t1 = 0.5;
            d.decayExp = 0.4;
            d.strike = Strike::Pluck;
            d.texture = Texture::String;
            d.hardness = 0.5;
            d.textureHz = 2500;
            break;
        case 25:  // Upright Bass: plucked, round and woody
            d.stretch = 0.00002;
            d.pluck = 0.18;
            d.t1 = 1.8;
            d.decayExp = 0.45;
            d.strike = Strike::Pluck;
            d.texture = Texture::String;
            d.hardness = 0.3;
            d.textureHz = 900;
            break;
        case 26:  // Bowed Vibes: a bowed bar, only a few partials
            d = Design{.slopeDb = 14, .decayMul = 5, .formants = {{800, 3, 1.0}},
                       .tiltHz = 2500, .tiltDbOct = 12, .skipHarmonics = {2, 5, 9},
                       .attack = 0.5, .noiseDb = -42, .noiseHz = 5000, .beatHz = 0.9,
                       .beatDb = 2, .strike = Strike::Bow, .texture = Texture::Metal,
                       .hardness = 0.2, .textureHz = 4500};
            break;
        case 27:  // Violins: a section, vibrato and bow noise
            d = Design{.slopeDb = 4, .formants = {{500, 4, 0.6}, {1100, 3, 0.5}, {3000, 6, 0.7}},
                       .tiltHz = 5000, .attack = 0.14, .vibHz = 5.6, .vibSt = 0.22,
                       .noiseDb = -30, .noiseHz = 4000, .flickerDb = 0.7,
                       .strike = Strike::Bow, .texture = Texture::Bow, .textureHz = 3800};
            break;
        case 28:  // Cellos: a section, warm and deep
            d = Design{.slopeDb = 4, .formants = {{300, 5, 0.7}, {1400, 3, 0.7}, {2600, 3, 0.6}},
                       .tiltHz = 3500, .attack = 0.16, .vibHz = 5, .vibSt = 0.18,
                       .noiseDb = -32, .noiseHz = 2500, .flickerDb = 0.5,
                       .strike = Strike::Bow, .texture = Texture::Bow, .hardness = 0.6,
                       .textureHz = 2200};
            break;
        case 29:  // Flute
            d.attack = 0.08;
            d.vibHz = 4.8;
            d.vibSt = 0.12;
            d.tremHz = 4.8;
            d.tremDb = 1.5;
            d.noiseDb = -24;
            d.noiseHz = 5000;
            d.chiffDb = 10;
            d.strike = Strike::Breath;
            d.texture = Texture::Breath;
            d.textureHz = 5000;
            break;
        case 30:  // Clarinet: odd harmonics strong, woody
            d = Design{.slopeDb = 6, .evenDb = -14, .formants = {{1500, 4, 0.8}}, .tiltHz = 3000,
                       .tiltDbOct = 14, .attack = 0.06, .noiseDb = -38, .noiseHz = 3000,
                       .strike = Strike::Breath, .texture = Texture::Breath, .textureHz = 2800};
            break;
        case 31:  // French Horn: mellow, dark brass
            d = Design{.slopeDb = 7, .formants = {{400, 5, 0.8}}, .tiltHz = 1200, .tiltDbOct = 14,
                       .attack = 0.1, .vibHz = 4.5, .vibSt = 0.05, .noiseDb = -42,
                       .noiseHz = 1500, .strike = Strike::Breath, .texture = Texture::Breath,
                       .textureHz = 1500};
            break;
        case 32:  // Trumpet: bright, brightening as the note swells
            d = Design{.slopeDb = 1.5, .formants = {{1300, 5, 0.7}, {2600, 4, 0.6}},
                       .tiltHz = 4000, .tiltDbOct = 12, .attack = 0.04, .levelDbPerS = 1,
                       .vibHz = 5.2, .vibSt = 0.07, .noiseDb = -34, .noiseHz = 3000,
                       .strike = Strike::Breath, .texture = Texture::Breath, .hardness = 0.7,
                       .textureHz = 3000};
            break;
        case 33:  // Reese Tear: detuned saws phasing against each other
            d = Design{.slopeDb = 6, .formants = {{150, 3, 1.0}}, .tiltHz = 2500, .attack = 0.02,
                       .noiseDb = -50, .flickerDb = 2.5, .beatHz = 1.7, .beatDb = 6,
                       .strike = Strike::Synth, .texture = Texture::Buzz, .textureHz = 700};
            break;
        case 34:  // Neuro Grind: comb-filtered bass, rhythmic formant jumps
            d = Design{.slopeDb = 3, .formants = {{1000, 6, 0.5}}, .tiltHz = 5000, .attack = 0.01,
                       .wahHz = 4, .wahLo = 300, .wahHi = 3500, .wahDb = 12, .wahWidth = 0.3,
                       .noiseDb = -30, .noiseHz = 2500, .flickerDb = 1.5,
                       .strike = Strike::Synth, .texture = Texture::Buzz, .hardness = 0.9,
                       .textureHz = 1500};
            break;
        case 35:  // Hoover Rasp: pitch dive at the start, wide and raspy
            d = Design{.slopeDb = 2, .formants = {{800, 4, 1.0}, {3000, 3, 1.0}}, .tiltHz = 5000,
                       .attack = 0.01, .vibHz = 6, .vibSt = 0.3, .glideSt = 12,
                       .glideS = 0.25, .noiseDb = -26, .noiseHz = 4000, .flickerDb = 1.0,
                       .strike = Strike::Synth, .texture = Texture::Buzz, .hardness = 0.8,
                       .textureHz = 2500};
            break;
        case 36:  // Talking Bass: vowel formants moving a-e-i-o-u
            d = Design{.slopeDb = 3, .tiltHz = 4000, .attack = 0.02, .wahHz = 1.2, .wahLo = 300,
                       .wahHi = 2300, .wahDb = 16, .wahWidth = 0.25, .noiseDb = -44,
                       .strike = Strike::Synth, .texture = Texture::Buzz, .textureHz = 900};
            break;
        case 37:  // Metal Snarl: harsh, resonant peaks grinding past each other
            d = Design{.slopeDb = 1, .formants = {{2200, 8, 0.25}, {4400, 6, 0.25}},
                       .tiltHz = 6000, .attack = 0.01, .wahHz = 2.7, .wahLo = 900,
                       .wahHi = 5000, .wahDb = 10, .wahWidth = 0.2, .noiseDb = -28,
                       .noiseHz = 5000, .flickerDb = 2.0, .strike = Strike::Synth,
                       .texture = Texture::Metal, .hardness = 0.9, .textureHz = 4500};
            break;
        case 38:  // Liquid Round: a round, low-passed wobble
            d = Design{.slopeDb = 12, .tiltHz = 700, .tiltDbOct = 12, .skipHarmonics = {5},
                       .attack = 0.03, .wahHz = 2, .wahLo = 150, .wahHi = 900, .wahDb = 8,
                       .wahWidth = 0.6, .noiseDb = -60, .strike = Strike::Soft,
                       .texture = Texture::Tube, .textureHz = 400};
            break;
        case 39:  // Foghorn: low and hollow, odd partials only
            d = Design{.slopeDb = 6, .tiltHz = 800, .tiltDbOct = 10,
                       .skipHarmonics = {2, 4, 6, 8}, .attack = 0.35, .tremHz = 3, .tremDb = 1.5,
                       .noiseDb = -36, .noiseHz = 600, .strike = Strike::Soft,
                       .texture = Texture::Air, .textureHz = 500};
            break;
        case 40:  // Tape Warmth: wow, rolled-off highs and hiss
            d = Design{.slopeDb = 6, .formants = {{200, 3, 1.2}}, .tiltHz = 3000, .tiltDbOct = 14,
                       .attack = 0.04, .vibHz = 0.6, .vibSt = 0.12, .noiseDb = -36,
                       .noiseHz = 7000, .noiseOct = 2, .strike = Strike::Soft,
                       .texture = Texture::Tape, .textureHz = 7000};
            break;
        case 41:  // Vinyl Dust: warm tone under crackle and hiss
            d = Design{.slopeDb = 7, .tiltHz = 2500, .tiltDbOct = 12, .attack = 0.05,
                       .noiseDb = -32, .noiseHz = 6000, .noiseOct = 2, .crackle = 0.12,
                       .strike = Strike::Soft, .texture = Texture::Vinyl, .textureHz = 5000};
            break;
        case 42:  // Grain Cloud: tone scattered into flickering grains
            d = Design{.slopeDb = 5, .tiltHz = 4000, .attack = 0.3, .noiseDb = -34,
                       .noiseHz = 3000, .noiseOct = 2.5, .flickerDb = 4,
                       .strike = Strike::Soft, .texture = Texture::Cloud, .textureHz = 2000};
            break;
        case 43:  // Tube Glow: warm, even harmonics, slow swell
            d = Design{.slopeDb = 8, .evenDb = 4, .formants = {{350, 4, 1.2}}, .tiltHz = 2000,
                       .tiltDbOct = 12, .attack = 0.5, .levelDbPerS = 0.5, .noiseDb = -46,
                       .noiseHz = 200, .strike = Strike::Soft, .texture = Texture::Tube,
                       .textureHz = 300};
            break;
        case 44:  // Soft Air: breathy, mostly air with a faint tone
            d = Design{.slopeDb = 10, .tiltHz = 1500, .tiltDbOct = 12, .attack = 0.25,
                       .noiseDb = -8, .noiseHz = 2500, .noiseOct = 2.5, .flickerDb = 1.0,
                       .strike = Strike::Breath, .texture = Texture::Air, .textureHz = 2500};
            break;
        case 45:  // Analog Drift: a saw-like tone drifting in pitch and filter
            d = Design{.slopeDb = 5, .tiltHz = 2200, .tiltDbOct = 10, .attack = 0.03,
                       .driftSt = 0.25, .wahHz = 0.3, .wahLo = 1200, .wahHi = 2500, .wahDb = 4,
                       .wahWidth = 1.0, .noiseDb = -50, .strike = Strike::Soft,
                       .texture = Texture::Tube, .textureHz = 800};
            break;
        default:
            break;
    }
    return d;
}

// Position of a frequency on the band scale (band k at 90 x 122.2^(k/23) Hz).
double bandPos(double f) { return 23.0 * std::log(std::max(1.0, f) / 90.0) / std::log(11000.0 / 90.0); }
double bandHz(int k) { return 90.0 * std::pow(11000.0 / 90.0, k / 23.0); }

double formantDb(const Design& d, double f) {
    double db = 0.0;
    for (const Formant& fm : d.formants) {
        const double x = std::log2(f / fm.hz) / fm.widthOct;
        db += fm.db * std::exp(-0.5 * x * x);
    }
    if (f > d.tiltHz) db -= d.tiltDbOct * std::log2(f / d.tiltHz);
    if (d.lowHz > 0 && f < d.lowHz) db -= 12.0 * std::log2(d.lowHz / f);
    return db;
}

struct Body {
    std::vector<float> ratio, amp, decay;
    std::vector<float> env;  // tonal rows only
};

// Four significant digits, as a sound designer would write the values down.
float sig4(double v) {
    if (v == 0.0) return 0.0f;
    const double e = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 3.0);
    return static_cast<float>(std::round(v / e) * e);
}

void normaliseAmps(std::vector<float>& amp) {
    double s = 0.0;
    for (float a : amp) s += static_cast<double>(a) * a;
    const double k = s > 0.0 ? 1.0 / std::sqrt(s) : 1.0;
    for (float& a : amp) a = sig4(std::clamp(a * k, 0.0, 1.0));
}

Body bodyFor(int row, const Design& d) {
    const Row& r = kRows[row];
    const int n = r.modes;
    Body b;
    auto fromFixed = [&](const float* data, bool env) {
        b.ratio.assign(data, data + n);
        b.amp.assign(data + n, data + 2 * n);
        b.decay.assign(data + 2 * n, data + 3 * n);
        if (env) b.env.assign(data + 3 * n, data + 3 * n + kBands);
    };
    if (row == 15) return fromFixed(kPianoModes, false), b;
    if (row == 18) return fromFixed(kMarimbaModes, false), b;
    if (row == 29) return fromFixed(kFluteModes, true), b;

    Rng rng(0x9E3779B9u ^ static_cast<uint32_t>(row * 7919 + 13));
    if (r.sustain > 0.5f) {
        // Harmonic body; the envelope is the formant curve at the band centres.
        for (int h = 1; static_cast<int>(b.ratio.size()) < n; ++h) {
            if (std::find(d.skipHarmonics.begin(), d.skipHarmonics.end(), h) !=
                d.skipHarmonics.end())
                continue;
            b.ratio.push_back(static_cast<float>(h));
        }
        double top = -1e9;
        std::vector<double> env(kBands);
        for (int k = 0; k < kBands; ++k) {
            env[k] = formantDb(d, bandHz(k));
            top = std::max(top, env[k]);
        }
        for (int k = 0; k < kBands; ++k)
            b.env.push_back(static_cast<float>(std::clamp(std::round((env[k] - top) * 10) / 10, -90.0, 20.0)));
        for (float h : b.ratio) {
            const double f = r.f0 * h;
            double db = formantDb(d, f) - top - d.slopeDb * std::log2(h);
            if (static_cast<int>(h) % 2 == 0) db += d.evenDb;
            db += 1.5 * rng.uni();
            b.amp.push_back(static_cast<float>(std::pow(10.0, db / 20.0)));
            b.decay.push_back(
                sig4(std::clamp(0.34 / std::sqrt(static_cast<double>(h)) * d.decayMul, 0.001, 60.0)));
        }
        normaliseAmps(b.amp);
        return b;
    }

    // Struck bodies.
    std::vector<double> ratios = d.ratios, amps = d.amps;
    if (row == 9) {  // gong: a dense, slowly widening inharmonic series
        for (int j = 0; j < n; ++j) {
            ratios.push_back((1.0 + 0.47 * std::pow(j, 1.22)) * (j ? 1.0 + 0.03 * rng.uni() : 1.0));
            amps.push_back(std::exp(-j / 12.0) * (0.55 + 0.45 * rng.pos()));
        }
    } else if (row == 21) {  // tube: free beam partials, each split in a close pair
        for (int k = 1; static_cast<int>(ratios.size()) < n; ++k) {
            const double p = std::pow((2.0 * k + 1.0) / 3.0112, 2.0) / std::pow(3.0 / 3.0112, 2.0);
            const double a = std::exp(-0.5 * std::pow((k - 4.5) / 2.5, 2.0)) * (k == 1 ? 0.6 : 1.0);
            ratios.push_back(p);
            amps.push_back(a);
            if (static_cast<int>(ratios.size()) < n) {
                ratios.push_back(p * 1.0035);
                amps.push_back(a * 0.7);
            }
        }
    } else if (ratios.empty()) {  // strings: stretched harmonics, plucked at a point
        for (int h = 1; h <= n; ++h) {
            ratios.push_back(h * std::sqrt(1.0 + d.stretch * h * h));
            const double s = std::fabs(std::sin(kPi * h * d.pluck));
            amps.push_back(std::max(0.02, s) / h * (0.85 + 0.15 * rng.pos()));
        }
    }
    for (int j = 0; j < n; ++j) {
        b.ratio.push_back(sig4(std::clamp(ratios[j], 0.01, 100.0)));
        b.amp.push_back(static_cast<float>(amps[j]));
        const double t = d.t1 * std::pow(std::max(1.0, ratios[j]), -d.decayExp) *
                         (j ? 0.8 + 0.4 * rng.pos() : 1.0);
        b.decay.push_back(sig4(std::clamp(t, 0.001, 60.0)));
    }
    normaliseAmps(b.amp);
    return b;
}

// ---- tone track ------------------------------------------------------------------

// Character indices of the packing (0 silence, k: (k - 78) / 2 dB).
std::vector<uint8_t> toneFor(int row, const Design& d, const Body& b) {
    const Row& r = kRows[row];
    const bool tonal = r.sustain > 0.5f;
    const int keys = r.keys;
    Rng rng(0x51ED2701u + static_cast<uint32_t>(row) * 104729u);
    std::vector<double> db(static_cast<size_t>(keys) * kBands);
    std::vector<double> flick(kBands, 0.0);
    double drift = 0.0, driftV = 0.0;
    const double top = tonal ? [&] {
        double t = -1e9;
        for (int k = 0; k < kBands; ++k) t = std::max(t, formantDb(d, bandHz(k)));
        return t;
    }() : 0.0;
    for (int key = 0; key < keys; ++key) {
        const double t = key * 0.02;
        // Pitch in semitones.
        double st = 0.0;
        if (d.glideSt != 0.0) {
            const double u = std::min(1.0, t / d.glideS);
            st += d.glideSt > 0 ? d.glideSt * (1.0 - u) * (1.0 - u)   // dive from above
                                : d.glideSt * u * u * (3.0 - 2.0 * u);  // fall away
        }
        if (d.sirenHz > 0) st += d.sirenSt * (0.5 - 0.5 * std::cos(2 * kPi * d.sirenHz * t)) - 0.5 * d.sirenSt;
        if (d.vibHz > 0) st += d.vibSt * std::sin(2 * kPi * d.vibHz * t) * std::min(1.0, t / 0.3);
        if (d.driftSt > 0) {
            driftV += 0.02 * rng.uni() - 0.05 * drift;
            drift = std::clamp(drift + driftV, -1.0, 1.0);
            st += d.driftSt * drift;
        }
        const double pitch = std::exp2(st / 12.0);
        // Overall level of the sustained part (dB).
        double lvl = 0.0;
        if (tonal) {
            // Frame 0 already holds the first 20 ms of the onset, as a trimmed take would.
            const double a = std::min(1.0, (t + 0.02) / std::max(0.02, d.attack));
            lvl += 20.0 * std::log10(std::max(1e-4, a * a * (3.0 - 2.0 * a)));
            lvl += d.levelDbPerS * t;
            if (d.tremHz > 0) lvl += d.tremDb * std::sin(2 * kPi * d.tremHz * t);
            if (t > d.releaseAt) lvl -= 60.0 * (t - d.releaseAt) / d.releaseS;
        }
        // Sweeping formant.
        double wahHz = 0.0;
        if (d.wahDb != 0.0) {
            double ph = 0.5 - 0.5 * std::cos(2 * kPi * d.wahHz * t);
            if (row == 34) ph = (static_cast<int>(t * d.wahHz * 2.0) * 7 % 5) / 4.0;  // jumps
            if (row == 36) ph = 0.5 + 0.5 * std::sin(2 * kPi * d.wahHz * t) * std::sin(kPi * 0.37 * t);
            wahHz = d.wahLo * std::pow(d.wahHi / d.wahLo, ph);
        }
        std::vector<double> power(kBands, 1e-14);
        for (size_t m = 0; m < b.ratio.size(); ++m) {
            const double f = r.f0 * b.ratio[m] * pitch;
            if (f > 20000.0) continue;
            double a = b.amp[m];
            double ldb = lvl;
            if (tonal) {
                // The formants stay put while the pitch moves.
                ldb += formantDb(d, f) - formantDb(d, r.f0 * b.ratio[m]);
                if (d.beatHz > 0 && m > 0)
                    ldb += d.beatDb * std::sin(2 * kPi * d.beatHz * t * (1.0 + 0.37 * m) + m);
            } else {
                // Each mode decays by its own time; a gong's upper modes bloom late.
                ldb += -60.0 * t / b.decay[m];
                if (d.bloom > 0 && m > 0) {
                    const double tau = 0.05 + 0.5 * d.bloom * m / b.ratio.size();
                    ldb += 20.0 * std::log10(std::max(1e-3, 1.0 - std::exp(-(t + 0.01) / tau)));
                }
                if (d.tremDb > 0) ldb += d.tremDb * std::sin(2 * kPi * d.tremHz * t);
                if (d.vibSt > 0 && row == 13) ldb += 3.0 * std::sin(2 * kPi * d.vibHz * t + m);
            }
            if (wahHz > 0) {
                const double x = std::log2(f / wahHz) / d.wahWidth;
                ldb += d.wahDb * std::exp(-0.5 * x * x) - 0.35 * d.wahDb;
            }
            const double p = a * a * std::pow(10.0, ldb / 10.0);
            const double pos = bandPos(f);
            for (int k = 0; k < kBands; ++k) {
                const double x = (pos - k) / 0.6;
                if (std::fabs(x) < 6) power[k] += p * std::exp(-0.5 * x * x);
            }
        }
        // Noise: breath, bow, hiss; a chiff at the start of blown notes.
        if (d.noiseDb > -80) {
            double ndb = d.noiseDb + (tonal ? lvl : -60.0 * t / 0.3);
            if (d.chiffDb > 0) ndb += d.chiffDb * std::exp(-t / 0.06);
            for (int k = 0; k < kBands; ++k) {
                const double x = std::log2(bandHz(k) / d.noiseHz) / d.noiseOct;
                power[k] += std::pow(10.0, (ndb - 6.0 * x * x) / 10.0);
            }
        }
        for (int k = 0; k < kBands; ++k) {
            double v = 10.0 * std::log10(power[k]) - (tonal ? 0.0 : 0.0);
            if (d.flickerDb > 0) {
                flick[k] = 0.55 * flick[k] + 0.45 * d.flickerDb * 1.7 * rng.uni();
                v += flick[k];
            }
            if (d.crackle > 0 && k >= 12 && rng.pos() < d.crackle) v += 6.0 + 10.0 * rng.pos();
            db[static_cast<size_t>(key) * kBands + k] = v;
        }
    }
    (void)top;
    double peak = -1e9;
    for (double v : db) peak = std::max(peak, v);
    std::vector<uint8_t> out(db.size());
    for (size_t i = 0; i < db.size(); ++i) {
        const double v = db[i] - peak;  // loudest band 0 dB
        const long k = std::lround(2.0 * (v + 39.0));
        out[i] = static_cast<uint8_t>(k < 1 ? 0 : std::min<long>(k, engine::packing::kToneSteps - 1));
    }
    return out;
}

// ---- samples -----------------------------------------------------------------------

struct OnePole {
    double a, z = 0.0;
    explicit OnePole(double hz) : a(1.0 - std::exp(-2 * kPi * hz / kSampleRate)) {}
    double lp(double x) { return z += (x - z) * a; }
    double hp(double x) { return x - lp(x); }
};

struct BandPass {  // constant-peak band-pass, direct form
    double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(double hz, double q) {
        const double w = 2 * kPi * std::min(hz, 0.45 * kSampleRate) / kSampleRate;
        const double alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

void normalisePeak(std::vector<double>& x, double peak) {
    double m = 0.0;
    for (double v : x) m = std::max(m, std::fabs(v));
    if (m > 0) for (double& v : x) v *= peak / m;
}

void normaliseRms(std::vector<double>& x, double rms, double peakCap) {
    double s = 0.0, m = 0.0;
    for (double v : x) s += v * v, m = std::max(m, std::fabs(v));
    if (s <= 0) return;
    double k = rms / std::sqrt(s / x.size());
    if (m * k > peakCap) k = peakCap / m;
    for (double& v : x) v *= k;
}

std::vector<double> strikeFor(int row, const Design& d, const Body& b) {
    const Row& r = kRows[row];
    Rng rng(0xC0FFEEu + static_cast<uint32_t>(row) * 2654435761u);
    std::vector<double> x(kStrike, 0.0);
    const double clickTau = 0.0015 + 0.006 * (1.0 - d.hardness);
    OnePole clickLp(1500.0 + 9000.0 * d.hardness);
    const bool struck = d.strike == Strike::Mallet || d.strike == Strike::Hammer || d.strike == Strike::Pluck;
    if (struck) {
        // A click of filtered noise and the first ringing of the modes.
        std::vector<double> phase(b.ratio.size());
        for (double& p : phase) p = kPi * rng.uni();
        for (int i = 0; i < kStrike; ++i) {
            const double t = i / kSampleRate;
            double v = clickLp.lp(rng.uni()) * std::exp(-t / clickTau) * (d.strike == Strike::Hammer ? 1.4 : 1.0);
            for (size_t m = 0; m < b.ratio.size(); ++m) {
                const double f = r.f0 * b.ratio[m];
                if (f > 0.45 * kSampleRate) continue;
                const double tau = std::min(0.06, b.decay[m] / 6.9);
                v += 0.8 * b.amp[m] * std::sin(2 * kPi * f * t + phase[m]) * std::exp(-t / tau);
            }
            if (d.strike == Strike::Pluck) {  // the string leaving the plectrum
                const double saw = 2.0 * std::fmod(r.f0 * t, 1.0) - 1.0;
                v += 0.25 * saw * std::exp(-t / 0.02) * d.hardness;
            }
            x[i] = v;
        }
    } else {
        // Onset noise of a blown, bowed or synthetic note with the tone growing in.
        BandPass bp(d.textureHz, d.strike == Strike::Bow ? 2.0 : 1.2);
        OnePole lp(d.strike == Strike::Synth ? 6000.0 : 3000.0);
        for (int i = 0; i < kStrike; ++i) {
            const double t = i / kSampleRate;
            const double env = (1.0 - std::exp(-t / 0.008)) * std::exp(-t / 0.09);
            double v = bp(rng.uni()) * 3.0 * env;
            if (d.strike == Strike::Bow) v += 0.4 * ((rng.pos() < 0.02) ? rng.uni() : 0.0) * env;
            double tone = 0.0;
            for (size_t m = 0; m < std::min<size_t>(6, b.ratio.size()); ++m) {
                const double f = r.f0 * b.ratio[m];
                if (f < 0.45 * kSampleRate) tone += b.amp[m] * std::sin(2 * kPi * f * t);
            }
            if (d.strike == Strike::Synth) tone += 0.3 * (2.0 * std::fmod(r.f0 * t, 1.0) - 1.0);
            const double grow = 1.0 - std::exp(-t / 0.03);
            v += 0.5 * tone * grow * std::exp(-t / 0.2);
            x[i] = lp.lp(v);
        }
    }
    // Fade the last 10 % so the transient ends without a step.
    for (int i = kStrike * 9 / 10; i < kStrike; ++i)
        x[i] *= static_cast<double>(kStrike - 1 - i) / (kStrike / 10.0);
    normalisePeak(x, struck ? 0.95 : 0.8);
    return x;
}

std::vector<double> textureFor(int row, const Design& d) {
    const Row& r = kRows[row];
    Rng rng(0xA5A5F00Du + static_cast<uint32_t>(row) * 40503u);
    std::vector<double> x(kGrain, 0.0);
    BandPass bp(d.textureHz, 1.4);
    OnePole lp(d.textureHz), hp(120.0);
    switch (d.texture) {
        case Texture::Breath:
            for (int i = 0; i < kGrain; ++i) {
                const double flutter = 1.0 + 0.3 * std::sin(2 * kPi * 7.0 * i / kSampleRate);
                x[i] = bp(rng.uni()) * flutter;
            }
            break;
        case Texture::Bow:
            for (int i = 0; i < kGrain; ++i) {
                const double t = i / kSampleRate;
                const double stick = std::fmod(r.f0 * t, 1.0) < 0.15 ? 1.0 : 0.2;
                x[i] = bp(rng.uni()) * stick + (rng.pos() < 0.004 ? 0.8 * rng.uni() : 0.0);
            }
            break;
        case Texture::Metal: {
            double f[8], ph[8], env[8];
            for (int j = 0; j < 8; ++j) {
                f[j] = d.textureHz * (0.6 + 1.4 * rng.pos());
                ph[j] = kPi * rng.uni();
                env[j] = 0.02 + 0.2 * rng.pos();
            }
            for (int i = 0; i < kGrain; ++i) {
                const double t = i / kSampleRate;
                double v = 0.3 * bp(rng.uni());
                for (int j = 0; j < 8; ++j)
                    v += std::sin(2 * kPi * f[j] * t + ph[j]) *
                         (0.5 + 0.5 * std::sin(2 * kPi * t / env[j] + j));
                x[i] = v;
            }
            break;
        }
        case Texture::Wood:
            for (int i = 0; i < kGrain; ++i) {
                const double burst = std::exp(-std::fmod(i / kSampleRate, 0.045) / 0.006);
                x[i] = lp.lp(rng.uni()) * burst;
            }
            break;
        case Texture::Buzz:
            for (int i = 0; i < kGrain; ++i) {
                const double t = i / kSampleRate;
                const double saw1 = 2.0 * std::fmod(r.f0 * t * 1.003, 1.0) - 1.0;
                const double saw2 = 2.0 * std::fmod(r.f0 * t * 0.996 + 0.3, 1.0) - 1.0;
                const double v = saw1 + saw2 + 0.6 * bp(rng.uni());
                x[i] = std::tanh(1.8 * lp.lp(v));
            }
            break;
        case Texture::Vinyl:
            for (int i = 0; i < kGrain; ++i) {
                double v = 0.15 * hp.hp(rng.uni());
                if (rng.pos() < 0.003) v += (0.5 + 0.5 * rng.pos()) * (rng.uni() < 0 ? -1 : 1);
                x[i] = v;
            }
            {  // each crackle rings for a fraction of a millisecond
                OnePole ring(d.textureHz);
                for (double& v : x) v = ring.lp(v) * 2.0 + 0.3 * v;
            }
            break;
        case Texture::Tape:
            for (int i = 0; i < kGrain; ++i) {
                const double wow = 1.0 + 0.2 * std::sin(2 * kPi * 0.9 * i / kSampleRate);
                x[i] = hp.hp(bp(rng.uni()) + 0.3 * rng.uni()) * wow;
            }
            break;
        case Texture::Cloud: {
            int next = 0;
            while (next < kGrain) {
                const int len = static_cast<int>((0.01 + 0.02 * rng.pos()) * kSampleRate);
                const double f = 300.0 * std::pow(13.0, rng.pos());
                const double a = 0.4 + 0.6 * rng.pos();
                for (int i = 0; i < len && next + i < kGrain; ++i) {
                    const double w = std::sin(kPi * i / len);
                    x[next + i] += a * w * w * std::sin(2 * kPi * f * i / kSampleRate);
                }
                next += static_cast<int>((0.004 + 0.01 * rng.pos()) * kSampleRate);
            }
            break;
        }
        case Texture::Tube:
            for (int i = 0; i < kGrain; ++i) {
                const double t = i / kSampleRate;
                const double hum = std::sin(2 * kPi * 60 * t) + 0.5 * std::sin(2 * kPi * 120 * t + 1);
                x[i] = 0.4 * hum + lp.lp(rng.uni());
            }
            break;
        case Texture::Air:
            for (int i = 0; i < kGrain; ++i) x[i] = lp.lp(rng.uni()) + 0.3 * bp(rng.uni());
            break;
        case Texture::String:
            for (int i = 0; i < kGrain; ++i) {
                const double t = i / kSampleRate;
                const double saw = 2.0 * std::fmod(r.f0 * t, 1.0) - 1.0;
                x[i] = 0.5 * bp(rng.uni()) + 0.25 * lp.lp(saw) * (0.6 + 0.4 * rng.pos());
            }
            break;
    }
    normaliseRms(x, 0.25, 0.98);
    return x;
}

// ---- printing --------------------------------------------------------------------

std::string floatText(float v) {
    char buf[48];
    for (int p = 4; p <= 9; ++p) {
        std::snprintf(buf, sizeof buf, "%.*g", p, static_cast<double>(v));
        if (static_cast<float>(std::strtod(buf, nullptr)) == v) break;
    }
    std::string s = buf;
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s + "f";
}

void appendWrapped(std::string& out, const std::string& text, size_t width) {
    for (size_t i = 0; i < text.size(); i += width) {
        out += "    \"";
        out += text.substr(i, width);
        out += "\"\n";
    }
}

}  // namespace

RowData generateRow(int row) {
    RowData out;
    const Design d = designFor(row);
    const Body b = bodyFor(row, d);
    for (uint8_t index : toneFor(row, d, b)) out.packedTone += engine::packing::kToneChars[index];
    out.modeData.insert(out.modeData.end(), b.ratio.begin(), b.ratio.end());
    out.modeData.insert(out.modeData.end(), b.amp.begin(), b.amp.end());
    out.modeData.insert(out.modeData.end(), b.decay.begin(), b.decay.end());
    if (kRows[row].sustain > 0.5f) out.modeData.insert(out.modeData.end(), b.env.begin(), b.env.end());
    std::vector<double> strike = strikeFor(row, d, b);
    std::vector<double> grain = textureFor(row, d);
    std::vector<uint8_t> bytes;
    for (double v : strike) bytes.push_back(engine::packing::muLawByte(static_cast<float>(v)));
    for (double v : grain) bytes.push_back(engine::packing::muLawByte(static_cast<float>(v)));
    for (size_t w = 0; w < bytes.size(); w += 4) {
        uint32_t v = static_cast<uint32_t>(bytes[w]) << 24 | static_cast<uint32_t>(bytes[w + 1]) << 16 |
                     static_cast<uint32_t>(bytes[w + 2]) << 8 | bytes[w + 3];
        char digits[5];
        for (int i = 4; i >= 0; --i) {
            digits[i] = engine::packing::kSampleChars[v % 85];
            v /= 85;
        }
        out.packedSamples.append(digits, 5);
    }
    return out;
}

std::string generateRecordingsSource() {
    std::string s;
    s += "// Generated by tools/gen-recordings from its sound descriptions; do not edit.\n";
    s += "// Regenerate: build the gen-recordings target and run\n";
    s += "//   gen-recordings engine/morph/recordings_data.cpp\n";
    s += "#include \"engine/morph/morph.h\"\n\nnamespace engine {\n\nnamespace {\n\n";
    std::vector<RowData> rows;
    for (int row = 0; row < 46; ++row) rows.push_back(generateRow(row));
    for (int row = 0; row < 46; ++row) {
        const RowData& r = rows[row];
        s += "// " + std::to_string(row) + " " + kRows[row].name + "\n";
        s += "const float kModes" + std::to_string(row) + "[] = {\n";
        std::string line = "   ";
        for (size_t i = 0; i < r.modeData.size(); ++i) {
            const std::string item = " " + floatText(r.modeData[i]) + ",";
            if (line.size() + item.size() > 96) {
                s += line + "\n";
                line = "   ";
            }
            line += item;
        }
        s += line + "\n};\n";
        s += "const char kTone" + std::to_string(row) + "[] =\n";
        appendWrapped(s, r.packedTone, 96);
        s += "    ;\n";
        s += "const char kSamples" + std::to_string(row) + "[] =\n";
        appendWrapped(s, r.packedSamples, 96);
        s += "    ;\n\n";
    }
    s += "}  // namespace\n\n";
    s += "const BuiltInRecordingRow kBuiltInRecordings[kBuiltInRecordingCount] = {\n";
    for (int row = 0; row < 46; ++row)
        s += "    {\"" + std::string(kRows[row].name) + "\", " + std::to_string(kRows[row].keys) +
             ", 0, kTone" + std::to_string(row) + "},\n";
    s += "};\n\n";
    s += "const BuiltInBodyRow kBuiltInBodies[kBuiltInRecordingCount] = {\n";
    for (int row = 0; row < 46; ++row) {
        const Row& r = kRows[row];
        s += "    {" + std::to_string(r.modes) + ", " + floatText(r.sustain) + ", " +
             floatText(r.strike) + ", " + floatText(r.grain) + ", " + floatText(r.peak) + ", " +
             floatText(r.decay) + ", " + floatText(r.f0) + ", kModes" + std::to_string(row) +
             ", kSamples" + std::to_string(row) + "},\n";
    }
    s += "};\n\n}  // namespace engine\n";
    return s;
}

}  // namespace gen
