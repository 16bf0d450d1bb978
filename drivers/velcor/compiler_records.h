// Velcor's records: the compiler record, filled once from the options before the first source
// and given each source's names, and the preprocessor, optimizer and assembler records built
// from it for each source. The records point into the filler's storage and into the source's
// names, which live as long as the steps that read them.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "record_lists.h"
#include "records.h"
#include "tool_contract.h"
#include "velcor_options.h"

// The names one source's steps read and write. The object and the listing go beside the
// source; the intermediates go to the run's work folder, under the source's base name, so that
// no file of the user's own is ever overwritten or deleted. The assembler's source goes by the
// name it would have beside the source, so that the object and the messages never carry the
// work folder's private name.
struct VelcorSourceFiles {
    std::string source;
    std::string module;        // the module name the file name gives (see module_name.h)
    std::string object;
    std::string listing;
    std::string preprocessed;  // the intermediates
    std::string assembly;
    std::string debug;
    std::string optimized;
    std::string included_list;  // the preprocessor's list of the files it included
    std::string assembly_shown;   // the names of the assembler's source beside the source
    std::string optimized_shown;
};

// The names for `source` (which ends in ".c" or ".C") with intermediates in `work_dir`.
VelcorSourceFiles velcor_source_files(const std::string& source,
                                      const std::filesystem::path& work_dir);

// "__VELCOR__=301;__KORVANTIS__=301;__XA__=1;" and the chip, code model and data model
// macros of the given codes, each entry followed by ";".
std::string velcor_predefined_macros(int chip, int code_model, int data_model);

class VelcorRecords {
public:
    VelcorRecords(const VelcorOptions& options, MsgOutCallback msg_out, ProgressCallback update);
    VelcorRecords(const VelcorRecords&) = delete;
    VelcorRecords& operator=(const VelcorRecords&) = delete;

    const CompileFileSetStruct& compile() const { return compile_; }

    // Points the compiler record at one source's names, the module name and, in the huge
    // models, the segment names of that module. With the preprocessor on the compiler reads
    // the preprocessed text, else the source itself.
    void set_source(const VelcorSourceFiles& files);

    // The optimizer runs when basic optimization is on.
    bool optimizes() const { return compile_.optimizeFlags & 1u; }

    // The preprocessor lists the files it included (`included_list`), so that no output of the
    // source is written over one of them.
    CppFileSetStruct preprocessor_record(const VelcorSourceFiles& files) const;
    OptFileSetStruct optimizer_record(const VelcorSourceFiles& files) const;
    // The assembler reads the optimizer's output when the optimizer ran, else the compiler's.
    // The record's names stay valid until the next call.
    AsmFileSetStruct assembler_record(const VelcorSourceFiles& files);

private:
    void set_segment_names(const std::string& module);

    VelcorOptions options_;
    RecordStorage storage_;
    CompileFileSetStruct compile_{};
    RecordStorage source_names_;  // the assembler record's copies of the module and segment names
    // The names of the segments that the huge models give each module its own of.
    std::array<std::string, 6> module_segments_;
};
