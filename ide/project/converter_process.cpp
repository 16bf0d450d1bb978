// The converter program as a child process: posix_spawn, waitpid without blocking, SIGKILL.
#include "converter_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace {

class SpawnedProcess : public ChildProcess {
public:
    explicit SpawnedProcess(pid_t pid) : pid_(pid) {}
    ~SpawnedProcess() override
    {
        // Never leave a running child or a zombie behind the object that owns it.
        if (!exit_code_)
            Kill();
    }

    std::optional<int> TryWait() override
    {
        if (exit_code_)
            return exit_code_;
        int status = 0;
        pid_t got = ::waitpid(pid_, &status, WNOHANG);
        if (got == pid_)
            exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        else if (got < 0 && errno != EINTR)
            exit_code_ = -1;   // the child is gone without our knowing how
        return exit_code_;
    }

    void Kill() override
    {
        if (exit_code_)
            return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        exit_code_ = -1;
    }

private:
    pid_t pid_;
    std::optional<int> exit_code_;
};

}  // namespace

std::unique_ptr<ChildProcess> SpawnLauncher::Start(const std::filesystem::path& program,
                                                   const std::vector<std::string>& args,
                                                   int& error)
{
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    error = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0)
        return nullptr;
    return std::make_unique<SpawnedProcess>(pid);
}
