// The console drivers' shared start-up and argument handling.
#include "driver_skeleton.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "console_messages.h"
#include "include_list.h"
#include "tool_contract.h"

// Carries a console driver from its banner to its exit code. start_driver runs first and either
// ends the run with a code or returns nullopt to go on. parse_arguments then feeds the arguments
// to the driver's handler and hands back the first refused one, which wrong_parameter turns into a
// complaint and exit code 1. StepTally folds tool results into one code, and end_driver comes
// last, since it can still turn success into failure.
std::optional<int> start_driver(std::span<char* const> args, const DriverTexts& texts)
{
    std::printf("%.*s\n%.*s\n", static_cast<int>(texts.banner.size()), texts.banner.data(),
                static_cast<int>(texts.banner2.size()), texts.banner2.data());
    if (args.empty()) {
        write_error_line(std::string(texts.hint));
        return DRIVER_OK;
    }
    // Help is answered only as the first argument. A later "/?" goes through parse_arguments,
    // where it counts as a file name because '?' is no upper-case letter.
    if (is_help_request(args[0])) {
        std::fwrite(texts.usage.data(), 1, texts.usage.size(), stdout);
        std::fflush(stdout);
        return DRIVER_OK;
    }
    return std::nullopt;
}

int end_driver(int exit_code)
{
    bool flushed = std::fflush(stdout) == 0;
    // Read straight after the flush, before the calls below can change errno.
    int failure = errno;
    // The flush can succeed although an earlier write failed; the stream's error flag stays set
    // and still shows it.
    if (flushed && !std::ferror(stdout))
        return exit_code;
    // A write that failed earlier left no reason behind; the last one names it.
    std::string text = "Can't write the messages to the standard output";
    if (!flushed)
        text += std::string(": ") + std::strerror(failure);
    std::fputs((text + "\n").c_str(), stderr);
    // A failure code the driver already had is kept; 0 becomes 2.
    return exit_code == DRIVER_OK ? DRIVER_STEP_FAILED : exit_code;
}

bool is_help_request(std::string_view arg)
{
    return arg.size() == 2 && (arg[0] == '/' || arg[0] == '-') &&
           (arg[1] == 'h' || arg[1] == 'H' || arg[1] == '?');
}

ArgumentKind classify_argument(std::string_view arg)
{
    if (arg.empty())
        return ArgumentKind::Wrong;
    // The cast matters for bytes above 0x7F: where char is signed they would reach isupper as
    // negative values, which it does not allow. A lone "-" is too short for a switch and falls
    // through to the file names.
    if (arg.size() >= 2 && (arg[0] == '/' || arg[0] == '-') && std::isupper(
            static_cast<unsigned char>(arg[1])))
        return ArgumentKind::Switch;
    return ArgumentKind::FileName;
}

std::optional<std::string> parse_arguments(std::span<char* const> args, ArgumentHandler& handler)
{
    bool switches_ended = false;
    for (const char* raw : args) {
        std::string_view arg = raw;
        // Comes before the test for "--" and for an empty argument, so a handler that waits for a
        // name can take either of them as that name.
        ArgumentHandler::Take whole = handler.take_whole(arg);
        if (whole == ArgumentHandler::Take::Refused)
            return std::string(arg);
        if (whole == ArgumentHandler::Take::Accepted)
            continue;
        // A second "--" is not skipped: it is classified like the rest and reaches on_file as a
        // name.
        if (arg == kEndOfSwitches && !switches_ended) {
            switches_ended = true;
            continue;
        }
        ArgumentKind kind = classify_argument(arg);
        // Only switches are turned into file names here; an empty argument stays Wrong after "--"
        // too.
        if (switches_ended && kind == ArgumentKind::Switch)
            kind = ArgumentKind::FileName;
        bool accepted = false;
        switch (kind) {
        case ArgumentKind::Switch: accepted = handler.on_switch(arg[1], arg.substr(2)); break;
        case ArgumentKind::FileName: accepted = handler.on_file(arg); break;
        case ArgumentKind::Wrong: accepted = false; break;
        }
        if (!accepted)
            return std::string(arg);
    }
    return std::nullopt;
}

namespace {

// A switch that looks like a path: a "/" or a "." after its letter, as "/Xyz/a.asm" or
// "-Notes.c" have, and no switch of the drivers needs where it is refused.
bool looks_like_a_path(std::string_view arg)
{
    return classify_argument(arg) == ArgumentKind::Switch &&
           arg.find_first_of("/.", 2) != std::string_view::npos;
}

}  // namespace

int wrong_parameter(std::string_view arg)
{
    write_error_line("Wrong parameter -" + std::string(arg));
    if (looks_like_a_path(arg))
        write_error_line("A name that begins with \"/\" or \"-\" and a capital letter is read as a "
                         "switch; after \"--\" every argument is a file name: -- " +
                         std::string(arg));
    return DRIVER_WRONG_PARAMETER;
}

std::string to_lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void append_include_path(std::string& include_path, std::string_view path)
{
    std::error_code ignored;
    // With the error code argument a path that cannot be examined gives false instead of an
    // exception, and is then read as a list.
    if (std::filesystem::is_directory(std::filesystem::path(path), ignored))
        append_include_folder(include_path, path);
    else
        append_include_entries(include_path, path);
}

bool ends_with_nocase(std::string_view text, std::string_view ending)
{
    // The length test must come first: with a shorter text the subtraction would wrap around and
    // substr would throw.
    return text.size() >= ending.size() &&
           to_lower(text.substr(text.size() - ending.size())) == to_lower(ending);
}

std::string with_definitions(std::string predefined, const std::vector<std::string>& definitions)
{
    // "A;" with the definitions "B" and "C=1" gives "A;B;C=1;". The predefined text has to bring
    // its own last ";".
    for (const std::string& definition : definitions)
        predefined += definition + ";";
    return predefined;
}

void StepTally::add(int result, unsigned errors, unsigned warnings)
{
    errors_ += errors;
    warnings_ += warnings;
    any_failed_ = any_failed_ || is_failure(result);
}
