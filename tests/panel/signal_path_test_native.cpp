// The signal path as the FX page edits it: the order repair, tiles dragged by
// slot centres, a small wobble counted as a click, section drags that leave no
// trace when brought back, remembered mixes and the lit state of a flat EQ.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"

namespace {

using Order = std::array<uint8_t, 7>;

Order engineOrder(PanelDriver& d) {
    Order order{};
    engine::unpackEffectOrder(d.synth().fx.order.load(), order.data());
    return order;
}

std::vector<std::string> stateChanges(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& line : log)
        if (line == "stateChanged") out.push_back(line);
    return out;
}

struct FxPage {
    FxPage() {
        d.panel().showPage(kPageFx);
        d.takeHostLog();
    }
    // The centre of an effect's tile, where the layout put it.
    DesignPoint tile(int32_t effect) {
        const DesignRect& r = d.panel().effectTiles[effect];
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    DesignPoint titleBar(int32_t effect) {
        const DesignRect& r = d.panel().effectBoxes[effect];
        return {r.x + r.width / 2, r.y + 13};
    }
    DesignPoint inside(int32_t effect) {
        const DesignRect& r = d.panel().effectBoxes[effect];
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    PanelDriver d;
};

}  // namespace

TEST(SignalPath, OrderRepair) {
    struct Case {
        std::vector<uint8_t> ids;
        Order expected;
    } cases[] = {
        {{}, {0, 1, 2, 3, 4, 6, 5}},
        {{3, 3, 9, 1}, {3, 1, 0, 2, 4, 6, 5}},
        {{5}, {5, 0, 1, 2, 3, 4, 6}},
        {{6, 5}, {6, 5, 0, 1, 2, 3, 4}},
        {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 6, 5}},
        {{1, 2, 3, 4, 5, 0}, {1, 2, 3, 4, 5, 0, 6}},
        {{6, 5, 4, 3, 2, 1, 0, 0, 1, 9, 255}, {6, 5, 4, 3, 2, 1, 0}},  // extra bytes ignored
        {{255, 7, 8, 6, 6}, {6, 0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        uint8_t out[7] = {9, 9, 9, 9, 9, 9, 9};
        const uint8_t* result = normalizeEffectOrder(out, c.ids.data(), static_cast<int32_t>(c.ids.size()));
        EXPECT_EQ(result, out);
        EXPECT_EQ((Order{out[0], out[1], out[2], out[3], out[4], out[5], out[6]}), c.expected);
    }
    // At most count bytes are read; none for a count of zero or less.
    const uint8_t ids[] = {6, 5, 4, 3};
    uint8_t out[7];
    normalizeEffectOrder(out, ids, 2);
    EXPECT_EQ((Order{out[0], out[1], out[2], out[3], out[4], out[5], out[6]}), (Order{6, 5, 0, 1, 2, 3, 4}));
    for (int32_t count : {0, -3}) {
        normalizeEffectOrder(out, ids, count);
        EXPECT_EQ((Order{out[0], out[1], out[2], out[3], out[4], out[5], out[6]}), (Order{0, 1, 2, 3, 4, 6, 5}));
    }
}

TEST(SignalPath, TilesAndTitleBarsAreHitOnlyOnTheFxPage) {
    FxPage f;
    PanelImpl& p = f.d.panel();
    EXPECT_EQ(p.effectTileAt(167, 100), 0);
    EXPECT_EQ(p.effectTileAt(100 + 144.2f * 6 + 10, 100), 5);  // the Compressor is last by default
    EXPECT_EQ(p.effectTileAt(240, 100), -1);                    // between two tiles
    EXPECT_EQ(p.effectBoxAt(100, 130), 0);
    EXPECT_EQ(p.effectBoxAt(100, 154), -1);  // below the title bar
    EXPECT_EQ(p.effectBoxAt(300, 330), 6);
    p.showPage(kPageSynth);
    EXPECT_EQ(p.effectTileAt(167, 100), -1);
    EXPECT_EQ(p.effectBoxAt(100, 130), -1);
}

TEST(SignalPath, ATileDraggedFrom167To467LandsInSlotTwo) {
    FxPage f;
    f.d.synth().params[38].store(0.5f);
    f.d.pressAt({167, 100});
    f.d.moveBy(300, 0);
    EXPECT_EQ(engineOrder(f.d), (Order{1, 2, 0, 3, 4, 6, 5}));
    // The tile row follows: Distortion's tile now sits in slot 2.
    EXPECT_FLOAT_EQ(f.d.panel().effectTiles[0].x, 100 + 144.2f * 2);
    f.d.release();
    EXPECT_EQ(f.d.panel().undoStack.size(), 1u);
    EXPECT_EQ(stateChanges(f.d.takeHostLog()).size(), 1u);
    EXPECT_EQ(f.d.synth().params[38].load(), 0.5f);  // moved, not switched
    // Undo brings the order back.
    f.d.panel().runButton(4);
    EXPECT_EQ(engineOrder(f.d), (Order{0, 1, 2, 3, 4, 6, 5}));
    // Back to the left: the Compressor dragged from the last slot to the first.
    f.d.pressAt(f.tile(5));
    f.d.moveBy(-1000, 0);
    f.d.release();
    EXPECT_EQ(engineOrder(f.d), (Order{5, 0, 1, 2, 3, 4, 6}));
    EXPECT_EQ(f.d.failure(), "");
}

TEST(SignalPath, AWobbleOfFiveUnitsIsAClick) {
    FxPage f;
    f.d.synth().params[38].store(0.5f);
    f.d.pressAt({167, 100});
    f.d.moveBy(5, 0);
    f.d.moveBy(-10, 0);
    f.d.release();
    EXPECT_EQ(engineOrder(f.d), (Order{0, 1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(f.d.synth().params[38].load(), 0.0f);
    EXPECT_EQ(f.d.takeHostLog(), (std::vector<std::string>{"beginEdit 38", "performEdit 38 0", "endEdit 38"}));
    EXPECT_EQ(f.d.panel().undoStack.size(), 1u);
    // Moved far enough to change the order, the tile is not switched.
    f.d.pressAt({167, 100});
    f.d.moveBy(200, 0);
    f.d.release();
    EXPECT_EQ(engineOrder(f.d), (Order{1, 0, 2, 3, 4, 6, 5}));
    EXPECT_EQ(f.d.synth().params[38].load(), 0.0f);
    EXPECT_EQ(f.d.takeHostLog(), (std::vector<std::string>{"stateChanged"}));
    EXPECT_EQ(f.d.failure(), "");
}

TEST(SignalPath, ASectionDraggedBackLeavesNoUndoStepAndNoStateChange) {
    FxPage f;
    f.d.panel().runButton(9);  // a redo stack to see emptied, an undo step to keep
    f.d.synth().params[17].store(0.3f);
    f.d.panel().pushUndo();
    f.d.panel().runButton(4);
    ASSERT_EQ(f.d.panel().redoStack.size(), 1u);
    f.d.takeHostLog();
    f.d.pressAt(f.titleBar(0));
    f.d.moveTo(f.inside(4));  // over the Reverb
    EXPECT_EQ(engineOrder(f.d), (Order{1, 2, 3, 4, 0, 6, 5}));
    f.d.moveTo(f.inside(2));  // over the Chorus: from the order at the press, not added up
    EXPECT_EQ(engineOrder(f.d), (Order{1, 2, 0, 3, 4, 6, 5}));
    f.d.moveTo(f.inside(0));  // home again
    EXPECT_EQ(engineOrder(f.d), (Order{0, 1, 2, 3, 4, 6, 5}));
    f.d.release();
    EXPECT_EQ(f.d.panel().undoStack.size(), 0u);
    EXPECT_TRUE(f.d.panel().redoStack.empty());
    EXPECT_TRUE(stateChanges(f.d.takeHostLog()).empty());
    // Released over the Reverb, the Distortion takes the Reverb's slot, as one undo step.
    f.d.pressAt(f.titleBar(0));
    f.d.moveTo(f.inside(4));
    f.d.release();
    EXPECT_EQ(engineOrder(f.d), (Order{1, 2, 3, 4, 0, 6, 5}));
    EXPECT_EQ(f.d.panel().undoStack.size(), 1u);
    EXPECT_EQ(stateChanges(f.d.takeHostLog()).size(), 1u);
    // A click on a title bar does nothing.
    f.d.click(f.titleBar(3).x, f.titleBar(3).y);
    EXPECT_TRUE(f.d.takeHostLog().empty());
    EXPECT_EQ(f.d.panel().undoStack.size(), 1u);
    EXPECT_EQ(f.d.failure(), "");
}

TEST(SignalPath, SwitchingAnEffectRemembersItsMix) {
    FxPage f;
    f.d.synth().params[49].store(0.6f);
    f.d.click(f.tile(3).x, f.tile(3).y);
    EXPECT_EQ(f.d.synth().params[49].load(), 0.0f);
    f.d.wait(1000);  // a later click is an undo step of its own
    f.d.click(f.tile(3).x, f.tile(3).y);
    EXPECT_FLOAT_EQ(f.d.synth().params[49].load(), 0.6f);
    EXPECT_EQ(f.d.panel().undoStack.size(), 2u);
    // With nothing remembered an effect comes on at its own default mix.
    const float defaults[6] = {0.35f, 0.4f, 0.4f, 0.25f, 0.25f, 1.0f};
    for (int32_t e = 0; e < 6; ++e) {
        if (e == 3) continue;
        f.d.synth().params[kEffectOnParam[e]].store(0.0f);
        f.d.click(f.tile(e).x, f.tile(e).y);
        EXPECT_FLOAT_EQ(f.d.synth().params[kEffectOnParam[e]].load(), defaults[e]) << e;
    }
    EXPECT_EQ(f.d.failure(), "");
}

TEST(SignalPath, AFlatEqStaysUnlit) {
    FxPage f;
    PanelImpl& p = f.d.panel();
    f.d.synth().params[157].store(0.0f);
    f.d.wait(33);
    EXPECT_FALSE(p.isEffectActive(6));
    f.d.click(f.tile(6).x, f.tile(6).y);
    EXPECT_EQ(f.d.synth().params[157].load(), 1.0f);
    f.d.wait(33);
    EXPECT_FALSE(p.isEffectActive(6));  // on, but it does nothing
    struct Change {
        int32_t param;
        float plain;
        bool lit;
    } changes[] = {{160, 0.01f, false}, {160, 3.0f, true},  {168, -0.5f, true},    {158, 10.4f, false},
                   {158, 40.0f, true},  {169, 19950, false}, {169, 12000.0f, true}};
    for (const Change& c : changes) {
        for (int32_t q = 158; q <= 169; ++q) f.d.synth().params[q].store(paramDefaultNormalized(q));
        f.d.synth().params[c.param].store(paramToNormalized(c.param, c.plain));
        f.d.wait(33);
        EXPECT_EQ(p.isEffectActive(6), c.lit) << c.param << " " << c.plain;
    }
    // The other effects light from their mix.
    f.d.synth().params[42].store(0.0f);
    f.d.wait(33);
    EXPECT_FALSE(p.isEffectActive(1));
    f.d.synth().params[42].store(0.01f);
    f.d.wait(33);
    EXPECT_TRUE(p.isEffectActive(1));
    EXPECT_EQ(f.d.failure(), "");
}
