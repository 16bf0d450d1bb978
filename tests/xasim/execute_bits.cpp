// The bit instructions: clear, set, moves between a bit and C, AND and OR into C, and the jumps
// on a bit. Bit addresses are resolved by the machine's bit-address map.
#include "executors.h"
#include "flow.h"

namespace xasim {

void bit_operation(Machine& m, const Instruction& in)
{
    const uint16_t bit = in.bit_address();
    const bool carry = m.flag(kFlagC);
    switch (static_cast<BitOp>(in.operation)) {
    case Clr: m.write_bit(bit, false); break;
    case Setb: m.write_bit(bit, true); break;
    case MovCBit: m.set_flag(kFlagC, m.read_bit(bit)); break;
    case MovBitC: m.write_bit(bit, carry); break;
    case AnlBit: m.set_flag(kFlagC, carry && m.read_bit(bit)); break;
    case AnlNotBit: m.set_flag(kFlagC, carry && !m.read_bit(bit)); break;
    case OrlBit: m.set_flag(kFlagC, carry || m.read_bit(bit)); break;
    case OrlNotBit: m.set_flag(kFlagC, carry || !m.read_bit(bit)); break;
    }
}

void jump_on_bit(Machine& m, const Instruction& in)
{
    const uint16_t bit = in.bit_address();
    const bool set = m.read_bit(bit);
    const auto op = static_cast<BitJump>(in.operation);
    if (set != (op != Jnb))
        return;
    const uint32_t target = relative_target(in, in.signed_byte(3));
    if (op == Jbc) {
        m.write_bit(bit, false);  // the next time round the bit is clear
        continue_at(m, target);
    } else {
        jump_to(m, in, target);
    }
}

}  // namespace xasim
