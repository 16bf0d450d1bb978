// The stripper stand-in ("cindral"): the output becomes the input's content followed by the
// line "stripped", so a test sees which file was stripped and what was added afterwards.
#include "fake_conversion_tools.h"
#include "tool_entries.h"

ExitCode StripExported(ConvFileSetStruct r)
{
    FakeCall call("cindral", log_conversion_record(r));
    if (call.WritesOutputs() && r.inputFile && r.outputFile)
        write_fake_file(r.outputFile, read_fake_file(r.inputFile) + "stripped\n");
    return static_cast<ExitCode>(call.Finish(r.msgOut, "STRIP", r.update, {}));
}
