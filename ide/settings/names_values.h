// The values of a Names category, the same on the assembler and the compiler page: the module
// name, the ten segment names and the category's override flag. Storing checks each segment
// name; a bad one is reported and its default stored.
#pragma once

#include <array>
#include <string>

#include "segment_name.h"

struct NamesValues {
    int local_override = 0;
    std::string module_name;
    SegmentNames segments;   // in storing order
};

// The getter and setter of each segment slot of a set.
template <class Set>
struct SegmentAccess {
    std::string (Set::*get)() const;
    void (Set::*set)(std::string);
};

template <class Set>
std::array<SegmentAccess<Set>, kSegmentSlotCount> segment_accessors()
{
    return {{{&Set::GetCodeSeg, &Set::SetCodeSeg},
             {&Set::GetDataSeg, &Set::SetDataSeg},
             {&Set::GetBDataSeg, &Set::SetBDataSeg},
             {&Set::GetDDataSeg, &Set::SetDDataSeg},
             {&Set::GetXDataSeg, &Set::SetXDataSeg},
             {&Set::GetBitSeg, &Set::SetBitSeg},
             {&Set::GetBssSeg, &Set::SetBssSeg},
             {&Set::GetFarCodeSeg, &Set::SetFarCodeSeg},
             {&Set::GetFarDataSeg, &Set::SetFarDataSeg},
             {&Set::GetTextSeg, &Set::SetTextSeg}}};
}

template <class Set>
NamesValues load_names(const Set& set)
{
    NamesValues values{set.GetNamesOverride(), set.GetModuleName(), {}};
    const auto access = segment_accessors<Set>();
    for (std::size_t slot = 0; slot < access.size(); ++slot)
        values.segments[slot] = (set.*access[slot].get)();
    return values;
}

// The segment names first, in storing order and through the check; then the module name as
// typed, then the flag.
template <class Set>
void store_names(const NamesValues& values, Set& set, UserPrompt& prompt)
{
    const SegmentNames names = checked_segment_names(values.segments, prompt);
    const auto access = segment_accessors<Set>();
    for (std::size_t slot = 0; slot < access.size(); ++slot)
        (set.*access[slot].set)(names[slot]);
    set.SetModuleName(values.module_name);
    set.SetNamesOverride(values.local_override);
}

// The default segment names, the override cleared and the stored module name back.
template <class Set>
void default_names(NamesValues& values, const Set& set)
{
    values = {0, set.GetModuleName(), default_segment_names()};
}
