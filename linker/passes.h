// The pass driver. A link reads every module in passes: 0 headers, 1 segment definitions,
// 2 groups, 3 externals, 4 publics, then (after matching, library search and location)
// 5 contents and debug records, 6 module ends; pass 7 ends the output. Each record read is
// dispatched by its type.
#pragma once

#include "read/modules.h"
#include "object_record.h"

struct LinkRun;

// The whole link after the entry has set the run up: `build_image`, then `place_output`.
void link(LinkRun& run);

// The link up to the output's place: output head, module list, passes, the map written. The
// image is left staged, not yet in place.
void build_image(LinkRun& run);

// Puts the staged image in place when the link ended with warnings at most. A link with errors
// withdraws it and leaves an older file of the output's name as it was, byte for byte: make
// must not take a broken image for an up-to-date one.
void place_output(LinkRun& run);

// Reads `module` in `pass` from where the previous pass stopped, dispatching each record,
// until a record of a later pass or the module end.
void read_module_in_pass(LinkRun& run, LinkModule& module, int pass);

// Hands one record to its reader; true when it was the module end. An unknown type (0, the end
// of a file without a module end, among them) is error 5 and stops the run.
bool dispatch_record(LinkRun& run, LinkModule& module, const ObjectRecord& record);
