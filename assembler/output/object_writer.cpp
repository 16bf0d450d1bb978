// Object module records: each body is encoded by its layout's struct, straight into the
// record being built, so no item passes through a buffer of its own.
#include "output/object_writer.h"

#include <cassert>

#include "output/content_writer.h"
#include "output/debug_merge.h"
#include "messages.h"
#include "names.h"
#include "object_format.h"
#include "object_format/module_records.h"
#include "object_format/segment_records.h"
#include "object_format/symbol_records.h"
#include "object_record.h"
#include "run.h"
#include "segments.h"
#include "spaces.h"
#include "symbols.h"

namespace {

constexpr std::size_t kMaxName = 255;
constexpr std::size_t kLargestGroupRecord = 4095;

// Writes the record `builder` holds; the builder can then start its next record.
void write_record(AsmRun& run, RecordBuilder& builder)
{
    write_object_record(run, builder.finish_in_place());
}

// Encodes items behind the head every record of a series starts with, and writes the record
// whenever it has passed the split fill, so that items never straddle records. One builder
// serves the whole series.
class SplitRecordWriter {
public:
    // A series whose records start with the fixed part length alone.
    SplitRecordWriter(AsmRun& run, uint8_t type, uint8_t fixed_length) : run_(run), record_(type)
    {
        record_.u8(fixed_length);
        head_size_ = record_.body_size();
    }
    SplitRecordWriter(AsmRun& run, const DebugItemsHead& head) : run_(run), record_(REC_DEBUG_ITEMS)
    {
        head.encode(record_);
        head_size_ = record_.body_size();
    }
    // `item` is anything with an `encode(ByteAppender)`.
    template <typename Item>
    void add(const Item& item)
    {
        item.encode(record_);
        split_if_full();
    }
    void add_name(std::string_view name)
    {
        record_.name(name);
        split_if_full();
    }
    void finish()
    {
        if (record_.body_size() > head_size_)
            emit();
    }

private:
    void split_if_full()
    {
        assert(3 + record_.body_size() < kRecordSizeLimit);
        if (3 + record_.body_size() > kRecordSplitFill)
            emit();
    }
    void emit()
    {
        write_record(run_, record_);
        record_.cut_body(head_size_);
    }

    AsmRun& run_;
    RecordBuilder record_;
    std::size_t head_size_ = 0;
};

uint8_t origin(const AsmRun& run)
{
    return run.c_mode ? ORIGIN_C : ORIGIN_ASSEMBLY;
}

}  // namespace

std::string record_name(AsmRun& run, std::string_view name, bool report)
{
    if (name.size() > kMaxName && report)
        report_asm_message(run, msg::kNameTooLong, name);
    return cut(name, kMaxName);
}

void write_object_record(AsmRun& run, std::span<const uint8_t> record)
{
    if (!run.writer.is_open())
        return;
    if (!run.writer.checked.write(run.writer.stream, record) && !run.writer.write_failed) {
        run.writer.write_failed = true;
        report_write_failure(run, run.options.object_file, run.writer.checked.failure());
    }
}

void write_module_header(AsmRun& run, std::string_view name)
{
    if (!run.writer.is_open())
        return;
    std::string cut_name = record_name(run, name, true);
    RecordBuilder record(REC_MODULE_HEADER);
    ModuleHeaderBody{run.c_mode ? MODULE_KIND_C : MODULE_KIND_ASM, cut_name}.encode(record);
    write_record(run, record);
}

void write_version(AsmRun& run)
{
    if (run.writer.is_open())
        write_object_record(run, version_record());
}

void write_source_names(AsmRun& run)
{
    if (run.writer.is_open()) {
        SplitRecordWriter records(run, REC_SOURCE_NAMES, kSourceNamesFixedPart);
        const auto& names = run.writer.source_names;
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            records.add_name(*it);
        records.finish();
    }
    run.writer.source_names.clear();
    run.writer.source_name_set.clear();
}

namespace {

SegmentItem segment_item(const SegmentDesc& seg)
{
    SegmentItem item;
    item.id = static_cast<uint16_t>(seg.segment_id);
    item.space = static_cast<uint8_t>(seg.space);
    item.combine = static_cast<uint8_t>(seg.combine);
    item.alignment = static_cast<uint8_t>(seg.alignment);
    item.addressing = static_cast<uint8_t>(seg.addressing);
    item.in_page = static_cast<uint8_t>(seg.in_page);
    item.flags = static_cast<uint8_t>((seg.relocatable == 1 ? SEGFLAG_RELOCATABLE : 0) |
                                      (seg.page_zero == 1 ? SEGFLAG_PAGEZERO : 0));
    item.address = seg.relocatable == 0 ? seg.address : 0;
    item.size = seg.size;
    item.placement = static_cast<uint8_t>(seg.placement);
    item.name = seg.name;
    return item;
}

}  // namespace

