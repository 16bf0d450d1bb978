// The process's list of temporaries: fixed slots, each with an atomic state, so that entering,
// leaving and the signal handler's sweep never wait for one another. A slot's path and kind
// are written only while the slot is Filling, which no sweep reads, and a slot the sweep has
// claimed is never handed out again: the process is ending. The sweep uses system calls only,
// reading a folder through getdents64 into a buffer of its own, since the library's folder
// reading may allocate.
#include "temporary_registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>

namespace {

enum SlotState : int { kFree, kFilling, kEntered, kRemoving };

constexpr int kSlots = 64;          // far more outputs than any one run has open at a time
constexpr std::size_t kPathSize = 4096;

struct Slot {
    std::atomic<int> state{kFree};
    bool folder = false;
    char path[kPathSize]{};
};

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may not take a lock");

Slot g_slots[kSlots];

int enter_slot(const char* path, bool folder)
{
    std::size_t length = std::strlen(path);
    if (length == 0 || length >= kPathSize)
        return temporaries::kNoSlot;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!g_slots[i].state.compare_exchange_strong(expected, kFilling))
            continue;
        std::memcpy(g_slots[i].path, path, length + 1);
        g_slots[i].folder = folder;
        g_slots[i].state.store(kEntered, std::memory_order_release);
        return i;
    }
    return temporaries::kNoSlot;
}

// Removes what the folder holds besides folders, then the folder itself when it is empty.
void remove_folder(const char* path)
{
    int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        alignas(dirent64) static char buffer[8192];
        for (;;) {
            long got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            bool removed = false;
            for (long at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                at += entry->d_reclen;
                const char* name = entry->d_name;
                if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
                    removed = ::unlinkat(fd, name, 0) == 0 || removed;
            }
            if (removed)  // the entries moved: read the folder from its start again
                ::lseek(fd, 0, SEEK_SET);
        }
        ::close(fd);
    }
    ::rmdir(path);
}

// Claims and removes the entered temporaries of one kind.
void remove_entered(bool folders)
{
    for (Slot& slot : g_slots) {
        if (slot.state.load(std::memory_order_acquire) != kEntered || slot.folder != folders)
            continue;
        int expected = kEntered;
        if (!slot.state.compare_exchange_strong(expected, kRemoving))
            continue;
        if (folders)
            remove_folder(slot.path);
        else
            ::unlink(slot.path);
    }
}

}  // namespace

namespace temporaries {

int enter(const char* path)
{
    return enter_slot(path, false);
}

int enter_folder(const char* path)
{
    return enter_slot(path, true);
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
    // The files first: a folder goes only once it is empty.
    remove_entered(false);
    remove_entered(true);
}

}  // namespace temporaries
