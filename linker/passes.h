// The pass driver. A link reads every module in passes: 0 headers, 1 segment definitions,
// 2 groups, 3 externals, 4 publics, then (after matching, library search and location)
// 5 contents and debug records, 6 module ends; pass 7 ends the output. Each record read is
// dispatched by its type.
#pragma once

#include "read/modules.h"
#include "object_record.h"

struct LinkRun;

// The whole link after the entry has set the run up: output head, module list, passes.
void link(LinkRun& run);

// Reads `module` in `pass` from where the previous pass stopped, dispatching each record,
// until a record of a later pass or the module end.
void read_module_in_pass(LinkRun& run, LinkModule& module, int pass);

// Hands one record to its reader; true when it was the module end. An unknown type (0, the end
// of a file without a module end, among them) is error 5 and stops the run.
bool dispatch_record(LinkRun& run, LinkModule& module, const ObjectRecord& record);
