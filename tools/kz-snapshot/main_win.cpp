// kz-snapshot: renders editor pages in any skin and scale to PNG files through the
// editor's own paint pass and GDI+, or measures how long its paints take.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/draw/canvas.h"
#include "panel/driver/quiet_panel_window.h"
#include "panel/panel_impl.h"
#include "platform/services.h"
#include "platform/windows/win_panel.h"
#include "tools/kz-render/render_job.h"
#include "tools/kz-snapshot/demo_state.h"
#include "tools/kz-snapshot/snapshot_options.h"

namespace {

using kzsnapshot::HostKind;
using kzsnapshot::Options;

// Gives exit code 2 for what fails outside the command line's syntax; run returns 1 for a usage
// error.
int refuse(const std::string& message) {
    std::fprintf(stderr, "kz-snapshot: %s\n", message.c_str());
    return 2;
}

// The editor's host: a real engine, edits stored straight into it.
class SnapshotHost final : public PanelHost {
public:
    // The engine is borrowed: run owns it and closes the panel before releasing it.
    SnapshotHost(engine::Synth* s, HostKind k) : engine(s), kind(k) {}
    engine::Synth* synth() override { return engine; }
    void beginEdit(int32_t) override {}
    // An index outside the parameter table is ignored and the value is clamped, so an edit to 1.3
    // stores 1.0. No edit gesture is tracked, as beginEdit and endEdit do nothing.
    void performEdit(int32_t p, float v) override {
        if (p >= 0 && p < engine::kParamCount) engine->params[p].store(std::clamp(v, 0.0f, 1.0f));
    }
    void endEdit(int32_t) override {}
    void stateChanged() override {}
    void setMultiCore(bool) override {}
    void resizeEditor(int32_t, int32_t) override {}
    bool isFlStudio() override { return kind == HostKind::FlStudio; }
    bool showParameterMenu(int32_t, PanelWindow*, int32_t, int32_t) override { return false; }
    bool isStandalone() override { return kind == HostKind::Standalone; }
    // Only the standalone kind reports a tempo and a computer keyboard base note; the other kinds
    // answer 0 and -1.
    double tempo() override { return kind == HostKind::Standalone ? 120.0 : 0.0; }
    void playNote(int32_t, float) override {}
    int32_t computerKeyboardBaseNote() override { return kind == HostKind::Standalone ? 48 : -1; }
    bool midiClockActive() override { return false; }
    engine::Synth* engine;
    HostKind kind;
};

// The user's settings as found, put back when the tool ends.
class SettingsGuard {
public:
    // Copies every value directly under the key into memory. If the key does not open, existed
    // stays false and the destructor removes a key that turned up during the run.
    SettingsGuard() {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
        existed = true;
        for (DWORD i = 0;; ++i) {
            wchar_t name[256];
            DWORD nameLength = 256, type = 0, size = 0;
            // With a null data pointer this call yields only the name, type and size; the query
            // below then fills a buffer of that size.
            if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
            Value v{name, type, std::vector<BYTE>(size)};
            DWORD got = size;
            nameLength = 256;
            if (RegQueryValueExW(key, name, nullptr, &type, v.data.data(), &got) == ERROR_SUCCESS) values.push_back(v);
        }
        RegCloseKey(key);
    }
    ~SettingsGuard() {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ | KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
        // The names are collected before any deletion, because deleting a value shifts the indexes
        // the enumeration walks by.
        std::vector<std::wstring> now;
        for (DWORD i = 0;; ++i) {
            wchar_t name[256];
            DWORD nameLength = 256;
            if (RegEnumValueW(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            now.push_back(name);
        }
        // Values that appeared during the run go first; the loop after this writes the saved ones
        // back, which covers both changed and deleted values.
        for (const std::wstring& name : now) {
            const bool kept = std::any_of(values.begin(), values.end(), [&](const Value& v) { return v.name == name; });
            if (!kept) RegDeleteValueW(key, name.c_str());
        }
        for (const Value& v : values)
            RegSetValueExW(key, v.name.c_str(), 0, v.type, v.data.data(), static_cast<DWORD>(v.data.size()));
        RegCloseKey(key);
        // With no key at the start the saved list is empty, so the loop above has already deleted
        // the values, and here the key itself goes. RegDeleteKeyW refuses if the key has subkeys.
        if (!existed) RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
    }

private:
    // Only values directly under this key are saved and restored; subkeys are not visited.
    static constexpr const wchar_t* kKey = L"Software\\KorvalZYN";
    struct Value {
        std::wstring name;
        DWORD type;
        std::vector<BYTE> data;
    };
    bool existed = false;
    std::vector<Value> values;
};

bool pngEncoder(CLSID& out) {
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
    std::vector<BYTE> buffer(size);
    // The reported size is in bytes and exceeds count times the structure, since the strings
    // follow the array in the same block. MimeType points into the buffer, but the CLSID is copied
    // out, so it outlives this function.
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(codecs[i].MimeType) == L"image/png") {
            out = codecs[i].Clsid;
            return true;
        }
    return false;
}

// Shows a page through the editor's own commands.
void showPage(PanelImpl& panel, int32_t page) {
    if (panel.page == page) return;
    // These pages have consecutive buttons from 6 on, so kPageSynth + 2 presses button 8. This
    // test has to come before the kPageWave3 one below, which checks only an upper bound.
    if (page >= kPageSynth && page <= kPageFx) {
        panel.runButton(6 + page - kPageSynth);
        return;
    }
    // When the current page lies outside the synth to FX range, button 43 is run before the target
    // page's own command.
    if (panel.page < kPageSynth || panel.page > kPageFx) panel.runButton(43);
    if (page <= kPageWave3) {
        panel.runButton(23 + page);
    } else if (page == kPageBrowser) {
        panel.openPresetBrowser();
    } else {
        panel.page = page;
        panel.relayout();
    }
    if (panel.page != page) {
        // A page without a command of its own in this build.
        panel.page = page;
        panel.relayout();
    }
    panel.repaintEverything();
}

// A new window scale as the window-size command sets it, but without writing the
// "Scale" setting: other programs reading the user's settings meanwhile see them
// unchanged.
void applyScale(PanelImpl& panel, int32_t percent) {
    // Compares in whole percent, because a factor such as 1.1 is not exact as a float and may not
    // give 110 when multiplied back.
    if (percent == static_cast<int32_t>(std::lround(uiScale() * 100.0f))) return;
    setUiScale(static_cast<float>(percent) / 100.0f);
    panel.dropBackground();
    panel.repaintEverything();
}

// Rounds to the nearest pixel: a design height of 501 at 150 percent gives 751.5, hence 752. The
// result depends on whether the keyboard strip is shown, so it is read from the panel each time.
int32_t pixelHeight(const PanelImpl& panel, int32_t scale) {
    return static_cast<int32_t>(
        std::lround((panel.keyboardShown ? kDesignHeightWithKeyboard : kDesignHeight) * static_cast<float>(scale) / 100.0f));
}

// The second tick runs about 70 ms after the first, so updates that wait for time to pass get a
// chance before the paint.
void settle(PanelImpl& panel) {
    panel.tick();
    Sleep(70);
    panel.tick();
}

std::wstring wide(const std::string& s) { return utf8ToUtf16(s.c_str()); }

std::string narrow(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            // Characters from 0x80 up become several UTF-8 bytes, such as C3 A9 for U+00E9. A
            // failed conversion returns 0 and adds nothing.
            const int n = WideCharToMultiByte(CP_UTF8, 0, &c, 1, buffer, sizeof buffer, nullptr, nullptr);
            out.append(buffer, buffer + std::max(n, 0));
        }
    }
    return out;
}

