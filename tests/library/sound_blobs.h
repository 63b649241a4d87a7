// Engine state blobs and preset files of named sounds, for library tests.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "library/preset_file.h"

// The blob of a fresh engine with that name and, when given, one parameter changed.
inline std::vector<uint8_t> soundBlob(const std::string& name, int param = -1, float value = 0.0f) {
    auto synth = std::make_unique<engine::Synth>();
    std::memset(synth->name, 0, sizeof synth->name);
    std::strncpy(synth->name, name.c_str(), sizeof synth->name - 1);
    if (param >= 0) synth->params[param].store(value);
    return engine::Synth::writeState(*synth);
}

inline std::vector<uint8_t> presetFileOf(const std::string& name, const std::string& category = "",
                                         const std::string& tags = "", int param = -1, float value = 0.0f) {
    return buildPresetFile(soundBlob(name, param, value), {category, "", "", tags});
}
