// Everything one compile run knows, built on the entry's stack from the host's record, so that
// no call sees another's state and a library need not be unloaded between calls.
#pragma once

#include <string>

#include "debug_info/side_file_buffers.h"
#include "codegen/codegen_state.h"
#include "declare/declarations.h"
#include "diagnostics/diagnostics.h"
#include "kernel/reporter.h"
#include "kernel/tool_entry.h"
#include "memory/tracked_heap.h"
#include "output/assembly_text.h"
#include "output/init_records.h"
#include "parse/parse_state.h"
#include "records.h"
#include "scan/scanner.h"
#include "source/compile_files.h"
#include "source/source_reader.h"

struct CompileRun {
    explicit CompileRun(const CompileFileSetStruct& record);

    CompileFileSetStruct params;      // our copy of the host's record
    kernel::Reporter report;          // counts, forwards to the host, gives the result
    DiagnosticState diagnostics;
    TrackedHeap heap;                 // every record of the run; freed when the run goes
    CompileFiles files;
    SourceReader source;
    Scanner scanner;
    ParseState parse;
    Declarations declare;             // the unit's symbol lists and type records
    AssemblyText output;              // the functions' code and the assembly file
    UnitInitializers initializers;    // initial values, strings and run-time routines
    DebugSideWriter debug_info;       // the debug side file's records being collected
    CodeGenState codegen;             // registers in use and the frame of the current function
    int next_label = 0;               // the number of the next code label

    std::string source_name;          // the record's sourceFile
    std::string current_file_name;    // named by the last "#line" line; the file of messages
    std::string module_name;
    std::string name_prefix;          // "_" in front of C names when underscores are asked for
    bool break_requested = false;     // some progress call answered non-zero

    // What the entry does when the run ends early: the last steps of the fatal path.
    kernel::EarlyEnd early_end();
};

// generalFlags and codeGenFlags bits the compiler reads.
namespace general_flags {
inline constexpr uint32_t kStrictAnsi = 1u << 0;
inline constexpr uint32_t kSourceComments = 1u << 1;
inline constexpr uint32_t kIgnoreWarnings = 1u << 2;
inline constexpr uint32_t kPreprocessed = 1u << 3;   // the source is the preprocessor's text
}  // namespace general_flags

// modelFlags bits the compiler reads.
namespace model_flags {
inline constexpr uint32_t kEnumsAsInt = 1u << 2;     // every enumeration is an int
inline constexpr uint32_t kViaAssembler = 1u << 5;   // the output is a plain assembler source
}  // namespace model_flags

namespace codegen_flags {
inline constexpr uint32_t kUnderscores = 1u << 1;
inline constexpr uint32_t kSystemModeDefault = 1u << 10;   // functions without a mode run in system mode
}  // namespace codegen_flags

// objectFlags bits the compiler reads.
namespace object_flags {
inline constexpr uint32_t kDebugInformation = 1u << 1;
}  // namespace object_flags

inline bool via_assembler(const CompileRun& run)
{
    return (run.params.modelFlags & model_flags::kViaAssembler) != 0;
}

// Strict ANSI C: the dialect's own forms that C refuses are refused too.
inline bool strict_ansi(const CompileRun& run)
{
    return (run.params.generalFlags & general_flags::kStrictAnsi) != 0;
}

// One progress call with the run's file, line and fatal flag; a non-zero answer is kept in
// break_requested.
void report_progress(CompileRun& run, int percent);
