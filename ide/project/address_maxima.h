// The highest addresses of the XA memory spaces. The application settles them once at start-up
// and hands them to what needs them: a new linker option set takes them as its maxima, and the
// linker and mapping pages check addresses against them.
#pragma once

#include <cstdint>

#include "targets.h"

struct AddressMaxima {
    std::uint32_t code = kMaxCodeAddress;
    std::uint32_t data = kMaxDataAddress;
    std::uint32_t xdata = kMaxXDataAddress;
    std::uint32_t on_chip_data = kMaxOnChipDataAddress;
};
