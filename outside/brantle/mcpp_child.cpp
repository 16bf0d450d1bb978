// brantle_mcpp: the program that runs the mcpp library for the preprocessor, one run a process.
// The preprocessor starts it, as `brantle_mcpp <host pid> <memory budget> mcpp <arguments>`,
// with the writing end of a pipe as descriptor 3, and reads back two blocks (mcpp_pipe.h):
// mcpp's output, then its diagnostics. A program of its own rather than a fork of the host:
// a host with threads of its own (the IDE) may hold a lock of its memory allocator at the
// moment of a fork, and a forked copy that runs mcpp would then wait on that lock for ever.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "mcpp_pipe.h"

extern "C" {
#include <mcpp_lib.h>
}

namespace {

// A block on the pipe: its length as eight bytes, then its bytes. The block of a file is all
// that was written to it, from its start, sent a piece at a time.
bool write_file_block(int pipe, int file)
{
    off_t end = ::lseek(file, 0, SEEK_END);
    if (end < 0 || ::lseek(file, 0, SEEK_SET) != 0)
        return false;
    uint64_t size = static_cast<uint64_t>(end);
    if (!mcpp_pipe::write_all(pipe, reinterpret_cast<const char*>(&size), sizeof size))
        return false;
    char piece[mcpp_pipe::kPieceSize];
    while (size > 0) {
        std::size_t wanted = static_cast<std::size_t>(std::min<uint64_t>(size, sizeof piece));
        if (!mcpp_pipe::read_exactly(file, piece, wanted) || !mcpp_pipe::write_all(pipe, piece, wanted))
            return false;
        size -= wanted;
    }
    return true;
}

// Makes standard output or error (`target`) a file in memory; its descriptor, or -1. The files
// in memory are no files of the user's: a limit on the size of what the host writes ("ulimit
// -f") does not hold for them, as far as the hard limit allows.
int memory_file_for(int target, const char* name)
{
    rlimit size{};
    if (::getrlimit(RLIMIT_FSIZE, &size) == 0 && size.rlim_cur != size.rlim_max) {
        size.rlim_cur = size.rlim_max;
        ::setrlimit(RLIMIT_FSIZE, &size);
    }
    int fd = ::memfd_create(name, 0);
    if (fd < 0 || ::dup2(fd, target) < 0)
        return -1;
    return fd;
}

// What the handler of a fault compares with, set before mcpp runs: the addresses the stack may
// grow into (with the guard gap below them), and the address space the child may take.
struct Bounds {
    uintptr_t stack_low = 0;
    uintptr_t stack_high = 0;
    rlim_t memory_cap = 0;  // 0: no cap
    std::size_t page_size = 4096;
};
Bounds g_bounds;  // the child's alone, read by the fault handler

// Room for the fault handler when the stack itself has run out.
alignas(16) char g_fault_stack[64 * 1024];

// Caps the child's address space at what it holds now plus `budget`, so that an input that
// makes mcpp grow without end fails an allocation in the child (mcpp reports "Out of memory",
// or breaks down on an allocation it does not check) instead of filling the machine. Not in
// an AddressSanitizer build: its allocator cannot report a failed allocation under such a cap
// without locking itself up.
void limit_memory([[maybe_unused]] std::size_t budget)
{
#if !defined(__SANITIZE_ADDRESS__)
    std::size_t pages = 0;
    std::ifstream statm("/proc/self/statm");
    if (!(statm >> pages))
        return;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    rlim_t wanted = static_cast<rlim_t>(pages) * static_cast<rlim_t>(g_bounds.page_size) +
                    static_cast<rlim_t>(budget);
    if (limit.rlim_cur == RLIM_INFINITY || wanted < limit.rlim_cur) {
        limit.rlim_cur = wanted;
        if (setrlimit(RLIMIT_AS, &limit) == 0)
            g_bounds.memory_cap = wanted;
    }
#endif
}

// The span the stack may grow into: from the top of the "[stack]" mapping down by the stack
// limit, and the guard gap of one megabyte below that, where a stack that ran out faults.
void note_stack_span()
{
    rlimit stack{};
    if (getrlimit(RLIMIT_STACK, &stack) != 0 || stack.rlim_cur == RLIM_INFINITY)
        return;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (!line.ends_with("[stack]"))
            continue;
        std::istringstream range(line.substr(line.find('-') + 1));
        uintptr_t top = 0;
        if (!(range >> std::hex >> top))
            return;
        constexpr uintptr_t kGuardGap = uintptr_t{1} << 20;
        g_bounds.stack_high = top;
        g_bounds.stack_low = top - std::min<uintptr_t>(top, stack.rlim_cur + kGuardGap);
        return;
    }
}

