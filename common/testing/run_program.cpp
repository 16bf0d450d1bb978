// Test support: running a program and collecting its output.
#include "run_program.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "file_size_limit.h"

namespace {

// Reads from the descriptor's current position until read gives 0 (the end) or a negative value
// (an error). Both end the loop alike, so after an error the caller gets the text gathered so far.
// Appending by count keeps zero bytes in the output.
std::string read_all(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

// Output goes to anonymous files in memory rather than pipes, so a program that writes much to
// both streams cannot block on a full pipe, and no file is left in any folder.
int temp_fd()
{
    // The flag closes these descriptors at execv, so the program doesn't inherit them under their
    // own numbers; the dup2 copies on 1 and 2 don't carry it and stay open. The name is just a
    // label: two calls give two separate files.
    return memfd_create("xa_run", MFD_CLOEXEC);
}

// In the child, before the program starts: its environment, its limits and where its
// standard output goes.
void apply(const ProgramSetting& setting)
{
    for (const auto& [name, value] : setting.environment)
        setenv(name.c_str(), value.c_str(), 1);
    // A failed setup step ends the child with 127 before the program starts. _exit rather than
    // exit, so that the child neither runs the parent's exit handlers nor flushes its copy of the
    // parent's stdio buffers.
    if (setting.file_size_limit != 0 && !limit_file_size(setting.file_size_limit))
        _exit(127);
    if (setting.ulimit_file_size != 0) {
        // An ignored signal stays ignored across execv, and a write past the limit would then fail
        // instead of ending the program.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{setting.ulimit_file_size, setting.ulimit_file_size};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(127);
    }
    if (setting.stack_limit != 0) {
        rlimit limit{};
        getrlimit(RLIMIT_STACK, &limit);
        // Lowers or raises the soft limit and keeps the hard one as read. A wish above the hard
        // limit, say 16 MiB where it is 8 MiB, ends the child with 127 instead of running with
        // less stack.
        limit.rlim_cur = setting.stack_limit;
        if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < limit.rlim_cur)
            _exit(127);
        if (setrlimit(RLIMIT_STACK, &limit) != 0)
            _exit(127);
    }
    if (setting.address_space_limit != 0) {
        rlimit limit{setting.address_space_limit, setting.address_space_limit};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(127);
    }
    if (setting.output_lost) {
        // Replaces the memory file that run_program put on descriptor 1, so apply must come after
        // those dup2 calls; the captured output then stays empty.
        int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full < 0 || dup2(full, 1) < 0)
            _exit(127);
    }
}

}  // namespace

ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::filesystem::path& working_dir, const ProgramSetting& setting)
{
    int out_fd = temp_fd();
    int err_fd = temp_fd();
    ProgramRun run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out_fd, 1);
        dup2(err_fd, 2);
        // Comes before execv, so a relative program path is resolved from the working folder, not
        // from the caller's.
        if (!working_dir.empty() && chdir(working_dir.c_str()) != 0)
            _exit(127);
        apply(setting);
        std::vector<char*> argv;
        std::string name = program.string();
        argv.push_back(name.data());
        // execv wants writable char pointers and the arguments are const. The copies are complete
        // before their addresses are taken, since a growing vector could move the strings.
        std::vector<std::string> copies = args;
        for (std::string& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // Returns only on failure, so a program that can't be started shows up as exit code 127.
        execv(name.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 rather than waitpid, for the resource usage of this one child. If fork failed, the run
    // keeps its defaults: exit code -1, signal 0 and no output.
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        if (WIFEXITED(status))
            run.exit_code = WEXITSTATUS(status);
        if (WIFSIGNALED(status))
            run.end_signal = WTERMSIG(status);
        run.peak_memory_kib = usage.ru_maxrss;
    }
    // The child's copies share the file position with these descriptors, so it stands after the
    // last byte written; without going back, read_all would find nothing.
    lseek(out_fd, 0, SEEK_SET);
    lseek(err_fd, 0, SEEK_SET);
    run.out = read_all(out_fd);
    run.err = read_all(err_fd);
    close(out_fd);
    close(err_fd);
    return run;
}

int run_in_child_with_stack(std::size_t stack_limit, const std::function<int()>& work)
{
    // Text still buffered would be copied into the child, and a flush during the work would write
    // it a second time.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        rlimit limit{};
        getrlimit(RLIMIT_STACK, &limit);
        limit.rlim_cur = stack_limit;
        if (setrlimit(RLIMIT_STACK, &limit) != 0)
            _exit(127);
        // Leaves without flushing stdio, so the work must flush what it prints. The parent sees
        // the low 8 bits of the result: 256 arrives as 0.
        _exit(work());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    // Without wait options waitpid reports just a child that has ended, so one that didn't exit
    // was ended by a signal: SIGSEGV, 11 on Linux, gives 139.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
