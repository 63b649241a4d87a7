// A scratch Documents folder for library tests: a fresh folder per test, set as the
// library's Documents folder and removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "library/file_faults.h"
#include "library/preset_folders.h"
#include "platform/services.h"

// Gives each test its own folder under the system temp directory and makes it the library's
// Documents folder for the length of the test. SetUp() derives the presets path that at() builds
// on; put() and get() then move whole files through the library's own byte calls. The paths handed
// around are UTF-8 strings, turned into filesystem paths only at the point of use.
class ScratchLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        // The clock stamp keeps separate runs apart, and the counter keeps tests of one process
        // apart even if the clock reads the same twice.
        documents = std::filesystem::temp_directory_path() /
                    ("kz-library-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(documents);
        setDocumentsOverride(pathToUtf8(documents));
        // Asked for only after the override is set, so the path lies below this test's folder.
        presets = pathFromUtf8(presetsFolder());
    }
    void TearDown() override {
        file_faults::failNext(file_faults::Stage::Write, 0);
        setDocumentsOverride("");
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing out of TearDown().
        std::filesystem::remove_all(documents, ec);
    }

    // UTF-8 path of a file below the presets folder.
    std::string at(const std::string& relative) const {
        return pathToUtf8((presets / pathFromUtf8(relative)).make_preferred());
    }
    static void put(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(pathFromUtf8(path).parent_path());
        // A fatal assertion returns from put() alone; the calling test goes on.
        ASSERT_TRUE(writeFileBytes(path, bytes));
    }
    static std::vector<uint8_t> get(const std::string& path) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(readFileBytes(path, bytes, kPresetReadCap)) << path;
        return bytes;
    }
    // Names of the entries of a folder, sorted.
    static std::vector<std::string> entries(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        std::error_code ec;
        // With an error code, a folder that cannot be opened yields an empty list instead of an
        // exception.
        for (auto& e : std::filesystem::directory_iterator(folder, ec)) names.push_back(pathToUtf8(e.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path documents;
    std::filesystem::path presets;
};
