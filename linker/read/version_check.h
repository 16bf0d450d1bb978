// The version record of an input module: the linker takes a module only when it was written
// for this version of the object format.
#pragma once

#include "read/modules.h"
#include "object_record.h"

struct LinkRun;

// Returns when body byte 2 is the version level 3 and bytes 5 to 30 are the version text byte
// for byte; otherwise error 5 naming the module, and the run stops.
void check_version_record(LinkRun& run, const LinkModule& module, const ObjectRecord& record);
