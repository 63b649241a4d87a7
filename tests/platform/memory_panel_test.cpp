// The native stand-ins for the panel window and the microphone behave like
// the Windows ones where the editor can tell.
#ifndef _WIN32
#include <gtest/gtest.h>

#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"

namespace {

// The in-memory window and microphone are driven through the same factory functions the editor
// uses, then cast or scripted to play the user's part. The window reports the end of a text entry
// through the events object, which here keeps only those answers and ignores the rest. Menu
// choices and save paths must be set before the call that asks for them. The microphone input is
// shared state outside the tests, so it is reset around its use.
class Events : public PanelEvents {
public:
    PixelRect paint(Gdiplus::Graphics&, bool) override { return {}; }
    void tick() override {}
    void mouseDown(float, float, bool, bool, bool) override {}
    void mouseMove(float, float, bool) override {}
    void mouseUp(float, float) override {}
    void mouseLeave() override {}
    void rightClick(float, float) override {}
    void wheel(float, float, float, bool) override {}
    void fileDropped(const std::string&) override {}
    void textEntryFinished(bool accepted) override { finished.push_back(accepted); }
    void browserKey(int32_t) override {}
    std::vector<bool> finished;
};

TEST(MemoryPanelWindow, EntryBoxAndLimits) {
    Events events;
    auto window = createPanelWindow(nullptr, 300, 200, &events);
    ASSERT_NE(window, nullptr);
    auto* w = static_cast<MemoryPanelWindow*>(window.get());
    EXPECT_EQ(window->endValueEntry(), L"") << "no box open";
    window->beginValueEntry(L"Init", 4, 2, 100, 22);
    // The entry box keeps 63 characters, so 70 typed ones lose their last seven. Finishing only
    // reports the answer; the text is still there until endValueEntry fetches it and closes the
    // box.
    w->finishEntry(std::wstring(70, L'a'), true);
    ASSERT_EQ(events.finished, std::vector<bool>{true});
    EXPECT_EQ(window->endValueEntry(), std::wstring(63, L'a'));
    w->finishEntry(L"late", false);
    EXPECT_EQ(events.finished.size(), 1u) << "a closed box reports nothing";

    window->openSearchBox(std::wstring(100, L's'), 0, 0, 50, 20);
    // The search box has its own limit of 79 characters, which also applies to the text it is
    // opened with.
    EXPECT_EQ(window->searchBoxText().size(), 79u);
    window->closeSearchBox();
    EXPECT_EQ(window->searchBoxText(), L"");
}

TEST(MemoryPanelWindow, MenusAndDialogsAnswerAsScripted) {
    Events events;
    auto window = createPanelWindow(nullptr, 300, 200, &events);
    auto* w = static_cast<MemoryPanelWindow*>(window.get());
    MenuItem a;
    a.id = 7;
    a.text = L"Save & load";
    EXPECT_EQ(window->popupMenu({a}, 10, 20), 0) << "dismissed unless a choice is set";
    w->nextMenuChoice = 7;
    EXPECT_EQ(window->popupMenu({a}, 10, 20), 7);
    // The dismissed menu is recorded as well, so index 1 is the second call.
    ASSERT_EQ(w->menus.size(), 2u);
    EXPECT_EQ(w->menus[1][0].text, L"Save & load");
    // No path to open was scripted, and an empty string is how a cancelled dialog answers.
    EXPECT_EQ(window->chooseFileToOpen({"wav", "mp3"}), "");
    w->nextSavePath = "/tmp/x.korvalzyn";
    EXPECT_EQ(window->chooseFileToSave("/tmp", "x", "korvalzyn"), "/tmp/x.korvalzyn");
    ASSERT_EQ(w->saveRequests.size(), 1u);
    EXPECT_EQ(w->saveRequests[0].extension, "korvalzyn");
    window->showMessage(L"That file is not a KorvalZYN preset.");
    ASSERT_EQ(w->messages.size(), 1u);
}

TEST(MemoryMicrophone, NoInputMeansNoTake) {
    // Input left by an earlier test would make the microphone appear, so it is cleared first.
    memory_services::reset();
    EXPECT_EQ(createMicrophone(), nullptr);
}

TEST(MemoryMicrophone, TakeHoldsTheInputCutToTwelveSeconds) {
    memory_services::setMicrophoneInput(std::vector<int16_t>(1000, 123));
    auto mic = createMicrophone();
    ASSERT_NE(mic, nullptr);
    EXPECT_EQ(mic->samplesRecorded(), 1000u);
    EXPECT_FALSE(mic->isFull());
    EXPECT_EQ(mic->samples()[999], 123);
    // The buffer reaches beyond the 1000 recorded samples, and the unrecorded part reads as zero.
    EXPECT_EQ(mic->samples()[1000], 0);
    mic->stop();
    // After stop() a take counts as full however short it is: full means finished, and the sample
    // count stays at 1000.
    EXPECT_TRUE(mic->isFull());
    EXPECT_EQ(mic->samplesRecorded(), 1000u);

    // 5000 samples more than a take can hold; the surplus is dropped and the take is full without
    // a stop().
    memory_services::setMicrophoneInput(std::vector<int16_t>(kMicrophoneCapacity + 5000, 1));
    mic = createMicrophone();
    EXPECT_EQ(mic->samplesRecorded(), kMicrophoneCapacity);
    EXPECT_TRUE(mic->isFull());
    memory_services::reset();
    EXPECT_EQ(createMicrophone(), nullptr);
}

}  // namespace
#endif
