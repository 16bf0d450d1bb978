// The librarian's one entry, exported under its typed name.
#include <new>

#include "commands.h"
#include "run.h"
#include "tool_entries.h"

ExitCode LibExported(LibFileSetStruct record, unsigned int* errors, unsigned int* warnings)
{
    LibRun run(record);
    bool completed = false;
    try {
        run.report.progress_start();
        run_command(run);
        run.report.progress_end();
        completed = true;
    } catch (const LibFatalStop&) {   // already reported; files and temporaries are gone
    } catch (const std::bad_alloc&) {
        run.report.out_of_memory();
    } catch (...) {
        run.report.report(LIBMSG_INTERNAL);
    }
    if (!completed)
        run.report.progress_fatal();
    if (errors)
        *errors = run.report.errors();
    if (warnings)
        *warnings = run.report.warnings();
    return completed ? run.report.result() : EXIT_ERRORS;
}
