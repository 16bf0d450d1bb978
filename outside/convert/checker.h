// The checker completes the parsed unit: it gives every function and static member its C
// name, pairs member functions defined outside their class with their declarations, types
// every expression and resolves every call and operator to its function, and enforces the
// rules for class objects with a constructor or destructor: only automatic and single,
// never passed or returned by value, never left by a goto; each block and jump records the
// objects that leaving it destroys.
#pragma once

#include "message_log.h"
#include "tree.h"

namespace ecpp {

void check_unit(Unit& unit, MessageLog& log);

}  // namespace ecpp
