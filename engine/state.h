// The engine state blob: the one serialised form of a sound (parameters,
// drawn waves, sequencer steps, morph recording and body, effect order and
// name, plus three host flags). Synth::writeState and Synth::readState
// (declared with the engine record) are implemented in state.cpp; this header
// holds the format's constants and the helpers that other code shares.
//
// Layout (little-endian, no padding), as written with count = 185:
//   0 magic "KZYN" | 4 version u32 1 | 8 count u32 | 12 flags u32
//   16 name char[32] | 48 values f32[count]
//   drawn wave A, drawn wave B (u32 on + 512 x i16 each)
//   steps u32[16] | recording name char[40] | frames u32 | tone u8[24 x frames]
//   effect order u8[7] (6 when count < 126) | drawn wave C
//   body kind u32 (0 none, 1 a body without modes, 2 custom body follows,
//   100 + i built-in body i)
//   custom body (kind 2 only)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

inline constexpr char kStateMagic[4] = {'K', 'Z', 'Y', 'N'};
inline constexpr uint32_t kStateVersion = 1;
inline constexpr uint32_t kStateMaxCount = 10000;
inline constexpr int32_t kStateHeaderBytes = 48;
inline constexpr int32_t kStateNameBytes = 32;
inline constexpr int32_t kStateWaveSamples = 512;
inline constexpr int32_t kStateWaveBytes = 4 + 2 * kStateWaveSamples;  // 1028
inline constexpr int32_t kStateStepCount = 16;
inline constexpr int32_t kStateRecordingNameBytes = 40;
inline constexpr int32_t kStateMaxFrames = 1200;
inline constexpr int32_t kStateBandsPerFrame = 24;
inline constexpr int32_t kStateEffectCount = 7;
inline constexpr int32_t kStateBodyKindNone = 0;
// A recording analysed to no resonant modes: read back as such a body, not as
// the harmonic body fitted from the tone track that kind 0 gets.
inline constexpr int32_t kStateBodyKindEmpty = 1;
inline constexpr int32_t kStateBodyKindCustom = 2;
inline constexpr int32_t kStateBodyKindBuiltIn = 100;  // + row 0..45
inline constexpr int32_t kStateBuiltInBodies = 46;
inline constexpr int32_t kStateMaxModes = 32;
inline constexpr int32_t kStateEnvelopeBands = 24;
inline constexpr int32_t kStateBodySampleBytes = 6144 + 8192;

// Flag bits of the header.
inline constexpr uint32_t kStateFlagMultiCore = 1u << 0;
inline constexpr uint32_t kStateFlagPitchEnvFollowsFilterEnv = 1u << 1;
inline constexpr uint32_t kStateFlagMapControllerKnobs = 1u << 2;

// Blobs with fewer values than this come from the version before the morph
// body parameters and the seventh effect.
inline constexpr int32_t kStateFirstMorphBodyCount = 126;

// Size of a blob written by this version: no custom body and `frames`
// recording frames; a custom body with G modes adds customBodyBytes(G).
constexpr size_t stateBlobBytes(int32_t frames) { return 3991 + 24 * static_cast<size_t>(frames); }
constexpr size_t customBodyBytes(int32_t modes) { return 14460 + 12 * static_cast<size_t>(modes); }

// The normalized value of parameter `index` as this version understands it,
// for a blob that held `count` values.
float convertLegacyValue(int32_t count, int32_t index, float value);
// The value conversions for blobs with at most 125 values.
float convertLegacyCurve(int32_t index, float value);

// Repairs a stored effect order into a permutation of 0..6: the first
// occurrence of each id 0..6 is kept in order (other bytes skipped), then the
// missing ids are appended in ascending order, except that 6 (EQ) goes before
// a final 5 (Compressor).
std::array<uint8_t, 7> normalizeEffectOrder(const uint8_t* ids, int32_t count);

// A drawn-wave sample as stored: clamp to -1..1, scale by 32767, round halves
// away from zero; NaN (which a clamp lets through) is stored as 32767.
int16_t quantizeWaveSample(float x);

}  // namespace engine
