// Which records the stripper keeps. A relocatable module keeps what a linker needs to place
// and patch it; an absolute module keeps only its header, version, contents and end. Debug
// records go from both. Record types the table does not know are kept in a relocatable module
// and dropped from an absolute one, with a warning either way.
#pragma once

#include <cstdint>

// Whether the table has a row for `type`; the stripper warns about each record it has not.
bool is_known_record(uint8_t type);

// Whether a record of `type` is written to the stripped module.
bool keeps_record(uint8_t type, bool absolute_module);
