// The writer of code and data: pass 2 hands it the bytes of each instruction or data item with
// the fixups that patch them. The bytes collect in one content record per contiguous run of a
// segment; the fixups, added before the bytes they patch, go into the fixup record written
// right behind that content record. Patch positions are counted by the writer, so an encoder
// names a field only by its byte within the instruction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct AsmRun;

// The longest instruction: bytes handed over in one piece of at most this length stay in one
// content record with their fixups; longer pieces are data without fixups, cut at record
// boundaries.
constexpr std::size_t kLongestInstruction = 10;

// One fixup for the bytes of the next add_content call.
struct FixupRequest {
    bool segment_relative = false;       // the reference is a segment, else an external
    std::span<const int32_t> operations; // FIXOP codes through the end entry 0
    std::span<const int32_t> operands;   // one per operation
    int byte_index = 0;                  // the patched field's first byte within those bytes
    uint8_t bias = 0;                    // pc-relative bias of a word-scaled displacement
    int32_t reference = 0;               // segment id or external index
    uint8_t type = 0;                    // FIXUP_* patch type
    uint8_t range_mode = 0;              // 0 unsigned, 1 signed, 3 signed or unsigned
    bool address_flag = false;           // take the segment record's address field
    bool bit_flag = false;               // the reference counts in bits
};

void add_content(AsmRun& run, int32_t segment_id, uint32_t offset, std::span<const uint8_t> bytes);
void add_fixup(AsmRun& run, const FixupRequest& request);
void flush_content(AsmRun& run);

