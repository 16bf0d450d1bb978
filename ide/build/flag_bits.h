// Turning the option sets' flags into the bits of a record's flag words.
#pragma once

#include <cstdint>

#include "option_field.h"

inline std::uint32_t bit(BOOL flag, unsigned position)
{
    return flag ? 1u << position : 0u;
}

// The Object page, the same in the compiler's and the assembler's sets: bit 0 dependency
// records, 1 debug information, 2 line debug information, 3 write the object file.
template <typename Settings>
std::uint32_t object_flags(const Settings& object)
{
    return bit(object.GetAutoDependency(), 0) | bit(object.GetDebugInfo(), 1) |
           bit(object.GetLineDebugInfo(), 2) | bit(object.GetGenerateObject(), 3);
}
