// The bodies of the records that frame a module and its scopes: the module header, the module
// end, scope (block) records, file starts and the source-name list. Decoders read from a
// cursor over the body and view the body's bytes, so a decoded name lives as long as the
// record; a body cut short leaves the cursor failed. Encoders append the body to a record
// being built.
#pragma once

#include <cstdint>
#include <string_view>

#include "object_record.h"

// REC_MODULE_HEADER: fixed part length 1, the module kind, the name.
struct ModuleHeaderBody {
    uint8_t kind = 0;
    std::string_view name;

    static ModuleHeaderBody decode(ByteCursor& body);
    void encode(ByteAppender out) const;
};

// REC_SCOPE: fixed part length 2, the block type, the origin (assembly or C), the name.
struct ScopeBody {
    uint8_t block_type = 0;
    uint8_t origin = 0;
    std::string_view name;

    static ScopeBody decode(ByteCursor& body);
    void encode(ByteAppender out) const;
};

// REC_FILE_START: fixed part length 0, the name of the source file.
struct FileStartBody {
    std::string_view name;

    static FileStartBody decode(ByteCursor& body);
    void encode(ByteAppender out) const;
};

// REC_MODULE_END: the name alone.
struct ModuleEndBody {
    std::string_view name;

    static ModuleEndBody decode(ByteCursor& body);
    void encode(ByteAppender out) const;
};

// REC_SOURCE_NAMES: fixed part length 0, then counted names back to back up to the end.
constexpr uint8_t kSourceNamesFixedPart = 0;
