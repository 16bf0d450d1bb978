// The memory maps of the parameter record list the address ranges of CODE and DATA that exist;
// every gap between them becomes a reserved area, an absolute segment that nothing may be
// placed over.
#pragma once

#include <cstdint>
#include <vector>

#include "records.h"

struct LinkRun;

struct AddressRange {
    uint64_t first;
    uint64_t last;  // inclusive
};

// The ranges of a memory map sorted and merged, so that they ascend and neither overlap nor
// touch; ranges whose end lies below their start are left out.
std::vector<AddressRange> merged_ranges(const RangeListNode* ranges);

// Appends a reserved area ("@RESERVED_AREA") for each part of the window of `effective`
// (EFF_CODE or EFF_DATA) that the map's ranges leave out. An empty map reserves nothing.
void make_reserved_areas(LinkRun& run, const RangeListNode* ranges, int effective);
