// The librarian's and the stripper's records as the build fills them. The library name, the
// add list and the command are the library step's.
#pragma once

#include "host_callbacks.h"
#include "library_settings.h"
#include "records.h"

// From the project's librarian set: the library always created anew over an older one
// (bit 2), case-sensitive names and the duplicate-symbol warning as the set says.
LibFileSetStruct fill_librarian_record(const CLibrarySettings& settings,
                                       const HostCallbacks& callbacks);

// The stripper's (and the hex converter's) record for one input and one output file.
ConvFileSetStruct fill_conversion_record(const HostCallbacks& callbacks, const char* input,
                                         const char* output);
