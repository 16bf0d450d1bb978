// A default project with the include directory "/x/Include" and one source with default
// settings of its own, as the record tests start from.
#pragma once

#include <string>

#include "common_prj_settings.h"
#include "loc_file_settings.h"
#include "record_lists.h"

struct RecordFixture {
    CCommonPrjSettings project{ProjectDefaults{"/x/Include", "/x/Lib", {}}};
    CLocFileSettings file;
    RecordStorage storage;
};

inline std::string text(const char* value)
{
    return value ? value : "(null)";
}
