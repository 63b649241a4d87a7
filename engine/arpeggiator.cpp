// The arpeggiator: held keys played one step at a time in one of nine orders over up to four
// octaves, with repeats, the sequencer's rate, length, gate, swing and ties, and Arp Hold.
#include <algorithm>
#include <cmath>

#include "engine/sequencer.h"
#include "engine/synth.h"

namespace engine {

int32_t arpOrderPeriod(int32_t order, int32_t e) {
  if (order == kArpUpDown || order == kArpDownUp) return e < 2 ? 1 : 2 * e - 2;
  return e;
}

int32_t arpOrderIndex(int32_t order, int32_t p, int32_t e) {
  switch (order) {
    case kArpDown:
      return e - 1 - p;
    case kArpUpDown:
      return p < e ? p : 2 * e - 2 - p;
    case kArpDownUp:
      return p < e ? e - 1 - p : p - e + 1;
    case kArpInward:
      return (p % 2 == 0) ? p / 2 : e - 1 - (p - 1) / 2;
    case kArpOutward: {
      const int32_t k = e - 1 - p;
      return (k % 2 != 0) ? (e - 1) - k / 2 : k / 2;
    }
    default:  // Up, As played (already sorted by arrival)
      return p;
  }
}

namespace {
// A signed draw mapped into [0.0001, 0.99995): never 0 or 1, so floor(n x u) < n.
double unitDraw(uint32_t& seed) {
  const int32_t r = int32_t(nextRandom(seed));
  return double(r) / 2147483648.0 * 0.4999 + 0.5;
}
}  // namespace

int32_t arpRandomPosition(uint32_t& seed, int32_t e, int32_t lastPosition) {
  if (e <= 0) return 0;
  int32_t q = int32_t(std::floor(double(e) * unitDraw(seed)));
  if (e >= 2 && q == lastPosition) {
    const int32_t skip = int32_t(std::floor(double(e - 1) * unitDraw(seed)));
    q = (q + skip + 1) % e;
  }
  return q;
}

uint32_t heldKeysHash(const int32_t* slots, int32_t count) {
  uint32_t hash = 0x811c9dc5u;
  for (int32_t i = 0; i < count; ++i) hash = (hash ^ uint32_t(slots[i])) * 16777619u;
  return hash;
}

}  // namespace engine
