// The process's list of temporaries: fixed slots, each with an atomic state, so that entering,
// leaving and the signal handler's sweep never wait for one another. A slot's path is written
// only while the slot is Filling, which no sweep reads, and a slot the sweep has claimed is
// never handed out again: the process is ending.
#include "temporary_registry.h"

#include <unistd.h>

#include <atomic>
#include <cstring>

namespace {

enum SlotState : int { kFree, kFilling, kEntered, kRemoving };

constexpr int kSlots = 64;          // far more outputs than any one run has open at a time
constexpr std::size_t kPathSize = 4096;

struct Slot {
    std::atomic<int> state{kFree};
    char path[kPathSize];
};

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may not take a lock");

Slot g_slots[kSlots];

}  // namespace

namespace temporaries {

int enter(const char* path)
{
    std::size_t length = std::strlen(path);
    if (length == 0 || length >= kPathSize)
        return kNoSlot;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!g_slots[i].state.compare_exchange_strong(expected, kFilling))
            continue;
        std::memcpy(g_slots[i].path, path, length + 1);
        g_slots[i].state.store(kEntered, std::memory_order_release);
        return i;
    }
    return kNoSlot;
}

void leave(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    // A slot the sweep has claimed stays claimed: its file is being removed.
    int expected = kEntered;
    g_slots[slot].state.compare_exchange_strong(expected, kFree);
}

void remove_all()
{
    for (Slot& slot : g_slots) {
        int expected = kEntered;
        if (slot.state.compare_exchange_strong(expected, kRemoving))
            ::unlink(slot.path);
    }
}

}  // namespace temporaries
