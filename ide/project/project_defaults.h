// What a new project takes from the application: the installation's Include and Lib folders as
// its include and library paths, and the address maxima settled at start-up.
#pragma once

#include <string>

#include "address_maxima.h"

struct ProjectDefaults {
    std::string include_path;
    std::string library_path;
    AddressMaxima maxima;
};
