// Jumps, label lines and the label sets of loops and switches. With branch expansion the
// assembler lengthens out-of-range branches, so an unconditional jump is the short BR;
// without it, it is a JMP, which reaches anywhere in the segment.
#include "codegen/code_labels.h"
#include "output/asm_print.h"

void gen_jump_insn(CompileRun& run, const char* text)
{
    if (text)
        asm_printf(run, run.codegen.branch_expansion ? "\tBR\t%s\n" : "\tJMP\t%s\n", text);
}

void gen_goto(CompileRun& run, const char* text) { gen_jump_insn(run, text); }

void gen_label_insn(CompileRun& run, const char* text)
{
    if (text)
        asm_printf(run, "%s:\n", text);
}

void gen_jump_label(CompileRun& run, const CodeLabel& label)
{
    if (label.number != 0)
        gen_jump_insn(run, label_text(label).c_str());
}

void gen_place_label(CompileRun& run, const CodeLabel& label)
{
    if (label.number != 0)
        gen_label_insn(run, label_text(label).c_str());
}

void gen_place_labels(CompileRun& run, const CodeLabel* labels)
{
    for (; labels && labels->number != 0; ++labels)
        gen_place_label(run, *labels);
}

CodeLabel gen_jump_forward(CompileRun& run)
{
    CodeLabel forward = new_label(run, label_kind::kForward);
    gen_jump_label(run, forward);
    return forward;
}

CodeLabel gen_jump_and_place(CompileRun& run, const CodeLabel* labels)
{
    CodeLabel over = new_label(run, labels ? labels->kind : label_kind::kForward);
    gen_jump_label(run, over);
    gen_place_labels(run, labels);
    return over;
}

CodeLabel gen_case_label(CompileRun& run)
{
    CodeLabel label = new_label(run, label_kind::kCase);
    gen_place_label(run, label);
    return label;
}

LoopLabelSet gen_while_labels(CompileRun& run)
{
    LoopLabelSet set{};
    set.loop = new_label(run, label_kind::kLoop);
    set.next = new_label(run, label_kind::kContinue);
    set.exit = new_label(run, label_kind::kBreak);
    gen_jump_label(run, set.next);   // the condition is generated at the continue label
    gen_place_label(run, set.loop);
    return set;
}

LoopLabelSet gen_do_labels(CompileRun& run)
{
    LoopLabelSet set{};
    set.loop = new_label(run, label_kind::kLoop);
    set.next = new_label(run, label_kind::kContinue);
    set.exit = new_label(run, label_kind::kBreak);
    gen_place_label(run, set.loop);
    return set;
}

LoopLabelSet gen_for_labels(CompileRun& run)
{
    LoopLabelSet set{};
    set.start = new_label(run, label_kind::kStart);
    set.loop = new_label(run, label_kind::kLoop);
    set.next = new_label(run, label_kind::kContinue);
    set.exit = new_label(run, label_kind::kBreak);
    gen_jump_label(run, set.start);
    gen_place_label(run, set.loop);
    return set;
}

LoopLabelSet gen_switch_labels(CompileRun& run)
{
    LoopLabelSet set{};
    set.start = new_label(run, label_kind::kStart);
    set.exit = new_label(run, label_kind::kBreak);
    gen_jump_label(run, set.start);   // the dispatch is generated at the start label
    return set;
}
