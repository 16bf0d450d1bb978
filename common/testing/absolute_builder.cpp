// Test support: absolute files and their debug records, built field by field.
#include "absolute_builder.h"

#include <optional>
#include <span>

#include "library_format.h"
#include "module_builder.h"
#include "object_format/content_records.h"
#include "object_format/module_records.h"
#include "object_format/symbol_records.h"
#include "object_format/type_records.h"

// Builds the records of an absolute file and joins them into a whole file. Each free record
// function fills a body or item struct, encodes it into a RecordBuilder of one record type and
// returns the finished bytes. AbsoluteFileBuilder gathers such records in call order, and bytes()
// sets the header and version in front of them and the module end behind. split_records goes the
// other way and cuts a file's bytes back into records.
std::vector<uint8_t> content_record(uint16_t segment_id, uint32_t address,
                                    const std::vector<uint8_t>& data)
{
    RecordBuilder rec(REC_CONTENT);
    ContentBody{.segment_id = segment_id, .offset = address, .data = data}.encode(rec);
    return rec.finish();
}

std::vector<uint8_t> scope_record(uint8_t block_type, std::string_view name, uint8_t origin)
{
    RecordBuilder rec(REC_SCOPE);
    ScopeBody{.block_type = block_type, .origin = origin, .name = name}.encode(rec);
    return rec.finish();
}

// The head gives the subtype and the fixed item length once, for all items. The subtype is written
// unchecked and the items take the SymbolItem layout whatever it is; line items come from
// debug_lines_record.
std::vector<uint8_t> debug_symbols_record(uint8_t subtype,
                                          const std::vector<DebugSymbolSpec>& items)
{
    RecordBuilder rec(REC_DEBUG_ITEMS);
    DebugItemsHead{.subtype = subtype, .item_fixed = SymbolItem::kFixedLength}.encode(rec);
    for (const DebugSymbolSpec& item : items) {
        SymbolItem{.index = item.segment_id, .space = item.space, .value = item.value,
                   .type_index = item.type_index, .name = item.name}
            .encode(rec);
    }
    return rec.finish();
}

std::vector<uint8_t> debug_lines_record(const std::vector<DebugLineSpec>& items)
{
    RecordBuilder rec(REC_DEBUG_ITEMS);
    DebugItemsHead{.subtype = DEBUG_LINES, .item_fixed = LineItem::kFixedLength}.encode(rec);
    for (const DebugLineSpec& item : items)
        LineItem{.segment_id = item.segment_id, .offset = item.offset, .line = item.line}.encode(rec);
    return rec.finish();
}

std::vector<uint8_t> type_def_record(const TypeDefSpec& spec)
{
    TypeItem item{.type_index = spec.type_index, .second_word = spec.second_word,
                  .kind = spec.kind, .name = spec.name, .after_name = spec.after_name, .members = {}};
    for (const TypeMemberSpec& member : spec.members)
        item.members.push_back({member.fixed, member.name});
    RecordBuilder rec(REC_TYPE_DEF);
    item.encode(rec);
    return rec.finish();
}

AbsoluteFileBuilder::AbsoluteFileBuilder(std::string output_name) : name_(std::move(output_name))
{
}

// Takes the bytes as they are, without a check, so a test can place a damaged record too.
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

// Builds the file anew at each call and leaves the builder unchanged, so records can be added
// between calls. With none added, the file is header, version and module end.
std::vector<uint8_t> AbsoluteFileBuilder::bytes() const
{
    std::vector<uint8_t> out = module_header_record(MODULE_KIND_ABSOLUTE, name_);
    std::vector<uint8_t> version = version_record();
    out.insert(out.end(), version.begin(), version.end());
    for (const auto& raw : records_)
        out.insert(out.end(), raw.begin(), raw.end());
    std::vector<uint8_t> end = module_end_record(name_);
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

void AbsoluteFileBuilder::write(const std::filesystem::path& path) const
{
    write_file(path, bytes());
}

// Joined in order, the parts give the input again, byte for byte.
std::vector<std::vector<uint8_t>> split_records(const std::vector<uint8_t>& bytes)
{
    std::vector<std::vector<uint8_t>> records;
    std::size_t pos = 0;
    while (std::optional<RecordHead> head = RecordHead::at(std::span(bytes).subspan(pos))) {
        std::size_t size = head->record_size();
        // pos never passes the end, so the subtraction cannot wrap. If a head claims 10 bytes and
        // 6 are left, the loop stops and those 6 become the last part.
        if (size > bytes.size() - pos)
            break;
        records.emplace_back(bytes.begin() + pos, bytes.begin() + pos + size);
        pos += size;
    }
    if (pos < bytes.size())
        records.emplace_back(bytes.begin() + pos, bytes.end());  // a damaged tail, as it is
    return records;
}
