// The limits of the program that runs mcpp and the handler that names the one a run met. The
// handler reads only what was noted before mcpp ran, and calls only functions that are safe in
// a signal handler.
#include "mcpp_child_limits.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "mcpp_pipe.h"

extern "C" {
#include <mcpp_lib.h>
}

namespace {

// What the handler of a fault compares with: the addresses the stack may grow into (with the
// guard gap below them), the address space the process may take, and where to send a reason.
struct Bounds {
    uintptr_t stack_low = 0;
    uintptr_t stack_high = 0;
    rlim_t memory_cap = 0;  // 0: no cap
    std::size_t page_size = 4096;
    int pipe = -1;
};
Bounds g_bounds;  // the process's own, read by the fault handler

// Room for the fault handler when the stack itself has run out.
alignas(16) char g_fault_stack[64 * 1024];

// The pages the process holds now, from /proc/self/statm; 0 when unknown. Only system calls,
// for the fault handler too.
std::size_t pages_held()
{
    int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[64];
    ssize_t got = mcpp_pipe::read_some(fd, text, sizeof text);
    ::close(fd);
    std::size_t pages = 0;
    for (ssize_t i = 0; i < got && text[i] >= '0' && text[i] <= '9'; ++i)
        pages = pages * 10 + static_cast<std::size_t>(text[i] - '0');
    return pages;
}

// The end of the mapping whose line in /proc/self/maps ends in "[stack]"; 0 when none. A line
// of the file is never longer than its buffer (a path and the numbers before it).
uintptr_t stack_top()
{
    int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    static constexpr char kStack[] = "[stack]";
    constexpr std::size_t kStackLength = sizeof kStack - 1;
    char text[8192];
    std::size_t held = 0;
    uintptr_t top = 0;
    for (bool more = true; more && top == 0;) {
        ssize_t got = mcpp_pipe::read_some(fd, text + held, sizeof text - held);
        if (got < 0)
            break;
        held += static_cast<std::size_t>(got);
        more = held == sizeof text;
        std::size_t start = 0;
        for (const char* end; top == 0 && (end = static_cast<const char*>(
                                               std::memchr(text + start, '\n', held - start)));
             start = static_cast<std::size_t>(end - text) + 1) {
            const char* line = text + start;
            const std::size_t length = static_cast<std::size_t>(end - line);
            const char* dash = static_cast<const char*>(std::memchr(line, '-', length));
            if (dash && length >= kStackLength &&
                std::memcmp(end - kStackLength, kStack, kStackLength) == 0)
                top = static_cast<uintptr_t>(std::strtoull(dash + 1, nullptr, 16));
        }
        if (start == 0 && held == sizeof text)
            start = held;  // no line is so long; should one be, it is passed over
        std::memmove(text, text + start, held - start);
        held -= start;
    }
    ::close(fd);
    return top;
}

// The span the stack may grow into: from its top down by the stack limit, and the guard gap of
// one megabyte below that, where a stack that ran out faults.
void note_stack_span()
{
    rlimit stack{};
    if (::getrlimit(RLIMIT_STACK, &stack) != 0 || stack.rlim_cur == RLIM_INFINITY)
        return;
    uintptr_t top = stack_top();
    if (top == 0)
        return;
    constexpr uintptr_t kGuardGap = uintptr_t{1} << 20;
    g_bounds.stack_high = top;
    g_bounds.stack_low = top - std::min<uintptr_t>(top, stack.rlim_cur + kGuardGap);
}

// Whether the address space is within an eighth of its cap: an allocation that failed there is
// what stopped mcpp.
bool memory_used_up()
{
    if (g_bounds.memory_cap == 0)
        return false;
    rlim_t held = static_cast<rlim_t>(pages_held()) * g_bounds.page_size;
    return held >= g_bounds.memory_cap - g_bounds.memory_cap / 8;
}

// Sends `reason` and where mcpp was on the running run's pipe and ends the process as a failed
// run.
[[noreturn]] void end_run(int reason)
{
    if (g_bounds.pipe >= 0) {
        long line = 0;
        const char* file = mcpp_lib_current_place(&line);
        mcpp_pipe::send_failure(g_bounds.pipe, reason, file, line);
    }
    _exit(1);
}

// The CPU time limit was reached (SIGXCPU, sent again each second until the hard limit).
extern "C" void on_cpu_time_out(int)
{
    if (g_bounds.pipe >= 0)
        end_run(mcpp_pipe::kCpuTimeExhausted);
}

extern "C" void on_fault(int signal_number, siginfo_t* info, void*)
{
    if (g_bounds.pipe >= 0) {
        auto address = reinterpret_cast<uintptr_t>(info->si_addr);
        if (address >= g_bounds.stack_low && address < g_bounds.stack_high)
            end_run(mcpp_pipe::kStackExhausted);
        if (memory_used_up())
            end_run(mcpp_pipe::kMemoryExhausted);
    }
    std::raise(signal_number);  // the handler was reset on entry
}

}  // namespace

