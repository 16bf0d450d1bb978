// What the code generator keeps between the instructions of one function: the registers in
// use, the bytes pushed since the frame was set up, the distance from the frame to the
// parameters, and the label that names the frame's size; and what it reads once per unit
// from the record: the code model of calls, the jump style and the promotion rules.
#pragma once

#include <cstdint>
#include <vector>

#include "codegen/held_operands.h"


struct CodeGenState {
    // Two bits per word register (R_k owns bits 2k and 2k+1, its low byte the lower one); a
    // set bit is a register in use.
    uint32_t reg_mask = 0;
    long push_depth = 0;      // bytes pushed since the frame was reserved
    long entry_offset = 0;    // return address, hidden pointer and saved registers
    int frame_size_label = 0; // number of the function's ?FS label
    int return_label = 0;     // number of the function's ?C return label
    int call_model = 2;       // 2: CALL; 4 and 5: FCALL
    bool branch_expansion = false;    // the assembler lengthens branches: BR and direct branches
    bool ansi_promotion = false;      // chars are promoted to int before arithmetic
    bool char_constants_off = false;  // int constants are not narrowed to chars
    // Set by a fold of constants whose result C gives no value (const_fold.h); the expression
    // that asked for the operation reads it and clears it.
    bool fold_out_of_range = false;
    // Values an expression keeps while it evaluates another operand, the first kept first
    // (held_operands.h).
    std::vector<HeldValue> held;
    std::size_t spill_floor = 0;   // kept values below it stay put (a branch runs meanwhile)
};
