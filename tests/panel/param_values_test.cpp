// Display texts and typed values of parameters, the same in every build and
// whatever the process locale.
#include "panel/param_values.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "engine/params.h"

namespace {

// Checks that parameter values turn into display text and back, first against tables of known
// cases, then with sweeps over every parameter and seeded random text. Values reach
// formatParamValue and leave parseParamText normalized to 0..1, while paramToNormalized and
// paramToPlain translate between that and plain units such as Hz, ms or dB. The two tables are
// walked by expectDisplayTable and expectParseTable, which run once as the process starts and
// again under a comma locale. The locale belongs to the whole process, so the test that changes it
// sets "C" again once its checks have run.
std::string textOf(int32_t p, float v) {
    char buffer[64];
    formatParamValue(p, v, buffer, sizeof buffer);
    return buffer;
}

std::string plainText(int32_t p, float plain) { return textOf(p, paramToNormalized(p, plain)); }

// The text must match to the last character: a parameter without a unit still ends in the blank
// that follows the number, as in "1.00 ".
struct DisplayCase {
    int32_t param;
    bool normalized;  // value is normalized, else plain
    float value;
    const char* text;
};

// Numbers below 10 show two decimals, below 100 one, and larger ones none. From 1000 up, Hz turns
// into kHz and ms into s before the decimals are chosen, so 6000 gives "6.00 kHz" and 20000 gives
// "20.0 kHz". Bipolar values run from -1 to 1, which is why normalized 0.6 reads "+20 %".
const DisplayCase kDisplayCases[] = {
    {engine::pid::FilterCutoff, false, 6000.0f, "6.00 kHz"},
    {engine::pid::FilterCutoff, false, 20000.0f, "20.0 kHz"},
    {engine::pid::FilterCutoff, false, 440.0f, "440 Hz"},
    {engine::pid::FilterCutoff, false, 20.0f, "20.0 Hz"},
    {engine::pid::FilterAttack, false, 1.0f, "1.00 ms"},
    {engine::pid::FilterAttack, false, 500.0f, "500 ms"},
    {engine::pid::FilterAttack, false, 1500.0f, "1.50 s"},
    {engine::pid::FilterAttack, true, 1.0f, "60.0 s"},
    {engine::pid::FilterAttack, true, 0.0f, "0 ms"},
    {engine::pid::Glide, true, 0.0f, "0.00 ms"},
    {engine::pid::Glide, false, 2000.0f, "2.00 s"},
    {engine::pid::MasterVolume, false, 0.0f, "0.00 dB"},
    {engine::pid::MasterVolume, false, -36.0f, "-36.0 dB"},
    {engine::pid::CompLowRatio, false, 4.0f, "4.0:1"},
    {engine::pid::Osc1Detune, true, 0.35f, "35 %"},
    {engine::pid::FilterEnvelope, true, 0.6f, "+20 %"},
    {engine::pid::FilterEnvelope, true, 0.5f, "+0 %"},
    {engine::pid::Osc1Voices, false, 7.0f, "7 voices"},
    {engine::pid::Osc1Voices, false, 1.0f, "1 voice"},
    {engine::pid::SequencerLength, false, 16.0f, "16 steps"},
    {engine::pid::ArpOctaves, false, 1.0f, "1 octave"},
    {engine::pid::ArpRepeat, false, 2.0f, "2 times"},
    {engine::pid::Osc2Semitones, false, 12.0f, "+12 st"},
    {engine::pid::PitchBendRange, false, 2.0f, "2 st"},
    {engine::pid::EnvelopeToPitch, false, 0.0f, "0.00 st"},
    {engine::pid::EQBell1Width, false, 1.0f, "1.00 "},
    {engine::pid::FilterType, true, 0.0f, "Poly 24 LP"},
    {engine::pid::DelayTime, true, 1.0f, "Free"},
};

void expectDisplayTable() {
    for (const DisplayCase& c : kDisplayCases) {
        // Normalized rows pass straight through, so a row can ask for the end of a range without
        // naming its plain value.
        const float v = c.normalized ? c.value : paramToNormalized(c.param, c.value);
        EXPECT_EQ(textOf(c.param, v), c.text) << engine::kParams[c.param].name << " at " << c.value;
    }
}

// A refused row never has its plain figure looked at; the 0 there is filler.
struct ParseCase {
    int32_t param;
    const char* text;
    bool accepted;
    float plain;  // expected plain value when accepted (normalized for choices: index)
};

// Rows cover each way a number can end: "99" is pulled down to the 12 dB maximum, "1e999"
// overflows and is refused, while "1e-999" underflows to zero and lands on the 20 Hz minimum. A
// choice needs its full name in either case, so "Ladder" and the index "4" are both refused.
const ParseCase kParseCases[] = {
    {engine::pid::FilterCutoff, "2.5k", true, 2500.0f},
    {engine::pid::FilterCutoff, "   440", true, 440.0f},
    {engine::pid::FilterCutoff, "\r\n 2k", true, 2000.0f},  // pasted with a line break before it
    {engine::pid::MasterVolume, "\v-6", true, -6.0f},
    {engine::pid::MasterVolume, "0x-a", true, 0.0f},  // the number is the 0 before the x
    {engine::pid::FilterAttack, "1,5 s", true, 1500.0f},
    {engine::pid::ReverbDecay, "1.5s", true, 1.5f},
    {engine::pid::Osc1Detune, "50", true, 0.5f},
    {engine::pid::FilterEnvelope, "-50", true, -0.5f},
    {engine::pid::MasterVolume, "-6", true, -6.0f},
    {engine::pid::MasterVolume, "99", true, 12.0f},
    {engine::pid::MasterVolume, "+3", true, 3.0f},
    {engine::pid::FilterType, "ladder 24 lp", true, 4.0f},
    {engine::pid::FilterType, "Ladder", false, 0.0f},
    {engine::pid::FilterType, "4", false, 0.0f},
    {engine::pid::FilterCutoff, "abc", false, 0.0f},
    {engine::pid::FilterCutoff, "", false, 0.0f},
    {engine::pid::FilterCutoff, "inf", false, 0.0f},
    {engine::pid::FilterCutoff, "nan", false, 0.0f},
    {engine::pid::FilterCutoff, "1e999", false, 0.0f},
    {engine::pid::FilterCutoff, "+-5", false, 0.0f},
    {engine::pid::FilterCutoff, "1e-999", true, 20.0f},
};

void expectParseTable() {
    for (const ParseCase& c : kParseCases) {
        // The start value lies outside 0..1, so no accepted text could produce it and a stray
        // write on refusal shows.
        float out = -7.0f;
        const bool accepted = parseParamText(c.param, c.text, &out);
        EXPECT_EQ(accepted, c.accepted) << engine::kParams[c.param].name << " '" << c.text << "'";
        if (!c.accepted) {
            EXPECT_EQ(out, -7.0f) << "a refusal writes nothing";
            continue;
        }
        // Choices are spaced evenly, so index 4 is expected as 4 divided by the parameter's
        // maximum. Other kinds go through paramToNormalized, which keeps curved ranges out of the
        // table.
        if (engine::kParams[c.param].kind == engine::ParamKind::Choice)
            EXPECT_FLOAT_EQ(out, c.plain / engine::kParams[c.param].max) << c.text;
        else
            EXPECT_FLOAT_EQ(out, paramToNormalized(c.param, c.plain)) << c.text;
    }
}

}  // namespace

