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
