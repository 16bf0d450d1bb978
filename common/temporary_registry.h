// The temporary files of the process that an interrupt must not leave behind. Tool libraries
// enter each temporary while it exists; the console driver's handler for SIGINT and SIGTERM
// removes every entered file before the process ends. The list is one per process: it lives
// in a small shared library of its own, so that the driver and every tool library it loads
// meet the same list, and it takes neither locks nor memory, so that a signal handler may
// read it at any moment.
#pragma once

#include <string>

#define XA_PROCESS_WIDE __attribute__((visibility("default")))

namespace temporaries {

constexpr int kNoSlot = -1;

// Enters `path`; the slot to leave it by, or kNoSlot when every slot is taken or the path is
// too long (the file is then not removed on an interrupt). Safe from any thread.
XA_PROCESS_WIDE int enter(const char* path);

// Takes the entry of `slot` out again; kNoSlot leaves nothing. Safe from any thread.
XA_PROCESS_WIDE void leave(int slot);

// Enters the folder `path`, which goes with the files left in it; as `enter` otherwise.
XA_PROCESS_WIDE int enter_folder(const char* path);

// Removes every entered file, then every entered folder with the files left in it (a folder
// in it stays, and so does the entered folder then). Async-signal-safe: meant for a handler of
// a signal that ends the process.
XA_PROCESS_WIDE void remove_all();

}  // namespace temporaries

// A file entered for as long as this object lives.
class EnteredTemporary {
public:
    EnteredTemporary() = default;
    explicit EnteredTemporary(const std::string& path) : slot_(temporaries::enter(path.c_str())) {}
    ~EnteredTemporary() { temporaries::leave(slot_); }
    EnteredTemporary(const EnteredTemporary&) = delete;
    EnteredTemporary& operator=(const EnteredTemporary&) = delete;

    // Enters `path` in place of what the object had entered.
    void enter(const std::string& path)
    {
        leave();
        slot_ = temporaries::enter(path.c_str());
    }

    // Takes the entry out now.
    void leave()
    {
        temporaries::leave(slot_);
        slot_ = temporaries::kNoSlot;
    }

private:
    int slot_ = temporaries::kNoSlot;
};
