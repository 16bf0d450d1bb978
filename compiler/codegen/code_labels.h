// Numbered code labels, the lists of pending jump targets that expression trees carry, the
// label sets of loops and switches, and the jumps and label lines of the code stream.
#pragma once

#include <cstdint>
#include <string>

struct CompileRun;

namespace label_kind {
inline constexpr int32_t kPlain = 0;
inline constexpr int32_t kFrameSize = 1;    // ?FS: a function's frame size
inline constexpr int32_t kReturn = 2;       // ?C: a function's return point
inline constexpr int32_t kTrue = 3;         // ?T
inline constexpr int32_t kFalse = 4;        // ?F
inline constexpr int32_t kForward = 5;      // ?C
inline constexpr int32_t kInner = 6;        // ?C: inside one comparison
inline constexpr int32_t kStart = 7;        // ?START
inline constexpr int32_t kLoop = 8;         // ?LOOP
inline constexpr int32_t kContinue = 9;     // ?CONT
inline constexpr int32_t kBreak = 10;       // ?BRK
inline constexpr int32_t kCase = 11;        // ?CASE
inline constexpr int32_t kFarReturn = 14;   // ?RET: return point of a far indirect call
}  // namespace label_kind

// Number 0 is no label: jumping to it or placing it does nothing.
struct CodeLabel {
    int32_t kind;
    int32_t number;
};

// A node of a jump list: the label is owned by the node.
struct JumpListNode {
    int32_t spare;   // always 0
    CodeLabel* label;
    JumpListNode* next;
};

struct LoopLabelSet {
    CodeLabel start;
    CodeLabel loop;
    CodeLabel next;   // the continue target
    CodeLabel exit;   // the break target
};

// n 0 resets the unit's counter and gives 0; any other n gives the next number.
int label_counter(CompileRun& run, int n);
int new_label_number(CompileRun& run);
CodeLabel new_label(CompileRun& run, int32_t kind);
std::string label_text(const CodeLabel& label);

// Jump lists, allocated on the run's heap.
JumpListNode* label_list_push(CompileRun& run, JumpListNode* list, int32_t kind, int32_t number);
JumpListNode* label_list_join(CompileRun& run, JumpListNode* first, JumpListNode* second, int32_t kind,
                              int32_t number);
// The labels in list order followed by an entry of number 0; null when a node has no label or
// one of kind 0.
CodeLabel* label_list_to_array(CompileRun& run, const JumpListNode* list);
void label_list_free(CompileRun& run, JumpListNode* list);

// Jumps and label lines.
void gen_jump_insn(CompileRun& run, const char* text);
void gen_goto(CompileRun& run, const char* text);
void gen_label_insn(CompileRun& run, const char* text);
void gen_jump_label(CompileRun& run, const CodeLabel& label);
void gen_place_label(CompileRun& run, const CodeLabel& label);
void gen_place_labels(CompileRun& run, const CodeLabel* labels);
CodeLabel gen_jump_forward(CompileRun& run);
CodeLabel gen_jump_and_place(CompileRun& run, const CodeLabel* labels);
CodeLabel gen_case_label(CompileRun& run);

// Label sets; each writes the jump and label its statement starts with.
LoopLabelSet gen_while_labels(CompileRun& run);
LoopLabelSet gen_do_labels(CompileRun& run);
LoopLabelSet gen_for_labels(CompileRun& run);
LoopLabelSet gen_switch_labels(CompileRun& run);