// Takes a copy so that sorting leaves the caller's samples in order. An even count averages the
// middle two: 1, 2, 3, 4 gives 2.5.
double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

// A negative wantedKind accepts any kind. The result is an index into panel.controls, or -1 when
// nothing on the page matches.
int32_t firstControlOf(const PanelImpl& panel, int32_t page, int32_t wantedKind) {
    for (size_t i = 0; i < panel.controls.size(); ++i)
        if (panel.controls[i].page == page && (wantedKind < 0 || panel.controls[i].kind == wantedKind))
            return static_cast<int32_t>(i);
    return -1;
}

// The page's control with the fewest neighbours near enough to be repainted
// with it (the first of those): hovering it repaints one control.
int32_t loneControlOf(const PanelImpl& panel, int32_t page) {
    int32_t best = -1, fewest = 1 << 30;
    for (size_t i = 0; i < panel.controls.size(); ++i) {
        const PanelControl& c = panel.controls[i];
        // These two kinds cannot be chosen, yet they still count as neighbours of other controls
        // below.
        if (c.page != page || c.kind == kControlLengthMarker || c.kind == kControlCrossover) continue;
        int32_t neighbours = 0;
        for (size_t j = 0; j < panel.controls.size(); ++j) {
            const PanelControl& o = panel.controls[j];
            // Controls whose page is -1 count as neighbours whichever page is asked for.
            if (j == i || (o.page != page && o.page != -1)) continue;
            // The neighbour is grown by 7 on each side and must truly overlap. For a control
            // spanning 100 to 140, one starting at 146 counts (139 < 140) and one at 147 does not.
            if (o.x - 7 < c.x + c.width && o.x + o.width + 7 > c.x && o.y - 7 < c.y + c.height && o.y + o.height + 7 > c.y)
                ++neighbours;
        }
        // The strict comparison keeps the first control on a tie.
        if (neighbours < fewest) {
            fewest = neighbours;
            best = static_cast<int32_t>(i);
        }
    }
    return best;
}

