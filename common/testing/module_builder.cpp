// Test support: object modules built record by record.
#include "module_builder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

std::vector<uint8_t> symbol_item(uint16_t first, uint8_t space, uint32_t value,
                                 const std::string& name)
{
    RecordBuilder item(0);  // used only as a byte buffer; its frame is dropped
    item.u16(first).u8(space).u32(value).u16(0).name(name);
    std::vector<uint8_t> raw = item.finish();
    return std::vector<uint8_t>(raw.begin() + 3, raw.end() - 1);
}

std::vector<uint8_t> scope_record(uint8_t block_type, const std::string& name)
{
    return RecordBuilder(REC_SCOPE).u8(2).u8(block_type).u8(ORIGIN_ASSEMBLY).name(name).finish();
}

}  // namespace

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
    unsigned length = static_cast<unsigned>(name.size() + 2 * members.size() + 3);
    entry.push_back(static_cast<uint8_t>(length));
    entry.push_back(static_cast<uint8_t>(length >> 8));
    entry.push_back(static_cast<uint8_t>(members.size()));
    entry.push_back(static_cast<uint8_t>(members.size() >> 8));
    entry.push_back(static_cast<uint8_t>(name.size()));
    entry.insert(entry.end(), name.begin(), name.end());
    for (uint16_t id : members) {
        entry.push_back(static_cast<uint8_t>(id));
        entry.push_back(static_cast<uint8_t>(id >> 8));
    }
    groups_.push_back(entry);
    return *this;
}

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

ModuleBuilder& ModuleBuilder::content(uint16_t segment_id, uint32_t offset,
                                      const std::vector<uint8_t>& data,
                                      const std::vector<FixupSpec>& fixups)
{
    RecordBuilder rec(REC_CONTENT);
    rec.u8(6).u16(segment_id).u32(offset).bytes(data);
    body_.push_back(rec.finish());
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

std::vector<uint8_t> ModuleBuilder::bytes() const
{
    std::vector<uint8_t> out;
    append(out, RecordBuilder(REC_MODULE_HEADER).u8(1).u8(kind_).name(name_).finish());
    append(out, version_);
    if (!segments_.empty()) {
        RecordBuilder rec(REC_SEGMENT_DEF);
        rec.u8(18);
        for (const SegmentSpec& s : segments_) {
            rec.u16(s.id).u8(s.space).u8(s.combine).u8(s.alignment).u8(s.addressing);
            rec.u8(s.in_page).u8(s.flags).u8(0).u32(s.address).u32(s.size).u8(s.placement);
            rec.name(s.name);
        }
        append(out, rec.finish());
    }
    if (!groups_.empty()) {
        RecordBuilder rec(REC_GROUP_DEF);
        rec.u8(3).u8(4).u16(static_cast<unsigned>(groups_.size()));
        for (const auto& g : groups_)
            rec.bytes(g);
        append(out, rec.finish());
    }
    for (auto [type, items] : {std::pair{REC_EXTERNAL_DEF, &externals_},
                               std::pair{REC_PUBLIC_DEF, &publics_}}) {
        if (items->empty())
            continue;
        RecordBuilder rec(type);
        rec.u8(9);
        for (const auto& item : *items)
            rec.bytes(item);
        append(out, rec.finish());
    }
    append(out, scope_record(BLOCK_MODULE_BEGIN, name_));
    for (const auto& rec : body_)
        append(out, rec);
    append(out, scope_record(BLOCK_MODULE_END, name_));
    append(out, RecordBuilder(REC_MODULE_END).name(name_).finish());
    return out;
}

void ModuleBuilder::write(const std::filesystem::path& path) const
{
    write_file(path, bytes());
}

std::vector<uint8_t> fixup_item(const FixupSpec& f)
{
    std::vector<uint8_t> item = {0, 0, 8, f.flags, 0, f.type, f.bias,
                                 static_cast<uint8_t>(f.position),
                                 static_cast<uint8_t>(f.position >> 8),
                                 static_cast<uint8_t>(f.reference),
                                 static_cast<uint8_t>(f.reference >> 8)};
    for (const FixupStep& step : f.steps) {
        item.push_back(step.operand ? FIXUP_TAG_OPERAND : FIXUP_TAG_UNARY);
        item.push_back(step.operation);
        if (step.operand) {
            for (int shift = 0; shift < 32; shift += 8)
                item.push_back(static_cast<uint8_t>(*step.operand >> shift));
        }
    }
    item.push_back(FIXUP_TAG_END);
    item[0] = static_cast<uint8_t>(item.size());
    item[1] = static_cast<uint8_t>(item.size() >> 8);
    return item;
}

std::vector<uint8_t> fixup_record(const std::vector<FixupSpec>& fixups)
{
    RecordBuilder rec(REC_FIXUP);
    for (const FixupSpec& f : fixups)
        rec.bytes(fixup_item(f));
    return rec.finish();
}

void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<uint8_t> read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
