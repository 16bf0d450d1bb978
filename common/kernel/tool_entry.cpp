// The guard around a tool's work.
#include "kernel/tool_entry.h"

#include <new>

namespace kernel {

namespace {

void report_fault(Reporter& report, const EarlyEnd& end) noexcept
{
    try {
        if (end.internal_fault)
            end.internal_fault();
        else
            report.internal_error(0, "Internal error");
    } catch (...) {
        // Even the report failed; the run is marked fatal below all the same.
    }
}

void report_out_of_memory(Reporter& report, const EarlyEnd& end) noexcept
{
    if (!end.out_of_memory) {
        report_fault(report, end);
        return;
    }
    try {
        end.out_of_memory();
    } catch (...) {
    }
}

}  // namespace

bool guarded_run(Reporter& report, const std::function<void()>& work, const EarlyEnd& end)
{
    try {
        work();
        return true;
    } catch (const FatalStop&) {
        // already reported
    } catch (const std::bad_alloc&) {
        report_out_of_memory(report, end);
    } catch (...) {
        report_fault(report, end);
    }
    report.mark_fatal();
    if (end.after_early_end) {
        try {
            end.after_early_end();
        } catch (...) {
            // The run is ending anyway; what closing reports has gone to the host already.
        }
    }
    return false;
}

void clear_counts(unsigned* errors, unsigned* warnings)
{
    if (errors)
        *errors = 0;
    if (warnings)
        *warnings = 0;
}

}  // namespace kernel
