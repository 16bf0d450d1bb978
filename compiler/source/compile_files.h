// The files of one compile besides the source: the assembly output, the temporary code file
// and the debug side file. The temporary file gets a name of its own for each run, beside the
// assembly output (in the system's temporary folder when the output is a device or pipe), so
// that compiles in one folder never share it; only the run that made it removes it, or an
// interrupt, among whose temporaries it is entered.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "input_file.h"
#include "staged_output.h"
#include "temporary_registry.h"

// An output that could not be written whole: its name and the system's reason.
struct WriteFailure {
    std::string file;
    std::string reason;
};

struct CompileFiles {
    // The assembly output and the debug side file are written through temporaries that take
    // their names only when the run ends and they are whole.
    std::optional<StagedOutput> assembly;
    InputFile temp_stream;       // the code of the functions, written during the parse
    std::optional<StagedOutput> debug_side;
    std::string temp_name;       // empty when no temporary file exists
    EnteredTemporary temp_entry;
    std::FILE* output_stream = nullptr;   // where the assembly writers print

    CompileFiles() = default;
    CompileFiles(const CompileFiles&) = delete;
    CompileFiles& operator=(const CompileFiles&) = delete;
    ~CompileFiles() { close(); }

    // Starts the output `path` in `slot`; false when it cannot be made.
    static bool open_output(std::optional<StagedOutput>& slot, const char* path);
    // Makes the temporary file in the folder of `asm_path`, or in the system's temporary
    // folder when `asm_path` is a device or pipe; false when it cannot be made.
    bool open_temp(const std::string& asm_path);
    static std::filesystem::path temp_folder(const std::string& asm_path);
    bool has_debug_side() const { return debug_side && debug_side->file(); }

    // Puts the assembly output and the debug side file in place, each only when it was
    // written whole; the first that was not, else nothing.
    std::optional<WriteFailure> put_outputs_in_place();
    // Closes every file still open, drops the outputs not put in place, and removes the
    // temporary file.
    void close();
};
