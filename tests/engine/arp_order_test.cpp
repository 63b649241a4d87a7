// The arpeggiator's orders, its random pick and the held-key hash, without an engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sequencer.h"

using namespace engine;

namespace {

// Names the notes an order plays over one full cycle and a bit, for keys named by letters
// (lowest first) and octaves marked with "'" per octave up.
std::string playOrder(int32_t order, const std::string& keys, int32_t octaves, int32_t steps) {
  // Needs at least one key and one octave: k divides q below, and e is the number of positions,
  // keys times octaves.
  const int32_t k = int32_t(keys.size());
  const int32_t e = k * octaves;
  const int32_t period = arpOrderPeriod(order, e);
  std::string out;
  for (int32_t i = 0; i < steps; ++i) {
    // Wrapping i by the period lets a case run past one cycle: CEG up and down repeats C E G E, so
    // step 4 is C again.
    const int32_t q = arpOrderIndex(order, i % period, e);
    EXPECT_GE(q, 0);
    EXPECT_LT(q, e);
    if (!out.empty()) out += ' ';
    // A position counts through the keys first, then octaves: with CEG, q = 4 gives key 1 and
    // octave 1, written E'.
    out += keys[size_t(q % k)];
    out += std::string(size_t(q / k), '\'');
  }
  return out;
}

struct OrderCase {
  const char* name;
  int32_t order;
  const char* keys;
  int32_t octaves;
  int32_t steps;
  const char* expected;
};

const OrderCase kOrderCases[] = {
    {"OneKeyUpTwoOctaves", kArpUp, "C", 2, 4, "C C' C C'"},
    {"UpThreeKeys", kArpUp, "CEG", 1, 6, "C E G C E G"},
    {"UpTwoOctaves", kArpUp, "CEG", 2, 7, "C E G C' E' G' C"},
    {"Down", kArpDown, "CEG", 1, 4, "G E C G"},
    {"DownTwoOctaves", kArpDown, "CE", 2, 5, "E' C' E C E'"},
    {"UpAndDown", kArpUpDown, "CEG", 1, 8, "C E G E C E G E"},
    {"DownAndUp", kArpDownUp, "CEG", 1, 8, "G E C E G E C E"},
    {"UpAndDownOneNote", kArpUpDown, "C", 1, 3, "C C C"},
    {"UpAndDownTwoNotes", kArpUpDown, "CE", 1, 4, "C E C E"},
    {"Inward", kArpInward, "CEGB", 1, 4, "C B E G"},
    {"Outward", kArpOutward, "CEGB", 1, 4, "G E B C"},
    {"InwardOdd", kArpInward, "CEG", 1, 3, "C G E"},
    {"OutwardOdd", kArpOutward, "CEG", 1, 3, "E G C"},
    {"AsPlayedKeepsArrival", kArpAsPlayed, "GCE", 1, 4, "G C E G"},
    {"UpFourOctaves", kArpUp, "C", 4, 5, "C C' C'' C''' C"},
};

// GoogleTest finds this overload by argument type and prints the case name in place of raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class ArpOrderTable : public testing::TestWithParam<OrderCase> {};

TEST_P(ArpOrderTable, PlaysTheExampleSequence) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(playOrder(c.order, c.keys, c.octaves, c.steps), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Orders, ArpOrderTable, testing::ValuesIn(kOrderCases),
                         [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST(ArpOrder, EveryOrderVisitsEveryPositionInOneCycle) {
  for (int32_t order = kArpUp; order <= kArpAsPlayed; ++order) {
    for (int32_t e = 1; e <= 16; ++e) {
      std::vector<int> seen(size_t(e), 0);
      const int32_t period = arpOrderPeriod(order, e);
      // Turning orders pass inner positions twice, 0 1 2 1 for three, so the check below asks for
      // at least one visit, not exactly one.
      for (int32_t p = 0; p < period; ++p) ++seen[size_t(arpOrderIndex(order, p, e))];
      for (int32_t q = 0; q < e; ++q) EXPECT_GE(seen[size_t(q)], 1) << "order " << order << " e " << e;
    }
  }
}

TEST(ArpOrder, RandomNeverRepeatsAPositionBackToBack) {
  for (int32_t e : {2, 3, 7, 16}) {
    uint32_t seed = 991;
    // No position equals -1, so the first draw has nothing to avoid.
    int32_t last = -1;
    std::vector<int> seen(size_t(e), 0);
    for (int i = 0; i < 4000; ++i) {
      const int32_t q = arpRandomPosition(seed, e, last);
      ASSERT_GE(q, 0);
      ASSERT_LT(q, e);
      ASSERT_NE(q, last) << "e " << e << " draw " << i;
      ++seen[size_t(q)];
      last = q;
    }
    // Each position must exceed about a third of its even share: for e = 7 that is 190 of roughly
    // 571 draws.
    for (int32_t q = 0; q < e; ++q) EXPECT_GT(seen[size_t(q)], 4000 / e / 3) << "e " << e;
  }
}

TEST(ArpOrder, RandomWithOnePositionPlaysIt) {
  uint32_t seed = 12345;
  // The last position is also the only one, so here a repeat has to be allowed.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(arpRandomPosition(seed, 1, 0), 0);
}

TEST(ArpOrder, RandomDrawsFromTheSharedGenerator) {
  // One draw when the first pick stands; the generator is the engine's xorshift32.
  uint32_t seed = 991;
  const uint32_t expected = xorshift32(991u);
  arpRandomPosition(seed, 5, -1);
  EXPECT_EQ(seed, expected);
}

TEST(ArpKeysHash, IsFnv1aOverSlotWords) {
  EXPECT_EQ(heldKeysHash(nullptr, 0), 0x811c9dc5u);
  const int32_t one[] = {0};
  // XOR with slot 0 changes nothing, but the multiplication still does, so holding slot 0 hashes
  // differently from holding no keys.
  EXPECT_EQ(heldKeysHash(one, 1), 0x811c9dc5u * 16777619u);
  const int32_t a[] = {3, 7, 12};
  const int32_t b[] = {3, 12, 7};
  const int32_t c[] = {3, 7};
  uint32_t h = 0x811c9dc5u;
  // Each round takes a whole 32-bit slot number, not single bytes, and the product wraps modulo
  // 2^32.
  for (int32_t s : a) h = (h ^ uint32_t(s)) * 16777619u;
  EXPECT_EQ(heldKeysHash(a, 3), h);
  // The same slots in another order must change the hash, and so must dropping the last one.
  EXPECT_NE(heldKeysHash(a, 3), heldKeysHash(b, 3));
  EXPECT_NE(heldKeysHash(a, 3), heldKeysHash(c, 2));
}

TEST(Xorshift32, UsesShifts13_17_5) {
  uint32_t s = 1;
  // From 1, the left shift by 13 gives 8193, the right shift by 17 adds nothing, and the left
  // shift by 5 gives 8193 ^ 262176 = 270369.
  EXPECT_EQ(xorshift32(1u), 270369u);
  EXPECT_EQ(nextRandom(s), 270369u);
  EXPECT_EQ(s, 270369u);
}

}  // namespace
