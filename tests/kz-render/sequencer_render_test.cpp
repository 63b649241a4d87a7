// kz-render switching the step sequencer or the arpeggiator on by parameter name and playing
// a held chord (released half a second before the end): the output follows the steps' gates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "tools/kz-render/render_job.h"

namespace {

using namespace kzrender;

constexpr int kStep = 6000;  // 1/16 at the default 120 BPM and 48 kHz

double rms(const std::vector<float>& x, int from, int to) {
  double sum = 0.0;
  for (int i = from; i < to; ++i) sum += double(x[size_t(i)]) * double(x[size_t(i)]);
  return std::sqrt(sum / double(to - from));
}

RenderResult renderArgs(const std::vector<std::string>& extra) {
  std::vector<std::string> args = {"--out", "unused.wav", "--seconds", "1.5", "--block", "37",
                                   "--set", "Amp Attack=0", "--set", "Amp Release=1",
                                   "--note", "60", "--note", "64", "--note", "67"};
  args.insert(args.end(), extra.begin(), extra.end());
  RenderJob job;
  const std::string error = parseArguments(args, job);
  EXPECT_TRUE(error.empty()) << error;
  auto synth = std::make_unique<engine::Synth>();
  return renderJob(*synth, job);
}

struct GateCase {
  const char* name;
  std::vector<std::string> settings;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class RenderGates : public testing::TestWithParam<GateCase> {};

TEST_P(RenderGates, HeldChordSoundsInTheStepsAndIsSilentBetween) {
  const RenderResult r = renderArgs(GetParam().settings);
  ASSERT_GE(r.left.size(), size_t(6 * kStep));
  for (int n = 0; n < 6; ++n) {
    const int at = n * kStep;
    // Gate 60 %: sounding over the first 3,600 frames of each step, silent near its end.
    const double on = rms(r.left, at + 200, at + 3400);
    const double off = rms(r.left, at + 4400, at + 5900);
    EXPECT_GT(on, 0.01) << "step " << n;
    EXPECT_LT(off, on * 0.01) << "step " << n;
  }
}

const GateCase kGateCases[] = {
    {"Sequencer", {"--set", "Sequencer=On"}},
    {"Arpeggiator", {"--set", "Sequencer=On", "--set", "Sequencer Mode=Arpeggiator"}},
    {"ArpeggiatorChord", {"--set", "Sequencer=On", "--set", "Sequencer Mode=Arpeggiator", "--set", "Arp Order=Chord"}},
};

INSTANTIATE_TEST_SUITE_P(Modes, RenderGates, testing::ValuesIn(kGateCases),
                         [](const testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST(RenderGates, WithoutTheSequencerTheChordSustains) {
  const RenderResult r = renderArgs({});
  EXPECT_GT(rms(r.left, 4400, 5900), 0.01);
}

}  // namespace
