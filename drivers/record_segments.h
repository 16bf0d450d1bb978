// The segment names of the compiler's and the assembler's records, whose fields carry the
// same names in both: the defaults a driver fills in, and the names a later step takes over
// from an earlier one.
#pragma once

#include "record_lists.h"
#include "targets.h"

// Points every segment name of `record` at a kept copy of its default name.
template <typename Record>
void keep_default_segment_names(Record& record, RecordStorage& storage)
{
    record.textSegName = storage.keep(kSegText);
    record.codeSegName = storage.keep(kSegCode);
    record.dataSegName = storage.keep(kSegData);
    record.ddataSegName = storage.keep(kSegDData);
    record.xdataSegName = storage.keep(kSegXData);
    record.bdataSegName = storage.keep(kSegBData);
    record.bitSegName = storage.keep(kSegBit);
    record.bssSegName = storage.keep(kSegBss);
    record.farCodeSegName = storage.keep(kSegFarCode);
    record.farDataSegName = storage.keep(kSegFarData);
    record.initSegName = storage.keep(kSegInit);
    record.stackSegName = storage.keep(kSegStack);
    record.heapSegName = storage.keep(kSegHeap);
    record.farHeapSegName = storage.keep(kSegFarHeap);
}
