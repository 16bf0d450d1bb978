// The names of the fields in which two option sets differ, walked through the set's field
// table, so a test compares whole sets.
#pragma once

#include <string>
#include <variant>
#include <vector>

template <class Set>
std::vector<std::string> changed_fields(const Set& before, const Set& after)
{
    std::vector<std::string> names;
    for (const auto& field : Set::FieldsInFileOrder())
        std::visit(
            [&](auto member) {
                if (before.*member != after.*member)
                    names.emplace_back(field.name);
            },
            field.member);
    return names;
}

using Names = std::vector<std::string>;
