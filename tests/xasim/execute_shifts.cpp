// Shifts by a register or an immediate count, NORM, and the rotates. A double-word operand is
// the register pair Rd+1:Rd. Shifts go one bit at a time (at most 31), which keeps the carry
// and overflow rules plain: C is the last bit shifted out, ASL sets V when the sign bit changed
// on any step, and a count of zero changes only N and Z.
#include "executors.h"
#include "flags.h"

namespace xasim {
namespace {

void shift(Machine& m, ShiftOp op, int d, int size, int count)
{
    const uint32_t mask = width_mask(size);
    const uint32_t sign = sign_bit(size);
    uint32_t value = m.reg(d, size);
    bool carry = m.flag(kFlagC);
    bool overflow = false;
    for (int i = 0; i < count; ++i) {
        switch (op) {
        case Lsr:
            carry = value & 1;
            value >>= 1;
            break;
        case Asr:
            carry = value & 1;
            value = (value >> 1) | (value & sign);
            break;
        case Asl: {
            carry = value & sign;
            value = (value << 1) & mask;
            overflow = overflow || carry != static_cast<bool>(value & sign);
            break;
        }
        }
    }
    m.set_flag(kFlagC, carry);
    if (op == Asl)
        m.set_flag(kFlagV, overflow);
    set_nz(m, value, size);
    m.set_reg(d, size, value);
}

}  // namespace

// The count is the low five bits of byte register Rs.
void shift_by_register(Machine& m, const Instruction& in)
{
    shift(m, static_cast<ShiftOp>(in.operation), in.high(1), in.size, m.reg8(in.low(1)) & 0x1F);
}

// Byte and word forms carry a four-bit count; the double-word form a five-bit count, with the
// (even) register number in the top three bits.
void shift_by_immediate(Machine& m, const Instruction& in)
{
    if (in.size == 4)
        shift(m, static_cast<ShiftOp>(in.operation), in.high(1) & 0xE, 4, in.bytes[1] & 0x1F);
    else
        shift(m, static_cast<ShiftOp>(in.operation), in.high(1), in.size, in.low(1));
}

// Shifts Rd left until its top bit is set and leaves the number of shifts in byte register Rs;
// a zero operand stays zero with a count of zero.
void normalize(Machine& m, const Instruction& in)
{
    const int d = in.high(1);
    const uint32_t sign = sign_bit(in.size);
    uint32_t value = m.reg(d, in.size);
    int count = 0;
    if (value != 0) {
        while (!(value & sign)) {
            value <<= 1;
            ++count;
        }
    }
    set_nz(m, value, in.size);
    m.set_reg(d, in.size, value);
    m.set_reg8(in.low(1), static_cast<uint8_t>(count));
}

// RL and RR turn the register on itself; RLC and RRC turn it through C. N and Z follow the
// result, RLC and RRC also leave the last bit out in C.
void rotate(Machine& m, const Instruction& in)
{
    const int d = in.high(1);
    const int size = in.size;
    const uint32_t mask = width_mask(size);
    const uint32_t sign = sign_bit(size);
    uint32_t value = m.reg(d, size);
    bool carry = m.flag(kFlagC);
    for (int i = 0; i < in.low(1); ++i) {
        bool out = false;
        switch (static_cast<RotateOp>(in.operation)) {
        case Rl: value = ((value << 1) | ((value & sign) ? 1 : 0)) & mask; break;
        case Rr: value = (value >> 1) | ((value & 1) ? sign : 0); break;
        case Rlc:
            out = value & sign;
            value = ((value << 1) | (carry ? 1 : 0)) & mask;
            carry = out;
            break;
        case Rrc:
            out = value & 1;
            value = (value >> 1) | (carry ? sign : 0);
            carry = out;
            break;
        }
    }
    m.set_flag(kFlagC, carry);
    set_nz(m, value, size);
    m.set_reg(d, size, value);
}

}  // namespace xasim
