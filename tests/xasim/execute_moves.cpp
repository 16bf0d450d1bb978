// Data moves outside the two-operand group: memory to memory, MOVC from code memory, MOVX to
// and from external data memory, XCH, LEA and the moves to and from the user stack pointer.
// Every move that produces a value sets N and Z from it; XCH and LEA leave the flags alone.
#include "executors.h"
#include "flags.h"
#include "operands.h"

namespace xasim {
namespace {

Location at_data(uint32_t address) { return {Location::Data, address}; }

void move(Machine& m, Location to, int size, uint32_t value)
{
    set_nz(m, value, size);
    write(m, to, size, value);
}

uint32_t read_code(Machine& m, uint32_t address, int size)
{
    return size == 1 ? m.code.read8(address) : m.code.read16(address);
}

// MOVC reads the code segment in CS when SSEL marks the pointer register, else the segment
// the program runs in. ES names data segments only, and plays no part here.
uint32_t code_segment(const Machine& m, const Instruction& in, int pointer)
{
    return (m.ssel() >> pointer & 1) ? m.segment(kSfrCs) : (in.next & 0xFF0000);
}

}  // namespace

void mov_direct_direct(Machine& m, const Instruction& in)
{
    const uint32_t value = m.read_direct(in.direct(1, 3), in.size);
    move(m, {Location::Direct, in.direct(1, 2, 4)}, in.size, value);
}

// With one register on both sides the processor defines no result; here the read goes
// first and the write lands at the address the register held, which programs must not rely on.
void mov_postinc_postinc(Machine& m, const Instruction& in)
{
    const uint32_t value = read(m, pointer_operand(m, in, in.low3(1), 0), in.size);
    move(m, pointer_operand(m, in, in.high(1) & 7, 0), in.size, value);
}

void mov_direct_from_indirect(Machine& m, const Instruction& in)
{
    const int pointer = in.high(1) & 7;
    const uint32_t value = m.read_data(m.indirect_address(pointer, m.reg16(pointer)), in.size);
    move(m, {Location::Direct, in.direct(1, 2)}, in.size, value);
}

void mov_indirect_from_direct(Machine& m, const Instruction& in)
{
    const int pointer = in.high(1) & 7;
    const uint32_t value = m.read_direct(in.direct(1, 2), in.size);
    move(m, at_data(m.indirect_address(pointer, m.reg16(pointer))), in.size, value);
}

void movc_postinc(Machine& m, const Instruction& in)
{
    const int pointer = in.low3(1);
    const uint16_t offset = m.reg16(pointer);
    m.set_reg16(pointer, static_cast<uint16_t>(offset + in.size));
    const uint32_t value = read_code(m, code_segment(m, in, pointer) | offset, in.size);
    set_nz(m, value, in.size);
    m.set_reg(in.high(1), in.size, value);
}

void movc_a_dptr(Machine& m, const Instruction& in)
{
    const auto offset = static_cast<uint16_t>(m.reg8(kAccumulator) + m.reg16(kDataPointer));
    const uint8_t value = m.code.read8(code_segment(m, in, kDataPointer) | offset);
    set_nz(m, value, 1);
    m.set_reg8(kAccumulator, value);
}

// The base is the address of the following instruction, in the segment the program runs in.
void movc_a_pc(Machine& m, const Instruction& in)
{
    const auto offset = static_cast<uint16_t>(in.next + m.reg8(kAccumulator));
    const uint8_t value = m.code.read8((in.next & 0xFF0000) | offset);
    set_nz(m, value, 1);
    m.set_reg8(kAccumulator, value);
}

void movx_load(Machine& m, const Instruction& in)
{
    const int pointer = in.low3(1);
    const uint32_t address = m.indirect_address(pointer, m.reg16(pointer));
    const uint32_t value = in.size == 1 ? m.external.read8(address) : m.external.read16(address);
    set_nz(m, value, in.size);
    m.set_reg(in.high(1), in.size, value);
}

void movx_store(Machine& m, const Instruction& in)
{
    const int pointer = in.low3(1);
    const uint32_t value = m.reg(in.high(1), in.size);
    const uint32_t address = m.indirect_address(pointer, m.reg16(pointer));
    set_nz(m, value, in.size);
    if (in.size == 1)
        m.external.write8(address, static_cast<uint8_t>(value));
    else
        m.external.write16(address, static_cast<uint16_t>(value));
}

void xch_reg_reg(Machine& m, const Instruction& in)
{
    const uint32_t first = m.reg(in.high(1), in.size);
    const uint32_t second = m.reg(in.low(1), in.size);
    m.set_reg(in.high(1), in.size, second);
    m.set_reg(in.low(1), in.size, first);
}

namespace {
void exchange_with(Machine& m, const Instruction& in, Location other)
{
    const uint32_t in_register = m.reg(in.high(1), in.size);
    m.set_reg(in.high(1), in.size, read(m, other, in.size));
    write(m, other, in.size, in_register);
}
}  // namespace

void xch_reg_indirect(Machine& m, const Instruction& in)
{
    const int pointer = in.low3(1);
    exchange_with(m, in, at_data(m.indirect_address(pointer, m.reg16(pointer))));
}

void xch_reg_direct(Machine& m, const Instruction& in)
{
    exchange_with(m, in, {Location::Direct, in.direct(1, 2)});
}

void lea(Machine& m, const Instruction& in)
{
    const uint16_t base = m.reg16(in.low3(1));
    const uint16_t offset = in.mode == Mode::Offset8 ? static_cast<uint16_t>(in.signed_byte(2))
                                                     : in.word_at(2);
    m.set_reg16(in.high(1) & 7, static_cast<uint16_t>(base + offset));
}

void mov_from_usp(Machine& m, const Instruction& in) { m.set_reg16(in.high(1), m.usp); }

void mov_to_usp(Machine& m, const Instruction& in) { m.usp = m.reg16(in.high(1)); }

}  // namespace xasim
