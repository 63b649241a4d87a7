// Platform-independent parts of the system services: the hand-written UTF-8 /
// UTF-16 converters, setting names, path conversion and FL Studio's choice of
// MIDI inputs.
#include "platform/services.h"

#include <cstdio>

std::string controllerSettingName(uint32_t identity, int32_t slot) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "CC %x %d", static_cast<unsigned>(identity), static_cast<int>(slot));
    return buf;
}

std::string midiInputOffSettingName(uint32_t key) {
    return "App MIDI off " + std::to_string(key);
}

int32_t scaleSettingDefault(int32_t dpiPercent) {
    if (dpiPercent > 189) return 200;
    if (dpiPercent > 149) return 150;
    if (dpiPercent >= 120) return 125;
    return 100;
}

// Walks the units in order. Well-formed surrogate pairs give four bytes; lone
// surrogates (and a high surrogate followed by anything but a low one) are
// written in the three-byte form of their own value. NUL units convert like
// any other. Never fails.
std::string utf16ToUtf8(const std::wstring& text) {
    auto unit = [](wchar_t w) {
        uint32_t u = static_cast<uint32_t>(w);
        return sizeof(wchar_t) == 2 ? (u & 0xFFFFu) : u;
    };
    std::string out;
    out.reserve(text.size() * 3);
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        uint32_t u = unit(text[i]);
        if (u < 0x80u) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0x800u) {
            out.push_back(static_cast<char>(0xC0u | (u >> 6)));
            out.push_back(static_cast<char>(0x80u | (u & 0x3Fu)));
        } else if (u >= 0xD800u && u <= 0xDBFFu && i + 1 < n && unit(text[i + 1]) >= 0xDC00u &&
                   unit(text[i + 1]) <= 0xDFFFu) {
            uint32_t low = unit(text[i + 1]);
            uint32_t cp = 0x10000u + ((u - 0xD800u) << 10) + (low - 0xDC00u);
            out.push_back(static_cast<char>(0xF0u | (cp >> 18)));
            out.push_back(static_cast<char>(0x80u | ((cp >> 12) & 0x3Fu)));
            out.push_back(static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu)));
            out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
            ++i;
        } else if (u <= 0xFFFFu) {
            out.push_back(static_cast<char>(0xE0u | (u >> 12)));
            out.push_back(static_cast<char>(0x80u | ((u >> 6) & 0x3Fu)));
            out.push_back(static_cast<char>(0x80u | (u & 0x3Fu)));
        } else {
            // Only where wchar_t is 32 bits: a whole code point in one unit.
            if (u > 0x10FFFFu) u = 0xFFFDu;
            if (u <= 0xFFFFu) {
                out.push_back(static_cast<char>(0xE0u | (u >> 12)));
                out.push_back(static_cast<char>(0x80u | ((u >> 6) & 0x3Fu)));
                out.push_back(static_cast<char>(0x80u | (u & 0x3Fu)));
            } else {
                out.push_back(static_cast<char>(0xF0u | (u >> 18)));
                out.push_back(static_cast<char>(0x80u | ((u >> 12) & 0x3Fu)));
                out.push_back(static_cast<char>(0x80u | ((u >> 6) & 0x3Fu)));
                out.push_back(static_cast<char>(0x80u | (u & 0x3Fu)));
            }
        }
    }
    return out;
}

// Reads bytes up to the terminating NUL. A lead byte announces 1..3
// continuation bytes; the first byte that is not a continuation ends the
// character early (it starts the next one) and the code point is built from the
// bits read so far. Stray continuation bytes and bytes below 0xC0 pass as the
// unit of the same value. Overlong forms are not checked. Never reads past the
// terminator.
std::wstring utf8ToUtf16(const char* text) {
    std::wstring out;
    if (!text) return out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t b = *p++;
        if (b < 0xC0u) {
            out.push_back(static_cast<wchar_t>(b));
            continue;
        }
        int need;
        uint32_t cp;
        if (b < 0xE0u) {
            need = 1;
            cp = b & 0x1Fu;
        } else if (b < 0xF0u) {
            need = 2;
            cp = b & 0x0Fu;
        } else {
            need = 3;
            cp = b & 0x07u;
        }
        while (need > 0 && (*p & 0xC0u) == 0x80u) {
            cp = (cp << 6) | (*p & 0x3Fu);
            ++p;
            --need;
        }
        if (cp < 0x10000u) {
            out.push_back(static_cast<wchar_t>(cp));
        } else {
            out.push_back(static_cast<wchar_t>((0xD800u + ((cp - 0x10000u) >> 10)) & 0xFFFFu));
            out.push_back(static_cast<wchar_t>((0xDC00u + (cp & 0x3FFu)) & 0xFFFFu));
        }
    }
    return out;
}

#ifdef _WIN32
std::filesystem::path pathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(winUtf8ToWide(utf8));
}
std::string pathToUtf8(const std::filesystem::path& path) {
    return winWideToUtf8(path.wstring());
}
#else
std::filesystem::path pathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(utf8);
}
std::string pathToUtf8(const std::filesystem::path& path) {
    return path.string();
}
#endif

bool flStudioEnabledString(const std::wstring& value) {
    return !value.empty() && value[0] == L'1';
}

std::vector<std::string> chooseFlStudioInputs(const std::vector<FlStudioVersion>& versions) {
    std::vector<std::string> result;
    bool haveBest = false;
    uint64_t best = 0;
    for (const FlStudioVersion& v : versions) {
        uint64_t newest = 0;
        std::vector<std::string> enabled;
        for (const FlStudioDevice& d : v.devices) {
            if (d.lastWrite > newest) newest = d.lastWrite;
            if (d.enabled) enabled.push_back(d.name);
        }
        if (!enabled.empty() && (!haveBest || newest >= best)) {
            result = std::move(enabled);
            best = newest;
            haveBest = true;
        }
    }
    return result;
}
