// The hex converter's entry, exported under its typed name.
#include "converter.h"
#include "messages.h"
#include "pallory_run.h"
#include "tool_entries.h"

ExitCode PalloryExported(ConvFileSetStruct record)
{
    try {
        PalloryRun run(record);
        convert(run);
        return EXIT_CLEAN;
    } catch (const PalloryStop&) {
        // already reported; the run's files were closed and its temporary removed
    } catch (...) {
        // nothing may escape to the host; the run ends as a failure
    }
    return EXIT_ERRORS;
}
