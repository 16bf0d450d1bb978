// The hand-off of a project file of the previous format: the user agrees and a backup copy is
// kept beside it; the converter program Mossgate rewrites it into the previous format proper
// (the ".old" file); the converter library Tobrand turns a copy of that into the current format,
// and only a finished conversion is put in place of the project file. Every failure leaves the
// project file as it was and tells the user why.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "converter_process.h"
#include "user_prompt.h"

// The window the user sees while the converter program runs: it keeps the IDE answering and
// offers Cancel.
class ConversionProgress {
public:
    virtual ~ConversionProgress() = default;
    virtual void Begin(std::string_view text) = 0;
    // Handles what the user did meanwhile; true once Cancel has been pressed.
    virtual bool KeepAlive() = 0;
    virtual void End() = 0;
};

// The time the limit is measured on: the steady clock, or a clock a test moves itself.
using ConversionClock = std::function<std::chrono::steady_clock::time_point()>;

struct ConversionLimits {
    std::chrono::milliseconds time_limit{60000};   // then the program is stopped
    std::chrono::milliseconds poll_interval{100};
    ConversionClock now = std::chrono::steady_clock::now;
};

struct ConversionEnvironment {
    UserPrompt& prompt;
    ProcessLauncher& launcher;
    ConversionProgress& progress;
    std::filesystem::path host_dir;   // where "mossgate" and "tobrand.so" are
    ConversionLimits limits;
};

// Asks the user and converts the project file at `path` in place. True when the project file
// now holds a project of the current format and may be opened; false when the user said No
// (nothing touched) or the conversion failed (the file as it was, the user told).
bool ConvertOldProjectFile(const std::string& path, const ConversionEnvironment& env);

// The backup's path: the project path with "._xa" in place of ".prx", or "._xa1", "._xa2"...
// when that file is there already, so an earlier backup is never overwritten.
std::string next_free_backup_path(const std::string& project_path);

// Calls the converter library on the file at `path`. Its result, or 3 when the library or its
// entry is missing (said through `prompt`). `error_text` receives the library's message.
int RunProjectConverter(const std::filesystem::path& host_dir, const std::string& path,
                        std::string& error_text, UserPrompt& prompt);
