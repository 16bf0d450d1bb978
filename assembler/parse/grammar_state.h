// What the grammar's actions remember between tokens and lines: where the statement began,
// the last label and the kind the next label gets, the C-mode file, block and line state, and
// the directive being read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "segments.h"
#include "symbols.h"

struct GrammarState {
    // Lines and labels.
    uint32_t line_start_location = 0;   // the location counter where the statement began
    AsmSymbol* last_label = nullptr;    // pass 1: the label a following statement owns
    int32_t statement_kind = SYM_DATA_LABEL;  // the kind the next label receives
    int32_t code_region = 1;            // set once per run

    // Compiled input.
    bool inline_section = false;        // between "@INLINE_START" and "@INLINE_END"
    int c_directive_kind = 0;           // 0 file start, 1 file finish, 2 block start, 3 block finish
    std::string directive_name;         // the name an "@" line collects
    std::string main_file_name;         // the first file a "#line" line names
    std::string c_scope_name;
    std::string c_block_name;
    bool in_include_file = false;

    // Directives.
    std::string definition_name;        // the symbol or group being defined
    std::string segment_name;           // the segment being opened
    std::unique_ptr<SegmentDesc> pending_segment;  // pass 1: the descriptor of the header
    int32_t directive_mode = -1;        // EXTRN (12) or PUBLIC (13) name lists
    int32_t extrn_space = 0;
    int32_t external_count = 0;
    int data_directive = 0;             // DB, DW, DDW or DBW of the current data line
    bool first_data_value = false;
    bool bit_definition = false;        // the bit of a BIT definition is being read
};

// What every pass starts from.
void reset_grammar_pass_state(GrammarState& grammar);
