// 32-bit float stereo WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kzrender {

// The bytes of a WAV file (IEEE float, format 3, with a fact chunk) holding the two channels
// interleaved. Both channels must have the same length.
std::vector<uint8_t> encodeFloatWav(const std::vector<float>& left, const std::vector<float>& right,
                                    uint32_t sampleRate);

// Writes bytes to path through a temporary file next to it, so that a failed write leaves
// no file behind (and an existing file untouched). Returns an empty string on success,
// else a sentence saying what went wrong.
std::string writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

// A WAV file written block by block into a temporary file beside its path, and put in
// place only by commit (so a failed render leaves any earlier file as it was).
class StreamingWav {
public:
    ~StreamingWav();
    // Opens the temporary file and writes the header for `frames` frames.
    std::string open(const std::string& path, uint32_t sampleRate, uint64_t frames);
    bool append(const float* left, const float* right, int32_t frames);
    // Flushes and closes the temporary file; empty on success.
    std::string finish();
    // Moves the finished temporary file over the path.
    std::string commit();
    // Removes the temporary file.
    void discard();

private:
    std::string target;
    std::string temp;
    void* file = nullptr;  // the C stream
    bool failed = false;
};

// The bytes of a WAV header for `frames` stereo float frames.
std::vector<uint8_t> floatWavHeader(uint64_t frames, uint32_t sampleRate);

// Writes the bytes to a temporary file beside path (flushed and closed); empty on success.
std::string writeTemporaryFile(const std::string& path, const std::vector<uint8_t>& bytes);
// Moves the temporary of writeTemporaryFile over the path; empty on success.
std::string commitTemporaryFile(const std::string& path);
// Removes the temporary of writeTemporaryFile, if any.
void discardTemporaryFile(const std::string& path);

// Checks that a file can be created at path (by creating and removing a temporary file next
// to it). Returns an empty string when it can, else the reason.
std::string checkWritable(const std::string& path);

}  // namespace kzrender
