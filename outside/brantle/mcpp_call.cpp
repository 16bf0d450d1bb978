// Calling mcpp: the program brantle_mcpp, which stands beside this library, runs the library
// with its output and diagnostics going to files in memory and sends both back through a pipe,
// a piece at a time, so that it never holds them in its own memory. The host process never
// runs mcpp itself, so mcpp's globals, its unfreed blocks and any overrun of its fixed buffers
// stay in that process, which ends with the run.
#include "mcpp_call.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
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

std::vector<std::string> command_words(const std::filesystem::path& program,
                                       const std::vector<std::string>& arguments,
                                       std::size_t memory_budget)
{
    std::vector<std::string> words = {program.string(), std::to_string(getpid()),
                                      std::to_string(memory_budget), "mcpp"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

// The writing end of the pipe, anywhere but at the child's descriptor: the child gets it
// there by a dup2, which also clears its close-on-exec flag. -1 on failure.
int away_from_child_end(int fd)
{
    if (fd != mcpp_pipe::kChildEnd)
        return fd;
    int moved = fcntl(fd, F_DUPFD_CLOEXEC, mcpp_pipe::kChildEnd + 1);
    close(fd);
    return moved;
}

}  // namespace

McppRun::McppRun(const std::vector<std::string>& arguments, std::size_t memory_budget)
{
    const std::filesystem::path program = mcpp_program();
    std::vector<std::string> words = command_words(program, arguments, memory_budget);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
        start_failure_ = "Can't start " + program.string() + ": " + std::strerror(errno);
        return;
    }
    int child_end = away_from_child_end(pipe_ends[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, child_end, mcpp_pipe::kChildEnd);
    pid_t pid = -1;
    int failure = child_end < 0 ? errno
                                : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (child_end >= 0)
        close(child_end);
    if (failure != 0) {
        close(pipe_ends[0]);
        start_failure_ = "Can't start " + program.string() + ": " + std::strerror(failure);
        return;
    }
    pid_ = pid;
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
    output.start_failure = start_failure_;
    output.completed = pipe_ >= 0 && read_block(output.text) &&
                       read_block(output.diagnostics) && ended_cleanly();
    if (!output.completed)
        output.end_status = status_after_failure();
    return output;
}

McppOutput McppRun::finish(const std::function<void(std::string_view)>& take_text)
{
    McppOutput output;
    output.start_failure = start_failure_;
    output.completed = pipe_ >= 0 && read_block(take_text) &&
                       read_block(output.diagnostics) && ended_cleanly();
    if (!output.completed)
        output.end_status = status_after_failure();
    return output;
}

bool McppRun::read_block(std::string& block)
{
    block.clear();
    return read_block([&block](std::string_view piece) { block.append(piece); });
}

bool McppRun::read_block(const std::function<void(std::string_view)>& take)
{
    uint64_t size = 0;
    if (!read_size(size))
        return false;
    std::string piece(mcpp_pipe::kPieceSize, '\0');
    while (size > 0) {
        std::size_t wanted = static_cast<std::size_t>(std::min<uint64_t>(size, mcpp_pipe::kPieceSize));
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
    end_status_ = wait_for_end();
    return nothing_more && WIFEXITED(end_status_) && WEXITSTATUS(end_status_) == 0;
}

int McppRun::status_after_failure()
{
    if (pipe_ >= 0) {
        close(pipe_);
        pipe_ = -1;
    }
    // The pipe ended early, so the child has ended or is ending; with the pipe closed, a child
    // that still writes ends too.
    if (pid_ > 0)
        end_status_ = wait_for_end();
    return end_status_;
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
