// The two-operand group (ADD, ADDC, SUB, SUBB, CMP, AND, OR, XOR, MOV) in all its operand
// forms, ADDS and MOVS with their four-bit immediate, and CPL, NEG, SEXT and DA.
//
// Flags: the arithmetic operations set C, AC, V, N and Z; the logic operations and the moves
// set N and Z only. When the destination is PSW itself, the stored value wins over the flags,
// because the flags are set before the result is written.
#include "executors.h"
#include "flags.h"
#include "operands.h"

namespace xasim {
namespace {

uint32_t logic_result(Machine& m, uint32_t result, int size)
{
    set_nz(m, result, size);
    return result & width_mask(size);
}

// Combines the destination with `source` by the form's operation and stores the result
// (except for CMP, which only sets the flags).
void combine(Machine& m, const Instruction& in, Location destination, uint32_t source)
{
    const int size = in.size;
    const auto op = static_cast<AluOp>(in.operation);
    if (op == Mov) {
        write(m, destination, size, logic_result(m, source, size));
        return;
    }
    const uint32_t value = read(m, destination, size);
    uint32_t result = 0;
    switch (op) {
    case Add: result = add_with_flags(m, value, source, false, size); break;
    case Addc: result = add_with_flags(m, value, source, m.flag(kFlagC), size); break;
    case Sub: result = subtract_with_flags(m, value, source, false, size); break;
    case Subb: result = subtract_with_flags(m, value, source, m.flag(kFlagC), size); break;
    case Cmp: subtract_with_flags(m, value, source, false, size); return;
    case And: result = logic_result(m, value & source, size); break;
    case Or: result = logic_result(m, value | source, size); break;
    case Xor: result = logic_result(m, value ^ source, size); break;
    case Mov: break;
    }
    write(m, destination, size, result);
}

Location register_at(int n) { return {Location::Register, static_cast<uint32_t>(n)}; }

// The signed four-bit immediate of ADDS and MOVS, at the width of the operation.
uint32_t immediate4(const Instruction& in)
{
    const int value = (in.low(1) ^ 8) - 8;
    return static_cast<uint32_t>(value) & width_mask(in.size);
}

uint32_t decimal_adjust(Machine& m, uint32_t value)
{
    bool carry = m.flag(kFlagC);
    if ((value & 0x0F) > 9 || m.flag(kFlagAC)) {
        value += 0x06;
        carry = carry || value > 0xFF;
        value &= 0xFF;
    }
    if ((value >> 4) > 9 || carry) {
        value += 0x60;
        carry = carry || value > 0xFF;
    }
    m.set_flag(kFlagC, carry);
    return logic_result(m, value, 1);
}

}  // namespace

void alu_reg_reg(Machine& m, const Instruction& in)
{
    combine(m, in, register_at(in.high(1)), m.reg(in.low(1), in.size));
}

void alu_reg_from_memory(Machine& m, const Instruction& in)
{
    const Location source = register_form_memory(m, in);
    combine(m, in, register_at(in.high(1)), read(m, source, in.size));
}

void alu_memory_from_reg(Machine& m, const Instruction& in)
{
    const uint32_t source = m.reg(in.high(1), in.size);
    combine(m, in, register_form_memory(m, in), source);
}

void alu_immediate(Machine& m, const Instruction& in)
{
    const uint32_t data = in.immediate(in.length - in.size);
    combine(m, in, immediate_form_destination(m, in), data);
}

// ADDS changes N and Z only: it adjusts pointers and counters without disturbing C and V.
void adds_immediate4(Machine& m, const Instruction& in)
{
    const Location destination = immediate_form_destination(m, in);
    const uint32_t result = read(m, destination, in.size) + immediate4(in);
    write(m, destination, in.size, logic_result(m, result, in.size));
}

void movs_immediate4(Machine& m, const Instruction& in)
{
    const Location destination = immediate_form_destination(m, in);
    write(m, destination, in.size, logic_result(m, immediate4(in), in.size));
}

// SEXT fills the register with copies of N, the sign of the previous result; it changes no flag.
void unary(Machine& m, const Instruction& in)
{
    const int n = in.high(1);
    const int size = in.size;
    const uint32_t value = m.reg(n, size);
    uint32_t result = 0;
    switch (static_cast<UnaryOp>(in.operation)) {
    case Cpl: result = logic_result(m, ~value, size); break;
    case Neg:
        result = logic_result(m, 0u - value, size);
        m.set_flag(kFlagV, value == sign_bit(size));
        break;
    case Sext: result = m.flag(kFlagN) ? width_mask(size) : 0; break;
    case Da: result = decimal_adjust(m, value); break;
    }
    m.set_reg(n, size, result);
}

}  // namespace xasim
