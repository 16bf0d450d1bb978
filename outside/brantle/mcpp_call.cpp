// Calling mcpp: a forked child runs the library with its output and diagnostics going to
// files in memory and sends both back through a pipe. The host process never runs mcpp
// itself, so mcpp's globals, its unfreed blocks and any overrun of its fixed buffers stay in
// the child, which ends with the run.
#include "mcpp_call.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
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

// A block on the pipe: its length as eight bytes, then its bytes.
bool write_block(int fd, const std::string& text)
{
    uint64_t size = text.size();
    return write_all(fd, reinterpret_cast<const char*>(&size), sizeof size) &&
           write_all(fd, text.data(), size);
}

// All that was written to the file of `fd`, from its start.
std::optional<std::string> whole_file(int fd)
{
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(count));
    }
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

bool read_block(std::string_view& rest, std::string& block)
{
    uint64_t size = 0;
    if (rest.size() < sizeof size)
        return false;
    std::memcpy(&size, rest.data(), sizeof size);
    rest.remove_prefix(sizeof size);
    if (rest.size() < size)
        return false;
    block.assign(rest.substr(0, size));
    rest.remove_prefix(size);
    return true;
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
    bool flushed = std::fflush(stdout) == 0 && std::fflush(stderr) == 0;
    std::optional<std::string> text = whole_file(output);
    std::optional<std::string> messages = whole_file(diagnostics);
    bool sent = flushed && text && messages && write_block(fd, *text) &&
                write_block(fd, *messages);
    _exit(sent ? 0 : 1);  // no exit handlers: they belong to the host
}

std::string read_until_closed(int fd)
{
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

bool ended_cleanly(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

McppOutput run_mcpp(const std::vector<std::string>& arguments, std::size_t memory_budget)
{
    std::vector<std::string> words = {"mcpp"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    McppOutput output;
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0)
        return output;
    // What the host has buffered for its own output must not be written twice.
    std::fflush(nullptr);
    const pid_t host = getpid();
    pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        run_in_child(argv, pipe_ends[1], memory_budget, host);
    }
    close(pipe_ends[1]);
    if (child < 0) {
        close(pipe_ends[0]);
        return output;
    }
    std::string bytes = read_until_closed(pipe_ends[0]);
    close(pipe_ends[0]);
    bool clean = ended_cleanly(child);
    std::string_view rest = bytes;
    output.completed = clean && read_block(rest, output.text) &&
                       read_block(rest, output.diagnostics) && rest.empty();
    return output;
}
