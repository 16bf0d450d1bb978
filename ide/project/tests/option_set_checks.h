// Checks shared by the option set tests: a table of each set's fields read through their
// getters, and what such a table shows about a set's defaults and its field table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "option_field.h"

using OptionValue = std::variant<std::uint32_t, std::string>;

inline std::ostream& operator<<(std::ostream& out, const OptionValue& value)
{
    if (const auto* number = std::get_if<std::uint32_t>(&value))
        return out << *number;
    return out << '"' << std::get<std::string>(value) << '"';
}

// One field as its getter reads it, with the default a new set must give it.
template <class Set>
struct GetterRow {
    std::string_view name;
    OptionValue (*get)(const Set&);
    OptionValue default_value;
};

// Rows of a getter table, written as NUMBER(Field, default) and TEXT(Field, "default") for the
// set named by OPTION_SET.
#define NUMBER(Name, value)                                                              \
    {#Name, [](const OPTION_SET& s) { return OptionValue(std::uint32_t(s.Get##Name())); }, \
     OptionValue(std::uint32_t(value))}
#define TEXT(Name, value)                                                     \
    {#Name, [](const OPTION_SET& s) { return OptionValue(s.Get##Name()); }, \
     OptionValue(std::string(value))}

template <class Set>
void expect_defaults(const Set& set, std::span<const GetterRow<Set>> rows)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.get(set), row.default_value);
    }
}

// Whether a row of the field table is a flag, a choice, a number or a text, which the getter
// tables list; the linker's maps and lists are not.
template <class Set>
bool is_scalar_row(const OptionField<Set>& field)
{
    return std::visit(
        [](auto member) {
            using Value = std::remove_reference_t<decltype(std::declval<Set&>().*member)>;
            return is_number_field_v<Value> || std::is_same_v<Value, std::string>;
        },
        field.member);
}

// Writes a value of its own through each row of the field table and reads it back through the
// getter of the same name: a row that names one field but reaches another shows here, and so
// does a field that the table leaves out.
template <class Set>
void expect_field_rows_reach_their_fields(std::span<const OptionField<Set>> fields,
                                     std::span<const GetterRow<Set>> rows)
{
    std::size_t scalar_rows = 0;
    for (const auto& field : fields)
        scalar_rows += is_scalar_row(field) ? 1 : 0;
    ASSERT_EQ(scalar_rows, rows.size());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const OptionField<Set>* field = nullptr;
        for (const auto& candidate : fields)
            if (candidate.name == row.name)
                field = &candidate;
        ASSERT_NE(field, nullptr);
        // GCC 12 builds every arm of the visit for every option set, also the string arm of a set
        // that has no string member, and then warns that the dead arm writes past the set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
        Set set;
        OptionValue written;
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(set.*member)>;
                if constexpr (std::is_same_v<Value, std::string>) {
                    set.*member = std::string(row.name) + " text";
                    written = set.*member;
                } else if constexpr (is_number_field_v<Value>) {
                    set.*member = Value(0x5A00 + row.name.size());
                    written = std::uint32_t(set.*member);
                }
            },
            field->member);
#pragma GCC diagnostic pop
        EXPECT_EQ(row.get(set), written);
    }
}

template <class Set>
std::vector<std::string_view> override_flags_in_file_order(std::span<const OptionField<Set>> fields)
{
    std::vector<std::string_view> names;
    for (const auto& field : fields)
        if (field.override_flag)
            names.push_back(field.name);
    return names;
}
