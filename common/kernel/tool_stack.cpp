// Switching to the tool's stack and back with the C library's contexts. Under AddressSanitizer
// each switch is announced, so that it knows which stack is in use.
#include "kernel/tool_stack.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace kernel {

namespace {

// The stack's memory: a reservation whose lowest page is never accessible, so that running past
// the stack faults at once rather than writing over other memory. The full size when the
// address space allows, else the largest of its halves down to the least size.
class StackMemory {
public:
    StackMemory()
    {
        for (std::size_t size = kToolStackSize; size >= kToolStackLeast; size /= 2) {
            void* base = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
            if (base == MAP_FAILED)
                continue;
            base_ = static_cast<char*>(base);
            size_ = size;
            ::mprotect(base_, static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)), PROT_NONE);
            return;
        }
    }
    ~StackMemory()
    {
        if (base_)
            ::munmap(base_, size_);
    }
    StackMemory(const StackMemory&) = delete;
    StackMemory& operator=(const StackMemory&) = delete;

    // Null when not even the least size could be reserved.
    char* base() const { return base_; }
    std::size_t size() const { return size_; }

private:
    char* base_ = nullptr;
    std::size_t size_ = 0;
};

// What the two sides of the switch share.
struct Switch {
    const std::function<void()>* work;
    ucontext_t caller;
    ucontext_t tool;
    // For the sanitizer: the caller's stack and its stack of moved locals.
    const void* caller_bottom = nullptr;
    std::size_t caller_size = 0;
    void* caller_fake_stack = nullptr;
};

void enter_from_caller([[maybe_unused]] Switch& s, [[maybe_unused]] const StackMemory& stack)
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_start_switch_fiber(&s.caller_fake_stack, stack.base(), stack.size());
#endif
}

void back_in_caller([[maybe_unused]] Switch& s)
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_finish_switch_fiber(s.caller_fake_stack, nullptr, nullptr);
#endif
}

void enter_tool_stack([[maybe_unused]] Switch& s)
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_finish_switch_fiber(nullptr, &s.caller_bottom, &s.caller_size);
#endif
}

void leave_tool_stack([[maybe_unused]] Switch& s)
{
#if defined(__SANITIZE_ADDRESS__)
    // The tool's stack is not used again: nothing of it is kept.
    __sanitizer_start_switch_fiber(nullptr, s.caller_bottom, s.caller_size);
#endif
}

// The first function on the tool's stack; it returns to the caller's context. A context's
// start function takes ints, so the switch's address comes in two halves.
void run_switched(unsigned high, unsigned low)
{
    auto* s = reinterpret_cast<Switch*>((static_cast<std::uintptr_t>(high) << 32) | low);
    enter_tool_stack(*s);
    (*s->work)();
    leave_tool_stack(*s);
}

}  // namespace

bool run_on_tool_stack(const std::function<void()>& work) noexcept
{
    StackMemory stack;
    Switch s;
    s.work = &work;
    if (!stack.base() || ::getcontext(&s.tool) != 0)
        return false;
    s.tool.uc_stack.ss_sp = stack.base();
    s.tool.uc_stack.ss_size = stack.size();
    s.tool.uc_link = &s.caller;
    auto address = reinterpret_cast<std::uintptr_t>(&s);
    ::makecontext(&s.tool, reinterpret_cast<void (*)()>(run_switched), 2,
                  static_cast<unsigned>(address >> 32), static_cast<unsigned>(address));
    // The caller's context is saved here and comes back here when the work is done, so this
    // point is passed twice; what tells the two apart lives in memory. (swapcontext would do
    // both at once, but the sanitizer warns about every program that calls it.)
    volatile bool switched = false;
    ::getcontext(&s.caller);
    if (!switched) {
        switched = true;
        enter_from_caller(s, stack);
        ::setcontext(&s.tool);
    }
    back_in_caller(s);
    return true;
}

}  // namespace kernel
