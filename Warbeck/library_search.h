// The library search: when externals stay unresolved after pass 4, the driver takes library
// modules one at a time, reads each through passes 0 to 4 and matches again.
#pragma once

#include <memory>

#include "modules.h"

struct LinkRun;

// The next library module that defines a public an unresolved external needs, as a new
// module that reads from its library, or nothing when no library module serves.
std::unique_ptr<LinkModule> search_libraries(LinkRun& run);
