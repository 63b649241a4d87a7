// A steady tick of the editor allocates nothing, hint line included: the global
// allocation functions of this test program count while a check is armed.
#include <atomic>
#include <cstdlib>
#include <new>

#include "panel_test_support.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* countedAllocation(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return countedAllocation(size); }
void* operator new[](std::size_t size) { return countedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class PanelTickAllocation : public PanelFixture {
protected:
    long allocationsDuring(int ticks) {
        allocations.store(0);
        counting.store(true);
        for (int i = 0; i < ticks; ++i) {
            advance(33);
            panel->tick();
        }
        counting.store(false);
        return allocations.load();
    }
};

}  // namespace

TEST_F(PanelTickAllocation, SteadyTickAllocatesNothing) {
    host->recordQueries = false;
    PanelControl control;
    control.param = 17;
    control.page = -1;
    control.x = 28;
    control.y = 344;
    control.width = 136;
    control.height = 146;
    panel->controls.push_back(control);
    panel->hoveredItem = static_cast<int32_t>(panel->controls.size()) - 1;  // the hint names a value
    panel->tick();
    panel->paint(noGraphics(), false);
    EXPECT_EQ(allocationsDuring(60), 0);
    // The same with the keyboard strip shown and a status message expiring meanwhile.
    setKeyboardStripFlag(false, true);
    panel->showStatus(L"Saved as a preset in My presets");
    panel->tick();
    panel->paint(noGraphics(), true);
    EXPECT_EQ(allocationsDuring(10), 0);
}
