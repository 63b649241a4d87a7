// Seeded mutation loops over everything the library reads from outside: preset files
// (trailer, tags, body), category packs, preset text and the import of dropped files.
// KZ_LIBRARY_FUZZ_ITERATIONS and KZ_LIBRARY_FUZZ_SEED make a long run of the same loops.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/state.h"
#include "engine/synth.h"
#include "library/category_pack.h"
#include "library/preset_file.h"
#include "library/preset_tags.h"
#include "library/preset_text.h"
#include "library_panel.h"
#include "sound_blobs.h"

namespace fs = std::filesystem;

namespace {

// An unset or empty variable gives the fallback; text that does not start with a number gives 0,
// since strtol then finds nothing to convert.
long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

long iterations(long fallback) { return envNumber("KZ_LIBRARY_FUZZ_ITERATIONS", fallback); }
// The later tests add 1, 2 and 3 to this seed to get separate random streams. A seed repeats a run
// with the same build; the order in which the arguments of one call draw from the generator is up
// to the compiler.
uint32_t seed() { return static_cast<uint32_t>(envNumber("KZ_LIBRARY_FUZZ_SEED", 1)); }

// One mutation of a seed input: flips, insertions, cuts, splices and boundary values
// written over length fields.
std::vector<uint8_t> mutate(std::vector<uint8_t> b, std::mt19937& r, const std::vector<uint8_t>& other) {
    const int steps = 1 + static_cast<int>(r() % 4);
    for (int s = 0; s < steps; ++s) {
        // The size is read again for each step since a step may change it, even to 0; the checks
        // on n keep r() % n from dividing by zero.
        const size_t n = b.size();
        switch (r() % 8) {
            case 0:
                if (n) b[r() % n] ^= static_cast<uint8_t>(1u << (r() % 8));
                break;
            case 1:
                if (n) b[r() % n] = static_cast<uint8_t>(r());
                break;
            case 2:
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(n ? r() % (n + 1) : 0), r() % 16, static_cast<uint8_t>(r()));
                break;
            case 3:
                if (n) b.resize(r() % n);
                break;
            case 4:
                if (n > 2) b.erase(b.begin() + static_cast<std::ptrdiff_t>(r() % (n - 1)), b.begin() + static_cast<std::ptrdiff_t>(n - 1));
                break;
            case 5: {
                // A 16- or 32-bit boundary value somewhere, often near the end where lengths live.
                static const uint32_t values[] = {0, 1, 2, 7, 8, 9, 15, 16, 255, 256, 2000, 2001, 4000, 65535,
                                                  0x7fffffff, 0x80000000u, 0xffffffffu};
                if (n >= 4) {
                    // Half the time the place lies in the last 43 bytes, otherwise anywhere, with
                    // four bytes left to write. For n = 100 the first form gives 57 to 96 and the
                    // second 0 to 96; for a short input the minimum keeps the first from going
                    // below 0.
                    const size_t at = (r() % 2) ? n - 4 - r() % std::min<size_t>(n - 3, 40) : r() % (n - 3);
                    const uint32_t v = values[r() % std::size(values)];
                    const int width = (r() % 2) ? 2 : 4;
                    // Writes the low byte first. With a width of 2 just the lower half is used, so
                    // 0x80000000 becomes 0 and 0x7fffffff becomes 65535.
                    for (int i = 0; i < width && at + i < n; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
                }
                break;
            }
            case 6:
                if (!other.empty()) {
                    // Copies up to 63 bytes. b is the function's own copy, so this stays valid
                    // when the caller passes one vector as both inputs: a range inserted into a
                    // vector must not come from that vector.
                    const size_t from = r() % other.size();
                    const size_t len = std::min<size_t>(other.size() - from, r() % 64);
                    b.insert(b.begin() + static_cast<std::ptrdiff_t>(n ? r() % (n + 1) : 0), other.begin() + static_cast<std::ptrdiff_t>(from),
                             other.begin() + static_cast<std::ptrdiff_t>(from + len));
                }
                break;
            default:
                if (n) b.push_back(b[r() % n]);
                break;
        }
    }
    return b;
}

std::vector<uint8_t> bytesOf(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

}  // namespace

TEST(LibraryFuzz, PresetFilesTagsAndBodies) {
    std::mt19937 r(seed());
    const std::vector<std::vector<uint8_t>> seeds = {
        presetFileOf("Seed", "Pad", "Pad, Ambient, Sequence"), buildPresetFile({1, 2, 3}, {"x", "y", "z", "Lead"}),
        buildPresetFile({}, {}), bytesOf("KZMT"), soundBlob("Bare")};
    auto scratch = std::make_unique<engine::Synth>();
    const long n = iterations(3000);
    for (long i = 0; i < n; ++i) {
        const auto input = mutate(seeds[r() % seeds.size()], r, seeds[r() % seeds.size()]);
        // The stale texts show whether the parser clears the metadata when it finds no trailer. In
        // that case the body is the whole input.
        PresetMetadata m{"stale", "stale", "stale", "stale"};
        const uint64_t body = parsePresetTrailer(input.data(), input.size(), m);
        ASSERT_LE(body, input.size());
        if (body == input.size()) {
            ASSERT_EQ(m.category + m.reserved1 + m.reserved2 + m.tagText, "");
        } else {
            // With a trailer, 14 fixed bytes and the four strings must fit behind the body, so no
            // string can be longer than the input allows: 20 bytes behind the body leave room for
            // 6 characters in all.
            ASSERT_EQ(body + 8 + 6 + m.category.size() + m.reserved1.size() + m.reserved2.size() + m.tagText.size() <=
                          input.size(),
                      true);
        }
        const PresetTags tags = parsePresetTags(m.tagText);
        ASSERT_GE(tags.kind, -1);
        ASSERT_LE(tags.kind, 5);
        ASSERT_EQ(tags.styles >> 16, 0u);
        ASSERT_EQ(parsePresetTags(formatPresetTags(tags)), tags);
        // The raw bytes as tag text and the body as a sound have no expected result; these calls
        // just have to return. The check on body above keeps the length within the input.
        parsePresetTags(std::string(input.begin(), input.end()));
        engine::Synth::readState(*scratch, input.data(), static_cast<size_t>(body), nullptr, nullptr);
    }
}

TEST(LibraryFuzz, PacksAreReadWholeOrNotAtAll) {
    std::mt19937 r(seed() + 1);
    const std::vector<std::vector<uint8_t>> seeds = {
        writeCategoryPack({presetFileOf("A"), presetFileOf("B"), std::vector<uint8_t>(16, 1)}, {"Pad", "", "", ""}),
        writeCategoryPack({}, {"", "", "", ""}), bytesOf("KZPK")};
    const long n = iterations(3000);
    for (long i = 0; i < n; ++i) {
        const auto input = mutate(seeds[r() % seeds.size()], r, seeds[0]);
        std::vector<std::vector<uint8_t>> entries = {{42}};
        PresetMetadata header{"kept", "", "", ""};
        if (readCategoryPack(input.data(), input.size(), entries, header)) {
            // Each entry costs its bytes and a 4-byte length, so a sum above the input size would
            // mean that a false length was believed. The header is left out, hence at most and not
            // equal.
            size_t total = 0;
            for (const auto& e : entries) {
                ASSERT_GE(e.size(), 16u);
                total += e.size() + 4;
            }
            ASSERT_LE(total, input.size());
            ASSERT_LE(entries.size(), 2000u);
        } else {
            ASSERT_EQ(entries, (std::vector<std::vector<uint8_t>>{{42}}));
            ASSERT_EQ(header.category, "kept");
        }
    }
}

TEST(LibraryFuzz, PresetTextDecodesOrRefuses) {
    std::mt19937 r(seed() + 2);
    auto synth = std::make_unique<engine::Synth>();
    synth->params[engine::pid::FilterCutoff].store(0.3f);
    float wave[512];
    for (int i = 0; i < 512; ++i) wave[i] = static_cast<float>(i % 37) / 40.0f - 0.4f;
    synth->drawnWaves[1].set(wave);
    const std::string text = encodePresetText(*synth);
    // The prefix KorvalZYN: is 10 characters long. The seeds are the plain text, the text quoted
    // inside a message, and the text broken by a space after 30 characters of its payload.
    const std::vector<std::vector<uint8_t>> seeds = {bytesOf(text), bytesOf("> \"" + text + "\" nice"),
                                                     bytesOf("KorvalZYN:" + text.substr(10, 30) + " " + text.substr(40))};
    // The binary form behind the text, mutated and framed with a correct check, reaches
    // the field reader (a plain mutation of the text rarely passes the CRC).
    std::vector<uint8_t> binary;
    ASSERT_TRUE(base64Decode(text.substr(10), binary));
    // Takes off the 4-byte check so that the loop can append a fresh one after each mutation.
    binary.resize(binary.size() - 4);
    auto scratch = std::make_unique<engine::Synth>();
    const long n = iterations(1500);
    for (long i = 0; i < n; ++i) {
        std::string candidate;
        if (r() % 2) {
            const auto m = mutate(seeds[r() % seeds.size()], r, seeds[0]);
            candidate.assign(m.begin(), m.end());
        } else {
            auto b = mutate(binary, r, binary);
            const uint32_t crc = crc32(b.data(), b.size());
            for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(crc >> (8 * k)));
            candidate = "KorvalZYN:" + base64Encode(b);
        }
        std::vector<uint8_t> blob = {9};
        if (readPresetText(candidate, blob)) {
            // Text that decodes must give a blob the engine accepts; refused text must leave the
            // old blob alone.
            ASSERT_TRUE(engine::Synth::readState(*scratch, blob.data(), blob.size(), nullptr, nullptr));
        } else {
            ASSERT_EQ(blob, std::vector<uint8_t>{9});
        }
    }
}

