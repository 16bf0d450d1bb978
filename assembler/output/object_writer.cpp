// Object module records, field by field, little-endian.
#include "output/object_writer.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "output/content_writer.h"
#include "messages.h"
#include "names.h"
#include "object_format.h"
#include "object_record.h"
#include "run.h"
#include "segments.h"
#include "spaces.h"
#include "symbols.h"

namespace {

constexpr std::size_t kMaxName = 255;
constexpr std::size_t kLargestGroupRecord = 4095;

// Little-endian item bytes.
struct Bytes {
    std::vector<uint8_t> v;
    Bytes& u8(uint32_t x)
    {
        v.push_back(static_cast<uint8_t>(x));
        return *this;
    }
    Bytes& u16(uint32_t x) { return u8(x).u8(x >> 8); }
    Bytes& u32(uint32_t x) { return u16(x).u16(x >> 16); }
    Bytes& name(std::string_view text)
    {
        text = text.substr(0, kMaxName);
        u8(static_cast<uint32_t>(text.size()));
        v.insert(v.end(), text.begin(), text.end());
        return *this;
    }
};

void write_record(AsmRun& run, uint8_t type, std::span<const uint8_t> body)
{
    RecordBuilder builder(type);
    builder.bytes(body);
    write_object_record(run, builder.finish());
}

// Collects items behind a fixed header and writes a record whenever the buffer has passed
// the split fill, so that items never straddle records. The record is built in place: it
// passes the split fill by one item at most, and an item is a name and a few fields, so the
// record buffer's size holds it.
class SplitRecordWriter {
public:
    SplitRecordWriter(AsmRun& run, uint8_t type, std::initializer_list<uint8_t> fixed) : run_(run)
    {
        record_[0] = type;  // then the length, filled in when written
        fill_ = 3;
        for (uint8_t byte : fixed)
            record_[fill_++] = byte;
        header_ = fill_;
    }
    void add(const Bytes& item) { add(std::span<const uint8_t>(item.v)); }
    void add(std::span<const uint8_t> item)
    {
        assert(fill_ + item.size() < record_.size());
        std::copy(item.begin(), item.end(), record_.begin() + static_cast<std::ptrdiff_t>(fill_));
        fill_ += item.size();
        if (fill_ > kRecordSplitFill)
            emit();
    }
    void finish()
    {
        if (fill_ > header_)
            emit();
    }

private:
    void emit()
    {
        std::size_t length = fill_ - 3 + 1;  // the body and the checksum
        record_[1] = static_cast<uint8_t>(length);
        record_[2] = static_cast<uint8_t>(length >> 8);
        record_[fill_] = record_checksum({record_.data(), fill_});
        write_object_record(run_, {record_.data(), fill_ + 1});
        fill_ = header_;
    }

