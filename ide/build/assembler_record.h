// The assembler's record for an assembly source and the preprocessor's record taken from it,
// filled from the project's and the file's assembler sets category by category. File-name
// words are the pipeline's; every string is kept in `storage`.
#pragma once

#include "common_prj_settings.h"
#include "host_callbacks.h"
#include "loc_file_settings.h"
#include "record_lists.h"
#include "records.h"

AsmFileSetStruct fill_assembler_record(const CCommonPrjSettings& project,
                                       const CLocFileSettings& file,
                                       const HostCallbacks& callbacks, RecordStorage& storage);

// The macro list joins the assembler record's predefined macros, the models and the
// definitions of the set the General page selects; the include path is a copy of the record's.
CppFileSetStruct fill_asm_preprocessor_record(const AsmFileSetStruct& assembler,
                                              const CCommonPrjSettings& project,
                                              const CLocFileSettings& file,
                                              RecordStorage& storage);
