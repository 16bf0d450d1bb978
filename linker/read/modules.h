// The modules of a link and the symbols they define and use. Object files become modules in
// the order the host names them; library members follow in the order the library search takes
// them. Each module remembers where in its file the next pass goes on reading.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resolve/flat_map.h"
#include "read/library_image.h"
#include "read/open_file.h"

// The value of an external that has not yet met a public of its name.
constexpr uint32_t kUnresolvedValue = 0xFFFFFFFF;

// One public or external item of a module.
struct LinkSymbol {
    std::string name;          // empty for an item without a name, which nothing matches
    uint16_t index = 0;        // a public's segment id (0: a plain number), an external's index
    uint8_t space = 0;         // symbol space: 0 Code, 1 Data, 2 Xdata, 3 Bit, 4 SFR, 32 Num
    uint16_t type_index = 0;
    // A public's offset in its segment, its address once located. An external's state:
    // kUnresolvedValue until a public of its name is found, then 0.
    uint32_t value = 0;
    LinkSymbol* match = nullptr;           // an external's public, when the spaces agreed
    std::vector<std::string> references;   // a public's referring modules, each name once
};

// Where a module's records come from: the bytes of its object file, read whole when the
// module list is built, or those of its library, brought in as the module's records are read.
struct InputFile {
    std::string name;                 // the object or library file as given
    std::vector<uint8_t> own_bytes;   // an object file's
    LibraryImage* library = nullptr;  // a library member's: the whole library's

    std::span<const uint8_t> bytes() const
    {
        return library ? library->bytes() : std::span<const uint8_t>(own_bytes);
    }
};

struct LinkModule {
    std::string name;      // from the module header, later from the module-begin scope
    InputFile input;
    std::size_t position = 0;  // where the next pass goes on reading in the file's bytes
    bool is_assembly = false;  // module header kind 2: names match without regard to case
    std::deque<LinkSymbol> externals;  // in record order; a deque keeps them in place
    std::deque<LinkSymbol> publics;
    FlatMap<uint16_t, LinkSymbol*, IntegerHash> externals_by_index;  // first of each index
};

// The name that messages give a module: the base name of its current name, or of its file
// while no header has named it.
std::string_view module_label(const LinkModule& module);

// One member of a library as its dictionary names it; the search keeps the public names.
struct LibModuleEntry {
    std::string module_name;
    uint32_t position = 0;  // of the member's module header in the library file
    bool loaded = false;    // taken by the search; never taken twice in a run
};

// A library of the library list that was found and opened; its stream stays open to the end
// of the run. Its image brings in the header and the dictionary when they are read, and each
// member as the member's records are read.
struct LinkLibrary {
    std::string name;  // as given
    OpenFile file;
    std::vector<LibModuleEntry> entries;  // in dictionary order; empty until read
    std::unique_ptr<LibraryImage> image;  // set when read; in place however the list moves
};
