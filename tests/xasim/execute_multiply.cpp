// MUL and DIV in every size. Where the results go:
//   MULU.b Rd,Rs   byte Rd times byte Rs; the 16-bit product fills the word register holding Rd
//   MULU.w, MUL.w  word Rd times word Rs; low word of the product in Rd, high word in Rd+1
//   DIVU.b Rd,Rs   byte Rd by byte Rs; quotient in the low byte, remainder in the high byte of
//                  the word register holding Rd
//   DIVU.w, DIV.w  word Rd by byte Rs; quotient in the low byte, remainder in the high byte of Rd
//   DIVU.d, DIV.d  Rd+1:Rd by word Rs; quotient in Rd, remainder in Rd+1
// Flags: C cleared; V set when the product or quotient does not fit the destination's half;
// N and Z from the product or quotient. Signed division truncates toward zero, so the remainder
// takes the dividend's sign. Dividing by zero clears C, sets V and raises the divide-by-zero
// exception. When the quotient does not fit, the processor defines only C and V: what is
// stored, and N and Z, are this simulator's choice, which no program may depend on.
#include <cstdlib>

#include "executors.h"
#include "flags.h"

namespace xasim {
namespace {

bool byte_divisor(MulDivOp op)
{
    return op == MuluByte || op == DivuByte || op == DivuWord || op == DivWord;
}

void set_result_flags(Machine& m, uint32_t value, int size, bool overflow)
{
    m.set_flag(kFlagC, false);
    m.set_flag(kFlagV, overflow);
    set_nz(m, value, size);
}

void multiply(Machine& m, MulDivOp op, int d, uint32_t source)
{
    if (op == MuluByte) {
        const uint32_t product = m.reg8(d) * source;
        set_result_flags(m, product, 2, product > 0xFF);
        m.set_reg16(d >> 1, static_cast<uint16_t>(product));
        return;
    }
    uint32_t product = 0;
    bool overflow = false;
    if (op == MuluWord) {
        product = m.reg16(d) * source;
        overflow = product > 0xFFFF;
    } else {
        const int32_t signed_product = int32_t{static_cast<int16_t>(m.reg16(d))} * static_cast<int16_t>(source);
        product = static_cast<uint32_t>(signed_product);
        overflow = signed_product < -0x8000 || signed_product > 0x7FFF;
    }
    set_result_flags(m, product, 4, overflow);
    m.set_reg(d, 4, product);
}

// Divides by a non-zero divisor and stores quotient and remainder.
void divide(Machine& m, MulDivOp op, int d, uint32_t divisor)
{
    const bool is_signed = op == DivWord || op == DivDouble;
    const int dividend_size = op == DivuByte ? 1 : op == DivuDouble || op == DivDouble ? 4 : 2;
    const int quotient_size = dividend_size == 4 ? 2 : 1;
    const int divisor_size = byte_divisor(op) ? 1 : 2;
    int64_t dividend = m.reg(d, dividend_size);
    int64_t by = divisor;
    if (is_signed) {
        dividend = to_signed(static_cast<uint32_t>(dividend), dividend_size);
        by = to_signed(divisor, divisor_size);
    }
    const int64_t quotient = dividend / by;
    const int64_t remainder = dividend % by;
    const int64_t limit = int64_t{1} << (quotient_size * 8);
    const bool overflow = is_signed ? (quotient < -limit / 2 || quotient >= limit / 2) : quotient >= limit;
    // An overflowing quotient is not defined: its low bits are stored as they fall.
    const uint32_t q = static_cast<uint32_t>(quotient) & width_mask(quotient_size);
    const uint32_t r = static_cast<uint32_t>(remainder) & width_mask(quotient_size);
    set_result_flags(m, q, quotient_size, overflow);
    if (quotient_size == 2)
        m.set_reg(d, 4, r << 16 | q);
    else
        m.set_reg16(op == DivuByte ? d >> 1 : d, static_cast<uint16_t>(r << 8 | q));
}

}  // namespace

void multiply_divide(Machine& m, const Instruction& in)
{
    const auto op = static_cast<MulDivOp>(in.operation);
    const int source_size = byte_divisor(op) ? 1 : 2;
    uint32_t source = 0;
    if (in.mode == Mode::Register)
        source = m.reg(in.low(1), source_size);
    else
        source = source_size == 1 ? in.bytes[2] : in.word_at(2);
    const int d = in.high(1);
    if (op == MuluByte || op == MuluWord || op == MulWord) {
        multiply(m, op, d, source);
        return;
    }
    if (source == 0) {
        m.set_flag(kFlagC, false);
        m.set_flag(kFlagV, true);
        m.take_exception(kVectorDivideByZero, in.next);
        return;
    }
    divide(m, op, d, source);
}

}  // namespace xasim
