// Storing and loading an assembler or compiler option set by walking its field table, so the
// fields go in the project file's order. A file's own set carries its categories' override
// flags; the project's set is written without them.
#pragma once

#include <span>
#include <variant>

#include "archive.h"
#include "option_field.h"

enum class OverrideFlags { Included, Omitted };

template <class Set>
void SerializeOptionFields(CArchive& ar, Set& set, std::span<const OptionField<Set>> fields,
                           OverrideFlags overrides)
{
    for (const OptionField<Set>& field : fields) {
        if (field.override_flag && overrides == OverrideFlags::Omitted)
            continue;
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(set.*member)>;
                if constexpr (std::is_same_v<Value, std::string>)
                    ar.SerializeString(set.*member);
                else
                    ar.SerializeDword(set.*member);
            },
            field.member);
    }
}
