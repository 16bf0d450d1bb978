// Branches, jumps, calls, returns, traps and the control instructions (RESET, BKPT, NOP), with
// the counting and comparing branches DJNZ and CJNE and the accumulator tests JZ and JNZ.
#include "executors.h"
#include "flags.h"
#include "flow.h"

namespace xasim {
namespace {

bool condition_holds(const Machine& m, Condition condition)
{
    const bool c = m.flag(kFlagC), z = m.flag(kFlagZ), n = m.flag(kFlagN), v = m.flag(kFlagV);
    switch (condition) {
    case Bcc: return !c;
    case Bcs: return c;
    case Bne: return !z;
    case Beq: return z;
    case Bnv: return !v;
    case Bov: return v;
    case Bpl: return !n;
    case Bmi: return n;
    case Bg: return !(z || c);       // unsigned greater
    case Bl: return z || c;          // unsigned less or equal
    case Bge: return n == v;         // signed greater or equal
    case Blt: return n != v;         // signed less
    case Bgt: return !z && n == v;   // signed greater
    case Ble: return z || n != v;    // signed less or equal
    case Br: return true;
    }
    return false;
}

// Register-held targets replace the low 16 bits of the program counter; bit 0 is ignored.
uint32_t in_segment(const Instruction& in, uint32_t offset)
{
    return (in.next & 0xFF0000) | (offset & 0xFFFE);
}

uint32_t far_address(const Instruction& in)
{
    return (uint32_t{in.bytes[3]} << 16 | uint32_t{in.bytes[1]} << 8 | in.bytes[2]) & ~1u;
}

void call(Machine& m, const Instruction& in, uint32_t target)
{
    m.push_return_address(in.next);
    continue_at(m, target);
}

// CJNE sets C, N and Z as a compare would and leaves AC and V alone.
void compare_and_jump(Machine& m, const Instruction& in, uint32_t left, uint32_t right, int rel_at)
{
    const uint16_t kept = m.psw & (kFlagAC | kFlagV);
    subtract_with_flags(m, left, right, false, in.size);
    m.psw = static_cast<uint16_t>((m.psw & ~(kFlagAC | kFlagV)) | kept);
    if (!m.flag(kFlagZ))
        jump_to(m, in, relative_target(in, in.signed_byte(rel_at)));
}

}  // namespace

void branch(Machine& m, const Instruction& in)
{
    if (condition_holds(m, static_cast<Condition>(in.operation)))
        jump_to(m, in, relative_target(in, in.signed_byte(1)));
}

void jump_relative16(Machine& m, const Instruction& in)
{
    jump_to(m, in, relative_target(in, static_cast<int16_t>(in.word_at(1))));
}

void call_relative16(Machine& m, const Instruction& in)
{
    call(m, in, relative_target(in, static_cast<int16_t>(in.word_at(1))));
}

void jump_far(Machine& m, const Instruction& in) { jump_to(m, in, far_address(in)); }

void call_far(Machine& m, const Instruction& in) { call(m, in, far_address(in)); }

void jump_indirect(Machine& m, const Instruction& in)
{
    jump_to(m, in, in_segment(in, m.reg16(in.low3(1))));
}

void call_indirect(Machine& m, const Instruction& in)
{
    call(m, in, in_segment(in, m.reg16(in.low3(1))));
}

// JMP [[Rs+]]: the target is the data word Rs points at; Rs moves on to the next word.
void jump_double_indirect(Machine& m, const Instruction& in)
{
    const int pointer = in.low3(1);
    const uint16_t offset = m.reg16(pointer);
    m.set_reg16(pointer, static_cast<uint16_t>(offset + 2));
    continue_at(m, in_segment(in, m.data.read16(m.indirect_address(pointer, offset))));
}

void jump_a_dptr(Machine& m, const Instruction& in)
{
    jump_to(m, in, in_segment(in, m.reg8(kAccumulator) + m.reg16(kDataPointer)));
}

void return_from_call(Machine& m, const Instruction&) { m.pc = m.pop_return_address(); }

// The saved PSW is restored last: the return address lies on the system stack even when the
// restored PSW returns to user mode. RETI in user mode is an exception of its own.
void return_from_interrupt(Machine& m, const Instruction& in)
{
    if (!m.system_mode()) {
        m.take_exception(kVectorUserReti, in.next);
        return;
    }
    const uint16_t saved_psw = m.pop_word();
    m.pc = m.pop_return_address();
    m.load_psw(saved_psw);
}

void trap(Machine& m, const Instruction& in)
{
    m.take_exception(kVectorTrap0 + 4u * static_cast<uint32_t>(in.low(1)), in.next);
}

void reset_processor(Machine& m, const Instruction&) { m.reset(); }

// The program counter stays past the BKPT, so a later run continues after it.
void breakpoint(Machine& m, const Instruction&) { m.stop = StopReason::Breakpoint; }

void no_operation(Machine&, const Instruction&) {}

void djnz_register(Machine& m, const Instruction& in)
{
    const int d = in.high(1);
    const uint32_t value = (m.reg(d, in.size) - 1) & width_mask(in.size);
    set_nz(m, value, in.size);
    m.set_reg(d, in.size, value);
    if (value != 0)
        continue_at(m, relative_target(in, in.signed_byte(2)));
}

void djnz_direct(Machine& m, const Instruction& in)
{
    const uint16_t address = in.direct(1, 2);
    const uint32_t value = (m.read_direct(address, in.size) - 1) & width_mask(in.size);
    set_nz(m, value, in.size);
    m.write_direct(address, in.size, value);
    if (value != 0)
        continue_at(m, relative_target(in, in.signed_byte(3)));
}

void cjne_reg_direct(Machine& m, const Instruction& in)
{
    compare_and_jump(m, in, m.reg(in.high(1), in.size), m.read_direct(in.direct(1, 2), in.size), 3);
}

// CJNE with immediate data: the offset comes before the data.
void cjne_reg_immediate(Machine& m, const Instruction& in)
{
    compare_and_jump(m, in, m.reg(in.high(1), in.size), in.immediate(3), 2);
}

void cjne_indirect_immediate(Machine& m, const Instruction& in)
{
    const int pointer = in.high(1) & 7;
    const uint32_t value = m.read_data(m.indirect_address(pointer, m.reg16(pointer)), in.size);
    compare_and_jump(m, in, value, in.immediate(3), 2);
}

void jump_if_zero(Machine& m, const Instruction& in)
{
    if (m.reg8(kAccumulator) == 0)
        jump_to(m, in, relative_target(in, in.signed_byte(1)));
}

void jump_if_not_zero(Machine& m, const Instruction& in)
{
    if (m.reg8(kAccumulator) != 0)
        jump_to(m, in, relative_target(in, in.signed_byte(1)));
}

}  // namespace xasim
