// The preset browser's filter test and order, free of the editor so tools and
// benchmarks use the same rules the browser page does.
#pragma once

#include <cstdint>
#include <string>

#include "library/preset_list.h"
#include "library/preset_tags.h"
#include "panel/preset_filter.h"

// Whether an entry passes the filter. skipGroup leaves one tag group out of the
// test (-1 none, 0 roles, 1 styles, 2 sounds-like), as the tag counts need.
bool presetMatchesFilter(const std::string& name, const PresetTags& tags, bool isFavourite,
                         const PresetFilter& filter, int32_t skipGroup);
// The browser's order: by role (entries without one last), then by name with
// ASCII letters folded.
bool comparePresets(const PresetListEntry& a, const PresetListEntry& b);
