// Starting the old-project converter program and waiting for it without a shell: the program
// and its arguments go in an argument vector. The IDE keeps its window alive meanwhile, so the
// wait is a poll that the caller repeats, and a program that does not end can be killed.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    virtual ~ChildProcess() = default;
    // The exit code once the program has ended (a program ended by a signal gives -1);
    // nothing while it runs.
    virtual std::optional<int> TryWait() = 0;
    // Ends the program at once and collects it.
    virtual void Kill() = 0;
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts `program` with `args` after its own name. On failure gives nothing and sets
    // `error` to the system's error number.
    virtual std::unique_ptr<ChildProcess> Start(const std::filesystem::path& program,
                                                const std::vector<std::string>& args,
                                                int& error) = 0;
};

// Starts programs with posix_spawn.
class SpawnLauncher : public ProcessLauncher {
public:
    std::unique_ptr<ChildProcess> Start(const std::filesystem::path& program,
                                        const std::vector<std::string>& args,
                                        int& error) override;
};
