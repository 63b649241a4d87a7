// The random stream of one sound-design operation: xorshift32 with a fixed warm-up.
// Every draw is worked out in single precision so one seed always gives the same sound.
#pragma once

#include <cstdint>

struct JobRandom {
  uint32_t state = 1;

  // Spreads the seed over the word, makes it odd (never the stuck state 0) and
  // throws the first eight values away.
  void seed(uint32_t seed) {
    state = seed * 0x9E3779B1u;
    state |= 1u;
    for (int i = 0; i < 8; ++i) next();
  }

  uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }

  // The new state read as a signed word, times 2^-31: -1..1. The float conversion
  // rounds the largest states up to exactly 1.
  float bipolar() {
    next();
    return static_cast<float>(static_cast<int32_t>(state)) * 4.65661287307739257812e-10f;
  }

  // 0.0001..0.9999: never 0 or 1.
  float unit() { return bipolar() * 0.4999f + 0.5f; }

  // One of n items, 0..n-1 (unit() < 1 keeps the product below n).
  int32_t pick(int32_t n) { return static_cast<int32_t>(unit() * static_cast<float>(n)); }
};