// Prints median paint times for each scale and page. Painting goes into a bitmap in memory, and an
// empty page or scale list stands for all of them.
int runBench(PanelImpl& panel, engine::Synth& synth, const Options& o) {
    std::vector<int32_t> pages = o.pages, scales = o.scales;
    if (pages.empty())
        for (const auto& p : kzsnapshot::kPages) pages.push_back(p.page);
    if (scales.empty()) scales.assign(std::begin(kzsnapshot::kScales), std::end(kzsnapshot::kScales));
    using Clock = std::chrono::steady_clock;
    for (int32_t scale : scales) {
        applyScale(panel, scale);
        for (int32_t page : pages) {
            showPage(panel, page);
            settle(panel);
            const int32_t w = windowWidth(), h = pixelHeight(panel, scale);
            Gdiplus::Bitmap bitmap(w, h, PixelFormat32bppPARGB);
            Gdiplus::Graphics graphics(&bitmap);
            if (page == kPageController) {
                // Past the controller page's repaint after a message heard.
                std::unique_ptr<Canvas> first = makeGdiplusCanvas(graphics);
                panel.paintPanel(*first, true);
                Sleep(720);
                panel.tick();
            }
            // The canvas is made before the clock starts, so its setup is not timed. A new one per
            // paint makes calls the count for that paint alone.
            auto paintOnce = [&](bool full, uint64_t& calls) {
                std::unique_ptr<Canvas> canvas = makeGdiplusCanvas(graphics);
                const auto start = Clock::now();
                panel.paintPanel(*canvas, full);
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                calls = canvas->calls();
                return ms;
            };
            uint64_t calls = 0;
            std::vector<double> fullCalls, partialCalls;
            paintOnce(true, calls);  // the background is made
            std::vector<double> full, rebuild, partial;
            // The synth page's partial paint turns a knob; elsewhere a control's hover state is
            // toggled. If neither is found only the meter values change.
            const int32_t knob = page == kPageSynth ? firstControlOf(panel, page, kControlKnob) : -1;
            const int32_t hovered = page == kPageSynth ? -1 : loneControlOf(panel, page);
            // The order within a round matters: the full paint uses the background left by the
            // previous paint, the second has to rebuild it, and the partial one finds it ready
            // again.
            for (int32_t r = 0; r < o.repeat; ++r) {
                full.push_back(paintOnce(true, calls));
                fullCalls.push_back(static_cast<double>(calls));
                panel.dropBackground();
                rebuild.push_back(paintOnce(true, calls));
                // A typical tick: the meters and one control.
                synth.peakL.store(r % 2 ? 0.3f : 0.6f);
                // Alternating values make each round differ from the last, so the paint has a
                // change to show: the left peak goes 0.6, 0.3, 0.6 and so on.
                synth.peakR.store(r % 2 ? 0.25f : 0.5f);
                if (knob >= 0) {
                    const int32_t p = panel.controls[knob].param;
                    synth.params[p].store(r % 2 ? 0.3f : 0.7f);
                } else if (hovered >= 0) {
                    panel.hoveredItem = panel.hoveredItem == hovered ? kItemNone : hovered;
                }
                partial.push_back(paintOnce(false, calls));
                // Replaces the count from the rebuild paint, which is not reported.
                partialCalls.push_back(static_cast<double>(calls));
            }
            std::printf("bench page=%s scale=%d full_ms=%.2f rebuild_ms=%.2f partial_ms=%.2f full_calls=%.0f "
                        "partial_calls=%.0f\n",
                        kzsnapshot::pageName(page), scale, median(full), median(rebuild), median(partial),
                        median(fullCalls), median(partialCalls));
            // The live displays: an analyser update on the FX page, one band's
            // meters moving on the compressor page, each repainted as a tick would.
            if (page == kPageFx || page == kPageCompressor) {
                std::vector<double> live;
                for (int32_t r = 0; r < o.repeat; ++r) {
                    if (page == kPageFx) {
                        // Shifts the sine by 97 samples per round so the scope's content changes
                        // each time. The write position moves on by 512 as well: 1, 513, 1025.
                        for (int32_t i = 0; i < engine::kScopeSize; ++i)
                            synth.scope[i].store(static_cast<float>(0.5 * std::sin(0.02 * (i + 97 * r))));
                        synth.scopeWrite.store(static_cast<uint32_t>(r * 512 + 1));
                        // Dating the last analyser update 1000 ticks back lets the tick below see
                        // its interval as elapsed without a wait.
                        panel.spectrumTiming.tick = tickCount() - 1000;
                    } else {
                        synth.fx.compLevelDb[1].store(r % 2 ? -30.0f : -12.0f);
                        synth.fx.compGainDb[1].store(r % 2 ? -2.0f : -7.0f);
                    }
                    // The tick runs outside the timed part; the figure printed is the paint alone.
                    panel.tick();
                    live.push_back(paintOnce(false, calls));
                }
                std::printf("bench page=%s scale=%d tick=%s ms=%.2f\n", kzsnapshot::pageName(page), scale,
                            page == kPageFx ? "spectrum" : "meters", median(live));
                std::fflush(stdout);
            }
        }
    }
    return 0;
}

