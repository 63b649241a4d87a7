// The standalone's host menu and its commands, and the panel's host operations.
#include "platform/services.h"
#include "tests/standalone/standalone_fixture.h"

using HostMenu = StandaloneTest;

namespace {

// The endpoint ids count from 0, while menu id 20000 is the default, so entry i gets command 20001
// + i: with outputs(3), command 20002 means "{endpoint-1}".
std::vector<AudioDevice> outputs(int count) {
    std::vector<AudioDevice> list;
    for (int i = 0; i < count; ++i)
        list.push_back({L"{endpoint-" + std::to_wstring(i) + L"}", L"Speakers " + std::to_wstring(i)});
    return list;
}

}  // namespace

TEST_F(HostMenu, AudioOutputsBuffersAndStatus) {
    // 95 devices are more than the menu lists, which brings out the limit checked below.
    standin::setAudioOutputs(outputs(95), L"Speakers 3");
    app->setAudioStatus(L"48 kHz, buffer 10.0 ms");
    std::vector<MenuItem> items;
    app->appendHostMenu(items);
    ASSERT_EQ(items.size(), 3u);
    const auto& audio = items[0].children;
    EXPECT_EQ(items[0].text, L"Audio output");
    EXPECT_EQ(audio[0].id, 20000);
    EXPECT_EQ(audio[0].text, L"Windows default: Speakers 3");
    EXPECT_TRUE(audio[0].checked);
    // Entry 0 is the default, so entries 1 to 90 are devices 0 to 89. The separator right after
    // them shows that the last five of the 95 are left out, which keeps device ids below the
    // buffer ids at 20100.
    EXPECT_EQ(audio[90].id, 20090);
    EXPECT_TRUE(audio[91].separator);
    EXPECT_EQ(audio[92].id, 20100);
    EXPECT_EQ(audio[92].text, L"Short buffer: plays at once");
    // With no buffer setting stored, the middle of the three choices (20101) is the one in use.
    EXPECT_TRUE(audio[93].checked);
    EXPECT_EQ(audio[94].text, L"Long buffer: for a busy computer");
    // The status line is information, so it is disabled and cannot be chosen.
    EXPECT_TRUE(audio[96].disabled);
    EXPECT_EQ(audio[96].text, L"48 kHz, buffer 10.0 ms");
    // An empty input list still gets one entry, so the submenu is never blank.
    EXPECT_EQ(items[1].children.at(0).text, L"No MIDI inputs found. Plug one in and it is used at once");
    EXPECT_EQ(items[2].id, 20300);
    EXPECT_TRUE(items[2].checked);
}

TEST_F(HostMenu, ChoosingAnOutputOrBufferRestartsAudioAndStoresIt) {
    standin::setAudioOutputs(outputs(3), L"");
    std::vector<MenuItem> items;
    app->appendHostMenu(items);
    app->onHostMenuCommand(20002);
    EXPECT_EQ(app->outputChoice, fnvKey(L"{endpoint-1}"));
    // The key is stored as a signed setting and cast back for the comparison. fnvKey keeps its
    // keys below 0x80000000, so nothing is lost on the way.
    EXPECT_EQ(uint32_t(readSetting("App output", 0)), app->outputChoice);
    EXPECT_EQ(standin::audioStarts().back(), L"{endpoint-1}");
    app->onHostMenuCommand(20002);  // the output already in use restarts all the same
    // SetUp cleared the list of starts, so two entries mean one start for each of the two
    // commands.
    EXPECT_EQ(standin::audioStarts().size(), 2u);
    app->onHostMenuCommand(20102);
    EXPECT_EQ(app->bufferChoice, 2u);
    EXPECT_EQ(readSetting("App buffer", 0), 2);
    app->onHostMenuCommand(20000);
    // 0 stands for the default output. No device can collide with it, because fnvKey sets the
    // lowest bit of its keys.
    EXPECT_EQ(app->outputChoice, 0u);
    EXPECT_EQ(standin::audioStarts().back(), L"");
    // A chosen output that is gone starts the default.
    app->outputChoice = fnvKey(L"{gone}");
    app->restartAudio();
    EXPECT_EQ(standin::audioStarts().back(), L"");
    // Ids that name nothing do nothing.
    const size_t starts = standin::audioStarts().size();
    // These sit at the edges of the id ranges: below the first, just past the three outputs (20001
    // to 20003), the end of the output range, just past the three buffers, a MIDI input with none
    // present, and just past the keyboard switch.
    for (int id : {19999, 20004, 20099, 20103, 20250, 20301}) app->onHostMenuCommand(id);
    EXPECT_EQ(standin::audioStarts().size(), starts);
}

