// The command line with which mcpp runs for one source.
#pragma once

#include <string>
#include <vector>

#include "definitions.h"

struct McppRequest {
    std::string source_file;
    bool assembly = false;                 // assembler-source mode
    bool strict_ansi = false;              // C90's own reading of "//" in C sources
    std::vector<MacroDefinition> macros;   // the host's definitions, in order
    std::vector<std::string> include_dirs; // searched after the including file's folder
};

// mcpp's arguments (without the program name): no system or environment include directories
// and no predefined macro that describes the host, single-byte characters, source lines kept
// with their blanks, diagnostics on one line each, a C90 translator (no __STDC_VERSION__),
// trigraphs replaced in C sources (assembler mode for assembly text), "//" read as C90 reads
// it in strict ANSI C, then the host's directories and definitions, and the source last.
std::vector<std::string> mcpp_arguments(const McppRequest& request);