// Whether the child's address space is within an eighth of its cap: an allocation that failed
// there is what stopped mcpp. Only system calls, for the fault handler.
bool memory_used_up()
{
    if (g_bounds.memory_cap == 0)
        return false;
    int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char text[64];
    ssize_t got = ::read(fd, text, sizeof text);
    ::close(fd);
    rlim_t pages = 0;
    for (ssize_t i = 0; i < got && text[i] >= '0' && text[i] <= '9'; ++i)
        pages = pages * 10 + static_cast<rlim_t>(text[i] - '0');
    return pages * g_bounds.page_size >= g_bounds.memory_cap - g_bounds.memory_cap / 8;
}

// A fault while mcpp runs: a stack that ran out, or memory that ran out and left mcpp with an
// allocation it did not check, ends the child with the status that says so (mcpp_pipe.h);
// any other fault ends it as it would have.
extern "C" void on_fault(int signal_number, siginfo_t* info, void*)
{
    auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    if (address >= g_bounds.stack_low && address < g_bounds.stack_high)
        _exit(mcpp_pipe::kStackExhausted);
    if (memory_used_up())
        _exit(mcpp_pipe::kMemoryExhausted);
    std::raise(signal_number);  // the handler was reset on entry
}

// Installs the fault handler on a stack of its own, unless a fault already has a handler (a
// sanitizer's, which reports the fault itself). A write past a limit on the size of files
// fails with "File too large" instead of ending the child, so that the child can say so.
void handle_faults()
{
    std::signal(SIGXFSZ, SIG_IGN);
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

// The errno of a failed write of `stream` to its file in memory `file`, or 0 when all of it was
// written. A limit on the size of files ("ulimit -f") holds for files in memory too, as far as
// the hard limit would not let it be raised: a file that stopped at the limit is "File too
// large", whatever errno mcpp's later calls left.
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

// The child ends with the host. A signal that ends the host alone (a kill of its pid, as an
// IDE or make sends it, reaches no process group) must not leave mcpp running with the host's
// standard output open, where a caller reading to its end would wait for mcpp. The request
// is bound to the thread that started the child, which waits for it before it goes on; a host
// that ended before the request took effect is seen by its pid.
void end_with_host(pid_t host)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != host)
        _exit(1);
}

}  // namespace

// mcpp adds the directories named by the environment variables INCLUDE and CPLUS_INCLUDE to
// every search, even without system directories; the host's environment must not change what
// a source includes, so they are dropped. mcpp writes its output and its diagnostics to its
// standard output and error, which are files in memory here: its own memory buffers overrun
// when one write is longer than the step they grow by (a diagnostic that quotes a macro call
// left open to the end of the source).
int main(int argc, char** argv)
{
    if (argc < 4)
        return 1;
    end_with_host(static_cast<pid_t>(std::strtol(argv[1], nullptr, 10)));
    g_bounds.page_size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    limit_memory(static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10)));
    note_stack_span();
    handle_faults();
    unsetenv("INCLUDE");
    unsetenv("CPLUS_INCLUDE");
    int output = memory_file_for(STDOUT_FILENO, "mcpp_output");
    int diagnostics = memory_file_for(STDERR_FILENO, "mcpp_diagnostics");
    if (output < 0 || diagnostics < 0)
        return 1;
    mcpp_reset_def_out_func();
    mcpp_use_mem_buffers(0);
    mcpp_lib_main(argc - 3, argv + 3);
    int failure = write_failure(stdout, output);
    if (failure == 0)
        failure = write_failure(stderr, diagnostics);
    if (failure != 0)
        _exit(mcpp_pipe::kWriteFailed + std::min(failure, 255 - mcpp_pipe::kWriteFailed));
    bool sent = write_file_block(mcpp_pipe::kChildEnd, output) &&
                write_file_block(mcpp_pipe::kChildEnd, diagnostics);
    // Ended at once: what mcpp leaves allocated goes with the process, and a leak check at exit
    // would fail a run that did its work.
    _exit(sent ? 0 : 1);
}
