// The bodies of the records that frame a module and its scopes: the module header, the version
// record, the module end, scope (block) records, file starts and the source-name list. Decoders read from a
// cursor over the body and view the body's bytes, so a decoded name lives as long as the
// record; a body cut short leaves the cursor failed. Encoders append the body to a record
// being built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "object_record.h"

// REC_MODULE_HEADER: fixed part length 1, the module kind, the name.
struct ModuleHeaderBody {
    uint8_t kind = 0;
    std::string_view name;

    static ModuleHeaderBody decode(ByteCursor& body);
    void encode(ByteAppender out) const;
};

// REC_VERSION: the format's numbers 1 and 1, the version level, the revision letter 'A', then
// the version text, counted.
struct VersionBody {
    static constexpr std::size_t kReleaseBytes = 4;  // the numbers, level and revision
    static constexpr std::size_t kTextAt = kReleaseBytes + 1;  // behind the text's length byte

    uint8_t format_major = 1;
    uint8_t format_minor = 1;
    uint8_t level = kVersionLevel;
    uint8_t revision = 'A';
    std::string_view text = kVersionText;

    static VersionBody decode(ByteCursor& body);
    void encode(ByteAppender out) const;
    // Whether both name the same release by their four bytes before the text; the texts may
    // differ.
    bool same_release(const VersionBody& other) const;
    // Whether the version text stands at its place in `body`, whatever the length byte before
    // it says; the readers that judge a module's version look only there.
    static bool has_version_text(std::span<const uint8_t> body);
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

struct SourceNamesBody {
    std::vector<std::string_view> names;

    // Reads the names behind the fixed part, up to the end of the body; a name cut short
    // leaves the cursor failed and is not kept.
    static SourceNamesBody decode(ByteCursor& body);
};
