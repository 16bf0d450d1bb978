// Storing and loading an option set by walking its field table, so the fields go in the project
// file's order. A file's own set carries its categories' override flags; the project's sets
// are written without them.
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
                if constexpr (std::is_same_v<Value, std::string>) {
                    ar.SerializeString(set.*member);
                } else if constexpr (is_number_field_v<Value>) {
                    ar.SerializeDword(set.*member);
                } else if constexpr (std::is_base_of_v<CAddressMap, Value>) {
                    // A map reads its ranges in place, after those it holds; closing the
                    // previous project has emptied it.
                    (set.*member).Serialize(ar);
                } else if (ar.IsStoring()) {
                    (set.*member).Serialize(ar);
                } else {
                    // A segment list is read into a new, empty list that then replaces the
                    // set's.
                    Value read;
                    read.Serialize(ar);
                    set.*member = std::move(read);
                }
            },
            field.member);
    }
}

// Every field of `set` through its own table.
template <class Set>
void SerializeOptionSet(CArchive& ar, Set& set, OverrideFlags overrides)
{
    SerializeOptionFields(ar, set, Set::FieldsInFileOrder(), overrides);
}
