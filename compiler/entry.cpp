// The library's one exported function.
#include "compile.h"
#include "kernel/tool_entry.h"
#include "run.h"
#include "tool_entries.h"

// Hands the record and both result pointers to kernel::run_entry, with compile as the work and
// CompileRun as its state type.
int VivavurIZE(CompileFileSetStruct record, unsigned* errors, unsigned* warnings)
{
    return kernel::run_entry<CompileRun>(record, errors, warnings, compile);
}
