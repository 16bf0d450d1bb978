// brantle_mcpp: the program that runs the mcpp library for the preprocessor. The preprocessor
// starts it once a source, as
//     brantle_mcpp <host pid> <memory budget> <CPU seconds> <count> mcpp <arguments>
//                  [<count> mcpp <arguments>]
// each <count> the number of words of the run that follows it (the word "mcpp" included), with
// the writing end of one pipe a run, from descriptor 3 on (mcpp_pipe.h). Each run sends back two
// blocks on its pipe: mcpp's output, then its diagnostics; or, when it met a limit, the reason
// in their place (mcpp_child_limits.h). The first run is the program's own;
// every further one runs in a copy of it forked at its start, beside the first, so that a source
// costs one start of one small program (the C library and nothing else: this code needs no C++
// run time, and mcpp is linked in) whatever the number of runs, and each run still starts from a
// fresh state of mcpp's globals.
//
// A program of its own rather than a fork of the host: a host with threads of its own (the IDE)
// may hold a lock of its memory allocator at the moment of a fork, and a forked copy that runs
// mcpp would then wait on that lock for ever. This program has no threads, so its own forks are
// safe.
//
// The standard error stays the host's: mcpp's diagnostics go to a file in memory through the C
// library's stream, and what else is written there (a sanitizer's report, the C library's word
// on a buffer overrun) reaches whoever reads the host's.
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "mcpp_child_limits.h"
#include "mcpp_pipe.h"

extern "C" {
#include <mcpp_lib.h>
}

namespace {

constexpr int kMaxRuns = mcpp_pipe::kMaxRuns;

// mcpp takes a work block of about 260 KB for every macro call with arguments and gives it back
// at the call's end. Above the C library's default threshold such a block is mapped and unmapped
// each time, and the top of the heap given back to the system after it; both would cost more
// than the call itself. Blocks of up to 32 MiB come from the heap, which keeps what it has.
constexpr int kMappingThreshold = 32 << 20;
constexpr int kTrimThreshold = 256 << 20;

struct Run {
    int word_count = 0;
    char** words = nullptr;
};

struct Request {
    pid_t host = 0;
    std::size_t memory_budget = 0;
    unsigned cpu_seconds = 0;
    Run runs[kMaxRuns];
    int run_count = 0;
};

// The command line as the preprocessor writes it; false when it is not.
bool read_request(int argc, char** argv, Request& request)
{
    if (argc < 6)
        return false;
    request.host = static_cast<pid_t>(std::strtol(argv[1], nullptr, 10));
    request.memory_budget = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
    request.cpu_seconds = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10));
    int at = 4;
    while (at < argc) {
        long count = std::strtol(argv[at], nullptr, 10);
        if (request.run_count == kMaxRuns || count < 1 || count > argc - at - 1)
            return false;
        request.runs[request.run_count++] = {static_cast<int>(count), argv + at + 1};
        at += 1 + static_cast<int>(count);
    }
    return request.run_count > 0 && request.cpu_seconds > 0;
}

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

// A standard descriptor that the process did not get open is held by /dev/null, so that no
// file the program opens later (its files in memory, the sources mcpp reads) takes its number:
// the C library's standard streams would write into such a file, and a run's output, put on
// the standard output on purpose (run_and_send), would fall on its diagnostics. False when
// one cannot be held.
bool hold_standard_descriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free number is taken: `fd` itself, as those below it are open.
        if (::open("/dev/null", O_RDWR) != fd)
            return false;
    }
    return true;
}

// The process ends with its parent. A signal that ends the host alone (a kill of its pid, as an
// IDE or make sends it, reaches no process group) must not leave mcpp running with the host's
// standard output open, where a caller reading to its end would wait for mcpp. The request is
// bound to the thread that started the process, which waits for it before it goes on; a parent
// that ended before the request took effect is seen by its pid.
void end_with_parent(pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        _exit(1);
}

