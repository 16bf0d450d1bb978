// Everything one optimizer run knows. Built on the entry's stack, so no run sees another's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "messages.h"
#include "records.h"
#include "register_contents.h"
#include "symbols.h"

namespace optimizer {

// The rewrites that are switched on; a protected region switches them all off.
struct Switches {
    bool header_lines = false;  // header lines go to the top of the output (optimizeFlags bit 0)
    bool shortening = false;    // MOV of a small constant becomes MOVS (bit 1)
    bool redundancy = false;    // redundant lines, the LEA rule, jumps to the next line (bit 3)
};

struct ModuleState {
    bool statement_seen = false;  // a line with more than markers, blanks and comments
    bool segment_open = false;
    bool end_seen = false;
    bool stop_pass = false;  // nesting beyond the parser's stack ends the pass
    std::optional<SourcePlace> open_region;  // where the protected region now open began
};

struct OptRun {
    explicit OptRun(const OptFileSetStruct& record)
        : params(record),
          report(record.msgOut, record.update, record.inputFile ? record.inputFile : ""),
          keep_case((record.asmFlags & 2u) != 0)
    {
    }

    OptFileSetStruct params;  // our copy of the host's record
    Reporter report;
    bool keep_case;           // identifiers keep their case (asmFlags bit 1)
    std::string input;        // the whole input, read in text mode
    int pass = 0;
    Switches switches;
    Switches saved_switches;  // while inside a protected region
    SourcePlace place;
    ModuleState module;
    SymbolTable symbols;             // filled by pass 1
    std::vector<bool> header_lines;  // pass 1's header decision for each line
    std::size_t line_index = 0;      // lines read in this pass
    RegisterContents registers;      // pass 2 only
};

// The switches as optimizeFlags sets them at the start of each pass.
inline Switches switches_from(uint32_t optimize_flags)
{
    return Switches{(optimize_flags & 1u) != 0, (optimize_flags & 2u) != 0,
                    (optimize_flags & 8u) != 0};
}

}  // namespace optimizer
