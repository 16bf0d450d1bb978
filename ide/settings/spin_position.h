// What a spin of the settings pages shows of a stored number.
#pragma once

#include <cstdint>

// The spins show the low 16 bits of a stored number.
inline int spin_position(std::uint32_t value)
{
    return int(value & 0xFFFFu);
}
