// The engine's random numbers and hashes, shared by every part that needs them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// One step of xorshift32 (shifts 13, 17, 5).
inline uint32_t xorshift32(uint32_t x) {
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return x;
}

// Advances a xorshift32 state in place and returns the new value.
inline uint32_t nextRandom(uint32_t& state) {
  state = xorshift32(state);
  return state;
}

constexpr uint32_t kFnvOffsetBasis = 0x811c9dc5u;
constexpr uint32_t kFnvPrime = 16777619u;

// FNV-1a 32 over bytes, continuing from hash.
inline uint32_t fnv1a32(const void* data, size_t size, uint32_t hash = kFnvOffsetBasis) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) {
    hash ^= p[i];
    hash *= kFnvPrime;
  }
  return hash;
}

}  // namespace engine
