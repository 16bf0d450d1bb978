// Calling mcpp: the program brantle_mcpp, which stands beside this library, runs the library
// with its output and diagnostics going to files in memory and sends both back through a pipe
// a run, a piece at a time, so that it never holds them in its own memory. The host process
// never runs mcpp itself, so mcpp's globals, its unfreed blocks and any overrun of its fixed
// buffers stay in the program's processes, which end with their runs.
#include "mcpp_call.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "mcpp_pipe.h"

extern char** environ;

namespace {

using mcpp_pipe::read_exactly;
using mcpp_pipe::read_some;

constexpr const char* kProgramName = "brantle_mcpp";

// The program stands in the folder of the file that holds this code: the preprocessor's
// library, or a program that has the code built in.
std::filesystem::path mcpp_program()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&mcpp_program), &info) == 0 || !info.dli_fname)
        return kProgramName;
    std::error_code error;
    std::filesystem::path module = std::filesystem::canonical(info.dli_fname, error);
    return (error ? std::filesystem::path(info.dli_fname) : module).parent_path() / kProgramName;
}

// The seconds of CPU time a run may take: those asked for, or fewer when this process's own
// limit, which the program inherits, is lower ("ulimit -t" sets both of its limits). The
// system kills a process at the hard limit without a word, so the run's own limit comes a
// second before that. At least one second.
unsigned cpu_seconds_allowed(unsigned wanted)
{
    rlim_t allowed = wanted;
    rlimit limit{};
    if (getrlimit(RLIMIT_CPU, &limit) == 0) {
        allowed = std::min(allowed, limit.rlim_cur);
        if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= allowed)
            allowed = limit.rlim_max - 1;
    }
    return static_cast<unsigned>(std::max<rlim_t>(allowed, 1));
}

// The program's command line: each run's words counted in front of them (mcpp_child.cpp).
std::vector<std::string> command_words(const std::filesystem::path& program,
                                       const std::vector<std::vector<std::string>>& runs,
                                       std::size_t memory_budget, unsigned cpu_seconds)
{
    std::vector<std::string> words = {program.string(), std::to_string(getpid()),
                                      std::to_string(memory_budget),
                                      std::to_string(cpu_seconds)};
    for (const std::vector<std::string>& arguments : runs) {
        words.push_back(std::to_string(arguments.size() + 1));
        words.push_back("mcpp");
        words.insert(words.end(), arguments.begin(), arguments.end());
    }
    return words;
}

// A writing end of a pipe, above every descriptor the child gets a run's end at: the child
// gets it by a dup2, which also clears its close-on-exec flag, and must not find another run's
// end there first. -1 on failure.
int above_child_ends(int fd)
{
    int moved = fcntl(fd, F_DUPFD_CLOEXEC, mcpp_pipe::kChildEnd + mcpp_pipe::kMaxRuns);
    close(fd);
    return moved;
}

// The pipes of the runs: their reading ends in `reading`, their writing ends in `writing`
// (moved above the child's descriptors). False on failure, with every end made closed.
bool make_pipes(std::size_t count, std::vector<int>& reading, std::vector<int>& writing)
{
    bool made = true;
    for (std::size_t i = 0; i < count && made; ++i) {
        int ends[2];
        made = pipe2(ends, O_CLOEXEC) == 0;
        if (!made)
            break;
        reading.push_back(ends[0]);
        writing.push_back(above_child_ends(ends[1]));
        made = writing.back() >= 0;
    }
    if (!made) {
        int error = errno;
        for (int fd : reading)
            close(fd);
        for (int fd : writing)
            if (fd >= 0)
                close(fd);
        reading.clear();
        errno = error;
    }
    return made;
}

// Starts the program with each writing end at its run's descriptor; the error number, or 0.
int spawn(const std::vector<std::string>& words, const std::vector<int>& writing, pid_t& pid)
{
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (std::size_t i = 0; i < writing.size(); ++i)
        posix_spawn_file_actions_adddup2(&actions, writing[i],
                                         mcpp_pipe::kChildEnd + static_cast<int>(i));
    int failure = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure;
}

}  // namespace

