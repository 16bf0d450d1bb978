// One linker call. Nothing thrown inside a run leaves it: a fatal stop has been reported
// already, a failed allocation is reported here, and both end with the run's files closed,
// the output withdrawn and the result 3.
#include "link_call.h"

#include <new>

#include "read/input_files.h"
#include "passes.h"
#include "run.h"
#include "write/text_format.h"

namespace {

void store(unsigned* counter, unsigned value)
{
    if (counter)
        *counter = value;
}

// Runs the link; false when it ended early (a fatal stop, memory exhausted).
bool run_link(LinkRun& run)
{
    try {
        link(run);
        return true;
    } catch (const LinkFatalStop&) {
    } catch (const std::bad_alloc&) {
        run.report.error(ERR_ALLOCATION,
                         format_text("Error Calloc failed no more space in: Linker %d", __LINE__));
    } catch (...) {
        run.report.internal_error();
    }
    return false;
}

// After an early end: close what is still open; the libraries quietly, since the run is
// stopping anyway, and the map with its messages. The output is withdrawn: a stopped link puts
// nothing in place, and an older image of the same name is left as it was.
void close_after_stop(LinkRun& run)
{
    try {
        close_libraries(run, false);
        try {
            run.map.finish(run);  // the messages so far, the stop's among them
        } catch (const LinkFatalStop&) {
        }
    } catch (...) {
    }
    run.output.withdraw();
}

}  // namespace

ExitCode link_call(const LinkFileSetStruct& record, unsigned* errors, unsigned* warnings)
{
    store(errors, 0);
    store(warnings, 0);
    ExitCode result = EXIT_FATAL;
    try {
        LinkRun run(record);
        if (run_link(run))
            result = run.report.result();
        else
            close_after_stop(run);
        store(errors, run.report.errors());
        store(warnings, run.report.warnings());
    } catch (...) {
        // Not even the run could be set up (memory exhausted): nothing to close or count.
    }
    return result;
}
