// The reporter every tool keeps in its run object: it forwards messages to the host's
// `msg_out` under the tool's tag, forwards progress to the host's `update` with the counters so
// far, counts errors and warnings, remembers a fatal end and a stop asked by the host, and
// works out the entry's result from all of that.
//
// Central idea: the tools agree on the shape of a message (kind, number, file, line, text) but
// not on what counts, so sending and counting are separate steps. `report` counts by kind and
// sends; `send` only sends, for the messages a tool does not count (a hex converter's notes,
// the assembler's out-of-memory stop). A tool keeps its own message table and calls these
// with the row it found.
//
// Ending a run early: `fatal` reports, marks the run fatal and throws `FatalStop`, which only
// the entry wrapper (tool_entry.h) catches. A stop asked through the progress callback is
// recorded with `set_stopped`; whether an answer stops a run is the tool's rule, so `progress`
// only returns it.
//
// A compiler fits as follows: `set_limits` gives its error and warning limits and
// `error_limit_reached` / `warning_limit_reached` tell when a limit is hit; a fatal message is
// `fatal(number, ...)` and ends the run with 3; a non-zero progress answer becomes
// `fatal(kUserBreak, ...)`, or `set_stopped()` when it comes at the final call (result 4).
// Progress calls go every `kProgressLines` source lines.
#pragma once

#include <string>
#include <string_view>

#include "tool_contract.h"

namespace kernel {

// The compiler, assembler and optimizer report progress every this many source lines.
inline constexpr long kProgressLines = 55;

// Thrown by Reporter::fatal and Reporter::end_run after the message has gone out; caught only
// by the entry wrapper.
struct FatalStop {};

// The two callbacks from words 0 and 1 of a parameter record; either may be null, which
// makes a silent host (nothing shown, every progress answer 0).
struct HostCallbacks {
    MsgOutCallback msg_out = nullptr;
    ProgressCallback update = nullptr;
};

// What a failed run returns: 3 for the compiler, assembler, optimizer and linker, 2 for the
// librarian, hex converter and stripper, which report their failures as errors.
struct ResultRules {
    ExitCode fatal_result = EXIT_FATAL;
};

// A message as the host receives it. `file` null is passed to the host as null; a tool
// without numbers or lines passes -1.
struct Message {
    MsgType kind = MSG_ERROR;
    int number = 0;
    const std::string* file = nullptr;
    long line = -1;
    std::string_view text;
};

class Reporter {
public:
    Reporter(HostCallbacks host, std::string tool_tag, ResultRules rules = {});

    // Counts `message` by its kind (a warning as a warning, every other kind as an error) and
    // sends it. A fatal or internal message also marks the run fatal.
    void report(const Message& message);
    // Sends `message` without counting it or marking anything.
    void send(const Message& message) const;
    // Reports `message` as MSG_FATAL (counted as an error) and ends the run.
    [[noreturn]] void fatal(Message message);
    // Ends the run without a message, after the caller reported what it had to.
    [[noreturn]] void end_run();
    // Something our own code did not foresee went wrong: an internal message, counted as an
    // error, and the run is fatal. Never throws.
    void internal_error(int number, std::string_view text) noexcept;

    // Counting without sending, for tools that count a message apart from sending it (the
    // assembler counts when a line's messages are flushed).
    void count_error() { ++errors_; }
    void count_warning() { ++warnings_; }
    void mark_fatal() { fatal_ = true; }

    // One progress call with the counters so far; returns the host's answer (0 without a
    // callback). `pass` is 1, 2 or -1, `fatal_flag` and `percent` -1 when not known.
    int progress(const std::string* file, long line, int pass, int fatal_flag = -1,
                 int percent = -1) const;
    // The same call for a tool that heeds every answer: a non-zero answer marks the run
    // stopped. Returns whether the run is stopped now.
    bool progress_stops(const std::string* file, long line, int pass);
    // The host asked to stop and the tool heeds it: the result becomes 4 unless the run is
    // fatal as well.
    void set_stopped() { stopped_ = true; }

    // A limit of 0 means none.
    void set_limits(unsigned error_limit, unsigned warning_limit);
    bool error_limit_reached() const { return error_limit_ && errors_ >= error_limit_; }
    bool warning_limit_reached() const { return warning_limit_ && warnings_ >= warning_limit_; }

    unsigned errors() const { return errors_; }
    unsigned warnings() const { return warnings_; }
    bool fatal_seen() const { return fatal_; }
    bool stopped() const { return stopped_; }
    const std::string& tool_tag() const { return tool_tag_; }

    // The rules' fatal result after a fatal end, else 4 when stopped, 2 with errors, 1 with
    // warnings only, 0 without messages. A fatal end wins over a stop: the host's answer to
    // the last progress call of a failed run does not turn the failure into a stop.
    ExitCode result() const;
    // Writes the counters to the host's two output words; null words are skipped.
    void write_counts(unsigned* errors, unsigned* warnings) const;

private:
    HostCallbacks host_;
    std::string tool_tag_;
    ResultRules rules_;
    unsigned errors_ = 0;
    unsigned warnings_ = 0;
    unsigned error_limit_ = 0;
    unsigned warning_limit_ = 0;
    bool fatal_ = false;
    bool stopped_ = false;
};

}  // namespace kernel
