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

// Bits of the compiler record's flag words that the other records take over.
enum CompilerFlagBits : uint32_t {
    GENERAL_STRICT_ANSI = 1u << 0,
    GENERAL_SOURCE_PRIORITY = 1u << 4,
    CODEGEN_OVERLAP = 1u << 3,
    CODEGEN_WORD_SFR = 1u << 5,
    OPTIMIZE_BASIC = 1u << 0,
    OPTIMIZE_REDUNDANCY = 1u << 3,
    OPTIMIZE_NOP = 1u << 4,
};
