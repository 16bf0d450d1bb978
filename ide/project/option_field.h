// What the option sets are made of. Every option is a field with a getter and a setter named
// Get and Set followed by the field's name; a flag is a 32-bit word holding 0 or 1, a choice a
// 32-bit index, a number an unsigned 32-bit value, and a text a string the set owns.
//
// The assembler and compiler sets also describe their fields as rows of a table, one row per
// field in the order the project file holds them, with the field's default. The constructor
// takes every default from the rows, and the project file's writer and reader walk the same
// rows, so a field added to a set has its default and its place in the file in one line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

using BOOL = std::int32_t;

// Declares one option: its getter, its setter and the field itself with its initial value.
#define OPTION_FIELD_WITH_DEFAULT(Type, Name, Default)       \
public:                                                      \
    Type Get##Name() const { return Name; }                  \
    void Set##Name(Type value) { Name = std::move(value); }  \
                                                             \
private:                                                     \
    Type Name = Default

// An option whose default the set's constructor gives.
#define OPTION_FIELD(Type, Name) OPTION_FIELD_WITH_DEFAULT(Type, Name, {})

// One row of a set's field table.
template <class Set>
struct OptionField {
    using Member = std::variant<std::int32_t Set::*, std::uint32_t Set::*, std::string Set::*>;

    std::string_view name;     // the field's name, as its getter and setter carry it
    Member member;
    std::uint32_t number;      // the default of a flag, a choice or a number
    std::string_view text;     // the default of a text
    // A category's override flag: it belongs to a file's own set and is written for a file
    // only; in the project's set it stays 0.
    bool override_flag;
};

template <class Set>
constexpr OptionField<Set> number_field(std::string_view name, std::int32_t Set::*member,
                                       std::int32_t default_value)
{
    return {name, member, std::uint32_t(default_value), {}, false};
}

template <class Set>
constexpr OptionField<Set> number_field(std::string_view name, std::uint32_t Set::*member,
                                       std::uint32_t default_value)
{
    return {name, member, default_value, {}, false};
}

template <class Set>
constexpr OptionField<Set> text_field(std::string_view name, std::string Set::*member,
                                     std::string_view default_value)
{
    return {name, member, 0, default_value, false};
}

template <class Set>
constexpr OptionField<Set> override_field(std::string_view name, BOOL Set::*member)
{
    return {name, member, 0, {}, true};
}

// Gives every field of `set` the default of its row.
template <class Set>
void apply_defaults(Set& set, std::span<const OptionField<Set>> fields)
{
    for (const OptionField<Set>& field : fields) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(set.*member)>;
                if constexpr (std::is_same_v<Value, std::string>)
                    set.*member = std::string(field.text);
                else
                    set.*member = Value(field.number);
            },
            field.member);
    }
}
