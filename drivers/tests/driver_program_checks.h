// Checks of what every console driver program does before and while it reads its arguments:
// the banner, the usage on a help request, the hint without arguments and the "Wrong
// parameter" stop. Each driver's test gives its own texts, byte-exact.
#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Every help form ("/h", "/H", "/?" and their "-" forms) prints the banner and the usage,
// nothing on the error output, and ends with 0.
void expect_help_prints_usage(const std::filesystem::path& program, const std::string& banner,
                              const std::string& usage);

// No argument: the banner, `hint` on the error output, and 0.
void expect_hint_without_arguments(const std::filesystem::path& program,
                                   const std::string& banner, const std::string& hint);

struct WrongParameterCase {
    std::vector<std::string> args;
    std::string err;  // the whole error output
};

// Each argument list ends with 1 after the banner, with its error output.
void expect_wrong_parameters(const std::filesystem::path& program, const std::string& banner,
                             std::initializer_list<WrongParameterCase> cases);

// A run whose output would be written through a symbolic link onto one of its sources.
struct OutputOntoSourceCase {
    std::vector<std::string> args;
    std::string link;    // made a symbolic link to `source`
    std::string source;
    std::string err;     // the whole error output
};

// Each run, in a folder of the two sources `sources` holding `source_text` and the case's link,
// ends with 2 after the banner with its error output. It leaves both sources as they were and
// writes nothing, in the folder nor in TMPDIR.
void expect_outputs_onto_sources_refused(const std::filesystem::path& program,
                                         const std::string& banner,
                                         const std::array<std::string, 2>& sources,
                                         const std::string& source_text,
                                         std::initializer_list<OutputOntoSourceCase> cases);

// A run whose object or listing would be written through a link onto a file that one of its
// sources includes.
struct OutputOntoIncludedCase {
    std::vector<std::string> args;
    std::string link;    // made a link to `target`, a file of the folder
    std::string target;
    bool hard = false;   // a hard link, else a symbolic one
    std::string out;     // standard output after the banner
    std::string err;     // the whole error output
};

// Each run, in a folder of `files` (name and text; a name may lie in a subfolder) and the
// case's link, ends with 2 with its output. It leaves every file as it was and writes nothing,
// in the folder nor in TMPDIR.
void expect_outputs_onto_included_files_refused(
    const std::filesystem::path& program, const std::string& banner,
    const std::vector<std::pair<std::string, std::string>>& files,
    std::initializer_list<OutputOntoIncludedCase> cases);

// A run of `program` with `args` in `working_dir` whose standard output is a full device: it
// ends with 2 and says on the error output that its messages were lost.
void expect_lost_messages_fail(const std::filesystem::path& program,
                               const std::vector<std::string>& args,
                               const std::filesystem::path& working_dir);