// mcpp writes its output to the standard output, which becomes a file in memory, and its
// diagnostics to the C library's standard error stream, which is pointed at another one; the
// descriptor of the standard error itself stays the host's. True when `run` was sent whole on
// descriptor `pipe`; when mcpp's work could not be written whole, or a fault named a limit it
// met, the reason went there in its place.
bool run_and_send(const Run& run, int pipe)
{
    int output = ::memfd_create("mcpp_output", 0);
    int diagnostics = ::memfd_create("mcpp_diagnostics", 0);
    if (output < 0 || diagnostics < 0 || ::dup2(output, STDOUT_FILENO) < 0)
        return false;
    std::FILE* diagnostics_stream = ::fdopen(diagnostics, "w");
    if (!diagnostics_stream)
        return false;
    stderr = diagnostics_stream;
    mcpp_reset_def_out_func();
    mcpp_use_mem_buffers(0);
    tell_faults_on(pipe);
    mcpp_lib_main(run.word_count, run.words);
    tell_faults_on(-1);
    int failure = write_failure(stdout, output);
    if (failure == 0)
        failure = write_failure(diagnostics_stream, diagnostics);
    if (failure != 0) {
        mcpp_pipe::send_failure(pipe, mcpp_pipe::kWriteFailed + failure);
        return false;
    }
    return write_file_block(pipe, output) && write_file_block(pipe, diagnostics);
}

// Starts the runs after the first in forked copies, each with its own pipe only; their ids go
// to `children` (-1 for one that could not start, whose pipe then ends without its blocks).
void fork_further_runs(const Request& request, pid_t children[])
{
    const pid_t self = ::getpid();
    for (int i = 1; i < request.run_count; ++i) {
        children[i] = ::fork();
        if (children[i] != 0)
            continue;
        end_with_parent(self);
        for (int other = 0; other < request.run_count; ++other)
            if (other != i)
                ::close(mcpp_pipe::kChildEnd + other);
        _exit(run_and_send(request.runs[i], mcpp_pipe::kChildEnd + i) ? 0 : 1);
    }
    for (int i = 1; i < request.run_count; ++i)
        ::close(mcpp_pipe::kChildEnd + i);
}

// The runs that failed, one bit a run (bit 0 the first): the first when `first_sent` is false,
// and each forked run that did not end after sending its blocks.
int failed_runs(const Request& request, const pid_t children[], bool first_sent)
{
    int failed = first_sent ? 0 : 1;
    for (int i = 1; i < request.run_count; ++i) {
        int status = 0;
        pid_t ended = -1;
        if (children[i] > 0) {
            do
                ended = ::waitpid(children[i], &status, 0);
            while (ended < 0 && errno == EINTR);
        }
        if (ended <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            failed |= 1 << i;
    }
    return failed;
}

}  // namespace

// mcpp adds the directories named by the environment variables INCLUDE and CPLUS_INCLUDE to
// every search, even without system directories; the host's environment must not change what
// a source includes, so they are dropped. The program's exit code has a bit set for each run
// that was not sent (bit 0 for the first), after the forked runs have ended.
int main(int argc, char** argv)
{
    Request request;
    if (!hold_standard_descriptors() || !read_request(argc, argv, request))
        return 1;
    end_with_parent(request.host);
    ::mallopt(M_MMAP_THRESHOLD, kMappingThreshold);
    ::mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    lift_file_size_limit();
    limit_memory(request.memory_budget);
    limit_cpu_time(request.cpu_seconds);
    watch_for_exhaustion();
    ::unsetenv("INCLUDE");
    ::unsetenv("CPLUS_INCLUDE");

    pid_t children[kMaxRuns] = {};
    fork_further_runs(request, children);
    bool sent = run_and_send(request.runs[0], mcpp_pipe::kChildEnd);
    ::close(mcpp_pipe::kChildEnd);
    // Ended at once: what mcpp leaves allocated goes with the process, and a leak check at exit
    // would fail a run that did its work.
    _exit(failed_runs(request, children, sent));
}
