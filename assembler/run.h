// Everything one assembler run knows. The entry builds one AsmRun on its stack, so no run sees
// another's state and nothing survives a call. The members are grouped by the concern that
// owns them; the run-state names the assembler's parts share (pass flag, line number, current
// file, C-mode state, location counter) are plain members here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "encode/branch_expansion.h"
#include "evaluate/evaluator.h"
#include "parse/grammar_state.h"
#include "kernel/reporter.h"
#include "kernel/text_source.h"
#include "kernel/tool_entry.h"
#include "parse/instructions.h"
#include "output/debug_merge.h"
#include "output/listing.h"
#include "messages.h"
#include "output/object_writer.h"
#include "output/output_file.h"
#include "records.h"
#include "scan/scanner.h"
#include "segments.h"
#include "spaces.h"
#include "symbols.h"

// The options of the parameter record, decoded once, and the run's copies of its strings.
struct RunOptions {
    bool case_sensitive = false;
    bool nop_align_labels = false;
    bool overlap_spaces = false;     // CODE and DATA may be mixed
    bool word_sfr = false;
    bool branch_expand = false;
    bool registers_16 = false;
    int default_radix = 10;
    int32_t code_model = 0;
    int32_t data_model = 0;
    bool object_output = false;
    bool debug_info = false;
    bool listing_requested = false;  // the host asked for a listing
    bool listing_output = false;     // the listing switch; "$LIST" and "$NOLIST" change it
    bool page_break = false;
    bool symbol_listing = false;
    bool line_number_column = false;
    int32_t page_length = 0;

    std::optional<std::string> source_file;
    std::optional<std::string> shown_source_file;  // the name the source goes by, when given
    std::optional<std::string> object_file;
    std::optional<std::string> list_file;
    std::optional<std::string> debug_file;
    std::optional<std::string> text_seg_name, code_seg_name, data_seg_name, ddata_seg_name,
        xdata_seg_name, bdata_seg_name, bit_seg_name, bss_seg_name;
};

struct AsmRun {
    explicit AsmRun(const AsmFileSetStruct& record);
    AsmRun(const AsmRun&) = delete;
    AsmRun& operator=(const AsmRun&) = delete;

    // How the entry ends a run that stopped early: memory running out is reported as the
    // assembler words it, the listing is put in place and the host gets its last progress call.
    kernel::EarlyEnd early_end();

    kernel::Reporter report;  // tag "A"; counts what reaches the host
    RunOptions options;

    bool first_pass = true;
    bool stop_requested = false;     // the last answer of the progress callback
    bool open_failed = false;
    bool c_mode = false;             // the source is the C compiler's output

    std::string asm_source_name;     // the source name as records and messages carry it
    std::string module_name;
    std::string display_name;        // the name in the module header and end records
    std::string list_title;
    std::string list_date;
    std::string current_file;        // the file whose lines are being read
    std::string c_file_name;         // C mode: the C source file of the current line
    long c_line = 0;
    long line_number = 1;

    // The open segment and the location counter (bits in a bit-addressable segment).
    SegmentDesc* current_segment = nullptr;
    int current_space = MEM_NONE;
    uint32_t location = 0;

    Diagnostics diagnostics;
    AsmScanner scanner;
    GrammarState grammar;
    Evaluator eval;
    InstructionState instruction;
    BranchExpansion expansion;
    SymbolTable symbols;
    AsmSegmentTable segments;
    ObjectWriter writer;
    Listing listing;

    kernel::TextSource source;
    AsmOutputFile listing_file;
    AsmOutputFile object_file;
    InputFile debug_file;
    DebugMerge merge;                // reading the C debug side file into the object
};

// Asks the host whether to go on: (file, line, pass 1 or 2, -1, errors, warnings, -1). The
// answer becomes the stop request and is returned.
int progress_call(AsmRun& run, const std::string* file, long line);
