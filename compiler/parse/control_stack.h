// The open statement levels: one entry per block, loop and switch, innermost on top. A loop
// or switch entry holds its labels (a switch also its cases).
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "codegen/code_labels.h"
#include "codegen/operand_desc.h"

struct CompileRun;

struct CaseEntry {
    OperandDesc* value;   // the case constant; owned
    CodeLabel label;
    CaseEntry* next;      // the case before it in the source
};

struct SwitchRecord {
    CodeLabel defaultLabel;   // number 0 until a default is seen
    CaseEntry* cases;         // newest first
    // The promoted type of the controlling expression, which each case constant is converted
    // to; operand_type::kNone while it is not known (the expression was refused).
    OperandType controlType;
};

struct ControlEntry {
    long headLine;                // the source line of a loop's or switch's head
    LoopLabelSet* labels;
    SwitchRecord* switchRecord;
    ControlEntry* outer;
};

// What the statement actions keep for one unit.
struct StatementState {
    ControlEntry* control_top = nullptr;
    std::size_t last_marked_position = 0;   // of the output, at the last source-line marker
    long last_marked_line = 0;
    int return_state = 0;                   // 1 a value was returned, -1 a return without one
    // The case values of each open switch, for finding a duplicate without a walk of the cases.
    std::unordered_map<const SwitchRecord*, std::unordered_set<double>> case_values;
};

void control_push(CompileRun& run);
void control_pop(CompileRun& run);
// The innermost entry that has a label set with a break (or continue) label, or null.
ControlEntry* control_find_label(CompileRun& run, bool continue_label);
// The innermost switch, or null.
ControlEntry* control_find_switch(CompileRun& run);

// Writes the source lines read since the last statement as a line marker and comments.
void emit_source_line_comment(CompileRun& run);
// When code was written since the last marker, the current line becomes the marked one.
void marker_bookkeeping(CompileRun& run);
void record_output_position(CompileRun& run);
