// The hex converter stand-in ("pallory"): writes the output file.
#include "fake_conversion_tools.h"
#include "tool_entries.h"

ExitCode PalloryExported(ConvFileSetStruct r)
{
    FakeCall call("pallory", log_conversion_record(r));
    return static_cast<ExitCode>(call.Finish(r.msgOut, "PALLORY", r.update, {r.outputFile}));
}
