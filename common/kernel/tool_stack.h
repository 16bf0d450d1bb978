// The stack a tool's work runs on. A tool recurses as deep as its input nests, up to the limits
// it sets itself (the compiler's expression and declarator limits, the parser's stack); how
// deep that is must not depend on the stack the host's thread has, which may be as small as a
// user's "ulimit -s" or a worker thread makes it. So every entry runs its work on a stack of
// the call's own, sized for those limits, on the host's own thread: the callbacks still come
// from the thread that called, and a tool is still entered by one thread at a time. A call
// that cannot have such a stack does no work and ends with a message (kernel/tool_entry.h).
#pragma once

#include <cstddef>
#include <functional>

namespace kernel {

// Reserved, not taken: only the pages a call really reaches become memory. The deepest input
// the tools' limits admit needs a small part of it in a sanitizer build.
inline constexpr std::size_t kToolStackSize = std::size_t{256} << 20;

// The least stack a tool runs on. The deepest input the tools' limits admit takes under 7 MiB
// of it in a release build (33,329 parameter lists nested in one another; 2,999 nested
// operators take under 3 MiB). When the address space is limited ("ulimit -v") so that
// kToolStackSize cannot be reserved, half as much is tried, and so on down to this size. (A
// sanitizer build, whose frames are larger, cannot run under such a limit at all: it always
// gets the full size.)
inline constexpr std::size_t kToolStackLeast = std::size_t{16} << 20;

// Runs `work` on a stack of the call's own of kToolStackSize bytes, or of as much as can be
// reserved down to kToolStackLeast, and returns true when it is done. When not even that can
// be reserved, `work` does not run and the answer is false: the caller's stack, which may be
// far smaller ("ulimit -s"), never stands in for it. `work` must not throw.
[[nodiscard]] bool run_on_tool_stack(const std::function<void()>& work) noexcept;

}  // namespace kernel
