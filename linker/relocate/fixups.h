// Fixup records: each item names a reference (a segment or an external of the module), an
// expression of steps applied to the reference's value, and a patch type that puts the value
// into the held content's bytes, absolute or relative to the patched byte.
//
// An object file is outside input, so every item is bounded: an item that does not hold its
// own fields or runs past the record, a step whose bytes run past its item, and an unknown
// step or patch type end the record with error 5; a patch that would not land within the
// content's data bytes is error 5 and skips its item. Nothing is read or written outside the
// record and the held content.
#pragma once

#include "read/modules.h"
#include "object_record.h"

struct LinkRun;

// Applies the items of a fixup record to the held content of the same module. Without such a
// content the record is ignored.
void read_fixup_record(LinkRun& run, LinkModule& module, const ObjectRecord& record);