void write_segment_defs(AsmRun& run)
{
    if (!run.writer.is_open())
        return;
    SplitRecordWriter records(run, REC_SEGMENT_DEF, SegmentItem::kFixedLength);
    for (const auto& seg : run.segments.list)
        records.add(segment_item(*seg));
    records.finish();
}

void write_group_defs(AsmRun& run)
{
    if (!run.writer.is_open())
        return;
    // The linker reads one group record per module, so every group must fit into it.
    std::vector<GroupEntry> entries;
    std::size_t fill = 3 + 4;  // frame, fixed part lengths and the group count
    for (const GroupDesc& group : run.segments.groups) {
        if (group.name.empty() || group.members.empty())
            continue;
        GroupEntry entry{group.name, group.members};
        if (fill + entry.encoded_size() + 1 > kLargestGroupRecord) {
            std::string name = cut(group.name, kMaxName);
            report_asm_message(run, msg::kInternal, "Group " + name + " does not fit into the group record");
            continue;
        }
        fill += entry.encoded_size();
        entries.push_back(std::move(entry));
    }
    if (entries.empty())
        return;
    RecordBuilder record(REC_GROUP_DEF);
    GroupRecordHead head;
    head.count = static_cast<uint16_t>(entries.size());
    head.encode(record);
    for (const GroupEntry& entry : entries)
        entry.encode(record);
    write_record(run, record);
}

namespace {

// The item of `s` in a public, external or debug symbol record; it views the symbol's name.
SymbolItem symbol_item(const AsmSymbol& s, uint8_t space, uint16_t type_index)
{
    return {static_cast<uint16_t>(s.segment_id), space, static_cast<uint32_t>(s.value),
            type_index, s.name};
}

}  // namespace

void write_external_defs(AsmRun& run)
{
    if (!run.writer.is_open())
        return;
    SplitRecordWriter records(run, REC_EXTERNAL_DEF, SymbolItem::kFixedLength);
    run.symbols.for_each_newest_first([&](const AsmSymbol& s) {
        if (s.scope != SCOPE_EXTERNAL || !s.referenced)
            return;
        if (run.c_mode && !is_internal_name(s.name))
            return;
        records.add(symbol_item(s, static_cast<uint8_t>(s.space), 0));
    });
    records.finish();
}

void write_public_defs(AsmRun& run)
{
    if (!run.writer.is_open())
        return;
    SplitRecordWriter records(run, REC_PUBLIC_DEF, SymbolItem::kFixedLength);
    run.symbols.for_each_newest_first([&](const AsmSymbol& s) {
        if (s.scope != SCOPE_PUBLIC)
            return;
        // In C mode the C program's publics come from the side file; what a PUBLIC line of
        // the compiler's text names besides them (its "?" names, the stack and heap lengths
        // of the unit with main) is written here, or nothing would make it public.
        if (run.c_mode && side_file_names_public(run, s.name))
            return;
        uint8_t space = static_cast<uint8_t>(s.space);
        if (s.space == MEM_REGISTER)
            space = SYMSPACE_NONE;
        else if (s.kind == SYM_SEGMENT && s.space == MEM_BIT)
            space = SYMSPACE_DATA;
        records.add(symbol_item(s, space, 0));
    });
    records.finish();
}

void write_module_scope(AsmRun& run, std::string_view name, bool begin)
{
    if (!run.writer.is_open())
        return;
    std::string cut_name = record_name(run, name, true);
    RecordBuilder record(REC_SCOPE);
    ScopeBody{begin ? BLOCK_MODULE_BEGIN : BLOCK_MODULE_END, origin(run), cut_name}.encode(record);
    write_record(run, record);
}

void write_module_end(AsmRun& run, std::string_view name)
{
    if (!run.writer.is_open())
        return;
    std::string cut_name = record_name(run, name, true);
    RecordBuilder record(REC_MODULE_END);
    ModuleEndBody{cut_name}.encode(record);
    write_record(run, record);
}

namespace {

uint8_t block_type(BlockRecordKind kind, std::string_view name)
{
    if (kind == BLOCK_START)
        return name.empty() ? BLOCK_BEGIN_UNNAMED : BLOCK_BEGIN;
    return name.empty() ? BLOCK_END_UNNAMED : BLOCK_END;
}

}  // namespace

