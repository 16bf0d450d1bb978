// What the option sets are made of. Every option is a field with a getter and a setter named
// Get and Set followed by the field's name; a flag is a 32-bit word holding 0 or 1, a choice a
// 32-bit index, a number an unsigned 32-bit value, and a text a string the set owns. The
// linker's set also holds its memory maps and segment lists as fields.
//
// Every set describes its fields as rows of a table, one row per field in the order the
// project file holds them. A row gives the field's default, and where the settings pages show
// it: the category page, the control and the control's range. The constructor takes every
// default from the rows, the project file's writer and reader walk the same rows, and the pages
// load, store and reset their controls through them, so a field added to a set has its
// default, its place in the file and its control in one line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "address_map.h"
#include "attr_list.h"
#include "seg_addr_list.h"

using BOOL = std::int32_t;

// Declares one option: its getter, its setter and the field itself.
#define OPTION_FIELD(Type, Name)                             \
public:                                                      \
    Type Get##Name() const { return Name; }                  \
    void Set##Name(Type value) { Name = std::move(value); }  \
                                                             \
private:                                                     \
    Type Name = {}

// How a page shows a field, and so how the value moves between the set and the control.
enum class FieldControl : std::uint8_t {
    None,          // no page shows it; the project file keeps it
    Check,         // a check box: 0 or 1
    Radio,         // radio buttons from `control` on, up to `maximum`: the checked one's place
    List,          // a drop-down list of `maximum` + 1 entries: the chosen entry's index
    Spin,          // a read-only spin over `minimum`..`maximum` showing the low 16 bits
    Edit,          // a one-line edit: the text as typed
    Macros,        // a multi-line edit of macro definitions: LF line ends there, CR LF here
    Length,        // digits, stored when within 0..`maximum`, reported otherwise
    SegmentName,   // a segment name, replaced by the default when it is none
    Address,       // a hexadecimal address text ("00FFFFh"), the default stored when invalid
    Locations,     // a segment location text
    Attributes,    // a segment attribute text
};

// What a category's Default button shows in a field's control.
enum class OnDefault : std::uint8_t {
    NewSet,   // the field of a freshly made set
    Typed,    // what the control shows, left as it is
    Stored,   // the set's stored value: a name that belongs to a single file
};

// Where the settings pages show a field.
struct FieldPlace {
    std::uint16_t page = 0;   // the dialog template id of its category page; 0 for none
    int control = 0;          // its control's id; a radio group's first button
    FieldControl kind = FieldControl::None;
    std::uint32_t minimum = 0;
    std::uint32_t maximum = 0;
    OnDefault on_default = OnDefault::NewSet;
    // The order in which the page checks its segment names or addresses, whose messages come
    // in that order; the page stores its other fields first, in table order.
    int check_order = 0;
};

// One row of a set's field table.
template <class Set>
struct OptionField {
    using Member = std::variant<std::int32_t Set::*, std::uint32_t Set::*, std::string Set::*,
                                CCodeMap Set::*, CDataMap Set::*, CSegAddrList Set::*,
                                CAttrList Set::*>;

    std::string_view name;     // the field's name, as its getter and setter carry it
    Member member;
    std::uint32_t number = 0;  // the default of a flag, a choice or a number
    std::string_view text;     // the default of a text
    // A category's override flag: it belongs to a file's own set and is written for a file
    // only; in the project's set it stays 0.
    bool override_flag = false;
    FieldPlace place;

    // The row, shown by control `control` of page `page`.
    constexpr OptionField shown(std::uint16_t page, int control, FieldControl kind,
                                std::uint32_t minimum = 0, std::uint32_t maximum = 0) const
    {
        OptionField row = *this;
        row.place = {page, control, kind, minimum, maximum, place.on_default, place.check_order};
        return row;
    }
    constexpr OptionField check(std::uint16_t page, int control) const
    {
        return shown(page, control, FieldControl::Check);
    }
    constexpr OptionField radios(std::uint16_t page, int first, std::uint32_t count) const
    {
        return shown(page, first, FieldControl::Radio, 0, count - 1);
    }
    constexpr OptionField edit(std::uint16_t page, int control) const
    {
        return shown(page, control, FieldControl::Edit);
    }
    // Checked in place `order` among the page's segment names or addresses.
    constexpr OptionField checked(std::uint16_t page, int control, FieldControl kind,
                                  int order) const
    {
        OptionField row = shown(page, control, kind);
        row.place.check_order = order;
        return row;
    }
    // The Default button leaves the control as typed, or shows the stored value.
    constexpr OptionField default_keeps(OnDefault rule) const
    {
        OptionField row = *this;
        row.place.on_default = rule;
        return row;
    }
};

template <class Set>
constexpr OptionField<Set> number_field(std::string_view name, std::int32_t Set::*member,
                                        std::int32_t default_value)
{
    return {name, member, std::uint32_t(default_value), {}, false, {}};
}

template <class Set>
constexpr OptionField<Set> number_field(std::string_view name, std::uint32_t Set::*member,
                                        std::uint32_t default_value)
{
    return {name, member, default_value, {}, false, {}};
}

template <class Set>
constexpr OptionField<Set> text_field(std::string_view name, std::string Set::*member,
                                      std::string_view default_value)
{
    return {name, member, 0, default_value, false, {}};
}

// A map or a list, empty in a new set.
template <class Set, class List>
constexpr OptionField<Set> list_field(std::string_view name, List Set::*member)
{
    return {name, member, 0, {}, false, {}};
}

template <class Set>
constexpr OptionField<Set> override_field(std::string_view name, BOOL Set::*member)
{
    return {name, member, 0, {}, true, {}};
}

// A flag, a choice or a number: the fields whose default is the row's number.
template <class Value>
inline constexpr bool is_number_field_v =
    std::is_same_v<Value, std::int32_t> || std::is_same_v<Value, std::uint32_t>;

// Gives every flag, choice, number and text of `set` the default of its row; the maps and
// lists stay as the set made them, empty.
template <class Set>
void apply_defaults(Set& set, std::span<const OptionField<Set>> fields)
{
    for (const OptionField<Set>& field : fields) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(set.*member)>;
                if constexpr (std::is_same_v<Value, std::string>)
                    set.*member = std::string(field.text);
                else if constexpr (is_number_field_v<Value>)
                    set.*member = Value(field.number);
            },
            field.member);
    }
}

// True when every field of `Set`'s table holds the same value in both sets.
template <class Set>
bool same_field_values(const Set& a, const Set& b)
{
    for (const OptionField<Set>& field : Set::FieldsInFileOrder()) {
        const bool same =
            std::visit([&](auto member) { return a.*member == b.*member; }, field.member);
        if (!same)
            return false;
    }
    return true;
}
