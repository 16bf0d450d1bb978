// Parameter record accessors that take more than one line.
#include "link_params.h"

#include <algorithm>

uint32_t LinkParams::max_address(int space) const
{
    uint32_t value;
    switch (space) {
    case 0: value = r_.codeMax; break;
    case 1: value = r_.dataMax; break;
    case 2: value = r_.xdataMax; break;
    case 4: value = r_.dataOnChipMax; break;
    default: value = kAddressSpaceLast; break;
    }
    // A host may ask for more than the XA can address; the address space is 24 bits.
    return std::min(value, kAddressSpaceLast);
}

OutputForm LinkParams::output_form() const
{
    switch (r_.outputFormat) {
    case LINK_OUT_HEX: return OutputForm::Hex;
    case LINK_OUT_ASCII: return OutputForm::Ascii;
    default: return OutputForm::Absolute;  // 2 and every other value
    }
}
