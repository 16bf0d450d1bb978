// The files of one compile besides the source: the assembly output, the temporary code file
// and the debug side file. The temporary file gets a name of its own for each run, beside the
// assembly output, so that compiles in one folder never share it; only the run that made it
// removes it.
#pragma once

#include <cstdio>
#include <string>

#include "input_file.h"

struct CompileFiles {
    InputFile asm_stream;        // the assembly output ("w+")
    InputFile temp_stream;       // the code of the functions, written during the parse
    InputFile debug_stream;      // the debug side file ("w+b")
    std::string temp_name;       // empty when no temporary file exists
    std::FILE* output_stream = nullptr;   // where the assembly writers print

    CompileFiles() = default;
    CompileFiles(const CompileFiles&) = delete;
    CompileFiles& operator=(const CompileFiles&) = delete;
    ~CompileFiles() { close(); }

    // Makes the temporary file in the folder of `asm_path`; false when it cannot be made.
    bool open_temp(const std::string& asm_path);
    // Closes every file still open and removes the temporary file.
    void close();
};
