// The C compiler's record for one source, filled from the project's and the file's compiler
// sets category by category. The file-name words are the pipeline's; every string the record
// points to is kept in `storage`, which must outlive the compiler's call.
#pragma once

#include "common_prj_settings.h"
#include "host_callbacks.h"
#include "loc_file_settings.h"
#include "record_lists.h"
#include "records.h"

CompileFileSetStruct fill_compiler_record(const CCommonPrjSettings& project,
                                          const CLocFileSettings& file,
                                          const HostCallbacks& callbacks,
                                          RecordStorage& storage);
