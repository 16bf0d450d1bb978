// An object module to be added, read whole and checked before anything is written: its
// records from the module header through the first module end, the name of its module-begin
// scope record, and its public names. Records after the first module end are not read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "object_record.h"
#include "run.h"

namespace librarian {

struct ObjectModule {
    std::vector<ObjectRecord> records;  // module header through the first module end
    std::string module_name;            // of the first module-begin scope record
    std::vector<std::string> publics;   // every public name, last one first
    std::size_t size = 0;               // bytes of `records`
};

// Reads the object `path`. An object that is damaged (a bad checksum, a cut record), that
// does not begin with a module header, lacks a module-begin scope or a module end, or holds
// an unreadable or empty public name is 203 naming it, and false; one larger than a library
// can hold is 204.
bool read_object(LibRun& run, const char* path, ObjectModule& out);

}  // namespace librarian
