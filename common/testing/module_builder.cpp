// Test support: object modules built record by record.
#include "module_builder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "absolute_builder.h"
#include "object_format/content_records.h"
#include "object_format/module_records.h"
#include "object_format/segment_records.h"
#include "object_format/symbol_records.h"

namespace {

// Builds an object module from parts given in any order. ModuleBuilder keeps segments as specs,
// groups and symbols as encoded items, and contents as whole records; bytes() wraps the first
// three into one record per kind and puts everything into the fixed order. The free functions
// below make the header, end and fixup records and do the file reading and writing.
void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

// One item without a record around it; symbol_record adds that once all items are known. `first`
// is the external's own index in an external item and the segment id in a public one.
std::vector<uint8_t> symbol_item(uint16_t first, uint8_t space, uint32_t value,
                                 const std::string& name)
{
    std::vector<uint8_t> item;
    SymbolItem{.index = first, .space = space, .value = value, .name = name}.encode(
        ByteAppender(item));
    return item;
}

// A symbol record's body: the fixed part length, then the items.
std::vector<uint8_t> symbol_record(uint8_t type, const std::vector<std::vector<uint8_t>>& items)
{
    RecordBuilder rec(type);
    rec.u8(SymbolItem::kFixedLength);
    for (const auto& item : items)
        rec.bytes(item);
    return rec.finish();
}

std::vector<uint8_t> segment_record(const std::vector<SegmentSpec>& segments)
{
    RecordBuilder rec(REC_SEGMENT_DEF);
    rec.u8(SegmentItem::kFixedLength);
    for (const SegmentSpec& s : segments) {
        SegmentItem{.id = s.id, .space = s.space, .combine = s.combine,
                    .alignment = s.alignment, .addressing = s.addressing,
                    .in_page = s.in_page, .flags = s.flags, .address = s.address,
                    .size = s.size, .placement = s.placement, .name = s.name}
            .encode(rec);
    }
    return rec.finish();
}

std::vector<uint8_t> group_record(const std::vector<std::vector<uint8_t>>& entries)
{
    RecordBuilder rec(REC_GROUP_DEF);
    GroupRecordHead{.count = static_cast<uint16_t>(entries.size())}.encode(rec);
    for (const auto& entry : entries)
        rec.bytes(entry);
    return rec.finish();
}

// The origin is ORIGIN_ASSEMBLY whatever kind the builder was given.
std::vector<uint8_t> module_scope_record(uint8_t block_type, const std::string& name)
{
    RecordBuilder rec(REC_SCOPE);
    ScopeBody{.block_type = block_type, .origin = ORIGIN_ASSEMBLY, .name = name}.encode(rec);
    return rec.finish();
}

}  // namespace

// Starts with the regular version record, so version() is needed only to replace it.
ModuleBuilder::ModuleBuilder(std::string name, uint8_t kind)
    : name_(std::move(name)), kind_(kind), version_(version_record())
{
}

ModuleBuilder& ModuleBuilder::segment(const SegmentSpec& s)
{
    segments_.push_back(s);
    return *this;
}

ModuleBuilder& ModuleBuilder::group(const std::string& name, const std::vector<uint16_t>& members)
{
    std::vector<uint8_t> entry;
    GroupEntry{name, members}.encode(ByteAppender(entry));
    groups_.push_back(entry);
    return *this;
}

// An external has no value of its own here, so 0 is written.
ModuleBuilder& ModuleBuilder::external(uint16_t index, uint8_t space, const std::string& name)
{
    externals_.push_back(symbol_item(index, space, 0, name));
    return *this;
}

ModuleBuilder& ModuleBuilder::public_symbol(uint16_t segment_id, uint8_t space, uint32_t value,
                                            const std::string& name)
{
    publics_.push_back(symbol_item(segment_id, space, value, name));
    return *this;
}

