/*
 * Checks the text form of a sound: a prefix, then unpadded base64 of a compact binary form that
 * ends in a CRC-32. encodePresetText() writes it from an engine::Synth, readPresetText() finds it
 * inside pasted text, and decodePresetText() turns the bare base64 into a state blob that
 * Synth::readState() loads. The helpers build the binary form by hand, so fields can take values
 * the writer would not produce. A last test compares the reader with a slow, plain search on
 * random input.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "engine/fx/fx_rack.h"
#include "engine/morph/morph.h"
#include "engine/state.h"
#include "engine/synth.h"
#include "library/factory_presets.h"
#include "library/preset_text.h"

namespace {

const std::string kPrefix = "KorvalZYN:";

std::unique_ptr<engine::Synth> engineFrom(const std::vector<uint8_t>& blob) {
    auto synth = std::make_unique<engine::Synth>();
    EXPECT_TRUE(engine::Synth::readState(*synth, blob.data(), blob.size(), nullptr, nullptr));
    return synth;
}

std::vector<uint8_t> binaryOf(const std::string& text) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(base64Decode(text.substr(kPrefix.size()), bytes));
    return bytes;
}

// A binary form with its check, as preset text.
std::string textOf(std::vector<uint8_t> bytes) {
    const uint32_t crc = crc32(bytes.data(), bytes.size());
    // The check covers the bytes before it and is stored low byte first. Because it is computed
    // here, a test can alter a field and still get past the CRC.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return kPrefix + base64Encode(bytes);
}

// Folds the sign into the lowest bit, so small steps either way stay short: -1 gives 1, 1 gives 2,
// 64 gives 128. Then 7 bits go out at a time, lowest first, with 0x80 on each byte that has a
// successor: 128 becomes 0x80 0x01. The left shift is unsigned so that it cannot overflow an int.
void putZigzag(std::vector<uint8_t>& out, int32_t d) {
    uint32_t z = (static_cast<uint32_t>(d) << 1) ^ static_cast<uint32_t>(d >> 31);
    while (z >= 0x80) {
        out.push_back(static_cast<uint8_t>(z | 0x80));
        z >>= 7;
    }
    out.push_back(static_cast<uint8_t>(z));
}

// The binary form of a default sound named "T" up to the waves; the caller adds waves,
// order and recording.
std::vector<uint8_t> headerUpToWaves(uint16_t count = 185) {
    // Version 1, the value count low byte first, the name's length, the name. The bitmap therefore
    // starts at offset 5.
    std::vector<uint8_t> b = {1, static_cast<uint8_t>(count & 0xff), static_cast<uint8_t>(count >> 8), 1, 'T'};
    // One bit for each value, rounded up to bytes: 24 for 185, 13 for 100. A clear bit means the
    // default, so no floats follow.
    b.insert(b.end(), (count + 7) / 8, 0);
    b.insert(b.end(), {0, 0x01, 0x40, 0xCC, 0x00});
    return b;
}

std::vector<uint8_t> withTail(std::vector<uint8_t> b, std::vector<uint8_t> tail) {
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

std::array<uint8_t, 7> orderOf(engine::Synth& synth) {
    std::array<uint8_t, 7> order;
    engine::unpackEffectOrder(synth.fx.order.load(), order.data());
    return order;
}

// The search written the slow way: every concatenation of chunks, longest first.
bool readPresetTextSlowly(const std::string& text, std::vector<uint8_t>& blob) {
    // Only the first prefix counts, and the fast search has to agree.
    const size_t at = text.find(kPrefix);
    if (at == std::string::npos) return false;
    std::vector<std::string> chunks(1);
    for (size_t i = at + kPrefix.size(); i < text.size(); ++i) {
        const char c = text[i];
        // Base64 characters extend the current chunk, separators close it, and anything else, =
        // included, ends the scan.
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/') chunks.back() += c;
        else if (std::strchr(" \t\r\n`>\"'", c) || c == 0) {
            if (!chunks.back().empty()) chunks.emplace_back();
        } else break;
    }
    // Foreign words joined to the end fail the CRC and are dropped one by one: a valid body
    // followed by "abc def" fails with 3 and 2 chunks and decodes with 1. The last chunk is empty
    // when the text ends in a separator.
    for (size_t n = chunks.size(); n >= 1; --n) {
        std::string joined;
        for (size_t k = 0; k < n; ++k) joined += chunks[k];
        if (joined.empty()) continue;
        if (decodePresetText(joined, blob)) return true;
    }
    return false;
}

}  // namespace

TEST(PresetText, Crc32IsZlibs) {
    const char* check = "123456789";
    EXPECT_EQ(crc32(reinterpret_cast<const uint8_t*>(check), 9), 0xCBF43926u);
    EXPECT_EQ(crc32(nullptr, 0), 0u);
}

TEST(PresetText, Base64HasNoPadding) {
    EXPECT_EQ(base64Encode({}), "");
    EXPECT_EQ(base64Encode({'f'}), "Zg");
    EXPECT_EQ(base64Encode({'f', 'o'}), "Zm8");
    EXPECT_EQ(base64Encode({'f', 'o', 'o'}), "Zm9v");
    std::vector<uint8_t> out;
    EXPECT_TRUE(base64Decode("Zm8", out));
    EXPECT_EQ(out, (std::vector<uint8_t>{'f', 'o'}));
    // A = is refused here, not skipped; readPresetText() copes with padding by ending its scan
    // there. A failure leaves out untouched.
    EXPECT_FALSE(base64Decode("Zm8=", out));
    EXPECT_EQ(out, (std::vector<uint8_t>{'f', 'o'}));
}

TEST(PresetText, TheInitSoundsText) {
    auto synth = std::make_unique<engine::Synth>();
    const std::string text = encodePresetText(*synth);
    EXPECT_EQ(text, "KorvalZYN:AbkABEluaXQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAUDMAAAAAAcAAQIDBAYFEJKDBxs");
    const std::vector<uint8_t> b = binaryOf(text);
    std::vector<uint8_t> expected = {1, 185, 0, 4, 'I', 'n', 'i', 't'};
    // 185 bits take 24 bytes, zero because each value has its default.
    expected.insert(expected.end(), 24, 0);
    // Behind the first five bytes comes one byte for each of the three waves, 0 for none, then the
    // order count 7, the order itself and the recording number.
    expected.insert(expected.end(), {0, 0x01, 0x40, 0xCC, 0x00, 0, 0, 0, 7, 0, 1, 2, 3, 4, 6, 5, 16});
    ASSERT_EQ(b.size(), expected.size() + 4);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), b.begin()));
}

TEST(PresetText, ASoundRoundTrips) {
    auto synth = std::make_unique<engine::Synth>();
    std::strcpy(synth->name, "Round Trip");
    synth->params[engine::pid::FilterCutoff].store(0.3125f);
    synth->params[engine::pid::FilterType].store(engine::plainToNormalized(engine::pid::FilterType, 6));
    synth->params[engine::pid::Sequencer].store(1.0f);
    synth->steps[5].store(engine::makeStepWord(true, true, 99, 17));  // note beyond 88 is clamped
    float wave[512];
    // This wave can travel as a recipe number; the sine below matches no recipe and goes as
    // samples.
    renderHarmonicWave(wave, 7);
    synth->drawnWaves[0].set(wave);
    for (int i = 0; i < 512; ++i) wave[i] = std::sin(i * 0.05f) * 0.7f;
    synth->drawnWaves[2].set(wave);
    const uint8_t order[7] = {6, 5, 4, 3, 2, 1, 0};
    synth->setEffectOrder(order);
    synth->setMorphSource(engine::builtInRecording(4));
    synth->pitchEnvFollowsFilterEnv.store(1);
    const std::string text = encodePresetText(*synth);
    ASSERT_FALSE(text.empty());
    std::vector<uint8_t> blob;
    ASSERT_TRUE(readPresetText(text, blob));
    auto back = engineFrom(blob);
    EXPECT_STREQ(back->name, "Round Trip");
    for (int i = 0; i < engine::kParamCount; ++i) EXPECT_EQ(back->params[i].load(), synth->params[i].load()) << i;
    EXPECT_EQ(back->steps[5].load(), engine::makeStepWord(true, true, 88, 17));
    EXPECT_EQ(back->steps[4].load(), engine::kDefaultStepWord);
    EXPECT_EQ(orderOf(*back), (std::array<uint8_t, 7>{6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(back->pitchEnvFollowsFilterEnv.load(), 1);
    EXPECT_EQ(back->drawnWaves[1].on.load(), 0);
    float got[512];
    back->drawnWaves[2].copySamples(got);
    // Samples are stored in 16-bit steps, so one step of 1/32767 is the allowed error.
    for (int i = 0; i < 512; ++i) EXPECT_NEAR(got[i], wave[i], 1.0f / 32767) << i;
    std::lock_guard<std::mutex> guard(back->morphSourceLock);
    EXPECT_STREQ(back->morphSource.name, engine::kBuiltInRecordings[4].name);
}

TEST(PresetText, WavesAreRecipesUntilOneSampleDiffers) {
    auto synth = std::make_unique<engine::Synth>();
    float wave[512];
    renderHarmonicWave(wave, 13);
    synth->drawnWaves[1].set(wave);
    std::vector<uint8_t> b = binaryOf(encodePresetText(*synth));
    // Header 4, the name Init 4, bitmap 24, then 1 and 4 bytes: the first wave's byte is at 37.
    // The second follows at 38 because an unused wave takes a single byte.
    const size_t waves = 4 + 4 + 24 + 1 + 4;
    EXPECT_EQ(b[waves], 0);
    EXPECT_EQ(b[waves + 1], 13);
    EXPECT_EQ(b[waves + 2], 0);
    // One and a half 16-bit steps change the rounded sample whatever its fraction was, so the wave
    // no longer equals recipe 13 and its byte becomes 255, the mark for samples.
    wave[100] += 1.5f / 32767;
    synth->drawnWaves[1].set(wave);
    b = binaryOf(encodePresetText(*synth));
    EXPECT_EQ(b[waves + 1], 255);
}

TEST(PresetText, RecordingsThatTextCannotCarry) {
    auto synth = std::make_unique<engine::Synth>();
    synth->setMorphSource(engine::MorphSource());
    std::string text = encodePresetText(*synth);
    std::vector<uint8_t> b = binaryOf(text);
    // The 4 CRC bytes come last, so this is the recording byte; 0 means no recording.
    EXPECT_EQ(b[b.size() - 5], 0);
    std::vector<uint8_t> blob;
    ASSERT_TRUE(readPresetText(text, blob));
    // The state holds a recording of no frames (its frame count follows the values, both
    // drawn waves, the steps and the recording's name).
    const size_t frames = 48 + 4 * 185 + 2 * 1028 + 64 + 40;
    // The offset is 48 + 740 + 2056 + 64 + 40 = 2948, and the frame count takes 4 bytes.
    ASSERT_GT(blob.size(), frames + 4);
    EXPECT_EQ(blob[frames] | blob[frames + 1] | blob[frames + 2] | blob[frames + 3], 0);
    // A recording of the user's own (here: a built-in one renamed) cannot be written.
    engine::MorphSource own = engine::builtInRecording(3);
    std::strcpy(own.name, "my take.wav");
    synth->setMorphSource(own);
    EXPECT_EQ(encodePresetText(*synth), "");
}

TEST(PresetText, FoundInsideQuotedWrappedAndPaddedText) {
    auto synth = std::make_unique<engine::Synth>();
    std::strcpy(synth->name, "Quoted");
    synth->params[engine::pid::DelayMix].store(0.5f);
    const std::string text = encodePresetText(*synth);
    const std::string body = text.substr(kPrefix.size());
    std::vector<uint8_t> blob;
    // A trailing "cool" or "thanks" is first tried as part of the text, fails the check and is
    // dropped. Behind = nothing is read, so "trailing" is not tried at all.
    const std::string cases[] = {
        "look: \" " + text + "\" cool",
        "> " + kPrefix + body.substr(0, 20) + "\n> " + body.substr(20) + " thanks",
        kPrefix + body + "== trailing",
        kPrefix + body.substr(0, 7) + "\t`" + body.substr(7) + "`",
    };
    for (const std::string& c : cases) {
        ASSERT_TRUE(readPresetText(c, blob)) << c;
        EXPECT_STREQ(engineFrom(blob)->name, "Quoted");
    }
    // The whole chunk list first, then shorter ones: a valid text followed by a blank and
    // base64-looking words still decodes.
    EXPECT_TRUE(readPresetText(text + " abc def", blob));
    EXPECT_FALSE(readPresetText("korvalzyn:" + body, blob));
    EXPECT_FALSE(readPresetText(kPrefix, blob));
    EXPECT_FALSE(readPresetText(kPrefix + body.substr(0, body.size() - 1), blob));
}

TEST(PresetText, FieldsOutOfRangeAreRefused) {
    const auto base = headerUpToWaves();
    std::vector<uint8_t> blob;
    // Each full tail is three wave bytes, the order count, the order and the recording. An order
    // count of 9 needs one byte more than the 8 left before the check. Surplus bytes behind the
    // recording are ignored, though the CRC covers them.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
    } cases[] = {
        {"a plain sound", withTail(base, {0, 0, 0, 7, 0, 1, 2, 3, 4, 6, 5, 16}), true},
        {"recording 46", withTail(base, {0, 0, 0, 7, 0, 1, 2, 3, 4, 6, 5, 46}), true},
        {"recording 47", withTail(base, {0, 0, 0, 7, 0, 1, 2, 3, 4, 6, 5, 47}), false},
        {"wave byte 17", withTail(base, {17, 0, 0, 7, 0, 1, 2, 3, 4, 6, 5, 16}), false},
        {"order count 0", withTail(base, {0, 0, 0, 0, 16}), true},
        {"order count runs past the check", withTail(base, {0, 0, 0, 9, 0, 1, 2, 3, 4, 6, 5, 16}), false},
        {"bytes after the recording", withTail(base, {0, 0, 0, 0, 16, 9, 9, 9}), true},
        {"version 2", withTail({2}, std::vector<uint8_t>(base.begin() + 1, base.end())), false},
    };
    for (Case& c : cases) {
        // The version case holds only the altered header so far; with a full tail added, the
        // version byte is the one thing wrong.
        if (std::string(c.what) == "version 2") c.bytes = withTail(c.bytes, {0, 0, 0, 0, 16});
        EXPECT_EQ(decodePresetText(textOf(c.bytes).substr(kPrefix.size()), blob), c.ok) << c.what;
    }
    // Order bytes 5, 5, 5 repair to 5, 0, 1, 2, 3, 4, 6; count 0 gives the default.
    ASSERT_TRUE(decodePresetText(textOf(withTail(base, {0, 0, 0, 3, 5, 5, 5, 16})).substr(kPrefix.size()), blob));
    // The first 5 stays, its repeats are dropped and the missing numbers follow, so each effect
    // appears exactly once.
    EXPECT_EQ(orderOf(*engineFrom(blob)), (std::array<uint8_t, 7>{5, 0, 1, 2, 3, 4, 6}));
    ASSERT_TRUE(decodePresetText(textOf(withTail(base, {0, 0, 0, 0, 16})).substr(kPrefix.size()), blob));
    EXPECT_EQ(orderOf(*engineFrom(blob)), (std::array<uint8_t, 7>{0, 1, 2, 3, 4, 6, 5}));
    // A damaged check.
    std::string text = textOf(withTail(base, {0, 0, 0, 0, 16}));
    text.back() = text.back() == 'A' ? 'B' : 'A';
    EXPECT_FALSE(readPresetText(text, blob));
    // Fewer than 16 bytes.
    EXPECT_FALSE(decodePresetText(textOf({1, 0, 0, 0}).substr(kPrefix.size()), blob));
}

TEST(PresetText, ParameterCountsOtherThan185) {
    std::vector<uint8_t> blob;
    // 100 values, bit 17 (Filter Cutoff) set: converted as an older state's value.
    auto b = headerUpToWaves(100);
    b[5 + 17 / 8] |= 1u << (17 % 8);
    const float v = 0.5f;
    uint8_t raw[4];
    std::memcpy(raw, &v, 4);
    // Floats follow the bitmap, for set bits only. The bitmap is 13 bytes long here, so the value
    // goes in at 5 + 13 = 18.
    b.insert(b.begin() + 5 + 13, raw, raw + 4);
    ASSERT_TRUE(decodePresetText(textOf(withTail(b, {0, 0, 0, 0, 16})).substr(kPrefix.size()), blob));
    EXPECT_EQ(engineFrom(blob)->params[17].load(), engine::convertLegacyValue(100, 17, 0.5f));
    // A set bit at 185 is refused.
    auto c = headerUpToWaves(186);
    // Values are numbered 0 to 184. Bit 185, which is bit 1 of byte 23, names none of them,
    // although 186 bits also fit into 24 bytes.
    c[5 + 185 / 8] |= 1u << (185 % 8);
    c.insert(c.begin() + 5 + 24, raw, raw + 4);
    EXPECT_FALSE(decodePresetText(textOf(withTail(c, {0, 0, 0, 0, 16})).substr(kPrefix.size()), blob));
}

TEST(PresetText, SampleStreamsThatLeaveTheRangeAreRefused) {
    std::vector<uint8_t> blob;
    // Builds a wave sent as samples: 255, then 512 varints. The first number is a sample, the
    // second the step to the next one, and each later number changes that step, so trailing zeros
    // go on in a straight line.
    auto stream = [](std::vector<int32_t> d) {
        std::vector<uint8_t> s = {255};
        d.resize(512, 0);
        for (int32_t v : d) putZigzag(s, v);
        return s;
    };
    auto textWith = [&](const std::vector<uint8_t>& wave) {
        auto b = withTail(headerUpToWaves(), wave);
        return textOf(withTail(b, {0, 0, 0, 16})).substr(kPrefix.size());
    };
    // Gives 32767, then 0 to the end: the third number cancels the step of -32767.
    EXPECT_TRUE(decodePresetText(textWith(stream({32767, -32767, 32767})), blob));
    EXPECT_TRUE(decodePresetText(textWith(stream({-32768})), blob));
    EXPECT_FALSE(decodePresetText(textWith(stream({32768})), blob));
    // A ramp rising by 200 each step leaves the range before the end of the cycle.
    std::vector<int32_t> ramp = {0, 200};
    // 200 * 164 = 32800 is the first sample above 32767.
    EXPECT_FALSE(decodePresetText(textWith(stream(ramp)), blob));
    // The largest differences: 32-bit sums of these would overflow.
    EXPECT_FALSE(decodePresetText(textWith(stream({32767, 0, INT32_MAX})), blob));
    EXPECT_FALSE(decodePresetText(textWith(stream({-32768, 32767, INT32_MIN})), blob));
    EXPECT_FALSE(decodePresetText(textWith(stream({32767, -65535, INT32_MIN, INT32_MAX})), blob));
}

// Five bytes carry 35 bits, enough for 32. A fifth byte with 0x80 set asks for a sixth and is
// refused, as is input that ends on such a byte; pos then stays where it was.
TEST(ZigzagVarint, ReadsAtMostFiveBytes) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool ok;
        int32_t value;
        size_t end;
    } cases[] = {
        {{0}, true, 0, 1},
        {{1}, true, -1, 1},
        {{2}, true, 1, 1},
        {{0x80, 0x01}, true, 64, 2},
        {{0xFE, 0xFF, 0xFF, 0xFF, 0x0F}, true, INT32_MAX, 5},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, true, INT32_MIN, 5},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x8F}, false, 0, 0},
        {{0x80, 0x80}, false, 0, 0},
        {{}, false, 0, 0},
    };
    for (const Case& c : cases) {
        size_t pos = 0;
        int32_t v = 12345;
        EXPECT_EQ(readZigzagVarint(c.bytes.data(), c.bytes.size(), pos, v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
            EXPECT_EQ(pos, c.end);
        } else {
            EXPECT_EQ(pos, 0u);
        }
    }
}

TEST(PresetText, TheFastSearchFindsWhatTheSlowOneFinds) {
    // The fixed seed repeats the same 400 pastes, built from whole texts, tails of texts and
    // base64 noise.
    std::mt19937 random(5);
    auto synth = std::make_unique<engine::Synth>();
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        synth->params[engine::pid::FilterCutoff].store(0.1f * i);
        std::snprintf(synth->name, sizeof synth->name, "Sound %d", i);
        texts.push_back(encodePresetText(*synth));
    }
    const char* separators[] = {" ", "\n", "> ", "\"", "'", "`", "\t", std::string(1, '\0').c_str()};
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    int found = 0, missed = 0;
    for (int round = 0; round < 400; ++round) {
        std::string pasted = "x " + kPrefix;
        const int pieces = 1 + random() % 6;
        for (int p = 0; p < pieces; ++p) {
            const int what = random() % 4;
            std::string piece;
            if (what == 0) {
                piece = texts[random() % 3].substr(kPrefix.size());
            } else if (what == 1) {
                const std::string& t = texts[random() % 3];
                const size_t cut = kPrefix.size() + random() % (t.size() - kPrefix.size());
                piece = t.substr(cut);
            } else {
                for (int n = random() % 12; n > 0; --n) piece += alphabet[random() % 64];
            }
            // Split the piece at random places with separators.
            std::string split;
            for (char c : piece) {
                split += c;
                // About one character in nine gets a separator, so a whole text usually arrives in
                // several chunks.
                if (random() % 9 == 0) split += separators[random() % 7];
            }
            pasted += split + separators[random() % 7];
        }
        // The = ends the scan, so neither search may find the complete text behind it.
        if (random() % 5 == 0) pasted += "=" + texts[0];
        std::vector<uint8_t> fast, slow;
        const bool a = readPresetText(pasted, fast);
        const bool b = readPresetTextSlowly(pasted, slow);
        ASSERT_EQ(a, b) << round;
        if (a) {
            EXPECT_EQ(fast, slow) << round;
        }
        (a ? found : missed)++;
    }
    // Both outcomes were tried often.
    EXPECT_GT(found, 40);
    EXPECT_GT(missed, 40);
}
