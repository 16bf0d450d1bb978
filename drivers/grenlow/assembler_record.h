// Grenlow's records: the assembler record, filled once from the options before the first
// source, and the preprocessor record built from it for each source. The records point into
// the filler's storage, which lives as long as the filler.
#pragma once

#include <string>

#include "grenlow_options.h"
#include "record_lists.h"
#include "records.h"
#include "tool_contract.h"

class GrenlowAssemblerRecord {
public:
    GrenlowAssemblerRecord(const GrenlowOptions& options, MsgOutCallback msg_out,
                           ProgressCallback update);

    // The per-source words (`sourceFile`, `objectFile`, `listFile`, `preprocFile`) are set by
    // the pipeline for each source.
    AsmFileSetStruct& record() { return record_; }
    const AsmFileSetStruct& record() const { return record_; }

private:
    RecordStorage storage_;
    AsmFileSetStruct record_{};
};

// "__GRENLOW__=301;__KORVANTIS__=301;__XA__=1;" and the chip, code model and data model
// macros of the given codes, each entry followed by ";".
std::string grenlow_predefined_macros(int chip, int code_model, int data_model);

// The preprocessor record for one source, taken from the assembler record: callbacks,
// definitions and include path, and the flags for assembly text.
CppFileSetStruct make_preprocessor_record(const AsmFileSetStruct& assembler, const char* source,
                                          const char* output);