// Writes one PNG per scale, skin and page, and stops at the first that cannot be saved. Pictures
// already written stay in the folder.
int runSnapshots(PanelImpl& panel, const Options& o) {
    CLSID png;
    if (!pngEncoder(png)) return refuse("GDI+ has no PNG encoder");
    std::vector<int32_t> pages = o.pages, skins = o.skins, scales = o.scales;
    if (pages.empty())
        for (const auto& p : kzsnapshot::kPages) pages.push_back(p.page);
    if (skins.empty()) skins = {0, 1, 2};
    if (scales.empty()) scales.assign(std::begin(kzsnapshot::kScales), std::end(kzsnapshot::kScales));
    const std::wstring folder = wide(o.out);
    for (int32_t scale : scales) {
        applyScale(panel, scale);
        for (int32_t skin : skins) {
            setSkinIndex(skin);
            for (int32_t page : pages) {
                showPage(panel, page);
                settle(panel);
                const int32_t w = windowWidth(), h = pixelHeight(panel, scale);
                Gdiplus::Bitmap bitmap(w, h, PixelFormat32bppPARGB);
                std::vector<std::wstring> cut;
                int32_t status = 0;
                {
                    // This inner block destroys the canvas and the Graphics before the bitmap is
                    // saved. The status has to be read while the canvas still exists.
                    Gdiplus::Graphics graphics(&bitmap);
                    std::unique_ptr<Canvas> canvas = makeGdiplusCanvas(graphics);
                    // The canvas keeps a pointer to this list, which is why the list is declared
                    // outside the block and outlives it.
                    canvas->cutTexts = &cut;
                    panel.paintPanel(*canvas, true);
                    status = canvas->status();
                }
                const std::string name = std::string(kzsnapshot::pageName(page)) + "-" + kzsnapshot::kSkinNames[skin] +
                                         "-" + std::to_string(scale) + ".png";
                // Follows the style of the folder as typed: "a/b" is joined with a slash, "shots"
                // with a backslash.
                const std::string separator = o.out.find('/') != std::string::npos ? "/" : "\\";
                const std::string shown = o.out + separator + name;
                const std::wstring path = wide(shown);
                const std::wstring temporary = path + L".tmp";
                // Saving under a .tmp name and then replacing keeps an earlier picture intact
                // until the new one is complete. On failure the .tmp is deleted.
                if (bitmap.Save(temporary.c_str(), &png, nullptr) != Gdiplus::Ok ||
                    !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                    DeleteFileW(temporary.c_str());
                    return refuse("cannot write \"" + shown + "\"");
                }
                const std::wstring family = panel.fontFamily ? panel.fontFamily->name() : std::wstring();
                // The drawing status and the number of cut texts are only printed; they do not
                // affect the exit code.
                std::printf("wrote %s %dx%d font=\"%s\" status=%d cut=%zu\n", shown.c_str(), w, h,
                            narrow(family).c_str(), status, cut.size());
                for (const std::wstring& text : cut) std::printf("cut: \"%s\"\n", narrow(text).c_str());
                std::fflush(stdout);
            }
        }
    }
    return 0;
}

