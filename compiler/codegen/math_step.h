// What the parts of the arithmetic emitter share: the three operands of one operation, the
// mnemonics chosen for it, their texts, and which words of a constant right operand leave the
// value as it is.
#pragma once

#include <string>

#include "codegen/gen_op.h"
#include "codegen/operand_desc.h"
#include "codegen/registers.h"

struct CompileRun;

inline constexpr const char* kMathEmitter = "gen_math";

struct MathStep {
    GenOp asked;          // the operation as the caller gave it
    GenOp op;             // the operation printed (a small subtract becomes a short add)
    OperandDesc* l;
    OperandDesc* r;
    OperandDesc* res;
    char letter;          // U unsigned, S short form, B bit, or blank
    bool low_noop;        // a constant right whose low word (or whole value) changes nothing
    bool high_noop;       // the same for the high word of a two-word operation
    long value;           // a one-word constant right, extended to 32 bits
    std::string mn;       // the mnemonic with the operation's letter
    std::string mnc;      // the mnemonic of a two-word operation's high word
    std::string t;        // the right operand's text
    std::string u;        // the result's text
    RegisterNames d;      // the result register's words
    RegisterNames rr;     // the right register's words

    const char* D(int i) const { return d[static_cast<std::size_t>(i)].c_str(); }
    const char* R(int i) const { return rr[static_cast<std::size_t>(i)].c_str(); }
};

// The 16-bit word i of a constant, word 0 the least significant.
uint32_t math_const_word(const OperandDesc& d, int i);

// A register result: the left loaded, the right staged, the instruction printed.
void math_into_register(CompileRun& run, MathStep& s);
// The high half of the register pair holding a one- or two-byte dividend in its low half,
// filled with zeros or with copies of the sign.
void extend_dividend(CompileRun& run, const OperandDesc& work);
// A memory result after the left was stored into it.
void math_memory_forms(CompileRun& run, MathStep& s);
// Long multiply, divide and remainder and float operations through their routines.
void math_through_routine(CompileRun& run, MathStep& s);
// Operations on two doubles with a register result.
void math_double(CompileRun& run, MathStep& s);
// The result reached through a register of its own: left loaded, operated on, stored.
void math_through_register(CompileRun& run, MathStep& s);
