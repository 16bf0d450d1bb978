// The highest addresses of the XA memory spaces. The application settles them once at start-up
// and hands them to what needs them: a new linker option set takes them as its maxima, and the
// linker and mapping pages check addresses against them.
#pragma once

#include <cstdint>

struct AddressMaxima {
    std::uint32_t code = 0xFFFFFF;
    std::uint32_t data = 0xFFFFFF;
    std::uint32_t xdata = 0xFFFF;
    std::uint32_t on_chip_data = 0x3FF;
};
