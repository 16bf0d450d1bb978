// Partial segments: the relocatable parts of one name that several modules (or one module
// several times) define are combined into the first segment of that name, the master. PUBLIC
// parts follow each other, each aligned as it asks; COMMON parts overlay each other.
#pragma once

#include <cstdint>

#include "locate/segments.h"

struct LinkRun;

// The bytes (bits between bit-addressable parts) between the end of `master` and a part that
// follows it, so that the part starts on its own alignment.
uint32_t alignment_gap(const LinkSegment& master, const LinkSegment& part);

// Combines every relocatable, non-PRIVATE part into the first earlier segment of its name and
// effective space; a part of the same name in another space stays apart with error 15.
void combine_partial_segments(LinkRun& run);
