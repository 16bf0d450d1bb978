// The linker's numbered messages: one table of warnings and one of errors, and the reporter
// that formats a message from its table row, hands it to the host, counts it and keeps a copy
// for the map file's "Messages:" section.
//
// Only `Reporter::fatal` ends a run: it reports, then throws `LinkFatalStop`, which the entry
// catches. Error 5 is typed fatal for the host even where the link goes on (symbol and fixup
// records), exactly as the table says; only the call site decides whether the run stops.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kernel/reporter.h"
#include "tool_contract.h"

// The exception of a fatal stop; already reported when it is thrown.
using LinkFatalStop = kernel::FatalStop;

// Warning numbers (the texts are in messages.cpp).
enum LinkWarning : int {
    WARN_MEMORY_OVERLAP = 2,
    WARN_MODULE_NAME_NOT_UNIQUE = 3,
    WARN_ODD_BRANCH_TARGET = 5,
    WARN_RESERVED_OVERLAP = 7,
    WARN_OUT_OF_RANGE = 9,
    WARN_NAMED_10 = 10,
    WARN_BITS_ROUNDED = 11,
    WARN_LIBRARY_NOT_FOUND = 12,
    WARN_NAMED_13 = 13,
    WARN_NAMED_14 = 14,
    WARN_MULTIPLE_LIBRARY_PUBLIC = 15,
};

// Error numbers; 1, 3, 4, 5 and 6 reach the host as fatal.
enum LinkError : int {
    ERR_COMMAND_LINE = 1,
    ERR_CANNOT_OPEN = 2,
    ERR_CANNOT_CLOSE = 3,
    ERR_READ = 4,
    ERR_OBJECT_FORMAT = 5,
    ERR_CHECKSUM = 6,
    ERR_ALLOCATION = 7,
    ERR_SEGMENT_NOT_FOUND = 10,
    ERR_EXTERNAL_NOT_FOUND = 11,
    ERR_IMPROPER_FIXUP = 12,
    ERR_NOT_A_LIBRARY = 13,
    ERR_MULTIPLE_PUBLIC = 14,
    ERR_SEGMENT_COMBINATION = 15,
    ERR_UNRESOLVED_EXTERNAL = 16,
    ERR_UNRESOLVED_REFERENCE = 17,
    ERR_GROUP = 19,
};

// The message text of `number` with `arg1` and `arg2` in its placeholders, or "" for a number
// the table does not list.
std::string warning_text(int number, std::string_view arg1, std::string_view arg2);
std::string error_text(int number, std::string_view arg1, std::string_view arg2);

// MsgType with which error `number` reaches the host.
MsgType error_kind(int number);

namespace linker {

class Reporter {
public:
    // `output_file` is the file argument of every message (may be null).
    Reporter(MsgOutCallback msg_out, const char* output_file)
        : report_({msg_out, nullptr}, "L"), output_file_(output_file ? output_file : "")
        , has_output_file_(output_file != nullptr)
    {
    }

    void warning(int number, std::string_view arg1 = {}, std::string_view arg2 = {});
    void error(int number, std::string_view arg1 = {}, std::string_view arg2 = {});
    // Reports the error, then ends the run.
    [[noreturn]] void fatal(int number, std::string_view arg1 = {}, std::string_view arg2 = {});
    // Error `number` about the output `name` that could not be written whole, its text
    // followed by ": " and the system's reason.
    void output_failed(int number, std::string_view name, std::string_view reason);
    // Error `number` about the file `name`, its text followed by ": " and `reason` (the
    // system's, or what the file is: "is a folder"), then the end of the run.
    [[noreturn]] void fatal_because(int number, std::string_view name, std::string_view reason);
    // Ends the run after a fatal error reported already.
    [[noreturn]] void end_run();
    // Something the linker did not foresee went wrong inside it: an internal message (number
    // 0, since the tables have none), counted as an error.
    void internal_error();

    unsigned errors() const { return report_.errors(); }
    unsigned warnings() const { return report_.warnings(); }
    // The lines kept for the map, in the order given: "  WARNING %d: %s\n" and
    // "  ERROR %d: %s" (the map writer ends the error lines).
    const std::vector<std::string>& kept_messages() const { return kept_; }

    // The result of a run that was not stopped: 2 with errors, 1 with warnings only, else 0.
    ExitCode result() const;
    // The counting core, for the entry wrapper: it writes the counts and gives the result.
    kernel::Reporter& kernel() { return report_; }

private:
    void send(MsgType kind, int number, long line, const std::string& text);
    void send_error(int number, const std::string& text);

    kernel::Reporter report_;  // counts and forwards under the tag "L"
    std::string output_file_;
    bool has_output_file_;
    std::vector<std::string> kept_;
};

}  // namespace linker
