// The run-time routines use R0 to R3 freely. Words of that group that hold live values other
// than the operands of a call are pushed before the call and popped after it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "codegen/operand_desc.h"

struct CompileRun;

struct RoutineSaves {
    uint32_t words;   // bit k: Rk was pushed
};

// The words of R0-R3 that register `r` covers, as a mask (bit k for Rk).
uint32_t low_group_words(RegisterNumber r);
// Pushes the words of R0-R3 in use, except those of the registers in `spared`.
RoutineSaves save_live_words(CompileRun& run, std::initializer_list<RegisterNumber> spared);
void restore_live_words(CompileRun& run, const RoutineSaves& saves);
