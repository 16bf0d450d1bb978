// Filtering, counting, composing and handing over the compiler's messages.
#include "diagnostics/diagnostics.h"

#include <string_view>

#include "run.h"

namespace {

constexpr std::string_view kEmptyBufferText = " internal - empty buffer !";
constexpr std::string_view kNotPreprocessedText =
    "Preprocessing was not performed!You are using preprocessor directives, but option "
    "\"Run preprocessor\" is not checked!";

bool is_error_kind(DiagnosticKind kind)
{
    return kind != DiagnosticKind::kWarning;
}

// Names the compiler declares itself are never reported as unused.
bool names_own_declaration(int number, const MessageArgs& args)
{
    return number == msg::kUnusedName && args.text2 &&
           (*args.text2 == "this" || *args.text2 == "_copied" || *args.text2 == "_assigned");
}

bool exceeds(unsigned count, int32_t limit)
{
    return count > 0 && static_cast<long long>(count) > limit;
}

void send(CompileRun& run, MsgType type, int number, std::string_view text)
{
    if (const std::optional<SourcePlace>& at = run.diagnostics.place)
        run.report.send({type, number, &at->file, at->line, text});
    else
        run.report.send({type, number, &run.current_file_name, current_source_line(run), text});
}

// An error while no file name is known: the source begins with a directive other than the
// preprocessor's "#line", so the preprocessor did not run. Memory running out says nothing of
// the source's text: it keeps its own message, even before the first line has named the file.
bool tells_of_unpreprocessed_source(const CompileRun& run, int number, DiagnosticKind kind)
{
    return is_error_kind(kind) && run.diagnostics.scanning && run.current_file_name.empty() &&
           number != msg::kNoMoreMemory;
}

// The message for such an error, in its place; the run ends here.
[[noreturn]] void report_not_preprocessed(CompileRun& run, int number)
{
    run.report.count_error();
    send(run, MSG_FATAL, number, kNotPreprocessedText);
    run.diagnostics.muted = true;
    run.diagnostics.fatal_sent = true;
    abort_compile(run);
}

std::string compose(CompileRun& run, int number, DiagnosticKind kind, const MessageArgs& args)
{
    std::string& own = run.diagnostics.own_text;
    std::string text;
    if (kind == DiagnosticKind::kInternal)
        text = !own.empty() || number == msg::kGeneratorInternal
                   ? own
                   : " on " + std::to_string(args.extra);
    else
        text = message_text(number, args, run.diagnostics.function_name);
    if (text.empty())
        text = own;
    return text.empty() ? std::string(kEmptyBufferText) : text;
}

// Counts and sends; false when the message is dropped (an ignored warning).
bool hand_over(CompileRun& run, int number, DiagnosticKind kind, std::string_view text)
{
    if (kind == DiagnosticKind::kWarning) {
        if (run.params.generalFlags & general_flags::kIgnoreWarnings)
            return false;
        run.report.count_warning();
        send(run, MSG_WARNING, number, text);
        return true;
    }
    run.report.count_error();
    send(run, kind == DiagnosticKind::kInternal ? MSG_INTERNAL : MSG_ERROR, number, text);
    return true;
}

// The message that crosses a limit has gone out; everything after it is silent.
void apply_limits(CompileRun& run, DiagnosticKind kind)
{
    DiagnosticState& d = run.diagnostics;
    switch (kind) {
    case DiagnosticKind::kWarning:
        if (exceeds(run.report.warnings(), run.params.maxWarnings))
            d.muted = true;
        break;
    case DiagnosticKind::kError:
    case DiagnosticKind::kSyntaxError:
        if (exceeds(run.report.errors(), run.params.maxErrors))
            d.muted = true;
        break;
    case DiagnosticKind::kFatal:
        d.fatal_sent = true;
        d.muted = true;
        // While the records are freed a fatal check only reports: unwinding would leave the
        // freeing halfway through a list.
        if (!run.declare.freeing)
            abort_compile(run);
        break;
    case DiagnosticKind::kInternal:
        break;
    }
}

void deliver(CompileRun& run, int number, DiagnosticKind kind, const MessageArgs& args)
{
    DiagnosticState& d = run.diagnostics;
    if (d.quiet > 0 && kind != DiagnosticKind::kFatal)
        return;
    // Internal errors after real errors are their consequences.
    if (kind == DiagnosticKind::kInternal && run.report.errors() > 0)
        return;
    if (names_own_declaration(number, args))
        return;
    // A muted run sends nothing more, but a fatal check still ends it: the check that reports
    // cannot go on.
    if (d.muted) {
        if (kind == DiagnosticKind::kFatal && !run.declare.freeing)
            abort_compile(run);
        return;
    }
    if (tells_of_unpreprocessed_source(run, number, kind))
        report_not_preprocessed(run, number);
    std::string text = compose(run, number, kind, args);
    if (hand_over(run, number, kind, text))
        apply_limits(run, kind);
}

}  // namespace

QuietReports::QuietReports(CompileRun& run) : run_(run)
{
    ++run_.diagnostics.quiet;
}

QuietReports::~QuietReports()
{
    --run_.diagnostics.quiet;
}

ReportsAt::ReportsAt(CompileRun& run, long line, const char* file)
    : run_(run), outer_(run.diagnostics.place)
{
    run_.diagnostics.place = SourcePlace{file ? file : run.current_file_name, line};
}

ReportsAt::~ReportsAt()
{
    run_.diagnostics.place = outer_;
}

void report_diagnostic(CompileRun& run, int number, DiagnosticKind kind, const MessageArgs& args)
{
    // The reporter's own text serves this one message, however it ends.
    struct ClearOwnText {
        std::string& text;
        ~ClearOwnText() { text.clear(); }
    } clear{run.diagnostics.own_text};
    deliver(run, number, kind, args);
}

DiagnosticKind dialect_form_kind(const CompileRun& run)
{
    return strict_ansi(run) ? DiagnosticKind::kSyntaxError : DiagnosticKind::kWarning;
}

void report_own_text(CompileRun& run, int number, DiagnosticKind kind, std::string text)
{
    run.diagnostics.own_text = std::move(text);
    report_diagnostic(run, number, kind);
}

void abort_compile(CompileRun& run)
{
    run.report.end_run();
}

void check_limits(CompileRun& run)
{
    if (exceeds(run.report.errors(), run.params.maxErrors) ||
        exceeds(run.report.warnings(), run.params.maxWarnings))
        abort_compile(run);
}
