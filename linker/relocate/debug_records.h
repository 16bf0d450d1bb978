// Debug-item records in pass 5: the symbols and line numbers of a module, relocated in place
// to the addresses of their segments, then handed to the output by the debug flags. A
// debug-items record also ends the held content.
#pragma once

#include "read/modules.h"
#include "object_record.h"

struct LinkRun;

void read_debug_items_record(LinkRun& run, LinkModule& module, const ObjectRecord& record);