TEST(PanelParamValues, DisplayTexts) { expectDisplayTable(); }

TEST(PanelParamValues, ParsedTexts) { expectParseTable(); }

TEST(PanelParamValues, MasterVolumeParsesToThePartsFigure) {
    float out = 0.0f;
    ASSERT_TRUE(parseParamText(engine::pid::MasterVolume, "-6", &out));
    // These figures are literals, so a change in the mapping shows here even when both sides of
    // the table comparison move together. On a range of -36 to 12 dB, -6 sits at 30 / 48 = 0.625.
    EXPECT_FLOAT_EQ(out, 0.625f);
    ASSERT_TRUE(parseParamText(engine::pid::Osc1Detune, "50", &out));
    EXPECT_FLOAT_EQ(out, 0.5f);
    ASSERT_TRUE(parseParamText(engine::pid::FilterEnvelope, "-50", &out));
    // -50 % is plain -0.5, a quarter of the way from -1 to 1.
    EXPECT_FLOAT_EQ(out, 0.25f);
}

// A host that set a comma locale must change neither the texts shown nor the
// reading of a point.
TEST(PanelParamValues, CommaLocaleChangesNothing) {
    // Systems spell locale names differently and setlocale returns null for one that is not
    // installed, so the first that works is used.
    const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "German_Germany.1252", "de-DE"};
    const char* chosen = nullptr;
    for (const char* name : locales)
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    if (chosen) {
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        // Proves that the locale really took effect; otherwise the tables below would pass without
        // testing anything.
        EXPECT_STREQ(probe, "1,5") << "the locale " << chosen << " should print a comma";
    }
    expectDisplayTable();
    expectParseTable();
    float out = 0.0f;
    // A reader that followed the locale would stop at the point and return 1 ms instead of 1500.
    ASSERT_TRUE(parseParamText(engine::pid::FilterAttack, "1.5 s", &out));
    EXPECT_FLOAT_EQ(paramToPlain(engine::pid::FilterAttack, out), paramToPlain(engine::pid::FilterAttack,
                                                                               paramToNormalized(engine::pid::FilterAttack, 1500.0f)));
    // Later tests in the same process would otherwise inherit the comma.
    std::setlocale(LC_ALL, "C");
    // The skip comes last because GTEST_SKIP leaves the test, and the tables are worth running
    // under any locale.
    if (!chosen) GTEST_SKIP() << "no comma locale installed; the point-locale run passed";
}