namespace {

// Every file below a folder with its bytes.
std::map<std::string, std::vector<uint8_t>> treeOf(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> tree;
    std::error_code ec;
    // Folders go in too, with no bytes, so a new empty folder counts as a change. The error codes
    // make a missing root an empty tree in place of an exception.
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::vector<uint8_t> bytes;
        if (it->is_regular_file()) readFileBytes(pathToUtf8(it->path()), bytes, kPresetReadCap);
        tree[pathToUtf8(it->path())] = bytes;
    }
    return tree;
}

}  // namespace

using LibraryImportFuzz = LibraryPanel;

TEST_F(LibraryImportFuzz, RefusedImportsChangeNothing) {
    std::mt19937 r(seed() + 3);
    const std::vector<std::vector<uint8_t>> seeds = {
        presetFileOf("Seed", "Lead", "Lead"),
        writeCategoryPack({presetFileOf("A", "x"), presetFileOf("B")}, {"Bass", "", "", ""}),
        soundBlob("Plain")};
    const fs::path dropped = documents / "drop" / "dropped.korvalzyn";
    fs::create_directories(dropped.parent_path());
    const long n = iterations(150);
    int refused = 0;
    for (long i = 0; i < n; ++i) {
        const auto input = mutate(seeds[r() % seeds.size()], r, seeds[r() % seeds.size()]);
        put(pathToUtf8(dropped), input);
        // The snapshots come after the dropped file is written and before it is opened, so a
        // difference later is the import's doing.
        const auto before = treeOf(presets);
        const auto state = engine::Synth::writeState(synth());
        const auto undo = panel->undoStack;
        const size_t messageCount = window().messages.size();
        panel->statusText.clear();
        panel->openPresetFile(pathToUtf8(dropped));
        if (window().messages.size() != messageCount) {
            // A message: the file was refused, or a pack was filed and its first entry
            // would not load (entries are checked only when loaded, and the pack's status
            // says they were added). The sound and the undo stack stay either way.
            ASSERT_EQ(engine::Synth::writeState(synth()), state) << i;
            ASSERT_EQ(panel->undoStack, undo) << i;
            // The status was cleared before opening, so an empty one means that this import
            // reported nothing added, and the tree must match to the last file.
            if (panel->statusText.empty()) {
                ++refused;
                ASSERT_EQ(treeOf(presets), before) << i;
            }
        }
        // Accepted or not, nothing that was in the library is overwritten or removed.
        const auto after = treeOf(presets);
        // Walks the old paths, so new files are allowed. Favourites.txt is left out here and may
        // change; after a refusal it was compared along with the rest.
        for (const auto& [path, bytes] : before) {
            if (path.size() >= 14 && path.compare(path.size() - 14, 14, "Favourites.txt") == 0) continue;
            auto it = after.find(path);
            ASSERT_TRUE(it != after.end()) << path;
            ASSERT_EQ(it->second, bytes) << path;
        }
        if (panel->undoStack.size() > 20) panel->undoStack.clear();
        // Accepted imports add files that every later round reads twice; a fresh library
        // now and then keeps a long run linear in its length.
        if (i % 1000 == 999) {
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(presets, ec)) fs::remove_all(e.path(), ec);
        }
    }
    // Without a refusal the strictest checks above would not have run at all.
    EXPECT_GT(refused, 0);
}
