// The Init sound that kz-render plays passes through the voice filter: the
// cutoff and the filter type set on its command line change what it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "tools/kz-render/render_job.h"

namespace {

using namespace kzrender;

struct Tone {
    double rms = 0.0;
    double brightness = 0.0;  // RMS of the first difference over the RMS: weighs the highs
};

// Renders note 60 of the Init sound for 0.3 s with the given --set texts and measures
// its left channel while it is held.
Tone renderInit(const std::vector<std::string>& sets) {
    RenderJob job;
    job.seconds = 0.3;
    job.notes.push_back(NoteEvent{60, 0.0, 1.0, 0.78f});  // held to the end
    for (const std::string& text : sets) {
        ParamSetting s;
        EXPECT_EQ(parseSetting(text, s), "") << text;
        job.settings.push_back(s);
    }
    auto synth = std::make_unique<engine::Synth>();
    const RenderResult r = renderJob(*synth, job);
    double sum = 0.0, slope = 0.0;
    const size_t from = 4800, to = r.left.size();
    for (size_t i = from; i < to; ++i) {
        sum += double(r.left[i]) * r.left[i];
        const double d = double(r.left[i]) - r.left[i - 1];
        slope += d * d;
    }
    Tone t;
    t.rms = std::sqrt(sum / double(to - from));
    t.brightness = t.rms > 0.0 ? std::sqrt(slope / double(to - from)) / t.rms : 0.0;
    return t;
}

TEST(RenderFilter, InitNotePassesThroughTheVoiceFilter) {
    const Tone init = renderInit({});
    ASSERT_GT(init.rms, 0.01);
    // A low cutoff darkens the note.
    const Tone dark = renderInit({"Filter Cutoff=200"});
    EXPECT_LT(dark.brightness, init.brightness * 0.5);
    // A 24 dB high-pass at the Init cutoff takes away the body of the note.
    const Tone thin = renderInit({"Filter Type=Poly 24 HP"});
    EXPECT_LT(thin.rms, init.rms * 0.1);
    EXPECT_GT(thin.brightness, init.brightness * 2.0);
}

}  // namespace
