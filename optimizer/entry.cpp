// The optimizer library's one entry.
#include "driver.h"
#include "kernel/tool_entry.h"
#include "tool_entries.h"

// Passes the record, both count pointers and `optimize` to the kernel's entry template for an
// `OptRun`.
int AsmOptimizeExported(OptFileSetStruct record, unsigned* errors, unsigned* warnings)
{
    return kernel::run_entry<optimizer::OptRun>(record, errors, warnings, optimizer::optimize);
}
