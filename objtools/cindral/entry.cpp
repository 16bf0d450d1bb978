// The stripper's entry, exported under its typed name.
#include "messages.h"
#include "strip_run.h"
#include "stripper.h"
#include "tool_entries.h"

ExitCode StripExported(ConvFileSetStruct record)
{
    try {
        StripRun run(record);
        strip(run);
        return EXIT_CLEAN;  // warnings about unknown records do not change the result
    } catch (const StripStop&) {
        // already reported; the run's files were closed and its temporary removed
    } catch (...) {
        // nothing may escape to the host; the run ends as a failure
    }
    return EXIT_ERRORS;
}
