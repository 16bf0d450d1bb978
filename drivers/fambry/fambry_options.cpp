// Reading Fambry's command line.
#include "fambry_options.h"

#include <cctype>

#include "console_messages.h"
#include "driver_skeleton.h"

namespace {

// Reads switches and files; after "TO" the next argument, whatever it is, is the output base,
// and nothing may follow it.
class FambryArguments : public ArgumentHandler {
public:
    // Turns the command line into FambryOptions. Each argument is offered to take_whole first, and
    // those it passes on reach on_switch or on_file. state_ goes from Files to ExpectOutput at
    // "TO", and to Done once the output name is taken. The handler writes straight into the
    // caller's options, so they must outlive it. parse_fambry_arguments then checks what shows
    // only at the end: a "TO" with nothing after it, or no object file.
    explicit FambryArguments(FambryOptions& options) : options_(options) {}

    bool expecting_output() const { return state_ == State::ExpectOutput; }

    Take take_whole(std::string_view arg) override
    {
        if (state_ == State::ExpectOutput) {
            options_.output_base = std::string(arg);
            state_ = State::Done;
            return Take::Accepted;
        }
        return state_ == State::Done ? Take::Refused : Take::Pass;
    }

    bool on_switch(char letter, std::string_view rest) override
    {
        // The word may be in any case but the letter may not: "/FHEX" is accepted, while "/fhex"
        // is classified as a file name and refused for its ending.
        std::string word = to_lower(rest);
        switch (letter) {
        case 'F': return set_if(word == "hex", options_.hex_output);
        case 'L': return set_if(word == "print", options_.full_map);
        case 'G':
            // The chain stops at the first match, so one switch sets one option; with no match the
            // result is false and the switch is refused.
            return set_if(word == "algo", options_.best_fit) ||
                   set_if(word == "caseno", options_.case_insensitive) ||
                   set_if(word == "dup", options_.warn_duplicates) ||
                   set_if(word == "overlap", options_.overlap) ||
                   set_if(word == "amake", options_.auto_make);
        default: return false;
        }
    }

    bool on_file(std::string_view name) override
    {
        // Matched in upper case only; "to" goes on to is_link_input, which refuses it.
        if (name == "TO") {
            if (options_.objects.empty())
                return false;
            state_ = State::ExpectOutput;
            return true;
        }
        // A name that passes but does not end in ".obj" goes to the libraries.
        if (!is_link_input(name))
            return false;
        (is_object_file(name) ? options_.objects : options_.libraries).emplace_back(name);
        return true;
    }

private:
    enum class State { Files, ExpectOutput, Done };

    static bool set_if(bool matches, bool& option)
    {
        if (matches)
            option = true;
        return matches;
    }

    FambryOptions& options_;
    State state_ = State::Files;
};

}  // namespace

bool is_link_input(std::string_view name)
{
    std::size_t n = name.size();
    // The length test keeps n - 4 from wrapping around on short names.
    if (n < 4 || name[n - 4] != '.')
        return false;
    auto lower = [&](std::size_t i) { return std::tolower(static_cast<unsigned char>(name[i])); };
    return (lower(n - 3) == 'l' || lower(n - 3) == 'o') && (lower(n - 2) == 'i' ||
           lower(n - 2) == 'b') && (lower(n - 1) == 'b' || lower(n - 1) == 'j');
}

bool is_object_file(std::string_view name)
{
    return ends_with_nocase(name, ".obj");
}

FambryParse parse_fambry_arguments(std::span<char* const> args)
{
    FambryOptions options;
    FambryArguments handler(options);
    if (std::optional<std::string> wrong = parse_arguments(args, handler))
        return {std::nullopt, wrong_parameter(*wrong)};
    if (handler.expecting_output()) {
        write_error_line("TO without parameter");
        return {std::nullopt, DRIVER_WRONG_PARAMETER};
    }
    // Without an object file there is nothing to link and no output name to derive.
    if (options.objects.empty())
        return {std::nullopt, wrong_parameter(args.empty() ? "" : args.back())};
    // Object names got in by their ".obj" ending, so cutting four characters leaves the base:
    // "src/a.obj" gives "src/a". An empty name after "TO" ends up here too.
    if (options.output_base.empty())
        options.output_base = options.objects.front().substr(0, options.objects.front().size() - 4);
    return {std::move(options), DRIVER_OK};
}
