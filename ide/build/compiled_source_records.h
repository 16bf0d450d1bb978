// The records of the tools around the compiler for a C source: the preprocessor before it,
// the optimizer and the assembler after it. Each is taken from the filled compiler record, so
// callbacks, models, registers, chip and names agree along the chain. File-name words are the
// pipeline's; new strings are kept in `storage`.
#pragma once

#include "common_prj_settings.h"
#include "loc_file_settings.h"
#include "record_lists.h"
#include "records.h"

// The macro list joins the compiler's predefined macros, the models of the set the Model page
// selects and the definitions of the set the General page selects. The include path is the
// compiler record's own string.
CppFileSetStruct fill_c_preprocessor_record(const CompileFileSetStruct& compiler,
                                            const CCommonPrjSettings& project,
                                            const CLocFileSettings& file,
                                            RecordStorage& storage);

OptFileSetStruct fill_optimizer_record(const CompileFileSetStruct& compiler);

AsmFileSetStruct fill_compiled_assembler_record(const CompileFileSetStruct& compiler,
                                                RecordStorage& storage);
