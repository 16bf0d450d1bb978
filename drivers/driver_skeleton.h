// What the three console drivers share: the banner and help at start-up, the classification
// of command-line arguments into switches and file names, the "Wrong parameter" stop, and the
// tally of tool results that decides the exit code.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct DriverTexts {
    std::string_view banner;   // first output line
    std::string_view banner2;  // second output line
    std::string_view hint;     // error output when no argument is given
    std::string_view usage;    // standard output for "/?", "/h", "/H"
};

enum DriverExit : int {
    DRIVER_OK = 0,
    DRIVER_WRONG_PARAMETER = 1,  // also a filler that failed
    DRIVER_STEP_FAILED = 2,      // a tool step ended with a result of 2 to 5
    DRIVER_LIBRARY_MISSING = 3,  // the linker driver's library or entry is missing
};

// Prints the banner, then answers an empty command line with the hint and a help request with
// the usage. Returns the exit code when the driver ends here.
std::optional<int> start_driver(std::span<char* const> args, const DriverTexts& texts);

// The exit code of a driver that ends with `exit_code`, once its standard output is written
// out. When its messages could not all be written there (a full disk, /dev/full) the driver
// says so on the error output and fails, whatever the tools said: a caller must not take a
// run whose messages are lost for a clean one.
int end_driver(int exit_code);

// "/h", "/H", "/?" and their "-" forms.
bool is_help_request(std::string_view arg);

enum class ArgumentKind { Switch, FileName, Wrong };

// "/" or "-" followed by an upper-case letter is a switch; an empty argument is wrong; anything
// else, "/home/a.c" included, is a file name.
ArgumentKind classify_argument(std::string_view arg);

// The argument after which every argument is a file name, as with the usual commands of the
// system: a path whose first part begins with a capital letter ("/Xyz/a.asm") would read as a
// switch, and is given as "-- /Xyz/a.asm". What it means does not hang on which files exist.
inline constexpr std::string_view kEndOfSwitches = "--";

// A driver's reading of its arguments.
class ArgumentHandler {
public:
    enum class Take { Pass, Accepted, Refused };

    virtual ~ArgumentHandler() = default;
    // Sees every argument first, before it is classified; a driver whose next argument is
    // taken whole (an output name after a keyword) accepts or refuses it here.
    virtual Take take_whole(std::string_view) { return Take::Pass; }
    // `letter` is the switch letter, `rest` what follows it; false when it is not accepted.
    virtual bool on_switch(char letter, std::string_view rest) = 0;
    // false when the file name is not accepted (for example by its extension).
    virtual bool on_file(std::string_view name) = 0;
};

// Hands every argument to `handler` in order, the first "--" excepted (those after it are
// file names whatever they begin with); returns the first one it did not accept.
std::optional<std::string> parse_arguments(std::span<char* const> args, ArgumentHandler& handler);

// Writes "Wrong parameter -<arg>" to the error output and gives the exit code to end with. A
// refused switch that looks like a path ("/Xyz/a.asm") gets a second line that tells how to
// give it as a file name ("-- /Xyz/a.asm").
int wrong_parameter(std::string_view arg);

std::string to_lower(std::string_view text);

// Appends the argument of an "/I" switch to the ";"-separated `include_path` without doubling a
// separator. An argument that names a folder is that folder, even with a ";" in its name (it is
// then written quoted, include_list.h); any other argument is taken as a list of folders, as
// it always was ("/Iinc;../common").
void append_include_path(std::string& include_path, std::string_view path);
bool ends_with_nocase(std::string_view text, std::string_view ending);

// The list of macro definitions a tool is given: the driver's predefined macros, then the
// "/D" texts in their order, each followed by ";".
std::string with_definitions(std::string predefined, const std::vector<std::string>& definitions);

// Adds up the counters of every tool step and remembers whether any step failed.
class StepTally {
public:
    void add(int result, unsigned errors, unsigned warnings);
    unsigned errors() const { return errors_; }
    unsigned warnings() const { return warnings_; }
    int exit_code() const { return any_failed_ ? DRIVER_STEP_FAILED : DRIVER_OK; }

private:
    unsigned errors_ = 0;
    unsigned warnings_ = 0;
    bool any_failed_ = false;
};