McppRuns::McppRuns(const std::vector<std::vector<std::string>>& runs, McppBounds bounds)
    : cpu_seconds_(cpu_seconds_allowed(bounds.cpu_seconds))
{
    const std::filesystem::path program = mcpp_program();
    std::vector<int> writing;
    int failure = runs.empty() || runs.size() > static_cast<std::size_t>(mcpp_pipe::kMaxRuns)
                      ? EINVAL
                      : 0;
    if (failure == 0 && !make_pipes(runs.size(), pipes_, writing))
        failure = errno;
    pid_t pid = -1;
    if (failure == 0)
        failure = spawn(command_words(program, runs, bounds.memory_budget, cpu_seconds_),
                        writing, pid);
    for (int fd : writing)
        close(fd);
    if (failure != 0) {
        for (int& fd : pipes_) {
            if (fd >= 0)
                close(fd);
            fd = -1;
        }
        start_failure_ = "Can't start " + program.string() + ": " + std::strerror(failure);
        return;
    }
    pid_ = pid;
}

McppRuns::~McppRuns()
{
    for (int fd : pipes_)
        if (fd >= 0)
            close(fd);
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        wait_for_end();
    }
}

McppOutput McppRuns::finish(std::size_t run)
{
    std::string text;
    McppOutput output = finish(run, [&text](std::string_view piece) { text.append(piece); });
    output.text = std::move(text);
    return output;
}

McppOutput McppRuns::finish(std::size_t run, const std::function<void(std::string_view)>& take_text)
{
    McppOutput output;
    output.start_failure = start_failure_;
    output.cpu_seconds = cpu_seconds_;
    int pipe = run < pipes_.size() ? pipes_[run] : -1;
    output.completed = pipe >= 0 && read_block(pipe, take_text, output) &&
                       read_block(pipe, output.diagnostics, output) && ended_cleanly(run);
    // The program runs the first run itself: a pipe that ended early without a reason may
    // tell of a signal that ended the program.
    if (!output.completed && output.failure == 0 && run == 0 && pid_ > 0)
        output.end_signal = signal_of_end();
    return output;
}

bool McppRuns::read_block(int pipe, std::string& block, McppOutput& output)
{
    block.clear();
    return read_block(pipe, [&block](std::string_view piece) { block.append(piece); }, output);
}

bool McppRuns::read_block(int pipe, const std::function<void(std::string_view)>& take,
                          McppOutput& output)
{
    uint64_t size = 0;
    if (!read_exactly(pipe, reinterpret_cast<char*>(&size), sizeof size))
        return false;
    if (size & mcpp_pipe::kRunFailed) {
        output.failure = static_cast<int>(size & mcpp_pipe::kReasonBits);
        read_failure_place(pipe, output);
        return false;
    }
    std::string piece(mcpp_pipe::kPieceSize, '\0');
    while (size > 0) {
        std::size_t wanted = static_cast<std::size_t>(std::min<uint64_t>(size, mcpp_pipe::kPieceSize));
        if (!read_exactly(pipe, piece.data(), wanted))
            return false;
        take(std::string_view(piece.data(), wanted));
        size -= wanted;
    }
    return true;
}

void McppRuns::read_failure_place(int pipe, McppOutput& output)
{
    uint64_t size = 0;
    int64_t line = 0;
    if (!read_exactly(pipe, reinterpret_cast<char*>(&size), sizeof size) ||
        size < sizeof line || size > sizeof line + mcpp_pipe::kMaxPlaceName ||
        !read_exactly(pipe, reinterpret_cast<char*>(&line), sizeof line))
        return;
    std::string file(static_cast<std::size_t>(size - sizeof line), '\0');
    if (!read_exactly(pipe, file.data(), file.size()))
        return;
    output.failure_file = std::move(file);
    output.failure_line = line > 0 ? static_cast<long>(line) : 0;
}

// The program ends when its last run has: it waits for the runs it forked, and its exit code
// has a bit set for each run that failed. A run's pipe ends when the run does, so waiting for
// the program only after its last pipe has ended never waits on a run that is held up writing
// into a pipe not yet read.
bool McppRuns::ended_cleanly(std::size_t run)
{
    char extra = 0;
    bool nothing_more = read_some(pipes_[run], &extra, 1) == 0;
    close(pipes_[run]);
    pipes_[run] = -1;
    if (std::any_of(pipes_.begin(), pipes_.end(), [](int fd) { return fd >= 0; }))
        return nothing_more;
    int status = wait_for_end();
    return nothing_more && WIFEXITED(status) && (WEXITSTATUS(status) & (1 << run)) == 0;
}

// The program waits for its forked runs before it ends, and a run may be held up writing into
// a pipe not read yet: the pipes are closed first, so that such a run ends too.
int McppRuns::signal_of_end()
{
    for (int& fd : pipes_) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
    int status = wait_for_end();
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

int McppRuns::wait_for_end()
{
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
}

McppOutput run_mcpp(const std::vector<std::string>& arguments, McppBounds bounds)
{
    return McppRuns({arguments}, bounds).finish(0);
}
