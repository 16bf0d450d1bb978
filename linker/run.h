// Everything one link knows. The entry builds it on its stack, so no run sees another's state
// and a fatal stop frees it all on the way out.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "kernel/tool_entry.h"
#include "relocate/contents.h"
#include "locate/groups.h"
#include "read/library_search.h"
#include "link_params.h"
#include "write/map_file.h"
#include "locate/memory_space.h"
#include "messages.h"
#include "read/modules.h"
#include "object_record.h"
#include "write/output_file.h"
#include "relocate/scopes.h"
#include "locate/segments.h"
#include "resolve/symbols.h"

struct LinkRun {
    explicit LinkRun(const LinkFileSetStruct& record)
        : params(record), report(record.msgOut, record.outputFile), spaces(params)
        , output(params.output_form())
    {
    }

    LinkParams params;   // our copy of the host's record
    linker::Reporter report;  // counts, forwards and keeps the messages

    // Object files in the host's order, then the library members the search took.
    std::vector<std::unique_ptr<LinkModule>> modules;
    std::vector<LinkLibrary> libraries;  // found ones, in the order of the library list
    LibrarySearch library_search;        // the dictionaries and where the search goes on
    ObjectRecord read_buffer;            // the record being dispatched, reused for all

    SymbolMatcher symbols;
    std::size_t longest_name = kLongestNameAtStart;  // for the map's name columns

    SegmentTable segments;  // every module's segments, reserved areas, "?LINK" segments
    GroupLists groups;      // one list per segment space
    MemorySpaces spaces;    // the windows of the spaces, from the host's limits
    // In the overlap mode, the first address CODE may no longer reach; lowered by the DATA
    // placed above on-chip memory.
    uint64_t code_end = 0;

    HeldContent held;          // the content record its fixups may still patch
    std::vector<uint8_t> debug_items;  // the debug-items record being relocated
    ModuleNames module_names;  // for the warning about modules of one name

    OutputFile output;
    MapFile map;

    // How the entry wrapper ends a run early: out of memory is error 7, and what is still open
    // is closed with the output withdrawn.
    kernel::EarlyEnd early_end();
};
