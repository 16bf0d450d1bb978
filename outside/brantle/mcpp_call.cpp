// Calling mcpp: a forked child runs the library with its output and diagnostics going to
// files in memory and sends both back through a pipe, a piece at a time, so that the child
// never holds them in its own memory. The host process never runs mcpp itself, so mcpp's
// globals, its unfreed blocks and any overrun of its fixed buffers stay in the child, which
// ends with the run.
#include "mcpp_call.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

extern "C" {
#include <mcpp_lib.h>
}

namespace {

bool write_all(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

constexpr std::size_t kPieceSize = 65536;

// Reads up to `size` bytes; fewer only at the end of the input. -1 when reading fails.
ssize_t read_some(int fd, char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        ssize_t count = read(fd, data + done, size - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return static_cast<ssize_t>(done);
}

bool read_exactly(int fd, char* data, std::size_t size)
{
    return read_some(fd, data, size) == static_cast<ssize_t>(size);
}

// A block on the pipe: its length as eight bytes, then its bytes. The block of a file is all
// that was written to it, from its start, sent a piece at a time.
bool write_file_block(int pipe, int file)
{
    off_t end = ::lseek(file, 0, SEEK_END);
    if (end < 0 || ::lseek(file, 0, SEEK_SET) != 0)
        return false;
    uint64_t size = static_cast<uint64_t>(end);
    if (!write_all(pipe, reinterpret_cast<const char*>(&size), sizeof size))
        return false;
    char piece[kPieceSize];
    while (size > 0) {
        std::size_t wanted = static_cast<std::size_t>(std::min<uint64_t>(size, sizeof piece));
        if (!read_exactly(file, piece, wanted) || !write_all(pipe, piece, wanted))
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
// is bound to the thread that forked, which waits for the child before it goes on; a host
// that ended before the request took effect is seen by its pid.
void end_with_host(pid_t host)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != host)
        _exit(1);
}

// The child's whole life. mcpp adds the directories named by the environment variables
// INCLUDE and CPLUS_INCLUDE to every search, even without system directories; the host's
// environment must not change what a source includes, so the child drops them. mcpp writes
// its output and its diagnostics to its standard output and error, which are files in memory
// here: its own memory buffers overrun when one write is longer than the step they grow by (a
// diagnostic that quotes a macro call left open to the end of the source).
[[noreturn]] void run_in_child(std::vector<char*>& argv, int fd, std::size_t memory_budget,
                               pid_t host)
{
    end_with_host(host);
    limit_memory(memory_budget);
    unsetenv("INCLUDE");
    unsetenv("CPLUS_INCLUDE");
    int output = memory_file_for(STDOUT_FILENO, "mcpp_output");
    int diagnostics = memory_file_for(STDERR_FILENO, "mcpp_diagnostics");
    if (output < 0 || diagnostics < 0)
        _exit(1);
    mcpp_reset_def_out_func();
    mcpp_use_mem_buffers(0);
    mcpp_lib_main(static_cast<int>(argv.size()) - 1, argv.data());
    bool sent = std::fflush(stdout) == 0 && std::fflush(stderr) == 0 &&
                write_file_block(fd, output) && write_file_block(fd, diagnostics);
    _exit(sent ? 0 : 1);  // no exit handlers: they belong to the host
}

std::vector<std::string> command_words(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words = {"mcpp"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

}  // namespace

McppRun::McppRun(const std::vector<std::string>& arguments, std::size_t memory_budget)
{
    std::vector<std::string> words = command_words(arguments);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0)
        return;
    // What the host has buffered for its own output must not be written twice.
    std::fflush(nullptr);
    const pid_t host = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        close(pipe_ends[0]);
        run_in_child(argv, pipe_ends[1], memory_budget, host);
    }
    close(pipe_ends[1]);
    if (pid_ < 0)
        close(pipe_ends[0]);
    else
        pipe_ = pipe_ends[0];
}

McppRun::~McppRun()
{
    if (pipe_ >= 0)
        close(pipe_);
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        wait_for_end();
    }
}

McppOutput McppRun::finish()
{
    McppOutput output;
    output.completed = pipe_ >= 0 && read_block(output.text) &&
                       read_block(output.diagnostics) && ended_cleanly();
    return output;
}

McppOutput McppRun::finish(const std::function<void(std::string_view)>& take_text)
{
    McppOutput output;
    output.completed = pipe_ >= 0 && read_block(take_text) &&
                       read_block(output.diagnostics) && ended_cleanly();
    return output;
}

bool McppRun::read_block(std::string& block)
{
    uint64_t size = 0;
    if (!read_size(size))
        return false;
    block.resize(static_cast<std::size_t>(size));
    return read_exactly(pipe_, block.data(), block.size());
}

bool McppRun::read_block(const std::function<void(std::string_view)>& take)
{
    uint64_t size = 0;
    if (!read_size(size))
        return false;
    std::string piece(kPieceSize, '\0');
    while (size > 0) {
        std::size_t wanted = static_cast<std::size_t>(std::min<uint64_t>(size, kPieceSize));
        if (!read_exactly(pipe_, piece.data(), wanted))
            return false;
        take(std::string_view(piece.data(), wanted));
        size -= wanted;
    }
    return true;
}

bool McppRun::read_size(uint64_t& size)
{
    return read_exactly(pipe_, reinterpret_cast<char*>(&size), sizeof size);
}

bool McppRun::ended_cleanly()
{
    char extra = 0;
    bool nothing_more = read_some(pipe_, &extra, 1) == 0;
    close(pipe_);
    pipe_ = -1;
    int status = wait_for_end();
    return nothing_more && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int McppRun::wait_for_end()
{
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
}

McppOutput run_mcpp(const std::vector<std::string>& arguments, std::size_t memory_budget)
{
    return McppRun(arguments, memory_budget).finish();
}
