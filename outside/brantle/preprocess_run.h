// One run of the preprocessor: the host's record taken over, and the steps from the source to
// the written .i file.
#pragma once

#include <string>

#include "records.h"
#include "kernel/tool_entry.h"

struct PreprocessRun {
    explicit PreprocessRun(const CppFileSetStruct& record);

    std::string source_file;
    std::string output_file;
    std::string defines;       // "name=value;" entries
    std::string include_path;  // directories separated by ";"
    bool assembly;             // assembler-source mode
    bool strict_ansi;          // strict ANSI C: no "//" comments
    bool list_files_read;      // the list of the files read goes beside the output
    kernel::Reporter report;   // tag "P"

    // Memory running out is a fatal message naming the source; any other fault of our own is
    // an internal message.
    kernel::EarlyEnd early_end();
};

// Preprocesses `run.source_file` into `run.output_file`, reporting every message.
void preprocess(PreprocessRun& run);

// The entry's work: runs the record, writes the counts back and returns the result. Nothing
// escapes from it.
int preprocess_record(const CppFileSetStruct& record, unsigned* errors, unsigned* warnings);
