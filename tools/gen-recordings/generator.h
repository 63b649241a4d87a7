// The generator of the built-in recordings' table (engine/morph/recordings_data.cpp).
#pragma once

#include <string>
#include <vector>

namespace gen {

struct RowData {
    std::string packedTone;     // key frames x 24 characters
    std::vector<float> modeData;  // ratios, amplitudes, decays (+ envelope for tonal rows)
    std::string packedSamples;  // 17,920 characters
};

RowData generateRow(int row);
std::string generateRecordingsSource();

}  // namespace gen
