// The checks of objects placed at fixed addresses and of SFR objects: the address must lie
// in the range of the object's memory space, and SFR space holds only basic objects that
// have an address.
#pragma once

#include "model/records.h"

struct CompileRun;

void check_fixed_address(CompileRun& run, const SymbolRec& sym, const AbsAddress& address);
