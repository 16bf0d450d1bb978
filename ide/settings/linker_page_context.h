// What the linker page needs besides its option set: the start-up maxima that its Default
// button shows and its address checks fall back to, the open project's name that the Absolute
// category shows, and what the Code Mapping and Data Mapping dialogs edit.
#pragma once

#include <string>

#include "address_maxima.h"
#include "mapping_dialog.h"

struct LinkerPageContext {
    AddressMaxima maxima;
    std::string project_name;
    MappingContext mapping;
};
