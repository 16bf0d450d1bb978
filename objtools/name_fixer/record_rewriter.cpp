// The three renamed record kinds, each walked whole before anything is rebuilt.
#include "record_rewriter.h"

#include <algorithm>
#include <deque>

#include "object_format.h"
#include "object_format/module_records.h"
#include "object_format/symbol_records.h"
#include "object_format/type_records.h"

namespace {

constexpr std::size_t kMaxNameLength = 255;

// Chooses between each name's new and old spelling, keeping the record within its limit. A
// chosen name lives as long as the chooser.
class NameChooser {
public:
    NameChooser(const NameRule& rule, std::size_t record_length, std::size_t limit)
        : rule_(rule), length_(record_length), limit_(limit)
    {
    }

    std::string_view choose(std::string_view old_name)
    {
        std::string new_name = rule_(old_name);
        if (new_name == old_name || new_name.size() > kMaxNameLength)
            return old_name;
        if (new_name.size() > old_name.size() &&
            length_ + (new_name.size() - old_name.size()) > limit_)
            return old_name;
        length_ = length_ + new_name.size() - old_name.size();
        changed_ = true;
        return chosen_.emplace_back(std::move(new_name));
    }

    bool changed() const { return changed_; }

private:
    const NameRule& rule_;
    std::size_t length_;  // the record length with the names chosen so far
    std::size_t limit_;
    bool changed_ = false;
    std::deque<std::string> chosen_;  // a deque, so earlier names stay where they are
};

std::optional<std::vector<uint8_t>> rewrite_scope(const ObjectRecord& record,
                                                  const NameRule& rule)
{
    ByteCursor in(record.body());
    ScopeBody scope = ScopeBody::decode(in);
    std::vector<uint8_t> again;  // a scope is rebuilt only when it reads back as it stands
    scope.encode(ByteAppender(again));
    if (in.failed() || !std::ranges::equal(again, record.body()))
        return std::nullopt;
    if (scope.block_type != BLOCK_BEGIN && scope.block_type != BLOCK_END)
        return std::nullopt;
    NameChooser names(rule, record.length(), kSmallRecordLimit);
    scope.name = names.choose(scope.name);
    if (!names.changed())
        return std::nullopt;
    RecordBuilder out(REC_SCOPE);
    scope.encode(out);
    return out.finish();
}

// Symbol items only; line numbers carry no names.
std::optional<std::vector<uint8_t>> rewrite_debug_items(const ObjectRecord& record,
                                                        const NameRule& rule)
{
    ByteCursor in(record.body());
    DebugItemsHead head = DebugItemsHead::decode(in);
    if (in.failed() || head.subtype == DEBUG_LINES || head.item_fixed != SymbolItem::kFixedLength)
        return std::nullopt;
    std::vector<SymbolItem> items;
    while (!in.at_end()) {
        items.push_back(SymbolItem::decode(in, head.item_fixed));
        if (in.failed())
            return std::nullopt;
    }
    NameChooser names(rule, record.length(), kMaxRecordLength);
    RecordBuilder out(REC_DEBUG_ITEMS);
    head.encode(out);
    for (SymbolItem& item : items) {
        item.name = names.choose(item.name);
        item.encode(out);
    }
    if (!names.changed())
        return std::nullopt;
    return out.finish();
}

std::optional<std::vector<uint8_t>> rewrite_type(const ObjectRecord& record, const NameRule& rule)
{
    ByteCursor in(record.body());
    TypeItem item = TypeItem::decode(in);
    if (in.failed() || !in.at_end() || item.fixed != TypeItem::kFixedLength)
        return std::nullopt;
    if (!TypeItem::has_named_members(item.kind))
        return std::nullopt;  // pointers, arrays, typedefs and bit fields are copied as they are
    NameChooser names(rule, record.length(), kSmallRecordLimit);
    item.name = names.choose(item.name);
    for (TypeMember& member : item.members) {  // an unnamed member is copied as it is
        if (!member.name.empty())
            member.name = names.choose(member.name);
    }
    if (!names.changed() || item.item_length() > 0xFF)
        return std::nullopt;
    RecordBuilder out(REC_TYPE_DEF);
    item.encode(out);
    return out.finish();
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