// The fixup record goes directly behind its content, because fixup positions count within that
// content's body. Data begin at 7 there, so position 9 means data[2]. Without fixups no fixup
// record is written, not an empty one.
ModuleBuilder& ModuleBuilder::content(uint16_t segment_id, uint32_t offset,
                                      const std::vector<uint8_t>& data,
                                      const std::vector<FixupSpec>& fixups)
{
    body_.push_back(content_record(segment_id, offset, data));
    if (!fixups.empty())
        body_.push_back(fixup_record(fixups));
    return *this;
}

ModuleBuilder& ModuleBuilder::body_record(std::vector<uint8_t> raw)
{
    body_.push_back(std::move(raw));
    return *this;
}

ModuleBuilder& ModuleBuilder::version(std::vector<uint8_t> raw)
{
    version_ = std::move(raw);
    return *this;
}

// Changes nothing in the builder, so a test can take the bytes, add more and take them again. A
// kind with no entries gets no record at all.
std::vector<uint8_t> ModuleBuilder::bytes() const
{
    std::vector<uint8_t> out;
    append(out, module_header_record(kind_, name_));
    append(out, version_);
    if (!segments_.empty())
        append(out, segment_record(segments_));
    if (!groups_.empty())
        append(out, group_record(groups_));
    // The pairs hold pointers, so the item lists are not copied. Externals come before publics.
    for (auto [type, items] : {std::pair{REC_EXTERNAL_DEF, &externals_},
                               std::pair{REC_PUBLIC_DEF, &publics_}}) {
        if (!items->empty())
            append(out, symbol_record(type, *items));
    }
    // The two module scope records enclose the body, and they carry the same name as the header
    // and the end.
    append(out, module_scope_record(BLOCK_MODULE_BEGIN, name_));
    for (const auto& rec : body_)
        append(out, rec);
    append(out, module_scope_record(BLOCK_MODULE_END, name_));
    append(out, module_end_record(name_));
    return out;
}

void ModuleBuilder::write(const std::filesystem::path& path) const
{
    write_file(path, bytes());
}

// Encodes the head, one entry per step, then the end entry. For a step with operand 4 followed by
// one without, the tags are operand, unary, end.
std::vector<uint8_t> fixup_item(const FixupSpec& f)
{
    std::vector<uint8_t> item;
    ByteAppender out(item);
    FixupItem{.flags = f.flags, .type = f.type, .bias = f.bias, .patch_position = f.position,
              .reference_index = f.reference, .entries = {}}
        .encode_head(out);
    for (const FixupStep& step : f.steps) {
        // Tests whether an operand is present, not its value: an operand of 0 still gets the
        // operand tag.
        FixupEntry{.tag = step.operand ? FIXUP_TAG_OPERAND : FIXUP_TAG_UNARY,
                   .operation = step.operation, .operand = step.operand.value_or(0)}
            .encode(out);
    }
    FixupEntry{.tag = FIXUP_TAG_END}.encode(out);
    // Comes last, since the item's length is known only when its entries are in place.
    FixupItem::store_length(item);
    return item;
}

std::vector<uint8_t> module_header_record(uint8_t kind, std::string_view name)
{
    RecordBuilder rec(REC_MODULE_HEADER);
    ModuleHeaderBody{.kind = kind, .name = name}.encode(rec);
    return rec.finish();
}

std::vector<uint8_t> module_end_record(std::string_view name)
{
    RecordBuilder rec(REC_MODULE_END);
    ModuleEndBody{name}.encode(rec);
    return rec.finish();
}

// An empty list gives a fixup record with no items, which content() avoids by not calling this.
std::vector<uint8_t> fixup_record(const std::vector<FixupSpec>& fixups)
{
    RecordBuilder rec(REC_FIXUP);
    for (const FixupSpec& f : fixups)
        rec.bytes(fixup_item(f));
    return rec.finish();
}

// Replaces what the file held before.
void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open as well, since the stream stays in its failed state through the write.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// A file that cannot be opened gives an empty vector, the same as an empty file; unlike
// write_file, this does not throw.
std::vector<uint8_t> read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
