// Contents in pass 5. Each content record is relocated to the address of its segment and held
// until the next content, scope or debug-items record arrives, so that the fixup records
// behind it can patch its bytes; then it goes to the output. Contents of a segment that could
// not be located, or of one the module does not define, never reach the output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "read/modules.h"
#include "object_record.h"

struct LinkRun;

// The content record waiting for its fixups.
struct HeldContent {
    bool held = false;
    std::vector<uint8_t> body;  // relocated; data from byte 7 on, no checksum
    const LinkModule* module = nullptr;
    std::string segment_name;
    uint32_t load_base = 0;  // where the content's segment (or part) lies
    uint32_t link_base = 0;  // where its code is addressed from, when it has a link address

    // The address of the first data byte, from the relocated offset field.
    uint32_t address() const { return body[3] | body[4] << 8 | uint32_t(body[5]) << 16; }
};

// The body bytes before a content record's data: fixed part, segment id, offset.
constexpr std::size_t kContentDataStart = 7;

// A content record: the held one goes out, this one is relocated and held.
void read_content_record(LinkRun& run, LinkModule& module, const ObjectRecord& record);

// Writes the held content record to the output, if there is one.
void flush_held_content(LinkRun& run);
