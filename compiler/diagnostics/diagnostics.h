// The one way every check of the compiler reports: report_diagnostic filters, counts, composes
// and hands the message to the host, enforces the error and warning limits of the record, and
// ends the run for a fatal message.
//
// Once a limit is crossed the run is muted: the message that crossed it still goes out and
// everything after it is silent. Because muted messages are no longer counted, the checks at
// each closing brace and at the end of the unit (check_limits) end such a run as failed; a
// muted run never passes for one with warnings only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "diagnostics/message_table.h"

struct CompileRun;

// Chosen by the reporting check.
enum class DiagnosticKind {
    kWarning = 0,
    kError = 1,
    kSyntaxError = 2,   // handled as kError
    kFatal = 3,         // sent as an error; the run ends with 3
    kInternal = 4,      // a consistency check of our own failed; the compile goes on
};

// A place of the source: a file name and a line in it.
struct SourcePlace {
    std::string file;
    long line = 0;
};

struct DiagnosticState {
    bool muted = false;          // a limit was crossed or a fatal message went out
    bool fatal_sent = false;     // passed to every progress call
    // Set while the source is scanned: an error before any file name is known then means
    // that the preprocessor did not run.
    bool scanning = false;
    std::string own_text;        // a text the reporter composed itself (syntax errors, 610)
    std::string function_name;   // the function whose body is being translated
    // Above 0 while the typing of an expression asks the rules of types and spaces, which
    // report their findings where declarations and code are made: only a fatal message goes
    // out meanwhile.
    int quiet = 0;
    // Set while a check runs after the reading has moved past what it checks (a loop's
    // condition made into code after the body, the labels checked at the closing brace): the
    // place its messages name in place of the line being read.
    std::optional<SourcePlace> place;
};

// Keeps reports other than fatal ones from going out while it lives.
class QuietReports {
public:
    explicit QuietReports(CompileRun& run);
    ~QuietReports();
    QuietReports(const QuietReports&) = delete;
    QuietReports& operator=(const QuietReports&) = delete;

private:
    CompileRun& run_;
};

// Makes the messages reported while it lives name `line` of `file` (the file being read when
// null) in place of the line being read.
class ReportsAt {
public:
    ReportsAt(CompileRun& run, long line, const char* file = nullptr);
    ~ReportsAt();
    ReportsAt(const ReportsAt&) = delete;
    ReportsAt& operator=(const ReportsAt&) = delete;

private:
    CompileRun& run_;
    std::optional<SourcePlace> outer_;
};

// Reports `number` of `kind` with `args`; for kind 4, `args.extra` is the place of the failing
// check. A fatal message does not return.
void report_diagnostic(CompileRun& run, int number, DiagnosticKind kind,
                       const MessageArgs& args = {});

// The kind of the message of a form the dialect takes and C refuses: a warning, an error in
// strict ANSI C (/Gnocext).
DiagnosticKind dialect_form_kind(const CompileRun& run);

// Reports `number` with a text the reporting check composed itself.
void report_own_text(CompileRun& run, int number, DiagnosticKind kind, std::string text);

// Ends the run through the fatal path: every exit closes the run's files, and the result is 3.
[[noreturn]] void abort_compile(CompileRun& run);

// The check of a closing brace and of the end of the unit: a count above its limit ends the
// run.
void check_limits(CompileRun& run);
