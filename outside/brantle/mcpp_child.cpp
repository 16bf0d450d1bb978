// brantle_mcpp: the program that runs the mcpp library for the preprocessor, one run a process.
// The preprocessor starts it, as `brantle_mcpp <host pid> <memory budget> mcpp <arguments>`,
// with the writing end of a pipe as descriptor 3, and reads back two blocks (mcpp_pipe.h):
// mcpp's output, then its diagnostics. A program of its own rather than a fork of the host:
// a host with threads of its own (the IDE) may hold a lock of its memory allocator at the
// moment of a fork, and a forked copy that runs mcpp would then wait on that lock for ever.
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

// Caps the child's address space at what it holds now plus `budget`, so that an input that
// makes mcpp grow without end fails an allocation in the child (mcpp reports "Out of memory")
// instead of filling the machine. Not in an AddressSanitizer build: its allocator cannot
// report a failed allocation under such a cap without locking itself up.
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
    rlim_t wanted = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
                    static_cast<rlim_t>(budget);
    if (limit.rlim_cur == RLIM_INFINITY || wanted < limit.rlim_cur) {
        limit.rlim_cur = wanted;
        setrlimit(RLIMIT_AS, &limit);
    }
#endif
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
    limit_memory(static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10)));
    unsetenv("INCLUDE");
    unsetenv("CPLUS_INCLUDE");
    int output = memory_file_for(STDOUT_FILENO, "mcpp_output");
    int diagnostics = memory_file_for(STDERR_FILENO, "mcpp_diagnostics");
    if (output < 0 || diagnostics < 0)
        return 1;
    mcpp_reset_def_out_func();
    mcpp_use_mem_buffers(0);
    mcpp_lib_main(argc - 3, argv + 3);
    bool sent = std::fflush(stdout) == 0 && std::fflush(stderr) == 0 &&
                write_file_block(mcpp_pipe::kChildEnd, output) &&
                write_file_block(mcpp_pipe::kChildEnd, diagnostics);
    // Ended at once: what mcpp leaves allocated goes with the process, and a leak check at exit
    // would fail a run that did its work.
    _exit(sent ? 0 : 1);
}
