// The librarian's one entry, exported under its typed name.
#include "commands.h"
#include "kernel/tool_entry.h"
#include "run.h"
#include "tool_entries.h"

namespace {

// The run's work between its first and its last progress call; an early end makes the last
// call with the fatal flag instead.
void build_library(librarian::LibRun& run)
{
    run.report.progress_start();
    librarian::run_command(run);
    run.report.progress_end();
}

}  // namespace

ExitCode LibExported(LibFileSetStruct record, unsigned int* errors, unsigned int* warnings)
{
    return static_cast<ExitCode>(
        kernel::run_entry<librarian::LibRun>(record, errors, warnings, build_library, EXIT_ERRORS));
}