void limit_memory([[maybe_unused]] std::size_t budget)
{
    g_bounds.page_size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
#if !defined(__SANITIZE_ADDRESS__)
    std::size_t pages = pages_held();
    rlimit limit{};
    if (pages == 0 || ::getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    rlim_t wanted = static_cast<rlim_t>(pages) * static_cast<rlim_t>(g_bounds.page_size) +
                    static_cast<rlim_t>(budget);
    if (limit.rlim_cur == RLIM_INFINITY || wanted < limit.rlim_cur) {
        limit.rlim_cur = wanted;
        if (::setrlimit(RLIMIT_AS, &limit) == 0)
            g_bounds.memory_cap = wanted;
    }
#endif
}

void limit_cpu_time(unsigned seconds)
{
    // The seconds past the soft limit after which the system kills a process that has not
    // ended by then.
    constexpr rlim_t kGraceSeconds = 3;
    rlimit limit{};
    if (::getrlimit(RLIMIT_CPU, &limit) != 0)
        return;
    limit.rlim_cur = seconds;
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > limit.rlim_cur + kGraceSeconds)
        limit.rlim_max = limit.rlim_cur + kGraceSeconds;
    struct sigaction action {};
    action.sa_handler = on_cpu_time_out;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    ::sigaction(SIGXCPU, &action, nullptr);
    ::setrlimit(RLIMIT_CPU, &limit);
}

void lift_file_size_limit()
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit size{};
    if (::getrlimit(RLIMIT_FSIZE, &size) == 0 && size.rlim_cur != size.rlim_max) {
        size.rlim_cur = size.rlim_max;
        ::setrlimit(RLIMIT_FSIZE, &size);
    }
}

void watch_for_exhaustion()
{
    note_stack_span();
    stack_t fault_stack{};
    fault_stack.ss_sp = g_fault_stack;
    fault_stack.ss_size = sizeof g_fault_stack;
    ::sigaltstack(&fault_stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = on_fault;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    for (int signal_number : {SIGSEGV, SIGBUS}) {
        struct sigaction previous {};
        if (::sigaction(signal_number, nullptr, &previous) == 0 &&
            previous.sa_handler == SIG_DFL)
            ::sigaction(signal_number, &action, nullptr);
    }
}

void tell_faults_on(int pipe)
{
    g_bounds.pipe = pipe;
}

int write_failure(std::FILE* stream, int file)
{
    errno = 0;
    bool flushed = std::fflush(stream) == 0;
    int error = errno;
    if (flushed && !std::ferror(stream))
        return 0;
    rlimit size{};
    struct stat info {};
    if (::getrlimit(RLIMIT_FSIZE, &size) == 0 && size.rlim_cur != RLIM_INFINITY &&
        ::fstat(file, &info) == 0 && static_cast<rlim_t>(info.st_size) >= size.rlim_cur)
        return EFBIG;
    return error != 0 ? error : EIO;
}
