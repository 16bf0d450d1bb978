// Operand addressing for the two regular operand families.
#include "operands.h"

namespace xasim {

Location pointer_operand(Machine& m, const Instruction& in, int pointer, int offset_at)
{
    const uint16_t base = m.reg16(pointer);
    uint16_t offset = base;
    switch (in.mode) {
    case Mode::PostIncrement:
        // The base was read before this write, so with R1 = 0200h and a word operand the pointer
        // becomes 0202h while the operand address stays 0200h.
        m.set_reg16(pointer, static_cast<uint16_t>(base + in.size));
        break;
    case Mode::Offset8:
        offset = static_cast<uint16_t>(base + in.signed_byte(offset_at));
        break;
    case Mode::Offset16:
        offset = static_cast<uint16_t>(base + in.word_at(offset_at));
        break;
    default:
        break;
    }
    return {Location::Data, m.indirect_address(pointer, offset)};
}

Location register_form_memory(Machine& m, const Instruction& in)
{
    if (in.mode == Mode::Direct)
        return {Location::Direct, in.direct(1, 2)};
    return pointer_operand(m, in, in.low3(1), 2);
}

Location immediate_form_destination(Machine& m, const Instruction& in)
{
    if (in.mode == Mode::Register)
        return {Location::Register, static_cast<uint32_t>(in.high(1))};
    // The address bits above the low byte sit in the high nibble here, so bytes 96 48 00 name
    // direct 400h.
    if (in.mode == Mode::Direct)
        return {Location::Direct, in.direct(1, 2, 4)};
    // Pointers are R0 to R7, so bit 3 of the nibble is dropped.
    return pointer_operand(m, in, in.high(1) & 7, 2);
}

}  // namespace xasim
