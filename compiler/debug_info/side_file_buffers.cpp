// Buffers of the side file and their flushes. A failed write is reported when the run puts
// its outputs in place: the assembler must not read a cut side file.
#include "debug_info/side_file_buffers.h"

#include "debug_info/debug_info.h"
#include "diagnostics/diagnostics.h"
#include "object_format.h"
#include "object_format/debug_side_entries.h"
#include "object_format/symbol_records.h"
#include "object_record.h"
#include "output/asm_writer.h"
#include "run.h"

namespace {

constexpr std::size_t kRecordFrame = 3;  // type and length

// The head a record's items follow: debug items carry their subtype and the items' fixed
// length, publics and externals the fixed length, type records nothing.
std::size_t head_size(uint8_t type)
{
    switch (type) {
    case REC_DEBUG_ITEMS:
        return 2;
    case REC_PUBLIC_DEF:
    case REC_EXTERNAL_DEF:
        return 1;
    default:
        return 0;
    }
}

// Writes the buffer as one entry under `tag`; false when it held no item.
bool flush(CompileRun& run, DebugRecordBuffer& buffer, uint32_t tag)
{
    if (buffer.items.empty())
        return false;
    RecordBuilder record(buffer.type);
    if (buffer.type == REC_DEBUG_ITEMS)
        record.u8(buffer.subtype);
    if (head_size(buffer.type) != 0)
        record.u8(SymbolItem::kFixedLength);
    record.bytes(buffer.items);
    if (run.files.has_debug_side())
        run.files.debug_side->write(side_entry_bytes(tag, record.finish()));
    buffer.items.clear();
    return true;
}

void append(DebugRecordBuffer& buffer, std::span<const uint8_t> item)
{
    buffer.items.insert(buffer.items.end(), item.begin(), item.end());
}

}  // namespace

std::size_t DebugRecordBuffer::fill() const
{
    return kRecordFrame + head_size(type) + items.size();
}

DebugSideWriter::DebugSideWriter()
{
    publics.type = REC_PUBLIC_DEF;
    module_items.type = REC_DEBUG_ITEMS;
    externals.type = REC_EXTERNAL_DEF;
    types.type = REC_TYPE_DEF;
    block.type = REC_DEBUG_ITEMS;
    block.subtype = DEBUG_LOCALS;
}

void dbg_reset_block_number(CompileRun& run)
{
    run.debug_info.block_number = kFirstBlockNumber;
}

void dbg_add_public_item(CompileRun& run, std::span<const uint8_t> item)
{
    if (run.debug_info.publics.fill() > kDebugSplitFill)
        dbg_flush_publics(run);
    append(run.debug_info.publics, item);
}

void dbg_add_static_item(CompileRun& run, uint8_t subtype, std::span<const uint8_t> item)
{
    DebugRecordBuffer& items = run.debug_info.module_items;
    if (items.fill() > kDebugSplitFill)
        dbg_flush_module_items(run);
    items.subtype = subtype;
    append(items, item);
}

void dbg_add_external_item(CompileRun& run, std::span<const uint8_t> item)
{
    if (run.debug_info.externals.fill() > kDebugSplitFill)
        dbg_flush_externals(run);
    append(run.debug_info.externals, item);
}

void dbg_add_block_item(CompileRun& run, std::span<const uint8_t> item)
{
    if (run.debug_info.block.fill() > kDebugSplitFill)
        dbg_flush_block(run);
    append(run.debug_info.block, item);
}

void dbg_begin_type_item(CompileRun& run, std::span<const uint8_t> item)
{
    dbg_flush_types(run);
    append(run.debug_info.types, item);
}

void dbg_continue_type_item(CompileRun& run, std::span<const uint8_t> item)
{
    if (run.debug_info.types.fill() > kDebugSplitFill)
        dbg_flush_types(run);
    append(run.debug_info.types, item);
}

void dbg_flush_publics(CompileRun& run)
{
    flush(run, run.debug_info.publics, DEBUG_TAG_PUBLICS);
}

void dbg_flush_module_items(CompileRun& run)
{
    flush(run, run.debug_info.module_items, DEBUG_TAG_MODULE_ITEMS);
}

void dbg_flush_externals(CompileRun& run)
{
    flush(run, run.debug_info.externals, DEBUG_TAG_EXTERNALS);
}

void dbg_flush_types(CompileRun& run)
{
    flush(run, run.debug_info.types, DEBUG_TAG_TYPES);
}

void dbg_flush_block(CompileRun& run)
{
    DebugSideWriter& w = run.debug_info;
    if (!flush(run, w.block, w.block_number))
        return;
    asm_debug_block(run, w.block_number);
    // The numbering goes on past the limit; the assembler's tags are 32 bits wide.
    if (w.block_number == kLastBlockNumber)
        report_diagnostic(run, msg::kDebugInformationOverflow, DiagnosticKind::kWarning);
    ++w.block_number;
}
