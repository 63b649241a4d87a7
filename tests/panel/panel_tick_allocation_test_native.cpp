// A steady tick of the editor allocates nothing, hint line included: the global
// allocation functions of this test program count while a check is armed.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "panel_test_support.h"

namespace {
// The allocation functions below run for the whole program, including static initialisation. These
// atomics are initialised at compile time, so an early call finds them ready. Counting is off
// except inside allocationsDuring.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* countedAllocation(std::size_t size, std::size_t alignment = 0) {
    // Relaxed order is enough, as the counter guards no other data. An allocation on any thread
    // counts while the check is armed.
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, but operator new must return a usable pointer. Without this, a
    // request for zero bytes could end in bad_alloc.
    if (size == 0) size = 1;
    // malloc only promises the alignment of max_align_t. Larger ones go to posix_memalign, whose
    // memory is also released with free.
    if (alignment > alignof(std::max_align_t)) {
        void* p = nullptr;
        // posix_memalign reports failure through its return value, and p cannot be relied on then,
        // so null is returned explicitly.
        return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
    }
    return std::malloc(size);
}

// Gives the throwing forms their contract. The nothrow forms skip it and pass the null on to the
// caller.
void* orThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

// Every form of the global allocation functions, so each pair stays matched.
void* operator new(std::size_t n) { return orThrow(countedAllocation(n)); }
void* operator new[](std::size_t n) { return orThrow(countedAllocation(n)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return countedAllocation(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return countedAllocation(n); }
void* operator new(std::size_t n, std::align_val_t a) { return orThrow(countedAllocation(n, static_cast<std::size_t>(a))); }
void* operator new[](std::size_t n, std::align_val_t a) { return orThrow(countedAllocation(n, static_cast<std::size_t>(a))); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return countedAllocation(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return countedAllocation(n, static_cast<std::size_t>(a));
}
// Whatever was allocated above came from malloc or posix_memalign, so each form of delete can
// ignore size and alignment and call free, which also accepts null.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

class PanelTickAllocation : public PanelFixture {
protected:
    // Returns the allocations made by the given number of ticks. The count is cleared before it is
    // armed and disarmed before the result is read, so gtest's own allocations stay out. advance()
    // runs inside the armed stretch and must not allocate either.
    long allocationsDuring(int ticks) {
        allocations.store(0);
        counting.store(true);
        for (int i = 0; i < ticks; ++i) {
            // Moves the clock before each tick, so that the panel sees time passing as it would in
            // use.
            advance(33);
            panel->tick();
        }
        counting.store(false);
        return allocations.load();
    }
};

}  // namespace

TEST_F(PanelTickAllocation, SteadyTickAllocatesNothing) {
    // Recording the host's queries would grow a list on each tick and count as allocations that
    // are not the panel's.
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
    // One tick and one paint run uncounted, so that buffers can reach their size and the first
    // look at the values is over. The check is about the steady state after that.
    panel->tick();
    panel->paint(noGraphics(), false);
    EXPECT_EQ(allocationsDuring(60), 0);
    // The same with the keyboard strip shown and a status message expiring meanwhile.
    setKeyboardStripFlag(false, true);
    panel->showStatus(L"Saved as a preset in My presets");
    panel->tick();
    // The strip and the status text change what the panel has to show, so it gets another
    // uncounted round before the second measurement.
    panel->paint(noGraphics(), true);
    EXPECT_EQ(allocationsDuring(10), 0);
}
