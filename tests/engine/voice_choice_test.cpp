// The hosts' voice choice: a silent voice first; with all 48 sounding, released
// voices before held ones, then the oldest start, then the lowest index.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/synth.h"
#include "engine/voice_choice.h"

using namespace engine;

namespace {

struct Sounding {
    int32_t voice;
    bool released;
    uint32_t order;
};

}  // namespace

TEST(VoiceChoice, TheLowestSilentVoiceElseTheReleasedOrOldestOne)
{
    struct Case {
        const char* what;
        bool allSound;               // every voice sounds, held, with order 1000 + index
        std::vector<Sounding> set;   // then these voices as given
        int32_t silent;
        int32_t steal;               // asked only when all sound
    } cases[] = {
        {"nothing sounds", false, {}, 0, -1},
        {"voices 0 and 1 sound", false, {{0, false, 5}, {1, false, 6}}, 2, -1},
        {"all held: the oldest start", true, {{17, false, 3}}, -1, 17},
        {"a released voice goes before an older held one", true, {{4, false, 1}, {30, true, 900}}, -1, 30},
        {"two released: the older", true, {{9, true, 50}, {3, true, 60}}, -1, 9},
        {"equal keys: the lowest index", true, {{20, false, 7}, {11, false, 7}}, -1, 11},
        {"a start order near the top of its range stays held", true, {{2, false, 0xFFFFFFFFu}, {5, true, 0xFFFFFFF0u}},
         -1, 5},
    };
    for (const Case& c : cases) {
        auto synth = std::make_unique<Synth>();
        for (int32_t v = 0; v < kMaxVoices && c.allSound; ++v) {
            synth->voices[v].active = 1;
            synth->voices[v].released = 0;
            synth->voices[v].order = 1000u + uint32_t(v);
        }
        for (const Sounding& s : c.set) {
            synth->voices[s.voice].active = 1;
            synth->voices[s.voice].released = s.released ? 1 : 0;
            synth->voices[s.voice].order = s.order;
        }
        EXPECT_EQ(lowestSilentVoice(*synth), c.silent) << c.what;
        if (c.allSound)
            EXPECT_EQ(voiceToSteal(*synth), c.steal) << c.what;
    }
}
