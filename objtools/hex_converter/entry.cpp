// The hex converter's entry, exported under its typed name.
#include "converter.h"
#include "pallory_run.h"
#include "tool_entries.h"

ExitCode PalloryExported(ConvFileSetStruct record)
{
    return run_conversion<PalloryRun>(record, convert);
}