TEST(PanelParamValues, CutsLikeSnprintfAndReturnsTheWholeLength) {
    // Five bytes hold four characters and the terminator, so "6.00 kHz" is cut to "6.00" while the
    // result still counts all 8.
    char small[5];
    const int32_t length = formatParamValue(engine::pid::FilterCutoff, paramToNormalized(engine::pid::FilterCutoff, 6000.0f),
                                            small, sizeof small);
    EXPECT_EQ(length, 8);
    EXPECT_STREQ(small, "6.00");
    // Filled beforehand so that the terminator, all that fits in one byte, is seen to be written.
    char one[1] = {'x'};
    EXPECT_EQ(formatParamValue(engine::pid::FilterType, 0.0f, one, sizeof one), 10);
    EXPECT_EQ(one[0], 0);
    // A null buffer of size zero only measures the text.
    EXPECT_EQ(formatParamValue(engine::pid::FilterType, 0.0f, nullptr, 0), 10);
}

TEST(PanelParamValues, OutOfRangeAndNanValuesShowTheRangeEnds) {
    EXPECT_EQ(textOf(engine::pid::FilterCutoff, 1.7f), textOf(engine::pid::FilterCutoff, 1.0f));
    EXPECT_EQ(textOf(engine::pid::FilterCutoff, -0.2f), textOf(engine::pid::FilterCutoff, 0.0f));
    // NaN needs its own check because every ordering comparison with it is false, so a clamp
    // written as v < 0 would let it through.
    EXPECT_EQ(textOf(engine::pid::FilterCutoff, std::nanf("")), textOf(engine::pid::FilterCutoff, 0.0f));
    EXPECT_EQ(paramToPlain(engine::pid::FilterCutoff, 2.0f), engine::kParams[engine::pid::FilterCutoff].max);
}

TEST(PanelParamValues, CountParameters) {
    for (int32_t p = 0; p < engine::kParamCount; ++p) {
        // Written as bare indices on purpose: inserting a parameter ahead of one of these shifts
        // it and fails here.
        const bool expected = p == 56 || p == 71 || p == 74 || p == 113 || p == 180 || p == 181;
        EXPECT_EQ(isCountParam(p), expected) << p;
    }
}

