// Fambry's pipeline: one call of the linker.
#include "fambry_run.h"

#include <cstdio>

#include "console_messages.h"
#include "driver_skeleton.h"
#include "link_record.h"

// Fills the linker's record, calls the linker once and turns its result into the exit code, with
// the summary line printed in between.
int run_fambry(const FambryOptions& options, const std::filesystem::path& tool_dir,
               const ToolBinding& binding)
{
    FambryLinkRecord filled(options, msg_out);
    unsigned errors = 0, warnings = 0;
    bool missing = false;
    LoaderReport report = [&](const std::string& text) {
        missing = true;
        write_error_line(text);
    };
    int result = call_tool_in<LinkEntry>(tool_dir, binding, report, filled.record(), &errors,
                                         &warnings);
    // Once the loader has reported a problem, result and the counters are not looked at: no
    // summary is printed and the code is 3.
    if (missing)
        return DRIVER_LIBRARY_MISSING;
    std::printf("%s - %u error[s],%u warning[s].\n", options.output_base.c_str(), errors,
                warnings);
    std::fflush(stdout);
    return is_failure(result) ? DRIVER_STEP_FAILED : DRIVER_OK;
}
