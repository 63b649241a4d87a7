// Drawn-wave editing through the driver: opening an oscillator's editor, strokes in
// the Shape and Harmonics views, the basic shapes, Smooth, Normalise and Invert, and
// saving a wave where it cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/wave_files.h"
#include "engine/synth.h"
#include "library/file_faults.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "panel/wave_editing.h"
#include "platform/memory/memory_panel.h"

namespace {

namespace fs = std::filesystem;

// Clicks and strokes go through a driver to a real panel, and the tests compare what they leave
// behind: the panel's edited wave, the engine's own copy, the undo steps and the calls made to the
// host. Opening an oscillator's editor comes first in the tests that use the panel, since it fills
// the edited wave and already adds one undo step. Buttons are found in design units and scaled for
// the click, while strokes are given in design units directly. A button that cannot be found fails
// the test but ends only this helper, so the test carries on.
void clickButton(PanelDriver& d, int32_t id) {
    DesignPoint p;
    std::string error;
    ASSERT_TRUE(d.locate("button:" + std::to_string(id), p, error)) << error;
    d.click(p.x * d.scale(), p.y * d.scale());
}

// The engine keeps its samples apart from the panel's editedWave. Reading them here proves that an
// edit reached the sound and not just the picture.
std::vector<float> engineWave(PanelDriver& d, int32_t o) {
    std::vector<float> w(512);
    d.synth().drawnWaves[o].copySamples(w.data());
    return w;
}

// The x of sample i's middle and the y of a value in the drawing area.
float xOf(const PanelImpl& p, int32_t i) { return p.waveEditorArea.x + (i + 0.5f) * p.waveEditorArea.width / 512.0f; }
// Values run from 1 at the top edge to -1 at the bottom, so 0 is at half the height and 0.5 a
// quarter of the way down.
float yOf(const PanelImpl& p, float v) { return p.waveEditorArea.y + (1.0f - v) * p.waveEditorArea.height / 2.0f; }

TEST(WaveEditing, OpeningASuperSawWithoutADrawnWaveCopiesItsCycleAndSelectsDrawnInOneStep) {
    PanelDriver d;
    ASSERT_EQ(d.synth().drawnWaves[0].on.load(), 0);
    ASSERT_EQ(d.synth().params[0].load(), 0.0f);  // Super Saw
    // Taking the log empties it, so the comparison further down sees only the calls caused by the
    // click.
    d.takeHostLog();
    clickButton(d, 23);
    EXPECT_EQ(d.panel().page, 0);
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    EXPECT_EQ(d.synth().params[0].load(), 1.0f);  // Drawn
    const std::vector<float> w = engineWave(d, 0);
    for (int32_t i = 0; i < 512; ++i) {
        // The copied cycle is a single rising saw taken at the middle of each sample: sample 0 is
        // 1/512 - 1 = -0.998 and sample 256 is 1/512 = 0.002.
        EXPECT_FLOAT_EQ(w[i], 2.0f * (i + 0.5f) / 512.0f - 1.0f) << i;
        EXPECT_EQ(d.panel().editedWave[i], w[i]) << i;
    }
    const std::vector<std::string> log = d.takeHostLog();
    // The parameter change is wrapped in one begin and end pair and the new wave is reported once
    // after it, which fits the single undo step.
    EXPECT_EQ(log, (std::vector<std::string>{"beginEdit 0", "performEdit 0 1", "endEdit 0", "stateChanged"}));
    // Again, through its tab: nothing more to undo.
    clickButton(d, 26);
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    EXPECT_EQ(d.failure(), "");
}

TEST(WaveEditing, AFastStrokeLeavesNoGaps) {
    PanelDriver d;
    clickButton(d, 23);
    PanelImpl& p = d.panel();
    d.pressAt({xOf(p, 10), yOf(p, -0.5f)});
    // Only two pointer positions are sent, so the samples between them must be filled in along a
    // line. Sample 205, halfway, gets -0.5 + 195 / 390 = 0.
    d.moveTo({xOf(p, 400), yOf(p, 0.5f)});  // one jump across most of the wave
    d.release();
    const std::vector<float> w = engineWave(d, 0);
    for (int32_t i = 10; i <= 400; ++i) {
        const float want = -0.5f + (i - 10) / 390.0f;
        EXPECT_NEAR(w[i], want, 0.004f) << i;
    }
    EXPECT_FLOAT_EQ(w[401], 2.0f * 401.5f / 512.0f - 1.0f);  // untouched
    EXPECT_EQ(p.undoStack.size(), 2u);                         // opening, then the stroke
}

TEST(WaveEditing, ShiftDrawsOneStraightLineFromTheStrokesStart) {
    PanelDriver d;
    clickButton(d, 23);
    PanelImpl& p = d.panel();
    // Taken after opening but before the press, as this is the wave that everything outside the
    // final line must return to.
    const std::vector<float> atPress = engineWave(d, 0);
    d.pressAt({xOf(p, 100), yOf(p, 0.8f)}, true);
    d.moveTo({xOf(p, 300), yOf(p, -0.8f)}, true);
    d.moveTo({xOf(p, 250), yOf(p, 0.0f)}, true);  // back again
    // Each move replaces the line instead of adding to it. The move to 300 changed samples 201 to
    // 300, and ending at 200 has to give them back their values from the press, compared exactly
    // below.
    d.moveTo({xOf(p, 200), yOf(p, -0.8f)}, true);
    d.release();
    const std::vector<float> w = engineWave(d, 0);
    for (int32_t i = 0; i < 512; ++i) {
        if (i >= 100 && i <= 200)
            EXPECT_NEAR(w[i], 0.8f - 1.6f * (i - 100) / 100.0f, 0.004f) << i;
        else
            EXPECT_EQ(w[i], atPress[i]) << i;
    }
}

TEST(WaveEditing, ThirtyTwoFullBarsGiveAmplitudeOnePointTwoEightAndAClippedWave) {
    PanelDriver d;
    clickButton(d, 23);
    clickButton(d, 30);
    PanelImpl& p = d.panel();
    ASSERT_EQ(p.waveView, 1);
    const DesignRect& r = p.waveEditorArea;
    // Copied after the switch to the Harmonics view, so that it holds the saw's own harmonics
    // before any bar is drawn.
    const std::vector<std::complex<double>> before = p.harmonics;
    // The stroke runs one unit below the top, from inside the first bar to inside the last, and
    // the bars between must follow without pointer positions of their own.
    d.pressAt({r.x + 2, r.y + 1});
    d.moveTo({r.x + r.width - 2, r.y + 1});
    d.release();
    // A bar's amplitude is 1.28 times the square of its height as a fraction of the area. One unit
    // below the top that fraction is (height - 1) / height, hence slightly under 1.28.
    for (int32_t k = 1; k <= 32; ++k) EXPECT_NEAR(std::abs(p.harmonics[k]), 1.28 * std::pow((r.height - 1) / r.height, 2), 1e-6) << k;
    // The bars set only their own harmonics; the rest of the saw's stay as they were.
    for (int32_t k = 33; k < 256; ++k) EXPECT_EQ(p.harmonics[k], before[k]) << k;
    float lo = 2, hi = -2;
    for (float v : p.editedWave) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The harmonics keep their full amplitudes while the samples made from them are limited, so
    // both ends are exactly 1 and -1.
    EXPECT_EQ(hi, 1.0f);
    EXPECT_EQ(lo, -1.0f);
    EXPECT_EQ(engineWave(d, 0), std::vector<float>(p.editedWave, p.editedWave + 512));
}

TEST(WaveEditing, ABarUnderOneAndAHalfPercentRemovesItsHarmonic) {
    PanelDriver d;
    clickButton(d, 23);
    clickButton(d, 30);
    PanelImpl& p = d.panel();
    const DesignRect& r = p.waveEditorArea;
    // Bars start at harmonic 1, so the fifth covers 4/32 to 5/32 of the width and 4.5/32 is its
    // middle.
    const float bar5 = r.x + (4.5f / 32.0f) * r.width;  // harmonic 5
    d.pressAt({bar5, r.y + r.height / 2});
    d.release();
    // Half height gives 1.28 * 0.5 * 0.5 = 0.32.
    EXPECT_NEAR(std::abs(p.harmonics[5]), 1.28 * 0.25, 1e-6);
    // A height of 1.4 percent is under the limit and must give exactly zero. By the square rule
    // alone it would leave a small remainder of about 0.00025.
    d.pressAt({bar5, r.y + r.height * (1 - 0.014f)});
    d.release();
    EXPECT_EQ(std::abs(p.harmonics[5]), 0.0);
    // Just above the threshold it stays.
    d.pressAt({bar5, r.y + r.height * (1 - 0.02f)});
    d.release();
    EXPECT_NEAR(std::abs(p.harmonics[5]), 1.28 * 0.02 * 0.02, 1e-5);
}

// Sampling at (i + 0.5) / 512 means no sample falls on a corner or a jump. The triangle shows its
// three parts: 4t at the start, 2 - 4t in the middle and 4t - 4 at the end, so sample 500 is
// 3.90625 - 4 = -0.09375. The square changes sign between samples 255 and 256, the pulse a quarter
// of the way in, between 127 and 128.
TEST(WaveEditing, BasicShapesAreSampledAtTheMiddleOfEachPoint) {
    struct Case {
        int32_t shape;
        int32_t i;
        double want;
    } cases[] = {
        {kWaveSine, 128, std::sin(2 * M_PI * 128.5 / 512)},
        {kWaveTriangle, 0, 4 * 0.5 / 512},
        {kWaveTriangle, 256, 2 - 4 * 256.5 / 512},
        {kWaveTriangle, 500, 4 * 500.5 / 512 - 4},
        {kWaveSaw, 0, 2 * 0.5 / 512 - 1},
        {kWaveSquare, 255, 0.85},
        {kWaveSquare, 256, -0.85},
        {kWavePulse, 127, 0.85},
        {kWavePulse, 128, -0.85},
    };
    float out[512];
    for (const Case& c : cases) {
        makeWaveShape(out, c.shape, 0.5f);
        EXPECT_NEAR(out[c.i], c.want, 1e-6) << c.shape << " " << c.i;
    }
    // The Super Saw is the weighted sum as it is: its peak is not 1.
    makeWaveShape(out, kWaveSuperSaw, 0.5f);
    // Taking off the whole part wraps a shifted phase back into one cycle: at t = 0.25 the shift
    // of 0.787 gives 1.037, which becomes 0.037 and so -0.926.
    auto saw = [](double u) { return 2 * (u - std::floor(u)) - 1; };
    float peak = 0;
    for (int32_t i = 0; i < 512; ++i) {
        const double t = (i + 0.5) / 512;
        // One saw at full weight and six shifted ones at 0.52 are added, and the sum is scaled by
        // 0.52. Stretching the result to a peak of 1 would break this comparison.
        const double want = 0.52 * (saw(t) + 0.52 * (saw(t + 0.318) + saw(t + 0.071) + saw(t + 0.533) + saw(t + 0.787) +
                                                     saw(t + 0.167) + saw(t + 0.641)));
        EXPECT_NEAR(out[i], want, 1e-6) << i;
        peak = std::max(peak, std::fabs(out[i]));
    }
    EXPECT_GT(std::fabs(peak - 1.0f), 0.01f);
}

TEST(WaveEditing, ShapeButtonsSmoothNormaliseAndInvertAreEachAnUndoStepThatTellsTheHost) {
    struct Case {
        int32_t button;
        // Each function turns a copy of the wave from before the click into the expected one. The
        // comparison is exact, so the button must do the same arithmetic and nothing more.
        std::function<void(float*)> expect;  // from the wave before
    } cases[] = {
        {31, [](float* w) { makeWaveShape(w, kWaveSine, 0.5f); }},
        {34, [](float* w) { makeWaveShape(w, kWaveSquare, 0.5f); }},
        {36, [](float* w) { makeWaveShape(w, kWaveSuperSaw, 0.5f); }},
        {37, [](float* w) { smoothWave(w); }},
        {38, [](float* w) { normaliseWave(w); }},
        {39, [](float* w) {
             for (int32_t i = 0; i < 512; ++i) w[i] = -w[i];
         }},
    };
    for (const Case& c : cases) {
        PanelDriver d;
        // A new driver for each case keeps the edits from building on one another. Using the
        // second oscillator also shows that the edit goes to index 1 in the engine and not to the
        // first wave.
        clickButton(d, 24);  // oscillator 2
        std::vector<float> want(d.panel().editedWave, d.panel().editedWave + 512);
        c.expect(want.data());
        d.takeHostLog();
        const size_t undo = d.panel().undoStack.size();
        clickButton(d, c.button);
        EXPECT_EQ(d.panel().undoStack.size(), undo + 1) << c.button;
        EXPECT_EQ(std::vector<float>(d.panel().editedWave, d.panel().editedWave + 512), want) << c.button;
        EXPECT_EQ(engineWave(d, 1), want) << c.button;
        // The oscillator is already set to Drawn when the button is pressed, so no parameter edit
        // is expected, only the notice that the state changed.
        EXPECT_EQ(d.takeHostLog(), std::vector<std::string>{"stateChanged"}) << c.button;
    }
}

// Smoothing must treat the wave as a loop. Sample 0 has 511 as its neighbour across the wrap, just
// as 256 has 255, so both corners should soften by the same amount. If the ends were handled
// differently, the halves would no longer mirror each other.
TEST(WaveEditing, SmoothSoftensASquaresCornersAlikeAcrossTheWrap) {
    PanelDriver d;
    clickButton(d, 23);
    clickButton(d, 34);  // Square
    clickButton(d, 37);
    clickButton(d, 37);
    const float* w = d.panel().editedWave;
    // The corner at the cycle's end and the one in the middle soften the same way.
    for (int32_t i = 0; i < 256; ++i) EXPECT_NEAR(w[i], -w[(i + 256) % 512], 1e-6) << i;
    for (int32_t i = 0; i < 512; ++i) EXPECT_NEAR(w[i], -w[511 - i], 1e-6) << i;
    // The first sample is pulled towards the negative side but not past zero, while sample 128,
    // far from both corners, keeps its level.
    EXPECT_LT(w[0], 0.85f);
    EXPECT_GT(w[0], 0.0f);
    EXPECT_NEAR(w[128], 0.85f, 1e-6);
}

TEST(WaveEditing, NormaliseOnAFlatWaveChangesNothingButIsStillAnUndoStep) {
    PanelDriver d;
    clickButton(d, 23);
    PanelImpl& p = d.panel();
    // A constant wave has no range to stretch, so scaling by its range would divide by zero. The
    // values must come back exactly as they were.
    for (float& v : p.editedWave) v = 0.3f;
    d.takeHostLog();
    const size_t undo = p.undoStack.size();
    clickButton(d, 38);
    EXPECT_EQ(p.undoStack.size(), undo + 1);
    for (float v : p.editedWave) EXPECT_EQ(v, 0.3f);
    EXPECT_EQ(d.takeHostLog(), std::vector<std::string>{"stateChanged"});
    // A real wave is centred and stretched to -1..+1.
    for (int32_t i = 0; i < 512; ++i) p.editedWave[i] = 0.2f + 0.1f * std::sin(2 * M_PI * i / 512);
    clickButton(d, 38);
    float lo = 2, hi = -2;
    for (float v : p.editedWave) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_NEAR(lo, -1.0f, 1e-5);
    EXPECT_NEAR(hi, 1.0f, 1e-5);
}

// Gives each saving test an empty folder of its own, named after the run's seed and the test.
// Leftovers are removed before as well as after, since a run that stopped early may have left a
// folder with the same name.
class WaveSaving : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("kz-wave-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // Disarms a write fault that was set but not used up, so that it cannot fail a write in a
        // later test.
        file_faults::failNext(file_faults::Stage::Write, 0);
        // With an error code the removal reports a failure instead of throwing out of the
        // clean-up.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

// Reads in binary so that the bytes compare unchanged. A file that cannot be opened gives an empty
// string, which then fails the comparison with the expected contents.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(WaveSaving, SavesTheWaveFileWhereTheDialogSays) {
    PanelDriver d;
    clickButton(d, 23);
    const fs::path target = folder / "My wave.wav";
    // The dialog's answer has to be set before the click, because the save runs while the click is
    // handled.
    d.window().nextSavePath = target.string();
    clickButton(d, 41);
    ASSERT_EQ(d.window().saveRequests.size(), 1u);
    EXPECT_EQ(d.window().saveRequests[0].folder, wavesFolder());
    EXPECT_EQ(d.window().saveRequests[0].name, "My wave");
    EXPECT_EQ(d.window().saveRequests[0].extension, "wav");
    const std::vector<uint8_t> want = encodeWaveFile(d.panel().editedWave);
    EXPECT_EQ(readAll(target), std::string(want.begin(), want.end()));
    EXPECT_TRUE(d.window().messages.empty());
    EXPECT_EQ(d.panel().undoStack.size(), 1u);  // saving changes nothing in the sound
}

TEST_F(WaveSaving, AFolderThatCannotBeWrittenShowsTheMessageAndLeavesTheOldFile) {
    PanelDriver d;
    clickButton(d, 23);
    // A folder that cannot hold files: its name is taken by a plain file.
    std::ofstream(folder / "not a folder") << "x";
    d.window().nextSavePath = (folder / "not a folder" / "My wave.wav").string();
    clickButton(d, 41);
    ASSERT_EQ(d.window().messages.size(), 1u);
    EXPECT_EQ(d.window().messages[0], L"The wave could not be saved there. Try another folder.");
    // A write that fails after the file was opened keeps the wave it was to replace.
    const fs::path old = folder / "Old wave.wav";
    // The temporary stream closes at the end of this statement, so the old contents are on disk
    // before the save tries to replace them.
    std::ofstream(old, std::ios::binary) << "the old wave";
    d.window().nextSavePath = old.string();
    // Armed right before the click, so that the write that fails is the one made by the save.
    file_faults::failNext(file_faults::Stage::Write, 1);
    clickButton(d, 41);
    ASSERT_EQ(d.window().messages.size(), 2u);
    EXPECT_EQ(d.window().messages[1], kWaveNotSaved);
    EXPECT_EQ(readAll(old), "the old wave");
    size_t entries = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        (void)e;
        ++entries;
    }
    // The two are the plain file and the old wave. A third would be a partly written file left by
    // the failed save.
    EXPECT_EQ(entries, 2u);  // no temporary left behind
}

TEST(WaveEditing, LoadMenuOffersMyWavesAndTheFileAndFolderEntries) {
    PanelDriver d;
    clickButton(d, 23);
    // A choice of 0 matches neither entry's id, so this first click only records what the menu
    // offers.
    d.window().nextMenuChoice = 0;
    clickButton(d, 40);
    ASSERT_EQ(d.window().menus.size(), 1u);
    const std::vector<MenuItem>& menu = d.window().menus.back();
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_EQ(menu[0].text, L"My waves");
    EXPECT_TRUE(menu[1].separator);
    EXPECT_EQ(menu[2].id, 1);
    EXPECT_EQ(menu[2].text, L"Open a file...");
    EXPECT_EQ(menu[3].id, 2);
    EXPECT_EQ(menu[3].text, L"Open wave folder");
    // "Open a file..." cancelled: nothing changes.
    d.window().nextMenuChoice = 1;
    // Choice 1 leads on to the file dialog, whose request must list both file types. As no file is
    // chosen, the undo count stays at the one step from opening the editor.
    clickButton(d, 40);
    EXPECT_EQ(d.window().openRequests.back(), (std::vector<std::string>{"wav", "mp3"}));
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
}

}  // namespace
