// Test support: absolute files and their debug records, built field by field.
#include "absolute_builder.h"

#include "module_builder.h"

std::vector<uint8_t> content_record(uint16_t segment_id, uint32_t address,
                                    const std::vector<uint8_t>& data)
{
    return RecordBuilder(REC_CONTENT).u8(6).u16(segment_id).u32(address).bytes(data).finish();
}

std::vector<uint8_t> scope_record(uint8_t block_type, std::string_view name, uint8_t origin)
{
    return RecordBuilder(REC_SCOPE).u8(2).u8(block_type).u8(origin).name(name).finish();
}

std::vector<uint8_t> debug_symbols_record(uint8_t subtype,
                                          const std::vector<DebugSymbolSpec>& items)
{
    RecordBuilder rec(REC_DEBUG_ITEMS);
    rec.u8(subtype).u8(9);
    for (const DebugSymbolSpec& item : items)
        rec.u16(item.segment_id).u8(item.space).u32(item.value).u16(item.type_index).name(item.name);
    return rec.finish();
}

std::vector<uint8_t> debug_lines_record(const std::vector<DebugLineSpec>& items)
{
    RecordBuilder rec(REC_DEBUG_ITEMS);
    rec.u8(DEBUG_LINES).u8(10);
    for (const DebugLineSpec& item : items)
        rec.u16(item.segment_id).u32(item.offset).u32(item.line);
    return rec.finish();
}

std::vector<uint8_t> type_def_record(const TypeDefSpec& spec)
{
    RecordBuilder rec(REC_TYPE_DEF);
    rec.u8(0);  // the item length, filled in below
    rec.u8(6).u16(spec.type_index).u16(spec.second_word).u8(spec.kind);
    rec.u8(static_cast<unsigned>(spec.members.size())).name(spec.name).bytes(spec.after_name);
    for (const TypeMemberSpec& member : spec.members)
        rec.bytes(member.fixed).name(member.name);
    std::vector<uint8_t> raw = rec.finish();
    // The item length is the body length without the checksum, less one.
    raw[3] = static_cast<uint8_t>(raw.size() - 4 - 1);
    raw.back() = 0;
    raw.back() = record_checksum(raw);
    return raw;
}

AbsoluteFileBuilder::AbsoluteFileBuilder(std::string output_name) : name_(std::move(output_name))
{
}

AbsoluteFileBuilder& AbsoluteFileBuilder::record(std::vector<uint8_t> raw)
{
    records_.push_back(std::move(raw));
    return *this;
}

AbsoluteFileBuilder& AbsoluteFileBuilder::content(uint32_t address,
                                                  const std::vector<uint8_t>& data,
                                                  uint16_t segment_id)
{
    return record(content_record(segment_id, address, data));
}

std::vector<uint8_t> AbsoluteFileBuilder::bytes() const
{
    std::vector<uint8_t> out =
        RecordBuilder(REC_MODULE_HEADER).u8(1).u8(MODULE_KIND_ABSOLUTE).name(name_).finish();
    std::vector<uint8_t> version = version_record();
    out.insert(out.end(), version.begin(), version.end());
    for (const auto& raw : records_)
        out.insert(out.end(), raw.begin(), raw.end());
    std::vector<uint8_t> end = RecordBuilder(REC_MODULE_END).name(name_).finish();
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

void AbsoluteFileBuilder::write(const std::filesystem::path& path) const
{
    write_file(path, bytes());
}

std::vector<std::vector<uint8_t>> split_records(const std::vector<uint8_t>& bytes)
{
    std::vector<std::vector<uint8_t>> records;
    std::size_t pos = 0;
    while (pos + 3 <= bytes.size()) {
        std::size_t size = 3 + (bytes[pos + 1] | bytes[pos + 2] << 8);
        if (pos + size > bytes.size())
            break;
        records.emplace_back(bytes.begin() + pos, bytes.begin() + pos + size);
        pos += size;
    }
    if (pos < bytes.size())
        records.emplace_back(bytes.begin() + pos, bytes.end());  // a damaged tail, as it is
    return records;
}
