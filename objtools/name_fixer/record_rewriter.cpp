// The three renamed record kinds, each walked whole before anything is rebuilt.
#include "record_rewriter.h"

#include "object_format.h"

namespace {

constexpr std::size_t kMaxNameLength = 255;

// Fixed part lengths the walks rely on: the name's length byte stands right behind them.
constexpr uint8_t kScopeFixedLength = 2;
constexpr uint8_t kSymbolItemFixedLength = 9;
constexpr uint8_t kTypeFixedLength = 6;
constexpr std::size_t kTypeHeadBytes = 5;  // fixed part length, type index, second word

// Chooses between each name's new and old spelling, keeping the record within its limit.
class NameChooser {
public:
    NameChooser(const NameRule& rule, std::size_t record_length, std::size_t limit)
        : rule_(rule), length_(record_length), limit_(limit)
    {
    }

    std::string choose(const std::string& old_name)
    {
        std::string new_name = rule_(old_name);
        if (new_name == old_name || new_name.size() > kMaxNameLength)
            return old_name;
        if (new_name.size() > old_name.size() &&
            length_ + (new_name.size() - old_name.size()) > limit_)
            return old_name;
        length_ = length_ + new_name.size() - old_name.size();
        changed_ = true;
        return new_name;
    }

    bool changed() const { return changed_; }

private:
    const NameRule& rule_;
    std::size_t length_;  // the record length with the names chosen so far
    std::size_t limit_;
    bool changed_ = false;
};

// One entry of a walked record: its bytes before the name, and the name.
struct NamedEntry {
    std::span<const uint8_t> fixed;
    std::string name;
};

// body: fixed part length, block type, origin, name
std::optional<std::vector<uint8_t>> rewrite_scope(const ObjectRecord& record,
                                                  const NameRule& rule)
{
    ByteCursor in(record.body());
    uint8_t fixed_length = in.u8();
    uint8_t block_type = in.u8();
    uint8_t origin = in.u8();
    std::string name = in.name();
    if (in.failed() || !in.at_end() || fixed_length != kScopeFixedLength)
        return std::nullopt;
    if (block_type != BLOCK_BEGIN && block_type != BLOCK_END)
        return std::nullopt;
    NameChooser names(rule, record.length(), kSmallRecordLimit);
    std::string new_name = names.choose(name);
    if (!names.changed())
        return std::nullopt;
    return RecordBuilder(REC_SCOPE).u8(fixed_length).u8(block_type).u8(origin).name(new_name).finish();
}

// body: subtype, item fixed length, items of 9 fixed bytes and a name
std::optional<std::vector<uint8_t>> rewrite_debug_items(const ObjectRecord& record,
                                                        const NameRule& rule)
{
    ByteCursor in(record.body());
    uint8_t subtype = in.u8();
    uint8_t item_length = in.u8();
    if (in.failed() || subtype == DEBUG_LINES || item_length != kSymbolItemFixedLength)
        return std::nullopt;
    std::vector<NamedEntry> items;
    while (!in.at_end()) {
        NamedEntry item;
        item.fixed = in.take(kSymbolItemFixedLength);
        item.name = in.name();
        if (in.failed())
            return std::nullopt;
        items.push_back(std::move(item));
    }
    NameChooser names(rule, record.length(), kMaxRecordLength);
    RecordBuilder out(REC_DEBUG_ITEMS);
    out.u8(subtype).u8(item_length);
    for (const NamedEntry& item : items)
        out.bytes(item.fixed).name(names.choose(item.name));
    if (!names.changed())
        return std::nullopt;
    return out.finish();
}

// The bytes before each member's name, by type kind.
std::size_t member_fixed_length(uint8_t kind)
{
    switch (kind) {
    case 3:
        return 2;
    case 5:
        return 3;
    default:  // kinds 2 and 4
        return 5;
    }
}

// body: item length, fixed part length, type index, second word, kind, member count, name,
// for kind 3 one more byte, then the members
std::optional<std::vector<uint8_t>> rewrite_type(const ObjectRecord& record, const NameRule& rule)
{
    ByteCursor in(record.body());
    in.skip(1);  // the item length, made anew
    std::span<const uint8_t> head = in.take(kTypeHeadBytes);
    uint8_t kind = in.u8();
    uint8_t member_count = in.u8();
    std::string name = in.name();
    if (in.failed() || head[0] != kTypeFixedLength || kind < 2 || kind > 5)
        return std::nullopt;
    std::span<const uint8_t> after_name = kind == 3 ? in.take(1) : std::span<const uint8_t>{};
    std::vector<NamedEntry> members(member_count);
    for (NamedEntry& member : members) {
        member.fixed = in.take(member_fixed_length(kind));
        member.name = in.name();
    }
    if (in.failed() || !in.at_end())
        return std::nullopt;

    NameChooser names(rule, record.length(), kSmallRecordLimit);
    RecordBuilder out(REC_TYPE_DEF);
    out.u8(0).bytes(head).u8(kind).u8(member_count).name(names.choose(name)).bytes(after_name);
    for (const NamedEntry& member : members)  // an unnamed member is copied as it is
        out.bytes(member.fixed).name(member.name.empty() ? member.name : names.choose(member.name));
    // The item length byte holds the body without its checksum, less one.
    if (!names.changed() || out.body_size() - 1 > 0xFF)
        return std::nullopt;
    std::vector<uint8_t> raw = out.finish();
    raw[3] = static_cast<uint8_t>(out.body_size() - 1);
    raw.back() = 0;
    raw.back() = record_checksum(raw);
    return raw;
}

}  // namespace

std::optional<std::vector<uint8_t>> rewrite_record(const ObjectRecord& record,
                                                   const NameRule& rule)
{
    switch (record.type) {
    case REC_SCOPE:
        return rewrite_scope(record, rule);
    case REC_DEBUG_ITEMS:
        return rewrite_debug_items(record, rule);
    case REC_TYPE_DEF:
        return rewrite_type(record, rule);
    default:
        return std::nullopt;
    }
}
