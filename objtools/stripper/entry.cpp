// The stripper's entry, exported under its typed name.
#include "strip_run.h"
#include "stripper.h"
#include "tool_entries.h"

ExitCode StripExported(ConvFileSetStruct record)
{
    return run_conversion<StripRun>(record, strip);
}