void write_block_record(AsmRun& run, BlockRecordKind kind, std::string_view name)
{
    flush_content(run);
    write_line_numbers(run);
    if (kind == BLOCK_FILE_FINISH)
        return;
    if (kind == BLOCK_START)
        ++run.writer.block_depth;
    else if (kind == BLOCK_FINISH)
        --run.writer.block_depth;
    std::string cut_name = record_name(run, name, true);
    if (!run.options.debug_info || !run.writer.is_open())
        return;
    if (kind == BLOCK_FILE_START) {
        RecordBuilder record(REC_FILE_START);
        FileStartBody{cut_name}.encode(record);
        write_record(run, record);
        return;
    }
    RecordBuilder record(REC_SCOPE);
    ScopeBody{block_type(kind, name), origin(run), cut_name}.encode(record);
    write_record(run, record);
}

namespace {

// The type index that a local debug item gets for its symbol kind.
uint16_t local_type_index(const AsmSymbol& s)
{
    switch (s.kind) {
    case SYM_CODE_ADDRESS:
        return 9;
    case SYM_BIT_ADDRESS:
        return 10;
    case SYM_DATA_ADDRESS:
    case SYM_XDATA_ADDRESS:
        return 2;
    case SYM_CODE_LABEL:
    case SYM_DATA_LABEL:
        return s.space == MEM_CODE ? 9 : 2;
    default:
        return 0;
    }
}

bool is_local_debug_symbol(const AsmSymbol& s)
{
    return s.scope == SCOPE_LOCAL && s.kind != SYM_PLACEHOLDER && s.kind != SYM_EQU_REGISTER &&
           s.kind != SYM_SET_REGISTER && s.kind != SYM_SEGMENT;
}

}  // namespace

void write_asm_debug_items(AsmRun& run)
{
    if (!run.writer.is_open() || !run.options.debug_info || run.c_mode)
        return;
    SplitRecordWriter locals(run, {DEBUG_LOCALS, SymbolItem::kFixedLength});
    run.symbols.for_each_newest_first([&](const AsmSymbol& s) {
        if (is_local_debug_symbol(s))
            locals.add(symbol_item(s, static_cast<uint8_t>(s.space), local_type_index(s)));
    });
    locals.finish();
    SplitRecordWriter publics(run, {DEBUG_PUBLICS, SymbolItem::kFixedLength});
    run.symbols.for_each_newest_first([&](const AsmSymbol& s) {
        if (s.scope == SCOPE_PUBLIC && s.kind != SYM_SEGMENT)
            publics.add(symbol_item(s, static_cast<uint8_t>(s.space), 0));
    });
    publics.finish();
    SplitRecordWriter segments(run, {DEBUG_SEGMENTS, SymbolItem::kFixedLength});
    for (const auto& seg : run.segments.list) {
        uint8_t space = static_cast<uint8_t>(segment_symbol_space(*seg));
        segments.add(SymbolItem{static_cast<uint16_t>(seg->segment_id), space,
                                seg->address, 0, seg->name});
    }
    segments.finish();
}

void write_line_numbers(AsmRun& run)
{
    std::vector<LineRecord> records = std::exchange(run.writer.line_records, {});
    // The emptied list gets its room back, since it fills again every few lines.
    auto give_back = [&run, &records] {
        records.clear();
        if (run.writer.line_records.empty())
            run.writer.line_records.swap(records);
    };
    if (!run.writer.is_open() || (run.c_mode && run.writer.block_depth == 0))
        return give_back();
    SplitRecordWriter lines(run, {DEBUG_LINES, LineItem::kFixedLength});
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LineRecord& r = records[i];
        // Of lines that produced no code between them only the last one names the address.
        if (i + 1 < records.size() && records[i + 1].segment_id == r.segment_id &&
            records[i + 1].offset == r.offset)
            continue;
        lines.add(LineItem{static_cast<uint16_t>(r.segment_id), r.offset,
                           static_cast<uint32_t>(r.line)});
    }
    lines.finish();
    give_back();
}

void add_source_name(AsmRun& run, std::string_view name)
{
    // File names are compared exactly: they name different files when their case differs.
    if (run.writer.source_name_set.insert(std::string(name)).second)
        run.writer.source_names.push_back(std::string(name));
}

void add_line_record(AsmRun& run, const LineRecord& record)
{
    ObjectWriter& w = run.writer;
    ++w.line_record_count;
    if (w.line_record_count > 10) {
        write_line_numbers(run);
        w.line_record_count = 0;
    }
    w.line_records.push_back(record);
}
