// Values an expression keeps while it evaluates another operand: the left operand of a binary
// operator while the right one is made, the value of an assignment while its destination is.
// A call made meanwhile brings its result back in R0 and R1, so it first pushes the kept
// values that sit there; they become stack-top values in place, in the order they were kept,
// so the one kept last is on top and is used first.
#pragma once

#include "codegen/operand_desc.h"

struct CompileRun;

// Keeps `d` (null: nothing) for the guard's lifetime; `d` must outlive the guard.
class HeldOperand {
public:
    HeldOperand(CompileRun& run, OperandDesc* d);
    ~HeldOperand();
    HeldOperand(const HeldOperand&) = delete;
    HeldOperand& operator=(const HeldOperand&) = delete;

private:
    CompileRun& run_;
    bool held_;
};

// Pushes the kept values that live in R0 and R1 (or come back there as a call's result) and
// frees their registers.
void push_held_return_registers(CompileRun& run);
// A value about to be kept while code for another operand is made. It leaves R0 and R1, which
// a call or a conditional in that code would overwrite, for another register; when registers
// run short it is pushed instead, now, while it is the newest value, so that it comes off the
// stack before anything pushed earlier. (Pushing a value kept earlier later on would put it
// above newer ones.)
void keep_where_room_allows(CompileRun& run, OperandDesc& d);