    AsmRun& run_;
    std::array<uint8_t, kRecordBufferSize> record_;
    std::size_t fill_ = 0;
    std::size_t header_ = 0;
};

bool object_open(const AsmRun& run)
{
    return run.writer.stream != nullptr;
}

void put_u16(uint8_t* at, uint32_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void put_u32(uint8_t* at, uint32_t value)
{
    put_u16(at, value & 0xFFFF);
    put_u16(at + 2, value >> 16);
}

uint8_t origin(const AsmRun& run)
{
    return run.c_mode ? ORIGIN_C : ORIGIN_ASSEMBLY;
}

}  // namespace

std::string record_name(AsmRun& run, std::string_view name, bool report)
{
    if (name.size() > kMaxName && report)
        report_asm_message(run, 12, name);
    return cut(name, kMaxName);
}

void write_object_record(AsmRun& run, std::span<const uint8_t> record)
{
    if (!object_open(run))
        return;
    if (std::fwrite(record.data(), 1, record.size(), run.writer.stream) != record.size()) {
        run.writer.write_failed = true;
        report_asm_message(run, 201, "");
    }
}

void write_module_header(AsmRun& run, std::string_view name)
{
    if (!object_open(run))
        return;
    Bytes body;
    body.u8(1).u8(run.c_mode ? MODULE_KIND_C : MODULE_KIND_ASM).name(record_name(run, name, true));
    write_record(run, REC_MODULE_HEADER, body.v);
}

void write_version(AsmRun& run)
{
    if (object_open(run))
        write_object_record(run, version_record());
}

void write_source_names(AsmRun& run)
{
    if (object_open(run)) {
        SplitRecordWriter records(run, REC_SOURCE_NAMES, {0});
        const auto& names = run.writer.source_names;
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            records.add(Bytes().name(*it));
        records.finish();
    }
    run.writer.source_names.clear();
    run.writer.source_name_set.clear();
}

void write_segment_defs(AsmRun& run)
{
    if (!object_open(run))
        return;
    SplitRecordWriter records(run, REC_SEGMENT_DEF, {18});
    for (const auto& seg : run.segments.list) {
        uint8_t flags = (seg->relocatable == 1 ? SEGFLAG_RELOCATABLE : 0) |
                        (seg->page_zero == 1 ? SEGFLAG_PAGEZERO : 0);
        Bytes item;
        item.u16(seg->segment_id).u8(seg->space).u8(seg->combine).u8(seg->alignment);
        item.u8(seg->addressing).u8(seg->in_page).u8(flags).u8(0);
        item.u32(seg->relocatable == 0 ? seg->address : 0).u32(seg->size).u8(seg->placement);
        item.name(seg->name);
        records.add(item);
    }
    records.finish();
}

void write_group_defs(AsmRun& run)
{
    if (!object_open(run))
        return;
    // The linker reads one group record per module, so every group must fit into it.
    Bytes entries;
    unsigned count = 0;
    std::size_t fill = 3 + 4;  // frame, fixed part lengths and the group count
    for (const GroupDesc& group : run.segments.groups) {
        if (group.name.empty() || group.members.empty())
            continue;
        std::string name = cut(group.name, kMaxName);
        Bytes entry;
        entry.u16(static_cast<uint32_t>(name.size() + 2 * group.members.size() + 3));
        entry.u16(static_cast<uint32_t>(group.members.size())).name(name);
        for (uint16_t id : group.members)
            entry.u16(id);
        if (fill + entry.v.size() + 1 > kLargestGroupRecord) {
            report_asm_message(run, 300, "Group " + name + " does not fit into the group record");
            continue;
        }
        entries.v.insert(entries.v.end(), entry.v.begin(), entry.v.end());
        fill += entry.v.size();
        ++count;
    }
    if (count == 0)
        return;
    Bytes body;
    body.u8(3).u8(4).u16(count);
    body.v.insert(body.v.end(), entries.v.begin(), entries.v.end());
    write_record(run, REC_GROUP_DEF, body.v);
}

void write_external_defs(AsmRun& run)
{
    if (!object_open(run))
        return;
    SplitRecordWriter records(run, REC_EXTERNAL_DEF, {9});
    run.symbols.for_each_newest_first([&](const AsmSymbol& s) {
        if (s.scope != SCOPE_EXTERNAL || !s.referenced)
            return;
        if (run.c_mode && !is_internal_name(s.name))
            return;
        Bytes item;
        item.u16(static_cast<uint32_t>(s.segment_id)).u8(static_cast<uint32_t>(s.space));
        item.u32(static_cast<uint32_t>(s.value)).u16(0).name(s.name);
        records.add(item);
    });
    records.finish();
}

void write_public_defs(AsmRun& run)
{
    if (!object_open(run))
        return;
    SplitRecordWriter records(run, REC_PUBLIC_DEF, {9});
    Bytes item;
    run.symbols.for_each_newest_first([&](const AsmSymbol& s) {
        if (s.scope != SCOPE_PUBLIC)
            return;
        if (run.c_mode && !is_internal_name(s.name))
            return;
        uint32_t space = static_cast<uint32_t>(s.space);
        if (s.space == MEM_REGISTER)
            space = SYMSPACE_NONE;
        else if (s.kind == SYM_SEGMENT && s.space == MEM_BIT)
            space = SYMSPACE_DATA;
        item.v.clear();
        item.u16(static_cast<uint32_t>(s.segment_id)).u8(space);
        item.u32(static_cast<uint32_t>(s.value)).u16(0).name(s.name);
        records.add(item);
    });
    records.finish();
}

void write_module_scope(AsmRun& run, std::string_view name, bool begin)
{
    if (!object_open(run))
        return;
    Bytes body;
    body.u8(2).u8(begin ? BLOCK_MODULE_BEGIN : BLOCK_MODULE_END).u8(origin(run));
    body.name(record_name(run, name, true));
    write_record(run, REC_SCOPE, body.v);
}

void write_module_end(AsmRun& run, std::string_view name)
{
    if (!object_open(run))
        return;
    Bytes body;
    body.name(record_name(run, name, true));
    write_record(run, REC_MODULE_END, body.v);
}

void write_block_record(AsmRun& run, BlockRecordKind kind, std::string_view name)
{
    flush_content(run);
    write_line_numbers(run);
    Bytes body;
    uint8_t type = REC_SCOPE;
    switch (kind) {
    case BLOCK_FILE_START:
        type = REC_FILE_START;
        body.u8(0).name(record_name(run, name, true));
        break;
    case BLOCK_FILE_FINISH:
        return;
    case BLOCK_START:
        ++run.writer.block_depth;
        body.u8(2).u8(name.empty() ? BLOCK_BEGIN_UNNAMED : BLOCK_BEGIN).u8(origin(run));
        body.name(record_name(run, name, true));
        break;
    case BLOCK_FINISH:
        --run.writer.block_depth;
        body.u8(2).u8(name.empty() ? BLOCK_END_UNNAMED : BLOCK_END).u8(origin(run));
        body.name(record_name(run, name, true));
        break;
    }
    if (run.options.debug_info && object_open(run))
        write_record(run, type, body.v);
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

// The debug item of a symbol, in `item` (whose room is used again for the next one).
const Bytes& symbol_item(Bytes& item, const AsmSymbol& s, uint16_t type_index)
{
    item.v.clear();
    item.u16(static_cast<uint32_t>(s.segment_id)).u8(static_cast<uint32_t>(s.space));
    item.u32(static_cast<uint32_t>(s.value)).u16(type_index).name(s.name);
    return item;
}

}  // namespace

void write_asm_debug_items(AsmRun& run)
{
    if (!object_open(run) || !run.options.debug_info || run.c_mode)
        return;
    Bytes item;
    SplitRecordWriter locals(run, REC_DEBUG_ITEMS, {DEBUG_LOCALS, 9});
    run.symbols.for_each_newest_first([&](const AsmSymbol& s) {
        if (is_local_debug_symbol(s))
            locals.add(symbol_item(item, s, local_type_index(s)));
    });
    locals.finish();
    SplitRecordWriter publics(run, REC_DEBUG_ITEMS, {DEBUG_PUBLICS, 9});
    run.symbols.for_each_newest_first([&](const AsmSymbol& s) {
        if (s.scope == SCOPE_PUBLIC && s.kind != SYM_SEGMENT)
            publics.add(symbol_item(item, s, 0));
    });
    publics.finish();
    SplitRecordWriter segments(run, REC_DEBUG_ITEMS, {DEBUG_SEGMENTS, 9});
    for (const auto& seg : run.segments.list) {
        item.v.clear();
        item.u16(static_cast<uint32_t>(seg->segment_id));
        item.u8(static_cast<uint32_t>(segment_symbol_space(*seg))).u32(seg->address).u16(0);
        item.name(seg->name);
        segments.add(item);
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
    if (!object_open(run) || (run.c_mode && run.writer.block_depth == 0))
        return give_back();
    SplitRecordWriter lines(run, REC_DEBUG_ITEMS, {DEBUG_LINES, 10});
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LineRecord& r = records[i];
        // Of lines that produced no code between them only the last one names the address.
        if (i + 1 < records.size() && records[i + 1].segment_id == r.segment_id &&
            records[i + 1].offset == r.offset)
            continue;
        uint8_t item[10];
        put_u16(item, static_cast<uint32_t>(r.segment_id));
        put_u32(item + 2, r.offset);
        put_u32(item + 6, static_cast<uint32_t>(r.line));
        lines.add(item);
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
