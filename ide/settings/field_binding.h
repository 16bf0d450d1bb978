// The fields one settings page shows, bound to the option set it edits: for every row of the
// set's field table whose page is this page, the field in the set, the same field in a freshly
// made set (the page's defaults) and where the page shows it. A value moves between a field and
// its control as the number or text the control shows, by the rules of the row's control kind:
// the spins show the low 16 bits, the macro definitions LF line ends, a length or an address
// is checked before it is stored. The pages and the per-file sheet's values all go through
// these rules, without a window.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "option_field.h"
#include "user_prompt.h"

// A field of a set, whatever its type.
using FieldRef = std::variant<std::int32_t*, std::uint32_t*, std::string*, CCodeMap*, CDataMap*,
                              CSegAddrList*, CAttrList*>;
using ConstFieldRef = std::variant<const std::int32_t*, const std::uint32_t*, const std::string*,
                                   const CCodeMap*, const CDataMap*, const CSegAddrList*,
                                   const CAttrList*>;

// What a control shows: a number for a check box, a radio group, a list or a spin, a text for
// every edit.
using ShownValue = std::variant<int, std::string>;

struct BoundField {
    std::string_view name;
    FieldPlace place;
    bool override_flag = false;
    FieldRef stored;       // in the set the page edits
    ConstFieldRef fresh;   // in the page's freshly made set
};

// A page's fields in the order the page stores them, and the freshly made set they take their
// defaults from.
struct PageFields {
    std::vector<BoundField> fields;
    std::shared_ptr<const void> defaults;
};

// The fields of `set` that page `page` shows; `defaults` is the set its Default button and its
// checks fall back to. The page stores in table order, but its checked fields (segment names,
// addresses) last and in their own order, so their messages come in that order.
template <class Set>
PageFields bind_page(Set& set, std::uint16_t page, Set defaults = Set{})
{
    auto fresh = std::make_shared<const Set>(std::move(defaults));
    PageFields bound{{}, fresh};
    for (const OptionField<Set>& row : Set::FieldsInFileOrder()) {
        if (row.place.page != page)
            continue;
        std::visit(
            [&](auto member) {
                bound.fields.push_back(
                    {row.name, row.place, row.override_flag, &(set.*member), &((*fresh).*member)});
            },
            row.member);
    }
    std::stable_sort(bound.fields.begin(), bound.fields.end(),
                     [](const BoundField& a, const BoundField& b) {
                         return a.place.check_order < b.place.check_order;
                     });
    return bound;
}

// The field as its control shows it.
ShownValue shown_value(const FieldPlace& place, ConstFieldRef field);
ShownValue stored_shown_value(const BoundField& field);
// What the Default button shows in the field's control; nothing when it leaves the control.
std::optional<ShownValue> default_shown_value(const BoundField& field);
// Stores what the control shows into the field. A check that fails is reported through
// `prompt`; then a segment name or an address stores the default, a length or a list keeps the
// field as it was. A radio group or list that shows no choice (-1) leaves its field too.
void store_shown_value(const BoundField& field, const ShownValue& shown, UserPrompt& prompt);
