// wait4 hands back the rusage of exactly the child reaped, so each run's peak resident size
// is not the largest of all children so far (which RUSAGE_CHILDREN would give).
#include "child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

pid_t start_child(const std::vector<std::string>& argv, const std::filesystem::path& directory,
                  const std::filesystem::path& log)
{
    std::vector<std::string> copies = argv;
    std::vector<char*> args;
    for (std::string& a : copies)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // Close-on-exec: the program gets the log as its output and error only, not as a third
        // descriptor of its own.
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0 || chdir(directory.c_str()) != 0)
            _exit(127);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

ChildResult run_child(const std::vector<std::string>& argv, const std::filesystem::path& directory,
                      const std::filesystem::path& log)
{
    ChildResult result;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = start_child(argv, directory, log);
    if (pid < 0)
        return result;
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return result;
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    result.seconds = elapsed.count();
    result.peak_kib = usage.ru_maxrss;
    if (WIFEXITED(status))
        result.exit_code = WEXITSTATUS(status);
    return result;
}
