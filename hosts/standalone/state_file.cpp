// The standalone's sound between runs: "Standalone.state" holds the engine's state
// blob, written through "Standalone.state.new" and only when the sound changed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "hosts/standalone/app.h"
#include "platform/services.h"

namespace {

// The state file's path with a suffix: ".new" for the file being written, ".bad"
// for a file the engine refused.
std::filesystem::path besideStateFile(const std::filesystem::path& stateFile, const char* suffix) {
    std::filesystem::path path = stateFile;
    path += suffix;
    return path;
}

std::vector<uint8_t> readWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes the bytes and gets them to the disk: every write, the flush, the
// commit and the close must succeed, else the partial file is removed.
bool writeDurably(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
#ifdef _WIN32
    FILE* file = _wfopen(path.c_str(), L"wb");
#else
    FILE* file = std::fopen(path.c_str(), "wb");
#endif
    if (!file) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
#ifdef _WIN32
    ok = _commit(_fileno(file)) == 0 && ok;
#else
    ok = fsync(fileno(file)) == 0 && ok;
#endif
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::error_code error;
        std::filesystem::remove(path, error);
    }
    return ok;
}

}  // namespace

std::filesystem::path stateFilePath() {
    const std::string folder = stateFolder();
    if (folder.empty()) return {};
    return pathFromUtf8(folder) / pathFromUtf8("Standalone.state");
}

bool App::loadStateFile() {
    const std::vector<uint8_t> bytes = readWholeFile(stateFilePath());
    if (bytes.empty()) return false;
    int32_t multiCoreFlag = 1;
    uint8_t knobsFlag = 1;
    if (!engine::Synth::readState(engine, bytes.data(), bytes.size(), &multiCoreFlag, &knobsFlag)) {
        // The user's file stays where it is until the sound changes (saveStateFile).
        refusedStateFile = true;
        return false;
    }
    engine.setMultiCore(multiCoreFlag != 0);
    engine.mapControllerKnobs.store(knobsFlag);
    lastSavedState = bytes;
    return true;
}

void App::saveStateFile() {
    const std::vector<uint8_t> bytes = engine::Synth::writeState(engine);
    if (bytes == lastSavedState) return;
    const std::filesystem::path target = stateFilePath();
    if (target.empty()) return;
    std::error_code error;
    if (refusedStateFile) {
        // Still the sound the program started with: the refused file is left alone.
        if (bytes == startSound) return;
        std::filesystem::rename(target, besideStateFile(target, ".bad"), error);
        if (error && std::filesystem::exists(target, error)) return;  // tried again next time
        refusedStateFile = false;
    }
    const std::filesystem::path temporary = besideStateFile(target, ".new");
    if (!writeDurably(temporary, bytes)) return;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return;
    }
    lastSavedState = bytes;
}
