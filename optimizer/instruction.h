// One instruction line read into its mnemonic, size suffix and operands, and checked against
// the operand forms that its mnemonic group takes. The rewrite rules work on this record.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "expression.h"
#include "token.h"

namespace optimizer {

enum class OperandKind {
    Register,        // Rd
    Immediate,       // "#" expr
    Indirect,        // [Rs]
    PostIncrement,   // [Rs+]
    Offset,          // [Rs+expr] or [Rs-expr]
    Direct,          // expr: a memory, bit or code address
    RegisterBit,     // Rs "." expr
    NotBit,          // "/" bit
    RegisterSum,     // Rs "+" expr or Rs "-" expr, the source of LEA
    Usp,
    Carry,           // C
    Accumulator,     // A
    CodeTable,       // [A+DPTR] or [A+PC]
    DoubleIndirect,  // [[Rs+]]
    NamedIndirect,   // [expr]: a register named through an equate
};

struct Operand {
    OperandKind kind = OperandKind::Direct;
    RegisterName reg;
    ExprValue expr;               // of Immediate, Offset, Direct, RegisterBit, RegisterSum
    std::size_t text_offset = 0;  // Immediate: where its "#" stands in the line text
};

struct Instruction {
    Keyword mnemonic = Keyword::Nop;
    SizeSuffix suffix = SizeSuffix::None;
    std::vector<Operand> operands;
    bool register_alias = false;  // some operand names a register through an equate
};

bool is_mnemonic(Keyword k);
bool is_two_operand(Keyword k);
bool is_conditional_branch(Keyword k);

// The value an immediate `value` puts into the operation: MOVS and ADDS carry 4 bits, so the
// assembler keeps the low 4 bits of a larger value, and the processor sign-extends them.
int32_t immediate_written(Keyword op, int32_t value);

// Reads the operands after the mnemonic token (already taken from `cursor`) up to the end
// of the line. Nothing when they fit no form of the mnemonic.
std::optional<Instruction> read_instruction(const Token& mnemonic, TokenCursor& cursor,
                                            const SymbolTable& symbols, bool& too_deep);

}  // namespace optimizer