TEST(PanelParamValues, EveryValueOfEveryParameterFormatsAndReadsBack) {
    for (int32_t p = 0; p < engine::kParamCount; ++p) {
        for (int step = 0; step <= 20; ++step) {
            // Dividing each step, instead of adding 0.05 repeatedly, makes the last value exactly
            // 1.
            const float v = static_cast<float>(step) / 20.0f;
            const std::string text = textOf(p, v);
            ASSERT_FALSE(text.empty()) << p;
            float back = -1.0f;
            ASSERT_TRUE(parseParamText(p, text.c_str(), &back)) << engine::kParams[p].name << " '" << text << "'";
            // The text read back names the value shown, within what its digits can say.
            const engine::ParamInfo& info = engine::kParams[p];
            // Compared in plain units, because that is what the text rounds. Three digits can be
            // off by half the last one, as 1.00 may stand for 1.005, hence the factor 0.006; count
            // parameters print without decimals and get 0.51 more.
            const float shown = paramToPlain(p, v), read = paramToPlain(p, back);
            if (info.kind == engine::ParamKind::Choice)
                EXPECT_EQ(read, shown) << info.name;
            else
                EXPECT_NEAR(read, shown,
                            0.006f * (info.max - info.min) + 0.006f * std::fabs(shown) +
                                (isCountParam(p) || p == 8 || p == 109 || p == 70 ? 0.51f : 0.0f))
                    << info.name << " '" << text << "'";
        }
    }
}

TEST(PanelParamValues, DefaultsAreTheNormalizedDefaults) {
    EXPECT_EQ(textOf(engine::pid::FilterCutoff, paramDefaultNormalized(engine::pid::FilterCutoff)), "6.00 kHz");
    for (int32_t p = 0; p < engine::kParamCount; ++p) {
        const float d = paramDefaultNormalized(p);
        EXPECT_GE(d, 0.0f);
        EXPECT_LE(d, 1.0f);
    }
}

// Seeded hostile texts for every parameter: a refusal writes nothing, an
// acceptance is finite in 0..1. KZ_PARAM_FUZZ_ITERATIONS and KZ_PARAM_FUZZ_SEED
// make the long run described in the README.
TEST(PanelParamValues, FuzzParseText) {
    const char* iterationsText = std::getenv("KZ_PARAM_FUZZ_ITERATIONS");
    const char* seedText = std::getenv("KZ_PARAM_FUZZ_SEED");
    const long iterations = iterationsText ? std::atol(iterationsText) : 20000;
    // The generator's sequence is fixed by the C++ standard and is used through plain remainders,
    // so one seed yields the same texts with every library.
    std::mt19937 random(seedText ? static_cast<uint32_t>(std::strtoul(seedText, nullptr, 10)) : 20261222u);
    // The last two bytes are negative where char is signed. The terminator is kept out of the draw
    // by sizeof alphabet - 1.
    const char alphabet[] = "0123456789.,+-eEkKsSxXpP infINFa \t\x80\xff";
    char text[48];
    for (long i = 0; i < iterations; ++i) {
        const int32_t p = static_cast<int32_t>(random() % engine::kParamCount);
        const size_t length = random() % 40;
        for (size_t k = 0; k < length; ++k) {
            const uint32_t r = random();
            // About one byte in eight is drawn from 1 to 255, leaving out 0, which would end the
            // text early. The low three bits pick the branch and the bits above the eighth pick
            // the byte, so the two choices do not influence each other.
            text[k] = (r & 7) == 0 ? static_cast<char>(1 + (r >> 8) % 255) : alphabet[(r >> 8) % (sizeof alphabet - 1)];
        }
        text[length] = 0;
        if (random() % 4 == 0) {
            // A displayed value with a few bytes changed: near-valid input.
            formatParamValue(p, static_cast<float>(random() % 1001) / 1000.0f, text, 40);
            // The length must be taken again, since the formatted text replaced the random one; n
            // also guards the remainder below against division by zero.
            const size_t n = std::strlen(text);
            for (int k = 0; n && k < 2; ++k) text[random() % n] = alphabet[random() % (sizeof alphabet - 1)];
        }
        // Outside 0..1 again, so a refusal that writes is caught.
        float out = -3.0f;
        if (parseParamText(p, text, &out)) {
            ASSERT_TRUE(std::isfinite(out)) << p << " '" << text << "'";
            ASSERT_GE(out, 0.0f);
            ASSERT_LE(out, 1.0f);
        } else {
            ASSERT_EQ(out, -3.0f);
        }
    }
}