int run(const std::vector<std::string>& args) {
    Options o;
    const kzsnapshot::ParseError error = kzsnapshot::parseOptions(args, o);
    // Help is answered before the parse error is looked at, so it wins even if another argument is
    // bad.
    if (o.help) {
        std::fputs(kzsnapshot::usageText(), stdout);
        return 0;
    }
    if (!error.message.empty()) {
        std::fprintf(stderr, "kz-snapshot: %s\n\n%s", error.message.c_str(), kzsnapshot::usageText());
        return error.usage ? 1 : 2;
    }
    // Everything is checked before anything is written.
    std::vector<uint8_t> state;
    // The file is read now so that an unreadable one is refused early; its bytes are applied only
    // after the demo sound.
    if (!o.stateFile.empty()) {
        const std::string why = kzrender::readStateFile(o.stateFile, state);
        if (!why.empty()) return refuse("cannot read \"" + o.stateFile + "\": " + why);
    }
    // A benchmark writes no pictures, so it needs no folder.
    if (!o.bench) {
        const std::wstring folder = wide(o.out);
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return refuse("\"" + o.out + "\" is not a folder");
        const std::wstring probe = folder + L"\\.kz-snapshot-probe.tmp";
        // Actually creates a file, since the folder attribute alone does not show that writing is
        // allowed. Delete-on-close makes the CloseHandle below remove it.
        HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file == INVALID_HANDLE_VALUE) return refuse("cannot write into \"" + o.out + "\"");
        CloseHandle(file);
    }

    std::unique_ptr<engine::Synth> synth;
    try {
        synth = std::make_unique<engine::Synth>();
        synth->setSampleRate(48000.0);
    } catch (const std::bad_alloc&) {
        return refuse("not enough memory for the engine");
    }
    if (!o.plain && !o.bench) kzsnapshot::applyDemoSound(*synth);
    // A benchmark gets the demo sound and notes even with --plain, so its figures do not depend on
    // that option.
    if (o.bench) kzsnapshot::applyDemoSound(*synth);
    if (!state.empty() && !engine::Synth::readState(*synth, state.data(), state.size(), nullptr, nullptr))
        return refuse("\"" + o.stateFile + "\" is not a KorvalZYN sound state");
    // Single settings come after the demo sound and the state, so they override both.
    for (const kzrender::ParamSetting& s : o.settings) synth->params[s.index].store(s.normalized);
    // Runs last so the notes sound with the final settings. At 48000 it renders 93 blocks of 512
    // frames and one of 384.
    if (!o.plain || o.bench) kzsnapshot::playDemoNotes(*synth);

    // Created after the checks, so a refused run leaves the registry alone, and before the panel
    // exists. Its destructor runs on return, once the panel is closed.
    SettingsGuard settings;
    startGdiplus();
    resetPanelProcessState();
    const bool standalone = o.host == HostKind::Standalone;
    // Negative means no choice was made, and the strip then follows the host: shown for
    // standalone, hidden otherwise. It is set before the panel is created.
    if (o.keyboard >= 0)
        setKeyboardStripFlag(standalone, o.keyboard == 1);
    else
        setKeyboardStripFlag(standalone, standalone);
    // Has to be in place before createPanel, which is to get the quiet window; it is reset once
    // the panel has closed.
    setPanelWindowFactory(makeQuietPanelWindow);
    SnapshotHost host(synth.get(), o.host);
    auto* panel = static_cast<PanelImpl*>(createPanel(nullptr, &host));
    // The status is kept rather than returned at once, so the panel is closed and the factory
    // reset after a failure too.
    const int status = o.bench ? runBench(*panel, *synth, o) : runSnapshots(*panel, o);
    panel->close();
    setPanelWindowFactory(nullptr);
    return status;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    // Skips the program name and hands the parser UTF-8 text, the form wide turns back into UTF-16
    // for file calls.
    for (int i = 1; i < argc; ++i) args.push_back(narrow(argv[i]));
    return run(args);
}
