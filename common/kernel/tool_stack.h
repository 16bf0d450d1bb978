// The stack a tool's work runs on. A tool recurses as deep as its input nests, up to the limits
// it sets itself (the compiler's expression and declarator limits, the parser's stack); how
// deep that is must not depend on the stack the host's thread has, which may be as small as a
// user's "ulimit -s" or a worker thread makes it. So every entry runs its work on a stack of
// the call's own, sized for those limits, on the host's own thread: the callbacks still come
// from the thread that called, and a tool is still entered by one thread at a time.
#pragma once

#include <cstddef>
#include <functional>

namespace kernel {

// Reserved, not taken: only the pages a call really reaches become memory. The deepest input
// the tools' limits admit needs a small part of it in a sanitizer build.
inline constexpr std::size_t kToolStackSize = std::size_t{256} << 20;

// Runs `work` on a stack of kToolStackSize bytes and returns when it is done; when no such
// stack can be had (the address space is used up), on the caller's stack. `work` must not
// throw.
void run_on_tool_stack(const std::function<void()>& work) noexcept;

}  // namespace kernel
