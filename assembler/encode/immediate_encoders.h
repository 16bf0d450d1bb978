// Encoders of the immediate operand patterns: a register or a memory operand ([Rd], [Rd+],
// [Rd+offset], a direct address) with "#" and an expression. The ALU operations take an 8-
// or 16-bit immediate, ADDS and MOVS a signed nibble, the rotates a 4-bit count, the shifts a
// 4-bit count (5 bits for double words), MUL, MULU, DIV and DIVU an 8- or 16-bit factor or
// divisor.
#pragma once

#include "evaluate/operand.h"

struct AsmRun;

// Rd, #imm: `kind` is the classified kind of the immediate.
void encode_register_immediate(AsmRun& run, int mnemonic, int rd, bool rd_byte, const AsmOperand& imm,
                               int kind);

enum class MemoryForm { Indirect, PostIncrement, Offset, Direct };

// The memory destination of an immediate pattern: its pointer register, or the offset
// (with its classified kind) or direct address that comes with it.
struct MemoryDestination {
    MemoryForm form = MemoryForm::Indirect;
    int rd = 0;
    bool rd_byte = false;
    const AsmOperand* address = nullptr;
    int offset_kind = 0;
};

// [Rd], #imm; [Rd+], #imm; [Rd+offset], #imm; direct, #imm.
void encode_memory_immediate(AsmRun& run, int mnemonic, const MemoryDestination& destination,
                             const AsmOperand& imm, int kind);
