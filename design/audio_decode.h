// Decoding of the audio files the Morph page and the wave editor accept: any WAV
// this reader knows, else MP3; one mono channel of floats, at most 300 seconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Longest audio kept from one file, in seconds.
constexpr double kDecodeMaxSeconds = 300.0;
// Largest file the editor reads into memory for decoding (200 MiB).
constexpr size_t kAudioFileCap = 209715200;

// A RIFF WAVE file of 8/16/24/32-bit PCM or 32-bit float (also inside the
// extensible header), 1..64 channels, 4..400 kHz: the average of its channels
// and its rate. False for anything else; samples and rate are then unspecified.
bool readWav(const uint8_t* bytes, size_t length, std::vector<float>& samples, double& rate);

// readWav, else MP3 (an ID3v2 tag skipped). True when the bytes gave usable
// audio; false also when the output could not be allocated. Pure: no state.
bool decodeAudioFile(const uint8_t* bytes, size_t length, std::vector<float>& samples, double& rate);
