// The records the debug side file is written from: four buffers for the module-level output
// (publics, module items, externals, types) and one for the items of a block. Items are
// collected in a buffer and go out as one record behind its tag when the buffer is flushed;
// a buffer that holds more than its split fill is flushed before the next item, so that no
// record outgrows the room the assembler's merge reads it into.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct CompileRun;

// A buffer holding more than this many bytes, its record frame counted, is flushed before
// another item is added; every record stays within kDebugRecordRoom bytes.
constexpr std::size_t kDebugSplitFill = 3700;
constexpr std::size_t kDebugRecordRoom = 4000;

// The first block tag of a compile.
constexpr unsigned kFirstBlockNumber = 10;
constexpr unsigned kLastBlockNumber = 65535;

// The items of one record not yet written, behind the head its type gives it.
struct DebugRecordBuffer {
    uint8_t type = 0;
    uint8_t subtype = 0;  // debug items only: locals or publics
    std::vector<uint8_t> items;

    // The bytes the record holds so far: type, length, head and items.
    std::size_t fill() const;
};

// Block segment codes: where a static local of a block lives.
namespace block_segment {
inline constexpr int kCode = 1;
inline constexpr int kXdata = 4;
inline constexpr int kBit = 5;
inline constexpr int kBitAddressable = 6;
inline constexpr int kDirectData = 7;
inline constexpr int kUninitialized = 8;
inline constexpr int kInitialized = 9;
}  // namespace block_segment

struct DebugSideWriter {
    DebugSideWriter();

    DebugRecordBuffer publics;
    DebugRecordBuffer module_items;
    DebugRecordBuffer externals;
    DebugRecordBuffer types;
    DebugRecordBuffer block;
    unsigned block_number = kFirstBlockNumber;  // the tag of the next block record
    // The running offset of each block segment code, for the statics of blocks.
    std::array<long, 10> block_offsets{};
};

void dbg_reset_block_number(CompileRun& run);

// Item adders: each flushes its buffer first when it is over the split fill.
void dbg_add_public_item(CompileRun& run, std::span<const uint8_t> item);
void dbg_add_static_item(CompileRun& run, uint8_t subtype, std::span<const uint8_t> item);
void dbg_add_external_item(CompileRun& run, std::span<const uint8_t> item);
void dbg_add_block_item(CompileRun& run, std::span<const uint8_t> item);
// Type items: `begin` starts a record of its own (flushing what the buffer holds), `continue`
// adds to the record being filled (the bit-field items of one aggregate share a record).
void dbg_begin_type_item(CompileRun& run, std::span<const uint8_t> item);
void dbg_continue_type_item(CompileRun& run, std::span<const uint8_t> item);

// Flushes: a buffer without an item writes nothing.
void dbg_flush_publics(CompileRun& run);
void dbg_flush_module_items(CompileRun& run);
void dbg_flush_externals(CompileRun& run);
void dbg_flush_types(CompileRun& run);
// The block record goes out under the next block number, which the assembly text names in a
// "@DEBUG_BLOCK" line so that the assembler merges the record where the block's code stands.
void dbg_flush_block(CompileRun& run);
