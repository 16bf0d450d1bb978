// The one way a tool's entry runs its work: nothing ever leaves an entry but its result.
//
// guarded_run calls the work and catches what may end it early: a FatalStop (already
// reported), memory running out, and anything unforeseen (reported as an internal message).
// After an early end the run is fatal and the tool's `after_early_end` closes what is still
// open and makes its last progress call; the result then comes from the reporter.
//
// Both entries run the work on a stack of the call's own (kernel/tool_stack.h); a call that
// cannot have one ends as one that ran out of memory, without running the work.
//
// run_entry is a whole entry for a run object that holds its reporter as `report` (a
// `kernel::Reporter`, or a tool's message front that gives it by `kernel()`) and is built from
// the host's record: it zeroes the host's counters, builds the run, runs the work
// guarded, writes the counters back and returns the result. A run object may give its early
// end handling by a member `kernel::EarlyEnd early_end()`:
//
//     int LibExported(LibFileSetStruct record, unsigned* errors, unsigned* warnings)
//     {
//         return kernel::run_entry<LibRun>(record, errors, warnings, build_library);
//     }
//
// run_argument_entry is the whole entry of a tool called with an argument vector, which has
// no reporter: `work(argc, argv)` builds its run and gives the result, and what escapes it
// ends in the tool's failure result instead.
#pragma once

#include <functional>
#include <memory>
#include <new>

#include "kernel/reporter.h"
#include "kernel/tool_stack.h"

namespace kernel {

struct EarlyEnd {
    // Reports that memory ran out; empty: reported like any unforeseen fault.
    std::function<void()> out_of_memory;
    // Reports a fault our code did not foresee; empty: `Reporter::internal_error(0,
    // "Internal error")`.
    std::function<void()> internal_fault;
    // Runs after any early end, fatal stops included: closes the run's files, withdraws its
    // output, makes the last progress call. What it throws is dropped.
    std::function<void()> after_early_end;
};

// Runs `work`; true when it ran to its end, false when it ended early (see above).
bool guarded_run(Reporter& report, const std::function<void()>& work, const EarlyEnd& end = {});

// Sets the host's two counter words to 0; null words are skipped.
void clear_counts(unsigned* errors, unsigned* warnings);

inline Reporter& kernel_reporter(Reporter& report)
{
    return report;
}

template <typename Front>
Reporter& kernel_reporter(Front& front)
{
    return front.kernel();
}

// Does `work` on the built `run`, guarded, and writes the counts back; the run's result.
template <typename Run, typename Work>
int finish_run(Run& run, Work& work, unsigned* errors, unsigned* warnings)
{
    EarlyEnd end;
    if constexpr (requires { run.early_end(); })
        end = run.early_end();
    Reporter& report = kernel_reporter(run.report);
    guarded_run(report, [&run, &work] { work(run); }, end);
    report.write_counts(errors, warnings);
    return report.result();
}

// `work` is called with the run; what it returns is not used, the reporter has the result.
// When no stack of the call's own can be had, the work does not run: the run ends as one that
// ran out of memory, with the tool's own message. Its run is then built on the heap, since
// the caller's stack may be small.
template <typename Run, typename Record, typename Work>
int run_entry(const Record& record, unsigned* errors, unsigned* warnings, Work work,
              ExitCode unbuilt_result = EXIT_FATAL)
{
    clear_counts(errors, warnings);
    int result = unbuilt_result;
    bool ran = run_on_tool_stack([&] {
        try {
            Run run(record);
            result = finish_run(run, work, errors, warnings);
        } catch (...) {
            // Not even the run could be built (memory exhausted): nothing to close or count.
            result = unbuilt_result;
        }
    });
    if (ran)
        return result;
    try {
        auto run = std::make_unique<Run>(record);
        auto no_stack = [](Run&) { throw std::bad_alloc(); };
        return finish_run(*run, no_stack, errors, warnings);
    } catch (...) {
        return unbuilt_result;
    }
}

// `work` is called with the arguments as given and returns the entry's result. Should anything
// escape it, or no stack of the call's own be had for it, `on_escape` tells the caller of the
// failure as the tool does (a line on standard output, say) and the entry answers
// `escape_result`; what `on_escape` throws is dropped.
template <typename Work, typename OnEscape = void (*)()>
int run_argument_entry(int argc, char** argv, Work work, int escape_result,
                       OnEscape on_escape = [] {}) noexcept
{
    int result = escape_result;
    bool escaped = false;
    bool ran = run_on_tool_stack([&] {
        try {
            result = work(argc, argv);
        } catch (...) {
            // Nothing may reach the caller but a result.
            escaped = true;
        }
    });
    // Without a stack of its own the work does not run, and the call fails as one that
    // something escaped.
    if (ran && !escaped)
        return result;
    try {
        on_escape();
    } catch (...) {
    }
    return escape_result;
}

}  // namespace kernel
