// Memory-space codes of symbols, operands and the location counter. A segment's own space is
// CODE, DATA or XDATA; a bit-addressable DATA segment counts its location in bits (BIT).
#pragma once

enum MemorySpace : int {
    MEM_NONE = -2,      // no segment open
    MEM_REGISTER = -1,  // register aliases
    MEM_CODE = 0,
    MEM_DATA = 1,
    MEM_XDATA = 2,
    MEM_BIT = 3,
    MEM_SFR = 4,
    MEM_NUMBER = 32,    // a plain number
};
