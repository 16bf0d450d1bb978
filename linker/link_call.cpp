// One linker call, through the entry wrapper every tool shares. Nothing thrown inside a run
// leaves it: a fatal stop has been reported already, a failed allocation is reported here, and
// both end with the run's files closed, the output withdrawn and the result 3.
#include "link_call.h"

#include "kernel/tool_entry.h"
#include "passes.h"
#include "read/input_files.h"
#include "run.h"
#include "write/text_format.h"

namespace {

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

kernel::EarlyEnd LinkRun::early_end()
{
    kernel::EarlyEnd end;
    end.out_of_memory = [this] {
        report.error(ERR_ALLOCATION,
                     format_text("Error Calloc failed no more space in: Linker %d", __LINE__));
    };
    end.internal_fault = [this] { report.internal_error(); };
    end.after_early_end = [this] { close_after_stop(*this); };
    return end;
}

ExitCode link_call(const LinkFileSetStruct& record, unsigned* errors, unsigned* warnings)
{
    return static_cast<ExitCode>(kernel::run_entry<LinkRun>(record, errors, warnings,
                                                            [](LinkRun& run) { link(run); }));
}