TEST_F(HostMenu, MidiInputsAreShownAndSwitched) {
    memory_services::setMidiInputNames({"Keys", "Pads"});
    // Input 1, "Pads", refuses to open.
    standin::setFailingMidiInputs({1});
    app->refreshMidiInputs();
    std::vector<MenuItem> items;
    app->appendHostMenu(items);
    ASSERT_EQ(items[1].children.size(), 2u);
    EXPECT_EQ(items[1].children[1].text, L"Pads (in use by another program)");
    // The check mark shows the user's switch, not whether the device opened, so a busy input stays
    // checked.
    EXPECT_TRUE(items[1].children[1].checked);
    app->onHostMenuCommand(20200);
    // The setting records "off", so an input with no setting counts as enabled. The fallback
    // passed here is the opposite of the expected value, so a missing setting fails the check.
    EXPECT_EQ(readSetting(midiInputOffSettingName(fnvKey(L"Keys")), 0), 1);
    EXPECT_EQ(app->inputEnabled, (std::vector<uint8_t>{0, 1}));
    app->onHostMenuCommand(20200);
    EXPECT_EQ(readSetting(midiInputOffSettingName(fnvKey(L"Keys")), 1), 0);
    EXPECT_EQ(app->inputEnabled, (std::vector<uint8_t>{1, 1}));
}

TEST_F(HostMenu, ComputerKeyboardSwitchReleasesHeldKeys) {
    app->computerKey(true, (0x1Eu << 16) | 1u, false, false);
    // Throws away the note on from the key press, so that the later drain sees just what the
    // switch itself sends.
    app->midiRing.drain([](uint32_t) {});
    app->onHostMenuCommand(20300);
    EXPECT_FALSE(app->computerKeysOn);
    EXPECT_EQ(readSetting("App keys", 1), 0);
    // -1 tells the panel that the computer keyboard plays nothing at present.
    EXPECT_EQ(app->computerKeyboardBaseNote(), -1);
    std::vector<uint32_t> seen;
    app->midiRing.drain([&](uint32_t m) { seen.push_back(m); });
    // The key was still down when the switch went off. Without this note off its note would sound
    // on, since later key events are no longer taken.
    EXPECT_EQ(seen, (std::vector<uint32_t>{packMidi(0x80, 60, 0)}));
}

TEST_F(HostMenu, PanelHostOperations) {
    app->performEdit(185, 0.5f);
    app->performEdit(-1, 0.5f);
    // Edits are limited to 0..1: 1.7 is stored as 1.0 and -0.2 as 0.0.
    app->performEdit(10, 1.7f);
    EXPECT_EQ(app->engine.params[10].load(), 1.0f);
    app->performEdit(10, -0.2f);
    EXPECT_EQ(app->engine.params[10].load(), 0.0f);

    app->playNote(60, 0.001f);
    app->playNote(61, 1.0f);
    app->playNote(61, 0.0f);
    app->playNote(128, 1.0f);
    app->playNote(-1, 1.0f);
    std::vector<uint32_t> seen;
    app->midiRing.drain([&](uint32_t m) { seen.push_back(m); });
    // Panel notes go out on the last channel (low nibble F). 0.001 * 127 would round to velocity
    // 0, which means note off, so it is raised to 1. Level 0 sends a real note off, and notes 128
    // and -1 are dropped.
    EXPECT_EQ(seen, (std::vector<uint32_t>{packMidi(0x9F, 60, 1), packMidi(0x9F, 61, 127), packMidi(0x8F, 61, 0)}));

    app->setTempo(133.35);
    // The setting holds tenths of a BPM, so 133.35 is stored as 1334, while the running tempo
    // keeps its full precision.
    EXPECT_EQ(readSetting("App tempo", 0), 1334);
    EXPECT_DOUBLE_EQ(app->tempo(), 133.35);
    const int32_t before = app->engine.changeCount.load();
    app->setMultiCore(true);
    EXPECT_EQ(app->engine.changeCount.load(), before + 1);
    EXPECT_EQ(app->computerKeyboardBaseNote(), 60);
    EXPECT_TRUE(app->isStandalone());
}
