// The machine's address maps (direct addresses, SFRs, bit addresses), its stacks and the way it
// enters an exception or comes out of reset.
#include "machine.h"

namespace xasim {

uint32_t Machine::read_direct(uint16_t address, int size)
{
    address &= 0x7FF;
    if (size == 2)
        address = static_cast<uint16_t>(address & ~1u);
    if (address < kSfrBase)
        return read_data(segment(kSfrDs) | address, size);
    if (size == 1)
        return read_sfr(address);
    return read_sfr(address) | read_sfr(address + 1) << 8;
}

void Machine::write_direct(uint16_t address, int size, uint32_t value)
{
    address &= 0x7FF;
    if (size == 2)
        address = static_cast<uint16_t>(address & ~1u);
    if (address < kSfrBase) {
        write_data(segment(kSfrDs) | address, size, value);
        return;
    }
    write_sfr(address, static_cast<uint8_t>(value));
    if (size == 2)
        write_sfr(address + 1, static_cast<uint8_t>(value >> 8));
}

uint8_t Machine::read_sfr(uint16_t address) const
{
    if (address == kSfrPswLow)
        return static_cast<uint8_t>(psw);
    if (address == kSfrPswHigh)
        return static_cast<uint8_t>(psw >> 8);
    if (address == kSfrPsw51)
        return read_psw51();
    return sfr[(address - kSfrBase) & 0x3FF];
}

void Machine::write_sfr(uint16_t address, uint8_t value)
{
    if (address == kSfrPswLow) {
        load_psw(static_cast<uint16_t>((psw & 0xFF00) | value));
        return;
    }
    if (address == kSfrPswHigh) {
        write_psw(static_cast<uint16_t>((psw & 0x00FF) | value << 8));
        return;
    }
    if (address == kSfrPsw51) {
        write_psw51(value);
        return;
    }
    if (address == kSfrOutput)
        output.push_back(static_cast<char>(value));
    if (address == kSfrPcon && (value & (kPconIdle | kPconPowerDown)))
        stop = StopReason::PowerDown;
    sfr[(address - kSfrBase) & 0x3FF] = value;
}

namespace {

// Where each PSW51 bit comes from: its bit in PSW, or (F0, F1) its own storage.
constexpr uint8_t kPsw51Carry = 0x80, kPsw51AuxCarry = 0x40, kPsw51F0 = 0x20;
constexpr uint8_t kPsw51Rs1 = 0x10, kPsw51Rs0 = 0x08, kPsw51Overflow = 0x04, kPsw51F1 = 0x02;
constexpr uint8_t kPsw51Parity = 0x01;
constexpr int kPsw51BankShift = 3;  // RS1 RS0 are bits 4-3 here, 13-12 in PSW

bool odd_parity(uint8_t value)
{
    unsigned bits = value;
    bits ^= bits >> 4;
    bits ^= bits >> 2;
    bits ^= bits >> 1;
    return (bits & 1) != 0;
}

}  // namespace

uint8_t Machine::read_psw51() const
{
    uint8_t value = sfr[kSfrPsw51 - kSfrBase] & (kPsw51F0 | kPsw51F1);
    if (flag(kFlagC))
        value |= kPsw51Carry;
    if (flag(kFlagAC))
        value |= kPsw51AuxCarry;
    if (flag(kFlagV))
        value |= kPsw51Overflow;
    value |= static_cast<uint8_t>(bank() << kPsw51BankShift);
    if (odd_parity(static_cast<uint8_t>(word_register(4))))  // A is R4L
        value |= kPsw51Parity;
    return value;
}

// P follows R4L and cannot be written.
void Machine::write_psw51(uint8_t value)
{
    sfr[kSfrPsw51 - kSfrBase] = value & (kPsw51F0 | kPsw51F1);
    set_flag(kFlagC, value & kPsw51Carry);
    set_flag(kFlagAC, value & kPsw51AuxCarry);
    set_flag(kFlagV, value & kPsw51Overflow);
    const int new_bank = (value & (kPsw51Rs1 | kPsw51Rs0)) >> kPsw51BankShift;
    write_psw(static_cast<uint16_t>((psw & ~kPswBankMask) | new_bank << kPswBankShift));
}

bool Machine::read_bit(uint16_t bit)
{
    bit &= 0x3FF;
    const int position = bit & 7;
    if (bit < 0x100)
        return reg8(bit >> 3) >> position & 1;
    if (bit < 0x200)
        return read_direct(static_cast<uint16_t>(0x20 + ((bit - 0x100) >> 3)), 1) >> position & 1;
    return read_sfr(static_cast<uint16_t>(kSfrBase + ((bit - 0x200) >> 3))) >> position & 1;
}

void Machine::write_bit(uint16_t bit, bool value)
{
    bit &= 0x3FF;
    const uint8_t mask = static_cast<uint8_t>(1u << (bit & 7));
    auto update = [&](uint8_t old) { return static_cast<uint8_t>(value ? (old | mask) : (old & ~mask)); };
    if (bit < 0x100) {
        set_reg8(bit >> 3, update(reg8(bit >> 3)));
        return;
    }
    if (bit < 0x200) {
        const auto address = static_cast<uint16_t>(0x20 + ((bit - 0x100) >> 3));
        write_direct(address, 1, update(static_cast<uint8_t>(read_direct(address, 1))));
        return;
    }
    const auto address = static_cast<uint16_t>(kSfrBase + ((bit - 0x200) >> 3));
    write_sfr(address, update(read_sfr(address)));
}

// The stack grows down in words; a byte push still moves the pointer by a whole word so the
// stack stays aligned, and the byte sits at the lower address of its word.
void Machine::push_word(uint16_t value, bool user_stack)
{
    const uint32_t segment_base = stack_segment(user_stack);
    uint16_t& sp = stack_pointer(user_stack);
    sp = static_cast<uint16_t>(sp - 2);
    data.write16(segment_base | sp, value);
}

uint16_t Machine::pop_word(bool user_stack)
{
    const uint32_t segment_base = stack_segment(user_stack);
    uint16_t& sp = stack_pointer(user_stack);
    const uint16_t value = data.read16(segment_base | sp);
    sp = static_cast<uint16_t>(sp + 2);
    return value;
}

void Machine::push_byte(uint8_t value, bool user_stack)
{
    const uint32_t segment_base = stack_segment(user_stack);
    uint16_t& sp = stack_pointer(user_stack);
    sp = static_cast<uint16_t>(sp - 2);
    data.write8(segment_base | (sp & ~1u), value);
}

uint8_t Machine::pop_byte(bool user_stack)
{
    const uint32_t segment_base = stack_segment(user_stack);
    uint16_t& sp = stack_pointer(user_stack);
    const uint8_t value = data.read8(segment_base | (sp & ~1u));
    sp = static_cast<uint16_t>(sp + 2);
    return value;
}

// Two words leave the low 16 bits of the address on top of the stack, so the address reads
// as one little-endian 32-bit value at the stack pointer.
void Machine::push_return_address(uint32_t address)
{
    if (!page_zero())
        push_word(static_cast<uint16_t>(address >> 16 & 0xFF));
    push_word(static_cast<uint16_t>(address));
}

uint32_t Machine::pop_return_address()
{
    uint32_t address = pop_word();
    if (!page_zero())
        address |= uint32_t{static_cast<uint8_t>(pop_word())} << 16;
    return address;
}

// The return address and PSW go on the system stack: the new PSW is switched in before the
// pushes so that R7 is the system stack pointer even when the exception comes from user mode.
void Machine::take_exception(uint32_t vector, uint32_t return_address)
{
    const uint32_t handler = code.read16(vector + 2) & ~1u;
    if (handler == 0) {
        stop = StopReason::UnsetVector;
        return;
    }
    const uint16_t old_psw = psw;
    psw = static_cast<uint16_t>(psw | kPswSystemMode);
    push_return_address(return_address);
    push_word(old_psw);
    load_psw(code.read16(vector));
    pc = handler;
}

void Machine::reset()
{
    banks = {};
    globals = {};
    upper_globals = {};
    sfr = {};
    ssp = kResetStackPointer;
    usp = kResetStackPointer;
    load_psw(code.read16(kVectorReset) | kPswSystemMode);
    pc = code.read16(kVectorReset + 2) & ~1u;
    stop = StopReason::None;
}

}  // namespace xasim
