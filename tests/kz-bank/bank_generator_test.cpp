/*
 * Checks the way from authored sound text to the generated bank tables. The parser turns
 * archetypes and rows into a bank, and the builder's result is printed as text and compared with
 * the committed files. Small texts made here probe inheritance and refusals, while the last test
 * covers writing a table to disk. Parsing, building and writing all report through a returned
 * string, which is empty on success.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tools/kz-bank/bank_commands.h"
#include "tools/kz-bank/bank_source.h"
#include "tools/kz-bank/bank_table.h"

using namespace kzbank;

namespace {

// Binary mode keeps line endings as they are on disk. A file that cannot be opened reads as empty
// text, so a comparison with generated text fails instead of passing unnoticed.
std::string readText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The parsed bank is dropped, as callers want only the message. The name test.txt given here is
// the prefix they look for in it.
std::string parseError(const std::string& text) {
    AuthoredBank bank;
    return parseAuthoredBank({{"test.txt", text}}, bank);
}

const char* const kArchetype =
    "archetype plain: a plain saw\n"
    "  Osc 1 Voices=1; Filter Cutoff=900\n";

}  // namespace

TEST(BankGenerator, TheCommittedTableIsTheGeneratorsOutput) {
    BuiltBank built;
    ASSERT_EQ(buildWithCompiledLevels(KZ_BANK_SOUNDS, built), "");
    // Line by line, so a difference names its place.
    std::istringstream want(factoryDataText(built)), have(readText(KZ_BANK_TABLE));
    std::string a, b;
    int line = 0;
    while (std::getline(want, a)) {
        ++line;
        ASSERT_TRUE(std::getline(have, b)) << "library/factory_data.cpp ends at line " << line;
        // ASSERT stops at the first difference; otherwise one inserted line would report every
        // line after it as well.
        ASSERT_EQ(a, b) << "library/factory_data.cpp line " << line << " differs: run kz-bank generate";
    }
    // The loop ends with the generated text, so surplus lines in the committed file need this
    // check of their own.
    EXPECT_FALSE(std::getline(have, b)) << "library/factory_data.cpp has more lines than the generator writes";
    EXPECT_EQ(bankNotesText(built), readText(KZ_BANK_NOTES)) << "tools/kz-bank/bank_notes.cpp differs: run kz-bank generate";
}

TEST(BankGenerator, APresetIsItsArchetypeAndItsChanges) {
    AuthoredBank bank;
    // Two levels of inheritance: the row builds on darker, which builds on plain. The recording is
    // named only in darker, so it must reach the row from there.
    const std::string text = std::string(kArchetype) +
                             "archetype darker < plain: the plain saw, darker\n"
                             "  Filter Cutoff=400; recording=Marimba\n"
                             "5 Test Row <- darker | Techno, Pure Synth\n"
                             "  ~ A test row.\n"
                             "  Osc 1 Voices=3; Filter Type=Grit LP; wave=Drawbar Organ\n"
                             "  pattern=0! . 3~ -2-\n";
    ASSERT_EQ(parseAuthoredBank({{"test.txt", text}}, bank), "");
    ASSERT_EQ(bank.rows.size(), 1u);
    const AuthoredRow& r = bank.rows[0];
    EXPECT_EQ(r.row, 5);
    EXPECT_EQ(r.name, "Test Row");
    EXPECT_EQ(r.tags, "Techno, Pure Synth");
    EXPECT_EQ(r.sentence, "A test row.");
    EXPECT_EQ(r.pattern, "0! . 3~ -2-");
    EXPECT_EQ(r.harmonicWave, 16);
    EXPECT_EQ(r.recording, 19);  // Marimba is row 18 of the recordings
    // Archetype order first, the row's new settings after; a changed setting stays in place.
    ASSERT_EQ(r.values.size(), 3u);
    // Osc 1 Voices begins as 1 in plain and the row makes it 3. Filter Cutoff goes from 900 to 400
    // in darker. Both keep their places, and Filter Type, new in the row, comes last. Wave and
    // recording have fields of their own and add no entry here.
    EXPECT_EQ(r.values[0].param, 71);
    EXPECT_EQ(r.values[0].value, 3.0f);
    EXPECT_EQ(r.values[1].param, 17);
    EXPECT_EQ(r.values[1].value, 400.0f);
    EXPECT_EQ(r.values[2].param, 16);
    EXPECT_EQ(r.values[2].value, 6.0f);
}

TEST(BankGenerator, NamesAreResolvedOrRefusedClearly) {
    struct Case {
        const char* preset;
        const char* message;
    } cases[] = {
        {"  Filter Cutof=900\n", "unknown setting \"Filter Cutof\""},
        {"  Filter Type=Grit Lp\n", "unknown choice \"Grit Lp\" for \"Filter Type\""},
        {"  Filter Cutoff=20001\n", "outside 20 to 20000"},
        {"  Filter Cutoff=bright\n", "is not a number"},
        {"  Osc 1 Voices=2.5\n", "whole count"},
        {"  Master Volume=3\n", "the row's level"},
        {"  Mod Wheel Target=Vibrato\n", "belongs to the player"},
        {"  wave=Organ\n", "unknown wave \"Organ\""},
        {"  recording=Grand Pianos\n", "unknown recording \"Grand Pianos\""},
        {"  Filter Cutoff 900\n", "Name=Value"},
        {"  ! speed: too fast\n", "unknown trait \"speed\""},
        {"  ! loudness: a quiet row\n", "unknown trait \"loudness\""},
        {"  ! onsets: a slow sequence\n", "unknown trait \"onsets\""},
    };
    for (const Case& c : cases) {
        // Each bad line is added to a row that is otherwise complete, so the message can only come
        // from that line.
        const std::string text = std::string(kArchetype) + "5 Test Row <- plain | Techno, Pure Synth\n  ~ A row.\n" + c.preset;
        const std::string error = parseError(text);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.preset << " gave: " << error;
        // A match at position 0 means that the message begins with the name of the source.
        EXPECT_EQ(error.rfind("test.txt:", 0), 0u) << error;
    }
    // These faults lie in the structure, not in one setting, so each needs its own text: an
    // unknown archetype, a row without its sentence, a row number used twice, and archetypes built
    // on each other.
    EXPECT_NE(parseError("5 Test Row <- nothing | Techno\n  ~ A row.\n").find("unknown archetype \"nothing\""), std::string::npos);
    EXPECT_NE(parseError(std::string(kArchetype) + "5 Test Row <- plain | Techno\n").find("sentence"), std::string::npos);
    EXPECT_NE(parseError(std::string(kArchetype) + "5 A <- plain | Techno\n  ~ a\n5 B <- plain | Techno\n  ~ b\n")
                  .find("written twice"),
              std::string::npos);
    EXPECT_NE(parseError("archetype a < b: loops\narchetype b < a: loops\n5 A <- a | Techno\n  ~ a\n").find("loop"),
              std::string::npos);
}

// The generator's files are replaced whole through a temporary file beside them, and a file
// that cannot be written is refused with its path, leaving nothing behind.
TEST(BankGenerator, TablesAreWrittenThroughATemporaryFile) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("kz-bank-write-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Leftovers of an earlier run under the same name would upset the file count below.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "table.cpp").string();
    // The longer text goes first, so a write that failed to shorten the file would leave its tail
    // behind the new one.
    ASSERT_EQ(writeFileAtomically(path, "old text, longer than the new one\n"), "");
    ASSERT_EQ(writeFileAtomically(path, "new\n"), "");
    EXPECT_EQ(readText(path), "new\n");
    // One entry means that the temporary file is gone after both writes.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    const std::string missing = (folder / "no folder" / "table.cpp").string();
    const std::string error = writeFileAtomically(missing, "text\n");
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    // The refused write must not create the folder it lacked.
    EXPECT_FALSE(fs::exists(folder / "no folder"));
    fs::remove_all(folder);
}
