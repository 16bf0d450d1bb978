// The highest addresses of the XA memory spaces. The application settles them once at start-up
// and hands them to what needs them: a new linker option set takes them as its maxima, and the
// linker and mapping pages check addresses against them.
#pragma once

#include <cstdint>

struct AddressMaxima {
    std::uint32_t Code = 0xFFFFFF;
    std::uint32_t Data = 0xFFFFFF;
    std::uint32_t XData = 0xFFFF;
    std::uint32_t OnChipData = 0x3FF;
};
