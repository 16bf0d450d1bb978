// The optimizer library's one entry.
#include "driver.h"
#include "tool_entries.h"

int AsmOptimizeExported(OptFileSetStruct record, unsigned* errors, unsigned* warnings)
{
    unsigned error_count = 0, warning_count = 0;
    int result = EXIT_FATAL;
    try {
        OptRun run(record);
        result = optimize(run);
        error_count = run.report.errors();
        warning_count = run.report.warnings();
    } catch (...) {
        result = EXIT_FATAL;  // nothing may escape to the host
    }
    if (errors)
        *errors = error_count;
    if (warnings)
        *warnings = warning_count;
    return result;
}
