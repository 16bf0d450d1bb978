// The relocatable object module, record by record. Header records (segments, groups,
// externals, publics, debug items) are built item by item and split so that no record passes
// 3796 bytes by more than one item. Line-number records wait in a list and go out in batches.
// The content and fixup records of pass 2 are written through content_writer.h.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <memory>
#include <vector>

#include "checked_writer.h"
#include "object_record.h"

struct AsmRun;

// A record that has passed this many bytes, its frame counted, is written before another item
// is added; every record therefore stays below kRecordSizeLimit bytes.
constexpr std::size_t kRecordSplitFill = 3796;
constexpr std::size_t kRecordSizeLimit = 4096;

struct LineRecord {
    int32_t line = 0;
    int32_t segment_id = 0;
    int32_t space = 0;
    uint32_t offset = 0;
    // The C block current at the line: a view of the grammar's block name, which pass 2, the
    // pass that makes line records, never changes.
    std::string_view block_name;
};

struct ObjectWriter {
    std::FILE* stream = nullptr;         // the object file; null while none is open
    bool is_open() const { return stream != nullptr; }
    CheckedWriter checked;               // every record goes out through it
    // Its buffer, through which records go out in large writes; never filled in advance, so
    // that a small object touches only the part it uses.
    std::unique_ptr<char[]> stream_buffer;

    // The content record being collected in place (its body's head first, then the data),
    // its segment and the offset the next byte must have to join it; and behind it the fixup
    // record of the held content. Both builders are reused record after record, so their
    // room is allocated once.
    RecordBuilder content{REC_CONTENT};
    bool content_open = false;
    int32_t content_segment = 0;
    uint32_t content_next_offset = 0;
    RecordBuilder fixups{REC_FIXUP};
    // The fixup items added before the bytes they patch, one after another in one buffer
    // (each with a placeholder patch position), and where each begins.
    struct PendingFixup {
        std::size_t start;
        std::size_t size;
        int byte_index;
    };
    std::vector<PendingFixup> pending_fixups;
    std::vector<uint8_t> pending_fixup_bytes;
    bool flush_pending = false;
    bool line_has_fixup = false;         // the listing marks such lines

    int block_depth = 0;                 // C block nesting
    std::vector<std::string> source_names;  // oldest first; written newest first
    std::unordered_set<std::string> source_name_set;
    std::vector<LineRecord> line_records;
    uint8_t line_record_count = 0;
    bool write_failed = false;
};

// A name cut to 255 characters for a record; with `report`, a longer name gives message 12.
std::string record_name(AsmRun& run, std::string_view name, bool report);

// Writes one finished record to the object file; a failure is message 201.
void write_object_record(AsmRun& run, std::span<const uint8_t> record);

void write_module_header(AsmRun& run, std::string_view name);
void write_version(AsmRun& run);
void write_source_names(AsmRun& run);
void write_segment_defs(AsmRun& run);
void write_group_defs(AsmRun& run);
void write_external_defs(AsmRun& run);
void write_public_defs(AsmRun& run);
void write_module_scope(AsmRun& run, std::string_view name, bool begin);
void write_module_end(AsmRun& run, std::string_view name);

enum BlockRecordKind { BLOCK_FILE_START = 0, BLOCK_FILE_FINISH = 1, BLOCK_START = 2, BLOCK_FINISH = 3 };
void write_block_record(AsmRun& run, BlockRecordKind kind, std::string_view name);
void write_asm_debug_items(AsmRun& run);
void write_line_numbers(AsmRun& run);

void add_source_name(AsmRun& run, std::string_view name);
void add_line_record(AsmRun& run, const LineRecord& record);
