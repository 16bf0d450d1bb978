// The conversion of an old project file, step by step, each step stopping the hand-off on
// failure before the project file is touched.
#include "old_project_conversion.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "project_paths.h"
#include "prx_file.h"
#include "staged_output.h"
#include "tool_loader.h"

namespace {

using Bytes = std::vector<char>;
namespace fs = std::filesystem;

// Big enough for every message of the converter library, which writes at most 37 characters.
constexpr std::size_t kConverterErrorTextSize = 256;

std::optional<Bytes> read_whole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool write_whole(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

std::string format_text(const char* format, const std::string& value)
{
    std::string text(format);
    text.replace(text.find("%s"), 2, value);
    return text;
}

void tell(const ConversionEnvironment& env, const std::string& text)
{
    env.prompt.Show(text, PromptIcon::Exclamation, PromptButtons::Ok);
}

bool ask_to_convert(const std::string& backup, const ConversionEnvironment& env)
{
    const PathParts parts = split_path(backup);
    const std::string question = format_text(
        "This is an old Korvantis XA project file format.To convert it to the new Korvantis XA "
        "project file format press YES (original file's contents will be saved as %s) in the "
        "current project location.",
        parts.name + parts.ext);
    return env.prompt.Show(question, PromptIcon::Question, PromptButtons::YesNo) ==
           PromptAnswer::Yes;
}

// The backup is read back before anything else happens: a conversion may only start once the
// user's original is known to be safe.
bool keep_backup(const Bytes& original, const std::string& backup, const ConversionEnvironment& env)
{
    if (write_whole(backup, original) && read_whole(backup) == original)
        return true;
    tell(env, format_text("The project file could not be saved as %s.", backup));
    return false;
}

// Waits for the converter program while the IDE keeps answering; Cancel or the time limit
// kill it. Its exit code, or nothing when it was stopped (the user has been told why).
std::optional<int> wait_for(ChildProcess& child, const ConversionEnvironment& env)
{
    const auto deadline = std::chrono::steady_clock::now() + env.limits.time_limit;
    env.progress.Begin("Converting the old project file...");
    std::optional<int> exit_code;
    while (!(exit_code = child.TryWait())) {
        if (env.progress.KeepAlive()) {
            child.Kill();
            env.progress.End();
            tell(env, "The conversion was cancelled.");
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            child.Kill();
            env.progress.End();
            tell(env, "The conversion program did not end in time and was stopped.");
            return std::nullopt;
        }
        std::this_thread::sleep_for(env.limits.poll_interval);
    }
    env.progress.End();
    return exit_code;
}

// Runs Mossgate on the project file and gives what it wrote to the ".old" file, which is
// removed again whatever happened.
std::optional<Bytes> run_mossgate(const std::string& path, const ConversionEnvironment& env)
{
    const std::string old_file = replace_project_extension(path, ".old");
    int error = 0;
    std::unique_ptr<ChildProcess> child =
        env.launcher.Start(env.host_dir / "mossgate", {path}, error);
    if (!child) {
        char text[96];
        std::snprintf(text, sizeof text,
                      "Convertion Process creation failed with error code = %d ", error);
        tell(env, text);
        return std::nullopt;
    }
    const std::optional<int> exit_code = wait_for(*child, env);
    std::optional<Bytes> result = read_whole(old_file);
    std::error_code ignored;
    fs::remove(old_file, ignored);
    if (!exit_code)
        return std::nullopt;
    if (*exit_code != 0) {
        tell(env, "The conversion program failed with exit code " + std::to_string(*exit_code) + ".");
        return std::nullopt;
    }
    if (!result || result->empty()) {
        tell(env, format_text("The conversion program left no result in %s.", old_file));
        return std::nullopt;
    }
    return result;
}

// A new file beside `path` that holds `bytes`; its name, or nothing when it can't be made.
std::optional<std::string> make_copy_beside(const std::string& path, const Bytes& bytes)
{
    std::string pattern = path + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return std::nullopt;
    std::FILE* file = ::fdopen(fd, "wb");
    bool written = false;
    if (file) {
        written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        written = std::fclose(file) == 0 && written;
    } else {
        ::close(fd);
    }
    if (written)
        return pattern;
    std::error_code ignored;
    fs::remove(pattern, ignored);
    return std::nullopt;
}

// Tobrand converts a copy of Mossgate's result; the copy takes the project file's place only
// when the library reports success and left a project of the current format.
bool run_tobrand(const std::string& path, const Bytes& previous, const ConversionEnvironment& env)
{
    const std::optional<std::string> copy = make_copy_beside(path, previous);
    if (!copy) {
        tell(env, format_text("No working copy of %s could be made for the conversion.", path));
        return false;
    }
    std::string error_text;
    const int result = RunProjectConverter(env.host_dir, *copy, error_text, env.prompt);
    // The working copy was made for the owner alone; in place, it keeps the project file's mode.
    if (result == 0 && DetectProjectFormat(*copy) == kCurrentProjectFormat &&
        rename_keeping_mode(*copy, path))
        return true;
    std::error_code ec;
    fs::remove(*copy, ec);
    if (result == 3 && error_text.empty())
        return false;   // the missing library or entry has been reported
    tell(env, !error_text.empty() ? error_text
                                  : format_text("The converted project could not replace %s.", path));
    return false;
}

}  // namespace

std::string next_free_backup_path(const std::string& project_path)
{
    const std::string first = replace_project_extension(project_path, "._xa");
    std::string candidate = first;
    std::error_code ec;
    for (int number = 1; fs::exists(candidate, ec) || ec; ++number)
        candidate = first + std::to_string(number);
    return candidate;
}

int RunProjectConverter(const fs::path& host_dir, const std::string& path,
                        std::string& error_text, UserPrompt& prompt)
{
    std::vector<char> project_path(path.begin(), path.end());
    project_path.push_back('\0');
    std::array<char, kConverterErrorTextSize> buffer{};   // zeroed: an untouched buffer is ""
    const LoaderReport report = [&](const std::string& text) {
        prompt.Show(text, PromptIcon::Exclamation, PromptButtons::Ok);
    };
    const int result = call_tool_in<ConvertProjectEntry>(host_dir, tool_bindings::kProjectConverter,
                                                         report, project_path.data(), buffer.data());
    buffer.back() = '\0';
    error_text = buffer.data();
    return result;
}

bool ConvertOldProjectFile(const std::string& path, const ConversionEnvironment& env)
{
    const std::string backup = next_free_backup_path(path);
    if (!ask_to_convert(backup, env))
        return false;
    const std::optional<Bytes> original = read_whole(path);
    if (!original) {
        tell(env, format_text("The project file %s could not be read.", path));
        return false;
    }
    if (!keep_backup(*original, backup, env))
        return false;
    const std::optional<Bytes> previous = run_mossgate(path, env);
    // Mossgate may have written the project file itself; what the user had goes back there
    // unless the conversion finishes.
    const bool converted = previous && run_tobrand(path, *previous, env);
    if (!converted && read_whole(path) != original)
        write_whole(path, *original);
    return converted;
}
